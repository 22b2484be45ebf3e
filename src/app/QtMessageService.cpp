/*
 * Opens the program's modal message windows and file and text prompts. Each message call saves the
 * active window and focused field in a ReturnFocus, builds its window over that saved window, runs
 * it with exec, and restores keyboard focus when the call returns. Standard boxes go through
 * showBox, which turns the clicked button into a result, and the callers map that result to bool
 * or Answer. Prompts and file dialogs return std::nullopt when cancelled.
 */
#include "app/QtMessageService.h"

#include "app/TFMensSinNao.h"
#include "app/TFMensagem.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace cp {
namespace {

const QString Caption = QStringLiteral("Atenção");

// Gives the keyboard back to the window and field that had it when a message came up,
// so the user goes on typing where the message interrupted.
class ReturnFocus {
public:
    // Captured before any message window exists; once the modal box is up, activeWindow and
    // focusWidget would point into the box itself.
    ReturnFocus()
        : window_(QApplication::activeWindow())
        , field_(QApplication::focusWidget()) {}
    // Runs when the showing function returns, after exec has closed the window.
    ~ReturnFocus() {
        if (window_)
            window_->activateWindow();
        if (field_)
            field_->setFocus();
    }
    QWidget* window() const { return window_; }
    ReturnFocus(const ReturnFocus&) = delete;
    ReturnFocus& operator=(const ReturnFocus&) = delete;

private:
    // QPointer turns null if the window or field is destroyed while the message is open, so the
    // destructor then skips it instead of touching a dead widget.
    QPointer<QWidget> window_;
    QPointer<QWidget> field_;
};

// Qt's own button texts are English unless a translation is loaded; ours never depend on it.
void translateButtons(QMessageBox& box) {
    const struct {
        QMessageBox::StandardButton button;
        const char16_t* text;
    } texts[] = {{QMessageBox::Yes, u"Sim"},
                 {QMessageBox::No, u"Não"},
                 {QMessageBox::Cancel, u"Cancelar"},
                 {QMessageBox::Ok, u"OK"}};
    for (const auto& t : texts) {
        // button() returns null for buttons the box lacks, so a box with only OK renames just that
        // one.
        if (QAbstractButton* b = box.button(t.button))
            b->setText(QString::fromUtf16(t.text));
    }
}

QMessageBox::StandardButton showBox(QMessageBox::Icon icon, const QString& text,
                                    QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton,
                                    QMessageBox::StandardButton escapeButton,
                                    const QString& details = {}) {
    // Declared before the box so it is destroyed after the box, and focus goes back only once the
    // box is gone.
    const ReturnFocus focus;
    QMessageBox box(icon, Caption, text, buttons, focus.window());
    box.setDefaultButton(defaultButton);
    box.setEscapeButton(escapeButton);
    if (!details.isEmpty())
        box.setDetailedText(details);
    translateButtons(box);
    box.exec();
    // Closing the box any other way counts as its escape button.
    const auto clicked = box.standardButton(box.clickedButton());
    return clicked == QMessageBox::NoButton ? escapeButton : clicked;
}

} // namespace

void QtMessageService::timedMessage(const QString& text) {
    const ReturnFocus focus;
    TFMensagem window(focus.window());
    window.setMessage(text);
    // The beep sounds before exec blocks; the window then stays until it closes by itself or is
    // dismissed.
    QApplication::beep();
    window.exec();
}

bool QtMessageService::askYesNoWindow(const QString& text) {
    const ReturnFocus focus;
    TFMensSinNao window(focus.window());
    window.setMessage(text);
    // Any other close counts as "Não".
    return window.exec() == QDialog::Accepted;
}

void QtMessageService::information(const QString& text) {
    showBox(QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok);
}

void QtMessageService::warning(const QString& text) {
    showBox(QMessageBox::Warning, text, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok);
}

void QtMessageService::error(const QString& text, const QString& details) {
    showBox(QMessageBox::Critical, text, QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok,
            details);
}

bool QtMessageService::question(const QString& text) {
    // Default is Yes, so Enter answers yes; Esc or closing the box answers No.
    return showBox(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No,
                   QMessageBox::Yes, QMessageBox::No) == QMessageBox::Yes;
}

Answer QtMessageService::questionWithCancel(const QString& text) {
    // Esc and closing the box give Cancel, and any unexpected button also falls to Cancel.
    switch (showBox(QMessageBox::Question, text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes,
                    QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

std::optional<QString> QtMessageService::prompt(const QString& title, const QString& label,
                                                const QString& initial) {
    // Parented to the active window so it is modal over it.
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setTextValue(initial);
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Cancelar"));
    // Cancel gives nullopt, so an accepted empty text stays distinct from a cancelled prompt.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<QString> QtMessageService::openFileName(const QString& title, const QString& filter) {
    const QString name =
        QFileDialog::getOpenFileName(QApplication::activeWindow(), title, QString(), filter);
    // The file dialog reports cancel as an empty name, which becomes nullopt here; the same holds
    // in saveFileName.
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

std::optional<QString> QtMessageService::saveFileName(const QString& title, const QString& filter) {
    const QString name =
        QFileDialog::getSaveFileName(QApplication::activeWindow(), title, QString(), filter);
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

} // namespace cp
