<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_RS">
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
        <translation>obrisano</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Rečnici</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Pod čim se razgovor može zavesti, čime označiti ili za šta obeležiti zastavicom. Ovi spiskovi su ono što se prikazuje modelima i između čega moraju da biraju, pa je odgovor uvek nešto što kasnije možete da pretražite.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <comment>a tick above the dictionaries, whether entries that are no longer offered are listed as well</comment>
        <translation>Prikaži obrisane</translation>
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
        <translation>Oznake koje sve mogu da važe za isti razgovor.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Crvene zastavice</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Stvari koje zaslužuju nečiju pažnju. Svaka pronađena čuva se sa rečima u kojima je pronađena.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Uputstva</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Šta se dodaje svakom upitu o obliku odgovora i jeziku na kome treba pisati. Napisana su na jeziku na kome je program bio kada su rečnici popunjeni i ne menjaju se kada ga promenite — „Počni ispočetka“ ih ponovo ispisuje.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Podrazumevano</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Vraća svaki rečnik onako kako je stigao sa programom. Ono pod čim su vaši razgovori već zavedeni ostaje netaknuto.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Vrati podrazumevano</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Rečnici</translation>
    </message>
</context>
</TS>
