<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>BarPage</name>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Bellen</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Beantwoorden</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>In de wacht</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Dempen opheffen</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Dempen</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Opname hervatten</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Opname pauzeren</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Doorverbinden…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Samenvoegen met %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Alles samenvoegen</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Splitsen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Weigeren</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Ophangen</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Bellen via %1</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Niet storen staat aan — elk inkomend gesprek wordt geweigerd. Klik om het uit te zetten.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Niet storen: elk inkomend gesprek weigeren</translation>
    </message>
</context>
<context>
    <name>Dialler</name>
    <message>
        <source>Call</source>
        <translation>Bellen</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Nummer wissen</translation>
    </message>
    <message>
        <source>Show the last calls</source>
        <translation>Laatste gesprekken tonen</translation>
    </message>
    <message>
        <source>Hide the last calls</source>
        <translation>Laatste gesprekken verbergen</translation>
    </message>
    <message>
        <source>Hide the dialling keys</source>
        <translation>Kiestoetsen verbergen</translation>
    </message>
    <message>
        <source>Show the dialling keys</source>
        <translation>Kiestoetsen tonen</translation>
    </message>
    <message>
        <source>Trying again shortly.</source>
        <translation>Zo meteen opnieuw.</translation>
    </message>
    <message>
        <source>This phone is not set up yet. Open Settings to add your account.</source>
        <translation>Deze telefoon is nog niet ingesteld. Open Instellingen om je account toe te voegen.</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Bellen via %1</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Niet storen</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Niet storen staat aan — elk inkomend gesprek wordt geweigerd. Klik om het uit te zetten.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Niet storen: elk inkomend gesprek weigeren</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Meer</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Opnemen</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Opname hervatten</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Opname pauzeren</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Beantwoorden</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Weigeren</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Dempen opheffen</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Dempen</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Hervatten</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>In de wacht</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Alles ophangen</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Ophangen</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Doorverbinden…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Samenvoegen met %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Alles samenvoegen</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Splitsen</translation>
    </message>
    <message>
        <source>Hide keypad</source>
        <translation>Toetsenblok verbergen</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Toetsenblok</translation>
    </message>
    <message>
        <source>Not while the call is on hold.</source>
        <translation>Niet terwijl het gesprek in de wacht staat.</translation>
    </message>
    <message>
        <source>Keep trying</source>
        <translation>Blijven proberen</translation>
    </message>
    <message>
        <source>Stop trying</source>
        <translation>Stoppen met proberen</translation>
    </message>
    <message>
        <source>Keys go nowhere while they hold you.</source>
        <translation>Toetsen komen nergens aan zolang zij je in de wacht hebben.</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Luistert mee</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conferentie</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>Dit gesprek opnemen?</translation>
    </message>
    <message>
        <source>Not this one</source>
        <translation>Deze niet</translation>
    </message>
    <message>
        <source>Transferred by %1</source>
        <translation>Doorverbonden door %1</translation>
    </message>
    <message>
        <source>Ringing %1…</source>
        <translation>%1 gaat over…</translation>
    </message>
    <message>
        <source>Transferring to %1…</source>
        <translation>Doorverbinden naar %1…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>has you on hold</source>
        <translation>heeft je in de wacht gezet</translation>
    </message>
    <message>
        <source>Your microphone is off.</source>
        <translation>Je microfoon staat uit.</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Inkomend gesprek</translation>
    </message>
    <message>
        <source>Hold and answer</source>
        <translation>In de wacht en beantwoorden</translation>
    </message>
    <message>
        <source>End and answer</source>
        <translation>Beëindigen en beantwoorden</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Weigeren</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>In gesprek met %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
</context>
<context>
    <name>HistoryAct</name>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>filter, several calls</comment>
        <translation>Gemist</translation>
    </message>
    <message>
        <source>Declined</source>
        <comment>filter, several calls</comment>
        <extracomment>Incoming calls this telephone refused, by Reject or by do not disturb.</extracomment>
        <translation>Geweigerd</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>filter, several calls</comment>
        <translation>Inkomend</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>filter, several calls</comment>
        <translation>Uitgaand</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Alle gesprekken</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>one call</comment>
        <translation>Inkomend</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>one call</comment>
        <translation>Uitgaand</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>one call</comment>
        <translation>Gemist</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>one call</comment>
        <translation>Geen antwoord</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Geweigerd</translation>
    </message>
    <message>
        <source>Busy or declined</source>
        <translation>Bezet of geweigerd</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Elders beantwoord</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Niet gelukt</translation>
    </message>
    <message>
        <source>Answered by the switch</source>
        <translation>Beantwoord door de centrale</translation>
    </message>
    <message>
        <source>Answered automatically</source>
        <translation>Automatisch beantwoord</translation>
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
        <translation>Gisteren, %1</translation>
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
            <numerusform>%n poging</numerusform>
            <numerusform>%n pogingen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — this line is gone; the call goes out on the current one</source>
        <translation>%1 — deze lijn bestaat niet meer; het gesprek gaat via de huidige</translation>
    </message>
    <message>
        <source>The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.</source>
        <translation>De belgeschiedenis kan niet worden geopend, dus recente gesprekken kunnen niet worden getoond. De telefoon werkt gewoon.</translation>
    </message>
    <message>
        <source>No calls match what you typed.</source>
        <translation>Geen gesprekken komen overeen met wat je hebt getypt.</translation>
    </message>
    <message>
        <source>No calls of that kind yet.</source>
        <translation>Nog geen gesprekken van dat soort.</translation>
    </message>
    <message>
        <source>No calls yet. Every call you make or take will be listed here.</source>
        <translation>Nog geen gesprekken. Elk gesprek dat je voert of aanneemt, wordt hier vermeld.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Zoekopdracht wissen</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Toevoegen aan contacten</translation>
    </message>
    <message>
        <source>Listen to the recording</source>
        <translation>Naar de opname luisteren</translation>
    </message>
    <message>
        <source>Delete this call</source>
        <translation>Dit gesprek verwijderen</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Bellen</translation>
    </message>
    <message>
        <source>Show earlier calls</source>
        <translation>Eerdere gesprekken tonen</translation>
    </message>
    <message>
        <source>Delete this call?</source>
        <translation>Dit gesprek verwijderen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>The call to %1 leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.</source>
        <translation>Het gesprek met %1 verdwijnt uit de geschiedenis en kan niet worden teruggehaald. Een opname ervan, als die er is, blijft in de bibliotheek.</translation>
    </message>
</context>
<context>
    <name>SettingsAccounts</name>
    <message>
        <source>Accounts</source>
        <translation>Accounts</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>No accounts yet. Add the one your provider or administrator gave you.</source>
        <translation>Nog geen accounts. Voeg het account toe dat je van je provider of beheerder hebt gekregen.</translation>
    </message>
    <message>
        <source>Use this account</source>
        <translation>Dit account gebruiken</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Verbinding verbreken</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Omlaag</translation>
    </message>
</context>
<context>
    <name>SettingsAudio</name>
    <message>
        <source>Microphone</source>
        <translation>Microfoon</translation>
    </message>
    <message>
        <source>Your system&apos;s microphone is in use until this one is plugged back in.</source>
        <translation>De microfoon van je systeem wordt gebruikt tot deze weer is aangesloten.</translation>
    </message>
    <message>
        <source>Say something — this moves when the microphone hears you.</source>
        <translation>Zeg iets — dit beweegt als de microfoon je hoort.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Luidsprekers</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Not while a call is up</source>
        <translation>Niet tijdens een gesprek</translation>
    </message>
    <message>
        <source>Your system&apos;s speakers are in use until these are plugged back in</source>
        <translation>De luidsprekers van je systeem worden gebruikt tot deze weer zijn aangesloten</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Beltoon</translation>
    </message>
    <message>
        <source>Ring with a sound of your own</source>
        <translation>Bellen met een eigen geluid</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Choose a ringtone</source>
        <translation>Kies een beltoon</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Geluidsbestanden (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Same as the speakers</source>
        <translation>Zoals de luidsprekers</translation>
    </message>
    <message>
        <source>The ring goes to your speakers until this device is plugged back in.</source>
        <translation>Het belgeluid gaat naar je luidsprekers tot dit apparaat weer is aangesloten.</translation>
    </message>
    <message>
        <source>Other sounds</source>
        <translation>Andere geluiden</translation>
    </message>
    <message>
        <source>The tones for a busy number, a call that has ended, and a call answered for you.</source>
        <translation>De tonen voor een bezet nummer, een beëindigd gesprek en een gesprek dat voor je is beantwoord.</translation>
    </message>
    <message>
        <source>Changing any of these takes effect straight away, in a call as well as out of one.</source>
        <translation>Wijzigingen hierin werken meteen, tijdens een gesprek en daarbuiten.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Standaard herstellen</translation>
    </message>
    <message>
        <source>Back to the system&apos;s own devices, the ringtone the phone came with, and the volumes it started at</source>
        <translation>Terug naar de eigen apparaten van het systeem, de meegeleverde beltoon en de oorspronkelijke volumes</translation>
    </message>
</context>
<context>
    <name>SettingsCalls</name>
    <message>
        <source>Audio formats</source>
        <translation>Audioformaten</translation>
    </message>
    <message>
        <source>Offered in this order. The other end picks from what you offer.</source>
        <translation>Aangeboden in deze volgorde. De andere kant kiest uit wat je aanbiedt.</translation>
    </message>
    <message>
        <source>wideband</source>
        <translation>breedband</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>These are agreed when a call starts, so a change applies from your next call.</source>
        <translation>Deze worden bij het begin van een gesprek afgesproken, dus een wijziging geldt vanaf je volgende gesprek.</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>Wisselgesprek</translation>
    </message>
    <message>
        <source>What happens when somebody rings while you are already on a call. An intercom page from your own switch always comes through — that is how a call placed from a CTI panel reaches this phone.</source>
        <translation>Wat er gebeurt als iemand belt terwijl je al in gesprek bent. Een intercomoproep van je eigen centrale komt altijd door — zo bereikt een gesprek dat vanuit een CTI-paneel is opgezet deze telefoon.</translation>
    </message>
    <message>
        <source>Autodial</source>
        <translation>Automatisch herhalen</translation>
    </message>
    <message>
        <source>When a call cannot get through, the card offers to keep dialling until it does.</source>
        <translation>Als een gesprek niet doorkomt, biedt de kaart aan om te blijven kiezen tot het lukt.</translation>
    </message>
    <message numerus="yes">
        <source>Wait between attempts: %n second(s)</source>
        <translation>
            <numerusform>Wachten tussen pogingen: %n seconde</numerusform>
            <numerusform>Wachten tussen pogingen: %n seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give up after: %n minute(s)</source>
        <translation>
            <numerusform>Opgeven na: %n minuut</numerusform>
            <numerusform>Opgeven na: %n minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geschiedenis</translation>
    </message>
    <message>
        <source>A call log is evidence, so nothing is removed from it unless you say so here.</source>
        <translation>Een gesprekslog is bewijs, dus er wordt niets uit verwijderd tenzij je dat hier aangeeft.</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Bewaartermijn</translation>
    </message>
    <message>
        <source>Clear the call history</source>
        <translation>Belgeschiedenis wissen</translation>
    </message>
    <message>
        <source>Deletes every call at once, whatever the period above says.</source>
        <translation>Verwijdert alle gesprekken in één keer, ongeacht de termijn hierboven.</translation>
    </message>
    <message>
        <source>Clear the call history?</source>
        <translation>Belgeschiedenis wissen?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Every call is deleted. Nothing else is affected.</source>
        <translation>Alle gesprekken worden verwijderd. Verder verandert er niets.</translation>
    </message>
</context>
<context>
    <name>Telephone</name>
    <message>
        <source>Accounts</source>
        <translation>Accounts</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Apparaten</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Gesprekken</translation>
    </message>
    <message>
        <source>Contacts and calls</source>
        <translation>Contacten en gesprekken</translation>
    </message>
</context>
</TS>
