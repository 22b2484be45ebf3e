/*
 * Sets up the employee-name editor on Dm().QFuncionarios, with F6 and F7 driving the save and
 * cancel buttons and Enter moving to the next field.
 */
#include "masterdata/TFFuncionario.h"

#include "controls/WindowKeys.h"
#include "data/modules/DataModules.h"
#include "data/modules/Dm.h"

#include <QPushButton>

TFFuncionario::TFFuncionario(QWidget* parent)
    : TFEditorSimples(cp::data::Dm().QFuncionarios, QStringLiteral("NOME"), QStringLiteral("Nome"),
                      parent) {
    setObjectName(QStringLiteral("FFuncionario"));
    setWindowTitle(QStringLiteral("Funcionários"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    BtnGravar->setText(QStringLiteral("Gravar F6"));
    BtnCancelar->setText(QStringLiteral("Cancelar F7"));

    auto* keys = new cp::WindowKeys(this);
    keys->bind(Qt::Key_F6, BtnGravar);
    keys->bind(Qt::Key_F7, BtnCancelar);
    // Esc is given an empty action, so pressing it closes nothing.
    keys->bind(Qt::Key_Escape, [] {});
    keys->setEnterMovesToNextField(true);
}
