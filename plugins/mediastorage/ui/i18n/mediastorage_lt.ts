<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT">
<context>
    <name>FilterRow</name>
    <message>
        <source>Search</source>
        <translation>Ieškoti</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Išvalyti paiešką</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <extracomment>The tip on the button in the corner of the recordings window, which opens that window&apos;s own menu of acts.</extracomment>
        <translation>Veiksmai</translation>
    </message>
</context>
<context>
    <name>ImportNote</name>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <extracomment>How many conversations an import brought into the library.</extracomment>
        <translation>
            <numerusform>Importuotas %n pokalbis.</numerusform>
            <numerusform>Importuoti %n pokalbiai.</numerusform>
            <numerusform>Importuota %n pokalbių.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <extracomment>How many of the chosen files an import refused.</extracomment>
        <translation>
            <numerusform>%n failo nepavyko nuskaityti kaip įrašo.</numerusform>
            <numerusform>%n failų nepavyko nuskaityti kaip įrašų.</numerusform>
            <numerusform>%n failų nepavyko nuskaityti kaip įrašų.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be saved.</source>
        <translation>Sąrašo išsaugoti nepavyko.</translation>
    </message>
</context>
<context>
    <name>LibraryArea</name>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Įrašų parodyti negalima: duomenų bazė neatsidarė. Telefonas vis tiek įrašinėja, o failai yra ten, kur nurodo nustatymai.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Niekas neatitinka to, ko ieškote.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Dar niekas neįrašyta. Skambučio metu paspauskite Įrašyti arba nustatymuose nustatykite, kad būtų įrašomas kiekvienas skambutis.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Gaunama…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Rodyti senesnius pokalbius</translation>
    </message>
</context>
<context>
    <name>LibraryDialogs</name>
    <message>
        <source>Import conversations</source>
        <translation>Importuoti pokalbius</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Garso failai (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <extracomment>A spreadsheet of the conversations on the screen.</extracomment>
        <translation>Išsaugoti sąrašą</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Skaičiuoklės (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Visi failai (*)</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Išsaugoti įrašą</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Garso failai (*.mp3)</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Ištrinti šį įrašą?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ištrinti</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Garsas taip pat ištrinamas. Apie pokalbį nieko neišsaugoma. Ištrynimo atšaukti negalima.</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Ne pokalbis?</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>Įrašas ištrinamas. Programa %1 nuo šiol nebus įrašoma; skiltyje Nustatymai → Fiksavimas pateikiamas išimčių sąrašas, iš kurio ją galima pašalinti. Ištrynimo atšaukti negalima.</translation>
    </message>
    <message>
        <source>Name this conversation</source>
        <translation>Pavadinkite šį pokalbį</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Išsaugoti</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Kaip vadinasi šis pokalbis. Jis gavo failo, iš kurio buvo importuotas, pavadinimą.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Kaip vadinasi šis pokalbis. Jis gavo programos, kurioje buvo girdimas, pavadinimą.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Rodoma šalia esamo šio pokalbio pavadinimo. Palikite tuščią, jei nereikia.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Pavadinimas</translation>
    </message>
</context>
<context>
    <name>MediaStorage</name>
    <message>
        <source>Recordings</source>
        <translation>Įrašai</translation>
    </message>
</context>
<context>
    <name>RangeCalendar</name>
    <message>
        <source>The month before</source>
        <translation>Ankstesnis mėnuo</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Kitas mėnuo</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Dabar paskutinė diena. Ta pati diena dar kartą reiškia vieną dieną.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Paspauskite pirmą dieną, tada paskutinę.</translation>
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
        <translation>Žmonių: %1</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>garsas ištrintas</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>įrašoma</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Nebesaugoti</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Saugoti šį</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Pervadinti</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Ne pokalbis</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Ištrinti šį įrašą</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Įrašai</translation>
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
        <translation>Vienas skambutis</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Visi skambučiai</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Įeinantys</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Išeinantys</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Užfiksuoti</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importuoti</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Saugomi</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konferencijos</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipas</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Bet kada</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Šiandien</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Vakar</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Paskutinės 7 dienos</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Pasirinkti datas…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Laikotarpis</translation>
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
        <translation>Bet kuri kategorija</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorija</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Bet kuri žyma ar vėliavėlė</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Žymė</translation>
    </message>
    <message>
        <source>Import from file(s)</source>
        <translation>Importuoti iš failo (-ų)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Eksportuoti į CSV</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Aš</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Kita pusė</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Abu</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pristabdyti</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Groti</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>Garsas nebesaugomas: jį ištrynė saugojimo taisyklė.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Šio įrašo atidaryti nepavyko: failo nėra ten, kur nurodo biblioteka, arba kažkas kitas jį perrašė.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Šis pokalbis dabar įrašomas. Jį bus galima groti, kai įrašymas baigsis.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Išsaugoti šio įrašo kopiją · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Uždaryti šį pokalbį</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Grojimo greitis</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Kurio balso klausytis</translation>
    </message>
    <message>
        <source>Transcribe or ask a model…</source>
        <extracomment>The one button above a conversation that makes something new out of it: a transcript from a recogniser or an answer from a language model.</extracomment>
        <translation>Transkribuoti arba klausti modelio…</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <extracomment>A transcription that gave up; %n is how many times it was tried.</extracomment>
        <translation>
            <numerusform>atsisakyta po %n bandymo</numerusform>
            <numerusform>atsisakyta po %n bandymų</numerusform>
            <numerusform>atsisakyta po %n bandymų</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>atsisakyta</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>klausomasi</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>laukiama</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>What is happening and how long it has been happening, as in &quot;2 under way · 6:12&quot;.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Slėpti</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Rodyti</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Išvalyti nesėkmes</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <extracomment>On a failed job, puts the provider&apos;s own words on the clipboard.</extracomment>
        <translation>Kopijuoti klaidą</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Uždaryti</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stabdyti</translation>
    </message>
</context>
</TS>
