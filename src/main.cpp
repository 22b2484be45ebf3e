// Contas a Pagar: the accounts-payable client of the management suite.

#include "app/QtMessageService.h"
#include "app/startup/Application.h"
#include "app/startup/SingleInstance.h"
#include "app/startup/Startup.h"
#include "payables/TFContasPagar.h"

#include <QApplication>
#include <QLocale>
#include <QStyleFactory>

int main(int argc, char* argv[]) {
    cp::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ContasPagar"));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));

    // A second launch only asks the running copy to come forward and then exits with 0. The
    // primary copy handles such requests further down.
    cp::SingleInstance instance;
    if (!instance.tryBecomePrimary()) {
        instance.bringFirstForward();
        return 0;
    }

    // The service is registered before Startup runs, so anything start-up shows through it can
    // reach it. It lives on main's stack until exec returns.
    cp::QtMessageService messages;
    cp::setMessageService(&messages);

    const QStringList args = QApplication::arguments();
    // The first command-line argument, when given, goes to Startup. A start that fails or is
    // cancelled ends the program with code 0.
    cp::Startup startup(args.size() > 1 ? args.at(1) : QString());
    if (!startup.run())
        return 0;

    TFContasPagar* main = startup.mainWindow();
    // Activation requests from later launches raise this main window.
    QObject::connect(&instance, &cp::SingleInstance::activationRequested, main,
                     [main] { cp::SingleInstance::bringToFront(main); });
    main->showMaximized();
    return app.exec();
}
