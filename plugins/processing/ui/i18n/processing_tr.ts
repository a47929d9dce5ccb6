<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Processing</source>
        <translation>İşleme</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Bu konuşma şu anda yazıya dökülüyor.</translation>
    </message>
    <message>
        <source>%1…</source>
        <comment>a prompt that needs a question typed before it can run</comment>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <comment>the whole answer, as the button at the top does</comment>
        <translation>Bu yanıtı kopyala</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <comment>the request the phone sent and the answer it got back, as JSON; kept for an hour</comment>
        <translation>Modelle yapılan alışverişi kopyala</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <comment>one entry of a model&apos;s answer, such as a red flag, an action or a quotation</comment>
        <translation>Bu satırı kopyala</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <comment>shown while a model is still working on this conversation</comment>
        <translation>Üzerinde çalışılıyor…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Model bu konuşmada kırmızı bayrak bulmadı.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Model bu konuşma hakkında hiçbir şey yazmadı.</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>puts what a model wrote on the clipboard</comment>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Farklı kaydet…</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>throws away what a model wrote about this conversation</comment>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Bu silinsin mi?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>%1 silinecek. Konuşma ve dökümü saklanır ve bunu yeniden isteyebilirsiniz. Silme işlemi geri alınamaz.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Sor</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Sorunuz</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Model bu konuşmaya dayanarak yanıt verir.</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Yanıtı kaydet</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Metin dosyaları (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>İşleme</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Processing</source>
        <translation>İşleme</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <comment>the one switch that lets the rules below run</comment>
        <translation>Konuşmaları otomatik olarak işle</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Kapalıyken, siz kayıtlar penceresinde istemedikçe hiçbir şey olmaz. Açıkken aşağıdaki kurallar çalışır — bir konuşmayı kimse bir şeye basmadan bir özete, bir kategoriye ve diğer her şeye dönüştüren budur. Buluttaki bir model bunların her biri için ücret alır.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Dil modelleri</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Bir dökümü okuyup onun hakkında yazan şey. Kendi makinenizdeki bir model her konuşmayı kurum içinde tutar ve çalıştırmanın maliyeti yoktur.</translation>
    </message>
    <message>
        <source>default</source>
        <comment>marks the model everything uses when nothing says otherwise</comment>
        <translation>varsayılan</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>kapalı</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>İstemler</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Modellere ne sorulduğu. Bunların her biri programla birlikte geldi ve her birini değiştirebilirsiniz — ve geri alabilirsiniz.</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>marks a shipped prompt whose words somebody has changed</comment>
        <translation>değiştirildi</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>kapalı</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Yukarı taşı</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Aşağı taşı</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Kurallar</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Kendiliğinden, bu sırayla çalışanlar. Her biri bir konuşma için en fazla bir kez çalışır.</translation>
    </message>
    <message>
        <source>Spending</source>
        <comment>the two monthly ceilings below</comment>
        <translation>Harcama</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Aylık para sınırı</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Aylık token sınırı</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Bir ayın ölçülebileceği iki birimde iki sınır. Herhangi birine ulaşıldığında kurallar ay dönene kadar durur. Kendi istekleriniz asla durdurulmaz.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Varsayılanlar</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>İstemleri ve kuralları programla geldikleri hâline döndürür. Dil modelleriniz olduğu gibi kalır.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Varsayılanları geri yükle</translation>
    </message>
</context>
</TS>
