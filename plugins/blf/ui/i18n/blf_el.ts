<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>Blf</name>
    <message>
        <source>Buttons</source>
        <translation>Πλήκτρα</translation>
    </message>
</context>
<context>
    <name>SettingsButtons</name>
    <message>
        <source>Buttons</source>
        <translation>Πλήκτρα</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>A button dials its number with one press. A button that watches its line also shows a lamp: green when the line is free, amber while it rings, red during a call, and grey when the switch will not say.</source>
        <translation>Ένα πλήκτρο καλεί τον αριθμό του με ένα πάτημα. Ένα πλήκτρο που παρακολουθεί τη γραμμή του δείχνει επίσης μια λυχνία: πράσινη όταν η γραμμή είναι ελεύθερη, πορτοκαλί όσο κουδουνίζει, κόκκινη κατά τη διάρκεια κλήσης και γκρι όταν το τηλεφωνικό κέντρο δεν την αναφέρει.</translation>
    </message>
    <message>
        <source>No buttons yet. Add one, and a panel appears beside the dialler.</source>
        <translation>Δεν υπάρχουν ακόμη πλήκτρα. Προσθέστε ένα και θα εμφανιστεί ένα πλαίσιο δίπλα στο πληκτρολόγιο κλήσης.</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Μετακίνηση πάνω</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Μετακίνηση κάτω</translation>
    </message>
</context>
</TS>
