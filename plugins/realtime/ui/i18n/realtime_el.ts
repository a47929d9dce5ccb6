<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>PrompterAct</name>
    <message>
        <source>Prompter</source>
        <translation>Υποβολέας</translation>
    </message>
</context>
<context>
    <name>PrompterWindow</name>
    <message>
        <source>Prompter</source>
        <translation>Υποβολέας</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Βοηθός</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Διακοπή</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Έναρξη</translation>
    </message>
    <message>
        <source>Do not start after all</source>
        <translation>Τελικά να μην ξεκινήσει</translation>
    </message>
    <message>
        <source>Stop listening. What was said stays on the screen.</source>
        <translation>Διακοπή ακρόασης. Ό,τι ειπώθηκε παραμένει στην οθόνη.</translation>
    </message>
    <message>
        <source>Start listening to this call</source>
        <translation>Έναρξη ακρόασης αυτής της κλήσης</translation>
    </message>
    <message>
        <source>Prompt me</source>
        <translation>Υπόδειξη</translation>
    </message>
    <message>
        <source>End the reply</source>
        <translation>Τέλος απάντησης</translation>
    </message>
    <message>
        <source>End the reply here and suggest what to say</source>
        <translation>Τέλος της απάντησης εδώ και πρόταση για το τι να πείτε</translation>
    </message>
    <message>
        <source>End the reply here, so the next one starts clean</source>
        <translation>Τέλος της απάντησης εδώ, ώστε η επόμενη να ξεκινά καθαρά</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Εκκαθάριση</translation>
    </message>
    <message>
        <source>Forget what is on the screen</source>
        <translation>Απαλοιφή όσων βρίσκονται στην οθόνη</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Εξαγωγή…</translation>
    </message>
    <message>
        <source>Write both columns to a file, with their times</source>
        <translation>Εγγραφή και των δύο στηλών σε αρχείο, με τους χρόνους τους</translation>
    </message>
    <message>
        <source>Rehearse…</source>
        <translation>Πρόβα…</translation>
    </message>
    <message>
        <source>Try an assistant out on a recording instead of a call</source>
        <translation>Δοκιμή ενός βοηθού σε μια εγγραφή αντί για κλήση</translation>
    </message>
    <message>
        <source>Copy this</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Follow the newest</source>
        <translation>Παρακολούθηση της νεότερης</translation>
    </message>
    <message>
        <source>Stop holding this one</source>
        <translation>Να μη διατηρείται αυτή</translation>
    </message>
    <message>
        <source>The newest line appears here</source>
        <translation>Η νεότερη γραμμή εμφανίζεται εδώ</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Απομαγνητοφώνηση</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Τίποτα ακόμη</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Προτάσεις</translation>
    </message>
    <message>
        <source>No suggestions yet</source>
        <translation>Δεν υπάρχουν ακόμη προτάσεις</translation>
    </message>
    <message>
        <source>Clear the prompter?</source>
        <translation>Εκκαθάριση του υποβολέα;</translation>
    </message>
    <message>
        <source>Both columns go, and so does the conversation the next suggestion would have been built from. What has already been filed against a recording is kept. Clearing cannot be undone.</source>
        <translation>Διαγράφονται και οι δύο στήλες, καθώς και η συνομιλία από την οποία θα προέκυπτε η επόμενη πρόταση. Ό,τι έχει ήδη αρχειοθετηθεί σε μια εγγραφή διατηρείται. Η εκκαθάριση δεν αναιρείται.</translation>
    </message>
    <message>
        <source>Save the prompter</source>
        <translation>Αποθήκευση του υποβολέα</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Αρχεία κειμένου (*.txt)</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Υπολογιστικά φύλλα (*.csv)</translation>
    </message>
    <message>
        <source>Rehearse against a file</source>
        <translation>Πρόβα με αρχείο</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Αρχεία ήχου (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>No conversations in the library yet</source>
        <translation>Δεν υπάρχουν ακόμη συνομιλίες στη βιβλιοθήκη</translation>
    </message>
    <message>
        <source>A file on this computer…</source>
        <translation>Αρχείο σε αυτόν τον υπολογιστή…</translation>
    </message>
</context>
<context>
    <name>Realtime</name>
    <message>
        <source>Prompter</source>
        <translation>Υποβολέας</translation>
    </message>
</context>
<context>
    <name>RehearsalBar</name>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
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
        <source>Stop the recording where it is</source>
        <translation>Διακοπή της εγγραφής στο σημείο όπου βρίσκεται</translation>
    </message>
    <message>
        <source>Play the recording into the prompter</source>
        <translation>Αναπαραγωγή της εγγραφής στον υποβολέα</translation>
    </message>
    <message>
        <source>Stop rehearsing</source>
        <translation>Διακοπή πρόβας</translation>
    </message>
    <message>
        <source>Back to listening to calls</source>
        <translation>Επιστροφή στην ακρόαση κλήσεων</translation>
    </message>
</context>
<context>
    <name>RehearsalChooser</name>
    <message>
        <source>%1 · %2 · %3</source>
        <translation>%1 · %2 · %3</translation>
    </message>
</context>
<context>
    <name>SettingsRealtime</name>
    <message>
        <source>Prompter</source>
        <translation>Υποβολέας</translation>
    </message>
    <message>
        <source>Speech recognition while a conversation is happening, and suggestions written to your own instructions. Both are charged by the minute.</source>
        <translation>Αναγνώριση ομιλίας όσο διεξάγεται μια συνομιλία και προτάσεις σύμφωνα με τις δικές σας οδηγίες. Και τα δύο χρεώνονται ανά λεπτό.</translation>
    </message>
    <message>
        <source>Allow the prompter to be used</source>
        <translation>Να επιτρέπεται η χρήση του υποβολέα</translation>
    </message>
    <message>
        <source>The other party&apos;s voice is sent to a recogniser as it is spoken, which is no less than recording them. Where Settings → Recording asks for them to be told first, a prompter starts only after they have been.</source>
        <translation>Η φωνή του συνομιλητή αποστέλλεται σε μια μηχανή αναγνώρισης τη στιγμή που μιλά, κάτι που ισοδυναμεί με εγγραφή του. Όπου οι Ρυθμίσεις → Εγγραφή απαιτούν να ενημερώνεται πρώτα, ένας υποβολέας ξεκινά μόνο αφού ενημερωθεί.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Μέγεθος κειμένου</translation>
    </message>
    <message>
        <source>The prompter is read while you are talking, often from further away than the rest of the phone. Choose a size you can take in without leaning towards the screen.</source>
        <translation>Τον υποβολέα τον διαβάζετε ενώ μιλάτε, συχνά από μεγαλύτερη απόσταση από ό,τι το υπόλοιπο τηλέφωνο. Επιλέξτε ένα μέγεθος που διαβάζεται χωρίς να σκύβετε προς την οθόνη.</translation>
    </message>
    <message numerus="yes">
        <source>Transcript and suggestions: %n pixel(s)</source>
        <translation>
            <numerusform>Απομαγνητοφώνηση και προτάσεις: %n pixel</numerusform>
            <numerusform>Απομαγνητοφώνηση και προτάσεις: %n pixel</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat the newest line above the columns</source>
        <translation>Επανάληψη της νεότερης γραμμής πάνω από τις στήλες</translation>
    </message>
    <message>
        <source>The newest line stays in sight above the columns, large enough to read at a glance. Drag the divider under it to make it taller. Press any line to keep it there; press the newest one to follow again.</source>
        <translation>Η νεότερη γραμμή μένει ορατή πάνω από τις στήλες, αρκετά μεγάλη για να διαβάζεται με μια ματιά. Σύρετε το διαχωριστικό κάτω της για να τη μεγαλώσετε. Πατήστε οποιαδήποτε γραμμή για να μείνει εκεί· πατήστε τη νεότερη για να συνεχιστεί η παρακολούθηση.</translation>
    </message>
    <message numerus="yes">
        <source>The repeated line: %n pixel(s)</source>
        <translation>
            <numerusform>Η επαναλαμβανόμενη γραμμή: %n pixel</numerusform>
            <numerusform>Η επαναλαμβανόμενη γραμμή: %n pixel</numerusform>
        </translation>
    </message>
    <message>
        <source>Assistants</source>
        <translation>Βοηθοί</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Each one listens to a conversation as it happens and writes something into the prompter&apos;s window: the words as they are said, a translation of them, or a suggestion for what to say next. You choose which to run when you start a prompter.</source>
        <translation>Καθένας ακούει μια συνομιλία όσο διεξάγεται και γράφει κάτι στο παράθυρο του υποβολέα: τις λέξεις όπως λέγονται, μια μετάφρασή τους ή μια πρόταση για το τι να πείτε στη συνέχεια. Επιλέγετε ποιον θα εκτελέσετε όταν ξεκινάτε έναν υποβολέα.</translation>
    </message>
    <message>
        <source>changed</source>
        <translation>τροποποιημένος</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>ανενεργός</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Μετακίνηση πάνω</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Μετακίνηση κάτω</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Επαναφορά προεπιλογών</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Επαναφέρει τις προτροπές και τους κανόνες όπως ήρθαν με το πρόγραμμα. Τα γλωσσικά μοντέλα σας μένουν ανέγγιχτα.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Δαπάνες</translation>
    </message>
    <message>
        <source>Separate from what the rules may spend on finished conversations. A month of summaries must not be able to silence a prompter in the middle of a conversation.</source>
        <translation>Ξεχωριστά από όσα μπορούν να ξοδέψουν οι κανόνες για ολοκληρωμένες συνομιλίες. Οι συνόψεις ενός μήνα δεν πρέπει να μπορούν να σταματήσουν έναν υποβολέα στη μέση μιας συνομιλίας.</translation>
    </message>
    <message>
        <source>Recognisers, a month</source>
        <translation>Μηχανές αναγνώρισης, ανά μήνα</translation>
    </message>
    <message>
        <source>Reached, a running prompter stops at the end of the reply it is on — never mid-word. Empty is no ceiling.</source>
        <translation>Όταν εξαντληθεί, ένας υποβολέας σε λειτουργία σταματά στο τέλος της τρέχουσας απάντησης — ποτέ στη μέση μιας λέξης. Αν μείνει κενό, δεν υπάρχει όριο.</translation>
    </message>
    <message>
        <source>Models, a month</source>
        <translation>Μοντέλα, ανά μήνα</translation>
    </message>
    <message>
        <source>Reached, the prompting stops and the subtitles carry on — which is worth having on its own. Empty is no ceiling.</source>
        <translation>Όταν εξαντληθεί, οι προτάσεις σταματούν και οι υπότιτλοι συνεχίζουν — κάτι που αξίζει από μόνο του. Αν μείνει κενό, δεν υπάρχει όριο.</translation>
    </message>
    <message>
        <source>Recognisers are added under Transcription and models under Processing. A prompter is offered once a recogniser and a model have been chosen and tested — neither works until it has an address or a key.</source>
        <translation>Οι μηχανές αναγνώρισης προστίθενται στην ενότητα Απομαγνητοφώνηση και τα μοντέλα στην ενότητα Επεξεργασία. Ένας υποβολέας προσφέρεται μόλις επιλεγούν και δοκιμαστούν μια μηχανή αναγνώρισης και ένα μοντέλο — κανένα δεν λειτουργεί μέχρι να έχει διεύθυνση ή κλειδί.</translation>
    </message>
</context>
<context>
    <name>Tail</name>
    <message>
        <source>— %1 s missing —</source>
        <translation>— λείπουν %1 s —</translation>
    </message>
    <message>
        <source>%1 · about %2 replies</source>
        <translation>%1 · περίπου %2 απαντήσεις</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Copy every suggestion</source>
        <translation>Αντιγραφή όλων των προτάσεων</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Αντιγραφή ολόκληρης της απομαγνητοφώνησης</translation>
    </message>
    <message>
        <source>Copy this suggestion</source>
        <translation>Αντιγραφή αυτής της πρότασης</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Αντιγραφή αυτής της γραμμής</translation>
    </message>
</context>
</TS>
