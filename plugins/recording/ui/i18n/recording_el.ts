<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>Recording</name>
    <message>
        <source>Recording</source>
        <translation>Εγγραφή</translation>
    </message>
</context>
<context>
    <name>SettingsRecording</name>
    <message>
        <source>Recording</source>
        <translation>Εγγραφή</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Γραμμές</translation>
    </message>
    <message>
        <source>There are no lines yet.</source>
        <translation>Δεν υπάρχουν ακόμη γραμμές.</translation>
    </message>
    <message>
        <source>Recording starts when the call is answered and never before, so ringing and the numbers you dial are not in the file.</source>
        <translation>Η εγγραφή ξεκινά όταν απαντηθεί η κλήση και ποτέ νωρίτερα, οπότε το κουδούνισμα και οι αριθμοί που πληκτρολογείτε δεν περιέχονται στο αρχείο.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Συγκατάθεση</translation>
    </message>
    <message>
        <source>In many places — most of Europe, and several American states — recording a conversation without telling the other party is against the law. This is your decision to make.</source>
        <translation>Σε πολλά μέρη — στο μεγαλύτερο μέρος της Ευρώπης και σε αρκετές πολιτείες των ΗΠΑ — η εγγραφή συνομιλίας χωρίς ενημέρωση του συνομιλητή είναι παράνομη. Η απόφαση είναι δική σας.</translation>
    </message>
    <message>
        <source>The shipped chime</source>
        <translation>Ο ενσωματωμένος ήχος</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Επιλογή…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Επαναφορά</translation>
    </message>
    <message>
        <source>With nothing chosen the phone plays a short chime.</source>
        <translation>Αν δεν επιλεγεί τίποτα, το τηλέφωνο παίζει έναν σύντομο ήχο.</translation>
    </message>
    <message>
        <source>Choose the announcement</source>
        <translation>Επιλογή ανακοίνωσης</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Αρχεία ήχου (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Όλα τα αρχεία (*)</translation>
    </message>
    <message numerus="yes">
        <source>Tone interval: %n second(s)</source>
        <translation>
            <numerusform>Διάστημα τόνου: %n δευτερόλεπτο</numerusform>
            <numerusform>Διάστημα τόνου: %n δευτερόλεπτα</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the notice in the recording</source>
        <translation>Διατήρηση της ειδοποίησης στην εγγραφή</translation>
    </message>
    <message>
        <source>The announcement and the tone are played to the people on the call. Turn this on and they are in the file as well.</source>
        <translation>Η ανακοίνωση και ο τόνος ακούγονται στους συμμετέχοντες της κλήσης. Αν το ενεργοποιήσετε, περιέχονται και στο αρχείο.</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Διασκέψεις</translation>
    </message>
    <message>
        <source>A file for each person</source>
        <translation>Ένα αρχείο για κάθε άτομο</translation>
    </message>
    <message>
        <source>A call is one stereo file: you on one channel and everybody else on the other. In a conference the second channel is a mix, so an extra file per person is what makes a transcript able to say who said what.</source>
        <translation>Μια κλήση είναι ένα στερεοφωνικό αρχείο: εσείς στο ένα κανάλι και όλοι οι άλλοι στο άλλο. Σε μια διάσκεψη το δεύτερο κανάλι είναι μίξη, οπότε ένα επιπλέον αρχείο ανά άτομο επιτρέπει στην απομαγνητοφώνηση να δείξει ποιος είπε τι.</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Διατήρηση</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Περίοδος διατήρησης</translation>
    </message>
    <message>
        <source>Storage limit</source>
        <translation>Όριο αποθήκευσης</translation>
    </message>
    <message>
        <source>Per-person files</source>
        <translation>Αρχεία ανά άτομο</translation>
    </message>
    <message>
        <source>Disk space threshold</source>
        <translation>Κατώφλι χώρου στον δίσκο</translation>
    </message>
    <message>
        <source>A recording you have pinned is never deleted by any of these, and it still counts towards the limit. An hour of conversation is about 30 MB.</source>
        <translation>Μια εγγραφή που έχετε καρφιτσώσει δεν διαγράφεται ποτέ από κανέναν από αυτούς, αλλά εξακολουθεί να μετρά στο όριο. Μία ώρα συνομιλίας είναι περίπου 30 MB.</translation>
    </message>
</context>
</TS>
