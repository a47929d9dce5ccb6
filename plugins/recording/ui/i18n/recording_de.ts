<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Recording</name>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
</context>
<context>
    <name>SettingsRecording</name>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Leitungen</translation>
    </message>
    <message>
        <source>There are no lines yet.</source>
        <translation>Noch keine Leitungen.</translation>
    </message>
    <message>
        <source>Recording starts when the call is answered and never before, so ringing and the numbers you dial are not in the file.</source>
        <translation>Die Aufnahme beginnt, wenn der Anruf angenommen wird, und nie früher – Klingeln und gewählte Nummern sind also nicht in der Datei.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Zustimmung</translation>
    </message>
    <message>
        <source>In many places — most of Europe, and several American states — recording a conversation without telling the other party is against the law. This is your decision to make.</source>
        <translation>Vielerorts – in den meisten Ländern Europas und in mehreren US-Bundesstaaten – ist es verboten, ein Gespräch aufzunehmen, ohne die Gegenseite zu informieren. Diese Entscheidung liegt bei Ihnen.</translation>
    </message>
    <message>
        <source>The shipped chime</source>
        <translation>Der mitgelieferte Signalton</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>With nothing chosen the phone plays a short chime.</source>
        <translation>Ist nichts ausgewählt, spielt das Telefon einen kurzen Signalton.</translation>
    </message>
    <message>
        <source>Choose the announcement</source>
        <translation>Ansage auswählen</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Audiodateien (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message numerus="yes">
        <source>Tone interval: %n second(s)</source>
        <translation>
            <numerusform>Tonabstand: %n Sekunde</numerusform>
            <numerusform>Tonabstand: %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the notice in the recording</source>
        <translation>Hinweis in der Aufnahme behalten</translation>
    </message>
    <message>
        <source>The announcement and the tone are played to the people on the call. Turn this on and they are in the file as well.</source>
        <translation>Ansage und Ton werden den Gesprächsteilnehmern vorgespielt. Schalten Sie dies ein, dann sind sie auch in der Datei.</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konferenzen</translation>
    </message>
    <message>
        <source>A file for each person</source>
        <translation>Eine Datei pro Person</translation>
    </message>
    <message>
        <source>A call is one stereo file: you on one channel and everybody else on the other. In a conference the second channel is a mix, so an extra file per person is what makes a transcript able to say who said what.</source>
        <translation>Ein Anruf ist eine Stereodatei: Sie auf einem Kanal, alle anderen auf dem anderen. In einer Konferenz ist der zweite Kanal eine Mischung; erst eine zusätzliche Datei pro Person ermöglicht es einem Transkript, zu sagen, wer was gesagt hat.</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Aufbewahrung</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Aufbewahrungsdauer</translation>
    </message>
    <message>
        <source>Storage limit</source>
        <translation>Speichergrenze</translation>
    </message>
    <message>
        <source>Per-person files</source>
        <translation>Dateien pro Person</translation>
    </message>
    <message>
        <source>Disk space threshold</source>
        <translation>Schwelle für Speicherplatz</translation>
    </message>
    <message>
        <source>A recording you have pinned is never deleted by any of these, and it still counts towards the limit. An hour of conversation is about 30 MB.</source>
        <translation>Eine angeheftete Aufnahme wird durch keine dieser Regeln gelöscht, zählt aber weiterhin zur Grenze. Eine Stunde Gespräch sind etwa 30 MB.</translation>
    </message>
</context>
</TS>
