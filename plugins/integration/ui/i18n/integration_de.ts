<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Integration</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Gespeichert – zum Ersetzen tippen</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhooks</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Ein anderes System über Anrufe informieren</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Für jedes unten angekreuzte Ereignis wird eine Anfrage gesendet.</translation>
    </message>
    <message>
        <source>Address, for example </source>
        <translation>Adresse, zum Beispiel </translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Ereignisse</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Abfragevorlage</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Dieses Telefon kennt nicht: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Zum Beispiel: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Verfügbar: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorisierung</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Header-Name</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Header-Wert</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Testereignis senden</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Sendet ein Ereignis für einen Anruf, den es nie gab.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Lokale Steuerung</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Anderen Programmen auf diesem Rechner die Steuerung des Telefons erlauben</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below, it may read and it may control calls: anything that can run a program here can pick up your telephone. With a token, it can also change what is stored.</source>
        <translation>Eine kleine Web-Schnittstelle, die nur diesem Rechner antwortet – nichts im Netzwerk kann sie erreichen. Ohne Token unten darf sie lesen und Anrufe steuern: Alles, was hier ein Programm ausführen kann, kann Ihr Telefon abheben. Mit Token kann sie zusätzlich Gespeichertes ändern.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Zugriff</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Eigene Seite der API öffnen</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Die Adresse antwortet mit einer Liste von allem, was sie bereitstellt, auf Englisch und mit Links, denen Sie im Browser folgen können.</translation>
    </message>
</context>
</TS>
