<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>ContactsAct</name>
    <message>
        <source>Contacts</source>
        <translation>Επαφές</translation>
    </message>
</context>
<context>
    <name>ContactsTab</name>
    <message>
        <source>Contacts</source>
        <translation>Επαφές</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Γραμμή</translation>
    </message>
    <message>
        <source>The address book cannot be opened, so contacts cannot be shown or changed. The phone works as usual.</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του βιβλίου διευθύνσεων, οπότε οι επαφές δεν μπορούν να εμφανιστούν ή να αλλάξουν. Το τηλέφωνο λειτουργεί κανονικά.</translation>
    </message>
    <message>
        <source>No contacts yet. Add somebody, and their calls will arrive with their name.</source>
        <translation>Δεν υπάρχουν ακόμη επαφές. Προσθέστε κάποιον και οι κλήσεις του θα εμφανίζονται με το όνομά του.</translation>
    </message>
    <message>
        <source>Nothing here matches that.</source>
        <translation>Τίποτα εδώ δεν ταιριάζει.</translation>
    </message>
    <message>
        <source>%1 — this line is gone; calls go out on the current one</source>
        <translation>%1 — αυτή η γραμμή δεν υπάρχει πια· οι κλήσεις γίνονται από την τρέχουσα</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>A contact needs a name.</source>
        <translation>Μια επαφή χρειάζεται όνομα.</translation>
    </message>
    <message>
        <source>A contact needs a number.</source>
        <translation>Μια επαφή χρειάζεται αριθμό.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Εκκαθάριση αναζήτησης</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Κλήση</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>of a person</comment>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Αριθμός</translation>
    </message>
    <message>
        <source>Delete this contact?</source>
        <translation>Διαγραφή αυτής της επαφής;</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>%1 will be deleted. Calls already in the history keep the number.</source>
        <translation>Η επαφή %1 θα διαγραφεί. Οι κλήσεις που υπάρχουν ήδη στο ιστορικό διατηρούν τον αριθμό.</translation>
    </message>
</context>
<context>
    <name>Directory</name>
    <message>
        <source>Contacts and calls</source>
        <translation>Επαφές και κλήσεις</translation>
    </message>
</context>
</TS>
