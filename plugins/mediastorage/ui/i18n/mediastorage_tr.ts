<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>FilterRow</name>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Aramayı temizle</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <extracomment>The tip on the button in the corner of the recordings window, which opens that window&apos;s own menu of acts.</extracomment>
        <translation>Eylemler</translation>
    </message>
</context>
<context>
    <name>ImportNote</name>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <extracomment>How many conversations an import brought into the library.</extracomment>
        <translation>
            <numerusform>%n konuşma içe aktarıldı.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <extracomment>How many of the chosen files an import refused.</extracomment>
        <translation>
            <numerusform>%n dosya kayıt olarak okunamadı.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be saved.</source>
        <translation>Liste kaydedilemedi.</translation>
    </message>
</context>
<context>
    <name>LibraryArea</name>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Kayıtlar listelenemiyor: veritabanı açılmadı. Telefon yine de kayıt yapıyor ve dosyalar ayarların belirttiği yerde.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Aradığınızla eşleşen bir şey yok.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Henüz hiçbir şey kaydedilmedi. Bir arama sırasında Kayda al&apos;a basın veya telefonu Ayarlar&apos;da her aramayı kaydedecek şekilde ayarlayın.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>Getiriliyor…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Daha eski konuşmaları göster</translation>
    </message>
</context>
<context>
    <name>LibraryDialogs</name>
    <message>
        <source>Import conversations</source>
        <translation>Konuşmaları içe aktar</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Ses dosyaları (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <extracomment>A spreadsheet of the conversations on the screen.</extracomment>
        <translation>Listeyi kaydet</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Elektronik tablolar (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Kaydı dosyaya kaydet</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Ses dosyaları (*.mp3)</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Bu kayıt silinsin mi?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>Ses de gider. Konuşmayla ilgili hiçbir şey saklanmaz. Silme işlemi geri alınamaz.</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Konuşma değil mi?</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>Kayıt gider. %1 bundan sonra kaydedilmez; Ayarlar → Yakalama, hariç tutulanları listeler ve listeden yeniden çıkarmanızı sağlar. Silme işlemi geri alınamaz.</translation>
    </message>
    <message>
        <source>Name this conversation</source>
        <translation>Bu konuşmaya ad verin</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Bu konuşmanın adı. İçe aktarıldığı dosyanın adıyla geldi.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Bu konuşmanın adı. Duyulduğu uygulamanın adıyla geldi.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Bu konuşmanın mevcut adının yanında gösterilir. Hiçbir şey istemiyorsanız boş bırakın.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
</context>
<context>
    <name>MediaStorage</name>
    <message>
        <source>Recordings</source>
        <translation>Kayıtlar</translation>
    </message>
</context>
<context>
    <name>RangeCalendar</name>
    <message>
        <source>The month before</source>
        <translation>Önceki ay</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Sonraki ay</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Şimdi son gün. Aynı günü yeniden seçmek tek bir gün demektir.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Önce ilk güne, sonra son güne basın.</translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>%1 people</source>
        <translation>%1 kişi</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>ses silindi</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>kayıt yapılıyor</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Saklamayı bırak</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Bunu sakla</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Konuşma değil</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Bu kaydı sil</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Kayıtlar</translation>
    </message>
</context>
<context>
    <name>RecordingsBody</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>One call</source>
        <translation>Tek arama</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Tüm aramalar</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Gelen</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Giden</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Yakalanan</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>İçe aktarılan</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Saklanan</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konferanslar</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Her zaman</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Bugün</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Dün</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Son 7 gün</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Tarih seç…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Dönem</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Any category</source>
        <translation>Tüm kategoriler</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Tüm etiketler ve bayraklar</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>İşaret</translation>
    </message>
    <message>
        <source>Import from file(s)</source>
        <translation>Dosyadan içe aktar</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>CSV olarak dışa aktar</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Ben</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Karşı taraf</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>İkisi de</translation>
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
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>Ses artık saklanmıyor: bir saklama kuralı onu sildi.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Bu kayıt açılamadı: dosya kitaplığın belirttiği yerde değil ya da üzerine başka bir şey yazılmış.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Bu konuşma şu anda kaydediliyor. Kayıt durduğunda oynatılabilir.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Bu kaydın bir kopyasını kaydet · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Bu konuşmayı kapat</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Oynatma hızı</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Hangi sesin dinleneceği</translation>
    </message>
    <message>
        <source>Transcribe or ask a model…</source>
        <extracomment>The one button above a conversation that makes something new out of it: a transcript from a recogniser or an answer from a language model.</extracomment>
        <translation>Yazıya dök veya modele sor…</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <extracomment>A transcription that gave up; %n is how many times it was tried.</extracomment>
        <translation>
            <numerusform>%n denemeden sonra vazgeçildi</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>vazgeçildi</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>dinleniyor</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>bekliyor</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>What is happening and how long it has been happening, as in &quot;2 under way · 6:12&quot;.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Gizle</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Göster</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Hataları temizle</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <extracomment>On a failed job, puts the provider&apos;s own words on the clipboard.</extracomment>
        <translation>Hatayı kopyala</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
</context>
</TS>
