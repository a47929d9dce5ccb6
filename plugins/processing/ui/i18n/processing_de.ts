<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Processing</source>
        <translation>Verarbeitung</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Dieses Gespräch wird gerade transkribiert.</translation>
    </message>
    <message>
        <source>%1…</source>
        <comment>a prompt that needs a question typed before it can run</comment>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <comment>the whole answer, as the button at the top does</comment>
        <translation>Diese Antwort kopieren</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <comment>the request the phone sent and the answer it got back, as JSON; kept for an hour</comment>
        <translation>Austausch mit dem Modell kopieren</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <comment>one entry of a model&apos;s answer, such as a red flag, an action or a quotation</comment>
        <translation>Diese Zeile kopieren</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <comment>shown while a model is still working on this conversation</comment>
        <translation>Wird bearbeitet…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Das Modell hat in diesem Gespräch keine Warnsignale gefunden.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Das Modell hat nichts zu diesem Gespräch geschrieben.</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>puts what a model wrote on the clipboard</comment>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>throws away what a model wrote about this conversation</comment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Dies löschen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>%1 wird gelöscht. Das Gespräch und sein Transkript bleiben erhalten, und Sie können es erneut anfordern. Das Löschen lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Fragen</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Ihre Frage</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Das Modell antwortet anhand dieses Gesprächs.</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Antwort speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Verarbeitung</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Processing</source>
        <translation>Verarbeitung</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <comment>the one switch that lets the rules below run</comment>
        <translation>Gespräche automatisch verarbeiten</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Aus: Nichts geschieht, bis Sie es im Aufnahmefenster anfordern. An: Die Regeln unten laufen – sie machen aus einem Gespräch eine Zusammenfassung, eine Kategorie und alles Weitere, ohne dass jemand etwas drückt. Ein Modell in der Cloud berechnet jeden dieser Schritte.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Sprachmodelle</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Was ein Transkript liest und darüber schreibt. Ein Modell auf Ihrem eigenen Rechner hält jedes Gespräch im Haus und kostet nichts.</translation>
    </message>
    <message>
        <source>default</source>
        <comment>marks the model everything uses when nothing says otherwise</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>aus</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Prompts</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Was die Modelle gefragt werden. Jeder dieser Prompts ist mitgeliefert, und jeden können Sie ändern – und wieder zurücksetzen.</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>marks a shipped prompt whose words somebody has changed</comment>
        <translation>geändert</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>aus</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Was von selbst läuft, in dieser Reihenfolge. Jede Regel greift höchstens einmal pro Gespräch.</translation>
    </message>
    <message>
        <source>Spending</source>
        <comment>the two monthly ceilings below</comment>
        <translation>Ausgaben</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Geldgrenze, monatlich</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Token-Grenze, monatlich</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Zwei Grenzen, in den zwei Größen, in denen sich ein Monat messen lässt. Ist eine davon erreicht, ruhen die Regeln bis zum Monatswechsel. Was Sie selbst anfordern, wird nie gestoppt.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standardwerte</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Setzt die Prompts und Regeln auf den Auslieferungszustand zurück. Ihre Sprachmodelle bleiben unangetastet.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
</context>
</TS>
