<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>Recording</name>
    <message>
        <source>Recording</source>
        <translation>Opname</translation>
    </message>
</context>
<context>
    <name>SettingsRecording</name>
    <message>
        <source>Recording</source>
        <translation>Opname</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lijnen</translation>
    </message>
    <message>
        <source>There are no lines yet.</source>
        <translation>Er zijn nog geen lijnen.</translation>
    </message>
    <message>
        <source>Recording starts when the call is answered and never before, so ringing and the numbers you dial are not in the file.</source>
        <translation>De opname begint als het gesprek wordt beantwoord en nooit eerder, dus het overgaan en de nummers die je kiest, staan niet in het bestand.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Toestemming</translation>
    </message>
    <message>
        <source>In many places — most of Europe, and several American states — recording a conversation without telling the other party is against the law. This is your decision to make.</source>
        <translation>Op veel plaatsen — het grootste deel van Europa en meerdere Amerikaanse staten — is het opnemen van een gesprek zonder de andere partij in te lichten verboden. Dit is jouw beslissing.</translation>
    </message>
    <message>
        <source>The shipped chime</source>
        <translation>Het meegeleverde signaal</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Kiezen…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message>
        <source>With nothing chosen the phone plays a short chime.</source>
        <translation>Als er niets is gekozen, speelt de telefoon een kort signaal af.</translation>
    </message>
    <message>
        <source>Choose the announcement</source>
        <translation>Kies de aankondiging</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Geluidsbestanden (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message numerus="yes">
        <source>Tone interval: %n second(s)</source>
        <translation>
            <numerusform>Toonafstand: %n seconde</numerusform>
            <numerusform>Toonafstand: %n seconden</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the notice in the recording</source>
        <translation>De melding in de opname houden</translation>
    </message>
    <message>
        <source>The announcement and the tone are played to the people on the call. Turn this on and they are in the file as well.</source>
        <translation>De aankondiging en de toon worden afgespeeld voor de mensen in het gesprek. Schakel dit in en ze staan ook in het bestand.</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Conferenties</translation>
    </message>
    <message>
        <source>A file for each person</source>
        <translation>Een bestand per persoon</translation>
    </message>
    <message>
        <source>A call is one stereo file: you on one channel and everybody else on the other. In a conference the second channel is a mix, so an extra file per person is what makes a transcript able to say who said what.</source>
        <translation>Een gesprek is één stereobestand: jij op het ene kanaal en alle anderen op het andere. In een conferentie is het tweede kanaal een mix, dus pas met een extra bestand per persoon kan een transcript zeggen wie wat zei.</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Bewaren</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Bewaartermijn</translation>
    </message>
    <message>
        <source>Storage limit</source>
        <translation>Opslaglimiet</translation>
    </message>
    <message>
        <source>Per-person files</source>
        <translation>Bestanden per persoon</translation>
    </message>
    <message>
        <source>Disk space threshold</source>
        <translation>Drempel voor schijfruimte</translation>
    </message>
    <message>
        <source>A recording you have pinned is never deleted by any of these, and it still counts towards the limit. An hour of conversation is about 30 MB.</source>
        <translation>Een opname die je hebt vastgezet, wordt door geen van deze regels verwijderd en telt nog steeds mee voor de limiet. Een uur gesprek is ongeveer 30 MB.</translation>
    </message>
</context>
</TS>
