<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Ενοποίηση</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Cut</source>
        <translation>Αποκοπή</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Επικόλληση</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Αποθηκεύτηκε — πληκτρολογήστε για αντικατάσταση</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhooks</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Ενημέρωση άλλου συστήματος για τις κλήσεις</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Για κάθε συμβάν που επιλέγετε παρακάτω αποστέλλεται ένα αίτημα.</translation>
    </message>
    <message>
        <source>Address, for example </source>
        <translation>Διεύθυνση, για παράδειγμα </translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Μέθοδος</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Συμβάντα</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Διεύθυνση</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Πρότυπο ερωτήματος</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Αυτό το τηλέφωνο δεν γνωρίζει: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Για παράδειγμα: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Μπορείτε να χρησιμοποιήσετε: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Εξουσιοδότηση</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Όνομα κεφαλίδας</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Τιμή κεφαλίδας</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Αποστολή δοκιμαστικού συμβάντος</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Στέλνει ένα συμβάν για μια κλήση που δεν έγινε ποτέ.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Τοπικός έλεγχος</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Να επιτρέπεται σε άλλα προγράμματα αυτού του υπολογιστή να χειρίζονται το τηλέφωνο</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below, it may read and it may control calls: anything that can run a program here can pick up your telephone. With a token, it can also change what is stored.</source>
        <translation>Ένα μικρό περιβάλλον web που απαντά μόνο σε αυτόν τον υπολογιστή — τίποτα στο δίκτυο δεν έχει πρόσβαση σε αυτό. Χωρίς διακριτικό παρακάτω, μπορεί να διαβάζει και να ελέγχει κλήσεις: οτιδήποτε μπορεί να εκτελέσει πρόγραμμα εδώ μπορεί να σηκώσει το τηλέφωνό σας. Με διακριτικό, μπορεί επίσης να αλλάζει όσα είναι αποθηκευμένα.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Θύρα</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Διακριτικό</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Πρόσβαση</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Άνοιγμα της σελίδας του API</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Η διεύθυνση απαντά με μια λίστα όλων όσων εξυπηρετεί, στα αγγλικά, με συνδέσμους που μπορείτε να ακολουθήσετε από ένα πρόγραμμα περιήγησης.</translation>
    </message>
</context>
</TS>
