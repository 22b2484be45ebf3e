#pragma once

#include "core/Messages.h"

#include <QList>
#include <QString>
#include <deque>

namespace cp::test {

// Answers questions in the order scripted and records every text shown. Installs itself
// for its lifetime. An unscripted question fails the test through `unexpected`.
class ScriptedMessages final : public MessageService {
public:
    struct Shown {
        QString kind; // "timed", "yesno-window", "information", "warning", "error", "question", ...
        QString text;
    };
    // One scripted answer; which member counts depends on the question asked.
    struct Reply {
        bool yes = false;
        Answer answer = Answer::Cancel;
        bool hasText = false; // a text prompt answered with OK
        QString text;
    };

    ScriptedMessages();
    ~ScriptedMessages() override;

    ScriptedMessages& answer(bool yes);
    ScriptedMessages& answer(Answer a);
    ScriptedMessages& answerText(std::optional<QString> text);

    const QList<Shown>& shown() const { return shown_; }
    QStringList texts() const;
    bool saw(const QString& text) const;
    int unexpected() const { return unexpected_; }
    bool allAnswersUsed() const { return replies_.empty(); }
    void clear() { shown_.clear(); }

    void timedMessage(const QString& text) override;
    bool askYesNoWindow(const QString& text) override;
    void information(const QString& text) override;
    void warning(const QString& text) override;
    void error(const QString& text, const QString& details) override;
    bool question(const QString& text) override;
    Answer questionWithCancel(const QString& text) override;
    std::optional<QString> prompt(const QString& title, const QString& label,
                                  const QString& initial) override;
    std::optional<QString> openFileName(const QString& title, const QString& filter) override;
    std::optional<QString> saveFileName(const QString& title, const QString& filter) override;

private:
    Reply next(const QString& kind, const QString& text);

    QList<Shown> shown_;
    std::deque<Reply> replies_;
    int unexpected_ = 0;
};

} // namespace cp::test
