<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>ReadingPanel</name>
    <message>
        <source>Transcription</source>
        <translation>Transkribering</translation>
    </message>
    <message>
        <source>This conversation is still being recorded</source>
        <translation>Denne samtalen tas fortsatt opp</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here</source>
        <translation>Lyden fra denne samtalen er ikke her lenger</translation>
    </message>
    <message>
        <source>No recogniser is set up yet. Add one in Settings, under Transcription.</source>
        <translation>Ingen talegjenkjenner er satt opp ennå. Legg til en i Innstillinger, under Transkribering.</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (standard)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Listening to it…</source>
        <translation>Lytter til den…</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed. Set up a recogniser in the settings, then press Transcribe.</source>
        <translation>Denne samtalen er ikke transkribert. Sett opp en talegjenkjenner i innstillingene, og trykk deretter på Transkriber.</translation>
    </message>
    <message>
        <source>The recogniser heard nothing in this conversation. That is usually silence, a call too short to hear, or the wrong language — try another recogniser from the list above.</source>
        <translation>Talegjenkjenneren hørte ingenting i denne samtalen. Det skyldes som regel stillhet, et anrop som var for kort til å høre, eller feil språk – prøv en annen talegjenkjenner fra listen ovenfor.</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopier denne linjen</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Kopier hele transkripsjonen</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transkriber</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now</source>
        <translation>Denne samtalen transkriberes nå</translation>
    </message>
    <message>
        <source>Send this conversation to the recogniser</source>
        <translation>Send denne samtalen til talegjenkjenneren</translation>
    </message>
    <message>
        <source>Use this transcription</source>
        <translation>Bruk denne transkripsjonen</translation>
    </message>
    <message>
        <source>Make this the transcription that searching and the summaries use</source>
        <translation>Gjør dette til transkripsjonen som søk og sammendrag bruker</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Lagre som…</translation>
    </message>
    <message>
        <source>Delete this transcription</source>
        <translation>Slett denne transkripsjonen</translation>
    </message>
    <message>
        <source>As text</source>
        <translation>Som tekst</translation>
    </message>
    <message>
        <source>As subtitles (SRT)</source>
        <translation>Som undertekster (SRT)</translation>
    </message>
    <message>
        <source>As subtitles (VTT)</source>
        <translation>Som undertekster (VTT)</translation>
    </message>
    <message>
        <source>Source (JSON)</source>
        <translation>Kilde (JSON)</translation>
    </message>
    <message>
        <source>Delete this transcription?</source>
        <translation>Slette denne transkripsjonen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>The conversation and its sound are untouched. What the recogniser made of it goes, and so does its own answer beside the file.</source>
        <translation>Samtalen og lyden blir ikke rørt. Det talegjenkjenneren fikk ut av den, forsvinner, og det samme gjør dens eget svar ved siden av filen.</translation>
    </message>
    <message>
        <source>Save the transcript</source>
        <translation>Lagre transkripsjonen</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstfiler (*.txt)</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.vtt)</source>
        <translation>Undertekster (*.srt *.vtt)</translation>
    </message>
    <message>
        <source>Data files (*.json)</source>
        <translation>Datafiler (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
</context>
<context>
    <name>SettingsTranscription</name>
    <message>
        <source>by default</source>
        <comment>marks the recogniser used for a job when nothing says otherwise; follows the sentence saying what the recogniser can do</comment>
        <translation>som standard</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Press to change</source>
        <translation>Trykk for å endre</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transkribering</translation>
    </message>
    <message>
        <source>A conversation is transcribed when you ask for it in the recordings window — or by itself, if you have turned processing on under Processing. A recogniser on your own machine costs nothing to run; one in the cloud charges by the minute of audio.</source>
        <translation>En samtale transkriberes når du ber om det i opptaksvinduet – eller av seg selv, hvis du har slått på behandling under Behandling. En talegjenkjenner på din egen maskin koster ingenting å kjøre; en i skyen tar betalt per minutt lyd.</translation>
    </message>
    <message>
        <source>Recognisers</source>
        <translation>Talegjenkjennere</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
    <message>
        <source>Nothing is set up yet. A Whisper server on your own machine keeps every conversation in the building; OpenAI needs a key and an internet connection.</source>
        <translation>Ingenting er satt opp ennå. En Whisper-server på din egen maskin holder alle samtaler innenfor huset; OpenAI trenger en nøkkel og en internettforbindelse.</translation>
    </message>
    <message>
        <source>Transcribes recorded conversations</source>
        <translation>Transkriberer innspilte samtaler</translation>
    </message>
    <message>
        <source>Listens while a conversation is happening</source>
        <translation>Lytter mens en samtale pågår</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a recogniser</comment>
        <translation>av</translation>
    </message>
</context>
<context>
    <name>Transcription</name>
    <message>
        <source>Transcription</source>
        <translation>Transkribering</translation>
    </message>
</context>
</TS>
