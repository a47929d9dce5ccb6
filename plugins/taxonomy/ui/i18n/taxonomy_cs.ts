<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>high</source>
        <comment>marks a red flag whose occurrences are serious unless the model says otherwise</comment>
        <translation>vysoká</translation>
    </message>
    <message>
        <source>deleted</source>
        <comment>marks a dictionary entry that is no longer offered</comment>
        <translation>smazáno</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Slovníky</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Pod co může být rozhovor zařazen, čím označen a co v něm může být zjištěno. Tyto seznamy se ukazují modelům a modely z nich musí vybírat, takže odpověď je vždy něco, co lze později vyhledat.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <comment>a tick above the dictionaries, whether entries that are no longer offered are listed as well</comment>
        <translation>Zobrazit smazané</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>Čeho se rozhovor týkal; pro každý rozhovor se vybírá jedna.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Štítky</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Označení, která mohou platit pro tentýž rozhovor současně.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Varovné signály</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Věci, které si zaslouží něčí pozornost. Každý nalezený výskyt se uchová spolu se slovy, ve kterých byl nalezen.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrukce</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Co se přidává ke každému promptu o formě odpovědi a jazyce, ve kterém má být napsána. Zapsáno v jazyce, ve kterém program byl, když se slovníky plnily, a při jeho změně zůstává beze změny — přepíše je až Začít znovu.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Vrátí každý slovník do stavu, v jakém byl dodán s programem. To, pod čím jsou vaše rozhovory už zařazeny, zůstane beze změny.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Obnovit výchozí</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Slovníky</translation>
    </message>
</context>
</TS>
