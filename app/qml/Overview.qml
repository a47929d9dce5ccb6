import QtQml

// The set-up checklist's shape and its counting, without a word of it: the settings' overview page draws one,
// and the main window keeps another for the whole run, so the usage report has the count of done steps even
// when the settings were never opened. A window made without one of the models it reads (a lesser host, a
// test) counts that model's steps as not done rather than failing.
QtObject {
    id: overview

    // The models read, each null where the host published none.
    readonly property var registryModel: typeof uiRegistry !== "undefined" ? uiRegistry : null
    readonly property var pluginsModel: typeof plugins !== "undefined" ? plugins : null
    readonly property var deedsModel: typeof deeds !== "undefined" ? deeds : null
    readonly property var accountsModel: typeof accounts !== "undefined" ? accounts : null
    readonly property var providersModel: typeof providers !== "undefined" ? providers : null
    readonly property var modelsModel: typeof models !== "undefined" ? models : null
    readonly property var settingsModel: typeof settings !== "undefined" ? settings : null
    readonly property var telemetryModel: typeof telemetry !== "undefined" ? telemetry : null

    readonly property var sections: registryModel ? registryModel.settingsSections : []
    readonly property var windowIds: registryModel ? registryModel.windows : []
    readonly property var pluginRows: pluginsModel && pluginsModel.rows ? pluginsModel.rows : []

    function hasSection(id) {
        return sections.indexOf(id) >= 0
    }
    function hasWindow(id) {
        return windowIds.indexOf(id) >= 0
    }
    function pluginRow(id) {
        const rows = pluginRows
        for (let i = 0; i < rows.length; ++i) {
            if (rows[i].id === id)
                return rows[i]
        }
        return null
    }
    function moduleState(id) {
        const row = pluginRow(id)
        return row ? String(row.state) : ""
    }
    // Blocked or failed is not off: its tick is on, and what it waits for is another module.
    function moduleOff(id) {
        return moduleState(id) === "off"
    }
    function moduleName(id) {
        const row = pluginRow(id)
        return row && row.name ? String(row.name) : id
    }

    function step(code, fields) {
        return Object.assign({code: code, section: "", control: "", window: "", phone: false, module: ""},
                             fields || {})
    }
    function sectionIfAny(id) {
        return hasSection(id) ? id : ""
    }
    function offerOf(id, module) {
        return {id: id, steps: [step(id + ".module", {module: module, section: sectionIfAny("plugins"),
                                                      control: "module." + module})]}
    }

    readonly property var plan: {
        // Rebuilt on any module arriving or leaving.
        void sections
        void windowIds
        void pluginRows
        const groups = []
        const library = hasWindow("recordings")
        const way = id => ({section: id, control: "theWayIn"})
        if (hasSection("accounts")) {
            const steps = [step("calls.account", way("accounts")), step("calls.outgoing", {phone: true}),
                           step("calls.incoming", {section: sectionIfAny("appearance"), control: "incomingNotice"})]
            if (hasSection("recording"))
                steps.push(step("calls.recorded", way("recording")))
            groups.push({id: "calls", steps: steps})
        } else if (moduleOff("kelvane")) {
            groups.push(offerOf("calls", "kelvane"))
        }
        if (hasSection("capture")) {
            const steps = [step("capture.on", way("capture")), step("capture.first", way("capture"))]
            if (library)
                steps.push(step("capture.named", {window: "recordings"}))
            groups.push({id: "capture", steps: steps})
        } else if (moduleOff("capture")) {
            groups.push(offerOf("capture", "capture"))
        }
        for (const area of ["transcription", "processing"]) {
            if (hasSection(area)) {
                const steps = [step(area + ".provider", way(area))]
                if (library)
                    steps.push(step(area + ".first", {window: "recordings"}))
                groups.push({id: area, steps: steps})
            } else if (moduleOff(area)) {
                groups.push(offerOf(area, area))
            }
        }
        if (hasSection("realtime")) {
            // The prompter's window is withdrawn while the prompter is not allowed: its section leads there.
            const first = hasWindow("prompter") ? step("prompter.first", {window: "prompter", control: "prompterStart"})
                                                : step("prompter.first", way("realtime"))
            groups.push({id: "prompter", steps: [step("prompter.allowed", way("realtime")), first]})
        } else if (moduleOff("realtime")) {
            groups.push(offerOf("prompter", "realtime"))
        }
        if (library) {
            groups.push({id: "library", steps: [step("library.search", {window: "recordings"}),
                                                step("library.export.recording", {window: "recordings"}),
                                                step("library.export.summary", {window: "recordings"})]})
        } else if (moduleOff("mediastorage")) {
            groups.push(offerOf("library", "mediastorage"))
        }
        groups.push({id: "application", steps: [
            step("application.autostart", {section: sectionIfAny("startup"), control: "theWayIn"}),
            step("application.updates", {section: sectionIfAny("about"), control: "updatesTick"})]})
        groups.push({id: "feedback", steps: [
            step("feedback.reporting", {section: sectionIfAny("about"), control: "reportingChoice"}),
            step("feedback.sent", {section: sectionIfAny("about"), control: "feedbackBox"})]})
        return groups
    }

    readonly property var rows: {
        const flat = []
        for (const group of plan) {
            flat.push({heading: true, code: group.id, section: "", control: "", window: "", phone: false,
                       module: ""})
            for (const s of group.steps)
                flat.push(Object.assign({heading: false}, s))
        }
        return flat
    }

    function counts(row) {
        return !row.heading && !row.module
    }

    function lit(code) {
        // Read first, so every binding over a lamp follows a deed being noted.
        const revision = deedsModel ? deedsModel.revision : 0
        void revision
        switch (code) {
        case "calls.account": return !!accountsModel && accountsModel.count > 0
        case "capture.on": return !!settingsModel && !!settingsModel.captureEnabled
        case "prompter.allowed": return !!settingsModel && !!settingsModel.prompterOffered
        case "transcription.provider": return !!providersModel && providersModel.count > 0
        case "processing.provider": return !!modelsModel && modelsModel.count > 0
        case "application.autostart": return !!settingsModel && !!settingsModel.autostart
        case "application.updates": return !!settingsModel && !!settingsModel.automaticUpdates
        case "feedback.reporting": return !!telemetryModel && telemetryModel.mode === "extended"
        }
        return !!deedsModel && deedsModel.wasDone(code)
    }

    readonly property int stepCount: {
        let n = 0
        for (const row of rows) {
            if (counts(row))
                ++n
        }
        return n
    }
    readonly property int greenCount: {
        let n = 0
        for (const row of rows) {
            if (counts(row) && lit(row.code))
                ++n
        }
        return n
    }
}
