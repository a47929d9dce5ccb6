<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>FilterRow</name>
    <message>
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Ryd søgningen</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <extracomment>The tip on the button in the corner of the recordings window, which opens that window&apos;s own menu of acts.</extracomment>
        <translation>Handlinger</translation>
    </message>
</context>
<context>
    <name>ImportNote</name>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <extracomment>How many conversations an import brought into the library.</extracomment>
        <translation>
            <numerusform>%n samtale importeret.</numerusform>
            <numerusform>%n samtaler importeret.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <extracomment>How many of the chosen files an import refused.</extracomment>
        <translation>
            <numerusform>%n fil kunne ikke læses som en optagelse.</numerusform>
            <numerusform>%n filer kunne ikke læses som en optagelse.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be saved.</source>
        <translation>Listen kunne ikke gemmes.</translation>
    </message>
</context>
<context>
    <name>LibraryArea</name>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Optagelserne kan ikke vises: databasen ville ikke åbne. Telefonen optager stadig, og filerne ligger der, hvor indstillingerne siger.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Intet passer til det, du leder efter.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Der er ikke optaget noget endnu. Tryk på Optag under et opkald, eller indstil telefonen til at optage alle opkald i Indstillinger.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Henter…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Vis ældre samtaler</translation>
    </message>
</context>
<context>
    <name>LibraryDialogs</name>
    <message>
        <source>Import conversations</source>
        <translation>Importér samtaler</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Lydfiler (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <extracomment>A spreadsheet of the conversations on the screen.</extracomment>
        <translation>Gem listen</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Regneark (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Gem optagelsen</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Lydfiler (*.mp3)</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Slet denne optagelse?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Lyden forsvinder også. Intet om samtalen bevares. Sletning kan ikke fortrydes.</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Ikke en samtale?</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>Optagelsen forsvinder. %1 optages ikke længere fra nu af; Indstillinger → Lydfangst viser, hvad der er udelukket, og fjerner det fra listen igen. Sletning kan ikke fortrydes.</translation>
    </message>
    <message>
        <source>Name this conversation</source>
        <translation>Navngiv denne samtale</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Hvad denne samtale hedder. Den fik navn efter den fil, den blev hentet ind fra.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Hvad denne samtale hedder. Den fik navn efter det program, den blev hørt i.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Vises ved siden af det navn, samtalen allerede har. Lad feltet stå tomt for intet.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
</context>
<context>
    <name>MediaStorage</name>
    <message>
        <source>Recordings</source>
        <translation>Optagelser</translation>
    </message>
</context>
<context>
    <name>RangeCalendar</name>
    <message>
        <source>The month before</source>
        <translation>Måneden før</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Måneden efter</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Nu den sidste dag. Den samme igen giver en enkelt dag.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Tryk på den første dag og derefter på den sidste.</translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 people</source>
        <translation>%1 personer</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>lyd slettet</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>optager</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Hold op med at beholde den</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Behold denne</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Omdøb</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Ikke en samtale</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Slet denne optagelse</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Optagelser</translation>
    </message>
</context>
<context>
    <name>RecordingsBody</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>One call</source>
        <translation>Ét opkald</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Alle opkald</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Indgående</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Udgående</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Fanget</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importeret</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Beholdt</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konferencer</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Når som helst</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>I dag</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>I går</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Sidste 7 dage</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Vælg datoer…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Any category</source>
        <translation>Alle kategorier</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Alle tags og flag</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Markering</translation>
    </message>
    <message>
        <source>Import from file(s)</source>
        <translation>Importér fra fil(er)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Eksportér til CSV</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Mig</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Dem</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Begge</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Afspil</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>Lyden gemmes ikke længere: en opbevaringsregel har slettet den.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Denne optagelse kunne ikke åbnes: filen ligger ikke der, hvor biblioteket siger, eller noget andet har skrevet hen over den.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Denne samtale bliver optaget nu. Den kan afspilles, når optagelsen stopper.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Gem en kopi af denne optagelse · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Luk denne samtale</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Afspilningshastighed</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Hvilken stemme du vil lytte til</translation>
    </message>
    <message>
        <source>Transcribe or ask a model…</source>
        <extracomment>The one button above a conversation that makes something new out of it: a transcript from a recogniser or an answer from a language model.</extracomment>
        <translation>Transskribér eller spørg en model…</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <extracomment>A transcription that gave up; %n is how many times it was tried.</extracomment>
        <translation>
            <numerusform>opgav efter %n forsøg</numerusform>
            <numerusform>opgav efter %n forsøg</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>opgav</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>lytter</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>venter</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>What is happening and how long it has been happening, as in &quot;2 under way · 6:12&quot;.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Skjul</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Ryd fejl</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <extracomment>On a failed job, puts the provider&apos;s own words on the clipboard.</extracomment>
        <translation>Kopiér fejlen</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
</context>
</TS>
