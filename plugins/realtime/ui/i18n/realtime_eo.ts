<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo_001">
<context>
    <name>PrompterAct</name>
    <message>
        <source>Prompter</source>
        <translation>Suflilo</translation>
    </message>
</context>
<context>
    <name>PrompterWindow</name>
    <message>
        <source>Prompter</source>
        <translation>Suflilo</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Asistanto</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ĉesi</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Komenci</translation>
    </message>
    <message>
        <source>Do not start after all</source>
        <translation>Tamen ne komenci</translation>
    </message>
    <message>
        <source>Stop listening. What was said stays on the screen.</source>
        <translation>Ĉesi aŭskulti. Kio estis dirita, restas sur la ekrano.</translation>
    </message>
    <message>
        <source>Start listening to this call</source>
        <translation>Komenci aŭskulti ĉi tiun vokon</translation>
    </message>
    <message>
        <source>Prompt me</source>
        <translation>Sufli al mi</translation>
    </message>
    <message>
        <source>End the reply</source>
        <translation>Fini la replikon</translation>
    </message>
    <message>
        <source>End the reply here and suggest what to say</source>
        <translation>Fini la replikon ĉi tie kaj sugesti, kion diri</translation>
    </message>
    <message>
        <source>End the reply here, so the next one starts clean</source>
        <translation>Fini la replikon ĉi tie, por ke la sekva komenciĝu pure</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vakigi</translation>
    </message>
    <message>
        <source>Forget what is on the screen</source>
        <translation>Forgesi tion, kio estas sur la ekrano</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Eksporti…</translation>
    </message>
    <message>
        <source>Write both columns to a file, with their times</source>
        <translation>Skribi ambaŭ kolumnojn al dosiero, kun iliaj tempoj</translation>
    </message>
    <message>
        <source>Rehearse…</source>
        <translation>Provludi…</translation>
    </message>
    <message>
        <source>Try an assistant out on a recording instead of a call</source>
        <translation>Provi asistanton per registraĵo anstataŭ voko</translation>
    </message>
    <message>
        <source>Copy this</source>
        <translation>Kopii ĉi tion</translation>
    </message>
    <message>
        <source>Follow the newest</source>
        <translation>Sekvi la plej novan</translation>
    </message>
    <message>
        <source>Stop holding this one</source>
        <translation>Ĉesi teni ĉi tiun</translation>
    </message>
    <message>
        <source>The newest line appears here</source>
        <translation>La plej nova linio aperas ĉi tie</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transskribo</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Ankoraŭ nenio</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Sugestoj</translation>
    </message>
    <message>
        <source>No suggestions yet</source>
        <translation>Ankoraŭ neniuj sugestoj</translation>
    </message>
    <message>
        <source>Clear the prompter?</source>
        <translation>Ĉu vakigi la suflilon?</translation>
    </message>
    <message>
        <source>Both columns go, and so does the conversation the next suggestion would have been built from. What has already been filed against a recording is kept. Clearing cannot be undone.</source>
        <translation>Ambaŭ kolumnoj malaperas, kaj ankaŭ la konversacio, el kiu la sekva sugesto estus konstruita. Kio jam estis arkivita kun registraĵo, estas konservata. Vakigo ne estas malfarebla.</translation>
    </message>
    <message>
        <source>Save the prompter</source>
        <translation>Konservi la suflilon</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstaj dosieroj (*.txt)</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Kalkultabeloj (*.csv)</translation>
    </message>
    <message>
        <source>Rehearse against a file</source>
        <translation>Provludi per dosiero</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Sondosieroj (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>No conversations in the library yet</source>
        <translation>Ankoraŭ neniuj konversacioj en la biblioteko</translation>
    </message>
    <message>
        <source>A file on this computer…</source>
        <translation>Dosiero en ĉi tiu komputilo…</translation>
    </message>
</context>
<context>
    <name>Realtime</name>
    <message>
        <source>Prompter</source>
        <translation>Suflilo</translation>
    </message>
</context>
<context>
    <name>RehearsalBar</name>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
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
        <source>Stop the recording where it is</source>
        <translation>Haltigi la registraĵon, kie ĝi estas</translation>
    </message>
    <message>
        <source>Play the recording into the prompter</source>
        <translation>Ludi la registraĵon en la suflilon</translation>
    </message>
    <message>
        <source>Stop rehearsing</source>
        <translation>Ĉesi provludi</translation>
    </message>
    <message>
        <source>Back to listening to calls</source>
        <translation>Reen al aŭskultado de vokoj</translation>
    </message>
</context>
<context>
    <name>RehearsalChooser</name>
    <message>
        <source>%1 · %2 · %3</source>
        <translation>%1 · %2 · %3</translation>
    </message>
</context>
<context>
    <name>SettingsRealtime</name>
    <message>
        <source>Prompter</source>
        <translation>Suflilo</translation>
    </message>
    <message>
        <source>Speech recognition while a conversation is happening, and suggestions written to your own instructions. Both are charged by the minute.</source>
        <translation>Parolrekono dum konversacio okazas, kaj sugestoj skribitaj laŭ viaj propraj instrukcioj. Ambaŭ estas fakturataj laŭ minutoj.</translation>
    </message>
    <message>
        <source>Allow the prompter to be used</source>
        <translation>Permesi uzi la suflilon</translation>
    </message>
    <message>
        <source>The other party&apos;s voice is sent to a recogniser as it is spoken, which is no less than recording them. Where Settings → Recording asks for them to be told first, a prompter starts only after they have been.</source>
        <translation>La voĉo de la alia flanko estas sendata al rekonilo dum ĝi parolas, kio estas ne malpli ol registri ĝin. Kie Agordoj → Registrado postulas, ke ili unue estu informitaj, suflilo startas nur post kiam ili estis.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Tekstgrandeco</translation>
    </message>
    <message>
        <source>The prompter is read while you are talking, often from further away than the rest of the phone. Choose a size you can take in without leaning towards the screen.</source>
        <translation>La suflilo estas legata dum vi parolas, ofte de pli malproksime ol la resto de la telefono. Elektu grandecon, kiun vi povas kompreni sen kliniĝi al la ekrano.</translation>
    </message>
    <message numerus="yes">
        <source>Transcript and suggestions: %n pixel(s)</source>
        <translation>
            <numerusform>Transskribo kaj sugestoj: %n bildero</numerusform>
            <numerusform>Transskribo kaj sugestoj: %n bilderoj</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat the newest line above the columns</source>
        <translation>Ripeti la plej novan linion super la kolumnoj</translation>
    </message>
    <message>
        <source>The newest line stays in sight above the columns, large enough to read at a glance. Drag the divider under it to make it taller. Press any line to keep it there; press the newest one to follow again.</source>
        <translation>La plej nova linio restas videbla super la kolumnoj, sufiĉe granda por legi per unu rigardo. Trenu la dividilon sub ĝi por igi ĝin pli alta. Premu iun ajn linion por teni ĝin tie; premu la plej novan por denove sekvi.</translation>
    </message>
    <message numerus="yes">
        <source>The repeated line: %n pixel(s)</source>
        <translation>
            <numerusform>La ripetita linio: %n bildero</numerusform>
            <numerusform>La ripetita linio: %n bilderoj</numerusform>
        </translation>
    </message>
    <message>
        <source>Assistants</source>
        <translation>Asistantoj</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aldoni</translation>
    </message>
    <message>
        <source>Each one listens to a conversation as it happens and writes something into the prompter&apos;s window: the words as they are said, a translation of them, or a suggestion for what to say next. You choose which to run when you start a prompter.</source>
        <translation>Ĉiu aŭskultas konversacion dum ĝi okazas kaj skribas ion en la fenestron de la suflilo: la vortojn, kiel ili estas dirataj, ilian tradukon, aŭ sugeston pri tio, kion diri poste. Vi elektas, kiujn ruli, kiam vi startigas suflilon.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>ŝanĝita</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>malŝaltita</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Movi supren</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Movi malsupren</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restarigi defaŭltojn</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Remetas la instigojn kaj la regulojn, kiel ili venis kun la programo. Viaj lingvomodeloj restas netuŝitaj.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Elspezoj</translation>
    </message>
    <message>
        <source>Separate from what the rules may spend on finished conversations. A month of summaries must not be able to silence a prompter in the middle of a conversation.</source>
        <translation>Aparte de tio, kion la reguloj rajtas elspezi por finitaj konversacioj. Monato da resumoj ne rajtu silentigi suflilon meze de konversacio.</translation>
    </message>
    <message>
        <source>Recognisers, a month</source>
        <translation>Rekoniloj, monate</translation>
    </message>
    <message>
        <source>Reached, a running prompter stops at the end of the reply it is on — never mid-word. Empty is no ceiling.</source>
        <translation>Atinginte, funkcianta suflilo haltas ĉe la fino de la nuna repliko — neniam meze de vorto. Malplena signifas sen plafono.</translation>
    </message>
    <message>
        <source>Models, a month</source>
        <translation>Modeloj, monate</translation>
    </message>
    <message>
        <source>Reached, the prompting stops and the subtitles carry on — which is worth having on its own. Empty is no ceiling.</source>
        <translation>Atinginte, la sugestado haltas kaj la subtekstoj daŭras — kio valoras per si mem. Malplena signifas sen plafono.</translation>
    </message>
    <message>
        <source>Recognisers are added under Transcription and models under Processing. A prompter is offered once a recogniser and a model have been chosen and tested — neither works until it has an address or a key.</source>
        <translation>Rekoniloj estas aldonataj sub Transskribado kaj modeloj sub Traktado. Suflilo estas proponata, tuj kiam rekonilo kaj modelo estas elektitaj kaj testitaj — neniu el ili funkcias, ĝis ĝi havas adreson aŭ ŝlosilon.</translation>
    </message>
</context>
<context>
    <name>Tail</name>
    <message>
        <source>— %1 s missing —</source>
        <translation>— %1 s mankas —</translation>
    </message>
    <message>
        <source>%1 · about %2 replies</source>
        <translation>%1 · ĉirkaŭ %2 replikoj</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Copy every suggestion</source>
        <translation>Kopii ĉiujn sugestojn</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Kopii la tutan transskribon</translation>
    </message>
    <message>
        <source>Copy this suggestion</source>
        <translation>Kopii ĉi tiun sugeston</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopii ĉi tiun linion</translation>
    </message>
</context>
</TS>
