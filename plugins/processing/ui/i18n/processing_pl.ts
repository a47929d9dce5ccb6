<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Processing</source>
        <translation>Przetwarzanie</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Ta rozmowa jest właśnie transkrybowana.</translation>
    </message>
    <message>
        <source>%1…</source>
        <comment>a prompt that needs a question typed before it can run</comment>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <comment>the whole answer, as the button at the top does</comment>
        <translation>Kopiuj tę odpowiedź</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <comment>the request the phone sent and the answer it got back, as JSON; kept for an hour</comment>
        <translation>Kopiuj wymianę z modelem</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <comment>one entry of a model&apos;s answer, such as a red flag, an action or a quotation</comment>
        <translation>Kopiuj ten wiersz</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <comment>shown while a model is still working on this conversation</comment>
        <translation>Trwa praca…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Model nie zgłosił w tej rozmowie żadnych sygnałów ostrzegawczych.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Model nie napisał nic o tej rozmowie.</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>puts what a model wrote on the clipboard</comment>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Zapisz jako…</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>throws away what a model wrote about this conversation</comment>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Usunąć to?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>Zostanie usunięte: %1. Rozmowa i jej transkrypcja zostaną zachowane, a można o to poprosić ponownie. Usunięcia nie można cofnąć.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Zapytaj</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Twoje pytanie</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Model odpowiada na podstawie tej rozmowy.</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Zapisz odpowiedź</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Pliki tekstowe (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Przetwarzanie</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Processing</source>
        <translation>Przetwarzanie</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <comment>the one switch that lets the rules below run</comment>
        <translation>Przetwarzaj rozmowy automatycznie</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Wyłączone — nic się nie dzieje, dopóki nie poprosisz o to w oknie nagrań. Włączone — działają poniższe reguły, które bez niczyjego udziału zamieniają rozmowę w podsumowanie, kategorię i całą resztę. Model w chmurze pobiera opłatę za każdą z tych czynności.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Modele językowe</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>To, co czyta transkrypcję i o niej pisze. Model na Twoim komputerze zatrzymuje każdą rozmowę w firmie, a jego działanie nic nie kosztuje.</translation>
    </message>
    <message>
        <source>default</source>
        <comment>marks the model everything uses when nothing says otherwise</comment>
        <translation>domyślny</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>wyłączony</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Prompty</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>O co pytane są modele. Każdy z nich został dostarczony z programem i każdy możesz zmienić — a także przywrócić.</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>marks a shipped prompt whose words somebody has changed</comment>
        <translation>zmieniony</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>wyłączony</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Przesuń w górę</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Przesuń w dół</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Reguły</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Co działa samo, w tej kolejności. Każda reguła uruchamia się najwyżej raz na rozmowę.</translation>
    </message>
    <message>
        <source>Spending</source>
        <comment>the two monthly ceilings below</comment>
        <translation>Wydatki</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Limit kwoty, miesięcznie</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Limit tokenów, miesięcznie</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Dwa limity, w dwóch jednostkach, w których można liczyć miesiąc. Po osiągnięciu któregokolwiek reguły zostają wstrzymane do początku kolejnego miesiąca. Samodzielne prośby nigdy nie są blokowane.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Domyślne</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Przywraca prompty i reguły do stanu, w jakim zostały dostarczone z programem. Twoje modele językowe pozostają bez zmian.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Przywróć domyślne</translation>
    </message>
</context>
</TS>
