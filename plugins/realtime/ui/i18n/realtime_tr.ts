<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>PrompterAct</name>
    <message>
        <source>Prompter</source>
        <translation>Suflör</translation>
    </message>
</context>
<context>
    <name>PrompterWindow</name>
    <message>
        <source>Prompter</source>
        <translation>Suflör</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Asistan</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başlat</translation>
    </message>
    <message>
        <source>Do not start after all</source>
        <translation>Vazgeç, başlatma</translation>
    </message>
    <message>
        <source>Stop listening. What was said stays on the screen.</source>
        <translation>Dinlemeyi durdur. Söylenenler ekranda kalır.</translation>
    </message>
    <message>
        <source>Start listening to this call</source>
        <translation>Bu aramayı dinlemeye başla</translation>
    </message>
    <message>
        <source>Prompt me</source>
        <translation>Öneri ver</translation>
    </message>
    <message>
        <source>End the reply</source>
        <translation>Yanıtı bitir</translation>
    </message>
    <message>
        <source>End the reply here and suggest what to say</source>
        <translation>Yanıtı burada bitir ve ne söyleneceğini öner</translation>
    </message>
    <message>
        <source>End the reply here, so the next one starts clean</source>
        <translation>Yanıtı burada bitir, böylece sonraki temiz başlar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Forget what is on the screen</source>
        <translation>Ekrandakileri unut</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Dışa aktar…</translation>
    </message>
    <message>
        <source>Write both columns to a file, with their times</source>
        <translation>İki sütunu da zamanlarıyla birlikte bir dosyaya yaz</translation>
    </message>
    <message>
        <source>Rehearse…</source>
        <translation>Prova…</translation>
    </message>
    <message>
        <source>Try an assistant out on a recording instead of a call</source>
        <translation>Bir asistanı arama yerine bir kayıt üzerinde dene</translation>
    </message>
    <message>
        <source>Copy this</source>
        <translation>Bunu kopyala</translation>
    </message>
    <message>
        <source>Follow the newest</source>
        <translation>En yeniyi izle</translation>
    </message>
    <message>
        <source>Stop holding this one</source>
        <translation>Bunu tutmayı bırak</translation>
    </message>
    <message>
        <source>The newest line appears here</source>
        <translation>En yeni satır burada görünür</translation>
    </message>
    <message>
        <source>Transcript</source>
        <translation>Döküm</translation>
    </message>
    <message>
        <source>Nothing yet</source>
        <translation>Henüz bir şey yok</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Öneriler</translation>
    </message>
    <message>
        <source>No suggestions yet</source>
        <translation>Henüz öneri yok</translation>
    </message>
    <message>
        <source>Clear the prompter?</source>
        <translation>Suflör temizlensin mi?</translation>
    </message>
    <message>
        <source>Both columns go, and so does the conversation the next suggestion would have been built from. What has already been filed against a recording is kept. Clearing cannot be undone.</source>
        <translation>İki sütun da gider; bir sonraki önerinin dayanacağı konuşma da. Bir kayda zaten işlenmiş olanlar saklanır. Temizleme işlemi geri alınamaz.</translation>
    </message>
    <message>
        <source>Save the prompter</source>
        <translation>Suflörü kaydet</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Metin dosyaları (*.txt)</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Elektronik tablolar (*.csv)</translation>
    </message>
    <message>
        <source>Rehearse against a file</source>
        <translation>Bir dosyayla prova yap</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Ses dosyaları (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>No conversations in the library yet</source>
        <translation>Kitaplıkta henüz konuşma yok</translation>
    </message>
    <message>
        <source>A file on this computer…</source>
        <translation>Bu bilgisayardaki bir dosya…</translation>
    </message>
</context>
<context>
    <name>Realtime</name>
    <message>
        <source>Prompter</source>
        <translation>Suflör</translation>
    </message>
</context>
<context>
    <name>RehearsalBar</name>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>Stop the recording where it is</source>
        <translation>Kaydı olduğu yerde durdur</translation>
    </message>
    <message>
        <source>Play the recording into the prompter</source>
        <translation>Kaydı suflöre oynat</translation>
    </message>
    <message>
        <source>Stop rehearsing</source>
        <translation>Provayı durdur</translation>
    </message>
    <message>
        <source>Back to listening to calls</source>
        <translation>Aramaları dinlemeye dön</translation>
    </message>
</context>
<context>
    <name>RehearsalChooser</name>
    <message>
        <source>%1 · %2 · %3</source>
        <translation>%1 · %2 · %3</translation>
    </message>
</context>
<context>
    <name>SettingsRealtime</name>
    <message>
        <source>Prompter</source>
        <translation>Suflör</translation>
    </message>
    <message>
        <source>Speech recognition while a conversation is happening, and suggestions written to your own instructions. Both are charged by the minute.</source>
        <translation>Bir konuşma sürerken konuşma tanıma ve kendi talimatlarınıza göre yazılan öneriler. İkisi de dakika başına ücretlendirilir.</translation>
    </message>
    <message>
        <source>Allow the prompter to be used</source>
        <translation>Suflörün kullanılmasına izin ver</translation>
    </message>
    <message>
        <source>The other party&apos;s voice is sent to a recogniser as it is spoken, which is no less than recording them. Where Settings → Recording asks for them to be told first, a prompter starts only after they have been.</source>
        <translation>Karşı tarafın sesi, konuştuğu anda bir tanıma motoruna gönderilir; bu da onu kaydetmekten farksızdır. Ayarlar → Kayıt önce bildirilmesini istiyorsa, suflör ancak bildirildikten sonra başlar.</translation>
    </message>
    <message>
        <source>Text size</source>
        <translation>Metin boyutu</translation>
    </message>
    <message>
        <source>The prompter is read while you are talking, often from further away than the rest of the phone. Choose a size you can take in without leaning towards the screen.</source>
        <translation>Suflör siz konuşurken, çoğu zaman telefonun geri kalanından daha uzaktan okunur. Ekrana eğilmeden okuyabileceğiniz bir boyut seçin.</translation>
    </message>
    <message numerus="yes">
        <source>Transcript and suggestions: %n pixel(s)</source>
        <translation>
            <numerusform>Döküm ve öneriler: %n piksel</numerusform>
        </translation>
    </message>
    <message>
        <source>Repeat the newest line above the columns</source>
        <translation>En yeni satırı sütunların üstünde yinele</translation>
    </message>
    <message>
        <source>The newest line stays in sight above the columns, large enough to read at a glance. Drag the divider under it to make it taller. Press any line to keep it there; press the newest one to follow again.</source>
        <translation>En yeni satır, bir bakışta okunacak kadar büyük olarak sütunların üstünde görünür kalır. Yüksekliğini artırmak için altındaki ayırıcıyı sürükleyin. Bir satırı orada tutmak için ona basın; yeniden izlemek için en yeni satıra basın.</translation>
    </message>
    <message numerus="yes">
        <source>The repeated line: %n pixel(s)</source>
        <translation>
            <numerusform>Yinelenen satır: %n piksel</numerusform>
        </translation>
    </message>
    <message>
        <source>Assistants</source>
        <translation>Asistanlar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Each one listens to a conversation as it happens and writes something into the prompter&apos;s window: the words as they are said, a translation of them, or a suggestion for what to say next. You choose which to run when you start a prompter.</source>
        <translation>Her biri bir konuşmayı sürerken dinler ve suflör penceresine bir şey yazar: söylenen sözcükleri, onların çevirisini ya da bir sonra ne söyleneceğine dair bir öneriyi. Bir suflörü başlatırken hangisinin çalışacağını siz seçersiniz.</translation>
    </message>
    <message>
        <source>changed</source>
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
        <source>Restore defaults</source>
        <translation>Varsayılanları geri yükle</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>İstemleri ve kuralları programla geldikleri hâline döndürür. Dil modelleriniz olduğu gibi kalır.</translation>
    </message>
    <message>
        <source>Spending</source>
        <translation>Harcama</translation>
    </message>
    <message>
        <source>Separate from what the rules may spend on finished conversations. A month of summaries must not be able to silence a prompter in the middle of a conversation.</source>
        <translation>Kuralların biten konuşmalar için harcayabileceklerinden ayrıdır. Bir aylık özetler, bir konuşmanın ortasında suflörü susturamamalıdır.</translation>
    </message>
    <message>
        <source>Recognisers, a month</source>
        <translation>Tanıma motorları, aylık</translation>
    </message>
    <message>
        <source>Reached, a running prompter stops at the end of the reply it is on — never mid-word. Empty is no ceiling.</source>
        <translation>Ulaşıldığında, çalışan bir suflör içinde bulunduğu yanıtın sonunda durur — asla bir sözcüğün ortasında değil. Boş bırakılırsa tavan yoktur.</translation>
    </message>
    <message>
        <source>Models, a month</source>
        <translation>Modeller, aylık</translation>
    </message>
    <message>
        <source>Reached, the prompting stops and the subtitles carry on — which is worth having on its own. Empty is no ceiling.</source>
        <translation>Ulaşıldığında öneriler durur, altyazılar devam eder — ki bu da tek başına işe yarar. Boş bırakılırsa tavan yoktur.</translation>
    </message>
    <message>
        <source>Recognisers are added under Transcription and models under Processing. A prompter is offered once a recogniser and a model have been chosen and tested — neither works until it has an address or a key.</source>
        <translation>Tanıma motorları Yazıya dökme, modeller ise İşleme altında eklenir. Bir tanıma motoru ve bir model seçilip denendiğinde suflör sunulur — adres veya anahtar olmadan hiçbiri çalışmaz.</translation>
    </message>
</context>
<context>
    <name>Tail</name>
    <message>
        <source>— %1 s missing —</source>
        <translation>— %1 sn eksik —</translation>
    </message>
    <message>
        <source>%1 · about %2 replies</source>
        <translation>%1 · yaklaşık %2 yanıt</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Copy every suggestion</source>
        <translation>Tüm önerileri kopyala</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Dökümün tamamını kopyala</translation>
    </message>
    <message>
        <source>Copy this suggestion</source>
        <translation>Bu öneriyi kopyala</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Bu satırı kopyala</translation>
    </message>
</context>
</TS>
