<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Pridať</translation>
    </message>
    <message>
        <source>high</source>
        <comment>marks a red flag whose occurrences are serious unless the model says otherwise</comment>
        <translation>vysoká</translation>
    </message>
    <message>
        <source>deleted</source>
        <comment>marks a dictionary entry that is no longer offered</comment>
        <translation>odstránené</translation>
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
        <translation>Pod čo môže byť rozhovor zaradený, čím označený a čo sa v ňom môže zistiť. Tieto zoznamy sa ukazujú modelom a modely z nich musia vyberať, takže odpoveď je vždy niečo, čo sa dá neskôr vyhľadať.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <comment>a tick above the dictionaries, whether entries that are no longer offered are listed as well</comment>
        <translation>Zobraziť odstránené</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategórie</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>Čoho sa rozhovor týkal; pre každý rozhovor sa vyberá jedna.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Štítky</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Označenia, ktoré môžu platiť pre ten istý rozhovor súčasne.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Varovné signály</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Veci, ktoré si zaslúžia niečiu pozornosť. Každý nájdený výskyt sa uchová spolu so slovami, v ktorých sa našiel.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Inštrukcie</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Čo sa pridáva ku každému promptu o forme odpovede a jazyku, v ktorom má byť napísaná. Zapísané v jazyku, v ktorom bol program, keď sa slovníky plnili, a pri jeho zmene zostáva bez zmeny — prepíše ich až Začať odznova.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predvolené</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Vráti každý slovník do stavu, v akom bol dodaný s programom. To, pod čím sú vaše rozhovory už zaradené, zostane bez zmeny.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Obnoviť predvolené</translation>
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
