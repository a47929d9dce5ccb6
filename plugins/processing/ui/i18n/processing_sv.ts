<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Processing</source>
        <translation>Bearbetning</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Samtalet transkriberas just nu.</translation>
    </message>
    <message>
        <source>%1…</source>
        <comment>a prompt that needs a question typed before it can run</comment>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <comment>the whole answer, as the button at the top does</comment>
        <translation>Kopiera det här svaret</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <comment>the request the phone sent and the answer it got back, as JSON; kept for an hour</comment>
        <translation>Kopiera utbytet med modellen</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <comment>one entry of a model&apos;s answer, such as a red flag, an action or a quotation</comment>
        <translation>Kopiera den här raden</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <comment>shown while a model is still working on this conversation</comment>
        <translation>Arbetar på det…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Modellen hittade inga röda flaggor i samtalet.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Modellen skrev ingenting om samtalet.</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>puts what a model wrote on the clipboard</comment>
        <translation>Kopiera</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Spara som…</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>throws away what a model wrote about this conversation</comment>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Ta bort det här?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>%1 tas bort. Samtalet och dess transkription behålls, och du kan be om det igen. Det går inte att ångra.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Fråga</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Din fråga</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Modellen svarar utifrån det här samtalet.</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Spara svaret</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textfiler (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Bearbetning</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Processing</source>
        <translation>Bearbetning</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <comment>the one switch that lets the rules below run</comment>
        <translation>Bearbeta samtal automatiskt</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Av: inget händer förrän du ber om det i fönstret med inspelningar. På: reglerna nedan körs — det är det som gör ett samtal till en sammanfattning, en kategori och allt annat utan att någon trycker på något. En modell i molnet tar betalt för vart och ett av dem.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Språkmodeller</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Det som läser en transkription och skriver om den. En modell på din egen dator håller alla samtal inom huset och kostar inget att köra.</translation>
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
        <translation>Promptar</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Det som modellerna tillfrågas om. Alla följde med programmet och alla är dina att ändra — och att återställa.</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>marks a shipped prompt whose words somebody has changed</comment>
        <translation>ändrad</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>av</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flytta upp</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Flytta ned</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regler</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Det som körs av sig självt, i den här ordningen. Var och en körs högst en gång per samtal.</translation>
    </message>
    <message>
        <source>Spending</source>
        <comment>the two monthly ceilings below</comment>
        <translation>Kostnader</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Beloppsgräns per månad</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Tokengräns per månad</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Två gränser, i de två enheter som en månad kan räknas i. När någon av dem nås stoppas reglerna tills månaden är slut. Det du själv ber om stoppas aldrig.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Standardvärden</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Återställer promptarna och reglerna som de kom med programmet. Dina språkmodeller lämnas orörda.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Återställ standardvärden</translation>
    </message>
</context>
</TS>
