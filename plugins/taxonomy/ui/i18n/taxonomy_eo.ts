<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo_001">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Aldoni</translation>
    </message>
    <message>
        <source>high</source>
        <comment>marks a red flag whose occurrences are serious unless the model says otherwise</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>deleted</source>
        <comment>marks a dictionary entry that is no longer offered</comment>
        <translation>forigita</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Vortaroj</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Sub kio konversacio povas esti klasita, per kio etikedita, aŭ pro kio markita. Ĉi tiuj listoj estas tio, kion la modeloj vidas kaj el kio ili devas elekti, do respondo ĉiam estas io, kion vi povos serĉi poste.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <comment>a tick above the dictionaries, whether entries that are no longer offered are listed as well</comment>
        <translation>Montri forigitajn</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorioj</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>Pri kio la konversacio temis; unu estas elektata po konversacio.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etikedoj</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Etikedoj, kiuj ĉiuj povas validi por la sama konversacio.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Alarmsignoj</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Aferoj, kiuj meritas ies atenton. Ĉiu trovita estas konservata kun la vortoj, en kiuj ĝi estis trovita.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instrukcioj</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Kio estas aldonata al ĉiu instigo pri la formo de la respondo kaj la lingvo, en kiu skribi ĝin. Skribitaj en la lingvo, kiun la programo havis, kiam la vortaroj estis plenigitaj, kaj lasitaj netuŝitaj, kiam vi ŝanĝas ĝin — Komenci denove estas tio, kio reskribas ilin.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Defaŭltoj</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Remetas ĉiun vortaron, kiel ĝi venis kun la programo. Sub kio viaj konversacioj jam estas klasitaj, restas netuŝita.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restarigi defaŭltojn</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Vortaroj</translation>
    </message>
</context>
</TS>
