<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>PrompterAct</name>
    <message>
        <source>Prompter</source>
        <translation>Sufleor</translation>
    </message>
</context>
<context>
    <name>PrompterWindow</name>
    <message>
        <source>Prompter</source>
        <translation>Sufleor</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Asistent</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Oprire</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Pornire</translation>
    </message>
    <message>
        <source>Do not start after all</source>
        <translation>Anulare pornire</translation>
    </message>
    <message>
        <source>Stop listening. What was said stays on the screen.</source>
        <translation>Oprire ascultare. Ce s-a spus rămâne pe ecran.</translation>
    </message>
    <message>
        <source>Start listening to this call</source>
        <translation>Pornirea ascultării acestui apel</translation>
    </message>
    <message>
        <source>Prompt me</source>
        <translation>Sugerați-mi</translation>
    </message>
    <message>
        <source>End the reply</source>
        <translation>Încheiere replică</translation>
    </message>
    <message>
        <source>End the reply here and suggest what to say</source>
        <translation>Încheierea replicii aici și o sugestie despre ce să spun</translation>
    </message>
    <message>
        <source>End the reply here, so the next one starts clean</source>
        <translation>Încheierea replicii aici, ca următoarea să înceapă curat</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Golire</translation>
    </message>
    <message>
        <source>Forget what is on the screen</source>
        <translation>Eliminarea a tot ce este pe ecran</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Write both columns to a file, with their times</source>
        <translation>Scrierea ambelor coloane într-un fișier, cu orele lor</translation>
    </message>
    <message>
        <source>Rehearse…</source>
        <translation>Repetiție…</translation>
    </message>
    <message>
        <source>Try an assistant out on a recording instead of a call</source>
        <translation>Încercați un asistent pe o înregistrare în loc de un apel</translation>
    </message>
    <message>
        <source>Copy this</source>
        <translation>Copiere</translation>
    </message>
    <message>
        <source>Follow the newest</source>
        <translation>Urmărirea celei mai noi</translation>
    </message>
    <message>
        <source>Stop holding this one</source>
        <translation>Anulare fixare</translation>
    </message>
    <message>
        <source>The newest line appears here</source>
        <translation>Cea mai nouă linie apare aici</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Transcriere</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Încă nimic</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Sugestii</translation>
    </message>
    <message>
        <source>No suggestions yet</source>
        <translation>Încă nu există sugestii</translation>
    </message>
    <message>
        <source>Clear the prompter?</source>
        <translation>Goliți sufleorul?</translation>
    </message>
    <message>
        <source>Both columns go, and so does the conversation the next suggestion would have been built from. What has already been filed against a recording is kept. Clearing cannot be undone.</source>
        <translation>Ambele coloane dispar, la fel și conversația din care s-ar fi construit următoarea sugestie. Ce a fost deja atașat unei înregistrări se păstrează. Golirea nu poate fi anulată.</translation>
    </message>
    <message>
        <source>Save the prompter</source>
        <translation>Salvare sufleor</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fișiere text (*.txt)</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Foi de calcul (*.csv)</translation>
    </message>
    <message>
        <source>Rehearse against a file</source>
        <translation>Repetiție cu un fișier</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Fișiere de sunet (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>No conversations in the library yet</source>
        <translation>Încă nu există conversații în bibliotecă</translation>
    </message>
    <message>
        <source>A file on this computer…</source>
        <translation>Un fișier de pe acest computer…</translation>
    </message>
</context>
<context>
    <name>Realtime</name>
    <message>
        <source>Prompter</source>
        <translation>Sufleor</translation>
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
        <translation>Pauză</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Redare</translation>
    </message>
    <message>
        <source>Stop the recording where it is</source>
        <translation>Oprirea înregistrării în punctul curent</translation>
    </message>
    <message>
        <source>Play the recording into the prompter</source>
        <translation>Redarea înregistrării în sufleor</translation>
    </message>
    <message>
        <source>Stop rehearsing</source>
        <translation>Oprire repetiție</translation>
    </message>
    <message>
        <source>Back to listening to calls</source>
        <translation>Înapoi la ascultarea apelurilor</translation>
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
        <translation>Sufleor</translation>
    </message>
    <message>
        <source>Speech recognition while a conversation is happening, and suggestions written to your own instructions. Both are charged by the minute.</source>
        <translation>Recunoașterea vorbirii în timp ce are loc o conversație și sugestii scrise după propriile instrucțiuni. Ambele se taxează la minut.</translation>
    </message>
    <message>
        <source>Allow the prompter to be used</source>
        <translation>Permiterea utilizării sufleorului</translation>
    </message>
    <message>
        <source>The other party&apos;s voice is sent to a recogniser as it is spoken, which is no less than recording them. Where Settings → Recording asks for them to be told first, a prompter starts only after they have been.</source>
        <translation>Vocea celeilalte părți este trimisă unui motor de recunoaștere chiar în timp ce vorbește, ceea ce nu e cu nimic mai puțin decât înregistrarea ei. Acolo unde Setări → Înregistrare cere ca ea să fie informată mai întâi, un sufleor pornește doar după ce a fost informată.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Dimensiunea textului</translation>
    </message>
    <message>
        <source>The prompter is read while you are talking, often from further away than the rest of the phone. Choose a size you can take in without leaning towards the screen.</source>
        <translation>Sufleorul este citit în timp ce vorbiți, adesea de mai departe decât restul telefonului. Alegeți o dimensiune pe care o puteți citi fără să vă aplecați spre ecran.</translation>
    </message>
    <message numerus="yes">
        <source>Transcript and suggestions: %n pixel(s)</source>
        <translation>
            <numerusform>Transcriere și sugestii: %n pixel</numerusform>
            <numerusform>Transcriere și sugestii: %n pixeli</numerusform>
            <numerusform>Transcriere și sugestii: %n de pixeli</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat the newest line above the columns</source>
        <translation>Repetarea celei mai noi linii deasupra coloanelor</translation>
    </message>
    <message>
        <source>The newest line stays in sight above the columns, large enough to read at a glance. Drag the divider under it to make it taller. Press any line to keep it there; press the newest one to follow again.</source>
        <translation>Cea mai nouă linie rămâne vizibilă deasupra coloanelor, suficient de mare pentru a fi citită dintr-o privire. Trageți separatorul de sub ea pentru a o face mai înaltă. Apăsați orice linie pentru a o fixa acolo; apăsați-o pe cea mai nouă pentru a urmări din nou.</translation>
    </message>
    <message numerus="yes">
        <source>The repeated line: %n pixel(s)</source>
        <translation>
            <numerusform>Linia repetată: %n pixel</numerusform>
            <numerusform>Linia repetată: %n pixeli</numerusform>
            <numerusform>Linia repetată: %n de pixeli</numerusform>
        </translation>
    </message>
    <message>
        <source>Assistants</source>
        <translation>Asistenți</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adăugare</translation>
    </message>
    <message>
        <source>Each one listens to a conversation as it happens and writes something into the prompter&apos;s window: the words as they are said, a translation of them, or a suggestion for what to say next. You choose which to run when you start a prompter.</source>
        <translation>Fiecare ascultă o conversație în timp ce are loc și scrie ceva în fereastra sufleorului: cuvintele pe măsură ce sunt spuse, o traducere a lor sau o sugestie pentru ce să spuneți mai departe. Alegeți pe care să-l rulați când porniți un sufleor.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>modificată</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>dezactivată</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Mutare în sus</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Mutare în jos</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurare valori implicite</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Readuce instrucțiunile și regulile așa cum au venit cu programul. Modelele de limbaj nu sunt atinse.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Cheltuieli</translation>
    </message>
    <message>
        <source>Separate from what the rules may spend on finished conversations. A month of summaries must not be able to silence a prompter in the middle of a conversation.</source>
        <translation>Separat de ce pot cheltui regulile pe conversațiile încheiate. O lună de rezumate nu trebuie să poată reduce la tăcere un sufleor în mijlocul unei conversații.</translation>
    </message>
    <message>
        <source>Recognisers, a month</source>
        <translation>Motoare de recunoaștere, pe lună</translation>
    </message>
    <message>
        <source>Reached, a running prompter stops at the end of the reply it is on — never mid-word. Empty is no ceiling.</source>
        <translation>La atingerea ei, un sufleor în funcțiune se oprește la sfârșitul replicii curente — niciodată în mijlocul unui cuvânt. Gol înseamnă fără plafon.</translation>
    </message>
    <message>
        <source>Models, a month</source>
        <translation>Modele, pe lună</translation>
    </message>
    <message>
        <source>Reached, the prompting stops and the subtitles carry on — which is worth having on its own. Empty is no ceiling.</source>
        <translation>La atingerea ei, sugestiile se opresc, iar subtitrările continuă — ceea ce merită oricum. Gol înseamnă fără plafon.</translation>
    </message>
    <message>
        <source>Recognisers are added under Transcription and models under Processing. A prompter is offered once a recogniser and a model have been chosen and tested — neither works until it has an address or a key.</source>
        <translation>Motoarele de recunoaștere se adaugă la Transcriere, iar modelele la Procesare. Un sufleor este oferit după ce au fost aleși și testați un motor de recunoaștere și un model — niciunul nu funcționează până nu are o adresă sau o cheie.</translation>
    </message>
</context>
<context>
    <name>Tail</name>
    <message>
        <source>— %1 s missing —</source>
        <translation>— lipsesc %1 s —</translation>
    </message>
    <message>
        <source>%1 · about %2 replies</source>
        <translation>%1 · aproximativ %2 replici</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Copy every suggestion</source>
        <translation>Copiere toate sugestiile</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Copiere transcriere completă</translation>
    </message>
    <message>
        <source>Copy this suggestion</source>
        <translation>Copiere sugestie</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Copiere linie</translation>
    </message>
</context>
</TS>
