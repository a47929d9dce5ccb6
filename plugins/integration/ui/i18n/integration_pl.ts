<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Integracja</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Zapisano — zacznij pisać, aby zastąpić</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhooki</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Informuj inny system o połączeniach</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Dla każdego zaznaczonego poniżej zdarzenia wysyłane jest żądanie.</translation>
    </message>
    <message>
        <source>Address, for example </source>
        <translation>Adres, na przykład </translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metoda</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Zdarzenia</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Szablon zapytania</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Ten telefon nie zna: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Na przykład: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Możesz użyć: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autoryzacja</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Nazwa nagłówka</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Wartość nagłówka</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Wyślij zdarzenie testowe</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Wysyła jedno zdarzenie dotyczące połączenia, którego nigdy nie było.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Sterowanie lokalne</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Pozwól innym programom na tym komputerze sterować telefonem</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below, it may read and it may control calls: anything that can run a program here can pick up your telephone. With a token, it can also change what is stored.</source>
        <translation>Mały interfejs sieciowy, który odpowiada tylko temu komputerowi — nic w sieci nie ma do niego dostępu. Bez tokenu poniżej może odczytywać dane i sterować połączeniami: wszystko, co może uruchomić tu program, może odebrać Twój telefon. Z tokenem może też zmieniać zapisane dane.</translation>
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
        <translation>Dostęp</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Otwórz stronę API</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Pod tym adresem dostępna jest lista wszystkiego, co udostępnia, po angielsku, z linkami, które można otworzyć w przeglądarce.</translation>
    </message>
</context>
</TS>
