import QtQuick
import QtQuick.Controls
import QtTest
import Kelvane

// The library's menu, the line that reports an import or a list not saved, the file dialogs and the three
// questions of a row.
RecordingsCase {
    id: testCase

    name: "RecordingsLibraryMenu"

    function labels(body) {
        return body.libraryEntries.map(entry => entry.label + (entry.offered ? "" : " (greyed)"))
    }

    function test_theWindowsOwnEntries() {
        const body = makeBody()
        body.showTheLibraryMenu()
        tryVerify(() => body.libraryMenu.opened)
        compare(labels(body), ["Import from file(s)", "Export to CSV (greyed)"])
        compare(body.libraryEntries[0].picture, "qrc:/glyphs/filled/arrow-import.svg")
        compare(body.libraryEntries[1].picture, "qrc:/glyphs/filled/save.svg")
        compare(body.libraryMenu.count, 2)
        verify(!body.libraryMenu.itemAt(1).enabled)
        // Inside the window, under the corner button.
        const corner = body.filterRow.menuButton.mapToItem(body, body.filterRow.menuButton.width, 0)
        verify(body.libraryMenu.x + body.libraryMenu.width <= corner.x + 1)
        body.libraryMenu.close()
        library.show([recording()])
        body.showTheLibraryMenu()
        compare(labels(body), ["Import from file(s)", "Export to CSV"])
        body.libraryMenu.close()
    }

    function test_contributedActsFollowTheirConditions() {
        registryFake.contribute("webui.open", "qrc:/recordings-fixtures/ContributedAct.qml")
        registryFake.contribute("other.silent", "qrc:/recordings-fixtures/SilentAct.qml")
        library.show([recording()])
        const body = makeBody()
        tryVerify(() => body.contributedActs.offered().length === 2)
        const act = body.contributedActs.offered()[0]
        compare(act.page, body)
        body.showTheLibraryMenu()
        compare(labels(body), ["Import from file(s)", "Export to CSV", "Contributed act", "Silent act"])
        compare(body.libraryEntries[2].picture, "qrc:/glyphs/filled/globe.svg")
        body.libraryMenu.close()
        act.enabled = false
        body.showTheLibraryMenu()
        compare(labels(body), ["Import from file(s)", "Export to CSV", "Contributed act (greyed)", "Silent act"])
        body.libraryMenu.close()
        act.enabled = true
        act.offered = false
        body.showTheLibraryMenu()
        compare(labels(body), ["Import from file(s)", "Export to CSV", "Silent act"])
        body.libraryMenu.close()
        act.offered = true
        body.showTheLibraryMenu()
        body.chooseFromTheLibraryMenu(body.libraryEntries[2])
        compare(act.times, 1)
        body.libraryMenu.close()
    }

    function test_theImportLine() {
        const body = makeBody()
        const note = body.importNote
        verify(!note.visible)
        library.imported(4, 2)
        verify(note.visible)
        compare(note.text, "4 conversations imported. 2 files could not be read as a recording.")
        compare(String(note.color), String(Ink.warn(note.Material.theme)))
        compare(note.opacity, 1)
        compare(note.textFormat, Text.PlainText)
        library.imported(0, 3)
        compare(note.text, "3 files could not be read as a recording.")
        compare(String(note.color), String(Ink.warn(note.Material.theme)))
        library.imported(1, 0)
        compare(note.text, "1 conversation imported.")
        compare(note.opacity, 0.6)
        tryCompare(note, "visible", false, 20000)
        compare(note.text, "")
    }

    function test_importingStartsInTheMusicFolderAndHandsOverLocalFiles() {
        const body = makeBody()
        const importing = body.dialogs.importing
        body.offerToImport()
        compare(String(importing.currentFolder), musicFolder)
        compare(importing.nameFilters, ["Sound files (*.mp3 *.wav)"])
        compare(importing.fileMode, 1)
        importing.close()
        // A folder somebody chose stays.
        importing.currentFolder = documentsFolder
        body.offerToImport()
        compare(String(importing.currentFolder), documentsFolder)
        importing.close()
        importing.selectedFile = musicFolder + "/call.mp3"
        importing.accepted()
        compare(library.argumentsOf("importFiles"), [[musicFolder + "/call.mp3"]])
    }

    function test_theListIsProposedInTheDocumentsFolderUnderItsEncodedName() {
        library.nameOfTheList = "Conversations #1 100% ?.csv"
        const body = makeBody()
        const saving = body.dialogs.savingList
        body.offerToSaveTheList()
        compare(String(saving.currentFolder), documentsFolder)
        // "#", "%" and "?" stay the file's own: no fragment, no query, no escape taken as one.
        const proposed = String(saving.selectedFile)
        verify(proposed.startsWith(documentsFolder + "/"), proposed)
        verify(proposed.endsWith("%231 100%25 %3F.csv"), proposed)
        compare(saving.nameFilters, ["Spreadsheets (*.csv)", "All files (*)"])
        saving.close()
        saving.selectedFile = documentsFolder + "/list.csv"
        saving.accepted()
        compare(library.argumentsOf("saveListTo"), [documentsFolder + "/list.csv"])
        verify(!body.importNote.visible)
    }

    function test_aListNotSavedSaysSo() {
        library.saves = false
        const body = makeBody()
        const saving = body.dialogs.savingList
        saving.selectedFile = documentsFolder + "/list.csv"
        saving.accepted()
        compare(library.timesCalled("saveListTo"), 1)
        compare(body.importNote.text, "The list could not be saved.")
        compare(String(body.importNote.color), String(Ink.warn(body.importNote.Material.theme)))
    }

    function test_theRecordingIsSavedWhereThePlayerProposed() {
        const body = makeBody()
        body.dialogs.offerToSaveTheRecording(documentsFolder + "/Ada.mp3")
        compare(String(body.saving.selectedFile), documentsFolder + "/Ada.mp3")
        compare(body.saving.nameFilters, ["Sound files (*.mp3)", "All files (*)"])
        body.saving.close()
        body.saving.accepted()
        compare(library.argumentsOf("saveAs"), [documentsFolder + "/Ada.mp3"])
    }

    function openNaming(body, row) {
        body.dialogs.askForAName(row)
        const naming = body.dialogs.naming
        tryVerify(() => naming.opened)
        return naming
    }

    function test_namingACallIsANoteThatMayGo() {
        const body = makeBody()
        const naming = openNaming(body, recording({id: "a", title: "Quarterly", remoteName: "Ada"}))
        compare(naming.field.text, "Quarterly")
        compare(naming.field.selectedText, "Quarterly")
        verify(naming.field.activeFocus)
        compare(named(naming.contentItem, "namingText").text,
                "Shown beside the name this conversation already has. Leave it empty for none.")
        naming.field.clear()
        verify(naming.affirmative.enabled)
        keyClick(Qt.Key_Return)
        compare(library.argumentsOf("rename"), ["a", ""])
        compare(settingsFake.timesCalled("renameCapture"), 0)
        tryVerify(() => !naming.visible)
    }

    function test_aCaptureMayNotBeLeftNameless() {
        const body = makeBody()
        const naming = openNaming(body, recording({id: "c", external: true, remoteName: "Zoom", title: "x"}))
        compare(naming.field.text, "Zoom")
        compare(named(naming.contentItem, "namingText").text,
                "What this conversation is called. It arrived named after the application it was heard in.")
        naming.field.text = "   "
        verify(!naming.affirmative.enabled)
        naming.field.forceActiveFocus()
        keyClick(Qt.Key_Return)
        verify(naming.opened)
        compare(library.timesCalled("rename"), 0)
        naming.field.text = "Team call"
        keyClick(Qt.Key_Return)
        compare(library.argumentsOf("rename"), ["c", "Team call"])
        // A finished capture: the capture service hears nothing.
        compare(settingsFake.timesCalled("renameCapture"), 0)
        tryVerify(() => !naming.visible)
    }

    function test_aRunningCaptureTakesTheNameAtOnce() {
        const body = makeBody()
        const naming = openNaming(body, recording({id: "c", external: true, unfinished: true, remoteName: "Zoom"}))
        naming.field.text = "Stand-up"
        naming.accept()
        compare(library.argumentsOf("rename"), ["c", "Stand-up"])
        compare(settingsFake.argumentsOf("renameCapture"), ["Stand-up"])
        tryVerify(() => !naming.visible)
    }

    function test_anImportIsNamedAfterItsFile() {
        const body = makeBody()
        const naming = openNaming(body, recording({id: "i", imported: true, remoteName: "interview.mp3"}))
        compare(naming.field.text, "interview.mp3")
        compare(named(naming.contentItem, "namingText").text,
                "What this conversation is called. It arrived named after the file it was brought in from.")
        naming.field.text = ""
        verify(!naming.affirmative.enabled)
        naming.reject()
        tryVerify(() => !naming.visible)
    }

    function test_notAConversationNamesTheApplicationEvenAfterARename() {
        settingsFake.captureEnabled = true
        library.show([recording({id: "c", external: true, number: "zoom", name: "Team call", remoteName: "Zoom",
                                  title: "Renamed"})])
        const body = makeBody()
        const row = rowsOf(body)[0]
        mouseMove(row, row.width / 2, row.height / 2)
        tryVerify(() => row.actsLoader.item !== null)
        named(row.actsLoader.item, "excuseAct").clicked()
        const question = body.dialogs.notAConversation
        tryVerify(() => question.opened)
        compare(question.what, "zoom")
        verify(named(question.contentItem, "notAConversationText").text.startsWith("The recording goes. zoom stops"))
        verify(question.destructive)
        question.accept()
        compare(settingsFake.argumentsOf("notACall"), ["c"])
        tryVerify(() => !question.visible)
    }
}
