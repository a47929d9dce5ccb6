<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG">
<context>
    <name>Diagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Броячи</translation>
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
        <translation>неактивно</translation>
    </message>
    <message>
        <source>dialling</source>
        <translation>набиране</translation>
    </message>
    <message>
        <source>ringing out</source>
        <translation>звъни изходящо</translation>
    </message>
    <message>
        <source>ringing in</source>
        <translation>звъни входящо</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>свързано</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>приключило</translation>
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
        <translation>Още няма договорен кодек</translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>%1 · encrypted</source>
        <translation>%1 · шифровано</translation>
    </message>
    <message>
        <source>%1 · sending payload %2, receiving %3</source>
        <translation>%1 · изпращане на тип данни %2, получаване на %3</translation>
    </message>
    <message>
        <source>%1 (%2 in all)</source>
        <translation>%1 (общо %2)</translation>
    </message>
    <message>
        <source>Registrations accepted</source>
        <translation>Приети регистрации</translation>
    </message>
    <message>
        <source>Registrations refused</source>
        <translation>Отказани регистрации</translation>
    </message>
    <message>
        <source>Calls arrived</source>
        <translation>Пристигнали обаждания</translation>
    </message>
    <message>
        <source>Calls placed</source>
        <translation>Направени обаждания</translation>
    </message>
    <message>
        <source>Calls answered</source>
        <translation>Отговорени обаждания</translation>
    </message>
    <message>
        <source>Calls missed</source>
        <translation>Пропуснати обаждания</translation>
    </message>
    <message>
        <source>Calls refused</source>
        <translation>Отказани обаждания</translation>
    </message>
    <message>
        <source>Calls failed</source>
        <translation>Неуспешни обаждания</translation>
    </message>
    <message>
        <source>Requests to this phone</source>
        <translation>Заявки към този телефон</translation>
    </message>
    <message>
        <source>Requests turned away</source>
        <translation>Отказани заявки</translation>
    </message>
    <message>
        <source>Webhooks delivered</source>
        <translation>Доставени уеб куки</translation>
    </message>
    <message>
        <source>Webhooks failed</source>
        <translation>Неуспешни уеб куки</translation>
    </message>
    <message>
        <source>Webhooks dropped</source>
        <translation>Изпуснати уеб куки</translation>
    </message>
    <message>
        <source>No calls at the moment.</source>
        <translation>В момента няма обаждания.</translation>
    </message>
    <message>
        <source>Nothing here matches what you typed.</source>
        <translation>Нищо тук не съвпада с въведеното.</translation>
    </message>
    <message>
        <source>Nothing yet. This window starts empty every time it is opened.</source>
        <translation>Още нищо. Този прозорец започва празен при всяко отваряне.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копирай</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Избери всичко</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Обаждания</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Търсене</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Изчисти</translation>
    </message>
    <message>
        <source>Calls are kept until this window is closed.</source>
        <translation>Обажданията се пазят, докато този прозорец не бъде затворен.</translation>
    </message>
    <message>
        <source>from %1 over %2</source>
        <translation>от %1 през %2</translation>
    </message>
    <message>
        <source>to %1 over %2</source>
        <translation>към %1 през %2</translation>
    </message>
    <message>
        <source>Copy the message</source>
        <translation>Копирай съобщението</translation>
    </message>
    <message numerus="yes">
        <source>%n older message(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n по-старо съобщение е премахнато, за да остане прозорецът малък.</numerusform>
            <numerusform>%n по-стари съобщения са премахнати, за да остане прозорецът малък.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n older call(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n по-старо обаждане е премахнато, за да остане прозорецът малък.</numerusform>
            <numerusform>%n по-стари обаждания са премахнати, за да остане прозорецът малък.</numerusform>
        </translation>
    </message>
    <message>
        <source>No audio yet</source>
        <translation>Още няма звук</translation>
    </message>
    <message>
        <source>The audio has stopped; these are its last figures.</source>
        <translation>Звукът е спрял; това са последните му стойности.</translation>
    </message>
    <message>
        <source>RTP %1 → %2</source>
        <translation>RTP %1 → %2</translation>
    </message>
    <message>
        <source>Sent: %1 packets, %2, %3 lost</source>
        <translation>Изпратени: %1 пакета, %2, %3 загубени</translation>
    </message>
    <message>
        <source>Received: %1 packets, %2, %3 lost, %4 discarded</source>
        <translation>Получени: %1 пакета, %2, %3 загубени, %4 отхвърлени</translation>
    </message>
    <message>
        <source>Jitter %1 · round trip %2</source>
        <translation>Джитер %1 · двупосочно закъснение %2</translation>
    </message>
    <message>
        <source>The loss figure for what was sent is the far end&apos;s report, not ours.</source>
        <translation>Загубите за изпратеното са по отчета на отсрещната страна, не наши.</translation>
    </message>
    <message>
        <source>Totals since start</source>
        <translation>Общо от стартирането</translation>
    </message>
</context>
<context>
    <name>SettingsDiagnostics</name>
    <message>
        <source>The path is on the clipboard</source>
        <translation>Пътят е копиран в клипборда</translation>
    </message>
    <message>
        <source>Debugging</source>
        <translation>Отстраняване на грешки</translation>
    </message>
    <message>
        <source>Open the diagnostics</source>
        <translation>Отвори диагностиката</translation>
    </message>
    <message>
        <source>Every SIP message this phone sends or receives, while it is happening, with the audio statistics of the calls that are up. It collects only while it is open and keeps nothing after it closes.</source>
        <translation>Всяко SIP съобщение, което телефонът изпраща или получава, в реално време, със статистиката на звука на текущите обаждания. Събира данни само докато е отворен и не пази нищо след затварянето.</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Дневник</translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation>Подробност на дневника</translation>
    </message>
    <message>
        <source>Takes effect straight away, including on a call that is already up — which is the one you want the record of. The most detailed setting writes down every SIP message; it is large, and passwords are removed from it before anything is written, so the file is safe to send with a support request.</source>
        <translation>Има ефект веднага, включително за вече текущо обаждане — точно онова, за което искате запис. Най-подробната настройка записва всяко SIP съобщение; дневникът е голям, а паролите се премахват от него още преди записа, така че файлът може спокойно да се изпрати със заявка за поддръжка.</translation>
    </message>
    <message>
        <source>Send a copy to the system log</source>
        <translation>Изпращай копие в системния дневник</translation>
    </message>
    <message>
        <source>For a machine whose logs are collected centrally. The file below is written either way, and it is the one to attach to a support request.</source>
        <translation>За машина, чиито дневници се събират централно. Файлът по-долу се записва и в двата случая и него трябва да прикачите към заявка за поддръжка.</translation>
    </message>
    <message>
        <source>To read it</source>
        <translation>За четене</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлове</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>База данни</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Дневник</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Отвори</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Изчисти</translation>
    </message>
    <message>
        <source>Clear the log just before you reproduce a problem. Clearing cannot be undone.</source>
        <translation>Изчистете дневника непосредствено преди да възпроизведете проблем. Изчистването не може да бъде отменено.</translation>
    </message>
</context>
</TS>
