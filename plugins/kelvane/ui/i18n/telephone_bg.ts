<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG">
<context>
    <name>BarPage</name>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Обаждане</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Отговори</translation>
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
        <source>Transfer…</source>
        <translation>Прехвърли…</translation>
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
        <source>Split</source>
        <translation>Раздели</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Отхвърли</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Обаждане през %1</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>„Не безпокойте“ е включено — всяко входящо обаждане се отхвърля. Щракнете, за да го изключите.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Не безпокойте: отхвърляй всяко входящо обаждане</translation>
    </message>
</context>
<context>
    <name>Dialler</name>
    <message>
        <source>Call</source>
        <translation>Обаждане</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Изчисти номера</translation>
    </message>
    <message>
        <source>Show the last calls</source>
        <translation>Покажи последните обаждания</translation>
    </message>
    <message>
        <source>Hide the last calls</source>
        <translation>Скрий последните обаждания</translation>
    </message>
    <message>
        <source>Hide the dialling keys</source>
        <translation>Скрий клавишите за набиране</translation>
    </message>
    <message>
        <source>Show the dialling keys</source>
        <translation>Покажи клавишите за набиране</translation>
    </message>
    <message>
        <source>Trying again shortly.</source>
        <translation>Скоро ще се опита отново.</translation>
    </message>
    <message>
        <source>This phone is not set up yet. Open Settings to add your account.</source>
        <translation>Този телефон още не е настроен. Отворете настройките, за да добавите акаунта си.</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Обаждане през %1</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Не безпокойте</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>„Не безпокойте“ е включено — всяко входящо обаждане се отхвърля. Щракнете, за да го изключите.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Не безпокойте: отхвърляй всяко входящо обаждане</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Още</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>На пауза</translation>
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
        <source>Answer</source>
        <translation>Отговори</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Отхвърли</translation>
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
        <source>Resume</source>
        <translation>Възобнови</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Задръж</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Затвори всички</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Затвори</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Прехвърли…</translation>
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
        <source>Split</source>
        <translation>Раздели</translation>
    </message>
    <message>
        <source>Hide keypad</source>
        <translation>Скрий клавиатурата</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Клавиатура</translation>
    </message>
    <message>
        <source>Not while the call is on hold.</source>
        <translation>Не и докато обаждането е задържано.</translation>
    </message>
    <message>
        <source>Keep trying</source>
        <translation>Продължи опитите</translation>
    </message>
    <message>
        <source>Stop trying</source>
        <translation>Спри опитите</translation>
    </message>
    <message>
        <source>Keys go nowhere while they hold you.</source>
        <translation>Клавишите не стигат доникъде, докато сте на изчакване.</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Слуша</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Конференция</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>Запис на това обаждане?</translation>
    </message>
    <message>
        <source>Not this one</source>
        <translation>Не това</translation>
    </message>
    <message>
        <source>Transferred by %1</source>
        <translation>Прехвърлено от %1</translation>
    </message>
    <message>
        <source>Ringing %1…</source>
        <translation>Звъни на %1…</translation>
    </message>
    <message>
        <source>Transferring to %1…</source>
        <translation>Прехвърляне към %1…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>has you on hold</source>
        <translation>ви държи на изчакване</translation>
    </message>
    <message>
        <source>Your microphone is off.</source>
        <translation>Микрофонът ви е изключен.</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Входящо обаждане</translation>
    </message>
    <message>
        <source>Hold and answer</source>
        <translation>Задръж и отговори</translation>
    </message>
    <message>
        <source>End and answer</source>
        <translation>Затвори и отговори</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Отхвърли</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>В разговор с %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
</context>
<context>
    <name>HistoryAct</name>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>filter, several calls</comment>
        <translation>Пропуснати</translation>
    </message>
    <message>
        <source>Declined</source>
        <comment>filter, several calls</comment>
        <extracomment>Incoming calls this telephone refused, by Reject or by do not disturb.</extracomment>
        <translation>Отхвърлени</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>filter, several calls</comment>
        <translation>Входящи</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>filter, several calls</comment>
        <translation>Изходящи</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Всички обаждания</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>one call</comment>
        <translation>Входящо</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>one call</comment>
        <translation>Изходящо</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>one call</comment>
        <translation>Пропуснато</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>one call</comment>
        <translation>Няма отговор</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Отхвърлено</translation>
    </message>
    <message>
        <source>Busy or declined</source>
        <translation>Заето или отхвърлено</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Прието другаде</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Не се осъществи</translation>
    </message>
    <message>
        <source>Answered by the switch</source>
        <translation>Прието от централата</translation>
    </message>
    <message>
        <source>Answered automatically</source>
        <translation>Прието автоматично</translation>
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
            <numerusform>%n опит</numerusform>
            <numerusform>%n опита</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — this line is gone; the call goes out on the current one</source>
        <translation>%1 — тази линия вече я няма; обаждането излиза по текущата</translation>
    </message>
    <message>
        <source>The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.</source>
        <translation>Историята на обажданията не може да бъде отворена, затова последните обаждания не могат да се покажат. Телефонът работи както обикновено.</translation>
    </message>
    <message>
        <source>No calls match what you typed.</source>
        <translation>Няма обаждания, които да съвпадат с въведеното.</translation>
    </message>
    <message>
        <source>No calls of that kind yet.</source>
        <translation>Още няма обаждания от този вид.</translation>
    </message>
    <message>
        <source>No calls yet. Every call you make or take will be listed here.</source>
        <translation>Още няма обаждания. Всяко обаждане, което направите или приемете, ще бъде изброено тук.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Търсене</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Изчисти търсенето</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Добави в контактите</translation>
    </message>
    <message>
        <source>Listen to the recording</source>
        <translation>Изслушай записа</translation>
    </message>
    <message>
        <source>Delete this call</source>
        <translation>Изтрий това обаждане</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Обаждане</translation>
    </message>
    <message>
        <source>Show earlier calls</source>
        <translation>Покажи по-ранни обаждания</translation>
    </message>
    <message>
        <source>Delete this call?</source>
        <translation>Изтриване на това обаждане?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Изтрий</translation>
    </message>
    <message>
        <source>The call to %1 leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.</source>
        <translation>Обаждането към %1 напуска историята и не може да бъде върнато. Записът му, ако има такъв, остава в библиотеката.</translation>
    </message>
</context>
<context>
    <name>SettingsAccounts</name>
    <message>
        <source>Accounts</source>
        <translation>Акаунти</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добави</translation>
    </message>
    <message>
        <source>No accounts yet. Add the one your provider or administrator gave you.</source>
        <translation>Още няма акаунти. Добавете този, който ви е дал доставчикът или администраторът ви.</translation>
    </message>
    <message>
        <source>Use this account</source>
        <translation>Използвай този акаунт</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Прекъсни връзката</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Свържи</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Премести нагоре</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Премести надолу</translation>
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
        <translation>Използва се системният микрофон, докато този не бъде включен отново.</translation>
    </message>
    <message>
        <source>Say something — this moves when the microphone hears you.</source>
        <translation>Кажете нещо — това се движи, когато микрофонът ви чува.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Сила на звука</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Говорители</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Тествай</translation>
    </message>
    <message>
        <source>Not while a call is up</source>
        <translation>Не и по време на обаждане</translation>
    </message>
    <message>
        <source>Your system&apos;s speakers are in use until these are plugged back in</source>
        <translation>Използват се системните говорители, докато тези не бъдат включени отново</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Мелодия на звънене</translation>
    </message>
    <message>
        <source>Ring with a sound of your own</source>
        <translation>Звъни със собствен звук</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Спри</translation>
    </message>
    <message>
        <source>Choose a ringtone</source>
        <translation>Изберете мелодия на звънене</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Звукови файлове (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Всички файлове (*)</translation>
    </message>
    <message>
        <source>Same as the speakers</source>
        <translation>Като говорителите</translation>
    </message>
    <message>
        <source>The ring goes to your speakers until this device is plugged back in.</source>
        <translation>Звъненето отива към говорителите ви, докато това устройство не бъде включено отново.</translation>
    </message>
    <message>
        <source>Other sounds</source>
        <translation>Други звуци</translation>
    </message>
    <message>
        <source>The tones for a busy number, a call that has ended, and a call answered for you.</source>
        <translation>Тоновете за зает номер, за приключило обаждане и за обаждане, на което е отговорено вместо вас.</translation>
    </message>
    <message>
        <source>Changing any of these takes effect straight away, in a call as well as out of one.</source>
        <translation>Промяната на някое от тях има ефект веднага — и по време на разговор, и извън него.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Възстанови стандартните</translation>
    </message>
    <message>
        <source>Back to the system&apos;s own devices, the ringtone the phone came with, and the volumes it started at</source>
        <translation>Обратно към собствените устройства на системата, мелодията, с която е дошъл телефонът, и началните нива на звука</translation>
    </message>
</context>
<context>
    <name>SettingsCalls</name>
    <message>
        <source>Audio formats</source>
        <translation>Аудиоформати</translation>
    </message>
    <message>
        <source>Offered in this order. The other end picks from what you offer.</source>
        <translation>Предлагат се в този ред. Другата страна избира от предложеното.</translation>
    </message>
    <message>
        <source>wideband</source>
        <translation>широколентов</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Премести нагоре</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Премести надолу</translation>
    </message>
    <message>
        <source>These are agreed when a call starts, so a change applies from your next call.</source>
        <translation>Те се договарят в началото на обаждането, затова промяната важи от следващото ви обаждане.</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>Изчакващо обаждане</translation>
    </message>
    <message>
        <source>What happens when somebody rings while you are already on a call. An intercom page from your own switch always comes through — that is how a call placed from a CTI panel reaches this phone.</source>
        <translation>Какво става, когато някой звъни, докато вече сте в разговор. Интерком повикване от собствената ви централа винаги минава — така обаждане, направено от CTI панел, стига до този телефон.</translation>
    </message>
    <message>
        <source>Autodial</source>
        <translation>Автоматично набиране</translation>
    </message>
    <message>
        <source>When a call cannot get through, the card offers to keep dialling until it does.</source>
        <translation>Когато обаждането не може да се осъществи, картата предлага да се набира, докато успее.</translation>
    </message>
    <message numerus="yes">
        <source>Wait between attempts: %n second(s)</source>
        <translation>
            <numerusform>Изчакване между опитите: %n секунда</numerusform>
            <numerusform>Изчакване между опитите: %n секунди</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give up after: %n minute(s)</source>
        <translation>
            <numerusform>Отказване след: %n минута</numerusform>
            <numerusform>Отказване след: %n минути</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>A call log is evidence, so nothing is removed from it unless you say so here.</source>
        <translation>Историята на обажданията е доказателство, затова нищо не се премахва от нея, освен ако не го кажете тук.</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Срок на съхранение</translation>
    </message>
    <message>
        <source>Clear the call history</source>
        <translation>Изчисти историята на обажданията</translation>
    </message>
    <message>
        <source>Deletes every call at once, whatever the period above says.</source>
        <translation>Изтрива всички обаждания наведнъж, независимо от срока по-горе.</translation>
    </message>
    <message>
        <source>Clear the call history?</source>
        <translation>Изчистване на историята на обажданията?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Изчисти</translation>
    </message>
    <message>
        <source>Every call is deleted. Nothing else is affected.</source>
        <translation>Всички обаждания се изтриват. Нищо друго не се засяга.</translation>
    </message>
</context>
<context>
    <name>Telephone</name>
    <message>
        <source>Accounts</source>
        <translation>Акаунти</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Устройства</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Обаждания</translation>
    </message>
    <message>
        <source>Contacts and calls</source>
        <translation>Контакти и обаждания</translation>
    </message>
</context>
</TS>
