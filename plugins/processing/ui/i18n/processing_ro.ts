<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Processing</source>
        <translation>Procesare</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Această conversație se transcrie acum.</translation>
    </message>
    <message>
        <source>%1…</source>
        <comment>a prompt that needs a question typed before it can run</comment>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <comment>the whole answer, as the button at the top does</comment>
        <translation>Copiere răspuns</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <comment>the request the phone sent and the answer it got back, as JSON; kept for an hour</comment>
        <translation>Copiere schimb cu modelul</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <comment>one entry of a model&apos;s answer, such as a red flag, an action or a quotation</comment>
        <translation>Copiere linie</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <comment>shown while a model is still working on this conversation</comment>
        <translation>Se lucrează…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Modelul nu a ridicat niciun semnal de alarmă în această conversație.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Modelul nu a scris nimic despre această conversație.</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>puts what a model wrote on the clipboard</comment>
        <translation>Copiere</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Salvare ca…</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>throws away what a model wrote about this conversation</comment>
        <translation>Ștergere</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Ștergeți acest lucru?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>%1 va fi șters. Conversația și transcrierea ei se păstrează și îl puteți cere din nou. Ștergerea nu poate fi anulată.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Întrebare</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Întrebarea dumneavoastră</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Modelul răspunde pe baza acestei conversații.</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Salvare răspuns</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fișiere text (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Toate fișierele (*)</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Procesare</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Processing</source>
        <translation>Procesare</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <comment>the one switch that lets the rules below run</comment>
        <translation>Procesare automată a conversațiilor</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Dezactivat, nu se întâmplă nimic până nu cereți în fereastra de înregistrări. Activat, rulează regulile de mai jos — ceea ce transformă o conversație într-un rezumat, o categorie și tot restul fără ca cineva să apese ceva. Un model în cloud taxează fiecare dintre acestea.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Modele de limbaj</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adăugare</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Ce citește o transcriere și scrie despre ea. Un model pe propriul computer păstrează fiecare conversație în casă și nu costă nimic să ruleze.</translation>
    </message>
    <message>
        <source>default</source>
        <comment>marks the model everything uses when nothing says otherwise</comment>
        <translation>implicit</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>dezactivat</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Instrucțiuni</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Ce li se cere modelelor. Toate au venit cu programul și pe toate le puteți schimba — și readuce la forma inițială.</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>marks a shipped prompt whose words somebody has changed</comment>
        <translation>modificată</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>dezactivată</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Mutare în sus</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Mutare în jos</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Reguli</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Ce rulează singur, în această ordine. Fiecare se declanșează cel mult o dată pe conversație.</translation>
    </message>
    <message>
        <source>Spending</source>
        <comment>the two monthly ceilings below</comment>
        <translation>Cheltuieli</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Limită bănească, lunară</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Limită de tokenuri, lunară</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Două limite, în cele două unități în care se poate număra o lună. Când oricare dintre ele este atinsă, regulile se opresc până la începutul lunii următoare. Ce cereți dumneavoastră nu este oprit niciodată.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valori implicite</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Readuce instrucțiunile și regulile așa cum au venit cu programul. Modelele de limbaj nu sunt atinse.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurare valori implicite</translation>
    </message>
</context>
</TS>
