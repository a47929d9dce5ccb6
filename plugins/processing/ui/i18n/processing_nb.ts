<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Processing</source>
        <translation>Behandling</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Denne samtalen transkriberes nå.</translation>
    </message>
    <message>
        <source>%1…</source>
        <comment>a prompt that needs a question typed before it can run</comment>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <comment>the whole answer, as the button at the top does</comment>
        <translation>Kopier dette svaret</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <comment>the request the phone sent and the answer it got back, as JSON; kept for an hour</comment>
        <translation>Kopier utvekslingen med modellen</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <comment>one entry of a model&apos;s answer, such as a red flag, an action or a quotation</comment>
        <translation>Kopier denne linjen</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <comment>shown while a model is still working on this conversation</comment>
        <translation>Arbeider med det…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Modellen fant ingen røde flagg i denne samtalen.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Modellen skrev ingenting om denne samtalen.</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>puts what a model wrote on the clipboard</comment>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Lagre som…</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>throws away what a model wrote about this conversation</comment>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Slette dette?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>%1 slettes. Samtalen og transkripsjonen beholdes, og du kan be om det på nytt. Sletting kan ikke angres.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Spør</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Spørsmålet ditt</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Modellen svarer ut fra denne samtalen.</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Lagre svaret</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Tekstfiler (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Behandling</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Processing</source>
        <translation>Behandling</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <comment>the one switch that lets the rules below run</comment>
        <translation>Behandle samtaler automatisk</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Av: ingenting skjer før du ber om det i opptaksvinduet. På: reglene nedenfor kjører – og det er det som gjør en samtale til et sammendrag, en kategori og alt det andre uten at noen trykker på noe. En modell i skyen tar betalt for hver av dem.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Språkmodeller</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Det som leser en transkripsjon og skriver om den. En modell på din egen maskin holder alle samtaler innenfor huset og koster ingenting å kjøre.</translation>
    </message>
    <message>
        <source>default</source>
        <comment>marks the model everything uses when nothing says otherwise</comment>
        <translation>standard</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>av</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Prompter</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Det modellene blir spurt om. Alle disse fulgte med programmet, og hver eneste en kan du endre – og sette tilbake.</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>marks a shipped prompt whose words somebody has changed</comment>
        <translation>endret</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>av</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flytt opp</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Flytt ned</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regler</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Det som kjører av seg selv, i denne rekkefølgen. Hver regel utløses høyst én gang per samtale.</translation>
    </message>
    <message>
        <source>Spending</source>
        <comment>the two monthly ceilings below</comment>
        <translation>Forbruk</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Pengegrense, per måned</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Tokengrense, per måned</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>To grenser, i de to enhetene en måned kan telles i. Når én av dem er nådd, stopper reglene til måneden er omme. Det du ber om selv, stoppes aldri.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standarder</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Setter promptene og reglene tilbake slik de fulgte med programmet. Språkmodellene dine får være i fred.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Gjenopprett standarder</translation>
    </message>
</context>
</TS>
