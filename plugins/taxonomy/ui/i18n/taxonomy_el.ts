<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>high</source>
        <comment>marks a red flag whose occurrences are serious unless the model says otherwise</comment>
        <translation>υψηλή</translation>
    </message>
    <message>
        <source>deleted</source>
        <comment>marks a dictionary entry that is no longer offered</comment>
        <translation>διαγραμμένη</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Λεξικά</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Κάτω από τι μπορεί να αρχειοθετηθεί, με τι να επισημανθεί ή για τι να σημαδευτεί μια συνομιλία. Αυτές οι λίστες είναι όσα βλέπουν τα μοντέλα και από όσα πρέπει να επιλέξουν, ώστε μια απάντηση να είναι πάντα κάτι που μπορείτε να αναζητήσετε αργότερα.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <comment>a tick above the dictionaries, whether entries that are no longer offered are listed as well</comment>
        <translation>Εμφάνιση διαγραμμένων</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Κατηγορίες</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>Το θέμα της συνομιλίας· επιλέγεται μία ανά συνομιλία.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Ετικέτες</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Χαρακτηρισμοί που μπορεί να ισχύουν όλοι για την ίδια συνομιλία.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Κόκκινες σημαίες</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Ζητήματα που αξίζουν την προσοχή κάποιου. Καθένα που εντοπίζεται διατηρείται μαζί με τις λέξεις όπου εντοπίστηκε.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Οδηγίες</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Ό,τι προστίθεται σε κάθε προτροπή σχετικά με τη μορφή της απάντησης και τη γλώσσα στην οποία θα γραφτεί. Γράφτηκαν στη γλώσσα που είχε αυτό το πρόγραμμα όταν συμπληρώθηκαν τα λεξικά, και δεν αλλάζουν όταν την αλλάζετε — η Νέα αρχή είναι αυτή που τις ξαναγράφει.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Προεπιλογές</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Επαναφέρει κάθε λεξικό όπως ήρθε με το πρόγραμμα. Ό,τι έχει ήδη αρχειοθετηθεί στις συνομιλίες σας μένει ανέγγιχτο.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Επαναφορά προεπιλογών</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Λεξικά</translation>
    </message>
</context>
</TS>
