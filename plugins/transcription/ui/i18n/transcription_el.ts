<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>ReadingPanel</name>
    <message>
        <source>Transcription</source>
        <translation>Απομαγνητοφώνηση</translation>
    </message>
    <message>
        <source>This conversation is still being recorded</source>
        <translation>Αυτή η συνομιλία ηχογραφείται ακόμη</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here</source>
        <translation>Ο ήχος αυτής της συνομιλίας δεν υπάρχει πια</translation>
    </message>
    <message>
        <source>No recogniser is set up yet. Add one in Settings, under Transcription.</source>
        <translation>Δεν έχει ρυθμιστεί ακόμη μηχανή αναγνώρισης. Προσθέστε μία στις Ρυθμίσεις, στην ενότητα Απομαγνητοφώνηση.</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (προεπιλογή)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Listening to it…</source>
        <translation>Ακρόαση…</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed. Set up a recogniser in the settings, then press Transcribe.</source>
        <translation>Αυτή η συνομιλία δεν έχει απομαγνητοφωνηθεί. Ρυθμίστε μια μηχανή αναγνώρισης στις ρυθμίσεις και πατήστε Απομαγνητοφώνηση.</translation>
    </message>
    <message>
        <source>The recogniser heard nothing in this conversation. That is usually silence, a call too short to hear, or the wrong language — try another recogniser from the list above.</source>
        <translation>Η μηχανή αναγνώρισης δεν άκουσε τίποτα σε αυτήν τη συνομιλία. Συνήθως πρόκειται για σιωπή, για κλήση πολύ σύντομη για να ακουστεί ή για λάθος γλώσσα — δοκιμάστε άλλη μηχανή αναγνώρισης από την παραπάνω λίστα.</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Αντιγραφή αυτής της γραμμής</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Αντιγραφή ολόκληρης της απομαγνητοφώνησης</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Απομαγνητοφώνηση</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now</source>
        <translation>Αυτή η συνομιλία απομαγνητοφωνείται τώρα</translation>
    </message>
    <message>
        <source>Send this conversation to the recogniser</source>
        <translation>Αποστολή αυτής της συνομιλίας στη μηχανή αναγνώρισης</translation>
    </message>
    <message>
        <source>Use this transcription</source>
        <translation>Χρήση αυτής της απομαγνητοφώνησης</translation>
    </message>
    <message>
        <source>Make this the transcription that searching and the summaries use</source>
        <translation>Να χρησιμοποιείται αυτή η απομαγνητοφώνηση για την αναζήτηση και τις συνόψεις</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Αποθήκευση ως…</translation>
    </message>
    <message>
        <source>Delete this transcription</source>
        <translation>Διαγραφή αυτής της απομαγνητοφώνησης</translation>
    </message>
    <message>
        <source>As text</source>
        <translation>Ως κείμενο</translation>
    </message>
    <message>
        <source>As subtitles (SRT)</source>
        <translation>Ως υπότιτλοι (SRT)</translation>
    </message>
    <message>
        <source>As subtitles (VTT)</source>
        <translation>Ως υπότιτλοι (VTT)</translation>
    </message>
    <message>
        <source>Source (JSON)</source>
        <translation>Πηγή (JSON)</translation>
    </message>
    <message>
        <source>Delete this transcription?</source>
        <translation>Διαγραφή αυτής της απομαγνητοφώνησης;</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>The conversation and its sound are untouched. What the recogniser made of it goes, and so does its own answer beside the file.</source>
        <translation>Η συνομιλία και ο ήχος της μένουν ανέγγιχτα. Διαγράφεται ό,τι παρήγαγε η μηχανή αναγνώρισης, καθώς και η αρχική της απάντηση δίπλα στο αρχείο.</translation>
    </message>
    <message>
        <source>Save the transcript</source>
        <translation>Αποθήκευση απομαγνητοφώνησης</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Αρχεία κειμένου (*.txt)</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.vtt)</source>
        <translation>Υπότιτλοι (*.srt *.vtt)</translation>
    </message>
    <message>
        <source>Data files (*.json)</source>
        <translation>Αρχεία δεδομένων (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Όλα τα αρχεία (*)</translation>
    </message>
</context>
<context>
    <name>SettingsTranscription</name>
    <message>
        <source>by default</source>
        <comment>marks the recogniser used for a job when nothing says otherwise; follows the sentence saying what the recogniser can do</comment>
        <translation>από προεπιλογή</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Press to change</source>
        <translation>Πατήστε για αλλαγή</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Απομαγνητοφώνηση</translation>
    </message>
    <message>
        <source>A conversation is transcribed when you ask for it in the recordings window — or by itself, if you have turned processing on under Processing. A recogniser on your own machine costs nothing to run; one in the cloud charges by the minute of audio.</source>
        <translation>Μια συνομιλία απομαγνητοφωνείται όταν το ζητήσετε στο παράθυρο εγγραφών — ή αυτόματα, αν έχετε ενεργοποιήσει την επεξεργασία στην ενότητα Επεξεργασία. Μια μηχανή αναγνώρισης στον δικό σας υπολογιστή δεν κοστίζει τίποτα· μια στο cloud χρεώνει ανά λεπτό ήχου.</translation>
    </message>
    <message>
        <source>Recognisers</source>
        <translation>Μηχανές αναγνώρισης</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Nothing is set up yet. A Whisper server on your own machine keeps every conversation in the building; OpenAI needs a key and an internet connection.</source>
        <translation>Δεν έχει ρυθμιστεί ακόμη τίποτα. Ένας διακομιστής Whisper στον δικό σας υπολογιστή κρατά κάθε συνομιλία εντός του οργανισμού· το OpenAI χρειάζεται κλειδί και σύνδεση στο διαδίκτυο.</translation>
    </message>
    <message>
        <source>Transcribes recorded conversations</source>
        <translation>Απομαγνητοφωνεί ηχογραφημένες συνομιλίες</translation>
    </message>
    <message>
        <source>Listens while a conversation is happening</source>
        <translation>Ακούει όσο διεξάγεται μια συνομιλία</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a recogniser</comment>
        <translation>ανενεργή</translation>
    </message>
</context>
<context>
    <name>Transcription</name>
    <message>
        <source>Transcription</source>
        <translation>Απομαγνητοφώνηση</translation>
    </message>
</context>
</TS>
