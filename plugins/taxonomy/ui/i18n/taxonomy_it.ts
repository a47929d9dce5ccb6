<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>high</source>
        <comment>marks a red flag whose occurrences are serious unless the model says otherwise</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>deleted</source>
        <comment>marks a dictionary entry that is no longer offered</comment>
        <translation>eliminata</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Dizionari</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Ciò sotto cui una conversazione può essere classificata, etichettata o segnalata. Questi elenchi sono ciò che i modelli vedono e tra cui devono scegliere, quindi una risposta è sempre qualcosa che potrai cercare in seguito.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <comment>a tick above the dictionaries, whether entries that are no longer offered are listed as well</comment>
        <translation>Mostra eliminate</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorie</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>L&apos;argomento della conversazione; se ne sceglie una per conversazione.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etichette</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Etichette che possono valere tutte per la stessa conversazione.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Segnali d&apos;allarme</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Cose che meritano l&apos;attenzione di qualcuno. Ognuna trovata viene conservata con le parole in cui è stata trovata.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Istruzioni</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Ciò che viene aggiunto a ogni prompt riguardo alla forma della risposta e alla lingua in cui scriverla. Scritte nella lingua del programma al momento in cui i dizionari sono stati compilati, e lasciate invariate se la cambi — è Ricomincia da capo che le riscrive.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valori predefiniti</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Riporta ogni dizionario com&apos;era incluso nel programma. Le classificazioni già assegnate alle tue conversazioni restano intatte.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Ripristina i valori predefiniti</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Dizionari</translation>
    </message>
</context>
</TS>
