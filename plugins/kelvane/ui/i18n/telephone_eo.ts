<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo_001">
<context>
    <name>BarPage</name>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Voki</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respondi</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Daŭrigi</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Atendigi</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Malsilentigi</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silentigi</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registri</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Daŭrigi registradon</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Paŭzigi registradon</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Transdoni…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Kunigi kun %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Kunigi ĉiujn</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Disigi</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rifuzi</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Fini</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Voki per %1</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Ne ĝeni estas ŝaltita — ĉiu envena voko estas rifuzata. Alklaku por malŝalti ĝin.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Ne ĝeni: rifuzi ĉiun envenan vokon</translation>
    </message>
</context>
<context>
    <name>Dialler</name>
    <message>
        <source>Call</source>
        <translation>Voki</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Vakigi la numeron</translation>
    </message>
    <message>
        <source>Show the last calls</source>
        <translation>Montri la lastajn vokojn</translation>
    </message>
    <message>
        <source>Hide the last calls</source>
        <translation>Kaŝi la lastajn vokojn</translation>
    </message>
    <message>
        <source>Hide the dialling keys</source>
        <translation>Kaŝi la ciferklavojn</translation>
    </message>
    <message>
        <source>Show the dialling keys</source>
        <translation>Montri la ciferklavojn</translation>
    </message>
    <message>
        <source>Trying again shortly.</source>
        <translation>Baldaŭ reprovante.</translation>
    </message>
    <message>
        <source>This phone is not set up yet. Open Settings to add your account.</source>
        <translation>Ĉi tiu telefono ankoraŭ ne estas agordita. Malfermu Agordojn por aldoni vian konton.</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Voki per %1</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Ne ĝeni</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Ne ĝeni estas ŝaltita — ĉiu envena voko estas rifuzata. Alklaku por malŝalti ĝin.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Ne ĝeni: rifuzi ĉiun envenan vokon</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Pli</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Paŭzita</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Registri</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Daŭrigi registradon</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Paŭzigi registradon</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Respondi</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rifuzi</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Malsilentigi</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silentigi</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Daŭrigi</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Atendigi</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Fini ĉiujn</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Fini</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Transdoni…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Kunigi kun %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Kunigi ĉiujn</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Disigi</translation>
    </message>
    <message>
        <source>Hide keypad</source>
        <translation>Kaŝi klavaron</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Klavaro</translation>
    </message>
    <message>
        <source>Not while the call is on hold.</source>
        <translation>Ne dum la voko estas atendigita.</translation>
    </message>
    <message>
        <source>Keep trying</source>
        <translation>Daŭre provi</translation>
    </message>
    <message>
        <source>Stop trying</source>
        <translation>Ĉesi provi</translation>
    </message>
    <message>
        <source>Keys go nowhere while they hold you.</source>
        <translation>Klavoj iras nenien, dum ili atendigas vin.</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Aŭskultante</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Konferenco</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>Ĉu registri ĉi tiun vokon?</translation>
    </message>
    <message>
        <source>Not this one</source>
        <translation>Ne ĉi tiun</translation>
    </message>
    <message>
        <source>Transferred by %1</source>
        <translation>Transdonita de %1</translation>
    </message>
    <message>
        <source>Ringing %1…</source>
        <translation>Sonorigante %1…</translation>
    </message>
    <message>
        <source>Transferring to %1…</source>
        <translation>Transdonante al %1…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>has you on hold</source>
        <translation>atendigis vin</translation>
    </message>
    <message>
        <source>Your microphone is off.</source>
        <translation>Via mikrofono estas malŝaltita.</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Envena voko</translation>
    </message>
    <message>
        <source>Hold and answer</source>
        <translation>Atendigi kaj respondi</translation>
    </message>
    <message>
        <source>End and answer</source>
        <translation>Fini kaj respondi</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rifuzi</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>En voko kun %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historio</translation>
    </message>
</context>
<context>
    <name>HistoryAct</name>
    <message>
        <source>History</source>
        <translation>Historio</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <source>History</source>
        <translation>Historio</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>filter, several calls</comment>
        <translation>Maltrafitaj</translation>
    </message>
    <message>
        <source>Declined</source>
        <comment>filter, several calls</comment>
        <extracomment>Incoming calls this telephone refused, by Reject or by do not disturb.</extracomment>
        <translation>Rifuzitaj</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>filter, several calls</comment>
        <translation>Envenaj</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>filter, several calls</comment>
        <translation>Eliraj</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Ĉiuj vokoj</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>one call</comment>
        <translation>Envena</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>one call</comment>
        <translation>Elira</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>one call</comment>
        <translation>Maltrafita</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>one call</comment>
        <translation>Neniu respondo</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Rifuzita</translation>
    </message>
    <message>
        <source>Busy or declined</source>
        <translation>Okupata aŭ rifuzita</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Respondita aliloke</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Ne trairis</translation>
    </message>
    <message>
        <source>Answered by the switch</source>
        <translation>Respondita de la centralo</translation>
    </message>
    <message>
        <source>Answered automatically</source>
        <translation>Respondita aŭtomate</translation>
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
        <translation>Hieraŭ, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A date of this year: each language orders day and month its own way.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>d MMMM</source>
        <translation>d&apos;-a de&apos; MMMM</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n provo</numerusform>
            <numerusform>%n provoj</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — this line is gone; the call goes out on the current one</source>
        <translation>%1 — ĉi tiu linio ne plu ekzistas; la voko eliras per la nuna</translation>
    </message>
    <message>
        <source>The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.</source>
        <translation>La vokhistorio ne povas esti malfermita, do lastatempaj vokoj ne povas esti montrataj. La telefono funkcias kiel kutime.</translation>
    </message>
    <message>
        <source>No calls match what you typed.</source>
        <translation>Neniuj vokoj kongruas kun tio, kion vi tajpis.</translation>
    </message>
    <message>
        <source>No calls of that kind yet.</source>
        <translation>Ankoraŭ neniuj vokoj de tiu speco.</translation>
    </message>
    <message>
        <source>No calls yet. Every call you make or take will be listed here.</source>
        <translation>Ankoraŭ neniuj vokoj. Ĉiu voko, kiun vi faras aŭ ricevas, estos listigita ĉi tie.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Serĉi</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Vakigi la serĉon</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Aldoni al kontaktoj</translation>
    </message>
    <message>
        <source>Listen to the recording</source>
        <translation>Aŭskulti la registraĵon</translation>
    </message>
    <message>
        <source>Delete this call</source>
        <translation>Forigi ĉi tiun vokon</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Voki</translation>
    </message>
    <message>
        <source>Show earlier calls</source>
        <translation>Montri pli fruajn vokojn</translation>
    </message>
    <message>
        <source>Delete this call?</source>
        <translation>Ĉu forigi ĉi tiun vokon?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Forigi</translation>
    </message>
    <message>
        <source>The call to %1 leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.</source>
        <translation>La voko al %1 forlasas la historion kaj ne povas esti revenigita. Registraĵo de ĝi, se ekzistas, restas en la biblioteko.</translation>
    </message>
</context>
<context>
    <name>SettingsAccounts</name>
    <message>
        <source>Accounts</source>
        <translation>Kontoj</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aldoni</translation>
    </message>
    <message>
        <source>No accounts yet. Add the one your provider or administrator gave you.</source>
        <translation>Ankoraŭ neniuj kontoj. Aldonu tiun, kiun via provizanto aŭ administranto donis al vi.</translation>
    </message>
    <message>
        <source>Use this account</source>
        <translation>Uzi ĉi tiun konton</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Malkonekti</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Konekti</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Movi supren</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Movi malsupren</translation>
    </message>
</context>
<context>
    <name>SettingsAudio</name>
    <message>
        <source>Microphone</source>
        <translation>Mikrofono</translation>
    </message>
    <message>
        <source>Your system&apos;s microphone is in use until this one is plugged back in.</source>
        <translation>La mikrofono de via sistemo estas uzata, ĝis ĉi tiu estos rekonektita.</translation>
    </message>
    <message>
        <source>Say something — this moves when the microphone hears you.</source>
        <translation>Diru ion — ĉi tio moviĝas, kiam la mikrofono aŭdas vin.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Laŭteco</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Laŭtparoliloj</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testi</translation>
    </message>
    <message>
        <source>Not while a call is up</source>
        <translation>Ne dum voko okazas</translation>
    </message>
    <message>
        <source>Your system&apos;s speakers are in use until these are plugged back in</source>
        <translation>La laŭtparoliloj de via sistemo estas uzataj, ĝis ĉi tiuj estos rekonektitaj</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Sonoro</translation>
    </message>
    <message>
        <source>Ring with a sound of your own</source>
        <translation>Sonori per via propra sono</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Ĉesi</translation>
    </message>
    <message>
        <source>Choose a ringtone</source>
        <translation>Elekti sonoron</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Sondosieroj (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Ĉiuj dosieroj (*)</translation>
    </message>
    <message>
        <source>Same as the speakers</source>
        <translation>Same kiel la laŭtparoliloj</translation>
    </message>
    <message>
        <source>The ring goes to your speakers until this device is plugged back in.</source>
        <translation>La sonoro iras al viaj laŭtparoliloj, ĝis ĉi tiu aparato estos rekonektita.</translation>
    </message>
    <message>
        <source>Other sounds</source>
        <translation>Aliaj sonoj</translation>
    </message>
    <message>
        <source>The tones for a busy number, a call that has ended, and a call answered for you.</source>
        <translation>La tonoj por okupata numero, finita voko, kaj voko respondita por vi.</translation>
    </message>
    <message>
        <source>Changing any of these takes effect straight away, in a call as well as out of one.</source>
        <translation>Ŝanĝi iun ajn el ĉi tiuj efikas tuj, dum voko same kiel ekster ĝi.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restarigi defaŭltojn</translation>
    </message>
    <message>
        <source>Back to the system&apos;s own devices, the ringtone the phone came with, and the volumes it started at</source>
        <translation>Reen al la propraj aparatoj de la sistemo, la sonoro, kun kiu la telefono venis, kaj la komencaj laŭtecoj</translation>
    </message>
</context>
<context>
    <name>SettingsCalls</name>
    <message>
        <source>Audio formats</source>
        <translation>Sonformatoj</translation>
    </message>
    <message>
        <source>Offered in this order. The other end picks from what you offer.</source>
        <translation>Proponataj en ĉi tiu ordo. La alia flanko elektas el tio, kion vi proponas.</translation>
    </message>
    <message>
        <source>wideband</source>
        <translation>larĝbenda</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Movi supren</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Movi malsupren</translation>
    </message>
    <message>
        <source>These are agreed when a call starts, so a change applies from your next call.</source>
        <translation>Ĉi tiuj estas interkonsentataj, kiam voko komenciĝas, do ŝanĝo validas ekde via sekva voko.</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>Voko atendanta</translation>
    </message>
    <message>
        <source>What happens when somebody rings while you are already on a call. An intercom page from your own switch always comes through — that is how a call placed from a CTI panel reaches this phone.</source>
        <translation>Kio okazas, kiam iu vokas, dum vi jam estas en voko. Interfona voko de via propra centralo ĉiam trairas — tiel voko farita el CTI-panelo atingas ĉi tiun telefonon.</translation>
    </message>
    <message>
        <source>Autodial</source>
        <translation>Aŭtomata revoko</translation>
    </message>
    <message>
        <source>When a call cannot get through, the card offers to keep dialling until it does.</source>
        <translation>Kiam voko ne povas trairi, la karto proponas daŭre voki, ĝis ĝi sukcesos.</translation>
    </message>
    <message numerus="yes">
        <source>Wait between attempts: %n second(s)</source>
        <translation>
            <numerusform>Atendo inter provoj: %n sekundo</numerusform>
            <numerusform>Atendo inter provoj: %n sekundoj</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give up after: %n minute(s)</source>
        <translation>
            <numerusform>Rezigni post: %n minuto</numerusform>
            <numerusform>Rezigni post: %n minutoj</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historio</translation>
    </message>
    <message>
        <source>A call log is evidence, so nothing is removed from it unless you say so here.</source>
        <translation>Vokprotokolo estas pruvo, do nenio estas forigita el ĝi, krom se vi diras tion ĉi tie.</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Konserva periodo</translation>
    </message>
    <message>
        <source>Clear the call history</source>
        <translation>Vakigi la vokhistorion</translation>
    </message>
    <message>
        <source>Deletes every call at once, whatever the period above says.</source>
        <translation>Forigas ĉiun vokon samtempe, kion ajn diras la supra periodo.</translation>
    </message>
    <message>
        <source>Clear the call history?</source>
        <translation>Ĉu vakigi la vokhistorion?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vakigi</translation>
    </message>
    <message>
        <source>Every call is deleted. Nothing else is affected.</source>
        <translation>Ĉiu voko estas forigita. Nenio alia estas tuŝita.</translation>
    </message>
</context>
<context>
    <name>Telephone</name>
    <message>
        <source>Accounts</source>
        <translation>Kontoj</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Aparatoj</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Vokoj</translation>
    </message>
    <message>
        <source>Contacts and calls</source>
        <translation>Kontaktoj kaj vokoj</translation>
    </message>
</context>
</TS>
