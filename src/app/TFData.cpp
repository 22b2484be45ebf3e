/*
 * Shows a frameless date prompt that remembers its last entry in the configuration file. Each time
 * it is shown, the editor is filled from the CPPESQUISAS/DATA entry and selected. Confirma accepts
 * only a valid date, and every close through done writes the typed text back, whether it was
 * accepted or not. Enter and Esc are bound to the two buttons.
 */
#include "app/TFData.h"

#include "controls/WindowKeys.h"
#include "core/ConfigFile.h"
#include "core/Messages.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

namespace {
// Configuration section and key where the last typed text is kept between prompts.
const QString kSection = QStringLiteral("CPPESQUISAS");
const QString kKey = QStringLiteral("DATA");
} // namespace

TFData::TFData(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FData"));
    setWindowTitle(QStringLiteral("Data"));

    auto* title = new QLabel(QStringLiteral("Por Data"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);

    EdData = new cp::DateEdit(this);
    EdData->setObjectName(QStringLiteral("EdData"));

    auto* btnConfirma = new QPushButton(QStringLiteral("Confirma"), this);
    btnConfirma->setObjectName(QStringLiteral("BtnConfirma"));
    btnConfirma->setFlat(true);
    // Without auto-default, Enter is handled only by the WindowKeys binding to Confirma, which
    // checks the date, and never by a default-button press.
    btnConfirma->setAutoDefault(false);
    auto* btnCancela = new QPushButton(QStringLiteral("Cancela"), this);
    btnCancela->setObjectName(QStringLiteral("BtnCancela"));
    btnCancela->setFlat(true);
    btnCancela->setAutoDefault(false);
    connect(btnConfirma, &QPushButton::clicked, this, &TFData::confirma);
    connect(btnCancela, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QGridLayout;
    buttons->setColumnStretch(0, 1);
    buttons->addWidget(btnConfirma, 0, 1);
    buttons->addWidget(btnCancela, 0, 2);
    buttons->addWidget(new QLabel(QStringLiteral("Enter"), this), 1, 1, Qt::AlignHCenter);
    buttons->addWidget(new QLabel(QStringLiteral("Esc"), this), 1, 2, Qt::AlignHCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addWidget(new QLabel(QStringLiteral("Digite a data"), this));
    layout->addWidget(EdData);
    layout->addLayout(buttons);

    auto* keys = new cp::WindowKeys(this);
    keys->bind(Qt::Key_Return, btnConfirma);
    keys->bind(Qt::Key_Enter, btnConfirma);
    keys->bind(Qt::Key_Escape, btnCancela);
}

void TFData::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Reloaded on every show, so a reused dialog proposes the value written by the last close.
    EdData->setText(cp::ReadConfigValue(kSection, kKey));
    EdData->setFocus();
    // Selecting everything lets the first keystroke replace the proposed date.
    EdData->selectAll();
}

void TFData::confirma() {
    // An invalid date shows its problem and keeps the dialog open with the editor focused, so OK
    // is never returned with a bad date.
    if (!EdData->isValidDate()) {
        cp::MostraMensagem(EdData->problem());
        EdData->setFocus();
        return;
    }
    accept();
}

void TFData::done(int result) {
    // Remembered even on cancel: the next prompt proposes what was typed last.
    try {
        cp::WriteConfigValue(kSection, kKey, EdData->text());
    } catch (const cp::ConfigWriteError& e) {
        cp::messages().error(QString::fromUtf8(e.what()));
    }
    QDialog::done(result);
}
