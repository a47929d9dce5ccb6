<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>BarPage</name>
    <message>
        <source>Number</source>
        <translation>Număr</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Apelare</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Răspuns</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reluare</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Așteptare</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Activare microfon</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Fără sonor</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Înregistrare</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Reluare înregistrare</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Pauză înregistrare</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Transfer…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Unire cu %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Unire toate</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Separare</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Respingere</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Închidere apel</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Apel de la %1</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Nu deranjați este activat — fiecare apel primit este refuzat. Faceți clic pentru a-l dezactiva.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Nu deranjați: refuză fiecare apel primit</translation>
    </message>
</context>
<context>
    <name>Dialler</name>
    <message>
        <source>Call</source>
        <translation>Apelare</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Număr</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Golire număr</translation>
    </message>
    <message>
        <source>Show the last calls</source>
        <translation>Afișare ultimele apeluri</translation>
    </message>
    <message>
        <source>Hide the last calls</source>
        <translation>Ascundere ultimele apeluri</translation>
    </message>
    <message>
        <source>Hide the dialling keys</source>
        <translation>Ascundere tastatură de apelare</translation>
    </message>
    <message>
        <source>Show the dialling keys</source>
        <translation>Afișare tastatură de apelare</translation>
    </message>
    <message>
        <source>Trying again shortly.</source>
        <translation>Se reîncearcă în curând.</translation>
    </message>
    <message>
        <source>This phone is not set up yet. Open Settings to add your account.</source>
        <translation>Acest telefon nu este configurat încă. Deschideți Setări pentru a adăuga contul.</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Apel de la %1</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Nu deranjați</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Nu deranjați este activat — fiecare apel primit este refuzat. Faceți clic pentru a-l dezactiva.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Nu deranjați: refuză fiecare apel primit</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mai mult</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Întrerupt</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Înregistrare</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Reluare înregistrare</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Pauză înregistrare</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Răspuns</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Respingere</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Activare microfon</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Fără sonor</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reluare</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Așteptare</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Închidere toate</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Închidere apel</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Transfer…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Unire cu %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Unire toate</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Separare</translation>
    </message>
    <message>
        <source>Hide keypad</source>
        <translation>Ascundere tastatură</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Tastatură</translation>
    </message>
    <message>
        <source>Not while the call is on hold.</source>
        <translation>Nu cât timp apelul este în așteptare.</translation>
    </message>
    <message>
        <source>Keep trying</source>
        <translation>Continuare încercări</translation>
    </message>
    <message>
        <source>Stop trying</source>
        <translation>Oprire încercări</translation>
    </message>
    <message>
        <source>Keys go nowhere while they hold you.</source>
        <translation>Tastele nu ajung nicăieri cât timp sunteți ținut în așteptare.</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Se ascultă</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conferință</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>Înregistrați acest apel?</translation>
    </message>
    <message>
        <source>Not this one</source>
        <translation>Nu pe acesta</translation>
    </message>
    <message>
        <source>Transferred by %1</source>
        <translation>Transferat de %1</translation>
    </message>
    <message>
        <source>Ringing %1…</source>
        <translation>Se apelează %1…</translation>
    </message>
    <message>
        <source>Transferring to %1…</source>
        <translation>Se transferă către %1…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>has you on hold</source>
        <translation>vă ține în așteptare</translation>
    </message>
    <message>
        <source>Your microphone is off.</source>
        <translation>Microfonul este dezactivat.</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Apel primit</translation>
    </message>
    <message>
        <source>Hold and answer</source>
        <translation>Așteptare și răspuns</translation>
    </message>
    <message>
        <source>End and answer</source>
        <translation>Încheiere și răspuns</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Respingere</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>În apel cu %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Istoric</translation>
    </message>
</context>
<context>
    <name>HistoryAct</name>
    <message>
        <source>History</source>
        <translation>Istoric</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <source>History</source>
        <translation>Istoric</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>filter, several calls</comment>
        <translation>Pierdute</translation>
    </message>
    <message>
        <source>Declined</source>
        <comment>filter, several calls</comment>
        <extracomment>Incoming calls this telephone refused, by Reject or by do not disturb.</extracomment>
        <translation>Respinse</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>filter, several calls</comment>
        <translation>Primite</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>filter, several calls</comment>
        <translation>Efectuate</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Toate apelurile</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>one call</comment>
        <translation>Primit</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>one call</comment>
        <translation>Efectuat</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>one call</comment>
        <translation>Pierdut</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>one call</comment>
        <translation>Fără răspuns</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Respins</translation>
    </message>
    <message>
        <source>Busy or declined</source>
        <translation>Ocupat sau respins</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Preluat de alt telefon</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Nu s-a realizat</translation>
    </message>
    <message>
        <source>Answered by the switch</source>
        <translation>Preluat de centrală</translation>
    </message>
    <message>
        <source>Answered automatically</source>
        <translation>Preluat automat</translation>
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
        <translation>Ieri, %1</translation>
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
            <numerusform>%n încercare</numerusform>
            <numerusform>%n încercări</numerusform>
            <numerusform>%n de încercări</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — this line is gone; the call goes out on the current one</source>
        <translation>%1 — această linie nu mai există; apelul pleacă pe cea curentă</translation>
    </message>
    <message>
        <source>The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.</source>
        <translation>Istoricul apelurilor nu poate fi deschis, așa că apelurile recente nu pot fi afișate. Telefonul funcționează normal.</translation>
    </message>
    <message>
        <source>No calls match what you typed.</source>
        <translation>Niciun apel nu corespunde cu ce ați tastat.</translation>
    </message>
    <message>
        <source>No calls of that kind yet.</source>
        <translation>Încă nu există apeluri de acest tip.</translation>
    </message>
    <message>
        <source>No calls yet. Every call you make or take will be listed here.</source>
        <translation>Încă nu există apeluri. Fiecare apel pe care îl efectuați sau îl primiți va apărea aici.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Căutare</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Golire căutare</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Adăugare la contacte</translation>
    </message>
    <message>
        <source>Listen to the recording</source>
        <translation>Ascultare înregistrare</translation>
    </message>
    <message>
        <source>Delete this call</source>
        <translation>Ștergere apel</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Apelare</translation>
    </message>
    <message>
        <source>Show earlier calls</source>
        <translation>Afișare apeluri anterioare</translation>
    </message>
    <message>
        <source>Delete this call?</source>
        <translation>Ștergeți acest apel?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ștergere</translation>
    </message>
    <message>
        <source>The call to %1 leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.</source>
        <translation>Apelul către %1 dispare din istoric și nu mai poate fi recuperat. Înregistrarea lui, dacă există, rămâne în bibliotecă.</translation>
    </message>
</context>
<context>
    <name>SettingsAccounts</name>
    <message>
        <source>Accounts</source>
        <translation>Conturi</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adăugare</translation>
    </message>
    <message>
        <source>No accounts yet. Add the one your provider or administrator gave you.</source>
        <translation>Încă nu există conturi. Adăugați-l pe cel primit de la furnizor sau de la administrator.</translation>
    </message>
    <message>
        <source>Use this account</source>
        <translation>Utilizare acest cont</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Deconectare</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectare</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Mutare în sus</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Mutare în jos</translation>
    </message>
</context>
<context>
    <name>SettingsAudio</name>
    <message>
        <source>Microphone</source>
        <translation>Microfon</translation>
    </message>
    <message>
        <source>Your system&apos;s microphone is in use until this one is plugged back in.</source>
        <translation>Se folosește microfonul sistemului până când acesta este conectat din nou.</translation>
    </message>
    <message>
        <source>Say something — this moves when the microphone hears you.</source>
        <translation>Spuneți ceva — aceasta se mișcă atunci când microfonul vă aude.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volum</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Difuzoare</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testare</translation>
    </message>
    <message>
        <source>Not while a call is up</source>
        <translation>Nu în timpul unui apel</translation>
    </message>
    <message>
        <source>Your system&apos;s speakers are in use until these are plugged back in</source>
        <translation>Se folosesc difuzoarele sistemului până când acestea sunt conectate din nou</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Ton de apel</translation>
    </message>
    <message>
        <source>Ring with a sound of your own</source>
        <translation>Sunet propriu pentru apel</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Oprire</translation>
    </message>
    <message>
        <source>Choose a ringtone</source>
        <translation>Alegeți un ton de apel</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Fișiere de sunet (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Toate fișierele (*)</translation>
    </message>
    <message>
        <source>Same as the speakers</source>
        <translation>La fel ca difuzoarele</translation>
    </message>
    <message>
        <source>The ring goes to your speakers until this device is plugged back in.</source>
        <translation>Tonul de apel merge la difuzoare până când acest dispozitiv este conectat din nou.</translation>
    </message>
    <message>
        <source>Other sounds</source>
        <translation>Alte sunete</translation>
    </message>
    <message>
        <source>The tones for a busy number, a call that has ended, and a call answered for you.</source>
        <translation>Tonurile pentru un număr ocupat, un apel încheiat și un apel preluat în locul dumneavoastră.</translation>
    </message>
    <message>
        <source>Changing any of these takes effect straight away, in a call as well as out of one.</source>
        <translation>Modificarea oricăreia dintre acestea are efect imediat, în timpul unui apel sau în afara lui.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurare valori implicite</translation>
    </message>
    <message>
        <source>Back to the system&apos;s own devices, the ringtone the phone came with, and the volumes it started at</source>
        <translation>Revenire la dispozitivele sistemului, la tonul de apel livrat cu telefonul și la volumele de la început</translation>
    </message>
</context>
<context>
    <name>SettingsCalls</name>
    <message>
        <source>Audio formats</source>
        <translation>Formate audio</translation>
    </message>
    <message>
        <source>Offered in this order. The other end picks from what you offer.</source>
        <translation>Oferite în această ordine. Celălalt capăt alege dintre cele oferite.</translation>
    </message>
    <message>
        <source>wideband</source>
        <translation>bandă largă</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Mutare în sus</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Mutare în jos</translation>
    </message>
    <message>
        <source>These are agreed when a call starts, so a change applies from your next call.</source>
        <translation>Acestea se negociază la începutul unui apel, așa că o modificare se aplică de la următorul apel.</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>Apel în așteptare</translation>
    </message>
    <message>
        <source>What happens when somebody rings while you are already on a call. An intercom page from your own switch always comes through — that is how a call placed from a CTI panel reaches this phone.</source>
        <translation>Ce se întâmplă când cineva sună în timp ce sunteți deja într-un apel. Un apel de interfon de la propria centrală trece întotdeauna — așa ajunge la acest telefon un apel plasat dintr-un panou CTI.</translation>
    </message>
    <message>
        <source>Autodial</source>
        <translation>Reapelare automată</translation>
    </message>
    <message>
        <source>When a call cannot get through, the card offers to keep dialling until it does.</source>
        <translation>Când un apel nu se poate realiza, cartela oferă să continue formarea până reușește.</translation>
    </message>
    <message numerus="yes">
        <source>Wait between attempts: %n second(s)</source>
        <translation>
            <numerusform>Pauză între încercări: %n secundă</numerusform>
            <numerusform>Pauză între încercări: %n secunde</numerusform>
            <numerusform>Pauză între încercări: %n de secunde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give up after: %n minute(s)</source>
        <translation>
            <numerusform>Renunțare după: %n minut</numerusform>
            <numerusform>Renunțare după: %n minute</numerusform>
            <numerusform>Renunțare după: %n de minute</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Istoric</translation>
    </message>
    <message>
        <source>A call log is evidence, so nothing is removed from it unless you say so here.</source>
        <translation>Un jurnal de apeluri este o dovadă, așa că nu se elimină nimic din el decât dacă spuneți aici.</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Perioadă de păstrare</translation>
    </message>
    <message>
        <source>Clear the call history</source>
        <translation>Golire istoric apeluri</translation>
    </message>
    <message>
        <source>Deletes every call at once, whatever the period above says.</source>
        <translation>Șterge toate apelurile deodată, indiferent de perioada de mai sus.</translation>
    </message>
    <message>
        <source>Clear the call history?</source>
        <translation>Goliți istoricul apelurilor?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Golire</translation>
    </message>
    <message>
        <source>Every call is deleted. Nothing else is affected.</source>
        <translation>Toate apelurile sunt șterse. Nimic altceva nu este afectat.</translation>
    </message>
</context>
<context>
    <name>Telephone</name>
    <message>
        <source>Accounts</source>
        <translation>Conturi</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispozitive</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Apeluri</translation>
    </message>
    <message>
        <source>Contacts and calls</source>
        <translation>Contacte și apeluri</translation>
    </message>
</context>
</TS>
