<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR">
<context>
    <name>ReadingPanel</name>
    <message>
        <source>Transcription</source>
        <translation>Transkripcija</translation>
    </message>
    <message>
        <source>This conversation is still being recorded</source>
        <translation>Ovaj se razgovor još snima</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here</source>
        <translation>Zvuka ovog razgovora više nema</translation>
    </message>
    <message>
        <source>No recogniser is set up yet. Add one in Settings, under Transcription.</source>
        <translation>Još nijedan prepoznavač nije postavljen. Dodajte ga u postavkama, pod „Transkripcija“.</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (zadani)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Listening to it…</source>
        <translation>Slušanje…</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed. Set up a recogniser in the settings, then press Transcribe.</source>
        <translation>Ovaj razgovor nije transkribiran. Postavite prepoznavač u postavkama, pa pritisnite „Transkribiraj“.</translation>
    </message>
    <message>
        <source>The recogniser heard nothing in this conversation. That is usually silence, a call too short to hear, or the wrong language — try another recogniser from the list above.</source>
        <translation>Prepoznavač u ovom razgovoru nije čuo ništa. Obično je riječ o tišini, prekratkom pozivu ili pogrešnom jeziku — pokušajte s drugim prepoznavačem s popisa iznad.</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopiraj ovaj redak</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Kopiraj cijeli transkript</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transkribiraj</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now</source>
        <translation>Ovaj se razgovor upravo transkribira</translation>
    </message>
    <message>
        <source>Send this conversation to the recogniser</source>
        <translation>Pošalji ovaj razgovor prepoznavaču</translation>
    </message>
    <message>
        <source>Use this transcription</source>
        <translation>Koristi ovu transkripciju</translation>
    </message>
    <message>
        <source>Make this the transcription that searching and the summaries use</source>
        <translation>Neka ovo bude transkripcija koju koriste pretraživanje i sažeci</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Spremi kao…</translation>
    </message>
    <message>
        <source>Delete this transcription</source>
        <translation>Izbriši ovu transkripciju</translation>
    </message>
    <message>
        <source>As text</source>
        <translation>Kao tekst</translation>
    </message>
    <message>
        <source>As subtitles (SRT)</source>
        <translation>Kao titlovi (SRT)</translation>
    </message>
    <message>
        <source>As subtitles (VTT)</source>
        <translation>Kao titlovi (VTT)</translation>
    </message>
    <message>
        <source>Source (JSON)</source>
        <translation>Izvor (JSON)</translation>
    </message>
    <message>
        <source>Delete this transcription?</source>
        <translation>Izbrisati ovu transkripciju?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>The conversation and its sound are untouched. What the recogniser made of it goes, and so does its own answer beside the file.</source>
        <translation>Razgovor i njegov zvuk ostaju netaknuti. Nestaje ono što je prepoznavač izradio od njega, a s tim i njegov vlastiti odgovor pokraj datoteke.</translation>
    </message>
    <message>
        <source>Save the transcript</source>
        <translation>Spremi transkript</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstne datoteke (*.txt)</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.vtt)</source>
        <translation>Titlovi (*.srt *.vtt)</translation>
    </message>
    <message>
        <source>Data files (*.json)</source>
        <translation>Podatkovne datoteke (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Sve datoteke (*)</translation>
    </message>
</context>
<context>
    <name>SettingsTranscription</name>
    <message>
        <source>by default</source>
        <comment>marks the recogniser used for a job when nothing says otherwise; follows the sentence saying what the recogniser can do</comment>
        <translation>zadano</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Press to change</source>
        <translation>Pritisnite za promjenu</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkripcija</translation>
    </message>
    <message>
        <source>A conversation is transcribed when you ask for it in the recordings window — or by itself, if you have turned processing on under Processing. A recogniser on your own machine costs nothing to run; one in the cloud charges by the minute of audio.</source>
        <translation>Razgovor se transkribira kad to zatražite u prozoru sa snimkama — ili sam, ako ste uključili obradu pod „Obrada“. Prepoznavač na vašem računalu ništa ne stoji; onaj u oblaku naplaćuje po minuti zvuka.</translation>
    </message>
    <message>
        <source>Recognisers</source>
        <translation>Prepoznavači</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Nothing is set up yet. A Whisper server on your own machine keeps every conversation in the building; OpenAI needs a key and an internet connection.</source>
        <translation>Još ništa nije postavljeno. Whisper poslužitelj na vašem računalu drži svaki razgovor u kući; OpenAI zahtijeva ključ i internetsku vezu.</translation>
    </message>
    <message>
        <source>Transcribes recorded conversations</source>
        <translation>Transkribira snimljene razgovore</translation>
    </message>
    <message>
        <source>Listens while a conversation is happening</source>
        <translation>Sluša dok razgovor traje</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a recogniser</comment>
        <translation>isključen</translation>
    </message>
</context>
<context>
    <name>Transcription</name>
    <message>
        <source>Transcription</source>
        <translation>Transkripcija</translation>
    </message>
</context>
</TS>
