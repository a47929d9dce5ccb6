<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Integrare</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Cut</source>
        <translation>Decupare</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiere</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lipire</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selectare totală</translation>
    </message>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Salvat — tastați pentru a-l înlocui</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhookuri</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Informarea altui sistem despre apeluri</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Se trimite o cerere pentru fiecare eveniment bifat mai jos.</translation>
    </message>
    <message>
        <source>Address, for example </source>
        <translation>Adresă, de exemplu </translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metodă</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Evenimente</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresă</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Șablon de interogare</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Acest telefon nu cunoaște: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>De exemplu: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Puteți folosi: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorizare</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Nume antet</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Valoare antet</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Trimitere eveniment de test</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Trimite un eveniment pentru un apel care nu a avut loc niciodată.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Control local</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Permiterea controlului telefonului de către alte programe de pe acest computer</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below, it may read and it may control calls: anything that can run a program here can pick up your telephone. With a token, it can also change what is stored.</source>
        <translation>O mică interfață web care răspunde doar acestui computer — nimic din rețea nu o poate accesa. Fără un token mai jos, poate citi și poate controla apelurile: orice poate rula un program aici poate răspunde la telefonul dumneavoastră. Cu un token, poate modifica și ce este stocat.</translation>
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
        <translation>Acces</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Deschidere pagina proprie a API-ului</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Adresa răspunde cu o listă a tot ce oferă, în engleză, cu linkuri pe care le puteți urma dintr-un browser.</translation>
    </message>
</context>
</TS>
