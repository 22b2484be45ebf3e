#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace cp {

enum class Answer { Yes, No, Cancel };

// Every message box, timed message, question, text prompt and file picker of the program
// goes through this one service, so that tests can answer questions in order and read
// every text that would have been shown. No window calls QMessageBox itself.
class MessageService {
public:
    virtual ~MessageService() = default;

    // The timed message window: closes itself after 3 seconds or on Esc.
    virtual void timedMessage(const QString& text) = 0;
    // The "Sim"/"Não" window (F6 / Esc); true for "Sim".
    virtual bool askYesNoWindow(const QString& text) = 0;
    // Standard boxes, caption "Atenção".
    virtual void information(const QString& text) = 0;
    virtual void warning(const QString& text) = 0;
    virtual void error(const QString& text, const QString& details = {}) = 0;
    virtual bool question(const QString& text) = 0;
    virtual Answer questionWithCancel(const QString& text) = 0;
    // A one-line text prompt; empty optional when cancelled.
    virtual std::optional<QString> prompt(const QString& title, const QString& label,
                                          const QString& initial = {}) = 0;
    virtual std::optional<QString> openFileName(const QString& title, const QString& filter) = 0;
    virtual std::optional<QString> saveFileName(const QString& title, const QString& filter) = 0;
};

// The service in force; the program installs the Qt one at start-up, tests a scripted one.
MessageService& messages();
// Installs a service (not owned); nullptr restores the silent default.
void setMessageService(MessageService* service);

// The timed message window of the whole program.
inline void MostraMensagem(const QString& text) {
    messages().timedMessage(text);
}
// The yes/no window "Sim"/"Não"; true when the user chose "Sim".
inline bool Pergunta(const QString& text) {
    return messages().askYesNoWindow(text);
}

} // namespace cp
