<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_RS">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Интеграција</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Cut</source>
        <translation>Исеци</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копирај</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Налепи</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Изабери све</translation>
    </message>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Сачувано — куцајте да га замените</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Вебхукови</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Обавештавај други систем о позивима</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>За сваки догађај који означите испод шаље се захтев.</translation>
    </message>
    <message>
        <source>Address, for example </source>
        <translation>Адреса, на пример </translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Метод</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Догађаји</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Шаблон упита</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Овај телефон не зна: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>На пример: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Можете користити: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Ауторизација</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Назив заглавља</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Вредност заглавља</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Пошаљи пробни догађај</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Шаље један догађај за позив који се никада није десио.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Локално управљање</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Дозволи другим програмима на овом рачунару да управљају телефоном</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below, it may read and it may control calls: anything that can run a program here can pick up your telephone. With a token, it can also change what is stored.</source>
        <translation>Мали веб-интерфејс који одговара само овом рачунару — ништа на мрежи не може да му приступи. Без токена испод може да чита и да управља позивима: све што може да покрене програм овде може да подигне вашу слушалицу. Са токеном може и да мења оно што је сачувано.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Токен</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Приступ</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Отвори страницу самог API-ја</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Адреса одговара списком свега што нуди, на енглеском, са везама које можете пратити из прегледача.</translation>
    </message>
</context>
</TS>
