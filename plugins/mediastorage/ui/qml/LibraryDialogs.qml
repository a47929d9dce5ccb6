import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import QtQuick.Dialogs
import Qt.labs.platform as Platform
import Kelvane

// The recordings window's questions and file dialogs: import, save the list, save the open recording; delete
// a recording, declare a capture not a conversation, name a conversation. Each question carries the identity
// of the row it was opened from until it is opened again. Only the dialogs' own local files reach the library.
Item {
    id: dialogs

    required property var body
    required property var importNote

    readonly property alias importing: importing
    readonly property alias savingList: savingList
    readonly property alias saving: saving
    readonly property alias deleting: deleting
    readonly property alias notAConversation: notAConversation
    readonly property alias naming: naming
    // On Qt 6.4 a file dialog's folder starts at the working directory, never empty: the window keeps its own
    // word for "nobody chose a folder yet".
    property bool importFolderSet: false
    property bool listFolderSet: false

    function localFiles(urls) {
        const files = []
        for (let i = 0; i < urls.length; ++i) {
            const url = String(urls[i])
            if (url.startsWith("file:"))
                files.push(urls[i])
        }
        return files
    }

    function offerToImport() {
        if (!importFolderSet) {
            importing.currentFolder = Platform.StandardPaths.writableLocation(Platform.StandardPaths.MusicLocation)
            importFolderSet = true
        }
        importing.open()
    }
    // The proposed file is built from the folder and the encoded name, never pasted into a URL: a name with
    // "#", "%" or "?" stays a file name.
    function offerToSaveTheList() {
        if (!listFolderSet) {
            savingList.currentFolder =
                    Platform.StandardPaths.writableLocation(Platform.StandardPaths.DocumentsLocation)
            listFolderSet = true
        }
        savingList.selectedFile = String(savingList.currentFolder).replace(/\/+$/, "") + "/"
                + encodeURIComponent(recordings.listName())
        savingList.open()
    }
    // The player proposes the copy's file (a "file:" URL) and opens the dialog.
    function offerToSaveTheRecording(proposed) {
        saving.selectedFile = proposed
        saving.open()
    }
    function askToDelete(recordingId) {
        deleting.recordingId = recordingId
        deleting.open()
    }
    function askNotAConversation(recordingId, what) {
        notAConversation.recordingId = recordingId
        notAConversation.what = what
        notAConversation.open()
    }
    function askForAName(row) {
        naming.recordingId = row.id
        naming.capture = row.external === true
        naming.imported = row.imported === true
        naming.named = naming.capture || naming.imported
        naming.unfinished = row.unfinished === true
        naming.was = naming.named ? row.remoteName : row.title
        naming.open()
    }

    FileDialog {
        id: importing
        objectName: "importing"
        title: qsTr("Import conversations")
        fileMode: FileDialog.OpenFiles
        nameFilters: [qsTr("Sound files (*.mp3 *.wav)")]
        onAccepted: {
            const files = dialogs.localFiles(selectedFiles)
            if (files.length > 0)
                recordings.importFiles(files)
        }
    }

    FileDialog {
        id: savingList
        objectName: "savingList"
        //: A spreadsheet of the conversations on the screen.
        title: qsTr("Save the list")
        fileMode: FileDialog.SaveFile
        nameFilters: [qsTr("Spreadsheets (*.csv)"), qsTr("All files (*)")]
        // A list that was not written says so; the library writes whole or not at all.
        onAccepted: {
            const files = dialogs.localFiles([selectedFile])
            if (files.length === 0 || !recordings.saveListTo(files[0]))
                dialogs.importNote.sayNotSaved()
        }
    }

    FileDialog {
        id: saving
        objectName: "saving"
        title: qsTr("Save the recording")
        fileMode: FileDialog.SaveFile
        nameFilters: [qsTr("Sound files (*.mp3)"), qsTr("All files (*)")]
        onAccepted: {
            const files = dialogs.localFiles([selectedFile])
            if (files.length > 0)
                recordings.saveAs(files[0])
        }
    }

    ConfirmDialog {
        id: deleting
        objectName: "deleting"
        property string recordingId: ""
        title: qsTr("Delete this recording?")
        actionText: qsTr("Delete")
        onAccepted: recordings.remove(recordingId)

        Label {
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTr("The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.")
        }
    }

    ConfirmDialog {
        id: notAConversation
        objectName: "notAConversation"
        property string recordingId: ""
        // The application the capture was heard in: what the exclusion is keyed on.
        property string what: ""
        title: qsTr("Not a conversation?")
        actionText: qsTr("Delete")
        onAccepted: settings.notACall(recordingId)

        Label {
            objectName: "notAConversationText"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: qsTr("The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.").arg(notAConversation.what)
        }
    }

    ConfirmDialog {
        id: naming
        objectName: "naming"
        property string recordingId: ""
        property string was: ""
        property bool unfinished: false
        property bool capture: false
        // What is typed is the conversation's name rather than a note beside it.
        property bool named: false
        property bool imported: false
        readonly property alias field: chosenName

        title: qsTr("Name this conversation")
        actionText: qsTr("Save")
        destructive: false
        actionEnabled: !named || chosenName.text.trim().length > 0

        onAboutToShow: {
            chosenName.text = was
            chosenName.selectAll()
        }
        onOpened: {
            chosenName.forceActiveFocus()
            chosenName.selectAll()
        }
        onAccepted: {
            recordings.rename(recordingId, chosenName.text)
            if (capture && unfinished)
                settings.renameCapture(chosenName.text)
        }

        Label {
            objectName: "namingText"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            text: naming.imported
                  ? qsTr("What this conversation is called. It arrived named after the file it was brought in from.")
                  : naming.capture
                    ? qsTr("What this conversation is called. It arrived named after the application it was heard in.")
                    : qsTr("Shown beside the name this conversation already has. Leave it empty for none.")
        }
        TextField {
            id: chosenName
            objectName: "chosenName"
            Layout.fillWidth: true
            placeholderText: qsTr("Name")
            selectByMouse: true
            onAccepted: if (naming.actionEnabled) naming.accept()

            TextMenu {}
        }
    }
}
