<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BarPage</name>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Stumm aus</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Aufnahme fortsetzen</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Aufnahme pausieren</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Vermitteln…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Mit %1 zusammenschalten</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Alle zusammenschalten</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Auflegen</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Anruf über %1</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>„Nicht stören“ ist an – jeder eingehende Anruf wird abgewiesen. Zum Ausschalten klicken.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Nicht stören: jeden eingehenden Anruf abweisen</translation>
    </message>
</context>
<context>
    <name>Dialler</name>
    <message>
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Nummer löschen</translation>
    </message>
    <message>
        <source>Show the last calls</source>
        <translation>Letzte Anrufe anzeigen</translation>
    </message>
    <message>
        <source>Hide the last calls</source>
        <translation>Letzte Anrufe ausblenden</translation>
    </message>
    <message>
        <source>Hide the dialling keys</source>
        <translation>Wähltasten ausblenden</translation>
    </message>
    <message>
        <source>Show the dialling keys</source>
        <translation>Wähltasten anzeigen</translation>
    </message>
    <message>
        <source>Trying again shortly.</source>
        <translation>Gleich neuer Versuch.</translation>
    </message>
    <message>
        <source>This phone is not set up yet. Open Settings to add your account.</source>
        <translation>Dieses Telefon ist noch nicht eingerichtet. Öffnen Sie die Einstellungen, um Ihr Konto hinzuzufügen.</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Anruf über %1</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Nicht stören</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>„Nicht stören“ ist an – jeder eingehende Anruf wird abgewiesen. Zum Ausschalten klicken.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Nicht stören: jeden eingehenden Anruf abweisen</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Aufnehmen</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Aufnahme fortsetzen</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Aufnahme pausieren</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Annehmen</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Abweisen</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Stumm aus</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Halten</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Alle auflegen</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Auflegen</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Vermitteln…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Mit %1 zusammenschalten</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Alle zusammenschalten</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Hide keypad</source>
        <translation>Tastenfeld ausblenden</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Tastenfeld</translation>
    </message>
    <message>
        <source>Not while the call is on hold.</source>
        <translation>Nicht, während der Anruf gehalten wird.</translation>
    </message>
    <message>
        <source>Keep trying</source>
        <translation>Weiter versuchen</translation>
    </message>
    <message>
        <source>Stop trying</source>
        <translation>Nicht mehr versuchen</translation>
    </message>
    <message>
        <source>Keys go nowhere while they hold you.</source>
        <translation>Tasten kommen nicht an, solange Sie gehalten werden.</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Hört mit</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Konferenz</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>Diesen Anruf aufnehmen?</translation>
    </message>
    <message>
        <source>Not this one</source>
        <translation>Diesen nicht</translation>
    </message>
    <message>
        <source>Transferred by %1</source>
        <translation>Vermittelt von %1</translation>
    </message>
    <message>
        <source>Ringing %1…</source>
        <translation>%1 klingelt…</translation>
    </message>
    <message>
        <source>Transferring to %1…</source>
        <translation>Vermittle an %1…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>has you on hold</source>
        <translation>hält Sie</translation>
    </message>
    <message>
        <source>Your microphone is off.</source>
        <translation>Ihr Mikrofon ist aus.</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Eingehender Anruf</translation>
    </message>
    <message>
        <source>Hold and answer</source>
        <translation>Halten und annehmen</translation>
    </message>
    <message>
        <source>End and answer</source>
        <translation>Beenden und annehmen</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Ablehnen</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>Im Gespräch mit %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Anrufliste</translation>
    </message>
</context>
<context>
    <name>HistoryAct</name>
    <message>
        <source>History</source>
        <translation>Anrufliste</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <source>History</source>
        <translation>Anrufliste</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>filter, several calls</comment>
        <translation>Verpasst</translation>
    </message>
    <message>
        <source>Declined</source>
        <comment>filter, several calls</comment>
        <extracomment>Incoming calls this telephone refused, by Reject or by do not disturb.</extracomment>
        <translation>Abgelehnt</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>filter, several calls</comment>
        <translation>Eingehend</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>filter, several calls</comment>
        <translation>Ausgehend</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Alle Anrufe</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>one call</comment>
        <translation>Eingehend</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>one call</comment>
        <translation>Ausgehend</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>one call</comment>
        <translation>Verpasst</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>one call</comment>
        <translation>Keine Antwort</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Abgelehnt</translation>
    </message>
    <message>
        <source>Busy or declined</source>
        <translation>Besetzt oder abgelehnt</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Anderswo angenommen</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Nicht durchgekommen</translation>
    </message>
    <message>
        <source>Answered by the switch</source>
        <translation>Von der Telefonanlage angenommen</translation>
    </message>
    <message>
        <source>Answered automatically</source>
        <translation>Automatisch angenommen</translation>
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
        <translation>Gestern, %1</translation>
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
            <numerusform>%n Versuch</numerusform>
            <numerusform>%n Versuche</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — this line is gone; the call goes out on the current one</source>
        <translation>%1 – diese Leitung gibt es nicht mehr; der Anruf läuft über die aktuelle</translation>
    </message>
    <message>
        <source>The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.</source>
        <translation>Die Anrufliste kann nicht geöffnet werden, daher lassen sich die letzten Anrufe nicht anzeigen. Das Telefon funktioniert wie gewohnt.</translation>
    </message>
    <message>
        <source>No calls match what you typed.</source>
        <translation>Keine Anrufe passen zu Ihrer Eingabe.</translation>
    </message>
    <message>
        <source>No calls of that kind yet.</source>
        <translation>Noch keine Anrufe dieser Art.</translation>
    </message>
    <message>
        <source>No calls yet. Every call you make or take will be listed here.</source>
        <translation>Noch keine Anrufe. Jeder Anruf, den Sie tätigen oder annehmen, erscheint hier.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Suche leeren</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Zu Kontakten hinzufügen</translation>
    </message>
    <message>
        <source>Listen to the recording</source>
        <translation>Aufnahme anhören</translation>
    </message>
    <message>
        <source>Delete this call</source>
        <translation>Diesen Anruf löschen</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Anrufen</translation>
    </message>
    <message>
        <source>Show earlier calls</source>
        <translation>Frühere Anrufe anzeigen</translation>
    </message>
    <message>
        <source>Delete this call?</source>
        <translation>Diesen Anruf löschen?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>The call to %1 leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.</source>
        <translation>Der Anruf mit %1 wird aus der Anrufliste entfernt und lässt sich nicht zurückholen. Eine Aufnahme davon, falls vorhanden, bleibt in der Bibliothek.</translation>
    </message>
</context>
<context>
    <name>SettingsAccounts</name>
    <message>
        <source>Accounts</source>
        <translation>Konten</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>No accounts yet. Add the one your provider or administrator gave you.</source>
        <translation>Noch keine Konten. Fügen Sie das Konto hinzu, das Sie von Ihrem Anbieter oder Administrator erhalten haben.</translation>
    </message>
    <message>
        <source>Use this account</source>
        <translation>Dieses Konto verwenden</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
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
        <translation>Das Mikrofon Ihres Systems wird verwendet, bis dieses wieder angeschlossen ist.</translation>
    </message>
    <message>
        <source>Say something — this moves when the microphone hears you.</source>
        <translation>Sagen Sie etwas – dies bewegt sich, wenn das Mikrofon Sie hört.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Lautsprecher</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testen</translation>
    </message>
    <message>
        <source>Not while a call is up</source>
        <translation>Nicht während eines Anrufs</translation>
    </message>
    <message>
        <source>Your system&apos;s speakers are in use until these are plugged back in</source>
        <translation>Die Lautsprecher Ihres Systems werden verwendet, bis diese wieder angeschlossen sind</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Klingelton</translation>
    </message>
    <message>
        <source>Ring with a sound of your own</source>
        <translation>Mit eigenem Ton klingeln</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Choose a ringtone</source>
        <translation>Klingelton auswählen</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Audiodateien (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Same as the speakers</source>
        <translation>Wie die Lautsprecher</translation>
    </message>
    <message>
        <source>The ring goes to your speakers until this device is plugged back in.</source>
        <translation>Das Klingeln kommt über Ihre Lautsprecher, bis dieses Gerät wieder angeschlossen ist.</translation>
    </message>
    <message>
        <source>Other sounds</source>
        <translation>Andere Töne</translation>
    </message>
    <message>
        <source>The tones for a busy number, a call that has ended, and a call answered for you.</source>
        <translation>Die Töne für eine besetzte Nummer, einen beendeten Anruf und einen für Sie angenommenen Anruf.</translation>
    </message>
    <message>
        <source>Changing any of these takes effect straight away, in a call as well as out of one.</source>
        <translation>Änderungen hier wirken sofort, während eines Anrufs ebenso wie außerhalb.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Back to the system&apos;s own devices, the ringtone the phone came with, and the volumes it started at</source>
        <translation>Zurück zu den Geräten des Systems, dem mitgelieferten Klingelton und den ursprünglichen Lautstärken</translation>
    </message>
</context>
<context>
    <name>SettingsCalls</name>
    <message>
        <source>Audio formats</source>
        <translation>Audioformate</translation>
    </message>
    <message>
        <source>Offered in this order. The other end picks from what you offer.</source>
        <translation>In dieser Reihenfolge angeboten. Die Gegenstelle wählt aus Ihrem Angebot.</translation>
    </message>
    <message>
        <source>wideband</source>
        <translation>Breitband</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>These are agreed when a call starts, so a change applies from your next call.</source>
        <translation>Sie werden zu Beginn eines Anrufs ausgehandelt, daher gilt eine Änderung ab Ihrem nächsten Anruf.</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>Anklopfen</translation>
    </message>
    <message>
        <source>What happens when somebody rings while you are already on a call. An intercom page from your own switch always comes through — that is how a call placed from a CTI panel reaches this phone.</source>
        <translation>Was geschieht, wenn jemand anruft, während Sie bereits telefonieren. Eine Durchsage Ihrer eigenen Telefonanlage kommt immer durch – so erreicht ein Anruf, der über ein CTI-Panel ausgelöst wurde, dieses Telefon.</translation>
    </message>
    <message>
        <source>Autodial</source>
        <translation>Automatische Wahlwiederholung</translation>
    </message>
    <message>
        <source>When a call cannot get through, the card offers to keep dialling until it does.</source>
        <translation>Kommt ein Anruf nicht durch, bietet die Karte an, so lange zu wählen, bis er durchkommt.</translation>
    </message>
    <message numerus="yes">
        <source>Wait between attempts: %n second(s)</source>
        <translation>
            <numerusform>Pause zwischen Versuchen: %n Sekunde</numerusform>
            <numerusform>Pause zwischen Versuchen: %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give up after: %n minute(s)</source>
        <translation>
            <numerusform>Aufgeben nach: %n Minute</numerusform>
            <numerusform>Aufgeben nach: %n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Anrufliste</translation>
    </message>
    <message>
        <source>A call log is evidence, so nothing is removed from it unless you say so here.</source>
        <translation>Eine Anrufliste ist ein Nachweis, daher wird nichts daraus entfernt, außer Sie legen es hier fest.</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Aufbewahrungsdauer</translation>
    </message>
    <message>
        <source>Clear the call history</source>
        <translation>Anrufliste leeren</translation>
    </message>
    <message>
        <source>Deletes every call at once, whatever the period above says.</source>
        <translation>Löscht alle Anrufe auf einmal, unabhängig von der Dauer oben.</translation>
    </message>
    <message>
        <source>Clear the call history?</source>
        <translation>Anrufliste leeren?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Every call is deleted. Nothing else is affected.</source>
        <translation>Alle Anrufe werden gelöscht. Sonst ist nichts betroffen.</translation>
    </message>
</context>
<context>
    <name>Telephone</name>
    <message>
        <source>Accounts</source>
        <translation>Konten</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Geräte</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Anrufe</translation>
    </message>
    <message>
        <source>Contacts and calls</source>
        <translation>Kontakte und Anrufe</translation>
    </message>
</context>
</TS>
