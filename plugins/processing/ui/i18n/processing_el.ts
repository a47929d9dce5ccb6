<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Processing</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Αυτή η συνομιλία απομαγνητοφωνείται τώρα.</translation>
    </message>
    <message>
        <source>%1…</source>
        <comment>a prompt that needs a question typed before it can run</comment>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <comment>the whole answer, as the button at the top does</comment>
        <translation>Αντιγραφή αυτής της απάντησης</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <comment>the request the phone sent and the answer it got back, as JSON; kept for an hour</comment>
        <translation>Αντιγραφή της ανταλλαγής με το μοντέλο</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <comment>one entry of a model&apos;s answer, such as a red flag, an action or a quotation</comment>
        <translation>Αντιγραφή αυτής της γραμμής</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <comment>shown while a model is still working on this conversation</comment>
        <translation>Γίνεται επεξεργασία…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Το μοντέλο δεν εντόπισε κόκκινες σημαίες σε αυτήν τη συνομιλία.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Το μοντέλο δεν έγραψε τίποτα για αυτήν τη συνομιλία.</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>puts what a model wrote on the clipboard</comment>
        <translation>Αντιγραφή</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Αποθήκευση ως…</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>throws away what a model wrote about this conversation</comment>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Διαγραφή αυτού;</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>%1: θα διαγραφεί. Η συνομιλία και η απομαγνητοφώνησή της διατηρούνται, και μπορείτε να το ζητήσετε ξανά. Η διαγραφή δεν αναιρείται.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Ερώτηση</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Η ερώτησή σας</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Το μοντέλο απαντά με βάση αυτήν τη συνομιλία.</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Αποθήκευση απάντησης</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Αρχεία κειμένου (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Όλα τα αρχεία (*)</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Επεξεργασία</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Processing</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <comment>the one switch that lets the rules below run</comment>
        <translation>Αυτόματη επεξεργασία συνομιλιών</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Όταν είναι ανενεργό, τίποτα δεν γίνεται μέχρι να το ζητήσετε στο παράθυρο εγγραφών. Όταν είναι ενεργό, εκτελούνται οι παρακάτω κανόνες — αυτοί μετατρέπουν μια συνομιλία σε σύνοψη, κατηγορία και όλα τα υπόλοιπα χωρίς να πατήσει κανείς τίποτα. Ένα μοντέλο στο cloud χρεώνει για καθένα από αυτά.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Γλωσσικά μοντέλα</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Αυτό που διαβάζει μια απομαγνητοφώνηση και γράφει γι&apos; αυτήν. Ένα μοντέλο στον δικό σας υπολογιστή κρατά κάθε συνομιλία εντός του οργανισμού και η λειτουργία του δεν κοστίζει τίποτα.</translation>
    </message>
    <message>
        <source>default</source>
        <comment>marks the model everything uses when nothing says otherwise</comment>
        <translation>προεπιλογή</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>ανενεργό</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Προτροπές</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Τι ερωτώνται τα μοντέλα. Όλες αυτές ήρθαν με το πρόγραμμα και όλες μπορείτε να τις αλλάξετε — και να τις επαναφέρετε.</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>marks a shipped prompt whose words somebody has changed</comment>
        <translation>τροποποιημένη</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>ανενεργή</translation>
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
        <source>Rules</source>
        <translation>Κανόνες</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Τι εκτελείται αυτόματα, με αυτή τη σειρά. Καθένας εκτελείται το πολύ μία φορά ανά συνομιλία.</translation>
    </message>
    <message>
        <source>Spending</source>
        <comment>the two monthly ceilings below</comment>
        <translation>Δαπάνες</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Όριο χρημάτων, μηνιαίο</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Όριο tokens, μηνιαίο</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Δύο όρια, στις δύο μονάδες με τις οποίες μετριέται ένας μήνας. Όταν εξαντληθεί οποιοδήποτε από τα δύο, οι κανόνες σταματούν μέχρι να αλλάξει ο μήνας. Ό,τι ζητάτε μόνοι σας δεν σταματά ποτέ.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Προεπιλογές</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Επαναφέρει τις προτροπές και τους κανόνες όπως ήρθαν με το πρόγραμμα. Τα γλωσσικά μοντέλα σας μένουν ανέγγιχτα.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Επαναφορά προεπιλογών</translation>
    </message>
</context>
</TS>
