<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Processing</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Этот разговор сейчас расшифровывается.</translation>
    </message>
    <message>
        <source>%1…</source>
        <comment>a prompt that needs a question typed before it can run</comment>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <comment>the whole answer, as the button at the top does</comment>
        <translation>Скопировать этот ответ</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <comment>the request the phone sent and the answer it got back, as JSON; kept for an hour</comment>
        <translation>Скопировать обмен с моделью</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <comment>one entry of a model&apos;s answer, such as a red flag, an action or a quotation</comment>
        <translation>Скопировать эту строку</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <comment>shown while a model is still working on this conversation</comment>
        <translation>Выполняется…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Модель не нашла в этом разговоре тревожных сигналов.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Модель ничего не написала об этом разговоре.</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>puts what a model wrote on the clipboard</comment>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Сохранить как…</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>throws away what a model wrote about this conversation</comment>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Удалить это?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>«%1» будет удалено. Разговор и его расшифровка сохранятся, и вы сможете запросить это снова. Удаление нельзя отменить.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Спросить</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Ваш вопрос</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Модель отвечает на основе этого разговора.</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Сохранить ответ</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Текстовые файлы (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Обработка</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Processing</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <comment>the one switch that lets the rules below run</comment>
        <translation>Обрабатывать разговоры автоматически</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Если выключено, ничего не происходит, пока вы не попросите об этом в окне записей. Если включено, выполняются правила ниже — именно они превращают разговор в сводку, категорию и всё остальное без чьего-либо участия. Облачная модель берёт плату за каждое такое действие.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Языковые модели</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>То, что читает расшифровку и пишет о ней. Модель на вашем компьютере оставляет все разговоры внутри организации и ничего не стоит в работе.</translation>
    </message>
    <message>
        <source>default</source>
        <comment>marks the model everything uses when nothing says otherwise</comment>
        <translation>по умолчанию</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>выключена</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Промпты</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>То, о чём спрашивают модели. Все они поставляются с программой, и каждый из них вы можете изменить — и вернуть обратно.</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>marks a shipped prompt whose words somebody has changed</comment>
        <translation>изменён</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>выключен</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Вверх</translation>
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
        <translation>То, что выполняется само, в этом порядке. Каждое правило срабатывает не более одного раза на разговор.</translation>
    </message>
    <message>
        <source>Spending</source>
        <comment>the two monthly ceilings below</comment>
        <translation>Расходы</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Денежный лимит в месяц</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Лимит токенов в месяц</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Два лимита в двух единицах, в которых можно считать месяц. Когда достигнут любой из них, правила останавливаются до начала следующего месяца. Ваши собственные запросы никогда не останавливаются.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Возвращает промпты и правила к исходному виду, в котором они поставлялись с программой. Ваши языковые модели не затрагиваются.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
</context>
</TS>
