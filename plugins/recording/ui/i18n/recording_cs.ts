<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>Recording</name>
    <message>
        <source>Recording</source>
        <translation>Nahrávání</translation>
    </message>
</context>
<context>
    <name>SettingsRecording</name>
    <message>
        <source>Recording</source>
        <translation>Nahrávání</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linky</translation>
    </message>
    <message>
        <source>There are no lines yet.</source>
        <translation>Zatím nejsou žádné linky.</translation>
    </message>
    <message>
        <source>Recording starts when the call is answered and never before, so ringing and the numbers you dial are not in the file.</source>
        <translation>Nahrávání začíná po přijetí hovoru, nikdy dřív, takže vyzvánění a vytáčená čísla v souboru nejsou.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Souhlas</translation>
    </message>
    <message>
        <source>In many places — most of Europe, and several American states — recording a conversation without telling the other party is against the law. This is your decision to make.</source>
        <translation>Na mnoha místech — ve většině Evropy a v několika amerických státech — je nahrávání rozhovoru bez informování druhé strany protizákonné. Toto rozhodnutí je na vás.</translation>
    </message>
    <message>
        <source>The shipped chime</source>
        <translation>Dodaná znělka</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Vybrat…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>With nothing chosen the phone plays a short chime.</source>
        <translation>Pokud nic nevyberete, telefon přehraje krátkou znělku.</translation>
    </message>
    <message>
        <source>Choose the announcement</source>
        <translation>Vyberte oznámení</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Zvukové soubory (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Všechny soubory (*)</translation>
    </message>
    <message numerus="yes">
        <source>Tone interval: %n second(s)</source>
        <translation>
            <numerusform>Interval tónu: %n sekunda</numerusform>
            <numerusform>Interval tónu: %n sekundy</numerusform>
            <numerusform>Interval tónu: %n sekund</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the notice in the recording</source>
        <translation>Ponechat upozornění v nahrávce</translation>
    </message>
    <message>
        <source>The announcement and the tone are played to the people on the call. Turn this on and they are in the file as well.</source>
        <translation>Oznámení a tón se přehrávají účastníkům hovoru. Zapněte to a budou i v souboru.</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konference</translation>
    </message>
    <message>
        <source>A file for each person</source>
        <translation>Samostatný soubor pro každou osobu</translation>
    </message>
    <message>
        <source>A call is one stereo file: you on one channel and everybody else on the other. In a conference the second channel is a mix, so an extra file per person is what makes a transcript able to say who said what.</source>
        <translation>Hovor je jeden stereo soubor: vy na jednom kanálu a všichni ostatní na druhém. V konferenci je druhý kanál smíchaný, takže právě další soubor pro každou osobu umožní, aby přepis určil, kdo co řekl.</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Uchovávání</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Doba uchování</translation>
    </message>
    <message>
        <source>Storage limit</source>
        <translation>Limit úložiště</translation>
    </message>
    <message>
        <source>Per-person files</source>
        <translation>Soubory jednotlivých osob</translation>
    </message>
    <message>
        <source>Disk space threshold</source>
        <translation>Hranice místa na disku</translation>
    </message>
    <message>
        <source>A recording you have pinned is never deleted by any of these, and it still counts towards the limit. An hour of conversation is about 30 MB.</source>
        <translation>Připnutou nahrávku žádné z těchto pravidel nikdy nesmaže, ale stále se započítává do limitu. Hodina rozhovoru má asi 30 MB.</translation>
    </message>
</context>
</TS>
