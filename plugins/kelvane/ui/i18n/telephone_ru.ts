<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>BarPage</name>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Позвонить</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Ответить</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Вернуть</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Удержать</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Включить микрофон</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Выключить микрофон</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Продолжить запись</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Приостановить запись</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Перевести…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Объединить с %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Объединить все</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Разделить</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Звонить через %1</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Режим «Не беспокоить» включён — все входящие вызовы отклоняются. Щёлкните, чтобы выключить.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Не беспокоить: отклонять все входящие вызовы</translation>
    </message>
</context>
<context>
    <name>Dialler</name>
    <message>
        <source>Call</source>
        <translation>Позвонить</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Очистить номер</translation>
    </message>
    <message>
        <source>Show the last calls</source>
        <translation>Показать последние вызовы</translation>
    </message>
    <message>
        <source>Hide the last calls</source>
        <translation>Скрыть последние вызовы</translation>
    </message>
    <message>
        <source>Hide the dialling keys</source>
        <translation>Скрыть клавиатуру набора</translation>
    </message>
    <message>
        <source>Show the dialling keys</source>
        <translation>Показать клавиатуру набора</translation>
    </message>
    <message>
        <source>Trying again shortly.</source>
        <translation>Скоро будет новая попытка.</translation>
    </message>
    <message>
        <source>This phone is not set up yet. Open Settings to add your account.</source>
        <translation>Телефон ещё не настроен. Откройте настройки, чтобы добавить учётную запись.</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Звонить через %1</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Не беспокоить</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Режим «Не беспокоить» включён — все входящие вызовы отклоняются. Щёлкните, чтобы выключить.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Не беспокоить: отклонять все входящие вызовы</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Приостановлено</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Записать</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Продолжить запись</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Приостановить запись</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Ответить</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Включить микрофон</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Выключить микрофон</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Вернуть</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Удержать</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Завершить все</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Завершить</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Перевести…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Объединить с %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Объединить все</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Разделить</translation>
    </message>
    <message>
        <source>Hide keypad</source>
        <translation>Скрыть клавиатуру</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>Not while the call is on hold.</source>
        <translation>Недоступно, пока вызов на удержании.</translation>
    </message>
    <message>
        <source>Keep trying</source>
        <translation>Продолжать попытки</translation>
    </message>
    <message>
        <source>Stop trying</source>
        <translation>Прекратить попытки</translation>
    </message>
    <message>
        <source>Keys go nowhere while they hold you.</source>
        <translation>Пока вас удерживают, нажатия клавиш никуда не передаются.</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Прослушивание</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Конференция</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>Записать этот вызов?</translation>
    </message>
    <message>
        <source>Not this one</source>
        <translation>Не этот</translation>
    </message>
    <message>
        <source>Transferred by %1</source>
        <translation>Переведён от %1</translation>
    </message>
    <message>
        <source>Ringing %1…</source>
        <translation>Вызов %1…</translation>
    </message>
    <message>
        <source>Transferring to %1…</source>
        <translation>Перевод на %1…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>has you on hold</source>
        <translation>удерживает вас</translation>
    </message>
    <message>
        <source>Your microphone is off.</source>
        <translation>Ваш микрофон выключен.</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Входящий вызов</translation>
    </message>
    <message>
        <source>Hold and answer</source>
        <translation>Удержать и ответить</translation>
    </message>
    <message>
        <source>End and answer</source>
        <translation>Завершить и ответить</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Отклонить</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>Разговор с %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Журнал</translation>
    </message>
</context>
<context>
    <name>HistoryAct</name>
    <message>
        <source>History</source>
        <translation>Журнал</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <source>History</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>filter, several calls</comment>
        <translation>Пропущенные</translation>
    </message>
    <message>
        <source>Declined</source>
        <comment>filter, several calls</comment>
        <extracomment>Incoming calls this telephone refused, by Reject or by do not disturb.</extracomment>
        <translation>Отклонённые</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>filter, several calls</comment>
        <translation>Входящие</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>filter, several calls</comment>
        <translation>Исходящие</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Все вызовы</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>one call</comment>
        <translation>Входящий</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>one call</comment>
        <translation>Исходящий</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>one call</comment>
        <translation>Пропущенный</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>one call</comment>
        <translation>Нет ответа</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Отклонён</translation>
    </message>
    <message>
        <source>Busy or declined</source>
        <translation>Занято или отклонён</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Принят на другом аппарате</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Вызов не прошёл</translation>
    </message>
    <message>
        <source>Answered by the switch</source>
        <translation>Ответила АТС</translation>
    </message>
    <message>
        <source>Answered automatically</source>
        <translation>Принят автоматически</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 мин %2 с</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation>Вчера, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A date of this year: each language orders day and month its own way.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>d MMMM</source>
        <translation>d MMMM</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n попытка</numerusform>
            <numerusform>%n попытки</numerusform>
            <numerusform>%n попыток</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — this line is gone; the call goes out on the current one</source>
        <translation>%1 — этой линии больше нет; вызов пойдёт через текущую</translation>
    </message>
    <message>
        <source>The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.</source>
        <translation>Не удаётся открыть журнал вызовов, поэтому последние вызовы нельзя показать. Телефон работает как обычно.</translation>
    </message>
    <message>
        <source>No calls match what you typed.</source>
        <translation>Нет вызовов, соответствующих введённому.</translation>
    </message>
    <message>
        <source>No calls of that kind yet.</source>
        <translation>Вызовов такого типа пока нет.</translation>
    </message>
    <message>
        <source>No calls yet. Every call you make or take will be listed here.</source>
        <translation>Вызовов пока нет. Здесь будут все вызовы, которые вы совершаете и принимаете.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Очистить поиск</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Добавить в контакты</translation>
    </message>
    <message>
        <source>Listen to the recording</source>
        <translation>Прослушать запись</translation>
    </message>
    <message>
        <source>Delete this call</source>
        <translation>Удалить этот вызов</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Позвонить</translation>
    </message>
    <message>
        <source>Show earlier calls</source>
        <translation>Показать более ранние вызовы</translation>
    </message>
    <message>
        <source>Delete this call?</source>
        <translation>Удалить этот вызов?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>The call to %1 leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.</source>
        <translation>Вызов абоненту %1 исчезнет из журнала, и вернуть его будет нельзя. Запись вызова, если она есть, останется в библиотеке.</translation>
    </message>
</context>
<context>
    <name>SettingsAccounts</name>
    <message>
        <source>Accounts</source>
        <translation>Учётные записи</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>No accounts yet. Add the one your provider or administrator gave you.</source>
        <translation>Учётных записей пока нет. Добавьте ту, что выдал вам оператор или администратор.</translation>
    </message>
    <message>
        <source>Use this account</source>
        <translation>Использовать эту учётную запись</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Вниз</translation>
    </message>
</context>
<context>
    <name>SettingsAudio</name>
    <message>
        <source>Microphone</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>Your system&apos;s microphone is in use until this one is plugged back in.</source>
        <translation>Пока этот микрофон не подключат снова, используется системный.</translation>
    </message>
    <message>
        <source>Say something — this moves when the microphone hears you.</source>
        <translation>Скажите что-нибудь — индикатор движется, когда микрофон вас слышит.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Динамики</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Проверить</translation>
    </message>
    <message>
        <source>Not while a call is up</source>
        <translation>Недоступно во время вызова</translation>
    </message>
    <message>
        <source>Your system&apos;s speakers are in use until these are plugged back in</source>
        <translation>Пока эти динамики не подключат снова, используются системные</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Мелодия звонка</translation>
    </message>
    <message>
        <source>Ring with a sound of your own</source>
        <translation>Использовать свой звук звонка</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Choose a ringtone</source>
        <translation>Выберите мелодию звонка</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Звуковые файлы (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>Same as the speakers</source>
        <translation>Как динамики</translation>
    </message>
    <message>
        <source>The ring goes to your speakers until this device is plugged back in.</source>
        <translation>Пока это устройство не подключат снова, звонок идёт на динамики.</translation>
    </message>
    <message>
        <source>Other sounds</source>
        <translation>Другие звуки</translation>
    </message>
    <message>
        <source>The tones for a busy number, a call that has ended, and a call answered for you.</source>
        <translation>Сигналы для занятого номера, завершённого вызова и вызова, на который ответили за вас.</translation>
    </message>
    <message>
        <source>Changing any of these takes effect straight away, in a call as well as out of one.</source>
        <translation>Любые изменения здесь действуют сразу — и во время вызова, и вне его.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>Back to the system&apos;s own devices, the ringtone the phone came with, and the volumes it started at</source>
        <translation>Вернуть системные устройства, мелодию звонка из комплекта и исходную громкость</translation>
    </message>
</context>
<context>
    <name>SettingsCalls</name>
    <message>
        <source>Audio formats</source>
        <translation>Аудиоформаты</translation>
    </message>
    <message>
        <source>Offered in this order. The other end picks from what you offer.</source>
        <translation>Предлагаются в этом порядке. Другая сторона выбирает из предложенного.</translation>
    </message>
    <message>
        <source>wideband</source>
        <translation>широкополосный</translation>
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
        <source>These are agreed when a call starts, so a change applies from your next call.</source>
        <translation>Они согласуются в начале вызова, поэтому изменения вступят в силу со следующего вызова.</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>Ожидание вызова</translation>
    </message>
    <message>
        <source>What happens when somebody rings while you are already on a call. An intercom page from your own switch always comes through — that is how a call placed from a CTI panel reaches this phone.</source>
        <translation>Что происходит, когда вам звонят во время разговора. Интерком-вызов от вашей собственной АТС проходит всегда — именно так до телефона доходит вызов, совершённый из CTI-панели.</translation>
    </message>
    <message>
        <source>Autodial</source>
        <translation>Автодозвон</translation>
    </message>
    <message>
        <source>When a call cannot get through, the card offers to keep dialling until it does.</source>
        <translation>Если вызов не проходит, карточка предлагает набирать номер, пока не получится.</translation>
    </message>
    <message numerus="yes">
        <source>Wait between attempts: %n second(s)</source>
        <translation>
            <numerusform>Пауза между попытками: %n секунда</numerusform>
            <numerusform>Пауза между попытками: %n секунды</numerusform>
            <numerusform>Пауза между попытками: %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give up after: %n minute(s)</source>
        <translation>
            <numerusform>Прекратить через: %n минуту</numerusform>
            <numerusform>Прекратить через: %n минуты</numerusform>
            <numerusform>Прекратить через: %n минут</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>A call log is evidence, so nothing is removed from it unless you say so here.</source>
        <translation>Журнал вызовов — это свидетельство, поэтому из него ничего не удаляется, если вы не укажете это здесь.</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Срок хранения</translation>
    </message>
    <message>
        <source>Clear the call history</source>
        <translation>Очистить журнал вызовов</translation>
    </message>
    <message>
        <source>Deletes every call at once, whatever the period above says.</source>
        <translation>Удаляет все вызовы сразу, независимо от срока хранения выше.</translation>
    </message>
    <message>
        <source>Clear the call history?</source>
        <translation>Очистить журнал вызовов?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Every call is deleted. Nothing else is affected.</source>
        <translation>Все вызовы будут удалены. Больше ничего не затрагивается.</translation>
    </message>
</context>
<context>
    <name>Telephone</name>
    <message>
        <source>Accounts</source>
        <translation>Учётные записи</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Вызовы</translation>
    </message>
    <message>
        <source>Contacts and calls</source>
        <translation>Контакты и вызовы</translation>
    </message>
</context>
</TS>
