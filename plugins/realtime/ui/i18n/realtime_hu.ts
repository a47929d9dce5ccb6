<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>PrompterAct</name>
    <message>
        <source>Prompter</source>
        <translation>Súgó</translation>
    </message>
</context>
<context>
    <name>PrompterWindow</name>
    <message>
        <source>Prompter</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Asszisztens</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Indítás</translation>
    </message>
    <message>
        <source>Do not start after all</source>
        <translation>Mégse induljon el</translation>
    </message>
    <message>
        <source>Stop listening. What was said stays on the screen.</source>
        <translation>Figyelés leállítása. Ami elhangzott, a képernyőn marad.</translation>
    </message>
    <message>
        <source>Start listening to this call</source>
        <translation>A hívás figyelésének indítása</translation>
    </message>
    <message>
        <source>Prompt me</source>
        <translation>Súgás kérése</translation>
    </message>
    <message>
        <source>End the reply</source>
        <translation>Válasz lezárása</translation>
    </message>
    <message>
        <source>End the reply here and suggest what to say</source>
        <translation>A válasz lezárása itt, és javaslat arra, mit mondjak</translation>
    </message>
    <message>
        <source>End the reply here, so the next one starts clean</source>
        <translation>A válasz lezárása itt, hogy a következő tisztán kezdődjön</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Forget what is on the screen</source>
        <translation>A képernyőn lévők elfelejtése</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportálás…</translation>
    </message>
    <message>
        <source>Write both columns to a file, with their times</source>
        <translation>Mindkét oszlop fájlba írása, időpontokkal</translation>
    </message>
    <message>
        <source>Rehearse…</source>
        <translation>Gyakorlás…</translation>
    </message>
    <message>
        <source>Try an assistant out on a recording instead of a call</source>
        <translation>Asszisztens kipróbálása egy felvételen hívás helyett</translation>
    </message>
    <message>
        <source>Copy this</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Follow the newest</source>
        <translation>A legújabb követése</translation>
    </message>
    <message>
        <source>Stop holding this one</source>
        <translation>A sor elengedése</translation>
    </message>
    <message>
        <source>The newest line appears here</source>
        <translation>A legújabb sor itt jelenik meg</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Átirat</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Még semmi</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Javaslatok</translation>
    </message>
    <message>
        <source>No suggestions yet</source>
        <translation>Még nincsenek javaslatok</translation>
    </message>
    <message>
        <source>Clear the prompter?</source>
        <translation>Törli a súgót?</translation>
    </message>
    <message>
        <source>Both columns go, and so does the conversation the next suggestion would have been built from. What has already been filed against a recording is kept. Clearing cannot be undone.</source>
        <translation>Mindkét oszlop törlődik, és vele az a beszélgetés is, amelyből a következő javaslat készült volna. Ami már egy felvételhez lett csatolva, megmarad. A törlés nem vonható vissza.</translation>
    </message>
    <message>
        <source>Save the prompter</source>
        <translation>A súgó mentése</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Szövegfájlok (*.txt)</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Táblázatok (*.csv)</translation>
    </message>
    <message>
        <source>Rehearse against a file</source>
        <translation>Gyakorlás egy fájlon</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Hangfájlok (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>No conversations in the library yet</source>
        <translation>Még nincs beszélgetés a tárban</translation>
    </message>
    <message>
        <source>A file on this computer…</source>
        <translation>Egy fájl ezen a számítógépen…</translation>
    </message>
</context>
<context>
    <name>Realtime</name>
    <message>
        <source>Prompter</source>
        <translation>Súgó</translation>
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
        <translation>Szünet</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Lejátszás</translation>
    </message>
    <message>
        <source>Stop the recording where it is</source>
        <translation>A felvétel megállítása ezen a ponton</translation>
    </message>
    <message>
        <source>Play the recording into the prompter</source>
        <translation>A felvétel lejátszása a súgóba</translation>
    </message>
    <message>
        <source>Stop rehearsing</source>
        <translation>Gyakorlás befejezése</translation>
    </message>
    <message>
        <source>Back to listening to calls</source>
        <translation>Vissza a hívások figyeléséhez</translation>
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
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Speech recognition while a conversation is happening, and suggestions written to your own instructions. Both are charged by the minute.</source>
        <translation>Beszédfelismerés beszélgetés közben, és a saját utasításai szerint írt javaslatok. Mindkettőért percdíjat számítanak fel.</translation>
    </message>
    <message>
        <source>Allow the prompter to be used</source>
        <translation>A súgó használatának engedélyezése</translation>
    </message>
    <message>
        <source>The other party&apos;s voice is sent to a recogniser as it is spoken, which is no less than recording them. Where Settings → Recording asks for them to be told first, a prompter starts only after they have been.</source>
        <translation>A másik fél hangja beszéd közben egy beszédfelismerőhöz kerül, ami semmivel sem kevesebb, mint a felvétel. Ahol a Beállítások → Felvétel előírja, hogy előbb tájékoztatni kell őket, a súgó csak a tájékoztatás után indul el.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Betűméret</translation>
    </message>
    <message>
        <source>The prompter is read while you are talking, often from further away than the rest of the phone. Choose a size you can take in without leaning towards the screen.</source>
        <translation>A súgót beszéd közben olvassa, gyakran messzebbről, mint a telefon többi részét. Válasszon olyan méretet, amelyet a képernyő felé hajolás nélkül is el tud olvasni.</translation>
    </message>
    <message numerus="yes">
        <source>Transcript and suggestions: %n pixel(s)</source>
        <translation>
            <numerusform>Átirat és javaslatok: %n képpont</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat the newest line above the columns</source>
        <translation>A legújabb sor megismétlése az oszlopok felett</translation>
    </message>
    <message>
        <source>The newest line stays in sight above the columns, large enough to read at a glance. Drag the divider under it to make it taller. Press any line to keep it there; press the newest one to follow again.</source>
        <translation>A legújabb sor az oszlopok felett látható marad, elég nagyban ahhoz, hogy egy pillantással olvasható legyen. Húzza az alatta lévő elválasztót, hogy magasabb legyen. Nyomjon meg bármely sort, hogy ott maradjon; nyomja meg a legújabbat, hogy ismét kövesse.</translation>
    </message>
    <message numerus="yes">
        <source>The repeated line: %n pixel(s)</source>
        <translation>
            <numerusform>A megismételt sor: %n képpont</numerusform>
        </translation>
    </message>
    <message>
        <source>Assistants</source>
        <translation>Asszisztensek</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Each one listens to a conversation as it happens and writes something into the prompter&apos;s window: the words as they are said, a translation of them, or a suggestion for what to say next. You choose which to run when you start a prompter.</source>
        <translation>Mindegyik figyeli a beszélgetést, miközben zajlik, és ír valamit a súgó ablakába: a szavakat elhangzásuk közben, azok fordítását, vagy javaslatot arra, mit mondjon legközelebb. Hogy melyek fussanak, azt a súgó indításakor választja ki.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>módosítva</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>ki</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Mozgatás fel</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Mozgatás le</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Alapértelmezések visszaállítása</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Visszaállítja a promptokat és a szabályokat a programmal érkezett állapotba. A nyelvi modelljei érintetlenek maradnak.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Költségek</translation>
    </message>
    <message>
        <source>Separate from what the rules may spend on finished conversations. A month of summaries must not be able to silence a prompter in the middle of a conversation.</source>
        <translation>Független attól, mennyit költhetnek a szabályok a befejezett beszélgetésekre. Egy havi összefoglaló-mennyiség nem némíthatja el a súgót egy beszélgetés közepén.</translation>
    </message>
    <message>
        <source>Recognisers, a month</source>
        <translation>Beszédfelismerők, havonta</translation>
    </message>
    <message>
        <source>Reached, a running prompter stops at the end of the reply it is on — never mid-word. Empty is no ceiling.</source>
        <translation>Ha eléri, a futó súgó annak a válasznak a végén áll le, amelyen éppen van — soha nem szó közben. Üresen nincs plafon.</translation>
    </message>
    <message>
        <source>Models, a month</source>
        <translation>Modellek, havonta</translation>
    </message>
    <message>
        <source>Reached, the prompting stops and the subtitles carry on — which is worth having on its own. Empty is no ceiling.</source>
        <translation>Ha eléri, a súgás leáll, a feliratok pedig folytatódnak — ami önmagában is hasznos. Üresen nincs plafon.</translation>
    </message>
    <message>
        <source>Recognisers are added under Transcription and models under Processing. A prompter is offered once a recogniser and a model have been chosen and tested — neither works until it has an address or a key.</source>
        <translation>A beszédfelismerőket az Átirat, a modelleket a Feldolgozás alatt lehet hozzáadni. A súgó akkor érhető el, ha egy beszédfelismerő és egy modell ki van választva és tesztelve — egyik sem működik, amíg nincs címe vagy kulcsa.</translation>
    </message>
</context>
<context>
    <name>Tail</name>
    <message>
        <source>— %1 s missing —</source>
        <translation>— %1 mp hiányzik —</translation>
    </message>
    <message>
        <source>%1 · about %2 replies</source>
        <translation>%1 · kb. %2 válasz</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Copy every suggestion</source>
        <translation>Minden javaslat másolása</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>A teljes átirat másolása</translation>
    </message>
    <message>
        <source>Copy this suggestion</source>
        <translation>A javaslat másolása</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>A sor másolása</translation>
    </message>
</context>
</TS>
