<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Интеграция</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Cut</source>
        <translation>Изрежи</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копирай</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Постави</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Избери всичко</translation>
    </message>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Запазено — въведете, за да го замените</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Уеб куки</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Съобщавай на друга система за обажданията</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>За всяко събитие, отметнато по-долу, се изпраща заявка.</translation>
    </message>
    <message>
        <source>Address, for example </source>
        <translation>Адрес, например </translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Метод</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Събития</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Шаблон на заявката</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Този телефон не знае: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Например: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Можете да използвате: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Упълномощаване</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Име на заглавката</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Стойност на заглавката</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Изпрати тестово събитие</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Изпраща едно събитие за обаждане, което никога не се е случвало.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Локално управление</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Позволи на други програми на този компютър да управляват телефона</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below, it may read and it may control calls: anything that can run a program here can pick up your telephone. With a token, it can also change what is stored.</source>
        <translation>Малък уеб интерфейс, който отговаря само на този компютър — нищо в мрежата не може да го достигне. Без токен по-долу той може да чете и да управлява обаждания: всичко, което може да стартира програма тук, може да вдигне телефона ви. С токен може и да променя съхраненото.</translation>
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
        <translation>Достъп</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Отвори собствената страница на API</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Адресът отговаря със списък на всичко, което предоставя, на английски, с връзки, които можете да следвате от браузър.</translation>
    </message>
</context>
</TS>
