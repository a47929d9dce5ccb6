<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Adăugare</translation>
    </message>
    <message>
        <source>high</source>
        <comment>marks a red flag whose occurrences are serious unless the model says otherwise</comment>
        <translation>ridicată</translation>
    </message>
    <message>
        <source>deleted</source>
        <comment>marks a dictionary entry that is no longer offered</comment>
        <translation>ștearsă</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Dicționare</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Unde poate fi clasată o conversație, cu ce poate fi etichetată sau pentru ce poate fi semnalată. Aceste liste sunt ce li se arată modelelor și din ce trebuie să aleagă, așa că un răspuns este mereu ceva ce puteți căuta mai târziu.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <comment>a tick above the dictionaries, whether entries that are no longer offered are listed as well</comment>
        <translation>Afișare șterse</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorii</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>Despre ce a fost conversația; se alege una pe conversație.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etichete</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Marcaje care pot fi toate adevărate pentru aceeași conversație.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Semnale de alarmă</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Lucruri care merită atenția cuiva. Fiecare găsit este păstrat cu cuvintele în care a fost găsit.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Indicații</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Ce se adaugă la fiecare instrucțiune despre forma răspunsului și limba în care să fie scris. Scrise în limba pe care o avea acest program când au fost completate dicționarele și lăsate neschimbate când schimbați limba — Reluare de la zero este ce le rescrie.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valori implicite</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Readuce fiecare dicționar așa cum a venit cu programul. Ce au deja atribuit conversațiile dumneavoastră rămâne neatins.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurare valori implicite</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Dicționare</translation>
    </message>
</context>
</TS>
