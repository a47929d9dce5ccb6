<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl_SI">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>high</source>
        <comment>marks a red flag whose occurrences are serious unless the model says otherwise</comment>
        <translation>visoko</translation>
    </message>
    <message>
        <source>deleted</source>
        <comment>marks a dictionary entry that is no longer offered</comment>
        <translation>izbrisano</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Slovarji</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Pod kaj je mogoče uvrstiti pogovor, s čim ga označiti ali zaradi česa ga zaznamovati. Ti seznami so tisto, kar vidijo modeli in med čimer morajo izbirati, zato je odgovor vedno nekaj, kar lahko pozneje poiščete.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <comment>a tick above the dictionaries, whether entries that are no longer offered are listed as well</comment>
        <translation>Pokaži izbrisane</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorije</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>O čem je bil pogovor; za vsak pogovor se izbere ena.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Oznake</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Oznake, ki lahko vse veljajo za isti pogovor.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Rdeče zastavice</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Stvari, vredne nečije pozornosti. Vsaka najdena se hrani skupaj z besedami, v katerih je bila najdena.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Navodila</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Kar se doda vsakemu pozivu o obliki odgovora in jeziku, v katerem naj bo napisan. Napisana so v jeziku, v katerem je bil program, ko so se slovarji napolnili, in se ne spremenijo, ko ga spremenite — na novo jih napiše »Začni znova«.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Privzeto</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Vsak slovar vrne v stanje, v katerem je prišel s programom. Kamor so vaši pogovori že uvrščeni, ostane nedotaknjeno.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Obnovi privzeto</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Slovarji</translation>
    </message>
</context>
</TS>
