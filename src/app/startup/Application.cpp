/*
 * Wraps each event delivery in runGuarded. A database error is shown through MostraErroBanco and
 * any other std::exception through messages().error(). The handler then reports false.
 */
#include "app/startup/Application.h"

#include "core/Messages.h"
#include "data/ErroBanco.h"
#include "data/fb/DatabaseError.h"

namespace cp {

bool runGuarded(const std::function<bool()>& handler) {
    const QString failed = QStringLiteral("A operação não foi concluída.");
    try {
        return handler();
    } catch (const fb::DatabaseError& e) {
        data::MostraErroBanco(failed, e);
    } catch (const std::exception& e) {
        messages().error(failed, QString::fromUtf8(e.what()));
    }
    // Reached only after an exception was caught and reported.
    return false;
}

bool Application::notify(QObject* receiver, QEvent* event) {
    return runGuarded([&] { return QApplication::notify(receiver, event); });
}

} // namespace cp
