<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>Diagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Διαγνωστικά</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Μετρητές</translation>
    </message>
</context>
<context>
    <name>DiagnosticsBody</name>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>αδρανής</translation>
    </message>
    <message>
        <source>dialling</source>
        <translation>κλήση</translation>
    </message>
    <message>
        <source>ringing out</source>
        <translation>κουδουνίζει εξερχόμενη</translation>
    </message>
    <message>
        <source>ringing in</source>
        <translation>κουδουνίζει εισερχόμενη</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>συνδεδεμένη</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>τερματίστηκε</translation>
    </message>
    <message>
        <source>%1:%2</source>
        <translation>%1:%2</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>άγνωστο</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 · %2 · %3</source>
        <translation>%1 · %2 · %3</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>No codec negotiated yet</source>
        <translation>Δεν έχει συμφωνηθεί ακόμη κωδικοποιητής</translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>%1 · encrypted</source>
        <translation>%1 · κρυπτογραφημένο</translation>
    </message>
    <message>
        <source>%1 · sending payload %2, receiving %3</source>
        <translation>%1 · αποστολή payload %2, λήψη %3</translation>
    </message>
    <message>
        <source>%1 (%2 in all)</source>
        <translation>%1 (%2 συνολικά)</translation>
    </message>
    <message>
        <source>Registrations accepted</source>
        <translation>Εγγραφές που έγιναν δεκτές</translation>
    </message>
    <message>
        <source>Registrations refused</source>
        <translation>Εγγραφές που απορρίφθηκαν</translation>
    </message>
    <message>
        <source>Calls arrived</source>
        <translation>Κλήσεις που έφτασαν</translation>
    </message>
    <message>
        <source>Calls placed</source>
        <translation>Κλήσεις που έγιναν</translation>
    </message>
    <message>
        <source>Calls answered</source>
        <translation>Κλήσεις που απαντήθηκαν</translation>
    </message>
    <message>
        <source>Calls missed</source>
        <translation>Αναπάντητες κλήσεις</translation>
    </message>
    <message>
        <source>Calls refused</source>
        <translation>Κλήσεις που απορρίφθηκαν</translation>
    </message>
    <message>
        <source>Calls failed</source>
        <translation>Κλήσεις που απέτυχαν</translation>
    </message>
    <message>
        <source>Requests to this phone</source>
        <translation>Αιτήματα προς αυτό το τηλέφωνο</translation>
    </message>
    <message>
        <source>Requests turned away</source>
        <translation>Αιτήματα που απορρίφθηκαν</translation>
    </message>
    <message>
        <source>Webhooks delivered</source>
        <translation>Webhooks που παραδόθηκαν</translation>
    </message>
    <message>
        <source>Webhooks failed</source>
        <translation>Webhooks που απέτυχαν</translation>
    </message>
    <message>
        <source>Webhooks dropped</source>
        <translation>Webhooks που απορρίφθηκαν</translation>
    </message>
    <message>
        <source>No calls at the moment.</source>
        <translation>Καμία κλήση αυτή τη στιγμή.</translation>
    </message>
    <message>
        <source>Nothing here matches what you typed.</source>
        <translation>Τίποτα εδώ δεν ταιριάζει με ό,τι πληκτρολογήσατε.</translation>
    </message>
    <message>
        <source>Nothing yet. This window starts empty every time it is opened.</source>
        <translation>Τίποτα ακόμη. Αυτό το παράθυρο ξεκινά κενό κάθε φορά που ανοίγει.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Επιλογή όλων</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Κλήσεις</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Εκκαθάριση</translation>
    </message>
    <message>
        <source>Calls are kept until this window is closed.</source>
        <translation>Οι κλήσεις διατηρούνται μέχρι να κλείσει αυτό το παράθυρο.</translation>
    </message>
    <message>
        <source>from %1 over %2</source>
        <translation>από %1 μέσω %2</translation>
    </message>
    <message>
        <source>to %1 over %2</source>
        <translation>προς %1 μέσω %2</translation>
    </message>
    <message>
        <source>Copy the message</source>
        <translation>Αντιγραφή του μηνύματος</translation>
    </message>
    <message numerus="yes">
        <source>%n older message(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n παλαιότερο μήνυμα αφαιρέθηκε για να μείνει μικρό αυτό το παράθυρο.</numerusform>
            <numerusform>%n παλαιότερα μηνύματα αφαιρέθηκαν για να μείνει μικρό αυτό το παράθυρο.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n older call(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n παλαιότερη κλήση αφαιρέθηκε για να μείνει μικρό αυτό το παράθυρο.</numerusform>
            <numerusform>%n παλαιότερες κλήσεις αφαιρέθηκαν για να μείνει μικρό αυτό το παράθυρο.</numerusform>
        </translation>
    </message>
    <message>
        <source>No audio yet</source>
        <translation>Δεν υπάρχει ακόμη ήχος</translation>
    </message>
    <message>
        <source>The audio has stopped; these are its last figures.</source>
        <translation>Ο ήχος σταμάτησε· αυτές είναι οι τελευταίες τιμές του.</translation>
    </message>
    <message>
        <source>RTP %1 → %2</source>
        <translation>RTP %1 → %2</translation>
    </message>
    <message>
        <source>Sent: %1 packets, %2, %3 lost</source>
        <translation>Απεσταλμένα: %1 πακέτα, %2, %3 χαμένα</translation>
    </message>
    <message>
        <source>Received: %1 packets, %2, %3 lost, %4 discarded</source>
        <translation>Ληφθέντα: %1 πακέτα, %2, %3 χαμένα, %4 απορρίφθηκαν</translation>
    </message>
    <message>
        <source>Jitter %1 · round trip %2</source>
        <translation>Jitter %1 · χρόνος μετ&apos; επιστροφής %2</translation>
    </message>
    <message>
        <source>The loss figure for what was sent is the far end&apos;s report, not ours.</source>
        <translation>Η τιμή απωλειών για τα απεσταλμένα προέρχεται από την αναφορά της άλλης άκρης, όχι από εμάς.</translation>
    </message>
    <message>
        <source>Totals since start</source>
        <translation>Σύνολα από την εκκίνηση</translation>
    </message>
</context>
<context>
    <name>SettingsDiagnostics</name>
    <message>
        <source>The path is on the clipboard</source>
        <translation>Η διαδρομή αντιγράφηκε στο πρόχειρο</translation>
    </message>
    <message>
        <source>Debugging</source>
        <translation>Αποσφαλμάτωση</translation>
    </message>
    <message>
        <source>Open the diagnostics</source>
        <translation>Άνοιγμα διαγνωστικών</translation>
    </message>
    <message>
        <source>Every SIP message this phone sends or receives, while it is happening, with the audio statistics of the calls that are up. It collects only while it is open and keeps nothing after it closes.</source>
        <translation>Κάθε μήνυμα SIP που στέλνει ή λαμβάνει αυτό το τηλέφωνο, τη στιγμή που συμβαίνει, μαζί με τα στατιστικά ήχου των ενεργών κλήσεων. Συλλέγει δεδομένα μόνο όσο είναι ανοιχτό και δεν κρατά τίποτα αφού κλείσει.</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Καταγραφή συμβάντων</translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation>Λεπτομέρεια καταγραφής</translation>
    </message>
    <message>
        <source>Takes effect straight away, including on a call that is already up — which is the one you want the record of. The most detailed setting writes down every SIP message; it is large, and passwords are removed from it before anything is written, so the file is safe to send with a support request.</source>
        <translation>Εφαρμόζεται αμέσως, ακόμη και σε μια κλήση που είναι ήδη σε εξέλιξη — αυτήν ακριβώς που θέλετε να καταγραφεί. Η πιο λεπτομερής ρύθμιση καταγράφει κάθε μήνυμα SIP· είναι μεγάλη, και οι κωδικοί πρόσβασης αφαιρούνται πριν γραφτεί οτιδήποτε, οπότε το αρχείο μπορεί να σταλεί με ασφάλεια μαζί με ένα αίτημα υποστήριξης.</translation>
    </message>
    <message>
        <source>Send a copy to the system log</source>
        <translation>Αποστολή αντιγράφου στο αρχείο καταγραφής του συστήματος</translation>
    </message>
    <message>
        <source>For a machine whose logs are collected centrally. The file below is written either way, and it is the one to attach to a support request.</source>
        <translation>Για υπολογιστή του οποίου τα αρχεία καταγραφής συλλέγονται κεντρικά. Το παρακάτω αρχείο γράφεται σε κάθε περίπτωση, και αυτό είναι που επισυνάπτεται σε ένα αίτημα υποστήριξης.</translation>
    </message>
    <message>
        <source>To read it</source>
        <translation>Για ανάγνωση</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Αρχεία</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Βάση δεδομένων</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Εγγραφές</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Αρχείο καταγραφής</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Άνοιγμα</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Εκκαθάριση</translation>
    </message>
    <message>
        <source>Clear the log just before you reproduce a problem. Clearing cannot be undone.</source>
        <translation>Καθαρίστε το αρχείο καταγραφής λίγο πριν αναπαραγάγετε ένα πρόβλημα. Η εκκαθάριση δεν αναιρείται.</translation>
    </message>
</context>
</TS>
