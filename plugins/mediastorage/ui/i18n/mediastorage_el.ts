<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>FilterRow</name>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Εκκαθάριση αναζήτησης</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <extracomment>The tip on the button in the corner of the recordings window, which opens that window&apos;s own menu of acts.</extracomment>
        <translation>Ενέργειες</translation>
    </message>
</context>
<context>
    <name>ImportNote</name>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <extracomment>How many conversations an import brought into the library.</extracomment>
        <translation>
            <numerusform>Εισήχθη %n συνομιλία.</numerusform>
            <numerusform>Εισήχθησαν %n συνομιλίες.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <extracomment>How many of the chosen files an import refused.</extracomment>
        <translation>
            <numerusform>%n αρχείο δεν ήταν δυνατό να διαβαστεί ως εγγραφή.</numerusform>
            <numerusform>%n αρχεία δεν ήταν δυνατό να διαβαστούν ως εγγραφές.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be saved.</source>
        <translation>Δεν ήταν δυνατή η αποθήκευση της λίστας.</translation>
    </message>
</context>
<context>
    <name>LibraryArea</name>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Δεν είναι δυνατή η εμφάνιση των εγγραφών: η βάση δεδομένων δεν άνοιξε. Το τηλέφωνο εξακολουθεί να κάνει εγγραφές, και τα αρχεία βρίσκονται εκεί που ορίζουν οι ρυθμίσεις.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Τίποτα δεν ταιριάζει με αυτό που αναζητάτε.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Δεν έχει γίνει ακόμη καμία εγγραφή. Πατήστε Εγγραφή κατά τη διάρκεια μιας κλήσης ή ορίστε στις Ρυθμίσεις να γίνεται εγγραφή κάθε κλήσης.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Φόρτωση…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Εμφάνιση παλαιότερων συνομιλιών</translation>
    </message>
</context>
<context>
    <name>LibraryDialogs</name>
    <message>
        <source>Import conversations</source>
        <translation>Εισαγωγή συνομιλιών</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Αρχεία ήχου (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <extracomment>A spreadsheet of the conversations on the screen.</extracomment>
        <translation>Αποθήκευση λίστας</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Υπολογιστικά φύλλα (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Αποθήκευση εγγραφής</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Αρχεία ήχου (*.mp3)</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Διαγραφή αυτής της εγγραφής;</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Διαγράφεται και ο ήχος. Δεν διατηρείται τίποτα για τη συνομιλία. Η διαγραφή δεν αναιρείται.</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Δεν είναι συνομιλία;</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>Η εγγραφή διαγράφεται. Η εφαρμογή %1 δεν θα καταγράφεται πλέον· οι Ρυθμίσεις → Καταγραφή δείχνουν τι εξαιρείται και επιτρέπουν την αφαίρεσή του από τη λίστα. Η διαγραφή δεν αναιρείται.</translation>
    </message>
    <message>
        <source>Name this conversation</source>
        <translation>Ονομασία αυτής της συνομιλίας</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Αποθήκευση</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Πώς ονομάζεται αυτή η συνομιλία. Πήρε το όνομα του αρχείου από το οποίο εισήχθη.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Πώς ονομάζεται αυτή η συνομιλία. Πήρε το όνομα της εφαρμογής όπου ακούστηκε.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Εμφανίζεται δίπλα στο όνομα που έχει ήδη αυτή η συνομιλία. Αφήστε το κενό αν δεν θέλετε τίποτα.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
</context>
<context>
    <name>MediaStorage</name>
    <message>
        <source>Recordings</source>
        <translation>Εγγραφές</translation>
    </message>
</context>
<context>
    <name>RangeCalendar</name>
    <message>
        <source>The month before</source>
        <translation>Προηγούμενος μήνας</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Επόμενος μήνας</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Τώρα την τελευταία ημέρα. Η ίδια ημέρα ξανά σημαίνει μία μόνο ημέρα.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Πατήστε την πρώτη ημέρα και μετά την τελευταία.</translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 people</source>
        <translation>%1 άτομα</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>ο ήχος διαγράφηκε</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>εγγραφή</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Να μη διατηρείται</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Διατήρηση αυτής</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Μετονομασία</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Δεν είναι συνομιλία</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Διαγραφή αυτής της εγγραφής</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Εγγραφές</translation>
    </message>
</context>
<context>
    <name>RecordingsBody</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>One call</source>
        <translation>Μία κλήση</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Όλες οι κλήσεις</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Εισερχόμενες</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Εξερχόμενες</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Καταγεγραμμένες</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Εισαγμένες</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Διατηρημένες</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Διασκέψεις</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Οποτεδήποτε</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Σήμερα</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Χθες</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Τελευταίες 7 ημέρες</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Επιλογή ημερομηνιών…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Περίοδος</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Any category</source>
        <translation>Οποιαδήποτε κατηγορία</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Κατηγορία</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Οποιαδήποτε ετικέτα ή σημαία</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Σήμανση</translation>
    </message>
    <message>
        <source>Import from file(s)</source>
        <translation>Εισαγωγή από αρχείο(α)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Εξαγωγή σε CSV</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Εγώ</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Άλλη πλευρά</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Και οι δύο</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Παύση</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Αναπαραγωγή</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>Ο ήχος δεν διατηρείται πλέον: τον διέγραψε ένας κανόνας διατήρησης.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Δεν ήταν δυνατό το άνοιγμα αυτής της εγγραφής: το αρχείο δεν βρίσκεται εκεί όπου λέει η βιβλιοθήκη ή κάτι άλλο το αντικατέστησε.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Αυτή η συνομιλία ηχογραφείται τώρα. Μπορεί να αναπαραχθεί μόλις σταματήσει η εγγραφή.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Αποθήκευση αντιγράφου αυτής της εγγραφής · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Κλείσιμο αυτής της συνομιλίας</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Ταχύτητα αναπαραγωγής</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Ποια φωνή θα ακούτε</translation>
    </message>
    <message>
        <source>Transcribe or ask a model…</source>
        <extracomment>The one button above a conversation that makes something new out of it: a transcript from a recogniser or an answer from a language model.</extracomment>
        <translation>Απομαγνητοφώνηση ή ερώτηση σε μοντέλο…</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <extracomment>A transcription that gave up; %n is how many times it was tried.</extracomment>
        <translation>
            <numerusform>εγκαταλείφθηκε μετά από %n προσπάθεια</numerusform>
            <numerusform>εγκαταλείφθηκε μετά από %n προσπάθειες</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>εγκαταλείφθηκε</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>ακρόαση</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>σε αναμονή</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>What is happening and how long it has been happening, as in &quot;2 under way · 6:12&quot;.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Απόκρυψη</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Εμφάνιση</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Εκκαθάριση αποτυχιών</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <extracomment>On a failed job, puts the provider&apos;s own words on the clipboard.</extracomment>
        <translation>Αντιγραφή του σφάλματος</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
</context>
</TS>
