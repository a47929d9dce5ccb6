<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_RS">
<context>
    <name>Apology</name>
    <message>
        <source>The phone could not start.</source>
        <translation>Телефон није могао да се покрене.</translation>
    </message>
    <message>
        <source>The whole of it is in %1</source>
        <translation>Све о томе налази се у %1</translation>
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
        <translation>Сажетак</translation>
    </message>
    <message>
        <source>In a nutshell</source>
        <translation>Укратко</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Задаци</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Квалитет</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категорија</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Теме</translation>
    </message>
    <message>
        <source>Mentioned</source>
        <translation>Поменуто</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Ознаке</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Црвене заставице</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Превод</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Питање</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Предлози</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Остало</translation>
    </message>
</context>
<context>
    <name>AutomationsViewModel</name>
    <message>
        <source>transcribe it</source>
        <translation>транскрибуј га</translation>
    </message>
    <message>
        <source>ask a model</source>
        <translation>питај модел</translation>
    </message>
    <message>
        <source>put a tag on it</source>
        <translation>додај му ознаку</translation>
    </message>
    <message>
        <source>stop, and run no more rules</source>
        <translation>стани и не покрећи више правила</translation>
    </message>
    <message>
        <source>is</source>
        <translation>је</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>није</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>садржи</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>је најмање</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>је највише</translation>
    </message>
    <message>
        <source>there is one</source>
        <translation>постоји</translation>
    </message>
    <message>
        <source>there is none</source>
        <translation>не постоји</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>категорија</translation>
    </message>
    <message>
        <source>the tags</source>
        <translation>ознаке</translation>
    </message>
    <message>
        <source>the red flags</source>
        <translation>црвене заставице</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>смер</translation>
    </message>
    <message>
        <source>the account</source>
        <translation>налог</translation>
    </message>
    <message>
        <source>the length in seconds</source>
        <translation>трајање у секундама</translation>
    </message>
    <message>
        <source>the number</source>
        <translation>број</translation>
    </message>
    <message>
        <source>the language spoken</source>
        <translation>језик на коме се говори</translation>
    </message>
    <message>
        <source>the hour it started</source>
        <translation>сат у коме је почео</translation>
    </message>
    <message>
        <source>where it came from</source>
        <translation>одакле је дошао</translation>
    </message>
</context>
<context>
    <name>CallBanner</name>
    <message>
        <source>Incoming call · %1</source>
        <translation>Долазни позив · %1</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Долазни позив</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is who is calling, %2 the number the exchange sent beside the name.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Одбиј</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Јави се</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>A conversation was heard</source>
        <translation>Чује се разговор</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Не сада</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Сними</translation>
    </message>
    <message>
        <source>Always record this application</source>
        <translation>Увек снимај ову апликацију</translation>
    </message>
</context>
<context>
    <name>DialWindow</name>
    <message>
        <source>Number</source>
        <translation>Број</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The button in the small dialling window that places the call.</extracomment>
        <translation>Позови</translation>
    </message>
    <message>
        <source>The call is answered from the banner and controlled from the tray.</source>
        <extracomment>Under the field in the small dialling window that the tray menu opens.</extracomment>
        <translation>На позив се јављате из обавештења, а њиме управљате из системске траке.</translation>
    </message>
</context>
<context>
    <name>JobsViewModel</name>
    <message>
        <source>transcribing</source>
        <translation>транскрипција</translation>
    </message>
    <message>
        <source>asking a model</source>
        <translation>питање моделу</translation>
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
        <translation>слободна</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>звони</translation>
    </message>
    <message>
        <source>on a call</source>
        <translation>у разговору</translation>
    </message>
    <message>
        <source>the line is not registered</source>
        <translation>линија није регистрована</translation>
    </message>
    <message>
        <source>asking the switch</source>
        <translation>питамо централу</translation>
    </message>
    <message>
        <source>the switch has no such number</source>
        <translation>централа нема такав број</translation>
    </message>
    <message>
        <source>the switch will not report this line</source>
        <translation>централа не извештава о овој линији</translation>
    </message>
    <message>
        <source>no answer from the switch</source>
        <translation>централа не одговара</translation>
    </message>
    <message>
        <source>Not connected yet, so that call could not be placed.</source>
        <translation>Веза још није успостављена, па тај позив није могао да се упути.</translation>
    </message>
    <message>
        <source>No line is switched on to call from.</source>
        <translation>Ниједна линија са које бисте звали није укључена.</translation>
    </message>
    <message>
        <source>That key has no number on it.</source>
        <translation>Тај тастер нема додељен број.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Отворено је онолико позива колико овај телефон може да носи.</translation>
    </message>
    <message>
        <source>That call could not be placed.</source>
        <translation>Тај позив није могао да се упути.</translation>
    </message>
    <message>
        <source>Not recording: the disk is down to the space. Free some, or change the limit in Settings.</source>
        <translation>Не снима се: на диску је остало мало места. Ослободите простор или промените ограничење у подешавањима.</translation>
    </message>
    <message>
        <source>The recording would not start.</source>
        <translation>Снимање није хтело да почне.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Повезано</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Повезивање…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Прекидање везе…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Није повезано</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Ван мреже</translation>
    </message>
    <message>
        <source>The server rejected this username or password.</source>
        <translation>Сервер је одбио ово корисничко име или лозинку.</translation>
    </message>
    <message>
        <source>The server refused this account. Check the password, and whether the account is allowed to register from here.</source>
        <extracomment>A PBX answers a wrong password with this refusal too, so the sentence names both causes.</extracomment>
        <translation>Сервер је одбио овај налог. Проверите лозинку и да ли налог сме да се региструје одавде.</translation>
    </message>
    <message>
        <source>The server does not know this account.</source>
        <translation>Сервер не познаје овај налог.</translation>
    </message>
    <message>
        <source>Could not reach the server. Check the address, the port, and your network.</source>
        <translation>Сервер није доступан. Проверите адресу, порт и мрежу.</translation>
    </message>
    <message>
        <source>Could not find that server address. Check it for typing mistakes.</source>
        <translation>Адреса тог сервера није пронађена. Проверите да ли је добро откуцана.</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable.</source>
        <translation>Сервер привремено није доступан.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified. If the server&apos;s administrator made it themselves, untick Verify the certificate in Server settings.</source>
        <translation>Сертификат сервера није могао да се провери. Ако га је администратор сервера сам направио, искључите „Провери сертификат“ у подешавањима сервера.</translation>
    </message>
    <message>
        <source>Something in these settings is not valid.</source>
        <translation>Нешто у овим подешавањима није исправно.</translation>
    </message>
    <message>
        <source>The password for this account could not be read from the keychain. Unlock it and connect again.</source>
        <translation>Лозинка за овај налог није могла да се прочита из привеска кључева. Откључајте га и поново се повежите.</translation>
    </message>
    <message>
        <source>The server refused the connection for an unknown reason.</source>
        <translation>Сервер је одбио везу из непознатог разлога.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 (and %n other account(s))</source>
        <extracomment>%1 is the account&apos;s label, %2 what is wrong with it; the count is of the other failing accounts.</extracomment>
        <translation>
            <numerusform>%1: %2 (и још %n налог)</numerusform>
            <numerusform>%1: %2 (и још %n налога)</numerusform>
            <numerusform>%1: %2 (и још %n налога)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the account&apos;s label, %2 what is wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Линија %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>%1 is what the call is doing, %2 the line it is on.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Calling…</source>
        <translation>Позивање…</translation>
    </message>
    <message>
        <source>Ringing…</source>
        <translation>Звони…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Долазни позив</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>На чекању</translation>
    </message>
    <message>
        <source>Held by them</source>
        <extracomment>Keep it short: it shares one line with a separator and the running clock on a narrow card.</extracomment>
        <translation>Задржали су вас</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>У конференцији</translation>
    </message>
    <message>
        <source>On a call</source>
        <translation>У разговору</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Пребачен</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Заузето</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Одбијен</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <extracomment>A ring group: this phone rang and a colleague answered first. It must not read as missed.</extracomment>
        <translation>Јављено на другом месту</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Нема одговора</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Пропуштен позив</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Није доступан</translation>
    </message>
    <message>
        <source>No such number here</source>
        <translation>Овде нема таквог броја</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Није дозвољено</translation>
    </message>
    <message>
        <source>No audio format in common</source>
        <translation>Нема заједничког аудио-формата</translation>
    </message>
    <message>
        <source>The server could not connect it</source>
        <translation>Сервер није могао да га повеже</translation>
    </message>
    <message>
        <source>Could not be reached</source>
        <translation>Није био доступан</translation>
    </message>
    <message>
        <source>No microphone or speakers</source>
        <extracomment>About this computer: the call never left it.</extracomment>
        <translation>Нема микрофона ни звучника</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Позив није прошао</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Позив је завршен</translation>
    </message>
    <message>
        <source>%1 is busy. You are back on the call.</source>
        <translation>%1 је заузет. Поново сте у разговору.</translation>
    </message>
    <message>
        <source>There is no %1. You are back on the call.</source>
        <translation>%1 не постоји. Поново сте у разговору.</translation>
    </message>
    <message>
        <source>%1 did not answer. You are back on the call.</source>
        <translation>%1 се није јавио. Поново сте у разговору.</translation>
    </message>
    <message>
        <source>Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.</source>
        <translation>Ваш сервер никад није јавио шта се десило са овим пребацивањем, што је грешка на његовој страни. Позив је поново код вас, а пребацивање ипак може да успе.</translation>
    </message>
    <message>
        <source>The transfer did not go through. You are back on the call.</source>
        <translation>Пребацивање није успело. Поново сте у разговору.</translation>
    </message>
    <message>
        <source>waiting for the line</source>
        <translation>чека се линија</translation>
    </message>
    <message numerus="yes">
        <source>next try in %n second(s)</source>
        <translation>
            <numerusform>следећи покушај за %n секунду</numerusform>
            <numerusform>следећи покушај за %n секунде</numerusform>
            <numerusform>следећи покушај за %n секунди</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt %1 · %2</source>
        <extracomment>%1 is the number of the attempt, %2 when the next one goes.</extracomment>
        <translation>Покушај %1 · %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>%1 is who the call is with, %2 what it is doing.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Transfer %1</source>
        <translation>Пребаци позив са: %1</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Покретање…</translation>
    </message>
    <message>
        <source>The sound and SIP stack would not start, so this phone cannot place calls: %1</source>
        <translation>Звук и SIP нису могли да се покрену, па овај телефон не може да упућује позиве: %1</translation>
    </message>
    <message>
        <source>Do not disturb — incoming calls are refused</source>
        <extracomment>The band across the top of the phone while every incoming call is being refused.</extracomment>
        <translation>Не узнемиравај — долазни позиви се одбијају</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Искључи</translation>
    </message>
    <message>
        <source>There is no dialler in this window. The module that draws one is turned off.</source>
        <translation>У овом прозору нема бирача. Модул који га исцртава је искључен.</translation>
    </message>
    <message>
        <source>More</source>
        <extracomment>The button that opens the ways into the other windows, where the phone is too narrow for a row of them.</extracomment>
        <translation>Још</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>What the settings are called as a tab of the workspace.</extracomment>
        <translation>Подешавања</translation>
    </message>
    <message>
        <source>Windows</source>
        <extracomment>The button at the end of the strip that opens the ways into the other windows.</extracomment>
        <translation>Прозори</translation>
    </message>
    <message>
        <source>Recording. %1 is calling</source>
        <translation>Снимање. Зове %1</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n conversation(s)</source>
        <translation>
            <numerusform>Снима се %n разговор</numerusform>
            <numerusform>Снимају се %n разговора</numerusform>
            <numerusform>Снима се %n разговора</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Снимање: %1</translation>
    </message>
    <message>
        <source>Capturing: %1</source>
        <translation>Захват: %1</translation>
    </message>
    <message>
        <source>%1 is calling</source>
        <translation>Зове %1</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>На чекању: %1</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>У разговору са: %1</translation>
    </message>
    <message>
        <source>The telephone is turned off</source>
        <translation>Телефон је искључен</translation>
    </message>
    <message>
        <source>No account is set up</source>
        <translation>Ниједан налог није подешен</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>Није повезано: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected; %1 is not</source>
        <translation>
            <numerusform>%n линија повезана, %1 није</numerusform>
            <numerusform>%n линије повезане, %1 није</numerusform>
            <numerusform>%n линија повезано, %1 није</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected</source>
        <translation>
            <numerusform>%n линија повезана</numerusform>
            <numerusform>%n линије повезане</numerusform>
            <numerusform>%n линија повезано</numerusform>
        </translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Споји са: %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Споји све</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Сними</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Настави снимање</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Паузирај снимање</translation>
    </message>
    <message>
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Stop capturing %1</source>
        <translation>Заустави захват: %1</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Покрени захват</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Друга апликација</translation>
    </message>
    <message>
        <source>Dial…</source>
        <extracomment>Opens the small window a number is typed into; the ellipsis says it asks before it does anything.</extracomment>
        <translation>Бирај…</translation>
    </message>
    <message>
        <source>Hide the phone</source>
        <translation>Сакриј телефон</translation>
    </message>
    <message>
        <source>Show the phone</source>
        <translation>Прикажи телефон</translation>
    </message>
    <message>
        <source>Contacts…</source>
        <translation>Контакти…</translation>
    </message>
    <message>
        <source>Call history…</source>
        <translation>Историја позива…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Подешавања…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Изађи</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Јави се</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>Turns away a call that is still ringing.</extracomment>
        <translation>Одбиј</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Настави</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Задржи</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Укључи звук</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Утишај</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Пребаци…</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Раздвоји</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Прекини</translation>
    </message>
    <message>
        <source>The phone is still running</source>
        <translation>Телефон и даље ради</translation>
    </message>
    <message>
        <source>Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off.</source>
        <translation>Позиви и даље стижу. Ова икона враћа прозор, а у Подешавања → Покретање ово можете искључити.</translation>
    </message>
    <message>
        <source>%1 is calling. Quitting will refuse the call.</source>
        <translation>Зове %1. Излазак ће одбити позив.</translation>
    </message>
    <message>
        <source>You are on a call with %1. Quitting will hang it up.</source>
        <translation>У разговору сте са: %1. Излазак ће прекинути позив.</translation>
    </message>
    <message>
        <source>%1 is being captured. Quitting will stop the recording.</source>
        <extracomment>%1 is what is being captured: a meeting in a browser, or an application&apos;s name.</extracomment>
        <translation>Захвата се %1. Излазак ће зауставити снимање.</translation>
    </message>
    <message>
        <source>Quit the phone?</source>
        <translation>Изаћи из телефона?</translation>
    </message>
    <message>
        <source>Recording %1</source>
        <translation>Снима се %1</translation>
    </message>
    <message>
        <source>Tell the others that you are recording. This phone cannot announce it for you.</source>
        <translation>Реците осталима да снимате. Овај телефон то не може да објави уместо вас.</translation>
    </message>
    <message>
        <source>Database cannot be read</source>
        <translation>База података не може да се прочита</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Почни испочетка</translation>
    </message>
    <message>
        <source>This phone&apos;s database was made by a different version and this one cannot read it. There is no way to bring it across.

Starting again makes an empty one: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Базу података овог телефона направила је друга верзија и ова не може да је прочита. Не постоји начин да се пренесе.

Почетак испочетка прави празну базу: сви контакти и сви позиви из историје нестају, и то не може да се поништи. Сами позиви нису погођени.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Доступна је нова верзија</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Ажурирај сада</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Преузми пакет</translation>
    </message>
    <message>
        <source>Version %1 is ready to install. The phone will restart into it.</source>
        <translation>Верзија %1 је спремна за инсталирање. Телефон ће се поново покренути у њој.</translation>
    </message>
    <message>
        <source>Version %1 is available. This build is installed from a package, so the new one is installed the way this one was.</source>
        <translation>Доступна је верзија %1. Ово издање је инсталирано из пакета, па се нова инсталира на исти начин.</translation>
    </message>
</context>
<context>
    <name>MenuEntryOffer</name>
    <message>
        <source>Add to the menu?</source>
        <extracomment>The title of the offer to put the program in the applications menu.</extracomment>
        <translation>Додати у мени?</translation>
    </message>
    <message>
        <source>This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.</source>
        <translation>Овај телефон је једна датотека и радна површина га неће покренути двоструким кликом. Ставка у менију апликација омогућава да га нађете тамо где налазите и остале програме.</translation>
    </message>
    <message>
        <source>You can change this later in Settings, under Startup.</source>
        <translation>Ово можете касније променити у подешавањима, под „Покретање“.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додај</translation>
    </message>
</context>
<context>
    <name>PathRow</name>
    <message>
        <source>The path is on the clipboard</source>
        <translation>Путања је у остави</translation>
    </message>
</context>
<context>
    <name>PipelineSpend</name>
    <message>
        <source>Nothing has been processed this month.</source>
        <translation>Овог месеца ништа није обрађено.</translation>
    </message>
    <message>
        <source>%1 The limit has been reached, so the rules have stopped until the month turns. You can still ask for things yourself.</source>
        <translation>%1 Ограничење је достигнуто, па правила мирују до почетка новог месеца. И даље можете сами да тражите обраду.</translation>
    </message>
</context>
<context>
    <name>PluginsViewModel</name>
    <message>
        <source>Application</source>
        <translation>Апликација</translation>
    </message>
    <message>
        <source>Main window, settings, icons etc.</source>
        <translation>Главни прозор, подешавања, иконе итд.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Тастери</translation>
    </message>
    <message>
        <source>The buttons beside the dialler, and the lamps on them</source>
        <translation>Тастери поред бирача и лампице на њима</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Захват</translation>
    </message>
    <message>
        <source>Recording a conversation happening in another application</source>
        <translation>Снимање разговора који се одвија у другој апликацији</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Дијагностика</translation>
    </message>
    <message>
        <source>The SIP trace, the media statistics and the counters</source>
        <translation>SIP траг, статистика медија и бројачи</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Именик</translation>
    </message>
    <message>
        <source>The address book</source>
        <translation>Адресар</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Интеграција</translation>
    </message>
    <message>
        <source>The local API, and webhooks</source>
        <translation>Локални API и вебхукови</translation>
    </message>
    <message>
        <source>Mediastorage</source>
        <translation>Складиште медија</translation>
    </message>
    <message>
        <source>The library of conversations and how long they are kept</source>
        <translation>Библиотека разговора и колико дуго се чувају</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Обрада</translation>
    </message>
    <message>
        <source>Prompts and the rules that fire them</source>
        <translation>Упити и правила која их покрећу</translation>
    </message>
    <message>
        <source>Prompter</source>
        <translation>Суфлер</translation>
    </message>
    <message>
        <source>Listening to a conversation in progress, and suggesting</source>
        <translation>Праћење разговора у току и предлагање</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Снимање</translation>
    </message>
    <message>
        <source>Recording calls, and telling the other party about it</source>
        <translation>Снимање позива и обавештавање друге стране о томе</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>SIP, accounts, calls, the dialler and the call history</source>
        <translation>SIP, налози, позиви, бирач и историја позива</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Локална база података</translation>
    </message>
    <message>
        <source>The database used as a local storage</source>
        <translation>База података која служи као локално складиште</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Речници</translation>
    </message>
    <message>
        <source>Categories, tags and red flags — the codes everything else points at</source>
        <translation>Категорије, ознаке и црвене заставице — шифре на које се све остало позива</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Транскрипција</translation>
    </message>
    <message>
        <source>Recognisers, the queue that drives them, and the transcripts they produce</source>
        <translation>Препознавачи, ред који их покреће и транскрипти које праве</translation>
    </message>
    <message>
        <source>Browser interface</source>
        <translation>Интерфејс у прегледачу</translation>
    </message>
    <message>
        <source>Some features in a local browser</source>
        <translation>Неке функције у локалном прегледачу</translation>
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
        <translation>Vosk (на вашем рачунару)</translation>
    </message>
    <message>
        <source>WhisperLive (on your own machine)</source>
        <translation>WhisperLive (на вашем рачунару)</translation>
    </message>
    <message>
        <source>NVIDIA Riva (on your own machine)</source>
        <translation>NVIDIA Riva (на вашем рачунару)</translation>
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
            <numerusform>Овог месеца: %1, у %n захтеву.</numerusform>
            <numerusform>Овог месеца: %1, у %n захтева.</numerusform>
            <numerusform>Овог месеца: %1, у %n захтева.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This month: %1 tokens, over %n request(s), at no charge.</source>
        <translation>
            <numerusform>Овог месеца: %1 токена, у %n захтеву, бесплатно.</numerusform>
            <numerusform>Овог месеца: %1 токена, у %n захтева, бесплатно.</numerusform>
            <numerusform>Овог месеца: %1 токена, у %n захтева, бесплатно.</numerusform>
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
        <translation>Копирај број</translation>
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
        <translation>Изглед</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Покретање</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Пречице</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Модули</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О програму</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Контакти</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>Историја позива</translation>
    </message>
    <message>
        <source>Calls, and control of them</source>
        <translation>Позиви и управљање њима</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Налози</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Подешавања</translation>
    </message>
    <message>
        <source>A new call</source>
        <translation>Нови позив</translation>
    </message>
    <message>
        <source>A call ending</source>
        <translation>Завршетак позива</translation>
    </message>
    <message>
        <source>A call changing state</source>
        <translation>Промена стања позива</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>Not specified</source>
        <translation>Није наведено</translation>
    </message>
    <message>
        <source>This build has no update address, so it never asks. The builds published on the website have one.</source>
        <translation>Ово издање нема адресу за ажурирања, па никад не проверава. Издања објављена на веб-сајту је имају.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Тражење…</translation>
    </message>
    <message>
        <source>You have the newest version.</source>
        <translation>Имате најновију верзију.</translation>
    </message>
    <message>
        <source>Version %1 is available. Nothing is downloaded until you ask.</source>
        <translation>Доступна је верзија %1. Ништа се не преузима док не затражите.</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy was installed by a package, so the new one is installed the same way.</source>
        <translation>Доступна је верзија %1. Овај примерак је инсталиран из пакета, па се нова верзија инсталира на исти начин.</translation>
    </message>
    <message>
        <source>Downloading version %1…</source>
        <translation>Преузимање верзије %1…</translation>
    </message>
    <message>
        <source>Version %1 is ready. The phone will close and start again.</source>
        <translation>Верзија %1 је спремна. Телефон ће се затворити и поново покренути.</translation>
    </message>
    <message>
        <source>No update server answered.</source>
        <translation>Ниједан сервер за ажурирања није одговорио.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Још није проверено.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Верзија %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Веб-сајт: %1</translation>
    </message>
    <message>
        <source>Documentation: %1</source>
        <translation>Документација: %1</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Држава</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Препознај аутоматски</translation>
    </message>
    <message>
        <source>This helps us pick the best update server, and opens the way to language and speech services hosted in your country.</source>
        <translation>Тако лакше бирамо најбољи сервер за ажурирања, а отвара се и пут ка језичким и говорним услугама у вашој земљи.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Ажурирања</translation>
    </message>
    <message>
        <source>This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.</source>
        <translation>Овај рачунар је на мрежи, дакле сами сервери нису били доступни. Можда помогне да изнад наведете у којој је земљи овај телефон: можда постоји неки ближи вама.</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Последња провера: %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Провери ажурирања</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Преузми</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Преузми пакет</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Инсталирај и поново покрени</translation>
    </message>
    <message>
        <source>The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.</source>
        <translation>Нова верзија је преузета. Инсталирање поново покреће телефон, па она чека на вас: притисните дугме изнад када ништа није у току.</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Шта је ново</translation>
    </message>
    <message>
        <source>Look for updates automatically</source>
        <translation>Аутоматски тражи ажурирања</translation>
    </message>
    <message>
        <source>Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.</source>
        <translation>Једном дневно и убрзо након покретања телефона. Од сервера се тражи једна мала датотека, а ништа се не преузима нити инсталира без вашег одобрења.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Лиценца</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Телеметрија</translation>
    </message>
    <message>
        <source>Sending a report…</source>
        <translation>Слање извештаја…</translation>
    </message>
    <message>
        <source>Send telemetry now</source>
        <translation>Пошаљи телеметрију сада</translation>
    </message>
    <message>
        <source>This build sends no report of its own; the builds published on the website do. A message you write below is sent whatever the build.</source>
        <translation>Ово издање само не шаље никакав извештај; издања објављена на веб-сајту шаљу. Порука коју напишете испод шаље се без обзира на издање.</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Повратне информације</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Порука</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ваше име</translation>
    </message>
    <message>
        <source>Address for a reply</source>
        <translation>Адреса за одговор</translation>
    </message>
    <message>
        <source>Both are optional. Without an address there is no way to answer.</source>
        <translation>Оба поља нису обавезна. Без адресе нема начина да вам се одговори.</translation>
    </message>
    <message>
        <source>Attach the log</source>
        <translation>Приложи дневник</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Слање…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Пошаљи</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Направљено помоћу</translation>
    </message>
    <message>
        <source>Each is used under the licence beside it. Where a component offers several, the one named is the one taken.</source>
        <translation>Свака компонента се користи под лиценцом наведеном поред ње. Где компонента нуди више лиценци, наведена је она која је изабрана.</translation>
    </message>
</context>
<context>
    <name>SettingsAppearance</name>
    <message>
        <source>Layout</source>
        <translation>Распоред</translation>
    </message>
    <message>
        <source>Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.</source>
        <translation>Сваки распоред садржи исте прозоре; разлика је у томе где стоје. Телефон се затвара и поново отвара да би се распоред променио.</translation>
    </message>
    <message>
        <source>Apply and restart the phone</source>
        <translation>Примени и поново покрени телефон</translation>
    </message>
    <message>
        <source>Not while a call is in progress.</source>
        <translation>Не током позива.</translation>
    </message>
    <message>
        <source>Change the layout?</source>
        <translation>Променити распоред?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Поново покрени</translation>
    </message>
    <message>
        <source>The phone will close and open again in the %1 arrangement. Nothing you have set is lost.</source>
        <translation>Телефон ће се затворити и поново отворити у распореду „%1“. Ништа од онога што сте подесили се не губи.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Екран</translation>
    </message>
    <message>
        <source>The strip stands along the top of this display.</source>
        <translation>Трака стоји дуж горње ивице овог екрана.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Језик</translation>
    </message>
    <message>
        <source>The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.</source>
        <translation>Само интерфејс. Језик који се говори у позиву је засебно подешавање и стиже са транскриптима.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Both take effect at once, in a call as well as out of one.</source>
        <translation>Оба се примењују одмах, и током позива и ван њега.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Иконе</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Дебљина</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Величина</translation>
    </message>
    <message>
        <source>The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.</source>
        <translation>Сличице на тастерима за позив. Ствар укуса: обе дебљине су исти цртежи, а величина мења колико су крупно нацртани, а не који се цртеж користи.</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Картица позива</translation>
    </message>
    <message>
        <source>The card can show what it is hearing, in both directions.</source>
        <translation>Картица може да приказује шта чује, у оба смера.</translation>
    </message>
    <message>
        <source>Incoming calls</source>
        <translation>Долазни позиви</translation>
    </message>
    <message>
        <source>Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.</source>
        <translation>Само када телефон већ није пред вама. Мелодија звона и боја иконе део су телефона, а не обавештења, и дешавају се без обзира на ово подешавање.</translation>
    </message>
    <message>
        <source>After a call</source>
        <translation>После позива</translation>
    </message>
    <message>
        <source>A finished call disappears at once and the keypad comes straight back.</source>
        <translation>Завршен позив одмах нестаје и тастатура се одмах враћа.</translation>
    </message>
    <message numerus="yes">
        <source>A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.</source>
        <translation>
            <numerusform>Завршен позив остаје на екрану %n секунду, довољно да прочитате како се завршио, а затим се тастатура враћа.</numerusform>
            <numerusform>Завршен позив остаје на екрану %n секунде, довољно да прочитате како се завршио, а затим се тастатура враћа.</numerusform>
            <numerusform>Завршен позив остаје на екрану %n секунди, довољно да прочитате како се завршио, а затим се тастатура враћа.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsBody</name>
    <message>
        <source>Settings</source>
        <translation>Подешавања</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Јави се на позив</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Прекини</translation>
    </message>
    <message>
        <source>Hold or resume</source>
        <translation>Задржи или настави</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Утишај микрофон</translation>
    </message>
    <message>
        <source>Show or hide the phone</source>
        <translation>Прикажи или сакриј телефон</translation>
    </message>
    <message>
        <source>Bring the phone to the front</source>
        <translation>Доведи телефон у први план</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Ништа</translation>
    </message>
    <message>
        <source>A banner by the notification area</source>
        <translation>Обавештење поред системске траке</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Класично</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Звоно</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Меко</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Дигитално</translation>
    </message>
    <message>
        <source>Insistent</source>
        <translation>Упорно</translation>
    </message>
    <message>
        <source>%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.</source>
        <translation>%1 више не постоји, па телефон звони сопственим звуком. Изаберите га поново или изаберите један од пет понуђених.</translation>
    </message>
    <message>
        <source>%1 is a folder rather than a sound.</source>
        <translation>%1 је фасцикла, а не звук.</translation>
    </message>
    <message>
        <source>%1 cannot be read — check who is allowed to open it.</source>
        <translation>%1 не може да се прочита — проверите ко сме да га отвори.</translation>
    </message>
    <message>
        <source>%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.</source>
        <translation>%1 није WAV датотека. Телефон пушта WAV; MP3 или M4A прво треба претворити.</translation>
    </message>
    <message>
        <source>%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.</source>
        <translation>%1 је WAV који телефон не може да пусти. Пушта 16-битни WAV или WAV телефонског квалитета, моно или стерео, на било којој фреквенцији узорковања.</translation>
    </message>
    <message>
        <source>%1 has no sound in it.</source>
        <translation>У датотеци %1 нема звука.</translation>
    </message>
    <message>
        <source>This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.</source>
        <translation>Ова радна сесија не дозвољава апликацији да заузме тастер за себе, па ово ради само док је телефон у фокусу.</translation>
    </message>
    <message>
        <source>Another application already holds this combination. Choose a different one.</source>
        <translation>Друга апликација већ користи ову комбинацију. Изаберите другу.</translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation>Ова тастатура нема такав тастер.</translation>
    </message>
    <message>
        <source>That is not a combination this keyboard can produce.</source>
        <translation>Ова тастатура не може да произведе ту комбинацију.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.</source>
        <translation>Држите и Ctrl, Alt или Super — тастер сам за себе више не бисте могли да куцате.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Увек</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n година</numerusform>
            <numerusform>%n године</numerusform>
            <numerusform>%n година</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n месец</numerusform>
            <numerusform>%n месеца</numerusform>
            <numerusform>%n месеци</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n дан</numerusform>
            <numerusform>%n дана</numerusform>
            <numerusform>%n дана</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Јави да је заузето</translation>
    </message>
    <message>
        <source>Ring the second call</source>
        <translation>Нека звони други позив</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Без ограничења</translation>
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
        <translation>Ручно</translation>
    </message>
    <message>
        <source>Ask each call</source>
        <translation>Питај за сваки позив</translation>
    </message>
    <message>
        <source>Every call</source>
        <translation>Сваки позив</translation>
    </message>
    <message>
        <source>Selected lines</source>
        <translation>Изабране линије</translation>
    </message>
    <message>
        <source>An announcement</source>
        <translation>Најава</translation>
    </message>
    <message>
        <source>A tone every few seconds</source>
        <translation>Тон на сваких неколико секунди</translation>
    </message>
    <message>
        <source>I have their consent</source>
        <translation>Имам њихову сагласност</translation>
    </message>
    <message>
        <source>Nothing at all</source>
        <translation>Ништа</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Ниско</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средње</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Високо</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Попуњене</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Контурне</translation>
    </message>
    <message>
        <source>Two levels</source>
        <translation>Два нивоа</translation>
    </message>
    <message>
        <source>Sliding bars</source>
        <translation>Клизне траке</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Талас</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Спектар</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Аурора</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Ореол</translation>
    </message>
    <message>
        <source>Uprights</source>
        <translation>Стубићи</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Нормална</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Велика</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Само грешке</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Грешке и упозорења</translation>
    </message>
    <message>
        <source>The usual</source>
        <translation>Уобичајено</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Детаљно</translation>
    </message>
    <message>
        <source>Everything, with SIP messages</source>
        <translation>Све, са SIP порукама</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светла</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тамна</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>Као на овом рачунару</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>call encryption</comment>
        <translation>Искључено</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Обавезно</translation>
    </message>
    <message>
        <source>If the server supports it</source>
        <translation>Ако сервер подржава</translation>
    </message>
    <message>
        <source>This account needs a username.</source>
        <translation>Овом налогу је потребно корисничко име.</translation>
    </message>
    <message>
        <source>This account needs a server address.</source>
        <translation>Овом налогу је потребна адреса сервера.</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535.</source>
        <translation>Порт је број од 1 до 65535.</translation>
    </message>
    <message>
        <source>Re-registering happens between 30 seconds and 24 hours apart.</source>
        <translation>Поновна регистрација се обавља у размаку од 30 секунди до 24 сата.</translation>
    </message>
    <message>
        <source>As SIP INFO messages</source>
        <translation>Као SIP INFO поруке</translation>
    </message>
    <message>
        <source>In the audio stream (RFC 2833)</source>
        <translation>У аудио-току (RFC 2833)</translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation>SIP INFO</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Аудио-ток</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation>
            <numerusform>%n измена ће се применити када се ваши позиви заврше.</numerusform>
            <numerusform>%n измене ће се применити када се ваши позиви заврше.</numerusform>
            <numerusform>%n измена ће се применити када се ваши позиви заврше.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation>
            <numerusform>%n измена ће се применити на ваш следећи позив.</numerusform>
            <numerusform>%n измене ће се применити на ваш следећи позив.</numerusform>
            <numerusform>%n измена ће се применити на ваш следећи позив.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation>
            <numerusform>%n измена ће се применити при следећем покретању апликације.</numerusform>
            <numerusform>%n измене ће се применити при следећем покретању апликације.</numerusform>
            <numerusform>%n измена ће се применити при следећем покретању апликације.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz · stereo</source>
        <translation>%1 · %2 кХз · стерео</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 kHz · %n channels</source>
        <translation>
            <numerusform>%1 · %2 кХз · %n канал</numerusform>
            <numerusform>%1 · %2 кХз · %n канала</numerusform>
            <numerusform>%1 · %2 кХз · %n канала</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 кХз</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Системски подразумевано</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (није повезано)</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>празно</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 бајтова</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 кБ</translation>
    </message>
    <message>
        <source>Leaving when the call on it ends</source>
        <translation>Одлази када се позив на њој заврши</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Не користи се</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Није повезано</translation>
    </message>
    <message>
        <source>It is kept in this computer&apos;s keyring, never in a settings file.</source>
        <translation>Чува се у привеску кључева овог рачунара, никада у датотеци подешавања.</translation>
    </message>
    <message>
        <source>This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.</source>
        <translation>Ова радна површина нема привезак кључева, па се чува у шифрованој датотеци на овом рачунару. Други рачунар или друга инсталација не могу да је прочитају — а привезак кључева би ипак био безбеднији, јер може да се закључа.</translation>
    </message>
    <message>
        <source>Your system keyring is locked, so it cannot be saved. Unlock it and try again.</source>
        <translation>Системски привезак кључева је закључан, па ово не може да се сачува. Откључајте га и покушајте поново.</translation>
    </message>
    <message>
        <source>What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.</source>
        <translation>Оно што је овај рачунар сачувао не може да се прочита: записала га је друга инсталација. Укуцајте поново да се сачува изнова.</translation>
    </message>
    <message>
        <source>There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.</source>
        <translation>На овом рачунару нема места где би се ово чувало, па не може да се сачува. Мораћете да га уносите сваки пут.</translation>
    </message>
    <message>
        <source>Turn off %1?</source>
        <translation>Искључити %1?</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Искључи</translation>
    </message>
    <message>
        <source>These need it and go off with it: %1.</source>
        <translation>Ови модули зависе од њега и искључују се с њим: %1.</translation>
    </message>
    <message>
        <source>These go on running and do less without it: %1.</source>
        <translation>Ови модули настављају да раде, али без њега раде мање: %1.</translation>
    </message>
    <message>
        <source>What they have already stored stays where it is. Turning them back on brings it back.</source>
        <translation>Оно што су већ сачували остаје где јесте. Када их поново укључите, све се враћа.</translation>
    </message>
    <message>
        <source>Delete this button?</source>
        <translation>Обрисати овај тастер?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Обриши</translation>
    </message>
    <message>
        <source>The button and what it watches will be deleted. Deleting cannot be undone.</source>
        <translation>Тастер и оно што прати биће обрисани. Брисање не може да се поништи.</translation>
    </message>
    <message>
        <source>Delete this rule?</source>
        <translation>Обрисати ово правило?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 ће бити обрисано. Стигло је са програмом и неће се вратити — ако само желите да престане да ради, искључите га. Разговори на које је већ деловало задржавају оно што је урадило. Брисање не може да се поништи.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 ће бити обрисано. Разговори на које је већ деловало задржавају оно што је урадило. Брисање не може да се поништи.</translation>
    </message>
    <message>
        <source>Delete this prompt?</source>
        <translation>Обрисати овај упит?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 ће бити обрисан. Стигао је са програмом и неће се вратити — ако само желите да вам не смета, искључите га. Оно што је већ написао се чува. Брисање не може да се поништи.</translation>
    </message>
    <message>
        <source>%1 will be deleted. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 ће бити обрисан. Оно што је већ написао се чува. Брисање не може да се поништи.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Обрисати овај унос?</translation>
    </message>
    <message>
        <source>Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.</source>
        <translation>Разговори већ носе %1, па се унос сакрива уместо да се одбаци: више се не нуди нити даје моделима, а разговори који га имају и даље га приказују. Укључите „Прикажи обрисане“ да бисте га поново нашли.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.</source>
        <translation>%1 ће бити обрисан. Још ништа не упућује на њега, па се ништа друго не мења. Брисање не може да се поништи.</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>Обрисати овај налог?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.</source>
        <translation>%1 ће бити обрисан, а његова лозинка уклоњена одакле год да ју је овај телефон чувао. Брисање не може да се поништи.</translation>
    </message>
    <message>
        <source>Clear the log?</source>
        <translation>Очистити дневник?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очисти</translation>
    </message>
    <message>
        <source>Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.</source>
        <translation>Све што је досад записано нестаје и не може да се врати. Ако дневник очистите пре него што поновите проблем, датотека ће бити читљива; ако га очистите после, бацате доказе.</translation>
    </message>
    <message>
        <source>Start again?</source>
        <translation>Почети испочетка?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Врати</translation>
    </message>
    <message>
        <source>Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.</source>
        <translation>Све категорије, ознаке, црвене заставице и упутства нестају — и оне које сте сами написали и оне које сте изменили — а на њихово место долазе оне које су стигле са програмом. Оно под чим су ваши разговори већ заведени, означени и обележени остаје нетакнуто, али шифра коју сте додали више неће бити на списковима. Враћање не може да се поништи.</translation>
    </message>
    <message>
        <source>Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.</source>
        <translation>Сви упити и сва правила нестају — и они које сте сами написали и они које сте изменили — а на њихово место долазе они који су стигли са програмом. Ваши језички модели, ваши речници и све што су модели већ написали остају нетакнути. Враћање не може да се поништи.</translation>
    </message>
    <message>
        <source>Undo it</source>
        <translation>Поништи</translation>
    </message>
    <message>
        <source>Delete this recogniser?</source>
        <translation>Обрисати овај препознавач?</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Обрисати овај модел?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.</source>
        <translation>%1 ће бити обрисан, а његов кључ уклоњен одакле год да га је овај телефон чувао. Транскрипти које је направио се чувају. Брисање не може да се поништи.</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 ће бити обрисан, а његов кључ уклоњен одакле год да га је овај телефон чувао. Оно што је већ написао се чува. Брисање не може да се поништи.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сачувај</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Температура</translation>
    </message>
    <message>
        <source>Answer limit</source>
        <translation>Ограничење одговора</translation>
    </message>
    <message>
        <source>Context limit</source>
        <translation>Ограничење контекста</translation>
    </message>
    <message>
        <source>Requests at once</source>
        <translation>Истовремени захтеви</translation>
    </message>
    <message>
        <source>Upload limit</source>
        <translation>Ограничење отпремања</translation>
    </message>
    <message>
        <source>Length limit</source>
        <translation>Ограничење трајања</translation>
    </message>
    <message>
        <source>Turn gap</source>
        <translation>Размак између реплика</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Радна тачка</translation>
    </message>
    <message>
        <source>Ask for JSON as a parameter</source>
        <translation>Тражи JSON као параметар</translation>
    </message>
    <message>
        <source>Ask when each word was said</source>
        <translation>Тражи када је која реч изговорена</translation>
    </message>
    <message>
        <source>Send the two sides separately</source>
        <translation>Шаљи две стране засебно</translation>
    </message>
    <message>
        <source>Ask who is speaking</source>
        <translation>Тражи ко говори</translation>
    </message>
    <message>
        <source>Write numbers as figures</source>
        <translation>Пиши бројеве цифрама</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Фасцикла</translation>
    </message>
    <message>
        <source>Operations address</source>
        <translation>Адреса за операције</translation>
    </message>
    <message>
        <source>End a reply after</source>
        <translation>Заврши реплику после</translation>
    </message>
    <message>
        <source>Join short replies within</source>
        <translation>Спој кратке реплике у размаку од</translation>
    </message>
    <message>
        <source>Longest reply</source>
        <translation>Најдужа реплика</translation>
    </message>
    <message>
        <source>How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.</source>
        <translation>Колико модел сме да мења формулације. Нула значи исти одговор на исти разговор сваки пут, што је потребно за сажетак који неко може да провери. Оставите празно за модел који не прихвата ову вредност.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. Leave it empty for a model that should decide for itself.</source>
        <translation>Највише што модел сме да напише у једном одговору. Оставите празно за модел који треба сам да одлучи.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. This provider requires it, so it cannot be left empty.</source>
        <translation>Највише што модел сме да напише у једном одговору. Овај добављач то захтева, па поље не може да остане празно.</translation>
    </message>
    <message>
        <source>How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.</source>
        <translation>Колико овај телефон верује да модел може да прочита одједном. Моделу се ништа не саопштава: на ову величину се сажима дугачак разговор.</translation>
    </message>
    <message>
        <source>How many requests this phone will have in flight at the same time.</source>
        <translation>Колико захтева овај телефон може истовремено да има у току.</translation>
    </message>
    <message>
        <source>The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.</source>
        <translation>Највећа датотека коју ће овај телефон послати, у бајтовима. Снимак већи од тога одбија се пре отпремања, а не после.</translation>
    </message>
    <message>
        <source>The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.</source>
        <translation>Најдужи снимак који ће овај телефон послати, у секундама. Нула значи да телефон сам процени: неки модели наводе сопствено ограничење, а дужи снимак се шаље у деловима.</translation>
    </message>
    <message>
        <source>This one is the phone&apos;s own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.</source>
        <translation>Ово је сопствено подешавање телефона. Препознавач који враћа речи са говорником уз сваку, али без реплика, оставља некоме да одлучи колико дуга тишина завршава реплику, и то је овај број, у милисекундама.</translation>
    </message>
    <message>
        <source>The provider&apos;s own word for how hard to work at it. Leave it empty to use whatever the account is set to.</source>
        <translation>Израз самог добављача за то колико се труда улаже. Оставите празно да би се користило оно што је подешено на налогу.</translation>
    </message>
    <message>
        <source>The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.</source>
        <translation>Помоћу ових транскрипт прати звук. Без њих ред и даље може да се прочита, али ништа се не истиче док се пушта.</translation>
    </message>
    <message>
        <source>A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.</source>
        <translation>Позив снимљен овде има две особе на два канала, а раздвајање канала је оно што препознавачу говори ко је шта рекао. Искључите ово за сервер који тврди да то уме, а не уме.</translation>
    </message>
    <message>
        <source>Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.</source>
        <translation>Ко је изговорио који ред. Где две стране већ стижу као два канала, ово именује особе унутар једног од њих.</translation>
    </message>
    <message>
        <source>Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.</source>
        <translation>Износи, датуми и бројеви телефона враћају се онако како се пишу, а не словима онако како су изговорени. Искључите ово да бисте задржали сваку реч онако како је изговорена.</translation>
    </message>
    <message>
        <source>Only for an IAM token of a personal account, which belongs to no folder. A service account&apos;s API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.</source>
        <translation>Само за IAM токен личног налога, који не припада ниједној фасцикли. API кључ сервисног налога већ носи своју, па ово може да остане празно. Ако је подешено, назив модела без фасцикле допуњује се њом.</translation>
    </message>
    <message>
        <source>Where a recognition that has been handed over is asked about until it is finished. Yandex&apos;s own address unless your deployment has another.</source>
        <translation>Где се пита за препознавање које је предато, све док се не заврши. Адреса компаније Yandex, осим ако ваша инсталација има другу.</translation>
    </message>
    <message>
        <source>After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter&apos;s own shorter default.</source>
        <translation>После оволико времена без нових речи суфлер завршава реплику: то је једина граница код препознавача који сам не означава ниједну, и резерва код оног који их означава па престане. Празно користи краћу подразумевану вредност суфлера.</translation>
    </message>
    <message>
        <source>Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.</source>
        <translation>Неки препознавачи једну реченицу деле на неколико кратких реплика. Кратка реплика чека оволико да види да ли следећа припада њој, и тада се обе приказују као једна. Празно приказује сваку чим стигне.</translation>
    </message>
    <message>
        <source>A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.</source>
        <translation>Препознавач који сам одређује фразе може да споји неколико минута састанка. После оволико речи суфлер завршава реплику на следећој паузи. Празно чека препознавач колико год треба.</translation>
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
        <translation>%1 не прихвата ово, па се ништа не шаље.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Језик</translation>
    </message>
    <message>
        <source>A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.</source>
        <translation>Двословна ознака језика, као у ISO 639-1. Оставите празно и препознавач ће одлучити, што је исправно осим ако су ваши позиви на језику који стално погрешно чује.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Додатно</translation>
    </message>
    <message>
        <source>One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Једно име = вредност по реду — на пример vad_filter = true — прослеђује се препознавачу онако како јесте. Оставите празно, осим ако сервер који користите нешто документује.</translation>
    </message>
    <message>
        <source>One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Једно име = вредност по реду — на пример top_p = 0.9 — прослеђује се моделу онако како јесте. Оставите празно, осим ако сервер који користите нешто документује.</translation>
    </message>
    <message>
        <source>Wait, minutes</source>
        <translation>Чекање, минути</translation>
    </message>
    <message>
        <source>Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.</source>
        <translation>Оставите празно и чекање ће се израчунати из трајања сваког снимка, што би требало скоро свака инсталација да ради. Подесите га ако знате да је ваш рачунар спорији од тога.</translation>
    </message>
    <message>
        <source>Price a minute</source>
        <translation>Цена по минуту</translation>
    </message>
    <message>
        <source>What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.</source>
        <translation>Колико овај препознавач наплаћује минут звука уживо, према његовом ценовнику. Суфлер приказује колико је сесија коштала и зауставља се на месечној горњој граници коју подесите под „Суфлер“; ако овде нема ничега, наводи да је износ процена уместо да га прикаже.</translation>
    </message>
    <message>
        <source>Price in, per million</source>
        <translation>Цена улаза, по милиону</translation>
    </message>
    <message>
        <source>Price out, per million</source>
        <translation>Цена излаза, по милиону</translation>
    </message>
    <message>
        <source>Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider&apos;s own — copy them from its price list.</source>
        <translation>Оставите ово празно за модел на вашем рачунару: његов рад ништа не кошта, и то ће стајати у трошковима овог месеца. Цене су цене добављача — препишите их из његовог ценовника.</translation>
    </message>
    <message>
        <source>Empty is worked out from the address beside it.</source>
        <translation>Празно се израчунава из адресе поред.</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>На пример: %1</translation>
    </message>
    <message>
        <source>A prompter needs this filled in.</source>
        <translation>Суфлеру је потребно да ово буде попуњено.</translation>
    </message>
    <message>
        <source>Empty sends no model name. This vendor publishes %1.</source>
        <translation>Празно не шаље назив модела. Овај добављач објављује %1.</translation>
    </message>
    <message>
        <source>Empty sends no model name.</source>
        <translation>Празно не шаље назив модела.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назив</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Врста</translation>
    </message>
    <message>
        <source>Address for transcripts</source>
        <translation>Адреса за транскрипте</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>Address for the prompter</source>
        <translation>Адреса за суфлер</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Кључ</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Тестирај</translation>
    </message>
    <message>
        <source>Model for transcripts</source>
        <translation>Модел за транскрипте</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Модел</translation>
    </message>
    <message>
        <source>This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.</source>
        <translation>Овај модел одговара речима без времена: транскрипт може да се прочита, али није подељен на редове и ништа се не истиче док се пушта.</translation>
    </message>
    <message>
        <source>Model for the prompter</source>
        <translation>Модел за суфлер</translation>
    </message>
    <message>
        <source>Use as default</source>
        <translation>Користи као подразумевани</translation>
    </message>
    <message>
        <source>Default for transcripts</source>
        <translation>Подразумевани за транскрипте</translation>
    </message>
    <message>
        <source>Default for the prompter</source>
        <translation>Подразумевани за суфлер</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Омогућено</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Сакриј напредна подешавања</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Напредна подешавања</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions.</source>
        <translation>Облик одређује шта се од модела тражи и како се одговор приказује. Речи којима се тражи налазе се у реду „%1“ под Речници → Упутства.</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.</source>
        <translation>Облик одређује шта се од модела тражи и како се одговор приказује. Промените га и исти упит враћа пасус, списак или табелу.</translation>
    </message>
    <message>
        <source>Produces</source>
        <translation>Даје</translation>
    </message>
    <message>
        <source>What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.</source>
        <translation>Шта постаје од одговора. Сажетак у једном реду иде у списак разговора поред позиваоца; категорија заводи разговор; ознаке и црвене заставице иду у своје речнике и у филтере.</translation>
    </message>
    <message>
        <source>Answer shape</source>
        <translation>Облик одговора</translation>
    </message>
    <message>
        <source>Also send</source>
        <translation>Пошаљи и</translation>
    </message>
    <message>
        <source>Added after the shape&apos;s own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.</source>
        <translation>Додаје се после речи самог облика и реченице о језику, редоследом којим су наведени. Своја упутства напишите под Речници → Упутства — „одговарај кратко“, „никад не наводи цену“ — и сваки упит на коме их означите то ће рећи.</translation>
    </message>
    <message>
        <source>Recogniser</source>
        <translation>Препознавач</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.</source>
        <translation>Ниједан препознавач овде не може да слуша разговор док траје. Додајте један под „Транскрипција“ и притисните „Тестирај“ — ниједан не ради док нема адресу или кључ.</translation>
    </message>
    <message>
        <source>When a reply has ended</source>
        <translation>Када се реплика заврши</translation>
    </message>
    <message>
        <source>Six of the recognisers say where a reply ends and four do not. The recogniser&apos;s own answer falls back to a pause where it has none, which is why it is the one to leave this on.</source>
        <translation>Шест препознавача каже где се реплика завршава, а четири не. Одговор самог препознавача прелази на паузу где је нема, и зато треба њега оставити укљученог.</translation>
    </message>
    <message>
        <source>Recognise my side too</source>
        <translation>Препознај и моју страну</translation>
    </message>
    <message>
        <source>A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.</source>
        <translation>Друга сесија на истом препознавачу, по двострукој цени. Ваше речи иду у колону и у оно што се каже моделу, али никада нису оно за шта се модел пита.</translation>
    </message>
    <message>
        <source>Role — what the model is</source>
        <translation>Улога — шта је модел</translation>
    </message>
    <message>
        <source>The prompt</source>
        <translation>Упит</translation>
    </message>
    <message>
        <source>Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.</source>
        <translation>Оставите празно и од модела се ништа не тражи — речи се приказују како стижу, а плаћа се само препознавач.</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Можете користити: %1</translation>
    </message>
    <message>
        <source>Answer in</source>
        <translation>Одговори на</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Ознака језика</translation>
    </message>
    <message>
        <source>One name = value a line — temperature = 0.7, say. These win over the model&apos;s own for this prompt alone.</source>
        <translation>Једно име = вредност по реду — на пример temperature = 0.7. Ове вредности имају предност над вредностима самог модела, само за овај упит.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Преглед</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Удвостручи</translation>
    </message>
    <message>
        <source>any of them</source>
        <translation>било који од њих</translation>
    </message>
    <message>
        <source>Only if all of these are true</source>
        <translation>Само ако је све ово тачно</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Шта</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Како</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Који</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Колико</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Вредност</translation>
    </message>
    <message>
        <source>Delete this condition</source>
        <translation>Обриши овај услов</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Додај услов</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Радња</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Упит</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Ознака</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Шифра</translation>
    </message>
    <message>
        <source>Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.</source>
        <translation>Мала слова, цифре и цртице. Ово је оно што све остало чува, па престаје да се слободно мења чим се неки разговор позове на то.</translation>
    </message>
    <message>
        <source>Code: %1 — fixed, because conversations already refer to it. The name above is free to change.</source>
        <translation>Шифра: %1 — фиксна, јер се разговори већ позивају на њу. Назив изнад може слободно да се мења.</translation>
    </message>
    <message>
        <source>What the model is told</source>
        <translation>Шта се каже моделу</translation>
    </message>
    <message>
        <source>What this means</source>
        <translation>Шта ово значи</translation>
    </message>
    <message>
        <source>Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.</source>
        <translation>Шаље се од речи до речи, испред упита. Испразните поље и ништа од тога се не шаље; обришите унос и уместо тога се шаље оно што је стигло са програмом.</translation>
    </message>
    <message>
        <source>This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.</source>
        <translation>Ова реченица се даје моделу заједно са називом, па напишите оно што би одговор учинило тачним, а не како се унос зове.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Озбиљност</translation>
    </message>
    <message>
        <source>What an occurrence gets when the model does not say otherwise.</source>
        <translation>Шта појава добија када модел не каже другачије.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Обрисано</translation>
    </message>
    <message>
        <source>A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.</source>
        <translation>Обрисани унос се више не нуди и више се не даје моделима. Разговори који га већ носе и даље га приказују.</translation>
    </message>
    <message>
        <source>This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.</source>
        <translation>Овај унос је стигао са програмом и његов назив је преведен. Ако овде измените речи, оне постају ваше и више не прате језик интерфејса.</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Назив (опционо)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Корисничко име</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Лозинка</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Адреса сервера</translation>
    </message>
    <message>
        <source>Hide server settings</source>
        <translation>Сакриј подешавања сервера</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Подешавања сервера</translation>
    </message>
    <message>
        <source>Authentication user</source>
        <translation>Корисник за аутентификацију</translation>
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
        <translation>Провери сертификат</translation>
    </message>
    <message>
        <source>Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.</source>
        <translation>Искључите само за сервер чији је администратор сам направио сертификат. Веза остаје шифрована, али свако између вас и сервера могао би да се представи као он.</translation>
    </message>
    <message>
        <source>Call encryption</source>
        <translation>Шифровање позива</translation>
    </message>
    <message>
        <source>Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.</source>
        <translation>Шифрује звук позива на овом налогу (SRTP). „Обавезно“ одбија позив који сервер неће да шифрује.</translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation>Одлазни прокси</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Регистратор</translation>
    </message>
    <message>
        <source>Re-register, seconds</source>
        <translation>Поновна регистрација, секунде</translation>
    </message>
    <message>
        <source>Keypad tones</source>
        <translation>Тонови тастатуре</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Јављање</translation>
    </message>
    <message>
        <source>Answer automatically</source>
        <translation>Аутоматски се јави</translation>
    </message>
    <message>
        <source>Ring first, seconds</source>
        <translation>Прво звони, секунде</translation>
    </message>
    <message>
        <source>Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.</source>
        <translation>Између 1 и %1 секунди. Оставите празно да се јавља одмах, без звоњења. Позив који стигне док сте већ у разговору увек звони и чека вас.</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линија</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Број</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Натпис</translation>
    </message>
    <message>
        <source>Show whether this line is busy</source>
        <translation>Прикажи да ли је ова линија заузета</translation>
    </message>
    <message>
        <source>Choose a line first: the phone asks that line&apos;s switch about this number, so it has to know which one.</source>
        <translation>Прво изаберите линију: телефон пита централу те линије о овом броју, па мора да зна коју.</translation>
    </message>
</context>
<context>
    <name>SettingsDashboard</name>
    <message>
        <source>Calls</source>
        <translation>Позиви</translation>
    </message>
    <message>
        <source>Capturing other applications</source>
        <translation>Захват из других апликација</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Транскрипција</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Обрада</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Снимци</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Апликација</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Повратне информације</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Додајте налог</translation>
    </message>
    <message>
        <source>Make a call</source>
        <translation>Упутите позив</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Јавите се на позив</translation>
    </message>
    <message>
        <source>Record a call</source>
        <translation>Снимите позив</translation>
    </message>
    <message>
        <source>Turn capturing on</source>
        <translation>Укључите захват</translation>
    </message>
    <message>
        <source>Capture a conversation</source>
        <translation>Захватите разговор</translation>
    </message>
    <message>
        <source>Give one a name</source>
        <translation>Дајте му назив</translation>
    </message>
    <message>
        <source>Add a recogniser</source>
        <translation>Додајте препознавач</translation>
    </message>
    <message>
        <source>Transcribe a conversation</source>
        <translation>Транскрибујте разговор</translation>
    </message>
    <message>
        <source>Add a model</source>
        <translation>Додајте модел</translation>
    </message>
    <message>
        <source>Process a transcript</source>
        <translation>Обрадите транскрипт</translation>
    </message>
    <message>
        <source>Allow prompting</source>
        <translation>Дозволите суфлер</translation>
    </message>
    <message>
        <source>Start prompting</source>
        <translation>Покрените суфлер</translation>
    </message>
    <message>
        <source>Search what was said</source>
        <translation>Претражите изговорено</translation>
    </message>
    <message>
        <source>Export a recording</source>
        <translation>Извезите снимак</translation>
    </message>
    <message>
        <source>Export a summary</source>
        <translation>Извезите сажетак</translation>
    </message>
    <message>
        <source>Start with the computer</source>
        <translation>Покретање са рачунаром</translation>
    </message>
    <message>
        <source>Keep it up to date</source>
        <translation>Одржавајте ажурним</translation>
    </message>
    <message>
        <source>Send the extended report</source>
        <translation>Шаљите проширени извештај</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Реците нам шта мислите</translation>
    </message>
    <message>
        <source>An account is the SIP line your provider or your company issued: a server, a user name and a password. Until one is registered the phone can neither place nor take calls, and every step below waits on it. Settings, under Accounts.</source>
        <translation>Налог је SIP линија коју вам је доделио добављач или компанија: сервер, корисничко име и лозинка. Док се налог не региструје, телефон не може ни да упућује ни да прима позиве, а сваки корак испод чека на то. Подешавања, под „Налози“.</translation>
    </message>
    <message>
        <source>One outgoing call confirms three things at once: that the account is registered, that the microphone in use is the one you meant, and that the other side can hear you.</source>
        <translation>Један одлазни позив потврђује три ствари одједном: да је налог регистрован, да је микрофон у употреби онај који сте намеравали и да вас друга страна чује.</translation>
    </message>
    <message>
        <source>An incoming call is offered on a card that names the caller. When the window is not in front of you, the same offer arrives as a notification with an Answer button on it.</source>
        <translation>Долазни позив се нуди на картици која наводи позиваоца. Када прозор није пред вама, иста понуда стиже као обавештење са дугметом „Јави се“.</translation>
    </message>
    <message>
        <source>A recording is what the rest of this list works on: it is transcribed, summarised, tagged and searched. Settings, under Recording.</source>
        <translation>Снимак је оно на чему ради остатак овог списка: транскрибује се, сажима, означава и претражује. Подешавања, под „Снимање“.</translation>
    </message>
    <message>
        <source>Conversations held in Zoom, Teams or a browser are not this phone&apos;s calls, and it can record them all the same: what the computer plays on one channel, your microphone on the other. Nothing else on that page has any effect until this is on. Settings, under Capture.</source>
        <translation>Разговори у апликацијама Zoom и Teams или у прегледачу нису позиви овог телефона, али он и њих може да сними: оно што рачунар пушта на једном каналу, ваш микрофон на другом. Ништа друго на тој страници нема ефекта док ово није укључено. Подешавања, под „Захват“.</translation>
    </message>
    <message>
        <source>A captured conversation is stored, transcribed and processed exactly as a call of this phone&apos;s own is. The sound is poorer, because it is assembled from two devices of the operating system&apos;s rather than taken from inside a call.</source>
        <translation>Захваћен разговор се чува, транскрибује и обрађује као и сопствени позив овог телефона. Звук је слабији, јер се саставља из два уређаја оперативног система уместо да се узима изнутра из позива.</translation>
    </message>
    <message>
        <source>A captured conversation is filed under the application it was heard in, which says nothing about what it was about. The name is what the list and the search show later.</source>
        <translation>Захваћен разговор се заводи под апликацијом у којој се чуо, што ништа не говори о томе о чему је био. Назив је оно што ће касније приказивати списак и претрага.</translation>
    </message>
    <message>
        <source>A recogniser turns recorded speech into text. It can run on this machine or inside your own network, which is what keeps the audio where it is, or it can be a service elsewhere. Settings, under Transcription.</source>
        <translation>Препознавач претвара снимљени говор у текст. Може да ради на овом рачунару или у вашој мрежи, што звук задржава где јесте, или може бити услуга негде другде. Подешавања, под „Транскрипција“.</translation>
    </message>
    <message>
        <source>The transcript is what the search box reads and what a language model is given. Without one a recording can only be played.</source>
        <translation>Транскрипт је оно што чита поље за претрагу и што се даје језичком моделу. Без њега снимак може само да се пушта.</translation>
    </message>
    <message>
        <source>One tick decides whether a prompter can be started at all, and nothing else on that page has any effect until it is on. It is a tick of its own because a prompter sends what the other party says to a recogniser as it is spoken, and is charged by the minute. Settings, under Prompter.</source>
        <translation>Једна квачица одлучује да ли суфлер уопште може да се покрене, и ништа друго на тој страници нема ефекта док она није укључена. Засебна је јер суфлер шаље оно што друга страна говори препознавачу док се изговара, а то се наплаћује по минуту. Подешавања, под „Суфлер“.</translation>
    </message>
    <message>
        <source>A prompter listens to a call while it is happening and writes down what is said, either side in its own column. Where the prompt asks a model something, the answer arrives beside the words — which is what makes it worth having open during an interview or a difficult conversation.</source>
        <translation>Суфлер слуша позив док траје и записује шта се говори, сваку страну у својој колони. Где упит нешто пита модел, одговор стиже поред речи — због тога га вреди држати отвореним током интервјуа или тешког разговора.</translation>
    </message>
    <message>
        <source>A language model reads a transcript and writes what came of the conversation: a summary, the action items, the subjects it covered and anything worth a second look. Settings, under Processing.</source>
        <translation>Језички модел чита транскрипт и пише шта је из разговора произашло: сажетак, задатке, теме које су покривене и све што заслужује други поглед. Подешавања, под „Обрада“.</translation>
    </message>
    <message>
        <source>What a model writes is kept beside the recording and can be read, copied and exported. It is also what makes a long conversation worth opening a year later.</source>
        <translation>Оно што модел напише чува се поред снимка и може да се чита, копира и извози. Због тога и дуг разговор вреди отворити годину дана касније.</translation>
    </message>
    <message>
        <source>The box above the list reads the transcripts as well as the names and the numbers, so a word somebody said in March is enough to find the call it was said in.</source>
        <translation>Поље изнад списка претражује транскрипте, као и називе и бројеве, па је довољна реч коју је неко рекао у марту да се пронађе позив у коме је изговорена.</translation>
    </message>
    <message>
        <source>A conversation can be saved out as an audio file, to send on or to keep somewhere this phone does not manage. The copy in the list stays where it is and the retention rules still apply to it.</source>
        <translation>Разговор може да се сачува као аудио-датотека, да се проследи или чува негде чиме овај телефон не управља. Примерак у списку остаје где јесте и правила чувања и даље важе за њега.</translation>
    </message>
    <message>
        <source>What a model wrote can be saved as a file of its own. That is usually what is actually sent on, rather than the recording.</source>
        <translation>Оно што је модел написао може да се сачува као засебна датотека. То се обично и шаље даље, а не снимак.</translation>
    </message>
    <message>
        <source>A phone that is not running does not ring. Autostart runs it when you log in, and it can start without a window, in the notification area. Settings, under Startup.</source>
        <translation>Телефон који не ради не звони. Аутоматско покретање га покреће када се пријавите, а може да почне без прозора, у системској траци. Подешавања, под „Покретање“.</translation>
    </message>
    <message>
        <source>The phone checks for a new version once a day and reports one when there is one. Nothing is downloaded or installed until you say so. Settings, under About.</source>
        <translation>Телефон једном дневно проверава да ли постоји нова верзија и јавља када је има. Ништа се не преузима нити инсталира док не одобрите. Подешавања, под „О програму“.</translation>
    </message>
    <message>
        <source>The extended report adds how many calls and captures this phone has handled and which kind of switch it registers against. It carries no number, no name and nothing that was said. It is what tells us which systems to keep working. Settings, under About.</source>
        <translation>Проширени извештај додаје колико је позива и захвата овај телефон обрадио и на коју врсту централе се региструје. Не садржи ниједан број, име нити било шта изговорено. Тако знамо које системе треба одржавати у раду. Подешавања, под „О програму“.</translation>
    </message>
    <message>
        <source>What is wrong, what is missing and what got in your way reaches the people who build the phone. It is the shortest route from a fault to a fix.</source>
        <translation>Шта не ради, шта недостаје и шта вам је сметало стиже до људи који праве телефон. То је најкраћи пут од грешке до исправке.</translation>
    </message>
    <message>
        <source>Press Add at the top of that page and fill in the server, the user name and the password. The dot beside the line turns green once it has registered; where it does not, the line carries what the server answered.</source>
        <translation>Притисните „Додај“ на врху те странице и попуните сервер, корисничко име и лозинку. Тачка поред линије позелени када се региструје; ако се не региструје, линија приказује шта је сервер одговорио.</translation>
    </message>
    <message>
        <source>Type or paste a number into the field at the top of the phone — full international form is the safest — and press the green key. The card that replaces the keypad is where the call is held, muted, transferred and ended.</source>
        <translation>Откуцајте или налепите број у поље на врху телефона — најсигурнији је пун међународни облик — и притисните зелени тастер. Картица која замењује тастатуру је место где се позив задржава, утишава, пребацује и завршава.</translation>
    </message>
    <message>
        <source>There is nothing to set up for this one. What is worth setting is how the phone announces a call — a notification, the window brought to the front, or neither — on the Appearance page, under Incoming calls.</source>
        <translation>Овде нема шта да се подешава. Вреди подесити како телефон најављује позив — обавештењем, довођењем прозора у први план или ни једним ни другим — на страници „Изглед“, под „Долазни позиви“.</translation>
    </message>
    <message>
        <source>Press Record on the card of a call in progress. The first control on that page decides what happens without being asked — every call, a question at each one, or only the lines you pick — and the rest of it is what the other side is told before a recording starts.</source>
        <translation>Притисните „Сними“ на картици позива у току. Прва контрола на тој страници одлучује шта се дешава без питања — сваки позив, питање за сваки или само линије које изаберете — а остатак странице је оно што се другој страни каже пре почетка снимања.</translation>
    </message>
    <message>
        <source>Tick Allow sound capture. Under it: whether a capture starts on its own, how many seconds from before the start are kept, and which applications are never recorded.</source>
        <translation>Означите „Дозволи захват звука“. Испод тога: да ли захват почиње сам, колико секунди пре почетка се чува и које апликације се никада не снимају.</translation>
    </message>
    <message>
        <source>Start a meeting in another application. Capture can begin on its own, or wait for Record on the strip under the dialler. The strip draws both channels while it works, so each side arriving is something you can see.</source>
        <translation>Започните састанак у другој апликацији. Захват може да почне сам или да сачека „Сними“ на траци испод бирача. Трака док ради исцртава оба канала, па видите како стиже свака страна.</translation>
    </message>
    <message>
        <source>Open the recordings window, find the conversation and press Rename on its row. What you type replaces the application&apos;s name rather than standing beside it.</source>
        <translation>Отворите прозор са снимцима, пронађите разговор и притисните „Преименуј“ у његовом реду. Оно што откуцате замењује назив апликације, а не стоји поред њега.</translation>
    </message>
    <message>
        <source>Add one on that page: its type, its address and, for a service, a key. Test reports whether it answers before you rely on it. The language spoken on calls is a setting of its own, separate from the language of the interface.</source>
        <translation>Додајте га на тој страници: врсту, адресу и, за услугу, кључ. „Тестирај“ јавља да ли одговара пре него што се ослоните на њега. Језик који се говори у позивима засебно је подешавање, одвојено од језика интерфејса.</translation>
    </message>
    <message>
        <source>Open a conversation in the recordings window and press Transcribe, or have it done to every recording as it arrives. It takes minutes rather than seconds, and the strip above the list reports what is in progress.</source>
        <translation>Отворите разговор у прозору са снимцима и притисните „Транскрибуј“ или нека се то ради са сваким снимком чим стигне. Траје минутима, а не секундама, а трака изнад списка приказује шта је у току.</translation>
    </message>
    <message>
        <source>Tick Allow the prompter to be used. Under it: which recogniser listens, which model is asked, and what either of them may spend in a month.</source>
        <translation>Означите „Дозволи коришћење суфлера“. Испод тога: који препознавач слуша, који модел се пита и колико сваки од њих сме да потроши месечно.</translation>
    </message>
    <message>
        <source>Press Start in the prompter window while a call is up. It is dark until there is a conversation, a recogniser that can listen and a prompt that says what to do with what it hears, and the window says which of those is missing.</source>
        <translation>Притисните „Покрени“ у прозору суфлера док траје позив. Прозор је затамњен док не постоје разговор, препознавач који може да слуша и упит који каже шта да се ради са оним што чује, а прозор наводи шта од тога недостаје.</translation>
    </message>
    <message>
        <source>Add a model the way you added a recogniser, and set a ceiling on what it may spend. What it is asked is a prompt, and the prompts this phone ships with are on the same page.</source>
        <translation>Додајте модел као што сте додали препознавач и подесите горњу границу потрошње. Оно што се од њега тражи је упит, а упити са којима телефон долази налазе се на истој страници.</translation>
    </message>
    <message>
        <source>Open a conversation that has a transcript, press the AI button above it and choose a prompt — or have it happen as each transcript is finished. The answers stand in the same list as the transcript.</source>
        <translation>Отворите разговор који има транскрипт, притисните дугме AI изнад њега и изаберите упит — или нека се то дешава чим се сваки транскрипт заврши. Одговори стоје у истом списку као и транскрипт.</translation>
    </message>
    <message>
        <source>Type into the box above the list. The controls beside it narrow what is left — by type, by period, by category and by mark — and they work together with the search rather than instead of it.</source>
        <translation>Куцајте у поље изнад списка. Контроле поред њега сужавају оно што остаје — по врсти, периоду, категорији и обележју — и раде заједно са претрагом, а не уместо ње.</translation>
    </message>
    <message>
        <source>Open a conversation and press Save a copy on the player, then choose where the file goes.</source>
        <translation>Отворите разговор, у плејеру притисните „Сачувај примерак“ и изаберите где ће датотека ићи.</translation>
    </message>
    <message>
        <source>Open the answer you want beside the transcript and press Save as. What is written out is the text exactly as it stands on the screen.</source>
        <translation>Отворите жељени одговор поред транскрипта и притисните „Сачувај као“. Записује се текст тачно онакав какав је на екрану.</translation>
    </message>
    <message>
        <source>Tick Start the phone when I log in, and the second box as well if it should come up without a window. Nothing else about the computer is changed.</source>
        <translation>Означите „Покрени телефон када се пријавим“, а и друго поље ако треба да се покрене без прозора. Ништа друго на рачунару се не мења.</translation>
    </message>
    <message>
        <source>The tick is under Updates on the About page, with the version beside it and a button that looks now.</source>
        <translation>Квачица је под „Ажурирања“ на страници „О програму“, поред верзије и дугмета које одмах проверава.</translation>
    </message>
    <message>
        <source>The three levels are on that page, with the full list of what each one sends beside them. It can be changed at any time, in either direction.</source>
        <translation>Три нивоа су на тој страници, са потпуним списком онога што сваки шаље поред њих. Може се променити у било ком тренутку, у оба смера.</translation>
    </message>
    <message>
        <source>The form is at the foot of the About page: a subject, a message and, if you want an answer, an address. The version and the kind of system go with it, and the log only if you attach it.</source>
        <translation>Образац је на дну странице „О програму“: тема, порука и, ако желите одговор, адреса. Шаљу се и верзија и врста система, а дневник само ако га приложите.</translation>
    </message>
    <message>
        <source>Turn on %1</source>
        <translation>Укључи: %1</translation>
    </message>
    <message>
        <source>%1 is switched off, so nothing in this group applies and none of it is counted above. Settings, under Modules.</source>
        <translation>%1 је искључен, па ништа у овој групи не важи и ништа од тога се не рачуна изнад. Подешавања, под „Модули“.</translation>
    </message>
    <message>
        <source>Tick it on the Modules page. It takes effect at once — the phone does not have to be restarted — and the steps it brings with it appear here.</source>
        <translation>Означите га на страници „Модули“. Делује одмах — телефон не мора поново да се покреће — а кораци које доноси појављују се овде.</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Документација</translation>
    </message>
    <message>
        <source>Go to the site %1</source>
        <translation>Иди на сајт %1</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Преглед</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n завршен</numerusform>
            <numerusform>%n завршена</numerusform>
            <numerusform>%n завршено</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation>
            <numerusform>још %n</numerusform>
            <numerusform>још %n</numerusform>
            <numerusform>још %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is set up. Nothing here is waiting on you.</source>
        <translation>Све је подешено. Овде ништа не чека на вас.</translation>
    </message>
    <message>
        <source>Press a line to read what it is for and to open where it is set.</source>
        <translation>Притисните ред да прочитате чему служи и да отворите место где се подешава.</translation>
    </message>
    <message>
        <source>Go there</source>
        <translation>Иди тамо</translation>
    </message>
</context>
<context>
    <name>SettingsPlugins</name>
    <message>
        <source>Running</source>
        <translation>Ради</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Искључен</translation>
    </message>
    <message>
        <source>Waiting for another</source>
        <translation>Чека други</translation>
    </message>
    <message>
        <source>Depends on itself</source>
        <translation>Зависи од самог себе</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>Није се покренуо</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Непознато</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Модули</translation>
    </message>
    <message>
        <source>Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.</source>
        <translation>Све што овај телефон ради је један од ових модула. Искључивање делује одмах, а оно што је модул већ сачувао остаје где јесте.</translation>
    </message>
    <message>
        <source>Plugin file is gone</source>
        <translation>Датотека прикључка не постоји</translation>
    </message>
</context>
<context>
    <name>SettingsShortcuts</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Пречице на тастатури</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Притисните тастер…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Није подешено</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Свуда</translation>
    </message>
    <message>
        <source>Another shortcut is on this combination.</source>
        <translation>Друга пречица већ користи ову комбинацију.</translation>
    </message>
    <message>
        <source>Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.</source>
        <translation>Кликните пречицу и притисните комбинацију; поновни клик — или притисак на Escape — брише је. „Свуда“ преузима комбинацију од остатка радне површине.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Врати подразумевано</translation>
    </message>
</context>
<context>
    <name>SettingsStartup</name>
    <message>
        <source>Autostart</source>
        <translation>Аутоматско покретање</translation>
    </message>
    <message>
        <source>Start the phone when I log in</source>
        <translation>Покрени телефон када се пријавим</translation>
    </message>
    <message>
        <source>Start minimized, without a window</source>
        <translation>Покрени умањено, без прозора</translation>
    </message>
    <message>
        <source>A phone that starts with the session takes calls from the moment you sit down.</source>
        <translation>Телефон који се покреће са сесијом прима позиве од тренутка кад седнете.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>heading: what closing the window does</comment>
        <translation>Затварање</translation>
    </message>
    <message>
        <source>Keep the phone running when the window is closed</source>
        <translation>Нека телефон ради и када се прозор затвори</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.</source>
        <translation>Затворен прозор не значи да је телефон прекинуо везу: позиви и даље стижу, а икона у системској траци враћа прозор. Искључите ово и затварање прозора гаси телефон.</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.</source>
        <translation>Затворен прозор не значи да је телефон прекинуо везу: позиви и даље стижу, а телефон чека умањен на траци задатака. Искључите ово и затварање прозора гаси телефон.</translation>
    </message>
    <message>
        <source>Call links</source>
        <translation>Везе за позиве</translation>
    </message>
    <message>
        <source>This phone opens tel:, callto: and sip: links.</source>
        <translation>Овај телефон отвара везе tel:, callto: и sip:.</translation>
    </message>
    <message>
        <source>Telephone numbers on web pages open with %1.</source>
        <translation>Бројеве телефона на веб-страницама отвара %1.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens telephone numbers on web pages.</source>
        <translation>Ништа на овом рачунару не отвара бројеве телефона на веб-страницама.</translation>
    </message>
    <message>
        <source>Open call links with this phone</source>
        <translation>Отварај везе за позиве овим телефоном</translation>
    </message>
    <message>
        <source>Call straight away, without pressing Call</source>
        <translation>Позови одмах, без притиска на „Позови“</translation>
    </message>
    <message>
        <source>A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.</source>
        <translation>Кликнут број стиже у бирач и чека тамо. Укључите ово да би се позвао чим стигне.</translation>
    </message>
    <message>
        <source>Applications menu</source>
        <translation>Мени апликација</translation>
    </message>
    <message>
        <source>Show the phone in the applications menu</source>
        <translation>Прикажи телефон у менију апликација</translation>
    </message>
    <message>
        <source>The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.</source>
        <translation>Ставка покреће ову датотеку са места где је сада. Ако је преместите, телефон ће исправити ставку при следећем покретању; ако је обришете, радна површина престаје да је нуди.</translation>
    </message>
</context>
<context>
    <name>ShapeChoice</name>
    <message>
        <source>How should the phone look?</source>
        <translation>Како телефон треба да изгледа?</translation>
    </message>
    <message>
        <source>The same windows in every arrangement — what differs is where they stand.</source>
        <translation>Исти прозори у сваком распореду — разлика је у томе где стоје.</translation>
    </message>
    <message>
        <source>This can be changed at any time in Settings, under Appearance.</source>
        <translation>Ово се може променити у било ком тренутку у подешавањима, под „Изглед“.</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <comment>the arrangement of the windows</comment>
        <extracomment>Keeps the arrangement of the windows the phone runs in now.</extracomment>
        <translation>Задржи овај</translation>
    </message>
    <message>
        <source>Use this one and restart</source>
        <translation>Користи овај и поново покрени</translation>
    </message>
</context>
<context>
    <name>ShapeWords</name>
    <message>
        <source>Two windows</source>
        <extracomment>A layout: one window for everything, and the phone as a small window of its own.</extracomment>
        <translation>Два прозора</translation>
    </message>
    <message>
        <source>Compact</source>
        <extracomment>A layout: the phone at about half the size, with the other windows beside it as usual.</extracomment>
        <translation>Збијено</translation>
    </message>
    <message>
        <source>One window</source>
        <extracomment>A layout: everything in a single window.</extracomment>
        <translation>Један прозор</translation>
    </message>
    <message>
        <source>Edge bar</source>
        <extracomment>A layout: a strip along an edge of the screen.</extracomment>
        <translation>Трака уз ивицу</translation>
    </message>
    <message>
        <source>Tray only</source>
        <extracomment>A layout: no window at all until something happens; everything is reached from the notification area.</extracomment>
        <translation>Само у траци</translation>
    </message>
    <message>
        <source>Multiple windows</source>
        <extracomment>A layout: the phone, and the other windows standing beside it.</extracomment>
        <translation>Више прозора</translation>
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
        <translation>Још ниједна линија није регистрована.</translation>
    </message>
    <message>
        <source>No account is switched on, so there is no line to call from.</source>
        <translation>Ниједан налог није укључен, па нема линије са које бисте звали.</translation>
    </message>
    <message>
        <source>This row has no number to call back.</source>
        <translation>Овај ред нема број на који може да се узврати позив.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Отворено је онолико позива колико овај телефон може да носи.</translation>
    </message>
    <message>
        <source>The account this would have called from is no longer there.</source>
        <translation>Налог са којег би се звало више не постоји.</translation>
    </message>
</context>
<context>
    <name>TelemetryChoice</name>
    <message>
        <source>Always sent</source>
        <translation>Шаље се увек</translation>
    </message>
    <message>
        <source>Sent as well, in Extended mode</source>
        <translation>Шаље се и у проширеном режиму</translation>
    </message>
    <message>
        <source>Never sent, in any mode</source>
        <translation>Не шаље се никада, ни у једном режиму</translation>
    </message>
    <message>
        <source>Reporting</source>
        <extracomment>A control&apos;s name: how much the phone reports about itself, named for the question, not the answer.</extracomment>
        <translation>Извештавање</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Проширено</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Основно</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Искључено</translation>
    </message>
</context>
<context>
    <name>TelemetryNotice</name>
    <message>
        <source>What is reported</source>
        <extracomment>The title of the notice shown once, saying what the phone reports.</extracomment>
        <translation>Шта се шаље</translation>
    </message>
    <message>
        <source>This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.</source>
        <extracomment>The opening line of the telemetry notice.</extracomment>
        <translation>Овај програм нам шаље мали извештај о себи како бисмо знали које верзије и које системе треба да одржавамо у раду. Ево шта то тачно значи, а то можете променити кад год желите у подешавањима, под „О програму“.</translation>
    </message>
    <message>
        <source>Read to the end to continue.</source>
        <extracomment>Under the button while it cannot yet be pressed.</extracomment>
        <translation>Прочитајте до краја да бисте наставили.</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>The one button on the notice: it says what pressing it does, since there is nothing to cancel.</extracomment>
        <translation>Настави</translation>
    </message>
</context>
<context>
    <name>TemplatesViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Сажетак</translation>
    </message>
    <message>
        <source>One-line summary</source>
        <translation>Сажетак у једном реду</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Задаци</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Процена</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категорија</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Ознаке</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Црвене заставице</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Теме</translation>
    </message>
    <message>
        <source>Names and numbers</source>
        <translation>Имена и бројеви</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Превод</translation>
    </message>
    <message>
        <source>A question about the call</source>
        <translation>Питање о позиву</translation>
    </message>
    <message>
        <source>Something of your own</source>
        <translation>Нешто ваше</translation>
    </message>
    <message>
        <source>A live prompter</source>
        <translation>Суфлер уживо</translation>
    </message>
    <message>
        <source>A paragraph</source>
        <translation>Пасус</translation>
    </message>
    <message>
        <source>A list of things to do</source>
        <translation>Списак задатака</translation>
    </message>
    <message>
        <source>Codes from a dictionary</source>
        <translation>Шифре из речника</translation>
    </message>
    <message>
        <source>A score, with reasons</source>
        <translation>Оцена, са образложењем</translation>
    </message>
    <message>
        <source>Criteria judged one by one</source>
        <translation>Критеријуми процењени један по један</translation>
    </message>
    <message>
        <source>Occurrences, with the words and the moment</source>
        <translation>Појаве, са речима и тренутком</translation>
    </message>
    <message>
        <source>An answer, with what it rests on</source>
        <translation>Одговор, са оним на чему се заснива</translation>
    </message>
    <message>
        <source>JSON of your own shape</source>
        <translation>JSON вашег облика</translation>
    </message>
    <message>
        <source>Whatever was spoken</source>
        <translation>Шта год да је изговорено</translation>
    </message>
    <message>
        <source>The language of this program</source>
        <translation>Језик овог програма</translation>
    </message>
    <message>
        <source>One language, always</source>
        <translation>Један језик, увек</translation>
    </message>
    <message>
        <source>Nothing has been transcribed yet, so there is nothing to try this against.</source>
        <translation>Још ништа није транскрибовано, па нема на чему ово да се испроба.</translation>
    </message>
    <message>
        <source>no number</source>
        <translation>нема броја</translation>
    </message>
    <message>
        <source>Built from the most recent transcribed conversation: %1, %2.</source>
        <translation>Направљено од последњег транскрибованог разговора: %1, %2.</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Undo</source>
        <translation>Опозови</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Понови</translation>
    </message>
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
        <translation>Број или адреса</translation>
    </message>
    <message>
        <source>Transfer now</source>
        <translation>Пребаци одмах</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Прво питај</translation>
    </message>
    <message>
        <source>Or hand it to a call you already have</source>
        <translation>Или га предајте позиву који већ имате</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Прекини</translation>
    </message>
</context>
<context>
    <name>TransferWindow</name>
    <message>
        <source>Transfer %1</source>
        <extracomment>The title of the transfer window; %1 is who the call is with.</extracomment>
        <translation>Пребаци позив са: %1</translation>
    </message>
</context>
<context>
    <name>WorkspaceZones</name>
    <message>
        <source>Nothing is open. Choose a section from the list under the phone.</source>
        <translation>Ништа није отворено. Изаберите одељак са списка испод телефона.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the button at the end of the tabs.</source>
        <translation>Ништа није отворено. Изаберите одељак помоћу дугмета на крају картица.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the phone&apos;s menu in the notification area.</source>
        <translation>Ништа није отворено. Изаберите одељак из менија телефона у системској траци.</translation>
    </message>
    <message>
        <source>Nothing is open. Open a window from the buttons on the phone.</source>
        <translation>Ништа није отворено. Отворите прозор помоћу дугмади на телефону.</translation>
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
        <translation>Отвори одељак</translation>
    </message>
</context>
<context>
    <name>capture</name>
    <message>
        <source>Meeting in %1</source>
        <translation>Састанак у: %1</translation>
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
        <translation>Још није подешен ниједан језички модел. Додајте га у подешавањима, под „Обрада“.</translation>
    </message>
    <message>
        <source>Every prompt is switched off. Turn one on in Settings, under Processing.</source>
        <translation>Сви упити су искључени. Укључите неки у подешавањима, под „Обрада“.</translation>
    </message>
    <message>
        <source>This could not be queued. Processing may be switched off, or the recordings database unwritable.</source>
        <translation>Ово није могло да се стави у ред. Обрада је можда искључена или база снимака није уписива.</translation>
    </message>
    <message>
        <source>low</source>
        <translation>ниско</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>средње</translation>
    </message>
    <message>
        <source>high</source>
        <translation>високо</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>одговор</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>пролази</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>слабо</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>пада</translation>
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
        <translation>долазни</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>одлазни</translation>
    </message>
    <message>
        <source>this phone</source>
        <translation>овај телефон</translation>
    </message>
    <message>
        <source>another application</source>
        <translation>друга апликација</translation>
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
            <numerusform>%n транскрипција у току</numerusform>
            <numerusform>%n транскрипције у току</numerusform>
            <numerusform>%n транскрипција у току</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>%n одговор у току</numerusform>
            <numerusform>%n одговора у току</numerusform>
            <numerusform>%n одговора у току</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n неуспешан</numerusform>
            <numerusform>%n неуспешна</numerusform>
            <numerusform>%n неуспешних</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvane::ui::PrompterViewModel</name>
    <message>
        <source>Said</source>
        <translation>Изговорено</translation>
    </message>
    <message>
        <source>[%1 s missing]</source>
        <translation>[недостаје %1 с]</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Одговорено</translation>
    </message>
    <message>
        <source>One room, so the prompter hears all of it as the other party.</source>
        <translation>Једна просторија, па суфлер све чује као другу страну.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for models is used up. The words carry on; the prompting has stopped.</source>
        <translation>Овомесечни износ за моделе је потрошен. Речи и даље стижу, а суфлирање је стало.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for recognisers is used up. This prompter stopped at the end of the last reply.</source>
        <translation>Овомесечни износ за препознаваче је потрошен. Овај суфлер је стао на крају последње реплике.</translation>
    </message>
    <message>
        <source>The recogniser did not start listening. Check its live address and its model under Settings → Transcription.</source>
        <translation>Препознавач није почео да слуша. Проверите његову адресу уживо и модел под Подешавања → Транскрипција.</translation>
    </message>
    <message>
        <source>The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while somebody is talking. Choose another on the prompt, under Settings → Prompter.</source>
        <translation>Препознавач који овај упит наводи сада не може да слуша: искључен је или не може да слуша док неко говори. Изаберите други у упиту, под Подешавања → Суфлер.</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Settings → Transcription.</source>
        <translation>Ниједан препознавач овде не може да слуша разговор док траје. Додајте један под Подешавања → Транскрипција.</translation>
    </message>
    <message>
        <source>The other party has to be told first. Start recording this conversation, or change what Settings → Recording says about consent.</source>
        <translation>Другој страни прво мора да се каже. Почните да снимате овај разговор или промените шта Подешавања → Снимање кажу о сагласности.</translation>
    </message>
    <message>
        <source>No suggestion came back this time. The words are still arriving.</source>
        <translation>Овај пут није стигао ниједан предлог. Речи и даље стижу.</translation>
    </message>
    <message>
        <source>That conversation is not in the library any more. Choose another.</source>
        <translation>Тог разговора више нема у библиотеци. Изаберите други.</translation>
    </message>
    <message>
        <source>There is no sound in that file this phone can read. It takes mp3 and wav.</source>
        <translation>У тој датотеци нема звука који овај телефон може да прочита. Прихвата mp3 и wav.</translation>
    </message>
    <message>
        <source>Prompting is switched off. Settings → Prompter.</source>
        <translation>Суфлирање је искључено. Подешавања → Суфлер.</translation>
    </message>
    <message>
        <source>No recogniser here can listen while somebody is talking. Settings → Transcription.</source>
        <translation>Ниједан препознавач овде не може да слуша док неко говори. Подешавања → Транскрипција.</translation>
    </message>
    <message>
        <source>There is nothing to run. Settings → Prompter, and add an assistant.</source>
        <translation>Нема шта да се покрене. Подешавања → Суфлер, па додајте помоћника.</translation>
    </message>
    <message>
        <source>Waiting for the call to be answered.</source>
        <translation>Чека се да се неко јави на позив.</translation>
    </message>
    <message>
        <source>%1 listening, %2 asking</source>
        <translation>%1 слуша, %2 пита</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (процена)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Непознато</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::ProvidersViewModel</name>
    <message>
        <source>Asking…</source>
        <translation>Пита се…</translation>
    </message>
    <message>
        <source>Answered. This recogniser has no model to choose.</source>
        <translation>Одговорио је. Овај препознавач нема модел за избор.</translation>
    </message>
    <message numerus="yes">
        <source>Answered, and offers %n model(s).</source>
        <translation>
            <numerusform>Одговорио је и нуди %n модел.</numerusform>
            <numerusform>Одговорио је и нуди %n модела.</numerusform>
            <numerusform>Одговорио је и нуди %n модела.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered. It does not list its models — type the name.</source>
        <translation>Одговорио је. Не наводи своје моделе — откуцајте назив.</translation>
    </message>
    <message>
        <source>Nothing answered.</source>
        <translation>Нико није одговорио.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Одбијено: %1</translation>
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
        <translation>Када</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Смер</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Саговорник</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Број</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Налог</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунде</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Категорија</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Ознаке</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Заставице</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Језик</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Сажетак</translation>
    </message>
    <message>
        <source>in</source>
        <translation>долазни</translation>
    </message>
    <message>
        <source>out</source>
        <translation>одлазни</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TaxonomyViewModel</name>
    <message>
        <source>A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.</source>
        <translation>Шифра садржи мала слова, цифре и цртице — sales, vip, card-number-read-aloud.</translation>
    </message>
    <message>
        <source>Another entry in this list already answers to that code.</source>
        <translation>Други унос на овом списку већ користи ту шифру.</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TelemetryViewModel</name>
    <message>
        <source>Application launch fact, version and interface language</source>
        <translation>Податак о покретању апликације, верзија и језик интерфејса</translation>
    </message>
    <message>
        <source>Operating system version, locale, country and timezone</source>
        <translation>Верзија оперативног система, локализација, држава и временска зона</translation>
    </message>
    <message>
        <source>Calls and captured conversations counters</source>
        <translation>Бројачи позива и захваћених разговора</translation>
    </message>
    <message>
        <source>Connected softswitch vendor and version, never address</source>
        <translation>Произвођач и верзија повезане софтверске централе, никада адреса</translation>
    </message>
    <message>
        <source>How many steps of the overview are done, and the chosen layout</source>
        <translation>Колико је корака прегледа обављено и изабрани распоред</translation>
    </message>
    <message>
        <source>Numbers you dialled or were called from</source>
        <translation>Бројеви које сте бирали или са којих сте позвани</translation>
    </message>
    <message>
        <source>Accounts, passwords, or anything from the keychain</source>
        <translation>Налози, лозинке или било шта из привеска кључева</translation>
    </message>
    <message>
        <source>Contacts, conversations, transcripts or recordings</source>
        <translation>Контакти, разговори, транскрипти или снимци</translation>
    </message>
    <message>
        <source>Anything you typed, and any private data on this computer</source>
        <translation>Било шта што сте откуцали и било који приватни подаци на овом рачунару</translation>
    </message>
    <message>
        <source>Each installation makes one random identifier for itself, so that reports from the same copy of the program can be recognised as one. It is not derived from anything about you or your computer, and it names nobody — but because it lasts, the reports it carries can be linked to each other. That makes them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be wrong.</source>
        <translation>Свака инсталација сама себи прави један насумичан идентификатор, како би се извештаји истог примерка програма могли препознати као један. Он није изведен ни из чега што се тиче вас или вашег рачунара и никога не именује — али пошто траје, извештаји које носи могу се повезати међусобно. Зато су они псеудонимни, а не анонимни, и радије то кажемо него да их назовемо анонимним и погрешимо.</translation>
    </message>
    <message>
        <source>The basic report has a legitimate interest as its basis: knowing which versions are in use is what lets a fix reach the people who need it. Everything the extended report adds is there because you chose it, and you can change that here at any time. Turning reporting off altogether is an Orvanel feature.</source>
        <translation>Основни извештај се заснива на легитимном интересу: знање о томе које се верзије користе омогућава да исправка стигне до људи којима је потребна. Све што проширени извештај додаје ту је зато што сте то изабрали, и то овде можете променити у било ком тренутку. Потпуно искључивање извештавања је функција издања Orvanel.</translation>
    </message>
    <message>
        <source>Not yet — the notice has not been answered.</source>
        <translation>Још не — на обавештење још није одговорено.</translation>
    </message>
    <message>
        <source>Accepted by %1</source>
        <translation>Прихватио: %1</translation>
    </message>
    <message>
        <source>No host took it.</source>
        <translation>Ниједан сервер га није прихватио.</translation>
    </message>
    <message>
        <source>Thank you — your message has been sent.</source>
        <translation>Хвала — ваша порука је послата.</translation>
    </message>
    <message>
        <source>The message could not be sent just now. Nothing was lost — try again in a little while.</source>
        <translation>Порука тренутно није могла да се пошаље. Ништа није изгубљено — покушајте поново мало касније.</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB, and the last crash report, %2 kB</source>
        <translation>Крај дневника, око %1 кБ, и последњи извештај о рушењу, %2 кБ</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB</source>
        <translation>Крај дневника, око %1 кБ</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TemplatesViewModel</name>
    <message>
        <source>The recogniser decides</source>
        <translation>Препознавач одлучује</translation>
    </message>
    <message>
        <source>After a pause</source>
        <translation>После паузе</translation>
    </message>
    <message>
        <source>Only when I ask</source>
        <translation>Само када затражим</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Подразумевано</translation>
    </message>
    <message>
        <source>There is no such placeholder as {{%1}}. What there is, is under the box.</source>
        <translation>Нема таквог чувара места као што је {{%1}}. Оно што постоји наведено је испод поља.</translation>
    </message>
    <message>
        <source>%1 (a copy)</source>
        <translation>%1 (копија)</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TranscriptViewModel</name>
    <message>
        <source>You</source>
        <translation>Ви</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Они</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>Сви</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>live</source>
        <translation>уживо</translation>
    </message>
    <message>
        <source>No recogniser is set up, or the one chosen is switched off. Settings → Transcription.</source>
        <translation>Ниједан препознавач није подешен или је изабрани искључен. Подешавања → Транскрипција.</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here, so there is nothing to send.</source>
        <translation>Звука овог разговора више нема, па нема шта да се пошаље.</translation>
    </message>
    <message>
        <source>This could not be queued. The recordings database may be unwritable.</source>
        <translation>Ово није могло да се стави у ред. База снимака можда није уписива.</translation>
    </message>
</context>
</TS>
