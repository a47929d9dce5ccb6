<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>high</source>
        <comment>marks a red flag whose occurrences are serious unless the model says otherwise</comment>
        <translation>hoog</translation>
    </message>
    <message>
        <source>deleted</source>
        <comment>marks a dictionary entry that is no longer offered</comment>
        <translation>verwijderd</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Woordenlijsten</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Waaronder een gesprek kan worden ingedeeld, waarmee het kan worden gelabeld of waarvoor het kan worden gemarkeerd. Deze lijsten krijgen de modellen te zien en daaruit moeten ze kiezen, zodat een antwoord altijd iets is waarop je later kunt zoeken.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <comment>a tick above the dictionaries, whether entries that are no longer offered are listed as well</comment>
        <translation>Verwijderde tonen</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorieën</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>Waar het gesprek over ging; per gesprek wordt er één gekozen.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Labels die allemaal op hetzelfde gesprek van toepassing kunnen zijn.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Rode vlaggen</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Dingen die iemands aandacht verdienen. Elke gevonden vlag wordt bewaard met de woorden waarin hij werd gevonden.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructies</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Wat aan elke prompt wordt toegevoegd over de vorm van het antwoord en de taal waarin het moet worden geschreven. Geschreven in de taal die dit programma had toen de woordenlijsten werden gevuld, en ongemoeid gelaten als je die wijzigt — Opnieuw beginnen is wat ze herschrijft.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standaardwaarden</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Zet elke woordenlijst terug zoals die met het programma werd meegeleverd. Waaronder je gesprekken al zijn ingedeeld, blijft ongemoeid.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Standaard herstellen</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Woordenlijsten</translation>
    </message>
</context>
</TS>
