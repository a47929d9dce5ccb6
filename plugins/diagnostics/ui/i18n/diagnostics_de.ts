<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Diagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnose</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Zähler</translation>
    </message>
</context>
<context>
    <name>DiagnosticsBody</name>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>bereit</translation>
    </message>
    <message>
        <source>dialling</source>
        <translation>wählt</translation>
    </message>
    <message>
        <source>ringing out</source>
        <translation>klingelt (abgehend)</translation>
    </message>
    <message>
        <source>ringing in</source>
        <translation>klingelt (eingehend)</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>verbunden</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>beendet</translation>
    </message>
    <message>
        <source>%1:%2</source>
        <translation>%1:%2</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>unbekannt</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 · %2 · %3</source>
        <translation>%1 · %2 · %3</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>No codec negotiated yet</source>
        <translation>Noch kein Codec ausgehandelt</translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>%1 · encrypted</source>
        <translation>%1 · verschlüsselt</translation>
    </message>
    <message>
        <source>%1 · sending payload %2, receiving %3</source>
        <translation>%1 · sendet Payload %2, empfängt %3</translation>
    </message>
    <message>
        <source>%1 (%2 in all)</source>
        <translation>%1 (insgesamt %2)</translation>
    </message>
    <message>
        <source>Registrations accepted</source>
        <translation>Registrierungen angenommen</translation>
    </message>
    <message>
        <source>Registrations refused</source>
        <translation>Registrierungen abgelehnt</translation>
    </message>
    <message>
        <source>Calls arrived</source>
        <translation>Anrufe eingegangen</translation>
    </message>
    <message>
        <source>Calls placed</source>
        <translation>Anrufe getätigt</translation>
    </message>
    <message>
        <source>Calls answered</source>
        <translation>Anrufe angenommen</translation>
    </message>
    <message>
        <source>Calls missed</source>
        <translation>Anrufe verpasst</translation>
    </message>
    <message>
        <source>Calls refused</source>
        <translation>Anrufe abgewiesen</translation>
    </message>
    <message>
        <source>Calls failed</source>
        <translation>Anrufe fehlgeschlagen</translation>
    </message>
    <message>
        <source>Requests to this phone</source>
        <translation>Anfragen an dieses Telefon</translation>
    </message>
    <message>
        <source>Requests turned away</source>
        <translation>Anfragen abgewiesen</translation>
    </message>
    <message>
        <source>Webhooks delivered</source>
        <translation>Webhooks zugestellt</translation>
    </message>
    <message>
        <source>Webhooks failed</source>
        <translation>Webhooks fehlgeschlagen</translation>
    </message>
    <message>
        <source>Webhooks dropped</source>
        <translation>Webhooks verworfen</translation>
    </message>
    <message>
        <source>No calls at the moment.</source>
        <translation>Zurzeit keine Anrufe.</translation>
    </message>
    <message>
        <source>Nothing here matches what you typed.</source>
        <translation>Nichts hier passt zu Ihrer Eingabe.</translation>
    </message>
    <message>
        <source>Nothing yet. This window starts empty every time it is opened.</source>
        <translation>Noch nichts. Dieses Fenster beginnt bei jedem Öffnen leer.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Anrufe</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Calls are kept until this window is closed.</source>
        <translation>Anrufe bleiben erhalten, bis dieses Fenster geschlossen wird.</translation>
    </message>
    <message>
        <source>from %1 over %2</source>
        <translation>von %1 über %2</translation>
    </message>
    <message>
        <source>to %1 over %2</source>
        <translation>an %1 über %2</translation>
    </message>
    <message>
        <source>Copy the message</source>
        <translation>Nachricht kopieren</translation>
    </message>
    <message numerus="yes">
        <source>%n older message(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n ältere Nachricht verworfen, um dieses Fenster klein zu halten.</numerusform>
            <numerusform>%n ältere Nachrichten verworfen, um dieses Fenster klein zu halten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n older call(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n älterer Anruf verworfen, um dieses Fenster klein zu halten.</numerusform>
            <numerusform>%n ältere Anrufe verworfen, um dieses Fenster klein zu halten.</numerusform>
        </translation>
    </message>
    <message>
        <source>No audio yet</source>
        <translation>Noch kein Audio</translation>
    </message>
    <message>
        <source>The audio has stopped; these are its last figures.</source>
        <translation>Das Audio ist beendet; dies sind seine letzten Werte.</translation>
    </message>
    <message>
        <source>RTP %1 → %2</source>
        <translation>RTP %1 → %2</translation>
    </message>
    <message>
        <source>Sent: %1 packets, %2, %3 lost</source>
        <translation>Gesendet: %1 Pakete, %2, %3 verloren</translation>
    </message>
    <message>
        <source>Received: %1 packets, %2, %3 lost, %4 discarded</source>
        <translation>Empfangen: %1 Pakete, %2, %3 verloren, %4 verworfen</translation>
    </message>
    <message>
        <source>Jitter %1 · round trip %2</source>
        <translation>Jitter %1 · Umlaufzeit %2</translation>
    </message>
    <message>
        <source>The loss figure for what was sent is the far end&apos;s report, not ours.</source>
        <translation>Der Verlustwert für Gesendetes stammt aus dem Bericht der Gegenstelle, nicht von uns.</translation>
    </message>
    <message>
        <source>Totals since start</source>
        <translation>Summen seit dem Start</translation>
    </message>
</context>
<context>
    <name>SettingsDiagnostics</name>
    <message>
        <source>The path is on the clipboard</source>
        <translation>Der Pfad ist in der Zwischenablage</translation>
    </message>
    <message>
        <source>Debugging</source>
        <translation>Fehlersuche</translation>
    </message>
    <message>
        <source>Open the diagnostics</source>
        <translation>Diagnose öffnen</translation>
    </message>
    <message>
        <source>Every SIP message this phone sends or receives, while it is happening, with the audio statistics of the calls that are up. It collects only while it is open and keeps nothing after it closes.</source>
        <translation>Jede SIP-Nachricht, die dieses Telefon sendet oder empfängt, in Echtzeit, mit der Audiostatistik der laufenden Anrufe. Es sammelt nur, solange es geöffnet ist, und behält nach dem Schließen nichts.</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Protokollierung</translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation>Detailgrad des Protokolls</translation>
    </message>
    <message>
        <source>Takes effect straight away, including on a call that is already up — which is the one you want the record of. The most detailed setting writes down every SIP message; it is large, and passwords are removed from it before anything is written, so the file is safe to send with a support request.</source>
        <translation>Wirkt sofort, auch bei einem bereits laufenden Anruf – genau dem, den Sie aufgezeichnet haben möchten. Die ausführlichste Stufe schreibt jede SIP-Nachricht mit; das ergibt viel, und Passwörter werden vor dem Schreiben entfernt, sodass die Datei gefahrlos mit einer Supportanfrage verschickt werden kann.</translation>
    </message>
    <message>
        <source>Send a copy to the system log</source>
        <translation>Kopie an das Systemprotokoll senden</translation>
    </message>
    <message>
        <source>For a machine whose logs are collected centrally. The file below is written either way, and it is the one to attach to a support request.</source>
        <translation>Für einen Rechner, dessen Protokolle zentral gesammelt werden. Die Datei unten wird in jedem Fall geschrieben, und sie ist es, die Sie einer Supportanfrage anhängen.</translation>
    </message>
    <message>
        <source>To read it</source>
        <translation>Zum Lesen</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Datenbank</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Aufnahmen</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Clear the log just before you reproduce a problem. Clearing cannot be undone.</source>
        <translation>Leeren Sie das Protokoll unmittelbar bevor Sie ein Problem nachstellen. Das Leeren lässt sich nicht rückgängig machen.</translation>
    </message>
</context>
</TS>
