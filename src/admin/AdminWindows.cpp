#include "admin/AdminWindows.h"

#include "admin/TFLogin.h"
#include "admin/TFUsuarios.h"
#include "app/Common.h"
#include "data/modules/DataModules.h"
#include "data/modules/DmAuxiliar.h"

#include <QCoreApplication>
#include <QPointer>

namespace cp::admin {

void TrocaUsuario(QWidget* parent) {
    static QPointer<TFLogin> open;
    if (FormularioAberto(open))
        return;
    TFLogin login(parent);
    open = &login;
    // The dialog gives up only when the user chose to leave the system.
    if (login.exec() != QDialog::Accepted)
        QCoreApplication::quit();
}

void AbreUsuarios(QWidget* parent) {
    if (!data::DmAuxiliar().VerificaAcesso(data::acessos::Usuarios))
        return;
    TFUsuarios usuarios(parent);
    usuarios.exec();
}

} // namespace cp::admin
