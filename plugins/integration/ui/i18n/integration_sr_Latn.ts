<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_RS">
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
        <translation>Iseci</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiraj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Nalepi</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Izaberi sve</translation>
    </message>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Sačuvano — kucajte da ga zamenite</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Vebhukovi</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Obaveštavaj drugi sistem o pozivima</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Za svaki događaj koji označite ispod šalje se zahtev.</translation>
    </message>
    <message>
        <source>Address, for example </source>
        <translation>Adresa, na primer </translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metod</translation>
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
        <translation>Šablon upita</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Ovaj telefon ne zna: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Na primer: %1</translation>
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
        <translation>Vrednost zaglavlja</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Pošalji probni događaj</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Šalje jedan događaj za poziv koji se nikada nije desio.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Lokalno upravljanje</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Dozvoli drugim programima na ovom računaru da upravljaju telefonom</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below, it may read and it may control calls: anything that can run a program here can pick up your telephone. With a token, it can also change what is stored.</source>
        <translation>Mali veb-interfejs koji odgovara samo ovom računaru — ništa na mreži ne može da mu pristupi. Bez tokena ispod može da čita i da upravlja pozivima: sve što može da pokrene program ovde može da podigne vašu slušalicu. Sa tokenom može i da menja ono što je sačuvano.</translation>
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
        <translation>Pristup</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Otvori stranicu samog API-ja</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Adresa odgovara spiskom svega što nudi, na engleskom, sa vezama koje možete pratiti iz pregledača.</translation>
    </message>
</context>
</TS>
