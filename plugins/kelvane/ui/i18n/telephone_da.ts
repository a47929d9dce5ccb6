<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>BarPage</name>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Ring op</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Besvar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Genoptag</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Sæt på hold</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Slå lyd til</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Slå lyd fra</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Optag</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Genoptag optagelse</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Sæt optagelse på pause</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Viderestil…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Flet med %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Flet alle</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Opdel</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Afvis</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Læg på</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Ring fra %1</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Forstyr ikke er slået til — alle indgående opkald afvises. Klik for at slå det fra.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Forstyr ikke: afvis alle indgående opkald</translation>
    </message>
</context>
<context>
    <name>Dialler</name>
    <message>
        <source>Call</source>
        <translation>Ring op</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Ryd nummeret</translation>
    </message>
    <message>
        <source>Show the last calls</source>
        <translation>Vis de seneste opkald</translation>
    </message>
    <message>
        <source>Hide the last calls</source>
        <translation>Skjul de seneste opkald</translation>
    </message>
    <message>
        <source>Hide the dialling keys</source>
        <translation>Skjul taltasterne</translation>
    </message>
    <message>
        <source>Show the dialling keys</source>
        <translation>Vis taltasterne</translation>
    </message>
    <message>
        <source>Trying again shortly.</source>
        <translation>Prøver igen om lidt.</translation>
    </message>
    <message>
        <source>This phone is not set up yet. Open Settings to add your account.</source>
        <translation>Denne telefon er ikke sat op endnu. Åbn Indstillinger for at tilføje din konto.</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Ring fra %1</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Forstyr ikke</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Forstyr ikke er slået til — alle indgående opkald afvises. Klik for at slå det fra.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Forstyr ikke: afvis alle indgående opkald</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mere</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>På pause</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Optag</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Genoptag optagelse</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Sæt optagelse på pause</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Besvar</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Afvis</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Slå lyd til</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Slå lyd fra</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Genoptag</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Sæt på hold</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Læg alle på</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Læg på</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Viderestil…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Flet med %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Flet alle</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Opdel</translation>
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
        <translation>Ikke mens opkaldet er på hold.</translation>
    </message>
    <message>
        <source>Keep trying</source>
        <translation>Bliv ved med at prøve</translation>
    </message>
    <message>
        <source>Stop trying</source>
        <translation>Stop med at prøve</translation>
    </message>
    <message>
        <source>Keys go nowhere while they hold you.</source>
        <translation>Taster når ingen steder hen, mens de har dig på hold.</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Lytter</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Konference</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>Optag dette opkald?</translation>
    </message>
    <message>
        <source>Not this one</source>
        <translation>Ikke dette</translation>
    </message>
    <message>
        <source>Transferred by %1</source>
        <translation>Viderestillet af %1</translation>
    </message>
    <message>
        <source>Ringing %1…</source>
        <translation>Ringer til %1…</translation>
    </message>
    <message>
        <source>Transferring to %1…</source>
        <translation>Viderestiller til %1…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>has you on hold</source>
        <translation>har dig på hold</translation>
    </message>
    <message>
        <source>Your microphone is off.</source>
        <translation>Din mikrofon er slået fra.</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Indgående opkald</translation>
    </message>
    <message>
        <source>Hold and answer</source>
        <translation>Sæt på hold og besvar</translation>
    </message>
    <message>
        <source>End and answer</source>
        <translation>Afslut og besvar</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Afvis</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>I samtale med %1</translation>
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
        <translation>Ubesvarede</translation>
    </message>
    <message>
        <source>Declined</source>
        <comment>filter, several calls</comment>
        <extracomment>Incoming calls this telephone refused, by Reject or by do not disturb.</extracomment>
        <translation>Afviste</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>filter, several calls</comment>
        <translation>Indgående</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>filter, several calls</comment>
        <translation>Udgående</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Alle opkald</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>one call</comment>
        <translation>Indgående</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>one call</comment>
        <translation>Udgående</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>one call</comment>
        <translation>Ubesvaret</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>one call</comment>
        <translation>Intet svar</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Afvist</translation>
    </message>
    <message>
        <source>Busy or declined</source>
        <translation>Optaget eller afvist</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Besvaret andetsteds</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Gik ikke igennem</translation>
    </message>
    <message>
        <source>Answered by the switch</source>
        <translation>Besvaret af centralen</translation>
    </message>
    <message>
        <source>Answered automatically</source>
        <translation>Besvaret automatisk</translation>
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
            <numerusform>%n forsøg</numerusform>
            <numerusform>%n forsøg</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — this line is gone; the call goes out on the current one</source>
        <translation>%1 — denne linje findes ikke længere; opkaldet går ud på den nuværende</translation>
    </message>
    <message>
        <source>The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.</source>
        <translation>Opkaldshistorikken kan ikke åbnes, så de seneste opkald kan ikke vises. Telefonen virker som normalt.</translation>
    </message>
    <message>
        <source>No calls match what you typed.</source>
        <translation>Ingen opkald passer til det, du skrev.</translation>
    </message>
    <message>
        <source>No calls of that kind yet.</source>
        <translation>Ingen opkald af den slags endnu.</translation>
    </message>
    <message>
        <source>No calls yet. Every call you make or take will be listed here.</source>
        <translation>Ingen opkald endnu. Hvert opkald, du foretager eller modtager, vises her.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søg</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Ryd søgningen</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Føj til kontakter</translation>
    </message>
    <message>
        <source>Listen to the recording</source>
        <translation>Lyt til optagelsen</translation>
    </message>
    <message>
        <source>Delete this call</source>
        <translation>Slet dette opkald</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Ring op</translation>
    </message>
    <message>
        <source>Show earlier calls</source>
        <translation>Vis tidligere opkald</translation>
    </message>
    <message>
        <source>Delete this call?</source>
        <translation>Slet dette opkald?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>The call to %1 leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.</source>
        <translation>Opkaldet med %1 fjernes fra historikken og kan ikke hentes tilbage. En optagelse af det, hvis der er en, bliver i biblioteket.</translation>
    </message>
</context>
<context>
    <name>SettingsAccounts</name>
    <message>
        <source>Accounts</source>
        <translation>Konti</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Tilføj</translation>
    </message>
    <message>
        <source>No accounts yet. Add the one your provider or administrator gave you.</source>
        <translation>Ingen konti endnu. Tilføj den, du har fået af din udbyder eller administrator.</translation>
    </message>
    <message>
        <source>Use this account</source>
        <translation>Brug denne konto</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Afbryd</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Forbind</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flyt op</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Flyt ned</translation>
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
        <translation>Systemets mikrofon bruges, indtil denne sættes i igen.</translation>
    </message>
    <message>
        <source>Say something — this moves when the microphone hears you.</source>
        <translation>Sig noget — dette bevæger sig, når mikrofonen hører dig.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lydstyrke</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Højttalere</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Not while a call is up</source>
        <translation>Ikke mens et opkald er i gang</translation>
    </message>
    <message>
        <source>Your system&apos;s speakers are in use until these are plugged back in</source>
        <translation>Systemets højttalere bruges, indtil disse sættes i igen</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Ringetone</translation>
    </message>
    <message>
        <source>Ring with a sound of your own</source>
        <translation>Ring med din egen lyd</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Choose a ringtone</source>
        <translation>Vælg en ringetone</translation>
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
        <translation>Samme som højttalerne</translation>
    </message>
    <message>
        <source>The ring goes to your speakers until this device is plugged back in.</source>
        <translation>Ringningen går til dine højttalere, indtil denne enhed sættes i igen.</translation>
    </message>
    <message>
        <source>Other sounds</source>
        <translation>Andre lyde</translation>
    </message>
    <message>
        <source>The tones for a busy number, a call that has ended, and a call answered for you.</source>
        <translation>Tonerne for et optaget nummer, et opkald, der er afsluttet, og et opkald, der er besvaret for dig.</translation>
    </message>
    <message>
        <source>Changing any of these takes effect straight away, in a call as well as out of one.</source>
        <translation>Ændringer her træder i kraft med det samme, både under et opkald og uden for et.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Gendan standarder</translation>
    </message>
    <message>
        <source>Back to the system&apos;s own devices, the ringtone the phone came with, and the volumes it started at</source>
        <translation>Tilbage til systemets egne enheder, den medfølgende ringetone og de oprindelige lydstyrker</translation>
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
        <translation>Tilbydes i denne rækkefølge. Den anden ende vælger blandt det, du tilbyder.</translation>
    </message>
    <message>
        <source>wideband</source>
        <translation>bredbånd</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flyt op</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Flyt ned</translation>
    </message>
    <message>
        <source>These are agreed when a call starts, so a change applies from your next call.</source>
        <translation>Disse aftales, når et opkald starter, så en ændring gælder fra dit næste opkald.</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>Banken på</translation>
    </message>
    <message>
        <source>What happens when somebody rings while you are already on a call. An intercom page from your own switch always comes through — that is how a call placed from a CTI panel reaches this phone.</source>
        <translation>Hvad der sker, når nogen ringer, mens du allerede er i et opkald. Et samtaleanlægsopkald fra din egen central kommer altid igennem — sådan når et opkald, der er sat i gang fra et CTI-panel, frem til denne telefon.</translation>
    </message>
    <message>
        <source>Autodial</source>
        <translation>Automatisk genopkald</translation>
    </message>
    <message>
        <source>When a call cannot get through, the card offers to keep dialling until it does.</source>
        <translation>Når et opkald ikke kan komme igennem, tilbyder kortet at blive ved med at ringe op, til det lykkes.</translation>
    </message>
    <message numerus="yes">
        <source>Wait between attempts: %n second(s)</source>
        <translation>
            <numerusform>Ventetid mellem forsøg: %n sekund</numerusform>
            <numerusform>Ventetid mellem forsøg: %n sekunder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give up after: %n minute(s)</source>
        <translation>
            <numerusform>Giv op efter: %n minut</numerusform>
            <numerusform>Giv op efter: %n minutter</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historik</translation>
    </message>
    <message>
        <source>A call log is evidence, so nothing is removed from it unless you say so here.</source>
        <translation>En opkaldslog er dokumentation, så intet fjernes fra den, medmindre du siger det her.</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Opbevaringsperiode</translation>
    </message>
    <message>
        <source>Clear the call history</source>
        <translation>Ryd opkaldshistorikken</translation>
    </message>
    <message>
        <source>Deletes every call at once, whatever the period above says.</source>
        <translation>Sletter alle opkald på én gang, uanset perioden ovenfor.</translation>
    </message>
    <message>
        <source>Clear the call history?</source>
        <translation>Ryd opkaldshistorikken?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Every call is deleted. Nothing else is affected.</source>
        <translation>Alle opkald slettes. Intet andet påvirkes.</translation>
    </message>
</context>
<context>
    <name>Telephone</name>
    <message>
        <source>Accounts</source>
        <translation>Konti</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Enheder</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Opkald</translation>
    </message>
    <message>
        <source>Contacts and calls</source>
        <translation>Kontakter og opkald</translation>
    </message>
</context>
</TS>
