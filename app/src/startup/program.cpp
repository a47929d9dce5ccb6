#include "kelvane/app/startup/program.h"

#include <QDBusConnection>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickStyle>
#include <QThreadPool>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "kelvane/app/startup/command_line.h"
#include "kelvane/app/startup/main_services.h"
#include "kelvane/app/startup/plugin_assembly.h"
#include "kelvane/app/startup/qt_messages.h"
#include "kelvane/app/startup/start_clock.h"
#include "kelvane/app/startup/startup_state.h"
#include "kelvane/app/startup/telephone_start.h"
#include "kelvane/app/startup/telephone_switch.h"
#include "kelvane/core/runtime/crash_handler.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/paths.h"
#include "kelvane/core/runtime/version.h"
#include "kelvane/core/settings/config_store.h"
#include "kelvane/core/settings/settings_enums.h"
#include "kelvane/core/settings/settings_groups.h"
#include "kelvane/ui/desktop/desktop.h"
#include "kelvane/ui/desktop/desktop_colours.h"
#include "kelvane/ui/desktop/phone_shape.h"
#include "kelvane/ui/desktop/single_instance.h"
#include "kelvane/ui/desktop/window_memory.h"
#include "kelvane/ui/language/translations.h"

namespace kelvane::ui {

namespace {

// The crash handling's steps: the dump-writer request answered before anything else, the handler with its
// run marker, and the mark of a clean exit.
namespace crashSteps {

std::optional<int> answeredDumpRequest(int argc, char** argv) { return core::answeredCrashDumpRequest(argc, argv); }
void install(const std::filesystem::path& stateDirectory) { core::installCrashHandler(stateDirectory); }
void markCleanExit() { core::markCleanExit(); }

}  // namespace crashSteps

// Every exit that is no crash: the run marker goes, so the next start reports none.
int cleanExit(int code) {
    crashSteps::markCleanExit();
    return code;
}

// How long the desktop's colour preference may keep the start waiting.
constexpr int kPortalWait = 500;
// How long "--quit" waits for the running copy to go.
constexpr int kLeavingDeadline = 30000;

std::string colourPreferenceLine(int scheme) {
    switch (scheme) {
        case 1:
            return "the desktop asks for a light interface";
        case 2:
            return "the desktop asks for a dark interface";
        default:
            return "the desktop has no opinion about light or dark; following the system will be light";
    }
}

void print(std::FILE* stream, const std::string& text) {
    std::fputs(text.c_str(), stream);
    std::fflush(stream);
}

// "--quit": the exit code, after telling what became of the running copy.
int quitRunningCopy(const QString& serverName) {
    switch (SingleInstance::askToLeave(serverName, kLeavingDeadline)) {
        case SingleInstance::Leaving::noCopy:
            print(stdout, "No phone is running.\n");
            return cleanExit(0);
        case SingleInstance::Leaving::left:
            print(stdout, "The phone has closed.\n");
            return cleanExit(0);
        case SingleInstance::Leaving::stillThere:
            break;
    }
    // The marker belongs to the copy that still runs.
    print(stderr, "The phone was asked to close and is still running.\n");
    return 1;
}

// The stored interface language and window layout, read from the engine host's configuration.
struct Appearance {
    QString language;  // usable, or empty
    core::Layout layout = core::Layout::workspaceAndPhone;
};

}  // namespace

int runProgram(int& argc, char** argv, const ProgramSetup& setup) {
    if (const auto answered = crashSteps::answeredDumpRequest(argc, argv)) return *answered;

    const FirstPass first = readFirstPass(argc, argv);
    if (first.ending == FirstPass::Ending::version) {
        print(stdout, versionText());
        return 0;
    }
    if (first.ending == FirstPass::Ending::help) {
        print(stdout, helpText());
        return 0;
    }

    crashSteps::install(core::stateDirectory());
    StartClock clock;

    QGuiApplication application(argc, argv);
    installQtMessageFilter();
    // The icon ships with the window's resources; until they are linked there is none to set.
    if (const QString icon = QStringLiteral(":/icons/kelvane.svg"); QFile::exists(icon))
        QGuiApplication::setWindowIcon(QIcon(icon));
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setOrganizationName(QStringLiteral("vorlix"));
    QGuiApplication::setApplicationName(QStringLiteral("Kelvane"));
    QGuiApplication::setDesktopFileName(QStringLiteral("kelvane"));
    QGuiApplication::setApplicationVersion(QString::fromUtf8(core::versionString()));

    clock.step(colourPreferenceLine(DesktopColours::askPortal(QDBusConnection::sessionBus(), kPortalWait)));

    const QString serverName = SingleInstance::serverName();
    if (first.quit) return quitRunningCopy(serverName);
    SingleInstance instance(serverName);
    if (!instance.claim(QString::fromStdString(first.linkToDial))) {
        // The marker belongs to the copy that runs.
        print(stderr, first.linkToDial.empty() ? "The phone is already running; asked it to show itself.\n"
                                               : "The phone is already running; handed it the number to dial.\n");
        return 0;
    }

    installTranslators(&application, std::vector<shell::TranslationCatalogue>{}, QString());
    QQuickStyle::setStyle(QStringLiteral("Material"));

    const SecondPass second = readSecondPass(QGuiApplication::arguments());
    if (second.refused) {
        print(stderr, kLogLevelRefusal);
        return cleanExit(1);
    }

    // The container, the engine host and the interface registry.
    PluginAssembly assembly({pluginDirectory(), core::defaultSettingsFile(), setup.nullAudio, second.level});
    QQmlApplicationEngine engine;
    clock.step("qt and the qml engine");

    Appearance appearance;
    {
        const auto group = core::appearanceFrom(
            assembly.engine().storedConfiguration.groupText("appearance").value_or(std::string()));
        appearance.language = usableLanguage(assembly.registry(), QString::fromStdString(group.language));
        appearance.layout = group.layout;
    }
    if (const QString inEffect = installTranslators(&application, assembly.registry(), appearance.language);
        !inEffect.isEmpty())
        engine.setUiLanguage(inEffect);
    const std::string contentLanguage = languageCode(appearance.language);

    print(stderr, "Logging to " + core::defaultLogFile().string() + "\n");

    // The telephone starts beside the rest.
    StartupState startup;
    auto record = std::make_unique<StartRecord>(
        StartRecord{&assembly.engine(), &application, &clock, &startup, telephoneWanted(assembly.host())});
    std::jthread startThread(startTelephone, std::move(record));

    // The storage view model hears the database's status once it is part of the program.
    assembly.assemble(contentLanguage, {});
    clock.step("the plugins");

    plugins::storage::IStorageAccess* storage = requireStorage(assembly.host(), stderr);
    if (storage == nullptr) {
        startThread.join();
        assembly.engine().stop();
        return cleanExit(1);
    }

    // Later reports of the telephone plugin switch the stack off and on, never beside the first start.
    TelephoneSwitch telephoneSwitch(telephoneOf(assembly.engine()), {}, startup, application);
    assembly.telephoneSwitched = [&telephoneSwitch, &startThread](bool on) {
        if (startThread.joinable()) startThread.join();
        telephoneSwitch.switchTelephone(on);
    };

    MainServices services({*storage, assembly.host().services(), assembly.engine(), clock});
    // The settings window's appearance page reads the desktop's colours through it.
    DesktopColours colours;
    services.startJobs();

    WindowMemory windows(layoutName(appearance.layout));
    PhoneShape shape(static_cast<int>(appearance.layout));
    Desktop desktop;
    QQmlContext* context = engine.rootContext();
    context->setContextProperty(QStringLiteral("startsHidden"),
                                second.minimised || appearance.layout == core::Layout::noWindow);
    context->setContextProperty(QStringLiteral("instance"), &instance);
    context->setContextProperty(QStringLiteral("windows"), &windows);
    context->setContextProperty(QStringLiteral("shape"), &shape);
    context->setContextProperty(QStringLiteral("desktop"), &desktop);
    context->setContextProperty(QStringLiteral("uiRegistry"), &assembly.registry());
    context->setContextProperty(QStringLiteral("startup"), &startup);
    clock.step("the wiring");

    QObject::connect(&instance, &SingleInstance::quitRequested, &application, &QCoreApplication::quit);
    // The window comes with its own part of the program; until then the lines are written here.
    clock.flush();
    services.startTelemetry();

    const int code = application.exec();

    services.stopTelemetry();
    crashSteps::markCleanExit();
    if (startThread.joinable()) startThread.join();
    services.stopJobs();
    telephoneSwitch.waitForRestart();
    assembly.engine().stop();
    QThreadPool::globalInstance()->clear();
    QThreadPool::globalInstance()->waitForDone();
    assembly.leave();
    assembly.telephoneSwitched = nullptr;
    return code;
}

}  // namespace kelvane::ui
