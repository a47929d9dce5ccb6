<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Processing</source>
        <translation>Verwerking</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Dit gesprek wordt nu getranscribeerd.</translation>
    </message>
    <message>
        <source>%1…</source>
        <comment>a prompt that needs a question typed before it can run</comment>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <comment>the whole answer, as the button at the top does</comment>
        <translation>Dit antwoord kopiëren</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <comment>the request the phone sent and the answer it got back, as JSON; kept for an hour</comment>
        <translation>De uitwisseling met het model kopiëren</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <comment>one entry of a model&apos;s answer, such as a red flag, an action or a quotation</comment>
        <translation>Deze regel kopiëren</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <comment>shown while a model is still working on this conversation</comment>
        <translation>Bezig…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Het model heeft in dit gesprek geen rode vlaggen gevonden.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Het model heeft niets over dit gesprek geschreven.</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>puts what a model wrote on the clipboard</comment>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Opslaan als…</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>throws away what a model wrote about this conversation</comment>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Dit verwijderen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>%1 wordt verwijderd. Het gesprek en het transcript blijven bewaard, en je kunt het opnieuw vragen. Verwijderen kan niet ongedaan worden gemaakt.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Vragen</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Je vraag</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Het model antwoordt op basis van dit gesprek.</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Antwoord opslaan</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstbestanden (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Verwerking</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Processing</source>
        <translation>Verwerking</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <comment>the one switch that lets the rules below run</comment>
        <translation>Gesprekken automatisch verwerken</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Uit: er gebeurt niets tot je erom vraagt in het opnamevenster. Aan: de regels hieronder worden uitgevoerd — zo wordt een gesprek een samenvatting, een categorie en al het andere zonder dat iemand ergens op drukt. Een model in de cloud rekent voor elk daarvan.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Taalmodellen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Wat een transcript leest en erover schrijft. Een model op je eigen computer houdt elk gesprek binnenshuis en kost niets.</translation>
    </message>
    <message>
        <source>default</source>
        <comment>marks the model everything uses when nothing says otherwise</comment>
        <translation>standaard</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>uit</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Prompts</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Wat de modellen wordt gevraagd. Elk hiervan is met het programma meegeleverd en elk ervan kun je wijzigen — en terugzetten.</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>marks a shipped prompt whose words somebody has changed</comment>
        <translation>gewijzigd</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>uit</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regels</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Wat vanzelf wordt uitgevoerd, in deze volgorde. Elke regel gaat hoogstens één keer per gesprek af.</translation>
    </message>
    <message>
        <source>Spending</source>
        <comment>the two monthly ceilings below</comment>
        <translation>Uitgaven</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Geldlimiet, per maand</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Tokenlimiet, per maand</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Twee limieten, in de twee eenheden waarin een maand kan worden geteld. Is een van beide bereikt, dan stoppen de regels tot de nieuwe maand. Zelf iets vragen wordt nooit gestopt.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standaardwaarden</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Zet de prompts en de regels terug zoals ze met het programma werden meegeleverd. Je taalmodellen blijven ongemoeid.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Standaard herstellen</translation>
    </message>
</context>
</TS>
