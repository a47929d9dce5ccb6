<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv_LV">
<context>
    <name>Recording</name>
    <message>
        <source>Recording</source>
        <translation>Ierakstīšana</translation>
    </message>
</context>
<context>
    <name>SettingsRecording</name>
    <message>
        <source>Recording</source>
        <translation>Ierakstīšana</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Līnijas</translation>
    </message>
    <message>
        <source>There are no lines yet.</source>
        <translation>Līniju vēl nav.</translation>
    </message>
    <message>
        <source>Recording starts when the call is answered and never before, so ringing and the numbers you dial are not in the file.</source>
        <translation>Ierakstīšana sākas, kad uz zvanu atbild, un nekad agrāk, tāpēc zvanīšana un sastādītie numuri failā nenonāk.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Piekrišana</translation>
    </message>
    <message>
        <source>In many places — most of Europe, and several American states — recording a conversation without telling the other party is against the law. This is your decision to make.</source>
        <translation>Daudzviet — lielākajā Eiropas daļā un vairākos ASV štatos — sarunas ierakstīšana, neinformējot otru pusi, ir pretlikumīga. Tas ir jūsu lēmums.</translation>
    </message>
    <message>
        <source>The shipped chime</source>
        <translation>Iebūvētā skaņa</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Izvēlēties…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Atjaunot</translation>
    </message>
    <message>
        <source>With nothing chosen the phone plays a short chime.</source>
        <translation>Ja nekas nav izvēlēts, tālrunis atskaņo īsu skaņas signālu.</translation>
    </message>
    <message>
        <source>Choose the announcement</source>
        <translation>Izvēlēties paziņojumu</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Skaņas faili (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Visi faili (*)</translation>
    </message>
    <message numerus="yes">
        <source>Tone interval: %n second(s)</source>
        <translation>
            <numerusform>Signāla intervāls: %n sekunde</numerusform>
            <numerusform>Signāla intervāls: %n sekundes</numerusform>
            <numerusform>Signāla intervāls: %n sekundes</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the notice in the recording</source>
        <translation>Saglabāt paziņojumu ierakstā</translation>
    </message>
    <message>
        <source>The announcement and the tone are played to the people on the call. Turn this on and they are in the file as well.</source>
        <translation>Paziņojums un signāls tiek atskaņoti zvana dalībniekiem. Ieslēdziet šo, un tie būs arī failā.</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konferences</translation>
    </message>
    <message>
        <source>A file for each person</source>
        <translation>Fails katram dalībniekam</translation>
    </message>
    <message>
        <source>A call is one stereo file: you on one channel and everybody else on the other. In a conference the second channel is a mix, so an extra file per person is what makes a transcript able to say who said what.</source>
        <translation>Zvans ir viens stereo fails: jūs vienā kanālā un visi pārējie otrā. Konferencē otrais kanāls ir miksējums, tāpēc papildu fails katram dalībniekam ļauj atšifrējumā noteikt, kurš ko teica.</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Glabāšana</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Glabāšanas periods</translation>
    </message>
    <message>
        <source>Storage limit</source>
        <translation>Krātuves ierobežojums</translation>
    </message>
    <message>
        <source>Per-person files</source>
        <translation>Faili katram dalībniekam</translation>
    </message>
    <message>
        <source>Disk space threshold</source>
        <translation>Diska vietas slieksnis</translation>
    </message>
    <message>
        <source>A recording you have pinned is never deleted by any of these, and it still counts towards the limit. An hour of conversation is about 30 MB.</source>
        <translation>Piesprausts ieraksts nekad netiek dzēsts nevienā no šiem gadījumiem, bet tas joprojām tiek ieskaitīts ierobežojumā. Stunda sarunas ir apmēram 30 MB.</translation>
    </message>
</context>
</TS>
