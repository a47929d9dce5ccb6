/*
 * Runs the test program as a copy that holds the given server name until another copy asks it to
 * quit, or until 30 s pass.
 */
#include "desktop/leaving_copy.h"

#include <QCoreApplication>
#include <QTimer>

#include "kelvane/ui/desktop/single_instance.h"

int runLeavingCopy(int argc, char** argv, const QString& serverName) {
    QCoreApplication application(argc, argv);
    kelvane::ui::SingleInstance guard(serverName);
    // A false claim means another copy already held the name, so exit code 2 tells the starter
    // this copy never listened.
    if (!guard.claim({})) return 2;
    QObject::connect(&guard, &kelvane::ui::SingleInstance::quitRequested, &application, &QCoreApplication::quit);
    QTimer::singleShot(30000, &application, &QCoreApplication::quit);
    return application.exec();
}
