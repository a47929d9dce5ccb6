#include "kelvane/app/startup/program.h"

#include <QDBusConnection>
#include <QFile>
#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QtQml/qqml.h>
#include <QQuickStyle>
#include <QThreadPool>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "kelvane/app/api/api_wiring.h"
#include "kelvane/app/demo/demo_calls.h"
#include "kelvane/app/demo/demo_capture.h"
#include "kelvane/app/demo/demo_prompter.h"
#include "kelvane/app/plugins/plugins_view_model.h"
#include "kelvane/app/prompter/prompter_engine.h"
#include "kelvane/app/settings/owned_groups.h"
#include "kelvane/app/prompter/prompter_sessions.h"
#include "kelvane/app/prompter/recording_busy.h"
#include "kelvane/app/prompter/rehearsal_hooks.h"
#include "kelvane/app/prompter/rehearsal_state.h"
#include "kelvane/app/startup/command_line.h"
#include "kelvane/app/startup/detached_threads.h"
#include "kelvane/app/startup/main_services.h"
#include "kelvane/app/startup/plugin_assembly.h"
#include "kelvane/app/startup/platform_choice.h"
#include "kelvane/app/startup/program_models.h"
#include "kelvane/app/startup/service_arming.h"
#include "kelvane/app/startup/settings_wiring.h"
#include "kelvane/app/startup/address_wiring.h"
#include "kelvane/app/startup/call_wiring.h"
#include "kelvane/app/startup/deeds_wiring.h"
#include "kelvane/app/startup/dial_wiring.h"
#include "kelvane/app/startup/directory_wiring.h"
#include "kelvane/app/startup/lines_wiring.h"
#include "kelvane/app/startup/desk_wiring.h"
#include "kelvane/app/startup/recording_wiring.h"
#include "kelvane/app/startup/tone_wiring.h"
#include "kelvane/app/startup/store_wiring.h"
#include "kelvane/app/startup/qt_messages.h"
#include "kelvane/app/startup/start_clock.h"
#include "kelvane/app/startup/startup_state.h"
#include "kelvane/app/startup/stop_signals.h"
#include "kelvane/app/startup/telephone_start.h"
#include "kelvane/app/startup/telephone_switch.h"
#include "kelvane/app/storage/storage_view_model.h"
#include "kelvane/app/window/main_window.h"
#include "kelvane/app/window/previous_run.h"
#include "kelvane/app/window/relaunch.h"
#include "kelvane/app/window/shutdown.h"
#include "kelvane/ui/screenshots/screenshots.h"
#include "kelvane/core/runtime/crash_handler.h"
#include "kelvane/core/runtime/logging.h"
#include "kelvane/core/runtime/paths.h"
#include "kelvane/core/runtime/version.h"
#include "kelvane/core/settings/config_store.h"
#include "kelvane/core/settings/configuration_edits.h"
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
// How long the end waits for the threads the program detached.
constexpr std::chrono::milliseconds kDetachedDeadline{15000};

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

    // Before the application object: a Wayland session lets no client place, raise or alert its own windows.
    const bool askedForXcb = asksForXcb(readSession(argc, argv));
    if (askedForXcb) ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    // A widgets application, of which no widget is ever shown: where the notification area is an XEmbed tray,
    // the tray icon of Qt Labs Platform is drawn by the widgets module.
    QApplication application(argc, argv);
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
    // From here this is the phone: a stop signal leaves the way another copy's quit request does.
    StopSignals stops;
    stops.watch();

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
    // Qt 6.4 leaves the compiled-in modules' root out of the import path.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    clock.step("qt and the qml engine");

    Appearance appearance;
    {
        const auto group = core::appearanceFrom(
            assembly.engine().storedConfiguration.groupText("appearance").value_or(std::string()));
        appearance.language = usableLanguage(assembly.registry(), QString::fromStdString(group.language));
        appearance.layout = group.layout;
    }
    // Pictures in another language are taken without touching the profile's choice.
    QString pictured;
    if (const QStringList arguments = QGuiApplication::arguments(); !screenshotNames(arguments).isEmpty())
        pictured = usableLanguage(assembly.registry(), screenshotLanguageOption(arguments));
    if (!pictured.isEmpty()) appearance.language = pictured;
    if (const QString inEffect = installTranslators(&application, assembly.registry(), appearance.language);
        !inEffect.isEmpty())
        engine.setUiLanguage(inEffect);
    const std::string contentLanguage = languageCode(appearance.language);

    print(stderr, "Logging to " + core::defaultLogFile().string() + "\n");

    // The telephone starts beside the rest.
    StartupState startup;
    auto record = std::make_unique<StartRecord>(
        StartRecord{&assembly.engine(), &application, &clock, &startup, telephoneWanted(assembly.host())});
    std::jthread startThread([holdBack = setup.beforeTelephoneStart, record = std::move(record)]() mutable {
        if (holdBack) holdBack();
        startTelephone(std::move(record));
    });

    // The storage view model hears the database's status from the storage thread.
    StorageViewModel storageModel;
    PluginsViewModel pluginsModel;
    assembly.assemble(contentLanguage, [&storageModel](core::StoreStatus status) {
        QMetaObject::invokeMethod(&storageModel, [&storageModel, status] { storageModel.setStatus(status); },
                                  Qt::QueuedConnection);
    });
    pluginsModel.attach(&assembly.host(), assembly.host().settings());
    clock.step("the plugins");

    plugins::storage::IStorageAccess* storage = requireStorage(assembly.host(), stderr);
    if (storage == nullptr) {
        startThread.join();
        assembly.engine().stop();
        return cleanExit(1);
    }

    // Later reports of the telephone plugin switch the stack off and on, never beside the first start. Held
    // weakly by the hook: the plugins' last report may come after the switch has gone.
    auto telephoneSwitch = std::make_shared<TelephoneSwitch>(telephoneOf(assembly.engine()),
                                                             TelephoneSwitch::AfterRestart{}, startup, application);
    assembly.telephoneSwitched = [weak = std::weak_ptr<TelephoneSwitch>(telephoneSwitch), &startThread](bool on) {
        auto telephone = weak.lock();
        if (!telephone) return;
        if (startThread.joinable()) startThread.join();
        telephone->switchTelephone(on);
    };

    MainServices services({*storage, assembly.host().services(), assembly.engine(), clock});
    // Answers are written in the interface's language, as the loaded modules' catalogues now have it.
    if (auto* generation = services.generation())
        generation->setInterfaceLanguage(
            installTranslators(&application, assembly.registry(), appearance.language).toStdString());
    // Background provider tests hand nothing back once this is false; detached threads hold a pass.
    const auto alive = std::make_shared<std::atomic<bool>>(true);
    DetachedThreads detached;
    // The settings window's appearance page reads the desktop's colours through it.
    DesktopColours colours;
    DemoCapture demoCapture;
    // Filled by the restart requests (a new layout, an installed update); started at the end.
    RelaunchCommand relaunchWanted;

    // The browser pages are told the interface language when the plugins change and when it changes.
    const auto pageLanguage =
        makePageLanguage(assembly.host().services(), [&engine] { return engine.uiLanguage(); });
    // What exists only while a plugin is there follows the plugins, from now on.
    ServiceArming arming({assembly.host(),
                          [&services](bool on) {
                              if (auto* transcription = services.transcription()) transcription->arm(on);
                          },
                          [&services](bool on) {
                              if (auto* generation = services.generation()) generation->arm(on);
                          },
                          [&telephone = assembly.engine()](bool on) { telephone.armLamps(on); }, pageLanguage});
    assembly.armServices = [&arming] { arming.run(); };
    arming.run();

    // The screenshot scenes' calls, conversation and prompter.
    const auto postToEngine = [&telephone = assembly.engine()](std::function<void()> work) {
        telephone.post(std::move(work));
    };
    const auto enabled = core::enabledAccounts(assembly.engine().storedConfiguration);
    DemoCalls demoCalls(*assembly.engine().callController, enabled.empty() ? std::string() : enabled.front().id,
                        postToEngine);
    ProgramModels models({assembly.engine(), services, engine.uiLanguage()});
    // The settings window's requests, then the sink and the controller that apply them.
    SettingsWiring settings({assembly, *storage, models, pluginsModel, services, engine, application, startup, colours,
                             relaunchWanted, appearance.layout, pictured});

    // The lines, the address book and the history follow the configuration the settings applied last.
    LinesWiring lines({assembly.engine(), assembly.host().services(), models.accounts, models.contacts, models.history,
                       models.buttons, models.automations, models.calls, services.telemetryParts().store,
                       application});
    lines.configuration = [&settings] { return settings.applied(); };
    DirectoryWiring directory({assembly.engine(), *storage, services.contacts(), services.historian(), models.contacts,
                               models.history, models.calls, models.recordings, storageModel, application});
    directory.configuration = [&settings] { return settings.applied(); };
    settings.requests().setTrimHistory([&directory, &application] {
        QMetaObject::invokeMethod(&application, [&directory] { directory.sweepHistory(); }, Qt::QueuedConnection);
    });

    // The program's own routes on the local API; the settings routes read the controller once it exists.
    const ApiDependencies api = makeApiDependencies(
        {assembly.engine(), *storage, [&settings] { return settings.controller(); },
         [&directory] { directory.reloadContacts(); }, [&directory] { directory.reloadHistorySoon(); }});
    const auto installRoutes = [&assembly, &api] { installApiRoutes(assembly.host().services(), api); };
    installRoutes();

    // The wiring that lends the settings its account, capture and prompter hooks comes next; the sink asks for
    // them only once the window runs, and the prompter is told its settings as they are applied.
    std::unique_ptr<DeskWiring> desk;
    std::unique_ptr<PrompterSessions> prompter;
    // The engine thread may apply the stored recording group while the prompter is still being made.
    std::atomic<PrompterSessions*> madePrompter{nullptr};
    const auto refreshPrompter = [&prompter] {
        if (prompter) prompter->refreshAvailability();
    };
    settings.buildSink({[&lines](const core::StoredConfiguration& config) { lines.spreadAccounts(config); },
                        [&desk](const core::AccountConfig& removed) {
                            if (desk) desk->accounts().forgetRemovedPassword(removed);
                        },
                        pageLanguage,
                        installRoutes,
                        [&madePrompter](core::ConsentPosture posture) {
                            if (auto* made = madePrompter.load()) made->setConsentPosture(posture);
                        },
                        [&prompter](const QString& language) {
                            if (prompter) prompter->setInterfaceLanguage(language);
                        }});
    assembly.reapplySettings = [&settings] { settings.applyStoredSettings(); };
    telephoneSwitch->setAfterRestart({[&settings] {
                                          if (auto* sink = settings.sink()) sink->forgetAudio();
                                      },
                                      [&settings] { settings.applyStoredSettings(); },
                                      [&lines] { lines.connectStoredAccounts(); }});
    CallWiring callSide({assembly.engine(), services, models, application});

    // The pages that work against the stores, before the job runner starts.
    const auto stores = std::make_unique<StoreWiring>(StoreWiring::Parts{
        assembly, *storage, models, services, application, alive, languageCode(engine.uiLanguage()),
        [&desk] {
            if (desk) desk->processing().publishSpend();
        },
        refreshPrompter});
    const auto reloadLibrary = [&library = stores->library()] { library.reloadFirstPage(); };
    // Rehearsals of stored conversations play on the telephone's player, whose reports it shares with the
    // recordings view.
    const auto rehearsal = std::make_shared<RehearsalState>();
    RehearsalHooks rehearsals({*storage, stores->player(), models.prompter, models.recordings,
                               [&recordings = models.recordings] {
                                   const QString id = recordings.openId();
                                   return id.isEmpty() ? std::string() : libraryPlaybackKey(id);
                               },
                               rehearsal, core::recordingsDirectory(), {}});
    rehearsals.install();

    // The live prompter: started on a call, a captured conversation or a rehearsal.
    EngineHostPrompter prompterEngine(assembly.engine());
    prompter = std::make_unique<PrompterSessions>(PrompterParts{
        prompterEngine, *storage, models.prompter, application, rehearsal,
        prompterProvidersFrom(services.factories(), services.grpc()),
        [&host = assembly.host()] {
            return host.services().find<plugins::capture::ICaptureControl>("capture.controller",
                                                                         container::VersionRange{});
        },
        [&calls = models.calls] { return calls.calls(); }, reloadLibrary, &settings.view(), &assembly.registry(),
        engine.uiLanguage(), stores->streaming()});
    prompter->setConsentPosture(core::recordingFrom(groupText(settings.applied(), "recording")).consent);
    madePrompter.store(prompter.get());
    QObject::connect(&settings.view(), &SettingsViewModel::realtimeChanged, &application, refreshPrompter);

    // Accounts, hotkeys, tokens, telemetry, the processing groups and the captured conversations.
    desk = std::make_unique<DeskWiring>(
        DeskWiring::Parts{assembly, settings, models, services, demoCapture, application, alive},
        DeskWiring::Lent{reloadLibrary, refreshPrompter, [&models] { models.prompter.clearIfIdle(); },
                         [&models, &prompter] {
                             Q_EMIT models.prompter.runningChanged();
                             prompter->endSession();
                         },
                         [&callSide] { return callSide.telephoneBusy(); },
                         [&prompter](const RealtimeSettings& group) { prompter->setRealtimeSettings(group); }});

    // The call side: the engine host's listeners, the call card's sounds, recordings written and imported.
    callSide.captureCheck = [&desk] { desk->capture().syncCaptureSuppression(); };
    callSide.reloadLibrary = reloadLibrary;
    callSide.prompterAvailability = refreshPrompter;
    callSide.clearPrompterState = [&prompter] { prompter->clearState(); };
    callSide.endPrompterSession = [&prompter] { prompter->endSession(); };
    callSide.settingsCallsChanged = [&settings](const std::vector<core::CallInfo>& current) {
        if (auto* controller = settings.controller()) controller->callsChanged(current);
    };
    callSide.canTest = [&settings](bool allowed) { settings.view().setCanTest(allowed); };
    callSide.routePlayback = [&rehearsals](const plugins::kelvane::EngineHost::Playback& report) {
        rehearsals.routePlayback(rehearsalPlaybackOf(report));
    };
    callSide.reloadHistory = [&directory] { directory.reloadHistory(); };
    RecordingWiring arrivals({assembly.engine(), *storage, assembly.host().bus(), services.pipeline(), models.recordings,
                              application, core::recordingsDirectory()});
    arrivals.reloadLibrary = reloadLibrary;
    arrivals.wire();
    lines.wire();
    watchAddresses(models.accounts, application);
    DialWiring dialling({assembly.engine(), models.history, models.contacts, models.buttons, application});
    dialling.wire();
    callSide.wire();
    ToneWiring tones({assembly.engine(), models.calls, application});
    tones.ringtone = [&settings] { return settings.ringtone(); };
    tones.wire();
    directory.wire();
    DeedsWiring deeds({*storage, models.deeds, models.recordings, models.history, models.telemetry, models.prompter,
                       application});
    deeds.wire();
    // The library's sweep keeps the stems of recordings that still have jobs waiting.
    assembly.engine().post([&telephone = assembly.engine(), storage] {
        if (telephone.library) telephone.library->setStemHold(recordingBusyTest(*storage));
    });
    services.startJobs();
    arming.captureWiring = [&desk] { desk->connectCapture(); };
    const QStringList arguments = QGuiApplication::arguments();
    Screenshots shots(screenshotNames(arguments), screenshotIntoOption(arguments),
                      screenshotCapturingOption(arguments), screenshotContentOption(arguments));
    DemoPrompter demoPrompter(PrompterFeed{
        [&models](bool running) { models.prompter.setRunning(running); },
        [&models](bool near, const QString& text, int atMs, int key) {
            models.prompter.takeSaid(near, text, static_cast<quint64>(atMs), static_cast<quint64>(key));
        },
        [&models](const QString& text, int covers, int atMs) {
            models.prompter.addAnswer(text, static_cast<quint32>(covers), static_cast<quint64>(atMs));
        },
        [&models] { models.prompter.resetCall(); }});

    WindowMemory windows(layoutName(appearance.layout));
    PhoneShape shape(static_cast<int>(appearance.layout));
    Desktop desktop;
    const bool startsHidden = second.minimised || appearance.layout == core::Layout::noWindow;
    const std::pair<const char*, QObject*> owned[] = {
        {"shots", &shots},         {"demo", &demoCalls},       {"demoCapture", &demoCapture},
        {"demoPrompter", &demoPrompter}, {"instance", &instance}, {"windows", &windows},
        {"shape", &shape},         {"desktop", &desktop},      {"storage", &storageModel},
        {"uiRegistry", &assembly.registry()}, {"plugins", &pluginsModel}, {"settings", &settings.view()},
        {"captureSound", &desk->captureSound()},
        {"startup", &startup}};
    models.publish(*engine.rootContext(), [&](const QString& name) -> QVariant {
        if (name == QLatin1String("startsHidden")) return startsHidden;
        for (const auto& [ownedName, object] : owned)
            if (name == QLatin1String(ownedName)) return QVariant::fromValue(object);
        return {};
    });

    // The window: the splash at once, the main window built behind it, an apology when either fails.
    MainWindow window(engine, application, clock);
    window.apologiseForFailures();
    desk->connectCapture();
    clock.step("the wiring");

    window.showSplash(setup.splash);
    window.installFilters([&instance](const QString& target) { instance.requestDial(target); });
    QObject::connect(&instance, &SingleInstance::quitRequested, &application, &QCoreApplication::quit);
    // Forwarded as that request, so the window hears it too: no question, every call ended on the way out.
    QObject::connect(&stops, &StopSignals::stopRequested, &instance, &SingleInstance::quitRequested);
    const QString linkToDial = QString::fromStdString(first.linkToDial);
    MainWindow::Hooks hooks;
    hooks.built = [&shots] { shots.notePhoneBuilt(); };
    if (!linkToDial.isEmpty()) hooks.dialTheLink = [&instance, linkToDial] { instance.requestDial(linkToDial); };
    if (!window.buildMain(setup.main, std::move(hooks))) {
        startThread.join();
        services.stopJobs();
        assembly.engine().stop();
        return cleanExit(1);
    }

    clock.flush();
    if (askedForXcb) core::Logger::instance().log(core::LogLevel::info, "ui", kAskedForXcb);
    reportPreviousRun();
    services.startTelemetry();

    const int code = application.exec();

    ShutdownSteps steps;
    steps.stopTelemetry = [&services] { services.stopTelemetry(); };
    steps.takeWindow = [&window] { window.takeWindow(); };
    steps.endProviderTests = [&alive] { alive->exchange(false); };
    steps.markCleanExit = [] { crashSteps::markCleanExit(); };
    steps.joinEngineStart = [&startThread, &telephoneSwitch] {
        if (startThread.joinable()) startThread.join();
        telephoneSwitch->waitForRestart();
    };
    steps.stopNotifying = [&assembly] { assembly.registry().stopNotifying(); };
    steps.deleteWindow = [&window] { window.deleteWindow(); };
    steps.deleteSplash = [&window] { window.deleteSplash(); };
    steps.stopJobs = [&services] { services.stopJobs(); };
    steps.stopEngine = [&assembly] { assembly.engine().stop(); };
    steps.clearThreadPool = [] {
        QThreadPool::globalInstance()->clear();
        QThreadPool::globalInstance()->waitForDone();
    };
    steps.leavePlugins = [&assembly] { assembly.leave(); };
    steps.waitForDetachedThreads = [&detached] {
        if (!detached.waitUntilIdle(kDetachedDeadline))
            core::Logger::instance().log(core::LogLevel::warning, "ui",
                                         "a background send was still running at the end; it is left to go");
    };
    steps.relaunch = [&relaunchWanted, &instance] { relaunch(relaunchWanted, &instance); };
    shutDown(steps);
    return stops.exitCode(code);
}

}  // namespace kelvane::ui
