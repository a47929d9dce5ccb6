<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_RS">
<context>
    <name>FilterRow</name>
    <message>
        <source>Search</source>
        <translation>Претрага</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Обриши претрагу</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <extracomment>The tip on the button in the corner of the recordings window, which opens that window&apos;s own menu of acts.</extracomment>
        <translation>Радње</translation>
    </message>
</context>
<context>
    <name>ImportNote</name>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <extracomment>How many conversations an import brought into the library.</extracomment>
        <translation>
            <numerusform>%n разговор је увезен.</numerusform>
            <numerusform>%n разговора су увезена.</numerusform>
            <numerusform>%n разговора је увезено.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <extracomment>How many of the chosen files an import refused.</extracomment>
        <translation>
            <numerusform>%n датотека није могла да се прочита као снимак.</numerusform>
            <numerusform>%n датотеке нису могле да се прочитају као снимак.</numerusform>
            <numerusform>%n датотека није могло да се прочита као снимак.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be saved.</source>
        <translation>Списак није могао да се сачува.</translation>
    </message>
</context>
<context>
    <name>LibraryArea</name>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Снимци не могу да се прикажу: база података није хтела да се отвори. Телефон и даље снима, а датотеке су тамо где подешавања кажу.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Ништа не одговара ономе што тражите.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Још ништа није снимљено. Притисните „Сними“ током позива или подесите телефон да снима сваки позив у подешавањима.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Преузимање…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Прикажи старије разговоре</translation>
    </message>
</context>
<context>
    <name>LibraryDialogs</name>
    <message>
        <source>Import conversations</source>
        <translation>Увези разговоре</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Звучне датотеке (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <extracomment>A spreadsheet of the conversations on the screen.</extracomment>
        <translation>Сачувај списак</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Табеле (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Све датотеке (*)</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Сачувај снимак</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Звучне датотеке (*.mp3)</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Обрисати овај снимак?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Звук такође нестаје. Ништа о разговору се не чува. Брисање не може да се поништи.</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Није разговор?</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>Снимак нестаје. %1 се од сада више не снима; Подешавања → Захват наводе шта је искључено и враћају га са списка. Брисање не може да се поништи.</translation>
    </message>
    <message>
        <source>Name this conversation</source>
        <translation>Дајте назив овом разговору</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Како се овај разговор зове. Стигао је са називом датотеке из које је увезен.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Како се овај разговор зове. Стигао је са називом апликације у којој се чуо.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Приказује се поред назива који овај разговор већ има. Оставите празно ако не треба ништа.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назив</translation>
    </message>
</context>
<context>
    <name>MediaStorage</name>
    <message>
        <source>Recordings</source>
        <translation>Снимци</translation>
    </message>
</context>
<context>
    <name>RangeCalendar</name>
    <message>
        <source>The month before</source>
        <translation>Претходни месец</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Следећи месец</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Сада последњи дан. Исти дан поново значи један дан.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Притисните први дан, па последњи.</translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 people</source>
        <translation>Учесника: %1</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>звук обрисан</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>снимање</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Не чувај више</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Задржи овај</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Преименуј</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Није разговор</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Обриши овај снимак</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Снимци</translation>
    </message>
</context>
<context>
    <name>RecordingsBody</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>One call</source>
        <translation>Један позив</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Сви позиви</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Долазни</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Одлазни</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Захваћени</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Увезени</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Задржани</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Конференције</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Врста</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Било када</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Данас</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Јуче</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Последњих 7 дана</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Изабери датуме…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Период</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Any category</source>
        <translation>Било која категорија</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категорија</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Било која ознака или заставица</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Обележје</translation>
    </message>
    <message>
        <source>Import from file(s)</source>
        <translation>Увези из датотека</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Извези у CSV</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Ја</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Они</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Обе стране</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Пусти</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>Звук се више не чува: обрисало га је правило чувања.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Овај снимак није могао да се отвори: датотека није тамо где библиотека каже или је нешто друго преко ње записано.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Овај разговор се управо снима. Моћи ће да се пусти када се снимање заустави.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Сачувај примерак овог снимка · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Затвори овај разговор</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Брзина репродукције</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Који глас слушати</translation>
    </message>
    <message>
        <source>Transcribe or ask a model…</source>
        <extracomment>The one button above a conversation that makes something new out of it: a transcript from a recogniser or an answer from a language model.</extracomment>
        <translation>Транскрибуј или питај модел…</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <extracomment>A transcription that gave up; %n is how many times it was tried.</extracomment>
        <translation>
            <numerusform>одустало се после %n покушаја</numerusform>
            <numerusform>одустало се после %n покушаја</numerusform>
            <numerusform>одустало се после %n покушаја</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>одустало се</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>слушање</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>чекање</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>What is happening and how long it has been happening, as in &quot;2 under way · 6:12&quot;.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Сакриј</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Прикажи</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Уклони неуспехе</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <extracomment>On a failed job, puts the provider&apos;s own words on the clipboard.</extracomment>
        <translation>Копирај грешку</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Одбаци</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Заустави</translation>
    </message>
</context>
</TS>
