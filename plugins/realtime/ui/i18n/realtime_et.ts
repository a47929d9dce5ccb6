<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et_EE">
<context>
    <name>PrompterAct</name>
    <message>
        <source>Prompter</source>
        <translation>Suflöör</translation>
    </message>
</context>
<context>
    <name>PrompterWindow</name>
    <message>
        <source>Prompter</source>
        <translation>Suflöör</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Peata</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Alusta</translation>
    </message>
    <message>
        <source>Do not start after all</source>
        <translation>Ära siiski alusta</translation>
    </message>
    <message>
        <source>Stop listening. What was said stays on the screen.</source>
        <translation>Lõpeta kuulamine. Öeldu jääb ekraanile.</translation>
    </message>
    <message>
        <source>Start listening to this call</source>
        <translation>Hakka seda kõnet kuulama</translation>
    </message>
    <message>
        <source>Prompt me</source>
        <translation>Sufleeri mulle</translation>
    </message>
    <message>
        <source>End the reply</source>
        <translation>Lõpeta vastus</translation>
    </message>
    <message>
        <source>End the reply here and suggest what to say</source>
        <translation>Lõpeta vastus siin ja soovita, mida öelda</translation>
    </message>
    <message>
        <source>End the reply here, so the next one starts clean</source>
        <translation>Lõpeta vastus siin, et järgmine algaks puhtalt</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tühjenda</translation>
    </message>
    <message>
        <source>Forget what is on the screen</source>
        <translation>Unusta ekraanil olev</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Ekspordi…</translation>
    </message>
    <message>
        <source>Write both columns to a file, with their times</source>
        <translation>Kirjuta mõlemad veerud koos aegadega faili</translation>
    </message>
    <message>
        <source>Rehearse…</source>
        <translation>Harjuta…</translation>
    </message>
    <message>
        <source>Try an assistant out on a recording instead of a call</source>
        <translation>Proovi assistenti kõne asemel lindistuse peal</translation>
    </message>
    <message>
        <source>Copy this</source>
        <translation>Kopeeri see</translation>
    </message>
    <message>
        <source>Follow the newest</source>
        <translation>Jälgi uusimat</translation>
    </message>
    <message>
        <source>Stop holding this one</source>
        <translation>Lõpeta selle hoidmine</translation>
    </message>
    <message>
        <source>The newest line appears here</source>
        <translation>Uusim rida ilmub siia</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Ärakiri</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Veel mitte midagi</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Soovitused</translation>
    </message>
    <message>
        <source>No suggestions yet</source>
        <translation>Soovitusi veel pole</translation>
    </message>
    <message>
        <source>Clear the prompter?</source>
        <translation>Kas tühjendada suflöör?</translation>
    </message>
    <message>
        <source>Both columns go, and so does the conversation the next suggestion would have been built from. What has already been filed against a recording is kept. Clearing cannot be undone.</source>
        <translation>Mõlemad veerud kaovad ja samuti vestlus, mille põhjal järgmine soovitus oleks koostatud. Lindistuse juurde juba talletatu säilib. Tühjendamist ei saa tagasi võtta.</translation>
    </message>
    <message>
        <source>Save the prompter</source>
        <translation>Salvesta suflöör</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstifailid (*.txt)</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Arvutustabelid (*.csv)</translation>
    </message>
    <message>
        <source>Rehearse against a file</source>
        <translation>Harjuta faili peal</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Helifailid (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>No conversations in the library yet</source>
        <translation>Kogus pole veel vestlusi</translation>
    </message>
    <message>
        <source>A file on this computer…</source>
        <translation>Fail selles arvutis…</translation>
    </message>
</context>
<context>
    <name>Realtime</name>
    <message>
        <source>Prompter</source>
        <translation>Suflöör</translation>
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
        <translation>Paus</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Esita</translation>
    </message>
    <message>
        <source>Stop the recording where it is</source>
        <translation>Peata lindistus selles kohas</translation>
    </message>
    <message>
        <source>Play the recording into the prompter</source>
        <translation>Esita lindistus suflöörile</translation>
    </message>
    <message>
        <source>Stop rehearsing</source>
        <translation>Lõpeta harjutamine</translation>
    </message>
    <message>
        <source>Back to listening to calls</source>
        <translation>Tagasi kõnede kuulamise juurde</translation>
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
        <translation>Suflöör</translation>
    </message>
    <message>
        <source>Speech recognition while a conversation is happening, and suggestions written to your own instructions. Both are charged by the minute.</source>
        <translation>Kõnetuvastus vestluse ajal ja sinu enda juhiste järgi kirjutatud soovitused. Mõlema eest võetakse tasu minutite kaupa.</translation>
    </message>
    <message>
        <source>Allow the prompter to be used</source>
        <translation>Luba suflööri kasutamine</translation>
    </message>
    <message>
        <source>The other party&apos;s voice is sent to a recogniser as it is spoken, which is no less than recording them. Where Settings → Recording asks for them to be told first, a prompter starts only after they have been.</source>
        <translation>Teise poole hääl saadetakse kõnetuvastajale rääkimise ajal, mis pole sugugi vähem kui nende lindistamine. Kui Seaded → Lindistamine nõuab, et neile antaks enne teada, käivitub suflöör alles pärast seda.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Teksti suurus</translation>
    </message>
    <message>
        <source>The prompter is read while you are talking, often from further away than the rest of the phone. Choose a size you can take in without leaning towards the screen.</source>
        <translation>Suflööri loetakse rääkimise ajal, sageli kaugemalt kui ülejäänud telefoni. Vali suurus, mida suudad lugeda ekraani poole kummardumata.</translation>
    </message>
    <message numerus="yes">
        <source>Transcript and suggestions: %n pixel(s)</source>
        <translation>
            <numerusform>Ärakiri ja soovitused: %n piksel</numerusform>
            <numerusform>Ärakiri ja soovitused: %n pikslit</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat the newest line above the columns</source>
        <translation>Korda uusimat rida veergude kohal</translation>
    </message>
    <message>
        <source>The newest line stays in sight above the columns, large enough to read at a glance. Drag the divider under it to make it taller. Press any line to keep it there; press the newest one to follow again.</source>
        <translation>Uusim rida jääb nähtavale veergude kohale, piisavalt suurena, et seda pilguga lugeda. Lohista selle all olevat eraldajat, et seda kõrgemaks teha. Vajuta suvalisel real, et see sinna jääks; vajuta uusimal, et taas jälgida.</translation>
    </message>
    <message numerus="yes">
        <source>The repeated line: %n pixel(s)</source>
        <translation>
            <numerusform>Korratud rida: %n piksel</numerusform>
            <numerusform>Korratud rida: %n pikslit</numerusform>
        </translation>
    </message>
    <message>
        <source>Assistants</source>
        <translation>Assistendid</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisa</translation>
    </message>
    <message>
        <source>Each one listens to a conversation as it happens and writes something into the prompter&apos;s window: the words as they are said, a translation of them, or a suggestion for what to say next. You choose which to run when you start a prompter.</source>
        <translation>Igaüks kuulab vestlust selle toimumise ajal ja kirjutab midagi suflööri aknasse: sõnad nende ütlemise ajal, nende tõlke või soovituse, mida järgmiseks öelda. Valid suflööri käivitamisel, millised neist töötavad.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>muudetud</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>väljas</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Liiguta üles</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Liiguta alla</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Taasta vaikeväärtused</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Taastab viibad ja reeglid sellisena, nagu need programmiga kaasa tulid. Sinu keelemudelid jäävad puutumata.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Kulud</translation>
    </message>
    <message>
        <source>Separate from what the rules may spend on finished conversations. A month of summaries must not be able to silence a prompter in the middle of a conversation.</source>
        <translation>Eraldi sellest, mida reeglid võivad lõppenud vestlustele kulutada. Kuu jagu kokkuvõtteid ei tohi suuta suflööri keset vestlust vaigistada.</translation>
    </message>
    <message>
        <source>Recognisers, a month</source>
        <translation>Kõnetuvastajad, kuus</translation>
    </message>
    <message>
        <source>Reached, a running prompter stops at the end of the reply it is on — never mid-word. Empty is no ceiling.</source>
        <translation>Kui lagi täitub, peatub töötav suflöör pooleli oleva vastuse lõpus — mitte kunagi keset sõna. Tühi tähendab lage pole.</translation>
    </message>
    <message>
        <source>Models, a month</source>
        <translation>Mudelid, kuus</translation>
    </message>
    <message>
        <source>Reached, the prompting stops and the subtitles carry on — which is worth having on its own. Empty is no ceiling.</source>
        <translation>Kui lagi täitub, suflööritöö peatub ja subtiitrid jätkuvad — mis on juba iseenesest väärt. Tühi tähendab lage pole.</translation>
    </message>
    <message>
        <source>Recognisers are added under Transcription and models under Processing. A prompter is offered once a recogniser and a model have been chosen and tested — neither works until it has an address or a key.</source>
        <translation>Kõnetuvastajad lisatakse jaotises Transkriptsioon ja mudelid jaotises Töötlemine. Suflöör muutub kättesaadavaks, kui kõnetuvastaja ja mudel on valitud ja testitud — kumbki ei tööta enne, kui sellel on aadress või võti.</translation>
    </message>
</context>
<context>
    <name>Tail</name>
    <message>
        <source>— %1 s missing —</source>
        <translation>— %1 s puudu —</translation>
    </message>
    <message>
        <source>%1 · about %2 replies</source>
        <translation>%1 · umbes %2 vastust</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Copy every suggestion</source>
        <translation>Kopeeri kõik soovitused</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Kopeeri kogu ärakiri</translation>
    </message>
    <message>
        <source>Copy this suggestion</source>
        <translation>Kopeeri see soovitus</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Kopeeri see rida</translation>
    </message>
</context>
</TS>
