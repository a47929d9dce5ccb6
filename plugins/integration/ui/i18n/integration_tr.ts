<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Entegrasyon</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Cut</source>
        <translation>Kes</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Yapıştır</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tümünü seç</translation>
    </message>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Kaydedildi — değiştirmek için yazın</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhook&apos;lar</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Aramaları başka bir sisteme bildir</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Aşağıda işaretlediğiniz her olay için bir istek gönderilir.</translation>
    </message>
    <message>
        <source>Address, for example </source>
        <translation>Adres, örneğin </translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Yöntem</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Olaylar</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Sorgu şablonu</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Bu telefon bunu tanımıyor: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Örneğin: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Şunları kullanabilirsiniz: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Yetkilendirme</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Başlık adı</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Başlık değeri</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Deneme olayı gönder</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Hiç gerçekleşmemiş bir arama için bir olay gönderir.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Yerel denetim</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Bu bilgisayardaki diğer programların telefonu yönetmesine izin ver</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below, it may read and it may control calls: anything that can run a program here can pick up your telephone. With a token, it can also change what is stored.</source>
        <translation>Yalnızca bu bilgisayara yanıt veren küçük bir web arayüzü — ağdaki hiçbir şey ona ulaşamaz. Aşağıda bir belirteç olmadan okuyabilir ve aramaları denetleyebilir: burada program çalıştırabilen her şey telefonunuzu açabilir. Belirteçle, saklanan verileri de değiştirebilir.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Bağlantı noktası</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Belirteç</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Erişim</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>API&apos;nin kendi sayfasını aç</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>Adres, sunduğu her şeyin listesiyle, İngilizce ve bir tarayıcıdan izleyebileceğiniz bağlantılarla yanıt verir.</translation>
    </message>
</context>
</TS>
