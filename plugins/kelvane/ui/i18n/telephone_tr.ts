<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>BarPage</name>
    <message>
        <source>Number</source>
        <translation>Numara</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Yanıtla</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Sürdür</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Beklet</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Sesi aç</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Sessize al</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Kayda al</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Kayda devam et</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Kaydı duraklat</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Aktar…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>%1 ile birleştir</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Tümünü birleştir</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Ayır</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Reddet</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Arayan: %1</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Rahatsız etmeyin açık — tüm gelen aramalar reddediliyor. Kapatmak için tıklayın.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Rahatsız etmeyin: tüm gelen aramaları reddet</translation>
    </message>
</context>
<context>
    <name>Dialler</name>
    <message>
        <source>Call</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numara</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Numarayı temizle</translation>
    </message>
    <message>
        <source>Show the last calls</source>
        <translation>Son aramaları göster</translation>
    </message>
    <message>
        <source>Hide the last calls</source>
        <translation>Son aramaları gizle</translation>
    </message>
    <message>
        <source>Hide the dialling keys</source>
        <translation>Tuş takımını gizle</translation>
    </message>
    <message>
        <source>Show the dialling keys</source>
        <translation>Tuş takımını göster</translation>
    </message>
    <message>
        <source>Trying again shortly.</source>
        <translation>Birazdan yeniden denenecek.</translation>
    </message>
    <message>
        <source>This phone is not set up yet. Open Settings to add your account.</source>
        <translation>Bu telefon henüz kurulmadı. Hesabınızı eklemek için Ayarlar&apos;ı açın.</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Arayan: %1</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Rahatsız etmeyin</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Rahatsız etmeyin açık — tüm gelen aramalar reddediliyor. Kapatmak için tıklayın.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Rahatsız etmeyin: tüm gelen aramaları reddet</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Daha fazla</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Kayda al</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Kayda devam et</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Kaydı duraklat</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Yanıtla</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Reddet</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Sesi aç</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Sessize al</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Sürdür</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Beklet</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Tümünü kapat</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Aktar…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>%1 ile birleştir</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Tümünü birleştir</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Ayır</translation>
    </message>
    <message>
        <source>Hide keypad</source>
        <translation>Tuş takımını gizle</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Tuş takımı</translation>
    </message>
    <message>
        <source>Not while the call is on hold.</source>
        <translation>Arama beklemedeyken olmaz.</translation>
    </message>
    <message>
        <source>Keep trying</source>
        <translation>Denemeye devam et</translation>
    </message>
    <message>
        <source>Stop trying</source>
        <translation>Denemeyi durdur</translation>
    </message>
    <message>
        <source>Keys go nowhere while they hold you.</source>
        <translation>Sizi beklettikleri sürece tuşlar bir yere ulaşmaz.</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Dinleniyor</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Konferans</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>Bu arama kaydedilsin mi?</translation>
    </message>
    <message>
        <source>Not this one</source>
        <translation>Bu sefer değil</translation>
    </message>
    <message>
        <source>Transferred by %1</source>
        <translation>Aktaran: %1</translation>
    </message>
    <message>
        <source>Ringing %1…</source>
        <translation>Aranıyor: %1…</translation>
    </message>
    <message>
        <source>Transferring to %1…</source>
        <translation>Aktarılıyor: %1…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>has you on hold</source>
        <translation>sizi bekletiyor</translation>
    </message>
    <message>
        <source>Your microphone is off.</source>
        <translation>Mikrofonunuz kapalı.</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Gelen arama</translation>
    </message>
    <message>
        <source>Hold and answer</source>
        <translation>Beklet ve yanıtla</translation>
    </message>
    <message>
        <source>End and answer</source>
        <translation>Bitir ve yanıtla</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Reddet</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>%1 ile görüşmede</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geçmiş</translation>
    </message>
</context>
<context>
    <name>HistoryAct</name>
    <message>
        <source>History</source>
        <translation>Geçmiş</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <source>History</source>
        <translation>Geçmiş</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>filter, several calls</comment>
        <translation>Cevapsız</translation>
    </message>
    <message>
        <source>Declined</source>
        <comment>filter, several calls</comment>
        <extracomment>Incoming calls this telephone refused, by Reject or by do not disturb.</extracomment>
        <translation>Reddedilen</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>filter, several calls</comment>
        <translation>Gelen</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>filter, several calls</comment>
        <translation>Giden</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Tüm aramalar</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>one call</comment>
        <translation>Gelen</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>one call</comment>
        <translation>Giden</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>one call</comment>
        <translation>Cevapsız</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>one call</comment>
        <translation>Yanıt yok</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Reddedildi</translation>
    </message>
    <message>
        <source>Busy or declined</source>
        <translation>Meşgul veya reddedildi</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Başka yerde yanıtlandı</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Gerçekleşmedi</translation>
    </message>
    <message>
        <source>Answered by the switch</source>
        <translation>Santral yanıtladı</translation>
    </message>
    <message>
        <source>Answered automatically</source>
        <translation>Otomatik yanıtlandı</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 dk %2 sn</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 sn</translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation>Dün, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A date of this year: each language orders day and month its own way.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>d MMMM</source>
        <translation>d MMMM</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n deneme</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — this line is gone; the call goes out on the current one</source>
        <translation>%1 — bu hat artık yok; arama geçerli hattan yapılır</translation>
    </message>
    <message>
        <source>The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.</source>
        <translation>Arama geçmişi açılamıyor, bu yüzden son aramalar gösterilemiyor. Telefon her zamanki gibi çalışıyor.</translation>
    </message>
    <message>
        <source>No calls match what you typed.</source>
        <translation>Yazdığınızla eşleşen arama yok.</translation>
    </message>
    <message>
        <source>No calls of that kind yet.</source>
        <translation>Henüz bu türde arama yok.</translation>
    </message>
    <message>
        <source>No calls yet. Every call you make or take will be listed here.</source>
        <translation>Henüz arama yok. Yaptığınız veya aldığınız her arama burada listelenecek.</translation>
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
        <source>Add to contacts</source>
        <translation>Kişilere ekle</translation>
    </message>
    <message>
        <source>Listen to the recording</source>
        <translation>Kaydı dinle</translation>
    </message>
    <message>
        <source>Delete this call</source>
        <translation>Bu aramayı sil</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>Show earlier calls</source>
        <translation>Daha eski aramaları göster</translation>
    </message>
    <message>
        <source>Delete this call?</source>
        <translation>Bu arama silinsin mi?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>The call to %1 leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.</source>
        <translation>%1 numarasına yapılan arama geçmişten çıkar ve geri getirilemez. Varsa kaydı kitaplıkta kalır.</translation>
    </message>
</context>
<context>
    <name>SettingsAccounts</name>
    <message>
        <source>Accounts</source>
        <translation>Hesaplar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>No accounts yet. Add the one your provider or administrator gave you.</source>
        <translation>Henüz hesap yok. Sağlayıcınızın veya yöneticinizin size verdiği hesabı ekleyin.</translation>
    </message>
    <message>
        <source>Use this account</source>
        <translation>Bu hesabı kullan</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Bağlantıyı kes</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Bağlan</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Yukarı taşı</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Aşağı taşı</translation>
    </message>
</context>
<context>
    <name>SettingsAudio</name>
    <message>
        <source>Microphone</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>Your system&apos;s microphone is in use until this one is plugged back in.</source>
        <translation>Bu mikrofon yeniden takılana kadar sisteminizin mikrofonu kullanılıyor.</translation>
    </message>
    <message>
        <source>Say something — this moves when the microphone hears you.</source>
        <translation>Bir şey söyleyin — mikrofon sizi duyduğunda bu hareket eder.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Ses düzeyi</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Hoparlörler</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Dene</translation>
    </message>
    <message>
        <source>Not while a call is up</source>
        <translation>Arama sürerken olmaz</translation>
    </message>
    <message>
        <source>Your system&apos;s speakers are in use until these are plugged back in</source>
        <translation>Bunlar yeniden takılana kadar sisteminizin hoparlörleri kullanılıyor</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Zil sesi</translation>
    </message>
    <message>
        <source>Ring with a sound of your own</source>
        <translation>Kendi sesinizle çalsın</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Choose a ringtone</source>
        <translation>Zil sesi seçin</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Ses dosyaları (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tüm dosyalar (*)</translation>
    </message>
    <message>
        <source>Same as the speakers</source>
        <translation>Hoparlörlerle aynı</translation>
    </message>
    <message>
        <source>The ring goes to your speakers until this device is plugged back in.</source>
        <translation>Bu aygıt yeniden takılana kadar zil sesi hoparlörlerinize gider.</translation>
    </message>
    <message>
        <source>Other sounds</source>
        <translation>Diğer sesler</translation>
    </message>
    <message>
        <source>The tones for a busy number, a call that has ended, and a call answered for you.</source>
        <translation>Meşgul numara, biten arama ve sizin yerinize yanıtlanan arama için tonlar.</translation>
    </message>
    <message>
        <source>Changing any of these takes effect straight away, in a call as well as out of one.</source>
        <translation>Bunlardan herhangi birini değiştirmek, arama sırasında da dışında da hemen etkili olur.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Varsayılanları geri yükle</translation>
    </message>
    <message>
        <source>Back to the system&apos;s own devices, the ringtone the phone came with, and the volumes it started at</source>
        <translation>Sistemin kendi aygıtlarına, telefonla gelen zil sesine ve başlangıçtaki ses düzeylerine döner</translation>
    </message>
</context>
<context>
    <name>SettingsCalls</name>
    <message>
        <source>Audio formats</source>
        <translation>Ses biçimleri</translation>
    </message>
    <message>
        <source>Offered in this order. The other end picks from what you offer.</source>
        <translation>Bu sırayla sunulur. Karşı uç, sunduklarınız arasından seçer.</translation>
    </message>
    <message>
        <source>wideband</source>
        <translation>geniş bant</translation>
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
        <source>These are agreed when a call starts, so a change applies from your next call.</source>
        <translation>Bunlar arama başlarken belirlenir, bu yüzden değişiklik bir sonraki aramanızdan itibaren geçerli olur.</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>Arama bekletme</translation>
    </message>
    <message>
        <source>What happens when somebody rings while you are already on a call. An intercom page from your own switch always comes through — that is how a call placed from a CTI panel reaches this phone.</source>
        <translation>Siz zaten görüşmedeyken biri aradığında ne olacağı. Kendi santralinizden gelen bir interkom çağrısı her zaman geçer — bir CTI panelinden yapılan arama bu telefona böyle ulaşır.</translation>
    </message>
    <message>
        <source>Autodial</source>
        <translation>Otomatik yeniden arama</translation>
    </message>
    <message>
        <source>When a call cannot get through, the card offers to keep dialling until it does.</source>
        <translation>Bir arama bağlanamadığında kart, bağlanana kadar aramaya devam etmeyi önerir.</translation>
    </message>
    <message numerus="yes">
        <source>Wait between attempts: %n second(s)</source>
        <translation>
            <numerusform>Denemeler arası bekleme: %n saniye</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give up after: %n minute(s)</source>
        <translation>
            <numerusform>Vazgeçme süresi: %n dakika</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geçmiş</translation>
    </message>
    <message>
        <source>A call log is evidence, so nothing is removed from it unless you say so here.</source>
        <translation>Arama kaydı bir kanıttır, bu yüzden siz burada söylemedikçe ondan hiçbir şey silinmez.</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Saklama süresi</translation>
    </message>
    <message>
        <source>Clear the call history</source>
        <translation>Arama geçmişini temizle</translation>
    </message>
    <message>
        <source>Deletes every call at once, whatever the period above says.</source>
        <translation>Yukarıdaki süre ne olursa olsun tüm aramaları bir kerede siler.</translation>
    </message>
    <message>
        <source>Clear the call history?</source>
        <translation>Arama geçmişi temizlensin mi?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Every call is deleted. Nothing else is affected.</source>
        <translation>Tüm aramalar silinir. Başka hiçbir şey etkilenmez.</translation>
    </message>
</context>
<context>
    <name>Telephone</name>
    <message>
        <source>Accounts</source>
        <translation>Hesaplar</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Aygıtlar</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Aramalar</translation>
    </message>
    <message>
        <source>Contacts and calls</source>
        <translation>Kişiler ve aramalar</translation>
    </message>
</context>
</TS>
