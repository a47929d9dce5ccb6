import QtQuick
import QtTest
import "../column"

// The phone's column in both sizes, light and dark, photographed on a real X server into the folder named by
// KELVANE_PICTURES: the veil with a problem, do-not-disturb, the empty slot, the acts and the transfer dialog.
ColumnCase {
    name: "ColumnPictures"
    when: windowShown

    function test_theColumn_data() {
        const rows = []
        for (const layout of ["workspace-and-phone", "compact"])
            for (const dark of [false, true])
                for (const scene of ["veil", "do-not-disturb", "empty", "acts", "transfer"])
                    rows.push({tag: layout + "-" + scene + (dark ? "-dark" : "-light"), layout: layout,
                               dark: dark, scene: scene})
        return rows
    }
    function test_theColumn(data) {
        fake.settings.darkWanted = data.dark
        fake.settings.glyphSet = "qrc:/glyphs/regular"
        if (data.scene !== "empty")
            contributions.add("primary", "test.plain", 10, "test.telephone", "Plain")
        contributions.add("side", "test.keys", 10, "test.keys", "Side")
        if (data.scene === "veil")
            harness.setStartup(false, "no sound device answered (pulse: connection refused)")
        if (data.scene === "do-not-disturb")
            fake.calls.doNotDisturb = true
        if (data.scene === "acts") {
            for (let i = 0; i < 4; ++i)
                contributions.add("toolbar", "test.act" + i, 10 + i, "test.acts", "Act")
            contributions.add("footer", "test.footer", 10, "test.footer", "Footer")
        }
        if (data.scene === "transfer") {
            fake.calls.hasCall = true
            fake.calls.talking = true
            fake.calls.canTransfer = true
            fake.calls.remoteLabel = "Reception desk"
        }
        const main = shownMain(data.layout)
        if (data.scene === "acts") {
            const words = ["History", "Contacts", "Recordings", "Prompter"]
            for (let i = 0; i < 4; ++i)
                loaderOf(part(main, "waysInRow"), "test.act" + i).item.text = words[i]
            if (data.layout === "workspace-and-phone")
                tryCompare(part(main, "waysInRow"), "rows", 2, 20000)
        }
        if (data.scene === "transfer") {
            main.askWhereToTransfer()
            tryVerify(() => part(main, "transferDialog").opened, 20000)
        }
        waitForRendering(main.contentItem)
        wait(200)
        const picture = grabImage(main.contentItem)
        const folder = harness.environment("KELVANE_PICTURES")
        verify(folder.length > 0, "KELVANE_PICTURES names no folder")
        picture.save(folder + "/column-" + data.tag + ".png")
        verify(!flat(picture), "the column grabbed as one flat colour")
        if (data.scene === "transfer")
            part(main, "transferDialog").close()
    }

    // Every 11th pixel in both directions equal to the first.
    function flat(picture) {
        const first = picture.pixel(0, 0)
        for (let y = 0; y < picture.height; y += 11)
            for (let x = 0; x < picture.width; x += 11)
                if (!Qt.colorEqual(picture.pixel(x, y), first))
                    return false
        return true
    }
}
