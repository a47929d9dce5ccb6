<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Processing</source>
        <translation>Обробка</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Ця розмова зараз транскрибується.</translation>
    </message>
    <message>
        <source>%1…</source>
        <comment>a prompt that needs a question typed before it can run</comment>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <comment>the whole answer, as the button at the top does</comment>
        <translation>Скопіювати цю відповідь</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <comment>the request the phone sent and the answer it got back, as JSON; kept for an hour</comment>
        <translation>Скопіювати обмін із моделлю</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <comment>one entry of a model&apos;s answer, such as a red flag, an action or a quotation</comment>
        <translation>Скопіювати цей рядок</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <comment>shown while a model is still working on this conversation</comment>
        <translation>Виконується…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Модель не знайшла в цій розмові тривожних сигналів.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Модель нічого не написала про цю розмову.</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>puts what a model wrote on the clipboard</comment>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Зберегти як…</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>throws away what a model wrote about this conversation</comment>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Видалити це?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>«%1» буде видалено. Розмова та її транскрипція збережуться, і ви зможете запитати це знову. Видалення не можна скасувати.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Запитати</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Ваше питання</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Модель відповідає на основі цієї розмови.</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Зберегти відповідь</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстові файли (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Обробка</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Processing</source>
        <translation>Обробка</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <comment>the one switch that lets the rules below run</comment>
        <translation>Обробляти розмови автоматично</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Якщо вимкнено, нічого не відбувається, доки ви не попросите про це у вікні записів. Якщо ввімкнено, виконуються правила нижче — саме вони перетворюють розмову на підсумок, категорію й усе інше без чиєїсь участі. Хмарна модель бере плату за кожну таку дію.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Мовні моделі</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Те, що читає транскрипцію й пише про неї. Модель на вашому комп’ютері лишає всі розмови всередині організації й нічого не коштує в роботі.</translation>
    </message>
    <message>
        <source>default</source>
        <comment>marks the model everything uses when nothing says otherwise</comment>
        <translation>за замовчуванням</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>вимкнено</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Промпти</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Те, про що питають моделі. Усі вони постачаються з програмою, і кожен із них ви можете змінити — і повернути назад.</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>marks a shipped prompt whose words somebody has changed</comment>
        <translation>змінено</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>вимкнено</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Вгору</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Правила</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Те, що виконується само, у цьому порядку. Кожне правило спрацьовує не більше одного разу на розмову.</translation>
    </message>
    <message>
        <source>Spending</source>
        <comment>the two monthly ceilings below</comment>
        <translation>Витрати</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Грошовий ліміт на місяць</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Ліміт токенів на місяць</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Два ліміти у двох одиницях, якими можна рахувати місяць. Коли досягнуто будь-якого з них, правила зупиняються до початку наступного місяця. Ваші власні запити ніколи не зупиняються.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>За замовчуванням</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Повертає промпти й правила до початкового вигляду, у якому вони постачалися з програмою. Ваші мовні моделі не зачіпаються.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Відновити типові</translation>
    </message>
</context>
</TS>
