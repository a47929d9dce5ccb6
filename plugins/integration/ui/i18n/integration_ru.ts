<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Сохранено — введите новое значение, чтобы заменить</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Веб-хуки</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Сообщать другой системе о вызовах</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Для каждого отмеченного ниже события отправляется запрос.</translation>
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
        <translation>События</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Шаблон запроса</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Телефону неизвестно: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Например: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Можно использовать: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Авторизация</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Имя заголовка</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Значение заголовка</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Отправить тестовое событие</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Отправляет одно событие о вызове, которого не было.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Локальное управление</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Разрешить другим программам на этом компьютере управлять телефоном</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below, it may read and it may control calls: anything that can run a program here can pick up your telephone. With a token, it can also change what is stored.</source>
        <translation>Небольшой веб-интерфейс, который отвечает только этому компьютеру — из сети до него не добраться. Без токена ниже он может читать данные и управлять вызовами: всё, что способно запустить программу на этом компьютере, может снять вашу трубку. С токеном он может также изменять сохранённые данные.</translation>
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
        <translation>Доступ</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Открыть страницу API</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>По этому адресу выдаётся список всего, что он обслуживает, на английском языке, со ссылками, по которым можно переходить в браузере.</translation>
    </message>
</context>
</TS>
