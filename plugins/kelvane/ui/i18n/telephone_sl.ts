<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl_SI">
<context>
    <name>BarPage</name>
    <message>
        <source>Number</source>
        <translation>Številka</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Pokliči</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Sprejmi</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Nadaljuj</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Zadrži</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Vklopi zvok</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Utišaj</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Snemaj</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Nadaljuj snemanje</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Začasno ustavi snemanje</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Preveži …</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Združi z: %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Združi vse</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Razdruži</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Zavrni</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Prekini</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Kliči z: %1</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>»Ne moti« je vklopljeno — vsak dohodni klic je zavrnjen. Kliknite, da izklopite.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Ne moti: zavrni vsak dohodni klic</translation>
    </message>
</context>
<context>
    <name>Dialler</name>
    <message>
        <source>Call</source>
        <translation>Pokliči</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Številka</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Počisti številko</translation>
    </message>
    <message>
        <source>Show the last calls</source>
        <translation>Pokaži zadnje klice</translation>
    </message>
    <message>
        <source>Hide the last calls</source>
        <translation>Skrij zadnje klice</translation>
    </message>
    <message>
        <source>Hide the dialling keys</source>
        <translation>Skrij tipke za izbiranje</translation>
    </message>
    <message>
        <source>Show the dialling keys</source>
        <translation>Pokaži tipke za izbiranje</translation>
    </message>
    <message>
        <source>Trying again shortly.</source>
        <translation>Kmalu nov poskus.</translation>
    </message>
    <message>
        <source>This phone is not set up yet. Open Settings to add your account.</source>
        <translation>Ta telefon še ni nastavljen. Odprite nastavitve in dodajte svoj račun.</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Kliči z: %1</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Ne moti</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>»Ne moti« je vklopljeno — vsak dohodni klic je zavrnjen. Kliknite, da izklopite.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Ne moti: zavrni vsak dohodni klic</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Več</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Začasno ustavljeno</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Snemaj</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Nadaljuj snemanje</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Začasno ustavi snemanje</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Sprejmi</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Zavrni</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Vklopi zvok</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Utišaj</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Nadaljuj</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Zadrži</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Prekini vse</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Prekini</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Preveži …</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Združi z: %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Združi vse</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Razdruži</translation>
    </message>
    <message>
        <source>Hide keypad</source>
        <translation>Skrij tipkovnico</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Tipkovnica</translation>
    </message>
    <message>
        <source>Not while the call is on hold.</source>
        <translation>Ne, dokler je klic zadržan.</translation>
    </message>
    <message>
        <source>Keep trying</source>
        <translation>Poskušaj naprej</translation>
    </message>
    <message>
        <source>Stop trying</source>
        <translation>Nehaj poskušati</translation>
    </message>
    <message>
        <source>Keys go nowhere while they hold you.</source>
        <translation>Tipke ne delujejo, dokler vas zadržujejo.</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Poslušanje</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Konferenca</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>Posneti ta klic?</translation>
    </message>
    <message>
        <source>Not this one</source>
        <translation>Ne tega</translation>
    </message>
    <message>
        <source>Transferred by %1</source>
        <translation>Prevezal: %1</translation>
    </message>
    <message>
        <source>Ringing %1…</source>
        <translation>Zvoni pri: %1 …</translation>
    </message>
    <message>
        <source>Transferring to %1…</source>
        <translation>Prevezovanje na: %1 …</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>has you on hold</source>
        <translation>vas zadržuje</translation>
    </message>
    <message>
        <source>Your microphone is off.</source>
        <translation>Vaš mikrofon je izklopljen.</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Dohodni klic</translation>
    </message>
    <message>
        <source>Hold and answer</source>
        <translation>Zadrži in sprejmi</translation>
    </message>
    <message>
        <source>End and answer</source>
        <translation>Končaj in sprejmi</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Zavrni</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>V pogovoru z: %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Zgodovina</translation>
    </message>
</context>
<context>
    <name>HistoryAct</name>
    <message>
        <source>History</source>
        <translation>Zgodovina</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <source>History</source>
        <translation>Zgodovina</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>filter, several calls</comment>
        <translation>Zgrešeni</translation>
    </message>
    <message>
        <source>Declined</source>
        <comment>filter, several calls</comment>
        <extracomment>Incoming calls this telephone refused, by Reject or by do not disturb.</extracomment>
        <translation>Zavrnjeni</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>filter, several calls</comment>
        <translation>Dohodni</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>filter, several calls</comment>
        <translation>Odhodni</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Vsi klici</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>one call</comment>
        <translation>Dohodni</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>one call</comment>
        <translation>Odhodni</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>one call</comment>
        <translation>Zgrešen</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>one call</comment>
        <translation>Brez odgovora</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Zavrnjen</translation>
    </message>
    <message>
        <source>Busy or declined</source>
        <translation>Zasedeno ali zavrnjeno</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Sprejet drugje</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Klic ni uspel</translation>
    </message>
    <message>
        <source>Answered by the switch</source>
        <translation>Sprejela centrala</translation>
    </message>
    <message>
        <source>Answered automatically</source>
        <translation>Samodejno sprejet</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation>Včeraj, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A date of this year: each language orders day and month its own way.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>d MMMM</source>
        <translation>d. MMMM</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n poskus</numerusform>
            <numerusform>%n poskusa</numerusform>
            <numerusform>%n poskusi</numerusform>
            <numerusform>%n poskusov</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — this line is gone; the call goes out on the current one</source>
        <translation>%1 — te linije ni več; klic gre prek trenutne</translation>
    </message>
    <message>
        <source>The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.</source>
        <translation>Zgodovine klicev ni mogoče odpreti, zato nedavnih klicev ni mogoče prikazati. Telefon deluje kot običajno.</translation>
    </message>
    <message>
        <source>No calls match what you typed.</source>
        <translation>Noben klic se ne ujema s tem, kar ste vpisali.</translation>
    </message>
    <message>
        <source>No calls of that kind yet.</source>
        <translation>Klicev te vrste še ni.</translation>
    </message>
    <message>
        <source>No calls yet. Every call you make or take will be listed here.</source>
        <translation>Klicev še ni. Vsak klic, ki ga opravite ali sprejmete, bo naveden tukaj.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Iskanje</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Počisti iskanje</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Dodaj med stike</translation>
    </message>
    <message>
        <source>Listen to the recording</source>
        <translation>Poslušaj posnetek</translation>
    </message>
    <message>
        <source>Delete this call</source>
        <translation>Izbriši ta klic</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Pokliči</translation>
    </message>
    <message>
        <source>Show earlier calls</source>
        <translation>Pokaži starejše klice</translation>
    </message>
    <message>
        <source>Delete this call?</source>
        <translation>Izbrisati ta klic?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>The call to %1 leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.</source>
        <translation>Klic s številko %1 se odstrani iz zgodovine in ga ni mogoče vrniti. Posnetek klica, če obstaja, ostane v knjižnici.</translation>
    </message>
</context>
<context>
    <name>SettingsAccounts</name>
    <message>
        <source>Accounts</source>
        <translation>Računi</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>No accounts yet. Add the one your provider or administrator gave you.</source>
        <translation>Računov še ni. Dodajte tistega, ki vam ga je dal ponudnik ali skrbnik.</translation>
    </message>
    <message>
        <source>Use this account</source>
        <translation>Uporabi ta račun</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Prekini povezavo</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Poveži</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Premakni gor</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Premakni dol</translation>
    </message>
</context>
<context>
    <name>SettingsAudio</name>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Your system&apos;s microphone is in use until this one is plugged back in.</source>
        <translation>Dokler ta ni znova priključen, se uporablja sistemski mikrofon.</translation>
    </message>
    <message>
        <source>Say something — this moves when the microphone hears you.</source>
        <translation>Recite kaj — to se premika, ko vas mikrofon sliši.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Glasnost</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Zvočniki</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Preizkusi</translation>
    </message>
    <message>
        <source>Not while a call is up</source>
        <translation>Ne med klicem</translation>
    </message>
    <message>
        <source>Your system&apos;s speakers are in use until these are plugged back in</source>
        <translation>Dokler ti niso znova priključeni, se uporabljajo sistemski zvočniki</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Zvonjenje</translation>
    </message>
    <message>
        <source>Ring with a sound of your own</source>
        <translation>Zvoni z lastnim zvokom</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ustavi</translation>
    </message>
    <message>
        <source>Choose a ringtone</source>
        <translation>Izberite zvonjenje</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Zvočne datoteke (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Vse datoteke (*)</translation>
    </message>
    <message>
        <source>Same as the speakers</source>
        <translation>Kot zvočniki</translation>
    </message>
    <message>
        <source>The ring goes to your speakers until this device is plugged back in.</source>
        <translation>Zvonjenje gre v vaše zvočnike, dokler ta naprava ni znova priključena.</translation>
    </message>
    <message>
        <source>Other sounds</source>
        <translation>Drugi zvoki</translation>
    </message>
    <message>
        <source>The tones for a busy number, a call that has ended, and a call answered for you.</source>
        <translation>Toni za zasedeno številko, končan klic in klic, sprejet namesto vas.</translation>
    </message>
    <message>
        <source>Changing any of these takes effect straight away, in a call as well as out of one.</source>
        <translation>Sprememba katere koli od teh začne veljati takoj, med klicem in zunaj njega.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Obnovi privzeto</translation>
    </message>
    <message>
        <source>Back to the system&apos;s own devices, the ringtone the phone came with, and the volumes it started at</source>
        <translation>Nazaj na sistemske naprave, zvonjenje, s katerim je prišel telefon, in začetne glasnosti</translation>
    </message>
</context>
<context>
    <name>SettingsCalls</name>
    <message>
        <source>Audio formats</source>
        <translation>Zvočni formati</translation>
    </message>
    <message>
        <source>Offered in this order. The other end picks from what you offer.</source>
        <translation>Ponujeni so v tem vrstnem redu. Druga stran izbira med tem, kar ponudite.</translation>
    </message>
    <message>
        <source>wideband</source>
        <translation>širokopasovni</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Premakni gor</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Premakni dol</translation>
    </message>
    <message>
        <source>These are agreed when a call starts, so a change applies from your next call.</source>
        <translation>Dogovorijo se ob začetku klica, zato sprememba velja od naslednjega klica.</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>Čakajoči klic</translation>
    </message>
    <message>
        <source>What happens when somebody rings while you are already on a call. An intercom page from your own switch always comes through — that is how a call placed from a CTI panel reaches this phone.</source>
        <translation>Kaj se zgodi, ko vas nekdo pokliče, medtem ko ste že v pogovoru. Interkomski klic z vaše centrale vedno pride skozi — tako klic, opravljen s plošče CTI, doseže ta telefon.</translation>
    </message>
    <message>
        <source>Autodial</source>
        <translation>Samodejno izbiranje</translation>
    </message>
    <message>
        <source>When a call cannot get through, the card offers to keep dialling until it does.</source>
        <translation>Ko klic ne more skozi, kartica ponudi, da izbira, dokler ne uspe.</translation>
    </message>
    <message numerus="yes">
        <source>Wait between attempts: %n second(s)</source>
        <translation>
            <numerusform>Premor med poskusi: %n sekunda</numerusform>
            <numerusform>Premor med poskusi: %n sekundi</numerusform>
            <numerusform>Premor med poskusi: %n sekunde</numerusform>
            <numerusform>Premor med poskusi: %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give up after: %n minute(s)</source>
        <translation>
            <numerusform>Odnehaj po: %n minuti</numerusform>
            <numerusform>Odnehaj po: %n minutah</numerusform>
            <numerusform>Odnehaj po: %n minutah</numerusform>
            <numerusform>Odnehaj po: %n minutah</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Zgodovina</translation>
    </message>
    <message>
        <source>A call log is evidence, so nothing is removed from it unless you say so here.</source>
        <translation>Dnevnik klicev je dokaz, zato se iz njega nič ne odstrani, razen če tukaj tako določite.</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Obdobje hrambe</translation>
    </message>
    <message>
        <source>Clear the call history</source>
        <translation>Počisti zgodovino klicev</translation>
    </message>
    <message>
        <source>Deletes every call at once, whatever the period above says.</source>
        <translation>Izbriše vse klice naenkrat, ne glede na zgornje obdobje.</translation>
    </message>
    <message>
        <source>Clear the call history?</source>
        <translation>Počistiti zgodovino klicev?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Počisti</translation>
    </message>
    <message>
        <source>Every call is deleted. Nothing else is affected.</source>
        <translation>Vsi klici se izbrišejo. Nič drugega ni prizadeto.</translation>
    </message>
</context>
<context>
    <name>Telephone</name>
    <message>
        <source>Accounts</source>
        <translation>Računi</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Naprave</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Klici</translation>
    </message>
    <message>
        <source>Contacts and calls</source>
        <translation>Stiki in klici</translation>
    </message>
</context>
</TS>
