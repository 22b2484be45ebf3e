/*
 * A modal search dialog that collects a supplier and either one due date or a period, and returns
 * them to the window that opened it. The supplier label is filled from the current row of
 * DmLk().QLocFornecedores, both at construction and after F3 opens the supplier picker. Enter
 * moves to the next field. F6 accepts the dialog and Esc rejects it, and the caller reads the
 * radio buttons and date edits afterwards.
 */
#include "payables/TFPesqContasPagarAgrupada.h"

#include "controls/DateEdit.h"
#include "controls/WindowKeys.h"
#include "data/modules/DataModules.h"
#include "data/modules/DmLk.h"
#include "masterdata/TFLocForn.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFPesqContasPagarAgrupada::TFPesqContasPagarAgrupada(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("FPesqContasPagarAgrupada"));
    setWindowTitle(QStringLiteral("Pesquisa Agrupada"));

    LbFornecedor = new QLabel(this);
    LbFornecedor->setFrameShape(QFrame::StyledPanel);
    LbFornecedor->setMinimumWidth(320);
    BtnFornecedor = new QPushButton(QStringLiteral("F3"), this);
    BtnFornecedor->setFocusPolicy(Qt::NoFocus);
    // The two radio buttons share a parent, so Qt makes them exclusive. The single date is chosen
    // by default.
    RbData = new QRadioButton(QStringLiteral("Por &Data"), this);
    RbPeriodo = new QRadioButton(QStringLiteral("Por &Período"), this);
    RbData->setChecked(true);
    EdData = new cp::DateEdit(this);
    EdDataI = new cp::DateEdit(this);
    EdDataF = new cp::DateEdit(this);
    BtnConfirmar = new QPushButton(QStringLiteral("Confirmar F6"), this);
    BtnCancelar = new QPushButton(QStringLiteral("Cancelar Esc"), this);

    auto* supplier = new QHBoxLayout;
    supplier->addWidget(new QLabel(QStringLiteral("Fornecedor"), this));
    supplier->addWidget(LbFornecedor, 1);
    supplier->addWidget(BtnFornecedor);
    auto* dates = new QGridLayout;
    dates->addWidget(RbData, 0, 0);
    dates->addWidget(EdData, 0, 1);
    dates->addWidget(RbPeriodo, 1, 0);
    dates->addWidget(EdDataI, 1, 1);
    dates->addWidget(new QLabel(QStringLiteral("a"), this), 1, 2);
    dates->addWidget(EdDataF, 1, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnConfirmar);
    buttons->addWidget(BtnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(supplier);
    layout->addLayout(dates);
    layout->addLayout(buttons);

    connect(BtnFornecedor, &QPushButton::clicked, this,
            &TFPesqContasPagarAgrupada::escolheFornecedor);
    connect(BtnConfirmar, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    auto* keys = new cp::WindowKeys(this);
    // With Enter moving to the next field, Enter never confirms by itself; only F6 or the button
    // does.
    keys->setEnterMovesToNextField(true);
    keys->bind(Qt::Key_F3, BtnFornecedor);
    keys->bind(Qt::Key_F6, BtnConfirmar);
    keys->bind(Qt::Key_Escape, BtnCancelar);
    MostraFornecedor();
}

// The label reads, for example, "12 - <supplier name>". It is cleared when the lookup is closed or
// has no rows.
void TFPesqContasPagarAgrupada::MostraFornecedor() {
    const cp::data::Query& list = *cp::data::DmLk().QLocFornecedores;
    if (list.active() && !list.isEmpty())
        LbFornecedor->setText(list.text(QStringLiteral("CODFORNECEDOR")) + QStringLiteral(" - ") +
                              list.text(QStringLiteral("NOME")));
    else
        LbFornecedor->clear();
}

void TFPesqContasPagarAgrupada::escolheFornecedor() {
    // The picker's result is not checked. Whether it was confirmed or cancelled, the label then
    // shows whatever row the lookup stands on.
    TFLocForn picker(this);
    picker.exec();
    MostraFornecedor();
}
