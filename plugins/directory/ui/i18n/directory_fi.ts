<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>ContactsAct</name>
    <message>
        <source>Contacts</source>
        <translation>Yhteystiedot</translation>
    </message>
</context>
<context>
    <name>ContactsTab</name>
    <message>
        <source>Contacts</source>
        <translation>Yhteystiedot</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linja</translation>
    </message>
    <message>
        <source>The address book cannot be opened, so contacts cannot be shown or changed. The phone works as usual.</source>
        <translation>Osoitekirjaa ei voi avata, joten yhteystietoja ei voi näyttää eikä muuttaa. Puhelin toimii tavalliseen tapaan.</translation>
    </message>
    <message>
        <source>No contacts yet. Add somebody, and their calls will arrive with their name.</source>
        <translation>Ei vielä yhteystietoja. Lisää joku, niin hänen puhelunsa tulevat nimen kanssa.</translation>
    </message>
    <message>
        <source>Nothing here matches that.</source>
        <translation>Mikään ei vastaa hakua.</translation>
    </message>
    <message>
        <source>%1 — this line is gone; calls go out on the current one</source>
        <translation>%1 — tätä linjaa ei enää ole; puhelut lähtevät nykyiseltä linjalta</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>A contact needs a name.</source>
        <translation>Yhteystieto tarvitsee nimen.</translation>
    </message>
    <message>
        <source>A contact needs a number.</source>
        <translation>Yhteystieto tarvitsee numeron.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hae</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Tyhjennä haku</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Lisää</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Muokkaa</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Soita</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>of a person</comment>
        <translation>Nimi</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numero</translation>
    </message>
    <message>
        <source>Delete this contact?</source>
        <translation>Poistetaanko tämä yhteystieto?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>%1 will be deleted. Calls already in the history keep the number.</source>
        <translation>%1 poistetaan. Historiassa jo olevat puhelut säilyttävät numeron.</translation>
    </message>
</context>
<context>
    <name>Directory</name>
    <message>
        <source>Contacts and calls</source>
        <translation>Yhteystiedot ja puhelut</translation>
    </message>
</context>
</TS>
