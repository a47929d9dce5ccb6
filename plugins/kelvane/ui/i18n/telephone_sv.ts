<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>BarPage</name>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Svara</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Återuppta</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Parkera</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Mikrofon på</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mikrofon av</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Spela in</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Återuppta inspelningen</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Pausa inspelningen</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Koppla vidare…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Slå ihop med %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Slå ihop alla</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dela upp</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Avvisa</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Lägg på</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Ring från %1</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Stör ej är på — alla inkommande samtal avvisas. Klicka för att stänga av.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Stör ej: avvisa alla inkommande samtal</translation>
    </message>
</context>
<context>
    <name>Dialler</name>
    <message>
        <source>Call</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Rensa numret</translation>
    </message>
    <message>
        <source>Show the last calls</source>
        <translation>Visa de senaste samtalen</translation>
    </message>
    <message>
        <source>Hide the last calls</source>
        <translation>Dölj de senaste samtalen</translation>
    </message>
    <message>
        <source>Hide the dialling keys</source>
        <translation>Dölj knappsatsen</translation>
    </message>
    <message>
        <source>Show the dialling keys</source>
        <translation>Visa knappsatsen</translation>
    </message>
    <message>
        <source>Trying again shortly.</source>
        <translation>Försöker igen strax.</translation>
    </message>
    <message>
        <source>This phone is not set up yet. Open Settings to add your account.</source>
        <translation>Telefonen är inte konfigurerad än. Öppna Inställningar för att lägga till ditt konto.</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Ring från %1</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Stör ej</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Stör ej är på — alla inkommande samtal avvisas. Klicka för att stänga av.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Stör ej: avvisa alla inkommande samtal</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausad</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Spela in</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Återuppta inspelningen</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Pausa inspelningen</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Svara</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Avvisa</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Mikrofon på</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Mikrofon av</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Återuppta</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Parkera</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Lägg på alla</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Lägg på</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Koppla vidare…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Slå ihop med %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Slå ihop alla</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dela upp</translation>
    </message>
    <message>
        <source>Hide keypad</source>
        <translation>Dölj knappsatsen</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Knappsats</translation>
    </message>
    <message>
        <source>Not while the call is on hold.</source>
        <translation>Inte medan samtalet är parkerat.</translation>
    </message>
    <message>
        <source>Keep trying</source>
        <translation>Fortsätt försöka</translation>
    </message>
    <message>
        <source>Stop trying</source>
        <translation>Sluta försöka</translation>
    </message>
    <message>
        <source>Keys go nowhere while they hold you.</source>
        <translation>Knapptryck når ingen medan du är parkerad.</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Lyssnar</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Konferens</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>Spela in det här samtalet?</translation>
    </message>
    <message>
        <source>Not this one</source>
        <translation>Inte det här</translation>
    </message>
    <message>
        <source>Transferred by %1</source>
        <translation>Kopplat av %1</translation>
    </message>
    <message>
        <source>Ringing %1…</source>
        <translation>Ringer %1…</translation>
    </message>
    <message>
        <source>Transferring to %1…</source>
        <translation>Kopplar till %1…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>has you on hold</source>
        <translation>har parkerat dig</translation>
    </message>
    <message>
        <source>Your microphone is off.</source>
        <translation>Din mikrofon är avstängd.</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Inkommande samtal</translation>
    </message>
    <message>
        <source>Hold and answer</source>
        <translation>Parkera och svara</translation>
    </message>
    <message>
        <source>End and answer</source>
        <translation>Avsluta och svara</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Avvisa</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>I samtal med %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historik</translation>
    </message>
</context>
<context>
    <name>HistoryAct</name>
    <message>
        <source>History</source>
        <translation>Historik</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <source>History</source>
        <translation>Historik</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>filter, several calls</comment>
        <translation>Missade</translation>
    </message>
    <message>
        <source>Declined</source>
        <comment>filter, several calls</comment>
        <extracomment>Incoming calls this telephone refused, by Reject or by do not disturb.</extracomment>
        <translation>Avvisade</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>filter, several calls</comment>
        <translation>Inkommande</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>filter, several calls</comment>
        <translation>Utgående</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Alla samtal</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>one call</comment>
        <translation>Inkommande</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>one call</comment>
        <translation>Utgående</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>one call</comment>
        <translation>Missat</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>one call</comment>
        <translation>Inget svar</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Avvisat</translation>
    </message>
    <message>
        <source>Busy or declined</source>
        <translation>Upptaget eller avvisat</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Besvarat på annat håll</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Gick inte fram</translation>
    </message>
    <message>
        <source>Answered by the switch</source>
        <translation>Besvarat av växeln</translation>
    </message>
    <message>
        <source>Answered automatically</source>
        <translation>Besvarat automatiskt</translation>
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
        <translation>I går, %1</translation>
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
            <numerusform>%n försök</numerusform>
            <numerusform>%n försök</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — this line is gone; the call goes out on the current one</source>
        <translation>%1 — linjen finns inte längre; samtalet går ut på den aktuella</translation>
    </message>
    <message>
        <source>The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.</source>
        <translation>Samtalshistoriken kan inte öppnas, så de senaste samtalen kan inte visas. Telefonen fungerar som vanligt.</translation>
    </message>
    <message>
        <source>No calls match what you typed.</source>
        <translation>Inga samtal matchar det du skrev.</translation>
    </message>
    <message>
        <source>No calls of that kind yet.</source>
        <translation>Inga samtal av det slaget än.</translation>
    </message>
    <message>
        <source>No calls yet. Every call you make or take will be listed here.</source>
        <translation>Inga samtal än. Alla samtal du ringer eller tar emot listas här.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Rensa sökningen</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Lägg till i kontakter</translation>
    </message>
    <message>
        <source>Listen to the recording</source>
        <translation>Lyssna på inspelningen</translation>
    </message>
    <message>
        <source>Delete this call</source>
        <translation>Ta bort det här samtalet</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Show earlier calls</source>
        <translation>Visa tidigare samtal</translation>
    </message>
    <message>
        <source>Delete this call?</source>
        <translation>Ta bort det här samtalet?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>The call to %1 leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.</source>
        <translation>Samtalet till %1 tas bort från historiken och kan inte återställas. En eventuell inspelning av det ligger kvar i biblioteket.</translation>
    </message>
</context>
<context>
    <name>SettingsAccounts</name>
    <message>
        <source>Accounts</source>
        <translation>Konton</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lägg till</translation>
    </message>
    <message>
        <source>No accounts yet. Add the one your provider or administrator gave you.</source>
        <translation>Inga konton än. Lägg till det som din operatör eller administratör har gett dig.</translation>
    </message>
    <message>
        <source>Use this account</source>
        <translation>Använd det här kontot</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Koppla från</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Anslut</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flytta upp</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Flytta ned</translation>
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
        <translation>Systemets mikrofon används tills den här kopplas in igen.</translation>
    </message>
    <message>
        <source>Say something — this moves when the microphone hears you.</source>
        <translation>Säg något — det här rör sig när mikrofonen hör dig.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volym</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Högtalare</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testa</translation>
    </message>
    <message>
        <source>Not while a call is up</source>
        <translation>Inte under ett pågående samtal</translation>
    </message>
    <message>
        <source>Your system&apos;s speakers are in use until these are plugged back in</source>
        <translation>Systemets högtalare används tills de här kopplas in igen</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Ringsignal</translation>
    </message>
    <message>
        <source>Ring with a sound of your own</source>
        <translation>Ring med ett eget ljud</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Choose a ringtone</source>
        <translation>Välj en ringsignal</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Ljudfiler (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
    <message>
        <source>Same as the speakers</source>
        <translation>Samma som högtalarna</translation>
    </message>
    <message>
        <source>The ring goes to your speakers until this device is plugged back in.</source>
        <translation>Ringsignalen går till dina högtalare tills enheten kopplas in igen.</translation>
    </message>
    <message>
        <source>Other sounds</source>
        <translation>Andra ljud</translation>
    </message>
    <message>
        <source>The tones for a busy number, a call that has ended, and a call answered for you.</source>
        <translation>Tonerna för ett upptaget nummer, ett samtal som har avslutats och ett samtal som besvarats åt dig.</translation>
    </message>
    <message>
        <source>Changing any of these takes effect straight away, in a call as well as out of one.</source>
        <translation>Ändringar här gäller direkt, både under ett samtal och utanför.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Återställ standardvärden</translation>
    </message>
    <message>
        <source>Back to the system&apos;s own devices, the ringtone the phone came with, and the volumes it started at</source>
        <translation>Tillbaka till systemets egna enheter, ringsignalen som följde med telefonen och volymerna den startade med</translation>
    </message>
</context>
<context>
    <name>SettingsCalls</name>
    <message>
        <source>Audio formats</source>
        <translation>Ljudformat</translation>
    </message>
    <message>
        <source>Offered in this order. The other end picks from what you offer.</source>
        <translation>Erbjuds i den här ordningen. Motparten väljer bland det du erbjuder.</translation>
    </message>
    <message>
        <source>wideband</source>
        <translation>bredband</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flytta upp</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Flytta ned</translation>
    </message>
    <message>
        <source>These are agreed when a call starts, so a change applies from your next call.</source>
        <translation>De här förhandlas när ett samtal börjar, så en ändring gäller från ditt nästa samtal.</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>Samtal väntar</translation>
    </message>
    <message>
        <source>What happens when somebody rings while you are already on a call. An intercom page from your own switch always comes through — that is how a call placed from a CTI panel reaches this phone.</source>
        <translation>Vad som händer när någon ringer medan du redan är i ett samtal. Ett snabbtelefonanrop från din egen växel kommer alltid fram — det är så ett samtal som rings från en CTI-panel når den här telefonen.</translation>
    </message>
    <message>
        <source>Autodial</source>
        <translation>Automatisk återuppringning</translation>
    </message>
    <message>
        <source>When a call cannot get through, the card offers to keep dialling until it does.</source>
        <translation>När ett samtal inte går fram erbjuder kortet att fortsätta ringa tills det gör det.</translation>
    </message>
    <message numerus="yes">
        <source>Wait between attempts: %n second(s)</source>
        <translation>
            <numerusform>Väntetid mellan försöken: %n sekund</numerusform>
            <numerusform>Väntetid mellan försöken: %n sekunder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give up after: %n minute(s)</source>
        <translation>
            <numerusform>Ge upp efter: %n minut</numerusform>
            <numerusform>Ge upp efter: %n minuter</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historik</translation>
    </message>
    <message>
        <source>A call log is evidence, so nothing is removed from it unless you say so here.</source>
        <translation>En samtalslogg är bevis, så inget tas bort från den om du inte anger det här.</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Lagringstid</translation>
    </message>
    <message>
        <source>Clear the call history</source>
        <translation>Rensa samtalshistoriken</translation>
    </message>
    <message>
        <source>Deletes every call at once, whatever the period above says.</source>
        <translation>Tar bort alla samtal på en gång, oavsett vad lagringstiden ovan säger.</translation>
    </message>
    <message>
        <source>Clear the call history?</source>
        <translation>Rensa samtalshistoriken?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Every call is deleted. Nothing else is affected.</source>
        <translation>Alla samtal tas bort. Inget annat påverkas.</translation>
    </message>
</context>
<context>
    <name>Telephone</name>
    <message>
        <source>Accounts</source>
        <translation>Konton</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Enheter</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Samtal</translation>
    </message>
    <message>
        <source>Contacts and calls</source>
        <translation>Kontakter och samtal</translation>
    </message>
</context>
</TS>
