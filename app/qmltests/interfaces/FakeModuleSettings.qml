import QtQml
import Kelvane
import "../shared"

// `settings` with the diagnostics, webhook and local API members the modules' pages read.
FakeSettings {
    // Pictures that exist: the test's own stand-ins.
    glyphSet: Qt.resolvedUrl("glyphs").toString()

    // The phone's footer.
    property bool firstRun: false

    // Unnoted: bindings read it.
    function readablePath(path) { return path }

    // Diagnostics.
    property int logLevel: SettingsViewModel.Info
    property bool systemLogAvailable: false
    property bool systemLog: false
    property string systemLogCommand: "journalctl --user -t kelvane -f"
    property string configPath: "/home/someone/.config/kelvane/settings.json"
    property real configBytes: 2048
    property string databasePath: "/home/someone/.local/share/kelvane/kelvane.db"
    property real databaseBytes: 3145728
    property string recordingsPath: "/home/someone/Music/Kelvane"
    property string logPath: "/home/someone/.local/state/kelvane/kelvane.log"
    property real logBytes: 0
    signal diagnosticsChanged()

    function chooseLogLevel(level) { note("chooseLogLevel", [level]); logLevel = level; diagnosticsChanged() }
    function setSystemLog(wanted) { note("setSystemLog", [wanted]); systemLog = wanted; diagnosticsChanged() }
    function refreshLog() { note("refreshLog", []) }
    function openLog() { note("openLog", []) }
    function clearLog() { note("clearLog", []); logBytes = 0 }

    // Webhooks.
    property bool webhooksEnabled: false
    property string webhookUrl: ""
    property bool webhookPost: true
    property int webhookRevision: 0
    property string webhookTemplate: ""
    property string webhookHeaderName: "Authorization"
    readonly property string postName: "POST"
    readonly property string getName: "GET"
    readonly property var webhookPlaceholders: ["event", "id", "direction", "state", "number", "name", "uri", "dialed",
                                                "account", "account_id", "event_ts", "duration_s", "reason",
                                                "answered_by", "seance_id", "callstart_ts", "callstate_ts"]
    property var webhookTemplateProblems: []
    property bool webhookTokenStored: false
    property var webhookEvents: ({})

    function setWebhooksEnabled(wanted) { note("setWebhooksEnabled", [wanted]); webhooksEnabled = wanted; ++webhookRevision }
    function setWebhookUrl(wanted) { note("setWebhookUrl", [wanted]); webhookUrl = wanted; ++webhookRevision }
    function setWebhookPost(wanted) { note("setWebhookPost", [wanted]); webhookPost = wanted; ++webhookRevision }
    function webhookWants(event) { return !!webhookEvents[event] }
    function setWebhookEvent(event, wanted) {
        note("setWebhookEvent", [event, wanted])
        const events = Object.assign({}, webhookEvents)
        events[event] = wanted
        webhookEvents = events
        ++webhookRevision
    }
    function setWebhookTemplate(wanted) { note("setWebhookTemplate", [wanted]); webhookTemplate = wanted; ++webhookRevision }
    function setWebhookHeaderName(wanted) { note("setWebhookHeaderName", [wanted]); webhookHeaderName = wanted }
    function setWebhookToken(token) { note("setWebhookToken", [token]) }
    function sendTestWebhook() { note("sendTestWebhook", []) }

    // Local control.
    property bool apiEnabled: false
    property int apiPort: 8377
    property int apiRevision: 0
    property bool apiTokenStored: false
    readonly property string apiAddress: "http://127.0.0.1:" + apiPort + "/"
    property var apiResourcesServed: ({})

    function setApiEnabled(wanted) { note("setApiEnabled", [wanted]); apiEnabled = wanted; ++apiRevision }
    // As the view model: a port outside 1024 to 65535 is refused and the held one announced again.
    function setApiPort(wanted) {
        note("setApiPort", [wanted])
        if (wanted >= 1024 && wanted <= 65535)
            apiPort = wanted
        ++apiRevision
    }
    function apiServes(resource) { return !!apiResourcesServed[resource] }
    function setApiResource(resource, wanted) {
        note("setApiResource", [resource, wanted])
        const served = Object.assign({}, apiResourcesServed)
        served[resource] = wanted
        apiResourcesServed = served
        ++apiRevision
    }
    function setApiToken(token) { note("setApiToken", [token]) }
}
