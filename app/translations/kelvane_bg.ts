<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG">
<context>
    <name>Apology</name>
    <message>
        <source>The phone could not start.</source>
        <translation>Телефонът не можа да се стартира.</translation>
    </message>
    <message>
        <source>The whole of it is in %1</source>
        <translation>Подробностите са в %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Затвори</translation>
    </message>
</context>
<context>
    <name>ArtifactsViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Резюме</translation>
    </message>
    <message>
        <source>In a nutshell</source>
        <translation>Накратко</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Задачи</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Теми</translation>
    </message>
    <message>
        <source>Mentioned</source>
        <translation>Споменати</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Етикети</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Тревожни сигнали</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Превод</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Въпрос</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Предложения</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Друго</translation>
    </message>
</context>
<context>
    <name>AutomationsViewModel</name>
    <message>
        <source>transcribe it</source>
        <translation>да се транскрибира</translation>
    </message>
    <message>
        <source>ask a model</source>
        <translation>да се попита модел</translation>
    </message>
    <message>
        <source>put a tag on it</source>
        <translation>да се постави етикет</translation>
    </message>
    <message>
        <source>stop, and run no more rules</source>
        <translation>спиране, без повече правила</translation>
    </message>
    <message>
        <source>is</source>
        <translation>е</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>не е</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>съдържа</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>е поне</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>е най-много</translation>
    </message>
    <message>
        <source>there is one</source>
        <translation>има</translation>
    </message>
    <message>
        <source>there is none</source>
        <translation>няма</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>категорията</translation>
    </message>
    <message>
        <source>the tags</source>
        <translation>етикетите</translation>
    </message>
    <message>
        <source>the red flags</source>
        <translation>тревожните сигнали</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>посоката</translation>
    </message>
    <message>
        <source>the account</source>
        <translation>акаунтът</translation>
    </message>
    <message>
        <source>the length in seconds</source>
        <translation>продължителността в секунди</translation>
    </message>
    <message>
        <source>the number</source>
        <translation>номерът</translation>
    </message>
    <message>
        <source>the language spoken</source>
        <translation>говоримият език</translation>
    </message>
    <message>
        <source>the hour it started</source>
        <translation>часът на започване</translation>
    </message>
    <message>
        <source>where it came from</source>
        <translation>източникът</translation>
    </message>
</context>
<context>
    <name>CallBanner</name>
    <message>
        <source>Incoming call · %1</source>
        <translation>Входящо обаждане · %1</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Входящо обаждане</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is who is calling, %2 the number the exchange sent beside the name.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Отхвърли</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Отговори</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>A conversation was heard</source>
        <translation>Засечен е разговор</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Не сега</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запиши</translation>
    </message>
    <message>
        <source>Always record this application</source>
        <translation>Винаги записвай това приложение</translation>
    </message>
</context>
<context>
    <name>DialWindow</name>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The button in the small dialling window that places the call.</extracomment>
        <translation>Обаждане</translation>
    </message>
    <message>
        <source>The call is answered from the banner and controlled from the tray.</source>
        <extracomment>Under the field in the small dialling window that the tray menu opens.</extracomment>
        <translation>На обаждането се отговаря от банера, а то се управлява от иконата в системната област.</translation>
    </message>
</context>
<context>
    <name>JobsViewModel</name>
    <message>
        <source>transcribing</source>
        <translation>транскрибиране</translation>
    </message>
    <message>
        <source>asking a model</source>
        <translation>запитване към модел</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Kelvane</source>
        <translation>Kelvane</translation>
    </message>
    <message>
        <source>free</source>
        <translation>свободна</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>звъни</translation>
    </message>
    <message>
        <source>on a call</source>
        <translation>в разговор</translation>
    </message>
    <message>
        <source>the line is not registered</source>
        <translation>линията не е регистрирана</translation>
    </message>
    <message>
        <source>asking the switch</source>
        <translation>запитване към централата</translation>
    </message>
    <message>
        <source>the switch has no such number</source>
        <translation>централата няма такъв номер</translation>
    </message>
    <message>
        <source>the switch will not report this line</source>
        <translation>централата не съобщава състоянието на тази линия</translation>
    </message>
    <message>
        <source>no answer from the switch</source>
        <translation>няма отговор от централата</translation>
    </message>
    <message>
        <source>Not connected yet, so that call could not be placed.</source>
        <translation>Още няма връзка, затова обаждането не можа да се осъществи.</translation>
    </message>
    <message>
        <source>No line is switched on to call from.</source>
        <translation>Няма включена линия, от която да се обадите.</translation>
    </message>
    <message>
        <source>That key has no number on it.</source>
        <translation>Този бутон няма номер.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Телефонът вече води толкова обаждания, колкото може.</translation>
    </message>
    <message>
        <source>That call could not be placed.</source>
        <translation>Обаждането не можа да се осъществи.</translation>
    </message>
    <message>
        <source>Not recording: the disk is down to the space. Free some, or change the limit in Settings.</source>
        <translation>Не се записва: на диска е останало място само до зададения праг. Освободете място или променете прага в настройките.</translation>
    </message>
    <message>
        <source>The recording would not start.</source>
        <translation>Записът не можа да започне.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Свързан</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Свързване…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Прекъсване на връзката…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Няма връзка</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Офлайн</translation>
    </message>
    <message>
        <source>The server rejected this username or password.</source>
        <translation>Сървърът отхвърли това потребителско име или парола.</translation>
    </message>
    <message>
        <source>The server refused this account. Check the password, and whether the account is allowed to register from here.</source>
        <extracomment>A PBX answers a wrong password with this refusal too, so the sentence names both causes.</extracomment>
        <translation>Сървърът отказа този акаунт. Проверете паролата и дали акаунтът има право да се регистрира оттук.</translation>
    </message>
    <message>
        <source>The server does not know this account.</source>
        <translation>Сървърът не познава този акаунт.</translation>
    </message>
    <message>
        <source>Could not reach the server. Check the address, the port, and your network.</source>
        <translation>Сървърът е недостъпен. Проверете адреса, порта и мрежата си.</translation>
    </message>
    <message>
        <source>Could not find that server address. Check it for typing mistakes.</source>
        <translation>Сървър с този адрес не беше намерен. Проверете за грешки при въвеждането.</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable.</source>
        <translation>Сървърът временно не е на разположение.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified. If the server&apos;s administrator made it themselves, untick Verify the certificate in Server settings.</source>
        <translation>Сертификатът на сървъра не можа да бъде проверен. Ако администраторът на сървъра го е създал сам, махнете отметката „Проверка на сертификата“ в настройките на сървъра.</translation>
    </message>
    <message>
        <source>Something in these settings is not valid.</source>
        <translation>Нещо в тези настройки не е валидно.</translation>
    </message>
    <message>
        <source>The password for this account could not be read from the keychain. Unlock it and connect again.</source>
        <translation>Паролата за този акаунт не можа да бъде прочетена от хранилището за ключове. Отключете го и се свържете отново.</translation>
    </message>
    <message>
        <source>The server refused the connection for an unknown reason.</source>
        <translation>Сървърът отказа връзката по неизвестна причина.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 (and %n other account(s))</source>
        <extracomment>%1 is the account&apos;s label, %2 what is wrong with it; the count is of the other failing accounts.</extracomment>
        <translation>
            <numerusform>%1: %2 (и още %n акаунт)</numerusform>
            <numerusform>%1: %2 (и още %n акаунта)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the account&apos;s label, %2 what is wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Линия %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>%1 is what the call is doing, %2 the line it is on.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Calling…</source>
        <translation>Набиране…</translation>
    </message>
    <message>
        <source>Ringing…</source>
        <translation>Звъни…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Входящо обаждане</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>Задържано</translation>
    </message>
    <message>
        <source>Held by them</source>
        <extracomment>Keep it short: it shares one line with a separator and the running clock on a narrow card.</extracomment>
        <translation>Задържан от тях</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>В конференция</translation>
    </message>
    <message>
        <source>On a call</source>
        <translation>В разговор</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Прехвърлено</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Заето</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Отхвърлено</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <extracomment>A ring group: this phone rang and a colleague answered first. It must not read as missed.</extracomment>
        <translation>Прието другаде</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Няма отговор</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Пропуснато обаждане</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Недостъпен</translation>
    </message>
    <message>
        <source>No such number here</source>
        <translation>Няма такъв номер</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Не е разрешено</translation>
    </message>
    <message>
        <source>No audio format in common</source>
        <translation>Няма общ аудиоформат</translation>
    </message>
    <message>
        <source>The server could not connect it</source>
        <translation>Сървърът не можа да го свърже</translation>
    </message>
    <message>
        <source>Could not be reached</source>
        <translation>Не можа да се осъществи връзка</translation>
    </message>
    <message>
        <source>No microphone or speakers</source>
        <extracomment>About this computer: the call never left it.</extracomment>
        <translation>Няма микрофон или говорители</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Не се осъществи</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Обаждането приключи</translation>
    </message>
    <message>
        <source>%1 is busy. You are back on the call.</source>
        <translation>%1 е зает. Отново сте в разговора.</translation>
    </message>
    <message>
        <source>There is no %1. You are back on the call.</source>
        <translation>Няма номер %1. Отново сте в разговора.</translation>
    </message>
    <message>
        <source>%1 did not answer. You are back on the call.</source>
        <translation>%1 не отговори. Отново сте в разговора.</translation>
    </message>
    <message>
        <source>Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.</source>
        <translation>Сървърът ви така и не съобщи какво е станало с прехвърлянето — това е грешка от негова страна. Обаждането е отново при вас, а прехвърлянето може все пак да се осъществи.</translation>
    </message>
    <message>
        <source>The transfer did not go through. You are back on the call.</source>
        <translation>Прехвърлянето не се осъществи. Отново сте в разговора.</translation>
    </message>
    <message>
        <source>waiting for the line</source>
        <translation>изчакване на линията</translation>
    </message>
    <message numerus="yes">
        <source>next try in %n second(s)</source>
        <translation>
            <numerusform>следващ опит след %n секунда</numerusform>
            <numerusform>следващ опит след %n секунди</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt %1 · %2</source>
        <extracomment>%1 is the number of the attempt, %2 when the next one goes.</extracomment>
        <translation>Опит %1 · %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>%1 is who the call is with, %2 what it is doing.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Transfer %1</source>
        <translation>Прехвърляне на %1</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Стартиране…</translation>
    </message>
    <message>
        <source>The sound and SIP stack would not start, so this phone cannot place calls: %1</source>
        <translation>Звуковата подсистема и SIP не се стартираха, затова телефонът не може да осъществява обаждания: %1</translation>
    </message>
    <message>
        <source>Do not disturb — incoming calls are refused</source>
        <extracomment>The band across the top of the phone while every incoming call is being refused.</extracomment>
        <translation>Не безпокойте — входящите обаждания се отхвърлят</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Изключи</translation>
    </message>
    <message>
        <source>There is no dialler in this window. The module that draws one is turned off.</source>
        <translation>В този прозорец няма панел за набиране. Модулът, който го показва, е изключен.</translation>
    </message>
    <message>
        <source>More</source>
        <extracomment>The button that opens the ways into the other windows, where the phone is too narrow for a row of them.</extracomment>
        <translation>Още</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>What the settings are called as a tab of the workspace.</extracomment>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Windows</source>
        <extracomment>The button at the end of the strip that opens the ways into the other windows.</extracomment>
        <translation>Прозорци</translation>
    </message>
    <message>
        <source>Recording. %1 is calling</source>
        <translation>Записва се. %1 се обажда</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n conversation(s)</source>
        <translation>
            <numerusform>Записва се %n разговор</numerusform>
            <numerusform>Записват се %n разговора</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Запис: %1</translation>
    </message>
    <message>
        <source>Capturing: %1</source>
        <translation>Прихващане: %1</translation>
    </message>
    <message>
        <source>%1 is calling</source>
        <translation>%1 се обажда</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>Задържан: %1</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>В разговор с %1</translation>
    </message>
    <message>
        <source>The telephone is turned off</source>
        <translation>Телефонът е изключен</translation>
    </message>
    <message>
        <source>No account is set up</source>
        <translation>Няма настроен акаунт</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>Няма връзка: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected; %1 is not</source>
        <translation>
            <numerusform>%n линия е свързана; %1 не е</numerusform>
            <numerusform>%n линии са свързани; %1 не е</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected</source>
        <translation>
            <numerusform>%n линия е свързана</numerusform>
            <numerusform>%n линии са свързани</numerusform>
        </translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Обедини с %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Обедини всички</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Запиши</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Продължи записа</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Пауза на записа</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Stop capturing %1</source>
        <translation>Спри прихващането на %1</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Започни прихващане</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Друго приложение</translation>
    </message>
    <message>
        <source>Dial…</source>
        <extracomment>Opens the small window a number is typed into; the ellipsis says it asks before it does anything.</extracomment>
        <translation>Набиране…</translation>
    </message>
    <message>
        <source>Hide the phone</source>
        <translation>Скрий телефона</translation>
    </message>
    <message>
        <source>Show the phone</source>
        <translation>Покажи телефона</translation>
    </message>
    <message>
        <source>Contacts…</source>
        <translation>Контакти…</translation>
    </message>
    <message>
        <source>Call history…</source>
        <translation>История на обажданията…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Изход</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Отговори</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>Turns away a call that is still ringing.</extracomment>
        <translation>Отхвърли</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Възобнови</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Задръж</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Включи микрофона</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Изключи микрофона</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Прехвърли…</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Раздели</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>The phone is still running</source>
        <translation>Телефонът продължава да работи</translation>
    </message>
    <message>
        <source>Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off.</source>
        <translation>Обажданията продължават да пристигат. Иконата тук връща прозореца, а „Настройки → Стартиране“ изключва това.</translation>
    </message>
    <message>
        <source>%1 is calling. Quitting will refuse the call.</source>
        <translation>%1 се обажда. Изходът ще отхвърли обаждането.</translation>
    </message>
    <message>
        <source>You are on a call with %1. Quitting will hang it up.</source>
        <translation>В разговор сте с %1. Изходът ще прекъсне разговора.</translation>
    </message>
    <message>
        <source>%1 is being captured. Quitting will stop the recording.</source>
        <extracomment>%1 is what is being captured: a meeting in a browser, or an application&apos;s name.</extracomment>
        <translation>Прихваща се %1. Изходът ще спре записа.</translation>
    </message>
    <message>
        <source>Quit the phone?</source>
        <translation>Изход от телефона?</translation>
    </message>
    <message>
        <source>Recording %1</source>
        <translation>Запис на %1</translation>
    </message>
    <message>
        <source>Tell the others that you are recording. This phone cannot announce it for you.</source>
        <translation>Кажете на другите, че записвате. Телефонът не може да го обяви вместо вас.</translation>
    </message>
    <message>
        <source>Database cannot be read</source>
        <translation>Базата данни не може да бъде прочетена</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Започни отначало</translation>
    </message>
    <message>
        <source>This phone&apos;s database was made by a different version and this one cannot read it. There is no way to bring it across.

Starting again makes an empty one: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Базата данни на телефона е създадена от друга версия и тази версия не може да я прочете. Няма начин данните да бъдат пренесени.

Започването отначало създава празна база: всички контакти и цялата история на обажданията изчезват и това не може да бъде отменено. Самите обаждания не се засягат.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Налична е нова версия</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Обнови сега</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Изтегли пакета</translation>
    </message>
    <message>
        <source>Version %1 is ready to install. The phone will restart into it.</source>
        <translation>Версия %1 е готова за инсталиране. Телефонът ще се рестартира в нея.</translation>
    </message>
    <message>
        <source>Version %1 is available. This build is installed from a package, so the new one is installed the way this one was.</source>
        <translation>Налична е версия %1. Тази компилация е инсталирана от пакет, затова новата се инсталира по същия начин.</translation>
    </message>
</context>
<context>
    <name>MenuEntryOffer</name>
    <message>
        <source>Add to the menu?</source>
        <extracomment>The title of the offer to put the program in the applications menu.</extracomment>
        <translation>Добавяне в менюто?</translation>
    </message>
    <message>
        <source>This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.</source>
        <translation>Този телефон е един файл и работният плот няма да го стартира с двойно щракване. Запис в менюто с приложения ви позволява да го намирате там, където са и другите ви програми.</translation>
    </message>
    <message>
        <source>You can change this later in Settings, under Startup.</source>
        <translation>Можете да промените това по-късно в настройките, в раздел „Стартиране“.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добави</translation>
    </message>
</context>
<context>
    <name>PathRow</name>
    <message>
        <source>The path is on the clipboard</source>
        <translation>Пътят е копиран в клипборда</translation>
    </message>
</context>
<context>
    <name>PipelineSpend</name>
    <message>
        <source>Nothing has been processed this month.</source>
        <translation>Този месец още нищо не е обработено.</translation>
    </message>
    <message>
        <source>%1 The limit has been reached, so the rules have stopped until the month turns. You can still ask for things yourself.</source>
        <translation>%1 Лимитът е достигнат, затова правилата са спрени до началото на следващия месец. Пак можете да поискате обработка сами.</translation>
    </message>
</context>
<context>
    <name>PluginsViewModel</name>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Main window, settings, icons etc.</source>
        <translation>Основен прозорец, настройки, икони и др.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Бутони</translation>
    </message>
    <message>
        <source>The buttons beside the dialler, and the lamps on them</source>
        <translation>Бутоните до панела за набиране и индикаторите по тях</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Прихващане</translation>
    </message>
    <message>
        <source>Recording a conversation happening in another application</source>
        <translation>Запис на разговор, който се провежда в друго приложение</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Диагностика</translation>
    </message>
    <message>
        <source>The SIP trace, the media statistics and the counters</source>
        <translation>SIP трасирането, медийната статистика и броячите</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Указател</translation>
    </message>
    <message>
        <source>The address book</source>
        <translation>Адресната книга</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Интеграция</translation>
    </message>
    <message>
        <source>The local API, and webhooks</source>
        <translation>Локалният API и уеб куките</translation>
    </message>
    <message>
        <source>Mediastorage</source>
        <translation>Хранилище за записи</translation>
    </message>
    <message>
        <source>The library of conversations and how long they are kept</source>
        <translation>Библиотеката с разговори и колко дълго се пазят</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>Prompts and the rules that fire them</source>
        <translation>Промптовете и правилата, които ги задействат</translation>
    </message>
    <message>
        <source>Prompter</source>
        <translation>Суфльор</translation>
    </message>
    <message>
        <source>Listening to a conversation in progress, and suggesting</source>
        <translation>Слушане на текущ разговор и предложения</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запис</translation>
    </message>
    <message>
        <source>Recording calls, and telling the other party about it</source>
        <translation>Запис на обаждания и уведомяване на другата страна за това</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>SIP, accounts, calls, the dialler and the call history</source>
        <translation>SIP, акаунти, обаждания, панелът за набиране и историята на обажданията</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Локална база данни</translation>
    </message>
    <message>
        <source>The database used as a local storage</source>
        <translation>Базата данни, използвана като локално хранилище</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Речници</translation>
    </message>
    <message>
        <source>Categories, tags and red flags — the codes everything else points at</source>
        <translation>Категории, етикети и тревожни сигнали — кодовете, към които сочи всичко останало</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Транскрипция</translation>
    </message>
    <message>
        <source>Recognisers, the queue that drives them, and the transcripts they produce</source>
        <translation>Разпознавателите, опашката, която ги управлява, и транскрипциите, които създават</translation>
    </message>
    <message>
        <source>Browser interface</source>
        <translation>Интерфейс в браузър</translation>
    </message>
    <message>
        <source>Some features in a local browser</source>
        <translation>Някои функции в локален браузър</translation>
    </message>
</context>
<context>
    <name>ProvidersViewModel</name>
    <message>
        <source>Deepgram</source>
        <translation>Deepgram</translation>
    </message>
    <message>
        <source>ElevenLabs (Scribe)</source>
        <translation>ElevenLabs (Scribe)</translation>
    </message>
    <message>
        <source>Speechmatics</source>
        <translation>Speechmatics</translation>
    </message>
    <message>
        <source>xAI (Grok)</source>
        <translation>xAI (Grok)</translation>
    </message>
    <message>
        <source>Soniox</source>
        <translation>Soniox</translation>
    </message>
    <message>
        <source>AssemblyAI</source>
        <translation>AssemblyAI</translation>
    </message>
    <message>
        <source>Vosk (on your own machine)</source>
        <translation>Vosk (на вашия компютър)</translation>
    </message>
    <message>
        <source>WhisperLive (on your own machine)</source>
        <translation>WhisperLive (на вашия компютър)</translation>
    </message>
    <message>
        <source>NVIDIA Riva (on your own machine)</source>
        <translation>NVIDIA Riva (на вашия компютър)</translation>
    </message>
    <message>
        <source>Anthropic (Claude)</source>
        <translation>Anthropic (Claude)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>This month: %1, over %n request(s).</source>
        <translation>
            <numerusform>Този месец: %1 за %n заявка.</numerusform>
            <numerusform>Този месец: %1 за %n заявки.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This month: %1 tokens, over %n request(s), at no charge.</source>
        <translation>
            <numerusform>Този месец: %1 токена за %n заявка, безплатно.</numerusform>
            <numerusform>Този месец: %1 токена за %n заявки, безплатно.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RowMarks</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
</context>
<context>
    <name>RowMenu</name>
    <message>
        <source>Copy the number</source>
        <translation>Копирай номера</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Overview</source>
        <translation>Преглед</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Външен вид</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Стартиране</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Модули</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Относно</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Контакти</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>История на обажданията</translation>
    </message>
    <message>
        <source>Calls, and control of them</source>
        <translation>Обаждания и управлението им</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Акаунти</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>A new call</source>
        <translation>Ново обаждане</translation>
    </message>
    <message>
        <source>A call ending</source>
        <translation>Край на обаждане</translation>
    </message>
    <message>
        <source>A call changing state</source>
        <translation>Промяна в състоянието на обаждане</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>Not specified</source>
        <translation>Не е посочено</translation>
    </message>
    <message>
        <source>This build has no update address, so it never asks. The builds published on the website have one.</source>
        <translation>Тази компилация няма адрес за обновяване, затова никога не проверява. Компилациите, публикувани на уебсайта, имат такъв.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Проверка…</translation>
    </message>
    <message>
        <source>You have the newest version.</source>
        <translation>Имате най-новата версия.</translation>
    </message>
    <message>
        <source>Version %1 is available. Nothing is downloaded until you ask.</source>
        <translation>Налична е версия %1. Нищо не се изтегля, докато не поискате.</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy was installed by a package, so the new one is installed the same way.</source>
        <translation>Налична е версия %1. Това копие е инсталирано от пакет, затова новото се инсталира по същия начин.</translation>
    </message>
    <message>
        <source>Downloading version %1…</source>
        <translation>Изтегляне на версия %1…</translation>
    </message>
    <message>
        <source>Version %1 is ready. The phone will close and start again.</source>
        <translation>Версия %1 е готова. Телефонът ще се затвори и ще стартира отново.</translation>
    </message>
    <message>
        <source>No update server answered.</source>
        <translation>Нито един сървър за обновления не отговори.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Още не е проверявано.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Уебсайт: %1</translation>
    </message>
    <message>
        <source>Documentation: %1</source>
        <translation>Документация: %1</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Държава</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Автоматично откриване</translation>
    </message>
    <message>
        <source>This helps us pick the best update server, and opens the way to language and speech services hosted in your country.</source>
        <translation>Това помага да се избере най-добрият сървър за обновления и дава достъп до езикови и речеви услуги, разположени във вашата държава.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Обновления</translation>
    </message>
    <message>
        <source>This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.</source>
        <translation>Компютърът е свързан към мрежата, значи самите сървъри са недостъпни. Посочването по-горе на държавата, в която е телефонът, може да помогне: възможно е да има сървър по-близо до вас.</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Последна проверка: %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Провери за обновления</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Изтегли</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Изтегли пакета</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Инсталирай и рестартирай</translation>
    </message>
    <message>
        <source>The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.</source>
        <translation>Новата версия е изтеглена. Инсталирането рестартира телефона, затова чака вас: натиснете бутона по-горе, когато нищо не е в ход.</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Какво е ново</translation>
    </message>
    <message>
        <source>Look for updates automatically</source>
        <translation>Автоматична проверка за обновления</translation>
    </message>
    <message>
        <source>Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.</source>
        <translation>Веднъж дневно и малко след стартирането на телефона. Той изисква от сървър един малък файл и нищо не се изтегля и не се инсталира без ваше съгласие.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Лиценз</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Телеметрия</translation>
    </message>
    <message>
        <source>Sending a report…</source>
        <translation>Изпращане на отчет…</translation>
    </message>
    <message>
        <source>Send telemetry now</source>
        <translation>Изпрати телеметрия сега</translation>
    </message>
    <message>
        <source>This build sends no report of its own; the builds published on the website do. A message you write below is sent whatever the build.</source>
        <translation>Тази компилация не изпраща собствени отчети; компилациите, публикувани на уебсайта, изпращат. Съобщение, което напишете по-долу, се изпраща независимо от компилацията.</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Обратна връзка</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Съобщение</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Вашето име</translation>
    </message>
    <message>
        <source>Address for a reply</source>
        <translation>Адрес за отговор</translation>
    </message>
    <message>
        <source>Both are optional. Without an address there is no way to answer.</source>
        <translation>И двете не са задължителни. Без адрес няма как да ви отговорим.</translation>
    </message>
    <message>
        <source>Attach the log</source>
        <translation>Прикачи дневника</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Изпращане…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Изпрати</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Създадено с</translation>
    </message>
    <message>
        <source>Each is used under the licence beside it. Where a component offers several, the one named is the one taken.</source>
        <translation>Всеки компонент се използва според лиценза до него. Когато компонентът предлага няколко, избран е посоченият.</translation>
    </message>
</context>
<context>
    <name>SettingsAppearance</name>
    <message>
        <source>Layout</source>
        <translation>Подредба</translation>
    </message>
    <message>
        <source>Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.</source>
        <translation>Всяка подредба съдържа едни и същи прозорци; различно е само къде стоят. За да се смени, телефонът се затваря и отваря отново.</translation>
    </message>
    <message>
        <source>Apply and restart the phone</source>
        <translation>Приложи и рестартирай телефона</translation>
    </message>
    <message>
        <source>Not while a call is in progress.</source>
        <translation>Не и докато тече разговор.</translation>
    </message>
    <message>
        <source>Change the layout?</source>
        <translation>Смяна на подредбата?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Рестартирай</translation>
    </message>
    <message>
        <source>The phone will close and open again in the %1 arrangement. Nothing you have set is lost.</source>
        <translation>Телефонът ще се затвори и ще се отвори отново с подредба „%1“. Нищо от настроеното няма да се загуби.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Екран</translation>
    </message>
    <message>
        <source>The strip stands along the top of this display.</source>
        <translation>Лентата стои по горния край на този екран.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Език</translation>
    </message>
    <message>
        <source>The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.</source>
        <translation>Само за интерфейса. Езикът, на който се говори в разговорите, е отделна настройка и се отнася до транскрипциите.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Both take effect at once, in a call as well as out of one.</source>
        <translation>И двете се прилагат веднага — и по време на разговор, и извън него.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Икони</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Дебелина</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.</source>
        <translation>Картинките върху бутоните за обаждане. Въпрос на вкус: и двете дебелини са едни и същи рисунки, а размерът променя колко големи са нарисувани, а не коя рисунка се използва.</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Карта на обаждането</translation>
    </message>
    <message>
        <source>The card can show what it is hearing, in both directions.</source>
        <translation>Картата може да показва какво чува, и в двете посоки.</translation>
    </message>
    <message>
        <source>Incoming calls</source>
        <translation>Входящи обаждания</translation>
    </message>
    <message>
        <source>Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.</source>
        <translation>Само когато телефонът вече не е пред вас. Мелодията и цветът на иконата са част от телефона, а не от известията, и се случват независимо от тази настройка.</translation>
    </message>
    <message>
        <source>After a call</source>
        <translation>След обаждане</translation>
    </message>
    <message>
        <source>A finished call disappears at once and the keypad comes straight back.</source>
        <translation>Приключилото обаждане изчезва веднага и клавиатурата се връща.</translation>
    </message>
    <message numerus="yes">
        <source>A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.</source>
        <translation>
            <numerusform>Приключилото обаждане остава на екрана %n секунда — достатъчно, за да се прочете как е завършило, — след което клавиатурата се връща.</numerusform>
            <numerusform>Приключилото обаждане остава на екрана %n секунди — достатъчно, за да се прочете как е завършило, — след което клавиатурата се връща.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsBody</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Отговор на обаждане</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Затваряне</translation>
    </message>
    <message>
        <source>Hold or resume</source>
        <translation>Задържане или възобновяване</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Изключване на микрофона</translation>
    </message>
    <message>
        <source>Show or hide the phone</source>
        <translation>Показване или скриване на телефона</translation>
    </message>
    <message>
        <source>Bring the phone to the front</source>
        <translation>Извеждане на телефона отпред</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Нищо</translation>
    </message>
    <message>
        <source>A banner by the notification area</source>
        <translation>Банер до областта за известия</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Класическа</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Звънец</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Мека</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Цифрова</translation>
    </message>
    <message>
        <source>Insistent</source>
        <translation>Настойчива</translation>
    </message>
    <message>
        <source>%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.</source>
        <translation>%1 вече го няма, затова телефонът звъни със собствения си звук. Изберете го отново или някоя от петте мелодии.</translation>
    </message>
    <message>
        <source>%1 is a folder rather than a sound.</source>
        <translation>%1 е папка, а не звук.</translation>
    </message>
    <message>
        <source>%1 cannot be read — check who is allowed to open it.</source>
        <translation>%1 не може да бъде прочетен — проверете кой има право да го отваря.</translation>
    </message>
    <message>
        <source>%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.</source>
        <translation>%1 не е WAV файл. Телефонът възпроизвежда WAV; MP3 или M4A трябва първо да се преобразува.</translation>
    </message>
    <message>
        <source>%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.</source>
        <translation>%1 е WAV, който телефонът не може да възпроизведе. Той възпроизвежда 16-битов WAV или WAV с телефонно качество, моно или стерео, с всякаква честота на дискретизация.</translation>
    </message>
    <message>
        <source>%1 has no sound in it.</source>
        <translation>В %1 няма звук.</translation>
    </message>
    <message>
        <source>This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.</source>
        <translation>Тази сесия на работния плот не позволява на приложение да отнема клавиш от останалата система, затова това работи само докато телефонът е на фокус.</translation>
    </message>
    <message>
        <source>Another application already holds this combination. Choose a different one.</source>
        <translation>Друго приложение вече използва тази комбинация. Изберете друга.</translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation>Тази клавиатура няма такъв клавиш.</translation>
    </message>
    <message>
        <source>That is not a combination this keyboard can produce.</source>
        <translation>Тази клавиатура не може да създаде такава комбинация.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.</source>
        <translation>Задръжте също Ctrl, Alt или Super — самостоятелен клавиш вече няма да можете да въвеждате.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Винаги</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n година</numerusform>
            <numerusform>%n години</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n месец</numerusform>
            <numerusform>%n месеца</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n ден</numerusform>
            <numerusform>%n дни</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Отговор „заето“</translation>
    </message>
    <message>
        <source>Ring the second call</source>
        <translation>Звънене при второ обаждане</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Без ограничение</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 ГБ</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 МБ</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Ръчно</translation>
    </message>
    <message>
        <source>Ask each call</source>
        <translation>Питане при всяко обаждане</translation>
    </message>
    <message>
        <source>Every call</source>
        <translation>Всяко обаждане</translation>
    </message>
    <message>
        <source>Selected lines</source>
        <translation>Избрани линии</translation>
    </message>
    <message>
        <source>An announcement</source>
        <translation>Съобщение</translation>
    </message>
    <message>
        <source>A tone every few seconds</source>
        <translation>Сигнал на няколко секунди</translation>
    </message>
    <message>
        <source>I have their consent</source>
        <translation>Имам съгласието им</translation>
    </message>
    <message>
        <source>Nothing at all</source>
        <translation>Нищо</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Ниска</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средна</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Висока</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Плътни</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Контурни</translation>
    </message>
    <message>
        <source>Two levels</source>
        <translation>Две нива</translation>
    </message>
    <message>
        <source>Sliding bars</source>
        <translation>Плъзгащи се стълбчета</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Вълна</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Спектър</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Сияние</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Ореол</translation>
    </message>
    <message>
        <source>Uprights</source>
        <translation>Стълбчета</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Нормален</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Голям</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Само грешки</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Грешки и предупреждения</translation>
    </message>
    <message>
        <source>The usual</source>
        <translation>Обичайното</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Подробно</translation>
    </message>
    <message>
        <source>Everything, with SIP messages</source>
        <translation>Всичко, със SIP съобщенията</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светла</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тъмна</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>Като на компютъра</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>call encryption</comment>
        <translation>Изключено</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Задължително</translation>
    </message>
    <message>
        <source>If the server supports it</source>
        <translation>Ако сървърът го поддържа</translation>
    </message>
    <message>
        <source>This account needs a username.</source>
        <translation>Този акаунт се нуждае от потребителско име.</translation>
    </message>
    <message>
        <source>This account needs a server address.</source>
        <translation>Този акаунт се нуждае от адрес на сървър.</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535.</source>
        <translation>Портът е число от 1 до 65535.</translation>
    </message>
    <message>
        <source>Re-registering happens between 30 seconds and 24 hours apart.</source>
        <translation>Повторното регистриране става на интервал между 30 секунди и 24 часа.</translation>
    </message>
    <message>
        <source>As SIP INFO messages</source>
        <translation>Като SIP INFO съобщения</translation>
    </message>
    <message>
        <source>In the audio stream (RFC 2833)</source>
        <translation>В аудиопотока (RFC 2833)</translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation>SIP INFO</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Аудиопоток</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation>
            <numerusform>%n промяна ще се приложи, когато обажданията ви приключат.</numerusform>
            <numerusform>%n промени ще се приложат, когато обажданията ви приключат.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation>
            <numerusform>%n промяна ще се приложи при следващото ви обаждане.</numerusform>
            <numerusform>%n промени ще се приложат при следващото ви обаждане.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation>
            <numerusform>%n промяна ще се приложи при следващото стартиране на приложението.</numerusform>
            <numerusform>%n промени ще се приложат при следващото стартиране на приложението.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz · stereo</source>
        <translation>%1 · %2 kHz · стерео</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 kHz · %n channels</source>
        <translation>
            <numerusform>%1 · %2 kHz · %n канал</numerusform>
            <numerusform>%1 · %2 kHz · %n канала</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Системно по подразбиране</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (не е свързано)</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>празно</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 байта</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 КБ</translation>
    </message>
    <message>
        <source>Leaving when the call on it ends</source>
        <translation>Излиза, когато обаждането по нея приключи</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Не се използва</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Няма връзка</translation>
    </message>
    <message>
        <source>It is kept in this computer&apos;s keyring, never in a settings file.</source>
        <translation>Пази се в хранилището за ключове на този компютър, никога във файл с настройки.</translation>
    </message>
    <message>
        <source>This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.</source>
        <translation>Тази работна среда няма хранилище за ключове, затова се пази в шифрован файл на този компютър. Той не може да бъде прочетен от друга машина или от друга инсталация — но хранилището за ключове пак би било по-сигурно, защото може да се заключва.</translation>
    </message>
    <message>
        <source>Your system keyring is locked, so it cannot be saved. Unlock it and try again.</source>
        <translation>Системното хранилище за ключове е заключено, затова не може да се запази. Отключете го и опитайте отново.</translation>
    </message>
    <message>
        <source>What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.</source>
        <translation>Запазеното на този компютър не може да бъде прочетено: записано е от друга инсталация. Въведете го отново, за да се запази наново.</translation>
    </message>
    <message>
        <source>There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.</source>
        <translation>На този компютър няма къде да се пази, затова не може да се запази. Ще трябва да го въвеждате всеки път.</translation>
    </message>
    <message>
        <source>Turn off %1?</source>
        <translation>Изключване на %1?</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Изключи</translation>
    </message>
    <message>
        <source>These need it and go off with it: %1.</source>
        <translation>Тези модули зависят от него и се изключват заедно с него: %1.</translation>
    </message>
    <message>
        <source>These go on running and do less without it: %1.</source>
        <translation>Тези модули продължават да работят, но без него могат по-малко: %1.</translation>
    </message>
    <message>
        <source>What they have already stored stays where it is. Turning them back on brings it back.</source>
        <translation>Каквото вече са съхранили, остава на мястото си. Включването им отново го връща.</translation>
    </message>
    <message>
        <source>Delete this button?</source>
        <translation>Изтриване на този бутон?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Изтрий</translation>
    </message>
    <message>
        <source>The button and what it watches will be deleted. Deleting cannot be undone.</source>
        <translation>Бутонът и онова, което следи, ще бъдат изтрити. Изтриването не може да бъде отменено.</translation>
    </message>
    <message>
        <source>Delete this rule?</source>
        <translation>Изтриване на това правило?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>„%1“ ще бъде изтрито. То е дошло с програмата и няма да се върне — ако искате само да спре, по-добре го изключете. Разговорите, върху които вече е действало, запазват резултата. Изтриването не може да бъде отменено.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>„%1“ ще бъде изтрито. Разговорите, върху които вече е действало, запазват резултата. Изтриването не може да бъде отменено.</translation>
    </message>
    <message>
        <source>Delete this prompt?</source>
        <translation>Изтриване на този промпт?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>„%1“ ще бъде изтрит. Той е дошъл с програмата и няма да се върне — ако искате само да не ви пречи, по-добре го изключете. Каквото вече е написал, се запазва. Изтриването не може да бъде отменено.</translation>
    </message>
    <message>
        <source>%1 will be deleted. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>„%1“ ще бъде изтрит. Каквото вече е написал, се запазва. Изтриването не може да бъде отменено.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Изтриване на този запис?</translation>
    </message>
    <message>
        <source>Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.</source>
        <translation>Разговорите вече носят „%1“, затова то се скрива, а не се изхвърля: вече не се предлага и не се дава на моделите, а разговорите, които го имат, продължават да го показват. Включете „Показване на изтритите“, за да го намерите отново.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.</source>
        <translation>„%1“ ще бъде изтрито. Нищо още не сочи към него, затова нищо друго не се променя. Изтриването не може да бъде отменено.</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>Изтриване на този акаунт?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.</source>
        <translation>„%1“ ще бъде изтрит, а паролата му — премахната оттам, където телефонът я е пазил. Изтриването не може да бъде отменено.</translation>
    </message>
    <message>
        <source>Clear the log?</source>
        <translation>Изчистване на дневника?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Изчисти</translation>
    </message>
    <message>
        <source>Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.</source>
        <translation>Всичко записано досега изчезва и не може да бъде върнато. Изчистването преди да възпроизведете проблем прави файла четим; изчистването след това изхвърля доказателствата.</translation>
    </message>
    <message>
        <source>Start again?</source>
        <translation>Започване отначало?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Възстанови</translation>
    </message>
    <message>
        <source>Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.</source>
        <translation>Всички категории, етикети, тревожни сигнали и инструкции изчезват — както написаните от вас, така и променените от вас — и тяхното място заемат дошлите с програмата. Към какво са отнесени разговорите ви, какви етикети и сигнали имат, остава непокътнато, но добавен от вас код вече няма да е в списъците. Възстановяването не може да бъде отменено.</translation>
    </message>
    <message>
        <source>Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.</source>
        <translation>Всички промптове и правила изчезват — както написаните от вас, така и променените от вас — и тяхното място заемат дошлите с програмата. Езиковите ви модели, речниците ви и всичко, което моделите вече са написали, остават непокътнати. Възстановяването не може да бъде отменено.</translation>
    </message>
    <message>
        <source>Undo it</source>
        <translation>Отмени</translation>
    </message>
    <message>
        <source>Delete this recogniser?</source>
        <translation>Изтриване на този разпознавател?</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Изтриване на този модел?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.</source>
        <translation>„%1“ ще бъде изтрит, а ключът му — премахнат оттам, където телефонът го е пазил. Направените от него транскрипции се запазват. Изтриването не може да бъде отменено.</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>„%1“ ще бъде изтрит, а ключът му — премахнат оттам, където телефонът го е пазил. Каквото вече е написал, се запазва. Изтриването не може да бъде отменено.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Запази</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Answer limit</source>
        <translation>Лимит на отговора</translation>
    </message>
    <message>
        <source>Context limit</source>
        <translation>Лимит на контекста</translation>
    </message>
    <message>
        <source>Requests at once</source>
        <translation>Едновременни заявки</translation>
    </message>
    <message>
        <source>Upload limit</source>
        <translation>Лимит на качването</translation>
    </message>
    <message>
        <source>Length limit</source>
        <translation>Лимит на продължителността</translation>
    </message>
    <message>
        <source>Turn gap</source>
        <translation>Пауза между репликите</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Работен режим</translation>
    </message>
    <message>
        <source>Ask for JSON as a parameter</source>
        <translation>Искай JSON като параметър</translation>
    </message>
    <message>
        <source>Ask when each word was said</source>
        <translation>Искай кога е казана всяка дума</translation>
    </message>
    <message>
        <source>Send the two sides separately</source>
        <translation>Изпращай двете страни поотделно</translation>
    </message>
    <message>
        <source>Ask who is speaking</source>
        <translation>Искай кой говори</translation>
    </message>
    <message>
        <source>Write numbers as figures</source>
        <translation>Пиши числата с цифри</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Operations address</source>
        <translation>Адрес за операции</translation>
    </message>
    <message>
        <source>End a reply after</source>
        <translation>Край на репликата след</translation>
    </message>
    <message>
        <source>Join short replies within</source>
        <translation>Обединявай кратки реплики в рамките на</translation>
    </message>
    <message>
        <source>Longest reply</source>
        <translation>Най-дълга реплика</translation>
    </message>
    <message>
        <source>How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.</source>
        <translation>Доколко моделът може да разнообразява формулировките. Нула дава един и същ отговор за един и същ разговор всеки път — точно това е нужно за резюме, което някой може да провери. Оставете празно за модел, който не приема този параметър.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. Leave it empty for a model that should decide for itself.</source>
        <translation>Най-много, което моделът може да напише в един отговор. Оставете празно за модел, който трябва да реши сам.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. This provider requires it, so it cannot be left empty.</source>
        <translation>Най-много, което моделът може да напише в един отговор. Този доставчик го изисква, затова не може да остане празно.</translation>
    </message>
    <message>
        <source>How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.</source>
        <translation>Колко според телефона моделът може да прочете наведнъж. На модела нищо не се съобщава: до този размер се съкращава дълъг разговор.</translation>
    </message>
    <message>
        <source>How many requests this phone will have in flight at the same time.</source>
        <translation>Колко заявки телефонът ще има в ход едновременно.</translation>
    </message>
    <message>
        <source>The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.</source>
        <translation>Най-големият файл, който телефонът ще изпрати, в байтове. Запис над него се отказва преди качването, а не след него.</translation>
    </message>
    <message>
        <source>The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.</source>
        <translation>Най-дългият запис, който телефонът ще изпрати, в секунди. Нула оставя телефона сам да прецени: някои модели имат собствен лимит, а по-дълъг запис се качва на части.</translation>
    </message>
    <message>
        <source>This one is the phone&apos;s own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.</source>
        <translation>Този параметър е собствен на телефона. Разпознавател, който връща думи с говорител на всяка, но без реплики, оставя някой да реши колко дълга тишина приключва реплика — и това е това число, в милисекунди.</translation>
    </message>
    <message>
        <source>The provider&apos;s own word for how hard to work at it. Leave it empty to use whatever the account is set to.</source>
        <translation>Собствената дума на доставчика за това колко усилено да работи. Оставете празно, за да се използва настроеното в акаунта.</translation>
    </message>
    <message>
        <source>The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.</source>
        <translation>С тях транскрипцията следва звука. Без тях текстът пак може да се чете, но нищо не се осветява при възпроизвеждане.</translation>
    </message>
    <message>
        <source>A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.</source>
        <translation>Записано тук обаждане има двамата души на два канала и разделянето им е това, което казва на разпознавателя кой какво е казал. Изключете за сървър, който твърди, че може, а не може.</translation>
    </message>
    <message>
        <source>Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.</source>
        <translation>Кой коя реплика е казал. Когато двете страни вече пристигат като два канала, това назовава хората в единия от тях.</translation>
    </message>
    <message>
        <source>Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.</source>
        <translation>Суми, дати и телефонни номера се връщат така, както се пишат, а не изписани с думи, както са казани. Изключете, за да запазите всяка дума така, както е изговорена.</translation>
    </message>
    <message>
        <source>Only for an IAM token of a personal account, which belongs to no folder. A service account&apos;s API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.</source>
        <translation>Само за IAM токен на личен акаунт, който не принадлежи на никоя папка. API ключът на служебен акаунт вече съдържа своята, затова това може да остане празно. Ако е зададено, име на модел без папка се допълва с нея.</translation>
    </message>
    <message>
        <source>Where a recognition that has been handed over is asked about until it is finished. Yandex&apos;s own address unless your deployment has another.</source>
        <translation>Къде се пита за предадено разпознаване, докато не приключи. Собственият адрес на Yandex, освен ако вашата инсталация няма друг.</translation>
    </message>
    <message>
        <source>After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter&apos;s own shorter default.</source>
        <translation>След толкова време без нови думи суфльорът приключва репликата: единствената граница при разпознавател, който не отбелязва свои, и резервна мярка при такъв, който ги отбелязва и после спира. Празно използва по-краткото подразбиране на суфльора.</translation>
    </message>
    <message>
        <source>Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.</source>
        <translation>Някои разпознаватели разделят едно изречение на няколко кратки реплики. Кратката реплика чака толкова, за да види дали следващата принадлежи към нея, и двете се показват като една. Празно показва всяка, щом пристигне.</translation>
    </message>
    <message>
        <source>A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.</source>
        <translation>Разпознавател, който сам определя фразите си, може да слее няколко минути от среща в едно. След толкова думи суфльорът приключва репликата при следващата пауза. Празно чака разпознавателя колкото е нужно.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Регион</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 does not take this one, so nothing is sent.</source>
        <translation>%1 не приема това, затова нищо не се изпраща.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Език</translation>
    </message>
    <message>
        <source>A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.</source>
        <translation>Двубуквен езиков код, както в ISO 639-1. Оставете празно и разпознавателят решава сам, което е правилно, освен ако разговорите ви не са на език, който той постоянно бърка.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Допълнителни</translation>
    </message>
    <message>
        <source>One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>По една двойка име = стойност на ред — например vad_filter = true — предава се на разпознавателя както е. Оставете празно, освен ако сървърът, който използвате, не документира нещо.</translation>
    </message>
    <message>
        <source>One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>По една двойка име = стойност на ред — например top_p = 0.9 — предава се на модела както е. Оставете празно, освен ако сървърът, който използвате, не документира нещо.</translation>
    </message>
    <message>
        <source>Wait, minutes</source>
        <translation>Изчакване, минути</translation>
    </message>
    <message>
        <source>Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.</source>
        <translation>Оставете празно и изчакването се изчислява от продължителността на всеки запис — така трябва да е при почти всяка инсталация. Задайте го, ако знаете, че машината ви е по-бавна от това.</translation>
    </message>
    <message>
        <source>Price a minute</source>
        <translation>Цена на минута</translation>
    </message>
    <message>
        <source>What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.</source>
        <translation>Колко взима този разпознавател за минута звук на живо, по собствения му ценоразпис. Суфльорът показва колко е струвала сесията и спира при месечния таван, зададен в „Суфльор“; без стойност тук той съобщава, че сумата е приблизителна, вместо да я показва.</translation>
    </message>
    <message>
        <source>Price in, per million</source>
        <translation>Цена на вход, на милион</translation>
    </message>
    <message>
        <source>Price out, per million</source>
        <translation>Цена на изход, на милион</translation>
    </message>
    <message>
        <source>Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider&apos;s own — copy them from its price list.</source>
        <translation>Оставете празни за модел на вашия компютър: работата му не струва нищо и разходът за месеца ще го показва. Цените са на доставчика — копирайте ги от ценоразписа му.</translation>
    </message>
    <message>
        <source>Empty is worked out from the address beside it.</source>
        <translation>Празно се определя от адреса до него.</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Например: %1</translation>
    </message>
    <message>
        <source>A prompter needs this filled in.</source>
        <translation>Суфльорът изисква това да е попълнено.</translation>
    </message>
    <message>
        <source>Empty sends no model name. This vendor publishes %1.</source>
        <translation>Празно не изпраща име на модел. Този доставчик публикува %1.</translation>
    </message>
    <message>
        <source>Empty sends no model name.</source>
        <translation>Празно не изпраща име на модел.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Име</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Address for transcripts</source>
        <translation>Адрес за транскрипции</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Address for the prompter</source>
        <translation>Адрес за суфльора</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Ключ</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Тествай</translation>
    </message>
    <message>
        <source>Model for transcripts</source>
        <translation>Модел за транскрипции</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модел</translation>
    </message>
    <message>
        <source>This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.</source>
        <translation>Този модел отговаря с думите, но без времена: транскрипцията може да се чете, но не е разделена на редове и нищо не се осветява при възпроизвеждане.</translation>
    </message>
    <message>
        <source>Model for the prompter</source>
        <translation>Модел за суфльора</translation>
    </message>
    <message>
        <source>Use as default</source>
        <translation>Използвай по подразбиране</translation>
    </message>
    <message>
        <source>Default for transcripts</source>
        <translation>По подразбиране за транскрипции</translation>
    </message>
    <message>
        <source>Default for the prompter</source>
        <translation>По подразбиране за суфльора</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Скрий разширените настройки</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Разширени настройки</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions.</source>
        <translation>Формата определя какво се иска от модела и как се показва отговорът. Думите, с които се пита, са редът „%1“ в „Речници → Инструкции“.</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.</source>
        <translation>Формата определя какво се иска от модела и как се показва отговорът. Променете я и същият промпт се връща като абзац, списък или таблица.</translation>
    </message>
    <message>
        <source>Produces</source>
        <translation>Резултат</translation>
    </message>
    <message>
        <source>What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.</source>
        <translation>Какво става отговорът. Резюмето на един ред отива в списъка с разговори до събеседника; категорията класифицира разговора; етикетите и тревожните сигнали отиват в своите речници и във филтрите.</translation>
    </message>
    <message>
        <source>Answer shape</source>
        <translation>Форма на отговора</translation>
    </message>
    <message>
        <source>Also send</source>
        <translation>Изпращай също</translation>
    </message>
    <message>
        <source>Added after the shape&apos;s own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.</source>
        <translation>Добавя се след собствения текст на формата и изречението за езика, в реда на списъка. Напишете свои в „Речници → Инструкции“ — „отговаряй кратко“, „никога не цитирай цена“ — и всеки промпт, в който са отметнати, ги казва.</translation>
    </message>
    <message>
        <source>Recogniser</source>
        <translation>Разпознавател</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.</source>
        <translation>Тук няма разпознавател, който може да слуша разговор в реално време. Добавете такъв в „Транскрипция“ и натиснете „Тествай“ — никой не работи, докато няма адрес или ключ.</translation>
    </message>
    <message>
        <source>When a reply has ended</source>
        <translation>Кога репликата е приключила</translation>
    </message>
    <message>
        <source>Six of the recognisers say where a reply ends and four do not. The recogniser&apos;s own answer falls back to a pause where it has none, which is why it is the one to leave this on.</source>
        <translation>Шест от разпознавателите казват къде свършва репликата, а четири — не. Собственият отговор на разпознавателя се заменя с пауза, където няма такъв, затова е добре да оставите този вариант.</translation>
    </message>
    <message>
        <source>Recognise my side too</source>
        <translation>Разпознавай и моята страна</translation>
    </message>
    <message>
        <source>A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.</source>
        <translation>Втора сесия на същия разпознавател, на двойна цена. Вашите думи отиват в колоната и в това, което се казва на модела, но никога не са онова, за което той бива питан.</translation>
    </message>
    <message>
        <source>Role — what the model is</source>
        <translation>Роля — какво е моделът</translation>
    </message>
    <message>
        <source>The prompt</source>
        <translation>Промптът</translation>
    </message>
    <message>
        <source>Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.</source>
        <translation>Оставете празно и от модела нищо не се иска — думите се показват при пристигането си и единственото, за което се плаща, е разпознавателят.</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Можете да използвате: %1</translation>
    </message>
    <message>
        <source>Answer in</source>
        <translation>Език на отговора</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Езиков код</translation>
    </message>
    <message>
        <source>One name = value a line — temperature = 0.7, say. These win over the model&apos;s own for this prompt alone.</source>
        <translation>По една двойка име = стойност на ред — например temperature = 0.7. Тези стойности имат предимство пред собствените на модела само за този промпт.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Преглед</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублирай</translation>
    </message>
    <message>
        <source>any of them</source>
        <translation>някое от тях</translation>
    </message>
    <message>
        <source>Only if all of these are true</source>
        <translation>Само ако всичко това е вярно</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Какво</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Как</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Кое</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Колко</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Стойност</translation>
    </message>
    <message>
        <source>Delete this condition</source>
        <translation>Изтрий това условие</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Добави условие</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Промпт</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Етикет</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Код</translation>
    </message>
    <message>
        <source>Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.</source>
        <translation>Малки латински букви, цифри и тирета. Това се пази навсякъде другаде, затова престава да може свободно да се променя в момента, в който някой разговор сочи към него.</translation>
    </message>
    <message>
        <source>Code: %1 — fixed, because conversations already refer to it. The name above is free to change.</source>
        <translation>Код: %1 — фиксиран, защото разговори вече сочат към него. Името по-горе може свободно да се променя.</translation>
    </message>
    <message>
        <source>What the model is told</source>
        <translation>Какво се казва на модела</translation>
    </message>
    <message>
        <source>What this means</source>
        <translation>Какво означава това</translation>
    </message>
    <message>
        <source>Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.</source>
        <translation>Изпраща се дума по дума, пред промпта. Изпразнете го и нищо такова не се изпраща; изтрийте записа и вместо това се изпраща дошлото с програмата.</translation>
    </message>
    <message>
        <source>This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.</source>
        <translation>Това изречение се дава на модела заедно с името, затова напишете какво би направило един отговор верен, а не как се казва записът.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Сериозност</translation>
    </message>
    <message>
        <source>What an occurrence gets when the model does not say otherwise.</source>
        <translation>Какво получава едно появяване, когато моделът не каже друго.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Изтрито</translation>
    </message>
    <message>
        <source>A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.</source>
        <translation>Изтритият запис вече не се предлага и не се дава на моделите. Разговорите, които вече го носят, продължават да го показват.</translation>
    </message>
    <message>
        <source>This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.</source>
        <translation>Този запис е дошъл с програмата и името му е преведено. Промяната на думите тук ги прави ваши и те престават да следват езика на интерфейса.</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Име (по избор)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Потребителско име</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Парола</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Адрес на сървъра</translation>
    </message>
    <message>
        <source>Hide server settings</source>
        <translation>Скрий настройките на сървъра</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Настройки на сървъра</translation>
    </message>
    <message>
        <source>Authentication user</source>
        <translation>Потребител за удостоверяване</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Транспорт</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>Verify the certificate</source>
        <translation>Проверка на сертификата</translation>
    </message>
    <message>
        <source>Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.</source>
        <translation>Махайте отметката само за сървър, чийто администратор сам е създал сертификата му. Връзката остава шифрована, но всеки между вас и сървъра би могъл да се представи за него.</translation>
    </message>
    <message>
        <source>Call encryption</source>
        <translation>Шифроване на обажданията</translation>
    </message>
    <message>
        <source>Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.</source>
        <translation>Шифрова звука на обажданията по този акаунт (SRTP). „Задължително“ отказва обаждане, което сървърът не шифрова.</translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation>Изходящ прокси сървър</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Регистратор</translation>
    </message>
    <message>
        <source>Re-register, seconds</source>
        <translation>Повторна регистрация, секунди</translation>
    </message>
    <message>
        <source>Keypad tones</source>
        <translation>Тонове на клавиатурата</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Отговаряне</translation>
    </message>
    <message>
        <source>Answer automatically</source>
        <translation>Автоматичен отговор</translation>
    </message>
    <message>
        <source>Ring first, seconds</source>
        <translation>Първо звънене, секунди</translation>
    </message>
    <message>
        <source>Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.</source>
        <translation>Между 1 и %1 секунди. Оставете забавянето празно, за да се отговаря веднага, без звънене. Обаждане, което пристига, докато вече сте в разговор, винаги звъни и ви чака.</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Надпис</translation>
    </message>
    <message>
        <source>Show whether this line is busy</source>
        <translation>Показвай дали тази линия е заета</translation>
    </message>
    <message>
        <source>Choose a line first: the phone asks that line&apos;s switch about this number, so it has to know which one.</source>
        <translation>Първо изберете линия: телефонът пита централата на тази линия за този номер, затова трябва да знае коя.</translation>
    </message>
</context>
<context>
    <name>SettingsDashboard</name>
    <message>
        <source>Calls</source>
        <translation>Обаждания</translation>
    </message>
    <message>
        <source>Capturing other applications</source>
        <translation>Прихващане на други приложения</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Транскрипция</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Обратна връзка</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Добавете акаунт</translation>
    </message>
    <message>
        <source>Make a call</source>
        <translation>Обадете се</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Отговорете на обаждане</translation>
    </message>
    <message>
        <source>Record a call</source>
        <translation>Запишете обаждане</translation>
    </message>
    <message>
        <source>Turn capturing on</source>
        <translation>Включете прихващането</translation>
    </message>
    <message>
        <source>Capture a conversation</source>
        <translation>Прихванете разговор</translation>
    </message>
    <message>
        <source>Give one a name</source>
        <translation>Дайте име на разговор</translation>
    </message>
    <message>
        <source>Add a recogniser</source>
        <translation>Добавете разпознавател</translation>
    </message>
    <message>
        <source>Transcribe a conversation</source>
        <translation>Транскрибирайте разговор</translation>
    </message>
    <message>
        <source>Add a model</source>
        <translation>Добавете модел</translation>
    </message>
    <message>
        <source>Process a transcript</source>
        <translation>Обработете транскрипция</translation>
    </message>
    <message>
        <source>Allow prompting</source>
        <translation>Разрешете суфльора</translation>
    </message>
    <message>
        <source>Start prompting</source>
        <translation>Пуснете суфльора</translation>
    </message>
    <message>
        <source>Search what was said</source>
        <translation>Търсете в казаното</translation>
    </message>
    <message>
        <source>Export a recording</source>
        <translation>Експортирайте запис</translation>
    </message>
    <message>
        <source>Export a summary</source>
        <translation>Експортирайте резюме</translation>
    </message>
    <message>
        <source>Start with the computer</source>
        <translation>Стартиране с компютъра</translation>
    </message>
    <message>
        <source>Keep it up to date</source>
        <translation>Поддържайте го обновен</translation>
    </message>
    <message>
        <source>Send the extended report</source>
        <translation>Изпращайте разширения отчет</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Кажете ни какво мислите</translation>
    </message>
    <message>
        <source>An account is the SIP line your provider or your company issued: a server, a user name and a password. Until one is registered the phone can neither place nor take calls, and every step below waits on it. Settings, under Accounts.</source>
        <translation>Акаунтът е SIP линията, която ви е дал доставчикът или фирмата ви: сървър, потребителско име и парола. Докато не е регистриран, телефонът не може нито да се обажда, нито да приема обаждания, и всяка стъпка по-долу чака него. Настройки, раздел „Акаунти“.</translation>
    </message>
    <message>
        <source>One outgoing call confirms three things at once: that the account is registered, that the microphone in use is the one you meant, and that the other side can hear you.</source>
        <translation>Едно изходящо обаждане потвърждава три неща наведнъж: че акаунтът е регистриран, че използваният микрофон е този, който сте имали предвид, и че другата страна ви чува.</translation>
    </message>
    <message>
        <source>An incoming call is offered on a card that names the caller. When the window is not in front of you, the same offer arrives as a notification with an Answer button on it.</source>
        <translation>Входящото обаждане се предлага на карта с името на обаждащия се. Когато прозорецът не е пред вас, същото предложение пристига като известие с бутон „Отговори“.</translation>
    </message>
    <message>
        <source>A recording is what the rest of this list works on: it is transcribed, summarised, tagged and searched. Settings, under Recording.</source>
        <translation>Записът е това, върху което работи останалата част от списъка: той се транскрибира, резюмира, етикетира и в него се търси. Настройки, раздел „Запис“.</translation>
    </message>
    <message>
        <source>Conversations held in Zoom, Teams or a browser are not this phone&apos;s calls, and it can record them all the same: what the computer plays on one channel, your microphone on the other. Nothing else on that page has any effect until this is on. Settings, under Capture.</source>
        <translation>Разговорите в Zoom, Teams или браузър не са обаждания на този телефон, но той може да ги записва въпреки това: това, което компютърът възпроизвежда, на единия канал, вашия микрофон — на другия. Нищо друго на тази страница няма ефект, докато това не е включено. Настройки, раздел „Прихващане“.</translation>
    </message>
    <message>
        <source>A captured conversation is stored, transcribed and processed exactly as a call of this phone&apos;s own is. The sound is poorer, because it is assembled from two devices of the operating system&apos;s rather than taken from inside a call.</source>
        <translation>Прихванатият разговор се съхранява, транскрибира и обработва точно като собствено обаждане на телефона. Звукът е по-лош, защото се сглобява от две устройства на операционната система, вместо да се взема от самото обаждане.</translation>
    </message>
    <message>
        <source>A captured conversation is filed under the application it was heard in, which says nothing about what it was about. The name is what the list and the search show later.</source>
        <translation>Прихванатият разговор се записва под името на приложението, в което е чут, а то не казва нищо за съдържанието му. Името е това, което списъкът и търсенето показват по-късно.</translation>
    </message>
    <message>
        <source>A recogniser turns recorded speech into text. It can run on this machine or inside your own network, which is what keeps the audio where it is, or it can be a service elsewhere. Settings, under Transcription.</source>
        <translation>Разпознавателят превръща записаната реч в текст. Той може да работи на тази машина или във вашата собствена мрежа — така звукът остава при вас — или да е услуга другаде. Настройки, раздел „Транскрипция“.</translation>
    </message>
    <message>
        <source>The transcript is what the search box reads and what a language model is given. Without one a recording can only be played.</source>
        <translation>Транскрипцията е това, което чете полето за търсене и което получава езиковият модел. Без нея записът може само да се възпроизвежда.</translation>
    </message>
    <message>
        <source>One tick decides whether a prompter can be started at all, and nothing else on that page has any effect until it is on. It is a tick of its own because a prompter sends what the other party says to a recogniser as it is spoken, and is charged by the minute. Settings, under Prompter.</source>
        <translation>Една отметка решава дали суфльорът изобщо може да бъде пуснат и нищо друго на тази страница няма ефект, докато тя не е поставена. Тя е отделна, защото суфльорът изпраща казаното от другата страна на разпознавател, докато се изговаря, и се таксува на минута. Настройки, раздел „Суфльор“.</translation>
    </message>
    <message>
        <source>A prompter listens to a call while it is happening and writes down what is said, either side in its own column. Where the prompt asks a model something, the answer arrives beside the words — which is what makes it worth having open during an interview or a difficult conversation.</source>
        <translation>Суфльорът слуша обаждането, докато тече, и записва казаното, всяка страна в своя колона. Когато промптът пита модел нещо, отговорът пристига до думите — затова си струва да е отворен по време на интервю или труден разговор.</translation>
    </message>
    <message>
        <source>A language model reads a transcript and writes what came of the conversation: a summary, the action items, the subjects it covered and anything worth a second look. Settings, under Processing.</source>
        <translation>Езиковият модел чете транскрипцията и пише какво е излязло от разговора: резюме, задачите, обсъдените теми и всичко, което заслужава втори поглед. Настройки, раздел „Обработка“.</translation>
    </message>
    <message>
        <source>What a model writes is kept beside the recording and can be read, copied and exported. It is also what makes a long conversation worth opening a year later.</source>
        <translation>Написаното от модела се пази до записа и може да се чете, копира и експортира. Тъкмо то прави един дълъг разговор заслужаващ отваряне и след година.</translation>
    </message>
    <message>
        <source>The box above the list reads the transcripts as well as the names and the numbers, so a word somebody said in March is enough to find the call it was said in.</source>
        <translation>Полето над списъка търси в транскрипциите, както и в имената и номерата, така че дума, казана от някого през март, е достатъчна, за да се намери обаждането, в което е казана.</translation>
    </message>
    <message>
        <source>A conversation can be saved out as an audio file, to send on or to keep somewhere this phone does not manage. The copy in the list stays where it is and the retention rules still apply to it.</source>
        <translation>Разговорът може да бъде запазен като аудиофайл, за да бъде препратен или съхранен някъде, където телефонът не управлява. Копието в списъка остава на мястото си и правилата за съхранение продължават да се прилагат за него.</translation>
    </message>
    <message>
        <source>What a model wrote can be saved as a file of its own. That is usually what is actually sent on, rather than the recording.</source>
        <translation>Написаното от модела може да се запази като отделен файл. Обикновено точно то се препраща, а не записът.</translation>
    </message>
    <message>
        <source>A phone that is not running does not ring. Autostart runs it when you log in, and it can start without a window, in the notification area. Settings, under Startup.</source>
        <translation>Телефон, който не работи, не звъни. Автоматичното стартиране го пуска при влизане в системата и той може да стартира без прозорец, в областта за известия. Настройки, раздел „Стартиране“.</translation>
    </message>
    <message>
        <source>The phone checks for a new version once a day and reports one when there is one. Nothing is downloaded or installed until you say so. Settings, under About.</source>
        <translation>Телефонът проверява веднъж дневно за нова версия и съобщава, когато има такава. Нищо не се изтегля и не се инсталира, докато не кажете. Настройки, раздел „Относно“.</translation>
    </message>
    <message>
        <source>The extended report adds how many calls and captures this phone has handled and which kind of switch it registers against. It carries no number, no name and nothing that was said. It is what tells us which systems to keep working. Settings, under About.</source>
        <translation>Разширеният отчет добавя колко обаждания и прихващания е обработил телефонът и към какъв вид централа се регистрира. Не съдържа номера, имена или каквото и да е казано. Той ни показва кои системи да продължим да поддържаме. Настройки, раздел „Относно“.</translation>
    </message>
    <message>
        <source>What is wrong, what is missing and what got in your way reaches the people who build the phone. It is the shortest route from a fault to a fix.</source>
        <translation>Какво не е наред, какво липсва и какво ви е попречило стига до хората, които създават телефона. Това е най-краткият път от грешка до поправка.</translation>
    </message>
    <message>
        <source>Press Add at the top of that page and fill in the server, the user name and the password. The dot beside the line turns green once it has registered; where it does not, the line carries what the server answered.</source>
        <translation>Натиснете „Добави“ горе на тази страница и попълнете сървъра, потребителското име и паролата. Точката до линията става зелена, щом тя се регистрира; ако не стане, до линията се показва отговорът на сървъра.</translation>
    </message>
    <message>
        <source>Type or paste a number into the field at the top of the phone — full international form is the safest — and press the green key. The card that replaces the keypad is where the call is held, muted, transferred and ended.</source>
        <translation>Въведете или поставете номер в полето горе на телефона — най-сигурно е в пълен международен формат — и натиснете зеления бутон. Картата, която заменя клавиатурата, е мястото, където обаждането се задържа, заглушава, прехвърля и приключва.</translation>
    </message>
    <message>
        <source>There is nothing to set up for this one. What is worth setting is how the phone announces a call — a notification, the window brought to the front, or neither — on the Appearance page, under Incoming calls.</source>
        <translation>Тук няма нищо за настройване. Заслужава да се настрои как телефонът обявява обаждане — известие, извеждане на прозореца отпред или нищо от двете — на страницата „Външен вид“, в раздел „Входящи обаждания“.</translation>
    </message>
    <message>
        <source>Press Record on the card of a call in progress. The first control on that page decides what happens without being asked — every call, a question at each one, or only the lines you pick — and the rest of it is what the other side is told before a recording starts.</source>
        <translation>Натиснете „Запиши“ на картата на текущо обаждане. Първата настройка на тази страница решава какво става, без да се пита — всяко обаждане, въпрос при всяко или само избраните линии, — а останалото е какво се казва на другата страна, преди записът да започне.</translation>
    </message>
    <message>
        <source>Tick Allow sound capture. Under it: whether a capture starts on its own, how many seconds from before the start are kept, and which applications are never recorded.</source>
        <translation>Поставете отметка на „Разрешаване на прихващане на звук“. Под нея: дали прихващането започва само, колко секунди отпреди началото се пазят и кои приложения никога не се записват.</translation>
    </message>
    <message>
        <source>Start a meeting in another application. Capture can begin on its own, or wait for Record on the strip under the dialler. The strip draws both channels while it works, so each side arriving is something you can see.</source>
        <translation>Започнете среща в друго приложение. Прихващането може да започне само или да чака „Запиши“ на лентата под панела за набиране. Докато работи, лентата рисува и двата канала, така че пристигането на всяка страна се вижда.</translation>
    </message>
    <message>
        <source>Open the recordings window, find the conversation and press Rename on its row. What you type replaces the application&apos;s name rather than standing beside it.</source>
        <translation>Отворете прозореца със записи, намерете разговора и натиснете „Преименувай“ на реда му. Въведеното заменя името на приложението, вместо да стои до него.</translation>
    </message>
    <message>
        <source>Add one on that page: its type, its address and, for a service, a key. Test reports whether it answers before you rely on it. The language spoken on calls is a setting of its own, separate from the language of the interface.</source>
        <translation>Добавете такъв на тази страница: вида му, адреса му и, за услуга, ключ. „Тествай“ показва дали отговаря, преди да разчитате на него. Езикът, на който се говори в разговорите, е отделна настройка, различна от езика на интерфейса.</translation>
    </message>
    <message>
        <source>Open a conversation in the recordings window and press Transcribe, or have it done to every recording as it arrives. It takes minutes rather than seconds, and the strip above the list reports what is in progress.</source>
        <translation>Отворете разговор в прозореца със записи и натиснете „Транскрибирай“ или оставете това да се прави за всеки запис, щом пристигне. Отнема минути, а не секунди, и лентата над списъка показва какво е в ход.</translation>
    </message>
    <message>
        <source>Tick Allow the prompter to be used. Under it: which recogniser listens, which model is asked, and what either of them may spend in a month.</source>
        <translation>Поставете отметка на „Разрешаване на суфльора“. Под нея: кой разпознавател слуша, кой модел се пита и колко може да похарчи всеки от тях за месец.</translation>
    </message>
    <message>
        <source>Press Start in the prompter window while a call is up. It is dark until there is a conversation, a recogniser that can listen and a prompt that says what to do with what it hears, and the window says which of those is missing.</source>
        <translation>Натиснете „Старт“ в прозореца на суфльора по време на обаждане. Той е неактивен, докато няма разговор, разпознавател, който може да слуша, и промпт, който казва какво да се прави с чутото, а прозорецът посочва кое от тях липсва.</translation>
    </message>
    <message>
        <source>Add a model the way you added a recogniser, and set a ceiling on what it may spend. What it is asked is a prompt, and the prompts this phone ships with are on the same page.</source>
        <translation>Добавете модел така, както сте добавили разпознавател, и задайте таван на разходите му. Това, което го питат, е промпт, а промптовете, с които идва телефонът, са на същата страница.</translation>
    </message>
    <message>
        <source>Open a conversation that has a transcript, press the AI button above it and choose a prompt — or have it happen as each transcript is finished. The answers stand in the same list as the transcript.</source>
        <translation>Отворете разговор с транскрипция, натиснете бутона „ИИ“ над нея и изберете промпт — или оставете това да става при завършване на всяка транскрипция. Отговорите стоят в същия списък като транскрипцията.</translation>
    </message>
    <message>
        <source>Type into the box above the list. The controls beside it narrow what is left — by type, by period, by category and by mark — and they work together with the search rather than instead of it.</source>
        <translation>Пишете в полето над списъка. Контролите до него стесняват останалото — по вид, период, категория и отметка — и работят заедно с търсенето, а не вместо него.</translation>
    </message>
    <message>
        <source>Open a conversation and press Save a copy on the player, then choose where the file goes.</source>
        <translation>Отворете разговор и натиснете „Запази копие“ в плейъра, след което изберете къде да отиде файлът.</translation>
    </message>
    <message>
        <source>Open the answer you want beside the transcript and press Save as. What is written out is the text exactly as it stands on the screen.</source>
        <translation>Отворете желания отговор до транскрипцията и натиснете „Запази като“. Записва се текстът точно така, както стои на екрана.</translation>
    </message>
    <message>
        <source>Tick Start the phone when I log in, and the second box as well if it should come up without a window. Nothing else about the computer is changed.</source>
        <translation>Поставете отметка на „Стартирай телефона при влизане“, а и на второто поле, ако трябва да се появява без прозорец. Нищо друго в компютъра не се променя.</translation>
    </message>
    <message>
        <source>The tick is under Updates on the About page, with the version beside it and a button that looks now.</source>
        <translation>Отметката е под „Обновления“ на страницата „Относно“, до версията и бутон, който проверява веднага.</translation>
    </message>
    <message>
        <source>The three levels are on that page, with the full list of what each one sends beside them. It can be changed at any time, in either direction.</source>
        <translation>Трите нива са на тази страница, а до тях — пълният списък какво изпраща всяко. Може да се промени по всяко време и в двете посоки.</translation>
    </message>
    <message>
        <source>The form is at the foot of the About page: a subject, a message and, if you want an answer, an address. The version and the kind of system go with it, and the log only if you attach it.</source>
        <translation>Формулярът е в края на страницата „Относно“: тема, съобщение и, ако искате отговор, адрес. С него отиват версията и видът на системата, а дневникът — само ако го прикачите.</translation>
    </message>
    <message>
        <source>Turn on %1</source>
        <translation>Включи %1</translation>
    </message>
    <message>
        <source>%1 is switched off, so nothing in this group applies and none of it is counted above. Settings, under Modules.</source>
        <translation>%1 е изключен, затова нищо от тази група не важи и нищо от нея не е отчетено по-горе. Настройки, раздел „Модули“.</translation>
    </message>
    <message>
        <source>Tick it on the Modules page. It takes effect at once — the phone does not have to be restarted — and the steps it brings with it appear here.</source>
        <translation>Отметнете го на страницата „Модули“. Има ефект веднага — телефонът не трябва да се рестартира — и стъпките, които носи, се появяват тук.</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Документация</translation>
    </message>
    <message>
        <source>Go to the site %1</source>
        <translation>Към сайта %1</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Преглед</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n готова</numerusform>
            <numerusform>%n готови</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation>
            <numerusform>%n остава</numerusform>
            <numerusform>%n остават</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is set up. Nothing here is waiting on you.</source>
        <translation>Всичко е настроено. Тук нищо не чака вас.</translation>
    </message>
    <message>
        <source>Press a line to read what it is for and to open where it is set.</source>
        <translation>Натиснете ред, за да прочетете за какво е и да отворите мястото, където се настройва.</translation>
    </message>
    <message>
        <source>Go there</source>
        <translation>Отиди там</translation>
    </message>
</context>
<context>
    <name>SettingsPlugins</name>
    <message>
        <source>Running</source>
        <translation>Работи</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Изключен</translation>
    </message>
    <message>
        <source>Waiting for another</source>
        <translation>Чака друг</translation>
    </message>
    <message>
        <source>Depends on itself</source>
        <translation>Зависи от себе си</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>Не стартира</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Модули</translation>
    </message>
    <message>
        <source>Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.</source>
        <translation>Всичко, което прави този телефон, е един от тези модули. Изключването на някой има ефект веднага и оставя каквото вече е съхранил на мястото му.</translation>
    </message>
    <message>
        <source>Plugin file is gone</source>
        <translation>Файлът на модула липсва</translation>
    </message>
</context>
<context>
    <name>SettingsShortcuts</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Клавишни комбинации</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Натиснете клавиш…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Не е зададено</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Навсякъде</translation>
    </message>
    <message>
        <source>Another shortcut is on this combination.</source>
        <translation>Друга комбинация вече използва тези клавиши.</translation>
    </message>
    <message>
        <source>Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.</source>
        <translation>Щракнете върху комбинация и натиснете клавишите; повторно щракване — или натискане на Esc — я изчиства. „Навсякъде“ отнема комбинацията от останалата част от работния плот.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Възстанови стандартните</translation>
    </message>
</context>
<context>
    <name>SettingsStartup</name>
    <message>
        <source>Autostart</source>
        <translation>Автоматично стартиране</translation>
    </message>
    <message>
        <source>Start the phone when I log in</source>
        <translation>Стартирай телефона при влизане</translation>
    </message>
    <message>
        <source>Start minimized, without a window</source>
        <translation>Стартирай минимизиран, без прозорец</translation>
    </message>
    <message>
        <source>A phone that starts with the session takes calls from the moment you sit down.</source>
        <translation>Телефон, който стартира със сесията, приема обаждания от момента, в който седнете.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>heading: what closing the window does</comment>
        <translation>Затваряне</translation>
    </message>
    <message>
        <source>Keep the phone running when the window is closed</source>
        <translation>Телефонът да продължи да работи, когато прозорецът е затворен</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.</source>
        <translation>Затвореният прозорец не е затворен телефон: обажданията продължават да пристигат, а иконата в областта за известия връща прозореца. Изключете това и затварянето на прозореца ще спира програмата.</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.</source>
        <translation>Затвореният прозорец не е затворен телефон: обажданията продължават да пристигат, а телефонът чака минимизиран в лентата на задачите. Изключете това и затварянето на прозореца ще спира програмата.</translation>
    </message>
    <message>
        <source>Call links</source>
        <translation>Връзки за обаждане</translation>
    </message>
    <message>
        <source>This phone opens tel:, callto: and sip: links.</source>
        <translation>Този телефон отваря връзки tel:, callto: и sip:.</translation>
    </message>
    <message>
        <source>Telephone numbers on web pages open with %1.</source>
        <translation>Телефонните номера в уеб страниците се отварят с %1.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens telephone numbers on web pages.</source>
        <translation>Нищо на този компютър не отваря телефонни номера от уеб страници.</translation>
    </message>
    <message>
        <source>Open call links with this phone</source>
        <translation>Отваряй връзки за обаждане с този телефон</translation>
    </message>
    <message>
        <source>Call straight away, without pressing Call</source>
        <translation>Обаждай се веднага, без натискане на „Обаждане“</translation>
    </message>
    <message>
        <source>A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.</source>
        <translation>Щракнатият номер пристига в панела за набиране и чака там. Включете това, за да се звъни веднага щом пристигне.</translation>
    </message>
    <message>
        <source>Applications menu</source>
        <translation>Меню с приложения</translation>
    </message>
    <message>
        <source>Show the phone in the applications menu</source>
        <translation>Показвай телефона в менюто с приложения</translation>
    </message>
    <message>
        <source>The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.</source>
        <translation>Записът стартира този файл от мястото, където е сега. Преместете го и телефонът ще поправи записа при следващото стартиране; изтрийте го и работният плот ще спре да го предлага.</translation>
    </message>
</context>
<context>
    <name>ShapeChoice</name>
    <message>
        <source>How should the phone look?</source>
        <translation>Как да изглежда телефонът?</translation>
    </message>
    <message>
        <source>The same windows in every arrangement — what differs is where they stand.</source>
        <translation>Едни и същи прозорци във всяка подредба — различно е само къде стоят.</translation>
    </message>
    <message>
        <source>This can be changed at any time in Settings, under Appearance.</source>
        <translation>Това може да се промени по всяко време в настройките, в раздел „Външен вид“.</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <comment>the arrangement of the windows</comment>
        <extracomment>Keeps the arrangement of the windows the phone runs in now.</extracomment>
        <translation>Запази тази</translation>
    </message>
    <message>
        <source>Use this one and restart</source>
        <translation>Използвай тази и рестартирай</translation>
    </message>
</context>
<context>
    <name>ShapeWords</name>
    <message>
        <source>Two windows</source>
        <extracomment>A layout: one window for everything, and the phone as a small window of its own.</extracomment>
        <translation>Два прозореца</translation>
    </message>
    <message>
        <source>Compact</source>
        <extracomment>A layout: the phone at about half the size, with the other windows beside it as usual.</extracomment>
        <translation>Компактна</translation>
    </message>
    <message>
        <source>One window</source>
        <extracomment>A layout: everything in a single window.</extracomment>
        <translation>Един прозорец</translation>
    </message>
    <message>
        <source>Edge bar</source>
        <extracomment>A layout: a strip along an edge of the screen.</extracomment>
        <translation>Лента по ръба</translation>
    </message>
    <message>
        <source>Tray only</source>
        <extracomment>A layout: no window at all until something happens; everything is reached from the notification area.</extracomment>
        <translation>Само в системната област</translation>
    </message>
    <message>
        <source>Multiple windows</source>
        <extracomment>A layout: the phone, and the other windows standing beside it.</extracomment>
        <translation>Много прозорци</translation>
    </message>
</context>
<context>
    <name>TabbedBody</name>
    <message>
        <source>%1 · %2</source>
        <extracomment>A container window&apos;s title: the window&apos;s name, then the name of the tab showing.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>No line is registered yet.</source>
        <translation>Още няма регистрирана линия.</translation>
    </message>
    <message>
        <source>No account is switched on, so there is no line to call from.</source>
        <translation>Няма включен акаунт, затова няма линия, от която да се обадите.</translation>
    </message>
    <message>
        <source>This row has no number to call back.</source>
        <translation>Този ред няма номер, на който да се върне обаждането.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Телефонът вече води толкова обаждания, колкото може.</translation>
    </message>
    <message>
        <source>The account this would have called from is no longer there.</source>
        <translation>Акаунтът, от който щеше да се обади, вече го няма.</translation>
    </message>
</context>
<context>
    <name>TelemetryChoice</name>
    <message>
        <source>Always sent</source>
        <translation>Винаги се изпраща</translation>
    </message>
    <message>
        <source>Sent as well, in Extended mode</source>
        <translation>Изпраща се допълнително в разширен режим</translation>
    </message>
    <message>
        <source>Never sent, in any mode</source>
        <translation>Никога не се изпраща, в никой режим</translation>
    </message>
    <message>
        <source>Reporting</source>
        <extracomment>A control&apos;s name: how much the phone reports about itself, named for the question, not the answer.</extracomment>
        <translation>Отчитане</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Разширено</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Основно</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Изключено</translation>
    </message>
</context>
<context>
    <name>TelemetryNotice</name>
    <message>
        <source>What is reported</source>
        <extracomment>The title of the notice shown once, saying what the phone reports.</extracomment>
        <translation>Какво се отчита</translation>
    </message>
    <message>
        <source>This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.</source>
        <extracomment>The opening line of the telemetry notice.</extracomment>
        <translation>Тази програма ни изпраща малък отчет за себе си, за да знаем кои версии и кои системи да продължим да поддържаме. Ето какво точно означава това; можете да го промените когато пожелаете в настройките, в раздел „Относно“.</translation>
    </message>
    <message>
        <source>Read to the end to continue.</source>
        <extracomment>Under the button while it cannot yet be pressed.</extracomment>
        <translation>Прочетете до края, за да продължите.</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>The one button on the notice: it says what pressing it does, since there is nothing to cancel.</extracomment>
        <translation>Продължи</translation>
    </message>
</context>
<context>
    <name>TemplatesViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Резюме</translation>
    </message>
    <message>
        <source>One-line summary</source>
        <translation>Резюме на един ред</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Задачи</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Оценка</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Етикети</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Тревожни сигнали</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Теми</translation>
    </message>
    <message>
        <source>Names and numbers</source>
        <translation>Имена и номера</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Превод</translation>
    </message>
    <message>
        <source>A question about the call</source>
        <translation>Въпрос за обаждането</translation>
    </message>
    <message>
        <source>Something of your own</source>
        <translation>Нещо ваше</translation>
    </message>
    <message>
        <source>A live prompter</source>
        <translation>Суфльор на живо</translation>
    </message>
    <message>
        <source>A paragraph</source>
        <translation>Абзац</translation>
    </message>
    <message>
        <source>A list of things to do</source>
        <translation>Списък със задачи</translation>
    </message>
    <message>
        <source>Codes from a dictionary</source>
        <translation>Кодове от речник</translation>
    </message>
    <message>
        <source>A score, with reasons</source>
        <translation>Оценка с обосновка</translation>
    </message>
    <message>
        <source>Criteria judged one by one</source>
        <translation>Критерии, оценени поотделно</translation>
    </message>
    <message>
        <source>Occurrences, with the words and the moment</source>
        <translation>Появявания, с думите и момента</translation>
    </message>
    <message>
        <source>An answer, with what it rests on</source>
        <translation>Отговор с това, на което се основава</translation>
    </message>
    <message>
        <source>JSON of your own shape</source>
        <translation>JSON със собствена структура</translation>
    </message>
    <message>
        <source>Whatever was spoken</source>
        <translation>Говоримият език</translation>
    </message>
    <message>
        <source>The language of this program</source>
        <translation>Езикът на тази програма</translation>
    </message>
    <message>
        <source>One language, always</source>
        <translation>Винаги един език</translation>
    </message>
    <message>
        <source>Nothing has been transcribed yet, so there is nothing to try this against.</source>
        <translation>Още нищо не е транскрибирано, така че няма върху какво да се опита.</translation>
    </message>
    <message>
        <source>no number</source>
        <translation>без номер</translation>
    </message>
    <message>
        <source>Built from the most recent transcribed conversation: %1, %2.</source>
        <translation>Построено от последния транскрибиран разговор: %1, %2.</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Undo</source>
        <translation>Отмени</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повтори</translation>
    </message>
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
</context>
<context>
    <name>TransferBody</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A call the one being transferred can be handed to: %1 is who it is with, %2 their number.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Number or address</source>
        <translation>Номер или адрес</translation>
    </message>
    <message>
        <source>Transfer now</source>
        <translation>Прехвърли сега</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Първо попитай</translation>
    </message>
    <message>
        <source>Or hand it to a call you already have</source>
        <translation>Или го предайте на обаждане, което вече имате</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Затвори</translation>
    </message>
</context>
<context>
    <name>TransferWindow</name>
    <message>
        <source>Transfer %1</source>
        <extracomment>The title of the transfer window; %1 is who the call is with.</extracomment>
        <translation>Прехвърляне на %1</translation>
    </message>
</context>
<context>
    <name>WorkspaceZones</name>
    <message>
        <source>Nothing is open. Choose a section from the list under the phone.</source>
        <translation>Нищо не е отворено. Изберете раздел от списъка под телефона.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the button at the end of the tabs.</source>
        <translation>Нищо не е отворено. Изберете раздел от бутона в края на разделите.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the phone&apos;s menu in the notification area.</source>
        <translation>Нищо не е отворено. Изберете раздел от менюто на телефона в областта за известия.</translation>
    </message>
    <message>
        <source>Nothing is open. Open a window from the buttons on the phone.</source>
        <translation>Нищо не е отворено. Отворете прозорец от бутоните на телефона.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>one tab</comment>
        <extracomment>The cross on a tab of the workspace, which takes that tab off the strip.</extracomment>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Open a section</source>
        <extracomment>The button at the end of the workspace&apos;s tabs that opens another section.</extracomment>
        <translation>Отвори раздел</translation>
    </message>
</context>
<context>
    <name>capture</name>
    <message>
        <source>Meeting in %1</source>
        <translation>Среща в %1</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::ArtifactsViewModel</name>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
    <message>
        <source>No language model is set up yet. Add one in Settings, under Processing.</source>
        <translation>Още няма настроен езиков модел. Добавете такъв в настройките, в раздел „Обработка“.</translation>
    </message>
    <message>
        <source>Every prompt is switched off. Turn one on in Settings, under Processing.</source>
        <translation>Всички промптове са изключени. Включете някой в настройките, в раздел „Обработка“.</translation>
    </message>
    <message>
        <source>This could not be queued. Processing may be switched off, or the recordings database unwritable.</source>
        <translation>Това не можа да се постави на опашката. Обработката може да е изключена или базата данни със записи — недостъпна за запис.</translation>
    </message>
    <message>
        <source>low</source>
        <translation>ниска</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>средна</translation>
    </message>
    <message>
        <source>high</source>
        <translation>висока</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>отговор</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>издържа</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>слабо</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>не издържа</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>н/п</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::AutomationsViewModel</name>
    <message>
        <source>incoming</source>
        <translation>входящо</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>изходящо</translation>
    </message>
    <message>
        <source>this phone</source>
        <translation>този телефон</translation>
    </message>
    <message>
        <source>another application</source>
        <translation>друго приложение</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>If %1, %2</source>
        <translation>Ако %1, %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, и </translation>
    </message>
</context>
<context>
    <name>kelvane::ui::JobsViewModel</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n transcription(s) under way</source>
        <translation>
            <numerusform>%n транскрипция в ход</numerusform>
            <numerusform>%n транскрипции в ход</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>%n отговор в ход</numerusform>
            <numerusform>%n отговора в ход</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n неуспешна</numerusform>
            <numerusform>%n неуспешни</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvane::ui::PrompterViewModel</name>
    <message>
        <source>Said</source>
        <translation>Казано</translation>
    </message>
    <message>
        <source>[%1 s missing]</source>
        <translation>[липсват %1 с]</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Отговорено</translation>
    </message>
    <message>
        <source>One room, so the prompter hears all of it as the other party.</source>
        <translation>Една стая, затова суфльорът чува всичко като другата страна.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for models is used up. The words carry on; the prompting has stopped.</source>
        <translation>Месечният лимит за модели е изчерпан. Думите продължават; подсказването е спряно.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for recognisers is used up. This prompter stopped at the end of the last reply.</source>
        <translation>Месечният лимит за разпознаватели е изчерпан. Суфльорът спря в края на последната реплика.</translation>
    </message>
    <message>
        <source>The recogniser did not start listening. Check its live address and its model under Settings → Transcription.</source>
        <translation>Разпознавателят не започна да слуша. Проверете адреса му за живо разпознаване и модела му в „Настройки → Транскрипция“.</translation>
    </message>
    <message>
        <source>The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while somebody is talking. Choose another on the prompt, under Settings → Prompter.</source>
        <translation>Разпознавателят, посочен в този промпт, не може да слуша сега: изключен е или не може да слуша, докато някой говори. Изберете друг в промпта, в „Настройки → Суфльор“.</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Settings → Transcription.</source>
        <translation>Тук няма разпознавател, който може да слуша разговор в реално време. Добавете такъв в „Настройки → Транскрипция“.</translation>
    </message>
    <message>
        <source>The other party has to be told first. Start recording this conversation, or change what Settings → Recording says about consent.</source>
        <translation>Другата страна трябва първо да бъде уведомена. Започнете запис на този разговор или променете указаното за съгласие в „Настройки → Запис“.</translation>
    </message>
    <message>
        <source>No suggestion came back this time. The words are still arriving.</source>
        <translation>Този път не дойде предложение. Думите продължават да пристигат.</translation>
    </message>
    <message>
        <source>That conversation is not in the library any more. Choose another.</source>
        <translation>Този разговор вече не е в библиотеката. Изберете друг.</translation>
    </message>
    <message>
        <source>There is no sound in that file this phone can read. It takes mp3 and wav.</source>
        <translation>В този файл няма звук, който телефонът може да прочете. Поддържат се mp3 и wav.</translation>
    </message>
    <message>
        <source>Prompting is switched off. Settings → Prompter.</source>
        <translation>Суфльорът е изключен. „Настройки → Суфльор“.</translation>
    </message>
    <message>
        <source>No recogniser here can listen while somebody is talking. Settings → Transcription.</source>
        <translation>Тук няма разпознавател, който може да слуша, докато някой говори. „Настройки → Транскрипция“.</translation>
    </message>
    <message>
        <source>There is nothing to run. Settings → Prompter, and add an assistant.</source>
        <translation>Няма какво да се пусне. Отворете „Настройки → Суфльор“ и добавете асистент.</translation>
    </message>
    <message>
        <source>Waiting for the call to be answered.</source>
        <translation>Изчакване обаждането да бъде прието.</translation>
    </message>
    <message>
        <source>%1 listening, %2 asking</source>
        <translation>%1 за слушане, %2 за запитвания</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (приблизително)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::ProvidersViewModel</name>
    <message>
        <source>Asking…</source>
        <translation>Запитване…</translation>
    </message>
    <message>
        <source>Answered. This recogniser has no model to choose.</source>
        <translation>Отговори. Този разпознавател няма модел за избор.</translation>
    </message>
    <message numerus="yes">
        <source>Answered, and offers %n model(s).</source>
        <translation>
            <numerusform>Отговори и предлага %n модел.</numerusform>
            <numerusform>Отговори и предлага %n модела.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered. It does not list its models — type the name.</source>
        <translation>Отговори. Не изброява моделите си — въведете името.</translation>
    </message>
    <message>
        <source>Nothing answered.</source>
        <translation>Нищо не отговори.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Отказано: %1</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::RecordingsViewModel</name>
    <message>
        <source>Conversations %1.csv</source>
        <translation>Разговори %1.csv</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Кога</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Посока</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Събеседник</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Акаунт</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунди</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категория</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Етикети</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Сигнали</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Език</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Резюме</translation>
    </message>
    <message>
        <source>in</source>
        <translation>входящо</translation>
    </message>
    <message>
        <source>out</source>
        <translation>изходящо</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TaxonomyViewModel</name>
    <message>
        <source>A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.</source>
        <translation>Кодът съдържа малки латински букви, цифри и тирета — sales, vip, card-number-read-aloud.</translation>
    </message>
    <message>
        <source>Another entry in this list already answers to that code.</source>
        <translation>Друг запис в този списък вече използва този код.</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TelemetryViewModel</name>
    <message>
        <source>Application launch fact, version and interface language</source>
        <translation>Факт на стартиране на приложението, версия и език на интерфейса</translation>
    </message>
    <message>
        <source>Operating system version, locale, country and timezone</source>
        <translation>Версия на операционната система, локал, държава и часова зона</translation>
    </message>
    <message>
        <source>Calls and captured conversations counters</source>
        <translation>Броячи на обаждания и прихванати разговори</translation>
    </message>
    <message>
        <source>Connected softswitch vendor and version, never address</source>
        <translation>Производител и версия на свързаната централа, никога адрес</translation>
    </message>
    <message>
        <source>How many steps of the overview are done, and the chosen layout</source>
        <translation>Колко стъпки от прегледа са изпълнени и избраната подредба</translation>
    </message>
    <message>
        <source>Numbers you dialled or were called from</source>
        <translation>Номера, които сте набирали или от които са ви търсили</translation>
    </message>
    <message>
        <source>Accounts, passwords, or anything from the keychain</source>
        <translation>Акаунти, пароли или каквото и да е от хранилището за ключове</translation>
    </message>
    <message>
        <source>Contacts, conversations, transcripts or recordings</source>
        <translation>Контакти, разговори, транскрипции или записи</translation>
    </message>
    <message>
        <source>Anything you typed, and any private data on this computer</source>
        <translation>Каквото и да сте въвели и всякакви лични данни на този компютър</translation>
    </message>
    <message>
        <source>Each installation makes one random identifier for itself, so that reports from the same copy of the program can be recognised as one. It is not derived from anything about you or your computer, and it names nobody — but because it lasts, the reports it carries can be linked to each other. That makes them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be wrong.</source>
        <translation>Всяка инсталация създава за себе си един случаен идентификатор, за да може отчетите от едно и също копие на програмата да се разпознават като едно цяло. Той не е изведен от нищо за вас или компютъра ви и не назовава никого — но понеже е постоянен, отчетите, които носи, могат да бъдат свързани помежду си. Това ги прави псевдонимни, а не анонимни, и предпочитаме да го кажем, вместо да ги наречем анонимни и да грешим.</translation>
    </message>
    <message>
        <source>The basic report has a legitimate interest as its basis: knowing which versions are in use is what lets a fix reach the people who need it. Everything the extended report adds is there because you chose it, and you can change that here at any time. Turning reporting off altogether is an Orvanel feature.</source>
        <translation>Основното отчитане има за основание законния интерес: знанието кои версии се използват позволява поправката да стигне до хората, които се нуждаят от нея. Всичко, което добавя разширеният отчет, е там, защото вие сте го избрали, и можете да го промените тук по всяко време. Пълното изключване на отчитането е функция на Orvanel.</translation>
    </message>
    <message>
        <source>Not yet — the notice has not been answered.</source>
        <translation>Още не — на известието не е отговорено.</translation>
    </message>
    <message>
        <source>Accepted by %1</source>
        <translation>Прието от %1</translation>
    </message>
    <message>
        <source>No host took it.</source>
        <translation>Никой сървър не го прие.</translation>
    </message>
    <message>
        <source>Thank you — your message has been sent.</source>
        <translation>Благодарим ви — съобщението ви е изпратено.</translation>
    </message>
    <message>
        <source>The message could not be sent just now. Nothing was lost — try again in a little while.</source>
        <translation>Съобщението не можа да бъде изпратено в момента. Нищо не е загубено — опитайте отново след малко.</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB, and the last crash report, %2 kB</source>
        <translation>Краят на дневника, около %1 КБ, и последният отчет за срив, %2 КБ</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB</source>
        <translation>Краят на дневника, около %1 КБ</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TemplatesViewModel</name>
    <message>
        <source>The recogniser decides</source>
        <translation>Разпознавателят решава</translation>
    </message>
    <message>
        <source>After a pause</source>
        <translation>След пауза</translation>
    </message>
    <message>
        <source>Only when I ask</source>
        <translation>Само когато поискам</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По подразбиране</translation>
    </message>
    <message>
        <source>There is no such placeholder as {{%1}}. What there is, is under the box.</source>
        <translation>Няма такъв заместител като {{%1}}. Наличните са под полето.</translation>
    </message>
    <message>
        <source>%1 (a copy)</source>
        <translation>%1 (копие)</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TranscriptViewModel</name>
    <message>
        <source>You</source>
        <translation>Вие</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Събеседник</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>Всички</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>live</source>
        <translation>на живо</translation>
    </message>
    <message>
        <source>No recogniser is set up, or the one chosen is switched off. Settings → Transcription.</source>
        <translation>Не е настроен разпознавател или избраният е изключен. „Настройки → Транскрипция“.</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here, so there is nothing to send.</source>
        <translation>Звукът на този разговор вече го няма, затова няма какво да се изпрати.</translation>
    </message>
    <message>
        <source>This could not be queued. The recordings database may be unwritable.</source>
        <translation>Това не можа да се постави на опашката. Базата данни със записи може да е недостъпна за запис.</translation>
    </message>
</context>
</TS>
