#pragma once

#include "core/Messages.h"

namespace cp {

// The real windows behind cp::messages(): the timed window TFMensagem, the question window
// TFMensSinNao, and the standard boxes with the caption "Atenção" and Portuguese buttons.
// The only place in the program that opens a QMessageBox. Every window is modal over the
// active window.
class QtMessageService final : public MessageService {
public:
    void timedMessage(const QString& text) override;
    bool askYesNoWindow(const QString& text) override;
    void information(const QString& text) override;
    void warning(const QString& text) override;
    // The details, when given, go to the box's details area (technical text).
    void error(const QString& text, const QString& details = {}) override;
    bool question(const QString& text) override;
    Answer questionWithCancel(const QString& text) override;
    std::optional<QString> prompt(const QString& title, const QString& label,
                                  const QString& initial = {}) override;
    std::optional<QString> openFileName(const QString& title, const QString& filter) override;
    std::optional<QString> saveFileName(const QString& title, const QString& filter) override;
};

} // namespace cp
