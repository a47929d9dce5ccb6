<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et_EE">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Lisa</translation>
    </message>
    <message>
        <source>high</source>
        <comment>marks a red flag whose occurrences are serious unless the model says otherwise</comment>
        <translation>kõrge</translation>
    </message>
    <message>
        <source>deleted</source>
        <comment>marks a dictionary entry that is no longer offered</comment>
        <translation>kustutatud</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Sõnastikud</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Mille alla võib vestluse liigitada, millega sildistada või mille eest märgistada. Neid loendeid näidatakse mudelitele ja nende hulgast peavad nad valima, seega on vastus alati midagi, mida saad hiljem otsida.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <comment>a tick above the dictionaries, whether entries that are no longer offered are listed as well</comment>
        <translation>Näita kustutatuid</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategooriad</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>Millest vestlus oli; iga vestluse kohta valitakse üks.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Sildid</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Sildid, mis võivad kõik kehtida sama vestluse kohta.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Ohumärgid</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Asjad, mis väärivad kellegi tähelepanu. Iga leid säilitatakse koos sõnadega, milles see leiti.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Juhised</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>See, mis lisatakse igale viibale vastuse kuju ja kirjutamiskeele kohta. Kirjutatud keeles, mis programmil oli sõnastike täitmise ajal, ja jäetakse keele muutmisel puutumata — need kirjutab ümber Alusta otsast.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Vaikeväärtused</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Taastab kõik sõnastikud sellisena, nagu need programmiga kaasa tulid. See, mille alla sinu vestlused on juba liigitatud, jääb puutumata.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Taasta vaikeväärtused</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Sõnastikud</translation>
    </message>
</context>
</TS>
