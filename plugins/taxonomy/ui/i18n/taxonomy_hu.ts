<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>high</source>
        <comment>marks a red flag whose occurrences are serious unless the model says otherwise</comment>
        <translation>magas</translation>
    </message>
    <message>
        <source>deleted</source>
        <comment>marks a dictionary entry that is no longer offered</comment>
        <translation>törölve</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Szótárak</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Mi alá sorolható egy beszélgetés, milyen címkét kaphat, és mire kaphat jelzést. Ezeket a listákat látják a modellek, és ezekből kell választaniuk, így a válasz mindig olyasmi, amire később rá lehet keresni.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <comment>a tick above the dictionaries, whether entries that are no longer offered are listed as well</comment>
        <translation>Töröltek megjelenítése</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategóriák</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>Miről szólt a beszélgetés; beszélgetésenként egy választható.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Címkék</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Címkék, amelyek mind igazak lehetnek ugyanarra a beszélgetésre.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Figyelmeztető jelek</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Dolgok, amelyek figyelmet érdemelnek. Minden találat azokkal a szavakkal együtt tárolódik, amelyekben előfordult.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Utasítások</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Ami minden prompthoz hozzáadódik a válasz formájáról és arról, milyen nyelven kell írni. Azon a nyelven íródtak, amelyen a program a szótárak feltöltésekor volt, és nem változnak, ha a nyelvet módosítja — az Újrakezdés írja újra őket.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Alapértelmezések</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Minden szótárat visszaállít a programmal érkezett állapotba. Ahová a beszélgetései már be vannak sorolva, az érintetlen marad.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Alapértelmezések visszaállítása</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Szótárak</translation>
    </message>
</context>
</TS>
