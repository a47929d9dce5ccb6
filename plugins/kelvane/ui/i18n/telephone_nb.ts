<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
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
        <translation>Svar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Gjenoppta</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Sett på vent</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Slå på lyd</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Demp</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Ta opp</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Gjenoppta opptak</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Sett opptak på pause</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Overfør…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Slå sammen med %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Slå sammen alle</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Avvis</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Legg på</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Ring fra %1</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Ikke forstyrr er på – alle innkommende anrop avvises. Klikk for å slå det av.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Ikke forstyrr: avvis alle innkommende anrop</translation>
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
        <translation>Tøm nummeret</translation>
    </message>
    <message>
        <source>Show the last calls</source>
        <translation>Vis de siste anropene</translation>
    </message>
    <message>
        <source>Hide the last calls</source>
        <translation>Skjul de siste anropene</translation>
    </message>
    <message>
        <source>Hide the dialling keys</source>
        <translation>Skjul talltastene</translation>
    </message>
    <message>
        <source>Show the dialling keys</source>
        <translation>Vis talltastene</translation>
    </message>
    <message>
        <source>Trying again shortly.</source>
        <translation>Prøver igjen om litt.</translation>
    </message>
    <message>
        <source>This phone is not set up yet. Open Settings to add your account.</source>
        <translation>Denne telefonen er ikke satt opp ennå. Åpne Innstillinger for å legge til kontoen din.</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Ring fra %1</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Ikke forstyrr</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Ikke forstyrr er på – alle innkommende anrop avvises. Klikk for å slå det av.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Ikke forstyrr: avvis alle innkommende anrop</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>På pause</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Ta opp</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Gjenoppta opptak</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Sett opptak på pause</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Svar</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Avvis</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Slå på lyd</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Demp</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Gjenoppta</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Sett på vent</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Legg på alle</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Legg på</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Overfør…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Slå sammen med %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Slå sammen alle</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Del</translation>
    </message>
    <message>
        <source>Hide keypad</source>
        <translation>Skjul tastatur</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Tastatur</translation>
    </message>
    <message>
        <source>Not while the call is on hold.</source>
        <translation>Ikke mens anropet er satt på vent.</translation>
    </message>
    <message>
        <source>Keep trying</source>
        <translation>Fortsett å prøve</translation>
    </message>
    <message>
        <source>Stop trying</source>
        <translation>Slutt å prøve</translation>
    </message>
    <message>
        <source>Keys go nowhere while they hold you.</source>
        <translation>Tastene når ikke fram mens de har deg på vent.</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Lytter</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Konferanse</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>Ta opp dette anropet?</translation>
    </message>
    <message>
        <source>Not this one</source>
        <translation>Ikke dette</translation>
    </message>
    <message>
        <source>Transferred by %1</source>
        <translation>Overført av %1</translation>
    </message>
    <message>
        <source>Ringing %1…</source>
        <translation>Ringer %1…</translation>
    </message>
    <message>
        <source>Transferring to %1…</source>
        <translation>Overfører til %1…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>has you on hold</source>
        <translation>har deg på vent</translation>
    </message>
    <message>
        <source>Your microphone is off.</source>
        <translation>Mikrofonen din er av.</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Innkommende anrop</translation>
    </message>
    <message>
        <source>Hold and answer</source>
        <translation>Sett på vent og svar</translation>
    </message>
    <message>
        <source>End and answer</source>
        <translation>Avslutt og svar</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Avvis</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>I samtale med %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Logg</translation>
    </message>
</context>
<context>
    <name>HistoryAct</name>
    <message>
        <source>History</source>
        <translation>Logg</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <source>History</source>
        <translation>Logg</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>filter, several calls</comment>
        <translation>Tapte</translation>
    </message>
    <message>
        <source>Declined</source>
        <comment>filter, several calls</comment>
        <extracomment>Incoming calls this telephone refused, by Reject or by do not disturb.</extracomment>
        <translation>Avviste</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>filter, several calls</comment>
        <translation>Innkommende</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>filter, several calls</comment>
        <translation>Utgående</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Alle anrop</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>one call</comment>
        <translation>Innkommende</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>one call</comment>
        <translation>Utgående</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>one call</comment>
        <translation>Tapt</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>one call</comment>
        <translation>Ikke svar</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Avvist</translation>
    </message>
    <message>
        <source>Busy or declined</source>
        <translation>Opptatt eller avvist</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Besvart et annet sted</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Gikk ikke gjennom</translation>
    </message>
    <message>
        <source>Answered by the switch</source>
        <translation>Besvart av sentralen</translation>
    </message>
    <message>
        <source>Answered automatically</source>
        <translation>Besvart automatisk</translation>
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
        <translation>d. MMMM</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n forsøk</numerusform>
            <numerusform>%n forsøk</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — this line is gone; the call goes out on the current one</source>
        <translation>%1 – denne linjen finnes ikke lenger; anropet går ut på den gjeldende</translation>
    </message>
    <message>
        <source>The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.</source>
        <translation>Anropsloggen kan ikke åpnes, så de siste anropene kan ikke vises. Telefonen virker som vanlig.</translation>
    </message>
    <message>
        <source>No calls match what you typed.</source>
        <translation>Ingen anrop samsvarer med det du skrev.</translation>
    </message>
    <message>
        <source>No calls of that kind yet.</source>
        <translation>Ingen anrop av den typen ennå.</translation>
    </message>
    <message>
        <source>No calls yet. Every call you make or take will be listed here.</source>
        <translation>Ingen anrop ennå. Hvert anrop du foretar eller tar imot, vises her.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søk</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Tøm søket</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Legg til i kontakter</translation>
    </message>
    <message>
        <source>Listen to the recording</source>
        <translation>Lytt til opptaket</translation>
    </message>
    <message>
        <source>Delete this call</source>
        <translation>Slett dette anropet</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Show earlier calls</source>
        <translation>Vis tidligere anrop</translation>
    </message>
    <message>
        <source>Delete this call?</source>
        <translation>Slette dette anropet?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>The call to %1 leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.</source>
        <translation>Anropet med %1 fjernes fra loggen og kan ikke hentes tilbake. Et opptak av det, hvis det finnes, blir værende i biblioteket.</translation>
    </message>
</context>
<context>
    <name>SettingsAccounts</name>
    <message>
        <source>Accounts</source>
        <translation>Kontoer</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
    <message>
        <source>No accounts yet. Add the one your provider or administrator gave you.</source>
        <translation>Ingen kontoer ennå. Legg til den du har fått fra leverandøren eller administratoren din.</translation>
    </message>
    <message>
        <source>Use this account</source>
        <translation>Bruk denne kontoen</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Koble fra</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Koble til</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flytt opp</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Flytt ned</translation>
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
        <translation>Systemets mikrofon brukes til denne kobles til igjen.</translation>
    </message>
    <message>
        <source>Say something — this moves when the microphone hears you.</source>
        <translation>Si noe – dette beveger seg når mikrofonen hører deg.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volum</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Høyttalere</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Not while a call is up</source>
        <translation>Ikke mens et anrop pågår</translation>
    </message>
    <message>
        <source>Your system&apos;s speakers are in use until these are plugged back in</source>
        <translation>Systemets høyttalere brukes til disse kobles til igjen</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Ringetone</translation>
    </message>
    <message>
        <source>Ring with a sound of your own</source>
        <translation>Ring med en egen lyd</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Choose a ringtone</source>
        <translation>Velg en ringetone</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Lydfiler (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle filer (*)</translation>
    </message>
    <message>
        <source>Same as the speakers</source>
        <translation>Samme som høyttalerne</translation>
    </message>
    <message>
        <source>The ring goes to your speakers until this device is plugged back in.</source>
        <translation>Ringingen går til høyttalerne dine til denne enheten kobles til igjen.</translation>
    </message>
    <message>
        <source>Other sounds</source>
        <translation>Andre lyder</translation>
    </message>
    <message>
        <source>The tones for a busy number, a call that has ended, and a call answered for you.</source>
        <translation>Tonene for et opptatt nummer, et anrop som er avsluttet, og et anrop som er besvart for deg.</translation>
    </message>
    <message>
        <source>Changing any of these takes effect straight away, in a call as well as out of one.</source>
        <translation>Endringer her trer i kraft med en gang, både i et anrop og utenfor.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Gjenopprett standarder</translation>
    </message>
    <message>
        <source>Back to the system&apos;s own devices, the ringtone the phone came with, and the volumes it started at</source>
        <translation>Tilbake til systemets egne enheter, ringetonen telefonen kom med, og volumene den startet med</translation>
    </message>
</context>
<context>
    <name>SettingsCalls</name>
    <message>
        <source>Audio formats</source>
        <translation>Lydformater</translation>
    </message>
    <message>
        <source>Offered in this order. The other end picks from what you offer.</source>
        <translation>Tilbys i denne rekkefølgen. Den andre enden velger blant det du tilbyr.</translation>
    </message>
    <message>
        <source>wideband</source>
        <translation>bredbånd</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flytt opp</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Flytt ned</translation>
    </message>
    <message>
        <source>These are agreed when a call starts, so a change applies from your next call.</source>
        <translation>Disse avtales når et anrop starter, så en endring gjelder fra ditt neste anrop.</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>Samtale venter</translation>
    </message>
    <message>
        <source>What happens when somebody rings while you are already on a call. An intercom page from your own switch always comes through — that is how a call placed from a CTI panel reaches this phone.</source>
        <translation>Hva som skjer når noen ringer mens du allerede er i en samtale. Et intercom-anrop fra din egen sentral kommer alltid gjennom – det er slik et anrop som er satt opp fra et CTI-panel, når denne telefonen.</translation>
    </message>
    <message>
        <source>Autodial</source>
        <translation>Automatisk oppringing</translation>
    </message>
    <message>
        <source>When a call cannot get through, the card offers to keep dialling until it does.</source>
        <translation>Når et anrop ikke kommer gjennom, tilbyr kortet å fortsette å ringe til det gjør det.</translation>
    </message>
    <message numerus="yes">
        <source>Wait between attempts: %n second(s)</source>
        <translation>
            <numerusform>Ventetid mellom forsøk: %n sekund</numerusform>
            <numerusform>Ventetid mellom forsøk: %n sekunder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give up after: %n minute(s)</source>
        <translation>
            <numerusform>Gi opp etter: %n minutt</numerusform>
            <numerusform>Gi opp etter: %n minutter</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Logg</translation>
    </message>
    <message>
        <source>A call log is evidence, so nothing is removed from it unless you say so here.</source>
        <translation>En anropslogg er dokumentasjon, så ingenting fjernes fra den med mindre du sier det her.</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Oppbevaringstid</translation>
    </message>
    <message>
        <source>Clear the call history</source>
        <translation>Tøm anropsloggen</translation>
    </message>
    <message>
        <source>Deletes every call at once, whatever the period above says.</source>
        <translation>Sletter alle anrop på én gang, uansett hva perioden ovenfor sier.</translation>
    </message>
    <message>
        <source>Clear the call history?</source>
        <translation>Tømme anropsloggen?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tøm</translation>
    </message>
    <message>
        <source>Every call is deleted. Nothing else is affected.</source>
        <translation>Alle anrop slettes. Ingenting annet påvirkes.</translation>
    </message>
</context>
<context>
    <name>Telephone</name>
    <message>
        <source>Accounts</source>
        <translation>Kontoer</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Enheter</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Anrop</translation>
    </message>
    <message>
        <source>Contacts and calls</source>
        <translation>Kontakter og anrop</translation>
    </message>
</context>
</TS>
