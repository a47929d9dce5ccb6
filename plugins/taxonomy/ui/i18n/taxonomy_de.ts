<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>high</source>
        <comment>marks a red flag whose occurrences are serious unless the model says otherwise</comment>
        <translation>hoch</translation>
    </message>
    <message>
        <source>deleted</source>
        <comment>marks a dictionary entry that is no longer offered</comment>
        <translation>gelöscht</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Wörterbücher</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Worunter ein Gespräch eingeordnet, womit es verschlagwortet oder wofür es markiert werden kann. Diese Listen werden den Modellen gezeigt, und sie müssen daraus wählen – so ist eine Antwort immer etwas, wonach Sie später suchen können.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <comment>a tick above the dictionaries, whether entries that are no longer offered are listed as well</comment>
        <translation>Gelöschte anzeigen</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>Worum es in dem Gespräch ging; pro Gespräch wird eine gewählt.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Bezeichnungen, die alle auf dasselbe Gespräch zutreffen können.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Warnsignale</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Dinge, die jemandes Aufmerksamkeit verdienen. Jedes gefundene wird mit den Worten aufbewahrt, in denen es gefunden wurde.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anweisungen</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Was jedem Prompt zur Form der Antwort und zur Sprache, in der sie geschrieben wird, hinzugefügt wird. Geschrieben in der Sprache, die dieses Programm beim Füllen der Wörterbücher hatte, und unverändert, wenn Sie sie wechseln – „Neu beginnen“ schreibt sie neu.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Setzt alle Wörterbücher auf den Auslieferungszustand zurück. Wie Ihre Gespräche bereits eingeordnet sind, bleibt unangetastet.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Wörterbücher</translation>
    </message>
</context>
</TS>
