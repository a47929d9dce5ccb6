import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtTest
import "../conversation"

// The open conversation photographed on a real X server into the folder named by KELVANE_PICTURES, in the light
// and the dark theme: a two-sided conversation playing over a transcript, a recording whose audio was deleted,
// and the queue's strip open on a failure.
ConversationCase {
    id: testCase

    name: "ConversationPictures"
    width: 800
    height: 660

    Component {
        id: groundOf

        // A ground of the theme's own, as the window's frame gives its body.
        Rectangle {
            property bool dark: false

            Material.theme: dark ? Material.Dark : Material.Light
            Material.accent: Material.Teal
            color: dark ? "#1c1b1f" : "#fffbfe"
        }
    }

    function themes() { return [{tag: "light", dark: false}, {tag: "dark", dark: true}] }

    function photograph(dark, file, setUp) {
        const ground = createTemporaryObject(groundOf, testCase, {dark: dark, width: 760, height: 640})
        const body = makeBody({width: 760, height: 640}, ground)
        setUp(body)
        wait(300)
        waitForRendering(body)
        const picture = grabImage(ground)
        verify(countColours(picture) > 4, file + " holds hardly any colours")
        const folder = harness.environment("KELVANE_PICTURES")
        verify(folder.length > 0, "KELVANE_PICTURES names no folder")
        picture.save(folder + "/" + file + (dark ? "-dark" : "-light") + ".png")
    }
    // Distinct colours among every 5th pixel, counted up to a few.
    function countColours(picture) {
        const seen = []
        for (let y = 0; y < picture.height; y += 5) {
            for (let x = 0; x < picture.width; x += 5) {
                const colour = String(picture.pixel(x, y))
                if (seen.indexOf(colour) < 0)
                    seen.push(colour)
                if (seen.length > 8)
                    return seen.length
            }
        }
        return seen.length
    }
    // A voice: bursts of speech with pauses, the other side quiet while this one talks.
    function voice(count, phase) {
        const values = []
        for (let i = 0; i < count; ++i) {
            const talking = Math.sin(i / 23 + phase) > 0.1
            values.push(talking ? 0.25 + 0.7 * Math.abs(Math.sin(i * 1.7 + phase) * Math.cos(i / 5)) : 0.02)
        }
        return values
    }
    function test_aConversationPlaying_data() { return themes() }
    function test_aConversationPlaying(data) {
        contributions.add("recordings.reading", "fixture.transcripts", 10, "fixtures", "Transcripts")
        player.nearWave = voice(2400, 0)
        player.farWave = voice(2400, Math.PI)
        photograph(data.dark, "conversation-playing", body => {
            openConversation(4 * 60000 + 7000)
            const transcripts = body.conversationPanel.transcriptPanel.readables[0]
            transcripts.entries = [{id: "t1", label: "Local recogniser · English", glyph: "mic"}]
            transcripts.open("t1")
            transcripts.lines = ["0:12  Me — Good morning, I am calling about the delivery for Friday.",
                                 "0:18  Them — Yes, it left the warehouse this morning; it should arrive on time.",
                                 "0:31  Me — Could it come before noon? Nobody is at the office after one."]
            player.report(true, 95000)
            body.movePlayhead()
        })
    }

    function test_aRecordingWhoseAudioWasDeleted_data() { return themes() }
    function test_aRecordingWhoseAudioWasDeleted(data) {
        photograph(data.dark, "conversation-audio-deleted", body => {
            openConversation(4 * 60000, {openHasAudio: false})
        })
    }

    function test_theQueueWithAFailureOpen_data() { return themes() }
    function test_theQueueWithAFailureOpen(data) {
        photograph(data.dark, "conversation-queue-failure", body => {
            queue.show([
                {id: "j1", recordingId: "r1", party: "Ada Lovelace", startedAtMs: now - 3600000,
                 kindLabel: "Transcription", running: true, failed: false, attempts: 1, error: "",
                 sinceMs: now - 95000},
                {id: "j2", recordingId: "r2", party: "Charles Babbage", startedAtMs: now - 86400000,
                 kindLabel: "Summary and action items", running: false, failed: true, attempts: 3,
                 error: "The service answered 429: the account's quota for this month is used up.", sinceMs: now - 4000}
            ], "1 under way, 1 failed", now - 372000)
            named(body, "queueStrip").opened = true
        })
    }
}
