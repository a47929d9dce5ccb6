<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Integracija</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Cut</source>
        <translation>Izreži</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Zalijepi</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Odaberi sve</translation>
    </message>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Spremljeno — tipkajte da ga zamijenite</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhookovi</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Obavještavaj drugi sustav o pozivima</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Za svaki događaj koji označite ispod šalje se zahtjev.</translation>
    </message>
    <message>
        <source>Address, for example </source>
        <translation>Adresa, na primjer </translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metoda</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Događaji</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Predložak upita</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Ovaj telefon ne zna: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Na primjer: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Možete koristiti: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorizacija</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Naziv zaglavlja</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Vrijednost zaglavlja</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Pošalji probni događaj</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Šalje jedan događaj za poziv koji se nikad nije dogodio.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Lokalno upravljanje</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Dopusti drugim programima na ovom računalu da upravljaju telefonom</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below, it may read and it may control calls: anything that can run a program here can pick up your telephone. With a token, it can also change what is stored.</source>
        <translation>Malo web-sučelje koje odgovara samo ovom računalu — ništa na mreži ne može mu pristupiti. Bez tokena ispod može čitati i upravljati pozivima: sve što ovdje može pokrenuti program može podići vašu slušalicu. S tokenom može i mijenjati ono što je spremljeno.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Priključak</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Pristup</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Otvori stranicu samog API-ja</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Adresa odgovara popisom svega što nudi, na engleskom, s poveznicama koje možete pratiti iz preglednika.</translation>
    </message>
</context>
</TS>
