<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Інтеграція</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Cut</source>
        <translation>Вирізати</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Виділити все</translation>
    </message>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Збережено — введіть нове значення, щоб замінити</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Вебхуки</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Повідомляти іншу систему про дзвінки</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Для кожної позначеної нижче події надсилається запит.</translation>
    </message>
    <message>
        <source>Address, for example </source>
        <translation>Адреса, наприклад </translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Метод</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Події</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Шаблон запиту</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Телефону невідомо: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Наприклад: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Можна використовувати: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Авторизація</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Назва заголовка</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Значення заголовка</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Надіслати тестову подію</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Надсилає одну подію про дзвінок, якого не було.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Локальне керування</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Дозволити іншим програмам на цьому комп’ютері керувати телефоном</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below, it may read and it may control calls: anything that can run a program here can pick up your telephone. With a token, it can also change what is stored.</source>
        <translation>Невеликий вебінтерфейс, що відповідає лише цьому комп’ютеру, — з мережі до нього не дістатися. Без токена нижче він може читати дані й керувати дзвінками: усе, що здатне запустити програму на цьому комп’ютері, може зняти вашу слухавку. З токеном він може також змінювати збережені дані.</translation>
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
        <translation>Відкрити сторінку API</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>За цією адресою видається перелік усього, що він обслуговує, англійською мовою, з посиланнями, якими можна переходити в браузері.</translation>
    </message>
</context>
</TS>
