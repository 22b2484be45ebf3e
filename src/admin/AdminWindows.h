#pragma once

class QWidget;

// The administration windows the main window opens, each behind its access check.
namespace cp::admin {

// "Trocar de Usuário": a new login dialog, unless one is already open.
void TrocaUsuario(QWidget* parent);
// "Usuários": the users window, after the check "Usuarios" / "Acessar".
void AbreUsuarios(QWidget* parent);

} // namespace cp::admin
