import QtQml

// `telemetry`: what the window reports to the usage report, and the notice of what is reported, with the view
// model's own lists. The notice is not wanted until the test says so.
Fake {
    property string mode: "basic"
    property bool noticeWanted: false
    property var always: ["Application launch fact, version and interface language",
                          "Operating system version, locale, country and timezone"]
    property var extended: ["Calls and captured conversations counters",
                            "Connected softswitch vendor and version, never address",
                            "How many steps of the overview are done, and the chosen layout"]
    property var never: ["Numbers you dialled or were called from",
                         "Accounts, passwords, or anything from the keychain",
                         "Contacts, conversations, transcripts or recordings",
                         "Anything you typed, and any private data on this computer"]
    property string identity: "Each installation makes one random identifier for itself."
    property string lawful: "The basic report rests on a legitimate interest; the rest is there because you chose it."

    signal changed()
    signal languageChanged()
    signal noticeAccepted()

    function setOverviewDone(done) { note("setOverviewDone", [done]) }
    // As the view model: anything but the two other words is the extended mode.
    function chooseMode(wanted) {
        note("chooseMode", [wanted])
        const next = wanted === "basic" || wanted === "off" ? wanted : "extended"
        if (next === mode)
            return
        mode = next
        changed()
    }
    function acceptNotice() {
        note("acceptNotice", [])
        noticeWanted = false
        changed()
        noticeAccepted()
    }
}
