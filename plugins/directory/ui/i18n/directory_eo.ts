<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo_001">
<context>
    <name>ContactsAct</name>
    <message>
        <source>Contacts</source>
        <translation>Kontaktoj</translation>
    </message>
</context>
<context>
    <name>ContactsTab</name>
    <message>
        <source>Contacts</source>
        <translation>Kontaktoj</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linio</translation>
    </message>
    <message>
        <source>The address book cannot be opened, so contacts cannot be shown or changed. The phone works as usual.</source>
        <translation>La adresaro ne povas esti malfermita, do kontaktoj ne povas esti montrataj aŭ ŝanĝataj. La telefono funkcias kiel kutime.</translation>
    </message>
    <message>
        <source>No contacts yet. Add somebody, and their calls will arrive with their name.</source>
        <translation>Ankoraŭ neniuj kontaktoj. Aldonu iun, kaj iliaj vokoj alvenos kun ilia nomo.</translation>
    </message>
    <message>
        <source>Nothing here matches that.</source>
        <translation>Nenio ĉi tie kongruas kun tio.</translation>
    </message>
    <message>
        <source>%1 — this line is gone; calls go out on the current one</source>
        <translation>%1 — ĉi tiu linio ne plu ekzistas; vokoj eliras per la nuna</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>A contact needs a name.</source>
        <translation>Kontakto bezonas nomon.</translation>
    </message>
    <message>
        <source>A contact needs a number.</source>
        <translation>Kontakto bezonas numeron.</translation>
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
        <source>Add</source>
        <translation>Aldoni</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redakti</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Voki</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>of a person</comment>
        <translation>Nomo</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Delete this contact?</source>
        <translation>Ĉu forigi ĉi tiun kontakton?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Forigi</translation>
    </message>
    <message>
        <source>%1 will be deleted. Calls already in the history keep the number.</source>
        <translation>%1 estos forigita. Vokoj jam en la historio konservas la numeron.</translation>
    </message>
</context>
<context>
    <name>Directory</name>
    <message>
        <source>Contacts and calls</source>
        <translation>Kontaktoj kaj vokoj</translation>
    </message>
</context>
</TS>
