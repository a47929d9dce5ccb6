<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>Recording</name>
    <message>
        <source>Recording</source>
        <translation>Nahrávanie</translation>
    </message>
</context>
<context>
    <name>SettingsRecording</name>
    <message>
        <source>Recording</source>
        <translation>Nahrávanie</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linky</translation>
    </message>
    <message>
        <source>There are no lines yet.</source>
        <translation>Zatiaľ nie sú žiadne linky.</translation>
    </message>
    <message>
        <source>Recording starts when the call is answered and never before, so ringing and the numbers you dial are not in the file.</source>
        <translation>Nahrávanie začína po prijatí hovoru, nikdy skôr, takže zvonenie a vytáčané čísla v súbore nie sú.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Súhlas</translation>
    </message>
    <message>
        <source>In many places — most of Europe, and several American states — recording a conversation without telling the other party is against the law. This is your decision to make.</source>
        <translation>Na mnohých miestach — vo väčšine Európy a v niekoľkých amerických štátoch — je nahrávanie rozhovoru bez informovania druhej strany protizákonné. Toto rozhodnutie je na vás.</translation>
    </message>
    <message>
        <source>The shipped chime</source>
        <translation>Dodaná znelka</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Vybrať…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnoviť</translation>
    </message>
    <message>
        <source>With nothing chosen the phone plays a short chime.</source>
        <translation>Ak nič nevyberiete, telefón prehrá krátku znelku.</translation>
    </message>
    <message>
        <source>Choose the announcement</source>
        <translation>Vyberte oznámenie</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Zvukové súbory (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všetky súbory (*)</translation>
    </message>
    <message numerus="yes">
        <source>Tone interval: %n second(s)</source>
        <translation>
            <numerusform>Interval tónu: %n sekunda</numerusform>
            <numerusform>Interval tónu: %n sekundy</numerusform>
            <numerusform>Interval tónu: %n sekúnd</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the notice in the recording</source>
        <translation>Ponechať upozornenie v nahrávke</translation>
    </message>
    <message>
        <source>The announcement and the tone are played to the people on the call. Turn this on and they are in the file as well.</source>
        <translation>Oznámenie a tón sa prehrávajú účastníkom hovoru. Zapnite to a budú aj v súbore.</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konferencie</translation>
    </message>
    <message>
        <source>A file for each person</source>
        <translation>Samostatný súbor pre každú osobu</translation>
    </message>
    <message>
        <source>A call is one stereo file: you on one channel and everybody else on the other. In a conference the second channel is a mix, so an extra file per person is what makes a transcript able to say who said what.</source>
        <translation>Hovor je jeden stereo súbor: vy na jednom kanáli a všetci ostatní na druhom. V konferencii je druhý kanál zmiešaný, takže práve ďalší súbor pre každú osobu umožní, aby prepis určil, kto čo povedal.</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Uchovávanie</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Doba uchovávania</translation>
    </message>
    <message>
        <source>Storage limit</source>
        <translation>Limit úložiska</translation>
    </message>
    <message>
        <source>Per-person files</source>
        <translation>Súbory jednotlivých osôb</translation>
    </message>
    <message>
        <source>Disk space threshold</source>
        <translation>Hranica miesta na disku</translation>
    </message>
    <message>
        <source>A recording you have pinned is never deleted by any of these, and it still counts towards the limit. An hour of conversation is about 30 MB.</source>
        <translation>Pripnutú nahrávku žiadne z týchto pravidiel nikdy neodstráni, ale stále sa započítava do limitu. Hodina rozhovoru má asi 30 MB.</translation>
    </message>
</context>
</TS>
