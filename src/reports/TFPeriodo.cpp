/*
 * Asks for a period in two date fields kept under the CPPESQUISAS section. The fields are filled
 * from the configuration each time the dialog is shown, and done writes them back whether the
 * dialog was accepted or rejected. Keys drive it: Escape cancels, and Return either moves from the
 * first field to the second or confirms from the second.
 */
#include "reports/TFPeriodo.h"

#include "controls/DateEdit.h"
#include "controls/WindowKeys.h"
#include "core/ConfigFile.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString kSection = QStringLiteral("CPPESQUISAS");
}

TFPeriodo::TFPeriodo(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FPeriodo"));
    setWindowTitle(QStringLiteral("Período"));
    setStyleSheet(QStringLiteral("TFPeriodo { background: white; }"));
    auto* title = new QLabel(QStringLiteral("Por Período"), this);
    title->setStyleSheet(QStringLiteral("font-weight: bold; color: rgb(33,111,197);"));
    EdDataI = new cp::DateEdit(this);
    EdDataF = new cp::DateEdit(this);
    BtnConfirma = new QPushButton(QStringLiteral("Confirma\nEnter"), this);
    BtnCancela = new QPushButton(QStringLiteral("Cancela\nEsc"), this);
    // The buttons take no focus, so focus stays on a date field and the Return binding can tell
    // which field the user is in.
    BtnConfirma->setFocusPolicy(Qt::NoFocus);
    BtnCancela->setFocusPolicy(Qt::NoFocus);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Data Inicial"), EdDataI);
    fields->addRow(QStringLiteral("Data Final"), EdDataF);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BtnConfirma);
    buttons->addWidget(BtnCancela);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(title);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    connect(BtnConfirma, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancela, &QPushButton::clicked, this, &QDialog::reject);
    auto* keys = new cp::WindowKeys(this);
    keys->bind(Qt::Key_Escape, BtnCancela);
    // Enter in the last field confirms; in the first it moves on.
    keys->bind(Qt::Key_Return, [this] {
        if (EdDataF->hasFocus())
            accept();
        else
            EdDataF->setFocus();
    });
}

void TFPeriodo::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    EdDataI->setText(cp::ReadConfigValue(kSection, QStringLiteral("DATAI")));
    EdDataF->setText(cp::ReadConfigValue(kSection, QStringLiteral("DATAF")));
    // Both cursors go to the start, and focus is set last so that typing begins in the initial
    // date.
    EdDataF->setCursorPosition(0);
    EdDataI->setCursorPosition(0);
    EdDataI->setFocus();
}

void TFPeriodo::done(int result) {
    try {
        // The texts are stored as they stand, without any check, and done is where every close
        // passes, accept or reject.
        cp::WriteConfigValue(kSection, QStringLiteral("DATAI"), EdDataI->text());
        cp::WriteConfigValue(kSection, QStringLiteral("DATAF"), EdDataF->text());
    } catch (const cp::ConfigWriteError&) {
        // Only the proposal for next time is lost.
    }
    QDialog::done(result);
}
