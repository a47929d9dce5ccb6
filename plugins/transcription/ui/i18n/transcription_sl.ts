<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl_SI">
<context>
    <name>ReadingPanel</name>
    <message>
        <source>Transcription</source>
        <translation>Prepis</translation>
    </message>
    <message>
        <source>This conversation is still being recorded</source>
        <translation>Ta pogovor se še snema</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here</source>
        <translation>Zvoka tega pogovora ni več</translation>
    </message>
    <message>
        <source>No recogniser is set up yet. Add one in Settings, under Transcription.</source>
        <translation>Noben razpoznavalnik še ni nastavljen. Dodajte ga v nastavitvah, pod »Prepis«.</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (privzeto)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Listening to it…</source>
        <translation>Poslušanje …</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed. Set up a recogniser in the settings, then press Transcribe.</source>
        <translation>Ta pogovor ni prepisan. V nastavitvah nastavite razpoznavalnik, nato pritisnite »Prepiši«.</translation>
    </message>
    <message>
        <source>The recogniser heard nothing in this conversation. That is usually silence, a call too short to hear, or the wrong language — try another recogniser from the list above.</source>
        <translation>Razpoznavalnik v tem pogovoru ni slišal ničesar. Običajno gre za tišino, prekratek klic ali napačen jezik — poskusite z drugim razpoznavalnikom s seznama zgoraj.</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopiraj to vrstico</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Kopiraj celoten prepis</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Prepiši</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now</source>
        <translation>Ta pogovor se prav zdaj prepisuje</translation>
    </message>
    <message>
        <source>Send this conversation to the recogniser</source>
        <translation>Pošlji ta pogovor razpoznavalniku</translation>
    </message>
    <message>
        <source>Use this transcription</source>
        <translation>Uporabi ta prepis</translation>
    </message>
    <message>
        <source>Make this the transcription that searching and the summaries use</source>
        <translation>Naj bo to prepis, ki ga uporabljata iskanje in povzetki</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Shrani kot …</translation>
    </message>
    <message>
        <source>Delete this transcription</source>
        <translation>Izbriši ta prepis</translation>
    </message>
    <message>
        <source>As text</source>
        <translation>Kot besedilo</translation>
    </message>
    <message>
        <source>As subtitles (SRT)</source>
        <translation>Kot podnapisi (SRT)</translation>
    </message>
    <message>
        <source>As subtitles (VTT)</source>
        <translation>Kot podnapisi (VTT)</translation>
    </message>
    <message>
        <source>Source (JSON)</source>
        <translation>Izvirnik (JSON)</translation>
    </message>
    <message>
        <source>Delete this transcription?</source>
        <translation>Izbrisati ta prepis?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>The conversation and its sound are untouched. What the recogniser made of it goes, and so does its own answer beside the file.</source>
        <translation>Pogovor in njegov zvok ostaneta nedotaknjena. Izgine, kar je iz njega naredil razpoznavalnik, z njim pa tudi njegov lastni odgovor ob datoteki.</translation>
    </message>
    <message>
        <source>Save the transcript</source>
        <translation>Shrani prepis</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Besedilne datoteke (*.txt)</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.vtt)</source>
        <translation>Podnapisi (*.srt *.vtt)</translation>
    </message>
    <message>
        <source>Data files (*.json)</source>
        <translation>Podatkovne datoteke (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Vse datoteke (*)</translation>
    </message>
</context>
<context>
    <name>SettingsTranscription</name>
    <message>
        <source>by default</source>
        <comment>marks the recogniser used for a job when nothing says otherwise; follows the sentence saying what the recogniser can do</comment>
        <translation>privzeto</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Press to change</source>
        <translation>Pritisnite za spremembo</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Prepis</translation>
    </message>
    <message>
        <source>A conversation is transcribed when you ask for it in the recordings window — or by itself, if you have turned processing on under Processing. A recogniser on your own machine costs nothing to run; one in the cloud charges by the minute of audio.</source>
        <translation>Pogovor se prepiše, ko to zahtevate v oknu s posnetki — ali samodejno, če ste vklopili obdelavo pod »Obdelava«. Razpoznavalnik na vašem računalniku nič ne stane; tisti v oblaku zaračunava po minutah zvoka.</translation>
    </message>
    <message>
        <source>Recognisers</source>
        <translation>Razpoznavalniki</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Nothing is set up yet. A Whisper server on your own machine keeps every conversation in the building; OpenAI needs a key and an internet connection.</source>
        <translation>Nič še ni nastavljeno. Strežnik Whisper na vašem računalniku obdrži vsak pogovor v hiši; OpenAI potrebuje ključ in internetno povezavo.</translation>
    </message>
    <message>
        <source>Transcribes recorded conversations</source>
        <translation>Prepisuje posnete pogovore</translation>
    </message>
    <message>
        <source>Listens while a conversation is happening</source>
        <translation>Posluša med pogovorom</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a recogniser</comment>
        <translation>izklopljen</translation>
    </message>
</context>
<context>
    <name>Transcription</name>
    <message>
        <source>Transcription</source>
        <translation>Prepis</translation>
    </message>
</context>
</TS>
