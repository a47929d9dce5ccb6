<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>Recording</name>
    <message>
        <source>Recording</source>
        <translation>Înregistrare</translation>
    </message>
</context>
<context>
    <name>SettingsRecording</name>
    <message>
        <source>Recording</source>
        <translation>Înregistrare</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linii</translation>
    </message>
    <message>
        <source>There are no lines yet.</source>
        <translation>Încă nu există linii.</translation>
    </message>
    <message>
        <source>Recording starts when the call is answered and never before, so ringing and the numbers you dial are not in the file.</source>
        <translation>Înregistrarea începe când se răspunde la apel și niciodată înainte, așa că sunetul de apel și numerele formate nu apar în fișier.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Consimțământ</translation>
    </message>
    <message>
        <source>In many places — most of Europe, and several American states — recording a conversation without telling the other party is against the law. This is your decision to make.</source>
        <translation>În multe locuri — cea mai mare parte a Europei și mai multe state americane — înregistrarea unei conversații fără a informa cealaltă parte este ilegală. Decizia vă aparține.</translation>
    </message>
    <message>
        <source>The shipped chime</source>
        <translation>Semnalul sonor livrat</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Alegere…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurare</translation>
    </message>
    <message>
        <source>With nothing chosen the phone plays a short chime.</source>
        <translation>Dacă nu este ales nimic, telefonul redă un semnal sonor scurt.</translation>
    </message>
    <message>
        <source>Choose the announcement</source>
        <translation>Alegeți anunțul</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Fișiere de sunet (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Toate fișierele (*)</translation>
    </message>
    <message numerus="yes">
        <source>Tone interval: %n second(s)</source>
        <translation>
            <numerusform>Interval ton: %n secundă</numerusform>
            <numerusform>Interval ton: %n secunde</numerusform>
            <numerusform>Interval ton: %n de secunde</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the notice in the recording</source>
        <translation>Păstrarea anunțului în înregistrare</translation>
    </message>
    <message>
        <source>The announcement and the tone are played to the people on the call. Turn this on and they are in the file as well.</source>
        <translation>Anunțul și tonul sunt redate persoanelor din apel. Activați această opțiune și vor apărea și în fișier.</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Conferințe</translation>
    </message>
    <message>
        <source>A file for each person</source>
        <translation>Câte un fișier pentru fiecare persoană</translation>
    </message>
    <message>
        <source>A call is one stereo file: you on one channel and everybody else on the other. In a conference the second channel is a mix, so an extra file per person is what makes a transcript able to say who said what.</source>
        <translation>Un apel este un fișier stereo: dumneavoastră pe un canal și toți ceilalți pe celălalt. Într-o conferință, al doilea canal este un amestec, așa că un fișier în plus pentru fiecare persoană este ceea ce permite unei transcrieri să spună cine ce a spus.</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Păstrare</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Perioadă de păstrare</translation>
    </message>
    <message>
        <source>Storage limit</source>
        <translation>Limită de stocare</translation>
    </message>
    <message>
        <source>Per-person files</source>
        <translation>Fișiere per persoană</translation>
    </message>
    <message>
        <source>Disk space threshold</source>
        <translation>Prag spațiu pe disc</translation>
    </message>
    <message>
        <source>A recording you have pinned is never deleted by any of these, and it still counts towards the limit. An hour of conversation is about 30 MB.</source>
        <translation>O înregistrare fixată nu este ștearsă niciodată de niciuna dintre acestea și se socotește în continuare în limită. O oră de conversație are aproximativ 30 MB.</translation>
    </message>
</context>
</TS>
