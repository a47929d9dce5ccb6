<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>high</source>
        <comment>marks a red flag whose occurrences are serious unless the model says otherwise</comment>
        <translation>yüksek</translation>
    </message>
    <message>
        <source>deleted</source>
        <comment>marks a dictionary entry that is no longer offered</comment>
        <translation>silindi</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Sözlükler</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Bir konuşmanın hangi kategoriye konabileceği, hangi etiketlerle işaretlenebileceği veya hangi bayrakları alabileceği. Modellere gösterilen ve aralarından seçim yapmaları gereken listeler bunlardır; böylece bir yanıt her zaman daha sonra arayabileceğiniz bir şey olur.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <comment>a tick above the dictionaries, whether entries that are no longer offered are listed as well</comment>
        <translation>Silinenleri göster</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategoriler</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>Konuşmanın konusu; her konuşma için bir tane seçilir.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiketler</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Aynı konuşma için hepsi birden geçerli olabilecek etiketler.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Kırmızı bayraklar</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Birinin dikkatine değer şeyler. Bulunan her biri, bulunduğu sözcüklerle birlikte saklanır.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Talimatlar</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>Her isteme yanıtın biçimi ve yazılacağı dil hakkında eklenenler. Sözlükler doldurulduğunda programın dili neyse o dilde yazılmıştır ve siz dili değiştirdiğinizde olduğu gibi kalır — onları yeniden yazan Baştan başla&apos;dır.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Varsayılanlar</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Tüm sözlükleri programla geldikleri hâline döndürür. Konuşmalarınızın zaten sınıflandırıldığı şeyler olduğu gibi kalır.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Varsayılanları geri yükle</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Sözlükler</translation>
    </message>
</context>
</TS>
