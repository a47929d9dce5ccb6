<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl_SI">
<context>
    <name>PrompterAct</name>
    <message>
        <source>Prompter</source>
        <translation>Šepetalec</translation>
    </message>
</context>
<context>
    <name>PrompterWindow</name>
    <message>
        <source>Prompter</source>
        <translation>Šepetalec</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Pomočnik</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ustavi</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Začni</translation>
    </message>
    <message>
        <source>Do not start after all</source>
        <translation>Vseeno ne začni</translation>
    </message>
    <message>
        <source>Stop listening. What was said stays on the screen.</source>
        <translation>Nehaj poslušati. Kar je bilo rečeno, ostane na zaslonu.</translation>
    </message>
    <message>
        <source>Start listening to this call</source>
        <translation>Začni poslušati ta klic</translation>
    </message>
    <message>
        <source>Prompt me</source>
        <translation>Prišepni mi</translation>
    </message>
    <message>
        <source>End the reply</source>
        <translation>Končaj repliko</translation>
    </message>
    <message>
        <source>End the reply here and suggest what to say</source>
        <translation>Tu končaj repliko in predlagaj, kaj naj rečem</translation>
    </message>
    <message>
        <source>End the reply here, so the next one starts clean</source>
        <translation>Tu končaj repliko, da se naslednja začne na čisto</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Počisti</translation>
    </message>
    <message>
        <source>Forget what is on the screen</source>
        <translation>Pozabi, kar je na zaslonu</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Izvozi …</translation>
    </message>
    <message>
        <source>Write both columns to a file, with their times</source>
        <translation>Zapiši oba stolpca v datoteko, s časi</translation>
    </message>
    <message>
        <source>Rehearse…</source>
        <translation>Vadi …</translation>
    </message>
    <message>
        <source>Try an assistant out on a recording instead of a call</source>
        <translation>Preizkusi pomočnika na posnetku namesto na klicu</translation>
    </message>
    <message>
        <source>Copy this</source>
        <translation>Kopiraj to</translation>
    </message>
    <message>
        <source>Follow the newest</source>
        <translation>Sledi najnovejšemu</translation>
    </message>
    <message>
        <source>Stop holding this one</source>
        <translation>Ne zadržuj več te vrstice</translation>
    </message>
    <message>
        <source>The newest line appears here</source>
        <translation>Najnovejša vrstica se pojavi tukaj</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Prepis</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Še nič</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Predlogi</translation>
    </message>
    <message>
        <source>No suggestions yet</source>
        <translation>Predlogov še ni</translation>
    </message>
    <message>
        <source>Clear the prompter?</source>
        <translation>Počistiti šepetalca?</translation>
    </message>
    <message>
        <source>Both columns go, and so does the conversation the next suggestion would have been built from. What has already been filed against a recording is kept. Clearing cannot be undone.</source>
        <translation>Oba stolpca izgineta, z njima pa tudi pogovor, iz katerega bi nastal naslednji predlog. Kar je že shranjeno ob posnetku, se ohrani. Čiščenja ni mogoče razveljaviti.</translation>
    </message>
    <message>
        <source>Save the prompter</source>
        <translation>Shrani šepetalca</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Besedilne datoteke (*.txt)</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Preglednice (*.csv)</translation>
    </message>
    <message>
        <source>Rehearse against a file</source>
        <translation>Vaja z datoteko</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Zvočne datoteke (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>No conversations in the library yet</source>
        <translation>V knjižnici še ni pogovorov</translation>
    </message>
    <message>
        <source>A file on this computer…</source>
        <translation>Datoteka v tem računalniku …</translation>
    </message>
</context>
<context>
    <name>Realtime</name>
    <message>
        <source>Prompter</source>
        <translation>Šepetalec</translation>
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
        <translation>Premor</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Predvajaj</translation>
    </message>
    <message>
        <source>Stop the recording where it is</source>
        <translation>Ustavi posnetek, kjer je</translation>
    </message>
    <message>
        <source>Play the recording into the prompter</source>
        <translation>Predvajaj posnetek v šepetalca</translation>
    </message>
    <message>
        <source>Stop rehearsing</source>
        <translation>Končaj vajo</translation>
    </message>
    <message>
        <source>Back to listening to calls</source>
        <translation>Nazaj na poslušanje klicev</translation>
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
        <translation>Šepetalec</translation>
    </message>
    <message>
        <source>Speech recognition while a conversation is happening, and suggestions written to your own instructions. Both are charged by the minute.</source>
        <translation>Razpoznavanje govora med pogovorom in predlogi, napisani po vaših navodilih. Oboje se zaračunava po minutah.</translation>
    </message>
    <message>
        <source>Allow the prompter to be used</source>
        <translation>Dovoli uporabo šepetalca</translation>
    </message>
    <message>
        <source>The other party&apos;s voice is sent to a recogniser as it is spoken, which is no less than recording them. Where Settings → Recording asks for them to be told first, a prompter starts only after they have been.</source>
        <translation>Glas druge strani se pošilja razpoznavalniku med govorjenjem, kar ni nič manj kot snemanje. Kjer Nastavitve → Snemanje zahtevajo, da je druga stran najprej obveščena, se šepetalec začne šele, ko je bila obveščena.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Velikost besedila</translation>
    </message>
    <message>
        <source>The prompter is read while you are talking, often from further away than the rest of the phone. Choose a size you can take in without leaning towards the screen.</source>
        <translation>Šepetalca berete med govorjenjem, pogosto z večje razdalje kot preostanek telefona. Izberite velikost, ki jo lahko preberete, ne da bi se nagibali k zaslonu.</translation>
    </message>
    <message numerus="yes">
        <source>Transcript and suggestions: %n pixel(s)</source>
        <translation>
            <numerusform>Prepis in predlogi: %n slikovna pika</numerusform>
            <numerusform>Prepis in predlogi: %n slikovni piki</numerusform>
            <numerusform>Prepis in predlogi: %n slikovne pike</numerusform>
            <numerusform>Prepis in predlogi: %n slikovnih pik</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat the newest line above the columns</source>
        <translation>Ponovi najnovejšo vrstico nad stolpcema</translation>
    </message>
    <message>
        <source>The newest line stays in sight above the columns, large enough to read at a glance. Drag the divider under it to make it taller. Press any line to keep it there; press the newest one to follow again.</source>
        <translation>Najnovejša vrstica ostane na očeh nad stolpcema, dovolj velika, da jo preberete na prvi pogled. Povlecite ločilnik pod njo, da jo povečate. Pritisnite katero koli vrstico, da jo zadržite tam; pritisnite najnovejšo, da spet sledite.</translation>
    </message>
    <message numerus="yes">
        <source>The repeated line: %n pixel(s)</source>
        <translation>
            <numerusform>Ponovljena vrstica: %n slikovna pika</numerusform>
            <numerusform>Ponovljena vrstica: %n slikovni piki</numerusform>
            <numerusform>Ponovljena vrstica: %n slikovne pike</numerusform>
            <numerusform>Ponovljena vrstica: %n slikovnih pik</numerusform>
        </translation>
    </message>
    <message>
        <source>Assistants</source>
        <translation>Pomočniki</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Each one listens to a conversation as it happens and writes something into the prompter&apos;s window: the words as they are said, a translation of them, or a suggestion for what to say next. You choose which to run when you start a prompter.</source>
        <translation>Vsak pomočnik posluša pogovor med potekom in piše nekaj v okno šepetalca: besede, kot so izgovorjene, njihov prevod ali predlog, kaj reči naslednje. Katere zagnati, izberete, ko zaženete šepetalca.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>spremenjen</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>izklopljen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Premakni gor</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Premakni dol</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Obnovi privzeto</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Pozive in pravila vrne v stanje, v katerem so prišla s programom. Vaši jezikovni modeli ostanejo nedotaknjeni.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Poraba</translation>
    </message>
    <message>
        <source>Separate from what the rules may spend on finished conversations. A month of summaries must not be able to silence a prompter in the middle of a conversation.</source>
        <translation>Ločeno od tega, kar smejo pravila porabiti za končane pogovore. Mesec povzetkov ne sme utišati šepetalca sredi pogovora.</translation>
    </message>
    <message>
        <source>Recognisers, a month</source>
        <translation>Razpoznavalniki, mesečno</translation>
    </message>
    <message>
        <source>Reached, a running prompter stops at the end of the reply it is on — never mid-word. Empty is no ceiling.</source>
        <translation>Ko je dosežena, se delujoči šepetalec ustavi na koncu trenutne replike — nikoli sredi besede. Prazno pomeni brez zgornje meje.</translation>
    </message>
    <message>
        <source>Models, a month</source>
        <translation>Modeli, mesečno</translation>
    </message>
    <message>
        <source>Reached, the prompting stops and the subtitles carry on — which is worth having on its own. Empty is no ceiling.</source>
        <translation>Ko je dosežena, se šepetanje ustavi, podnapisi pa tečejo naprej — kar je vredno tudi samo po sebi. Prazno pomeni brez zgornje meje.</translation>
    </message>
    <message>
        <source>Recognisers are added under Transcription and models under Processing. A prompter is offered once a recogniser and a model have been chosen and tested — neither works until it has an address or a key.</source>
        <translation>Razpoznavalniki se dodajajo pod »Prepis«, modeli pa pod »Obdelava«. Šepetalec je na voljo, ko sta razpoznavalnik in model izbrana in preizkušena — noben ne deluje, dokler nima naslova ali ključa.</translation>
    </message>
</context>
<context>
    <name>Tail</name>
    <message>
        <source>— %1 s missing —</source>
        <translation>— manjka %1 s —</translation>
    </message>
    <message>
        <source>%1 · about %2 replies</source>
        <translation>%1 · približno %2 replik</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Copy every suggestion</source>
        <translation>Kopiraj vse predloge</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Kopiraj celoten prepis</translation>
    </message>
    <message>
        <source>Copy this suggestion</source>
        <translation>Kopiraj ta predlog</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopiraj to vrstico</translation>
    </message>
</context>
</TS>
