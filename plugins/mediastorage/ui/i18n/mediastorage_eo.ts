<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo_001">
<context>
    <name>FilterRow</name>
    <message>
        <source>Search</source>
        <translation>Serĉi</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Vakigi la serĉon</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <extracomment>The tip on the button in the corner of the recordings window, which opens that window&apos;s own menu of acts.</extracomment>
        <translation>Agoj</translation>
    </message>
</context>
<context>
    <name>ImportNote</name>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <extracomment>How many conversations an import brought into the library.</extracomment>
        <translation>
            <numerusform>%n konversacio importita.</numerusform>
            <numerusform>%n konversacioj importitaj.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <extracomment>How many of the chosen files an import refused.</extracomment>
        <translation>
            <numerusform>%n dosiero ne povis esti legita kiel registraĵo.</numerusform>
            <numerusform>%n dosieroj ne povis esti legitaj kiel registraĵoj.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be saved.</source>
        <translation>La listo ne povis esti konservita.</translation>
    </message>
</context>
<context>
    <name>LibraryArea</name>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>La registraĵoj ne povas esti listigitaj: la datumbazo ne volis malfermiĝi. La telefono ankoraŭ registras, kaj la dosieroj estas tie, kie la agordoj diras.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Nenio kongruas kun tio, kion vi serĉas.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Nenio estas ankoraŭ registrita. Premu Registri dum voko, aŭ agordu la telefonon registri ĉiun vokon en Agordoj.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Alportante…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Montri pli malnovajn konversaciojn</translation>
    </message>
</context>
<context>
    <name>LibraryDialogs</name>
    <message>
        <source>Import conversations</source>
        <translation>Importi konversaciojn</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Sondosieroj (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <extracomment>A spreadsheet of the conversations on the screen.</extracomment>
        <translation>Konservi la liston</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Kalkultabeloj (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Ĉiuj dosieroj (*)</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Konservi la registraĵon</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Sondosieroj (*.mp3)</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Ĉu forigi ĉi tiun registraĵon?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Forigi</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>La sono ankaŭ malaperas. Nenio pri la konversacio estas konservata. Forigo ne estas malfarebla.</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Ĉu ne konversacio?</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>La registraĵo malaperas. %1 ne plu estos registrata ekde nun; Agordoj → Kapto listigas, kio estas ekskludita, kaj forprenas ĝin el la listo. Forigo ne estas malfarebla.</translation>
    </message>
    <message>
        <source>Name this conversation</source>
        <translation>Nomi ĉi tiun konversacion</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Konservi</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Kiel ĉi tiu konversacio nomiĝas. Ĝi alvenis nomita laŭ la dosiero, el kiu ĝi estis importita.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Kiel ĉi tiu konversacio nomiĝas. Ĝi alvenis nomita laŭ la aplikaĵo, en kiu ĝi estis aŭdita.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Montrata apud la nomo, kiun ĉi tiu konversacio jam havas. Lasu ĝin malplena por nenio.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nomo</translation>
    </message>
</context>
<context>
    <name>MediaStorage</name>
    <message>
        <source>Recordings</source>
        <translation>Registraĵoj</translation>
    </message>
</context>
<context>
    <name>RangeCalendar</name>
    <message>
        <source>The month before</source>
        <translation>La antaŭa monato</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>La sekva monato</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Nun la lasta tago. La sama denove estas unu sola tago.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Premu la unuan tagon, poste la lastan.</translation>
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
        <translation>%1 homoj</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>sono forigita</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>registrante</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Ĉesi konservi ĝin</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Konservi ĉi tiun</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Alinomi</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Ne konversacio</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Forigi ĉi tiun registraĵon</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Registraĵoj</translation>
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
        <translation>Unu voko</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Ĉiuj vokoj</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Envenaj</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Eliraj</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Kaptitaj</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importitaj</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Konservitaj</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konferencoj</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Speco</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Iam ajn</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hodiaŭ</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hieraŭ</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Lastaj 7 tagoj</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Elekti datojn…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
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
        <translation>Ajna kategorio</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategorio</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Ajna etikedo aŭ marko</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Marko</translation>
    </message>
    <message>
        <source>Import from file(s)</source>
        <translation>Importi el dosiero(j)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Eksporti al CSV</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Ili</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Ambaŭ</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Paŭzigi</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Ludi</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>La sono ne plu estas konservata: konserva regulo forigis ĝin.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Ĉi tiu registraĵo ne povis esti malfermita: la dosiero ne estas tie, kie la biblioteko diras, aŭ io alia surskribis ĝin.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Ĉi tiu konversacio estas registrata nun. Ĝi povos esti ludata, kiam la registrado ĉesos.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Konservi kopion de ĉi tiu registraĵo · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Fermi ĉi tiun konversacion</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Kiom rapide ludi ĝin</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Kiun voĉon aŭskulti</translation>
    </message>
    <message>
        <source>Transcribe or ask a model…</source>
        <extracomment>The one button above a conversation that makes something new out of it: a transcript from a recogniser or an answer from a language model.</extracomment>
        <translation>Transskribi aŭ demandi modelon…</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <extracomment>A transcription that gave up; %n is how many times it was tried.</extracomment>
        <translation>
            <numerusform>rezignis post %n provo</numerusform>
            <numerusform>rezignis post %n provoj</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>rezignis</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>aŭskultante</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>atendante</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>What is happening and how long it has been happening, as in &quot;2 under way · 6:12&quot;.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Kaŝi</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Montri</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Vakigi malsukcesojn</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <extracomment>On a failed job, puts the provider&apos;s own words on the clipboard.</extracomment>
        <translation>Kopii la eraron</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignori</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ĉesi</translation>
    </message>
</context>
</TS>
