<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>ContactsAct</name>
    <message>
        <source>Contacts</source>
        <translation>Kişiler</translation>
    </message>
</context>
<context>
    <name>ContactsTab</name>
    <message>
        <source>Contacts</source>
        <translation>Kişiler</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Hat</translation>
    </message>
    <message>
        <source>The address book cannot be opened, so contacts cannot be shown or changed. The phone works as usual.</source>
        <translation>Adres defteri açılamıyor, bu yüzden kişiler gösterilemiyor veya değiştirilemiyor. Telefon her zamanki gibi çalışıyor.</translation>
    </message>
    <message>
        <source>No contacts yet. Add somebody, and their calls will arrive with their name.</source>
        <translation>Henüz kişi yok. Birini ekleyin; aramaları adıyla birlikte gelsin.</translation>
    </message>
    <message>
        <source>Nothing here matches that.</source>
        <translation>Buradaki hiçbir şey bununla eşleşmiyor.</translation>
    </message>
    <message>
        <source>%1 — this line is gone; calls go out on the current one</source>
        <translation>%1 — bu hat artık yok; aramalar geçerli hattan yapılır</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>A contact needs a name.</source>
        <translation>Bir kişinin adı olmalı.</translation>
    </message>
    <message>
        <source>A contact needs a number.</source>
        <translation>Bir kişinin numarası olmalı.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Aramayı temizle</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Name</source>
        <comment>of a person</comment>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numara</translation>
    </message>
    <message>
        <source>Delete this contact?</source>
        <translation>Bu kişi silinsin mi?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>%1 will be deleted. Calls already in the history keep the number.</source>
        <translation>%1 silinecek. Geçmişteki aramalar numarayı korur.</translation>
    </message>
</context>
<context>
    <name>Directory</name>
    <message>
        <source>Contacts and calls</source>
        <translation>Kişiler ve aramalar</translation>
    </message>
</context>
</TS>
