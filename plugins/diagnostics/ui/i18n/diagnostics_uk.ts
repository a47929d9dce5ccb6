<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>Diagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Діагностика</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Лічильники</translation>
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
        <translation>очікування</translation>
    </message>
    <message>
        <source>dialling</source>
        <translation>набір номера</translation>
    </message>
    <message>
        <source>ringing out</source>
        <translation>вихідний виклик</translation>
    </message>
    <message>
        <source>ringing in</source>
        <translation>вхідний виклик</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>з’єднано</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>завершено</translation>
    </message>
    <message>
        <source>%1:%2</source>
        <translation>%1:%2</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>невідомо</translation>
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
        <translation>Кодек ще не узгоджено</translation>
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
        <translation>%1 · надсилання: тип даних %2, приймання: %3</translation>
    </message>
    <message>
        <source>%1 (%2 in all)</source>
        <translation>%1 (усього %2)</translation>
    </message>
    <message>
        <source>Registrations accepted</source>
        <translation>Реєстрацій прийнято</translation>
    </message>
    <message>
        <source>Registrations refused</source>
        <translation>Реєстрацій відхилено</translation>
    </message>
    <message>
        <source>Calls arrived</source>
        <translation>Дзвінків надійшло</translation>
    </message>
    <message>
        <source>Calls placed</source>
        <translation>Дзвінків здійснено</translation>
    </message>
    <message>
        <source>Calls answered</source>
        <translation>Дзвінків прийнято</translation>
    </message>
    <message>
        <source>Calls missed</source>
        <translation>Дзвінків пропущено</translation>
    </message>
    <message>
        <source>Calls refused</source>
        <translation>Дзвінків відхилено</translation>
    </message>
    <message>
        <source>Calls failed</source>
        <translation>Дзвінків не вдалося</translation>
    </message>
    <message>
        <source>Requests to this phone</source>
        <translation>Запитів до телефона</translation>
    </message>
    <message>
        <source>Requests turned away</source>
        <translation>Запитів відхилено</translation>
    </message>
    <message>
        <source>Webhooks delivered</source>
        <translation>Вебхуків доставлено</translation>
    </message>
    <message>
        <source>Webhooks failed</source>
        <translation>Вебхуків із помилкою</translation>
    </message>
    <message>
        <source>Webhooks dropped</source>
        <translation>Вебхуків відкинуто</translation>
    </message>
    <message>
        <source>No calls at the moment.</source>
        <translation>Зараз дзвінків немає.</translation>
    </message>
    <message>
        <source>Nothing here matches what you typed.</source>
        <translation>Ніщо не відповідає введеному.</translation>
    </message>
    <message>
        <source>Nothing yet. This window starts empty every time it is opened.</source>
        <translation>Поки порожньо. Щоразу під час відкриття це вікно починається з чистого аркуша.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Виділити все</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Дзвінки</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Calls are kept until this window is closed.</source>
        <translation>Дзвінки зберігаються, доки це вікно відкрите.</translation>
    </message>
    <message>
        <source>from %1 over %2</source>
        <translation>від %1 через %2</translation>
    </message>
    <message>
        <source>to %1 over %2</source>
        <translation>до %1 через %2</translation>
    </message>
    <message>
        <source>Copy the message</source>
        <translation>Скопіювати повідомлення</translation>
    </message>
    <message numerus="yes">
        <source>%n older message(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n старе повідомлення видалено, щоб вікно лишалося невеликим.</numerusform>
            <numerusform>%n старі повідомлення видалено, щоб вікно лишалося невеликим.</numerusform>
            <numerusform>%n старих повідомлень видалено, щоб вікно лишалося невеликим.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n older call(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n старий дзвінок видалено, щоб вікно лишалося невеликим.</numerusform>
            <numerusform>%n старі дзвінки видалено, щоб вікно лишалося невеликим.</numerusform>
            <numerusform>%n старих дзвінків видалено, щоб вікно лишалося невеликим.</numerusform>
        </translation>
    </message>
    <message>
        <source>No audio yet</source>
        <translation>Звуку поки немає</translation>
    </message>
    <message>
        <source>The audio has stopped; these are its last figures.</source>
        <translation>Звук припинився; це його останні показники.</translation>
    </message>
    <message>
        <source>RTP %1 → %2</source>
        <translation>RTP %1 → %2</translation>
    </message>
    <message>
        <source>Sent: %1 packets, %2, %3 lost</source>
        <translation>Надіслано: %1 пакетів, %2, втрачено %3</translation>
    </message>
    <message>
        <source>Received: %1 packets, %2, %3 lost, %4 discarded</source>
        <translation>Отримано: %1 пакетів, %2, втрачено %3, відкинуто %4</translation>
    </message>
    <message>
        <source>Jitter %1 · round trip %2</source>
        <translation>Джитер %1 · затримка туди й назад %2</translation>
    </message>
    <message>
        <source>The loss figure for what was sent is the far end&apos;s report, not ours.</source>
        <translation>Втрати надісланого — за звітом віддаленої сторони, а не за нашими даними.</translation>
    </message>
    <message>
        <source>Totals since start</source>
        <translation>Підсумки від запуску</translation>
    </message>
</context>
<context>
    <name>SettingsDiagnostics</name>
    <message>
        <source>The path is on the clipboard</source>
        <translation>Шлях скопійовано в буфер обміну</translation>
    </message>
    <message>
        <source>Debugging</source>
        <translation>Налагодження</translation>
    </message>
    <message>
        <source>Open the diagnostics</source>
        <translation>Відкрити діагностику</translation>
    </message>
    <message>
        <source>Every SIP message this phone sends or receives, while it is happening, with the audio statistics of the calls that are up. It collects only while it is open and keeps nothing after it closes.</source>
        <translation>Усі SIP-повідомлення, які телефон надсилає й отримує, у реальному часі, зі статистикою звуку поточних дзвінків. Дані збираються, лише доки вікно відкрите, і після закриття нічого не зберігається.</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Журналювання</translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation>Докладність журналу</translation>
    </message>
    <message>
        <source>Takes effect straight away, including on a call that is already up — which is the one you want the record of. The most detailed setting writes down every SIP message; it is large, and passwords are removed from it before anything is written, so the file is safe to send with a support request.</source>
        <translation>Діє одразу, зокрема й на вже поточний дзвінок — саме той, запис про який вам потрібен. Найдокладніший рівень записує кожне SIP-повідомлення; журнал виходить великим, а паролі вилучаються з нього ще до запису, тож файл можна спокійно надіслати разом зі зверненням до підтримки.</translation>
    </message>
    <message>
        <source>Send a copy to the system log</source>
        <translation>Надсилати копію до системного журналу</translation>
    </message>
    <message>
        <source>For a machine whose logs are collected centrally. The file below is written either way, and it is the one to attach to a support request.</source>
        <translation>Для комп’ютера, журнали якого збираються централізовано. Файл нижче пишеться в будь-якому разі, і саме його треба додавати до звернення в підтримку.</translation>
    </message>
    <message>
        <source>To read it</source>
        <translation>Де прочитати</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файли</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>База даних</translation>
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
        <translation>Відкрити</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>Clear the log just before you reproduce a problem. Clearing cannot be undone.</source>
        <translation>Очищайте журнал безпосередньо перед відтворенням проблеми. Очищення не можна скасувати.</translation>
    </message>
</context>
</TS>
