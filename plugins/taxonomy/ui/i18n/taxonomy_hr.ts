<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR">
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
        <translation>Rječnici</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Pod čim se razgovor može razvrstati, čime označiti ili za što obilježiti zastavicom. Ovi popisi su ono što se prikazuje modelima i između čega moraju birati, pa je odgovor uvijek nešto što kasnije možete pretražiti.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <comment>a tick above the dictionaries, whether entries that are no longer offered are listed as well</comment>
        <translation>Prikaži izbrisane</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorije</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>O čemu je razgovor bio; bira se jedna po razgovoru.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Oznake</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Oznake koje sve mogu vrijediti za isti razgovor.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Crvene zastavice</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Stvari koje zaslužuju nečiju pozornost. Svaka pronađena čuva se s riječima u kojima je pronađena.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Upute</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Što se dodaje svakom upitu o obliku odgovora i jeziku na kojem treba pisati. Napisane su na jeziku na kojem je program bio kad su rječnici popunjeni i ne mijenjaju se kad ga promijenite — „Počni ispočetka“ ih ponovno ispisuje.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Zadano</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Vraća svaki rječnik onakav kakav je stigao s programom. Ono pod čim su vaši razgovori već razvrstani ostaje netaknuto.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Vrati zadano</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Rječnici</translation>
    </message>
</context>
</TS>
