<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Capture</name>
    <message>
        <source>Capture</source>
        <translation>Mitschnitt</translation>
    </message>
</context>
<context>
    <name>CaptureBar</name>
    <message>
        <source>Another application</source>
        <translation>Andere Anwendung</translation>
    </message>
    <message>
        <source>Recording %1 — press to stop</source>
        <translation>%1 wird aufgenommen – zum Beenden drücken</translation>
    </message>
    <message>
        <source>Record a conversation happening in another application</source>
        <translation>Ein Gespräch in einer anderen Anwendung aufnehmen</translation>
    </message>
</context>
<context>
    <name>CapturePage</name>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Diese Ausgabe kann auf diesem System noch keine anderen Anwendungen aufnehmen.</translation>
    </message>
    <message>
        <source>Switch it on in Settings to record a conversation happening in another application.</source>
        <translation>Schalten Sie dies in den Einstellungen ein, um ein Gespräch in einer anderen Anwendung aufzunehmen.</translation>
    </message>
    <message>
        <source>The telephone is using the sound card. Capture waits for it.</source>
        <translation>Das Telefon benutzt die Soundkarte. Der Mitschnitt wartet darauf.</translation>
    </message>
    <message>
        <source>Waiting for a conversation in another application.</source>
        <translation>Warte auf ein Gespräch in einer anderen Anwendung.</translation>
    </message>
    <message>
        <source>Ready. Press Record when a conversation starts.</source>
        <translation>Bereit. Drücken Sie „Aufnehmen“, wenn ein Gespräch beginnt.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Mitschnitt</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Andere Anwendung</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Zum Umbenennen drücken</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Dieses Gespräch aufnehmen</translation>
    </message>
</context>
<context>
    <name>CaptureStrip</name>
    <message>
        <source>Capture · waiting for a conversation</source>
        <translation>Mitschnitt · warte auf ein Gespräch</translation>
    </message>
    <message>
        <source>Capture · ready</source>
        <translation>Mitschnitt · bereit</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Andere Anwendung</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Zum Umbenennen drücken</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Dieses Gespräch aufnehmen</translation>
    </message>
</context>
<context>
    <name>NameCapture</name>
    <message>
        <source>Name this recording</source>
        <translation>Diese Aufnahme benennen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>This is what the recording is listed under. It can be changed later in the recordings window.</source>
        <translation>Unter diesem Namen wird die Aufnahme aufgeführt. Er lässt sich später im Aufnahmefenster ändern.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>SettingsCapture</name>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>Die Gegenseite</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>Ask me</source>
        <translation>Nachfragen</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Mitschnitt</translation>
    </message>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Diese Ausgabe kann auf diesem System noch keine anderen Anwendungen aufnehmen.</translation>
    </message>
    <message>
        <source>Allow sound capture</source>
        <translation>Tonmitschnitt erlauben</translation>
    </message>
    <message>
        <source>Remind me to inform the others about recording</source>
        <translation>Mich erinnern, die anderen über die Aufnahme zu informieren</translation>
    </message>
    <message>
        <source>Automatic start</source>
        <translation>Automatischer Start</translation>
    </message>
    <message>
        <source>What happens when a conversation is heard in another application. Asking loses nothing: the seconds before you answer are already kept.</source>
        <translation>Was geschieht, wenn in einer anderen Anwendung ein Gespräch erkannt wird. Nachfragen kostet nichts: Die Sekunden vor Ihrer Antwort sind bereits gesichert.</translation>
    </message>
    <message>
        <source>This build cannot yet see a conversation begin on this system. Recordings you start yourself work as usual.</source>
        <translation>Diese Ausgabe kann auf diesem System noch nicht erkennen, wann ein Gespräch beginnt. Selbst gestartete Aufnahmen funktionieren wie gewohnt.</translation>
    </message>
    <message>
        <source>Everything the computer plays is recorded, not only the conversation. This phone cannot announce a recording into somebody else&apos;s meeting, so saying so is yours to do.</source>
        <translation>Aufgenommen wird alles, was der Rechner abspielt, nicht nur das Gespräch. Dieses Telefon kann in die Besprechung anderer keine Aufnahme ansagen – das müssen Sie selbst tun.</translation>
    </message>
    <message numerus="yes">
        <source>Before the start: %n second(s)</source>
        <translation>
            <numerusform>Vor dem Beginn: %n Sekunde</numerusform>
            <numerusform>Vor dem Beginn: %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds kept from before a recording starts, so that nothing is lost while the conversation is being noticed.</source>
        <translation>Sekunden, die vor dem Beginn einer Aufnahme behalten werden, damit nichts verloren geht, während das Gespräch erkannt wird.</translation>
    </message>
    <message>
        <source>Picture in the window</source>
        <translation>Bild im Fenster</translation>
    </message>
    <message>
        <source>Picture at the foot</source>
        <translation>Bild am unteren Rand</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>heading over the level meters</comment>
        <translation>Test</translation>
    </message>
    <message>
        <source>The upper bar moves when you speak, the lower when something plays.</source>
        <translation>Der obere Balken bewegt sich, wenn Sie sprechen, der untere, wenn etwas abgespielt wird.</translation>
    </message>
    <message>
        <source>Applications that answer differently</source>
        <translation>Anwendungen mit eigener Einstellung</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete the answer for %1?</source>
        <translation>Die Einstellung für %1 löschen?</translation>
    </message>
    <message>
        <source>%1 will follow the default again.</source>
        <translation>%1 folgt wieder der Standardeinstellung.</translation>
    </message>
</context>
</TS>
