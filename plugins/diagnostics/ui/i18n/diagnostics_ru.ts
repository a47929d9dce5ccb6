<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>Diagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Счётчики</translation>
    </message>
</context>
<context>
    <name>DiagnosticsBody</name>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 Б</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>ожидание</translation>
    </message>
    <message>
        <source>dialling</source>
        <translation>набор номера</translation>
    </message>
    <message>
        <source>ringing out</source>
        <translation>исходящий звонок</translation>
    </message>
    <message>
        <source>ringing in</source>
        <translation>входящий звонок</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>соединён</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>завершён</translation>
    </message>
    <message>
        <source>%1:%2</source>
        <translation>%1:%2</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>неизвестно</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 · %2 · %3</source>
        <translation>%1 · %2 · %3</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>No codec negotiated yet</source>
        <translation>Кодек ещё не согласован</translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 кГц</translation>
    </message>
    <message>
        <source>%1 · encrypted</source>
        <translation>%1 · зашифровано</translation>
    </message>
    <message>
        <source>%1 · sending payload %2, receiving %3</source>
        <translation>%1 · отправка: тип данных %2, приём: %3</translation>
    </message>
    <message>
        <source>%1 (%2 in all)</source>
        <translation>%1 (всего %2)</translation>
    </message>
    <message>
        <source>Registrations accepted</source>
        <translation>Регистраций принято</translation>
    </message>
    <message>
        <source>Registrations refused</source>
        <translation>Регистраций отклонено</translation>
    </message>
    <message>
        <source>Calls arrived</source>
        <translation>Вызовов поступило</translation>
    </message>
    <message>
        <source>Calls placed</source>
        <translation>Вызовов совершено</translation>
    </message>
    <message>
        <source>Calls answered</source>
        <translation>Вызовов принято</translation>
    </message>
    <message>
        <source>Calls missed</source>
        <translation>Вызовов пропущено</translation>
    </message>
    <message>
        <source>Calls refused</source>
        <translation>Вызовов отклонено</translation>
    </message>
    <message>
        <source>Calls failed</source>
        <translation>Вызовов не удалось</translation>
    </message>
    <message>
        <source>Requests to this phone</source>
        <translation>Запросов к телефону</translation>
    </message>
    <message>
        <source>Requests turned away</source>
        <translation>Запросов отклонено</translation>
    </message>
    <message>
        <source>Webhooks delivered</source>
        <translation>Веб-хуков доставлено</translation>
    </message>
    <message>
        <source>Webhooks failed</source>
        <translation>Веб-хуков с ошибкой</translation>
    </message>
    <message>
        <source>Webhooks dropped</source>
        <translation>Веб-хуков отброшено</translation>
    </message>
    <message>
        <source>No calls at the moment.</source>
        <translation>Сейчас вызовов нет.</translation>
    </message>
    <message>
        <source>Nothing here matches what you typed.</source>
        <translation>Ничто не соответствует введённому.</translation>
    </message>
    <message>
        <source>Nothing yet. This window starts empty every time it is opened.</source>
        <translation>Пока пусто. При каждом открытии это окно начинается с чистого листа.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Вызовы</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Calls are kept until this window is closed.</source>
        <translation>Вызовы хранятся, пока это окно открыто.</translation>
    </message>
    <message>
        <source>from %1 over %2</source>
        <translation>от %1 через %2</translation>
    </message>
    <message>
        <source>to %1 over %2</source>
        <translation>к %1 через %2</translation>
    </message>
    <message>
        <source>Copy the message</source>
        <translation>Скопировать сообщение</translation>
    </message>
    <message numerus="yes">
        <source>%n older message(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n старое сообщение удалено, чтобы окно оставалось небольшим.</numerusform>
            <numerusform>%n старых сообщения удалено, чтобы окно оставалось небольшим.</numerusform>
            <numerusform>%n старых сообщений удалено, чтобы окно оставалось небольшим.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n older call(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n старый вызов удалён, чтобы окно оставалось небольшим.</numerusform>
            <numerusform>%n старых вызова удалено, чтобы окно оставалось небольшим.</numerusform>
            <numerusform>%n старых вызовов удалено, чтобы окно оставалось небольшим.</numerusform>
        </translation>
    </message>
    <message>
        <source>No audio yet</source>
        <translation>Звука пока нет</translation>
    </message>
    <message>
        <source>The audio has stopped; these are its last figures.</source>
        <translation>Звук прекратился; это его последние показатели.</translation>
    </message>
    <message>
        <source>RTP %1 → %2</source>
        <translation>RTP %1 → %2</translation>
    </message>
    <message>
        <source>Sent: %1 packets, %2, %3 lost</source>
        <translation>Отправлено: %1 пакетов, %2, потеряно %3</translation>
    </message>
    <message>
        <source>Received: %1 packets, %2, %3 lost, %4 discarded</source>
        <translation>Получено: %1 пакетов, %2, потеряно %3, отброшено %4</translation>
    </message>
    <message>
        <source>Jitter %1 · round trip %2</source>
        <translation>Джиттер %1 · круговая задержка %2</translation>
    </message>
    <message>
        <source>The loss figure for what was sent is the far end&apos;s report, not ours.</source>
        <translation>Потери отправленного — по отчёту удалённой стороны, а не по нашим данным.</translation>
    </message>
    <message>
        <source>Totals since start</source>
        <translation>Итоги с момента запуска</translation>
    </message>
</context>
<context>
    <name>SettingsDiagnostics</name>
    <message>
        <source>The path is on the clipboard</source>
        <translation>Путь скопирован в буфер обмена</translation>
    </message>
    <message>
        <source>Debugging</source>
        <translation>Отладка</translation>
    </message>
    <message>
        <source>Open the diagnostics</source>
        <translation>Открыть диагностику</translation>
    </message>
    <message>
        <source>Every SIP message this phone sends or receives, while it is happening, with the audio statistics of the calls that are up. It collects only while it is open and keeps nothing after it closes.</source>
        <translation>Все SIP-сообщения, которые телефон отправляет и получает, в реальном времени, со статистикой звука текущих вызовов. Данные собираются, только пока окно открыто, и после закрытия ничего не сохраняется.</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Журналирование</translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation>Подробность журнала</translation>
    </message>
    <message>
        <source>Takes effect straight away, including on a call that is already up — which is the one you want the record of. The most detailed setting writes down every SIP message; it is large, and passwords are removed from it before anything is written, so the file is safe to send with a support request.</source>
        <translation>Действует сразу, в том числе на уже идущий вызов — именно тот, запись о котором вам нужна. Самый подробный уровень записывает каждое SIP-сообщение; журнал получается большим, а пароли удаляются из него ещё до записи, поэтому файл можно спокойно отправить вместе с обращением в поддержку.</translation>
    </message>
    <message>
        <source>Send a copy to the system log</source>
        <translation>Отправлять копию в системный журнал</translation>
    </message>
    <message>
        <source>For a machine whose logs are collected centrally. The file below is written either way, and it is the one to attach to a support request.</source>
        <translation>Для компьютера, журналы которого собираются централизованно. Файл ниже пишется в любом случае, и именно его нужно прикладывать к обращению в поддержку.</translation>
    </message>
    <message>
        <source>To read it</source>
        <translation>Где прочитать</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>База данных</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Журнал</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Clear the log just before you reproduce a problem. Clearing cannot be undone.</source>
        <translation>Очищайте журнал непосредственно перед воспроизведением проблемы. Очистку нельзя отменить.</translation>
    </message>
</context>
</TS>
