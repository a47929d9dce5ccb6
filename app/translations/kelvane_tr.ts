<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR">
<context>
    <name>Apology</name>
    <message>
        <source>The phone could not start.</source>
        <translation>Telefon başlatılamadı.</translation>
    </message>
    <message>
        <source>The whole of it is in %1</source>
        <translation>Ayrıntıların tamamı şurada: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>ArtifactsViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Özet</translation>
    </message>
    <message>
        <source>In a nutshell</source>
        <translation>Kısaca</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Yapılacaklar</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kalite</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Konular</translation>
    </message>
    <message>
        <source>Mentioned</source>
        <translation>Anılanlar</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiketler</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Kırmızı bayraklar</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Çeviri</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Soru</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Öneriler</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Diğer</translation>
    </message>
</context>
<context>
    <name>AutomationsViewModel</name>
    <message>
        <source>transcribe it</source>
        <translation>yazıya dök</translation>
    </message>
    <message>
        <source>ask a model</source>
        <translation>bir modele sor</translation>
    </message>
    <message>
        <source>put a tag on it</source>
        <translation>etiket ekle</translation>
    </message>
    <message>
        <source>stop, and run no more rules</source>
        <translation>dur ve başka kural çalıştırma</translation>
    </message>
    <message>
        <source>is</source>
        <translation>eşittir</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>eşit değildir</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>içerir</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>en az</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>en çok</translation>
    </message>
    <message>
        <source>there is one</source>
        <translation>var</translation>
    </message>
    <message>
        <source>there is none</source>
        <translation>yok</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>kategori</translation>
    </message>
    <message>
        <source>the tags</source>
        <translation>etiketler</translation>
    </message>
    <message>
        <source>the red flags</source>
        <translation>kırmızı bayraklar</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>yön</translation>
    </message>
    <message>
        <source>the account</source>
        <translation>hesap</translation>
    </message>
    <message>
        <source>the length in seconds</source>
        <translation>saniye cinsinden süre</translation>
    </message>
    <message>
        <source>the number</source>
        <translation>numara</translation>
    </message>
    <message>
        <source>the language spoken</source>
        <translation>konuşulan dil</translation>
    </message>
    <message>
        <source>the hour it started</source>
        <translation>başladığı saat</translation>
    </message>
    <message>
        <source>where it came from</source>
        <translation>geldiği yer</translation>
    </message>
</context>
<context>
    <name>CallBanner</name>
    <message>
        <source>Incoming call · %1</source>
        <translation>Gelen arama · %1</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Gelen arama</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is who is calling, %2 the number the exchange sent beside the name.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Reddet</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Yanıtla</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>A conversation was heard</source>
        <translation>Bir konuşma algılandı</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Şimdi değil</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Kayda al</translation>
    </message>
    <message>
        <source>Always record this application</source>
        <translation>Bu uygulamayı her zaman kaydet</translation>
    </message>
</context>
<context>
    <name>DialWindow</name>
    <message>
        <source>Number</source>
        <translation>Numara</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The button in the small dialling window that places the call.</extracomment>
        <translation>Ara</translation>
    </message>
    <message>
        <source>The call is answered from the banner and controlled from the tray.</source>
        <extracomment>Under the field in the small dialling window that the tray menu opens.</extracomment>
        <translation>Arama, açılan bildirimden yanıtlanır ve bildirim alanındaki simgeden yönetilir.</translation>
    </message>
</context>
<context>
    <name>JobsViewModel</name>
    <message>
        <source>transcribing</source>
        <translation>yazıya dökülüyor</translation>
    </message>
    <message>
        <source>asking a model</source>
        <translation>modele soruluyor</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Kelvane</source>
        <translation>Kelvane</translation>
    </message>
    <message>
        <source>free</source>
        <translation>boşta</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>çalıyor</translation>
    </message>
    <message>
        <source>on a call</source>
        <translation>görüşmede</translation>
    </message>
    <message>
        <source>the line is not registered</source>
        <translation>hat kayıtlı değil</translation>
    </message>
    <message>
        <source>asking the switch</source>
        <translation>santrale soruluyor</translation>
    </message>
    <message>
        <source>the switch has no such number</source>
        <translation>santralde böyle bir numara yok</translation>
    </message>
    <message>
        <source>the switch will not report this line</source>
        <translation>santral bu hattın durumunu bildirmiyor</translation>
    </message>
    <message>
        <source>no answer from the switch</source>
        <translation>santralden yanıt yok</translation>
    </message>
    <message>
        <source>Not connected yet, so that call could not be placed.</source>
        <translation>Henüz bağlantı yok, bu yüzden arama yapılamadı.</translation>
    </message>
    <message>
        <source>No line is switched on to call from.</source>
        <translation>Arama yapılacak etkin bir hat yok.</translation>
    </message>
    <message>
        <source>That key has no number on it.</source>
        <translation>Bu tuşa atanmış bir numara yok.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Bu telefonun taşıyabileceği kadar arama zaten sürüyor.</translation>
    </message>
    <message>
        <source>That call could not be placed.</source>
        <translation>Arama yapılamadı.</translation>
    </message>
    <message>
        <source>Not recording: the disk is down to the space. Free some, or change the limit in Settings.</source>
        <translation>Kayıt yapılmıyor: diskteki boş alan sınıra ulaştı. Biraz yer açın ya da sınırı Ayarlar&apos;dan değiştirin.</translation>
    </message>
    <message>
        <source>The recording would not start.</source>
        <translation>Kayıt başlamadı.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Bağlı</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>Bağlanıyor…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>Bağlantı kesiliyor…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Bağlı değil</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Çevrimdışı</translation>
    </message>
    <message>
        <source>The server rejected this username or password.</source>
        <translation>Sunucu bu kullanıcı adını veya parolayı reddetti.</translation>
    </message>
    <message>
        <source>The server refused this account. Check the password, and whether the account is allowed to register from here.</source>
        <extracomment>A PBX answers a wrong password with this refusal too, so the sentence names both causes.</extracomment>
        <translation>Sunucu bu hesabı reddetti. Parolayı ve hesabın buradan kayıt olmasına izin verilip verilmediğini denetleyin.</translation>
    </message>
    <message>
        <source>The server does not know this account.</source>
        <translation>Sunucu bu hesabı tanımıyor.</translation>
    </message>
    <message>
        <source>Could not reach the server. Check the address, the port, and your network.</source>
        <translation>Sunucuya ulaşılamadı. Adresi, bağlantı noktasını ve ağınızı denetleyin.</translation>
    </message>
    <message>
        <source>Could not find that server address. Check it for typing mistakes.</source>
        <translation>Bu sunucu adresi bulunamadı. Yazım hatası olup olmadığını denetleyin.</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable.</source>
        <translation>Sunucu geçici olarak kullanılamıyor.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified. If the server&apos;s administrator made it themselves, untick Verify the certificate in Server settings.</source>
        <translation>Sunucunun sertifikası doğrulanamadı. Sertifikayı sunucunun yöneticisi kendisi oluşturduysa, Sunucu ayarları&apos;ndaki Sertifikayı doğrula seçeneğinin işaretini kaldırın.</translation>
    </message>
    <message>
        <source>Something in these settings is not valid.</source>
        <translation>Bu ayarlardaki bir değer geçerli değil.</translation>
    </message>
    <message>
        <source>The password for this account could not be read from the keychain. Unlock it and connect again.</source>
        <translation>Bu hesabın parolası anahtarlıktan okunamadı. Anahtarlığın kilidini açıp yeniden bağlanın.</translation>
    </message>
    <message>
        <source>The server refused the connection for an unknown reason.</source>
        <translation>Sunucu bağlantıyı bilinmeyen bir nedenle reddetti.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 (and %n other account(s))</source>
        <extracomment>%1 is the account&apos;s label, %2 what is wrong with it; the count is of the other failing accounts.</extracomment>
        <translation>
            <numerusform>%1: %2 (ve %n hesap daha)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the account&apos;s label, %2 what is wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Hat %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>%1 is what the call is doing, %2 the line it is on.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Calling…</source>
        <translation>Aranıyor…</translation>
    </message>
    <message>
        <source>Ringing…</source>
        <translation>Çalıyor…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Gelen arama</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>Beklemede</translation>
    </message>
    <message>
        <source>Held by them</source>
        <extracomment>Keep it short: it shares one line with a separator and the running clock on a narrow card.</extracomment>
        <translation>Karşı taraf bekletiyor</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>Konferansta</translation>
    </message>
    <message>
        <source>On a call</source>
        <translation>Görüşmede</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Aktarıldı</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Meşgul</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Reddedildi</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <extracomment>A ring group: this phone rang and a colleague answered first. It must not read as missed.</extracomment>
        <translation>Başka yerde yanıtlandı</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Yanıt yok</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Cevapsız arama</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Ulaşılamıyor</translation>
    </message>
    <message>
        <source>No such number here</source>
        <translation>Bu numara burada yok</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>İzin verilmiyor</translation>
    </message>
    <message>
        <source>No audio format in common</source>
        <translation>Ortak ses biçimi yok</translation>
    </message>
    <message>
        <source>The server could not connect it</source>
        <translation>Sunucu bağlantıyı kuramadı</translation>
    </message>
    <message>
        <source>Could not be reached</source>
        <translation>Ulaşılamadı</translation>
    </message>
    <message>
        <source>No microphone or speakers</source>
        <extracomment>About this computer: the call never left it.</extracomment>
        <translation>Mikrofon veya hoparlör yok</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Gerçekleşmedi</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Arama sona erdi</translation>
    </message>
    <message>
        <source>%1 is busy. You are back on the call.</source>
        <translation>%1 meşgul. Görüşmeye geri döndünüz.</translation>
    </message>
    <message>
        <source>There is no %1. You are back on the call.</source>
        <translation>%1 diye bir numara yok. Görüşmeye geri döndünüz.</translation>
    </message>
    <message>
        <source>%1 did not answer. You are back on the call.</source>
        <translation>%1 yanıt vermedi. Görüşmeye geri döndünüz.</translation>
    </message>
    <message>
        <source>Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.</source>
        <translation>Sunucunuz bu aktarıma ne olduğunu hiç bildirmedi; bu onun tarafındaki bir hatadır. Arama size geri döndü ve aktarım yine de gerçekleşebilir.</translation>
    </message>
    <message>
        <source>The transfer did not go through. You are back on the call.</source>
        <translation>Aktarım gerçekleşmedi. Görüşmeye geri döndünüz.</translation>
    </message>
    <message>
        <source>waiting for the line</source>
        <translation>hat bekleniyor</translation>
    </message>
    <message numerus="yes">
        <source>next try in %n second(s)</source>
        <translation>
            <numerusform>sonraki deneme %n saniye içinde</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt %1 · %2</source>
        <extracomment>%1 is the number of the attempt, %2 when the next one goes.</extracomment>
        <translation>Deneme %1 · %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>%1 is who the call is with, %2 what it is doing.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Transfer %1</source>
        <translation>Aktar: %1</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Başlatılıyor…</translation>
    </message>
    <message>
        <source>The sound and SIP stack would not start, so this phone cannot place calls: %1</source>
        <translation>Ses ve SIP yığını başlamadı, bu yüzden bu telefon arama yapamaz: %1</translation>
    </message>
    <message>
        <source>Do not disturb — incoming calls are refused</source>
        <extracomment>The band across the top of the phone while every incoming call is being refused.</extracomment>
        <translation>Rahatsız etmeyin — gelen aramalar reddediliyor</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>There is no dialler in this window. The module that draws one is turned off.</source>
        <translation>Bu pencerede tuş takımı yok. Onu gösteren modül kapalı.</translation>
    </message>
    <message>
        <source>More</source>
        <extracomment>The button that opens the ways into the other windows, where the phone is too narrow for a row of them.</extracomment>
        <translation>Daha fazla</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>What the settings are called as a tab of the workspace.</extracomment>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Windows</source>
        <extracomment>The button at the end of the strip that opens the ways into the other windows.</extracomment>
        <translation>Pencereler</translation>
    </message>
    <message>
        <source>Recording. %1 is calling</source>
        <translation>Kayıt yapılıyor. Arayan: %1</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n conversation(s)</source>
        <translation>
            <numerusform>%n konuşma kaydediliyor</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>Kayıt: %1</translation>
    </message>
    <message>
        <source>Capturing: %1</source>
        <translation>Yakalanıyor: %1</translation>
    </message>
    <message>
        <source>%1 is calling</source>
        <translation>Arayan: %1</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>Beklemede: %1</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>%1 ile görüşmede</translation>
    </message>
    <message>
        <source>The telephone is turned off</source>
        <translation>Telefon kapalı</translation>
    </message>
    <message>
        <source>No account is set up</source>
        <translation>Kurulu hesap yok</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>Bağlı değil: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected; %1 is not</source>
        <translation>
            <numerusform>%n hat bağlı; %1 bağlı değil</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected</source>
        <translation>
            <numerusform>%n hat bağlı</numerusform>
        </translation>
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
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Stop capturing %1</source>
        <translation>Yakalamayı durdur: %1</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Yakalamayı başlat</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Başka bir uygulama</translation>
    </message>
    <message>
        <source>Dial…</source>
        <extracomment>Opens the small window a number is typed into; the ellipsis says it asks before it does anything.</extracomment>
        <translation>Ara…</translation>
    </message>
    <message>
        <source>Hide the phone</source>
        <translation>Telefonu gizle</translation>
    </message>
    <message>
        <source>Show the phone</source>
        <translation>Telefonu göster</translation>
    </message>
    <message>
        <source>Contacts…</source>
        <translation>Kişiler…</translation>
    </message>
    <message>
        <source>Call history…</source>
        <translation>Arama geçmişi…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ayarlar…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Çık</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Yanıtla</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>Turns away a call that is still ringing.</extracomment>
        <translation>Reddet</translation>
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
        <source>Transfer…</source>
        <translation>Aktar…</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Ayır</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>The phone is still running</source>
        <translation>Telefon çalışmaya devam ediyor</translation>
    </message>
    <message>
        <source>Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off.</source>
        <translation>Aramalar gelmeye devam eder. Buradaki simge pencereyi geri getirir; bunu Ayarlar → Başlangıç&apos;tan kapatabilirsiniz.</translation>
    </message>
    <message>
        <source>%1 is calling. Quitting will refuse the call.</source>
        <translation>Arayan: %1. Çıkarsanız arama reddedilir.</translation>
    </message>
    <message>
        <source>You are on a call with %1. Quitting will hang it up.</source>
        <translation>%1 ile görüşmedesiniz. Çıkarsanız görüşme kapanır.</translation>
    </message>
    <message>
        <source>%1 is being captured. Quitting will stop the recording.</source>
        <extracomment>%1 is what is being captured: a meeting in a browser, or an application&apos;s name.</extracomment>
        <translation>Yakalanıyor: %1. Çıkarsanız kayıt durur.</translation>
    </message>
    <message>
        <source>Quit the phone?</source>
        <translation>Telefondan çıkılsın mı?</translation>
    </message>
    <message>
        <source>Recording %1</source>
        <translation>Kayıt: %1</translation>
    </message>
    <message>
        <source>Tell the others that you are recording. This phone cannot announce it for you.</source>
        <translation>Diğerlerine kayıt yaptığınızı söyleyin. Bu telefon bunu sizin yerinize duyuramaz.</translation>
    </message>
    <message>
        <source>Database cannot be read</source>
        <translation>Veritabanı okunamıyor</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Baştan başla</translation>
    </message>
    <message>
        <source>This phone&apos;s database was made by a different version and this one cannot read it. There is no way to bring it across.

Starting again makes an empty one: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>Bu telefonun veritabanı başka bir sürüm tarafından oluşturulmuş ve bu sürüm onu okuyamıyor. Verileri aktarmanın bir yolu yok.

Baştan başlamak boş bir veritabanı oluşturur: tüm kişiler ve geçmişteki tüm aramalar silinir ve bu geri alınamaz. Aramaların kendisi etkilenmez.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Yeni bir sürüm var</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Şimdi güncelle</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Paketi indir</translation>
    </message>
    <message>
        <source>Version %1 is ready to install. The phone will restart into it.</source>
        <translation>%1 sürümü kurulmaya hazır. Telefon yeniden başlatılıp bu sürümle açılacak.</translation>
    </message>
    <message>
        <source>Version %1 is available. This build is installed from a package, so the new one is installed the way this one was.</source>
        <translation>%1 sürümü kullanılabilir. Bu kopya bir paketten kuruldu, bu yüzden yeni sürüm de aynı yolla kurulur.</translation>
    </message>
</context>
<context>
    <name>MenuEntryOffer</name>
    <message>
        <source>Add to the menu?</source>
        <extracomment>The title of the offer to put the program in the applications menu.</extracomment>
        <translation>Menüye eklensin mi?</translation>
    </message>
    <message>
        <source>This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.</source>
        <translation>Bu telefon tek bir dosyadır ve masaüstü onu çift tıklamayla başlatmaz. Uygulamalar menüsündeki bir girdi, onu diğer programlarınızı bulduğunuz yerde bulmanızı sağlar.</translation>
    </message>
    <message>
        <source>You can change this later in Settings, under Startup.</source>
        <translation>Bunu daha sonra Ayarlar&apos;da, Başlangıç bölümünde değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
</context>
<context>
    <name>PathRow</name>
    <message>
        <source>The path is on the clipboard</source>
        <translation>Yol panoya kopyalandı</translation>
    </message>
</context>
<context>
    <name>PipelineSpend</name>
    <message>
        <source>Nothing has been processed this month.</source>
        <translation>Bu ay hiçbir şey işlenmedi.</translation>
    </message>
    <message>
        <source>%1 The limit has been reached, so the rules have stopped until the month turns. You can still ask for things yourself.</source>
        <translation>%1 Sınıra ulaşıldı, bu yüzden kurallar ay dönene kadar durdu. Yine de kendiniz istekte bulunabilirsiniz.</translation>
    </message>
</context>
<context>
    <name>PluginsViewModel</name>
    <message>
        <source>Application</source>
        <translation>Uygulama</translation>
    </message>
    <message>
        <source>Main window, settings, icons etc.</source>
        <translation>Ana pencere, ayarlar, simgeler vb.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Tuşlar</translation>
    </message>
    <message>
        <source>The buttons beside the dialler, and the lamps on them</source>
        <translation>Tuş takımının yanındaki tuşlar ve üzerlerindeki lambalar</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Yakalama</translation>
    </message>
    <message>
        <source>Recording a conversation happening in another application</source>
        <translation>Başka bir uygulamada süren bir konuşmayı kaydetme</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Tanılama</translation>
    </message>
    <message>
        <source>The SIP trace, the media statistics and the counters</source>
        <translation>SIP izi, ortam istatistikleri ve sayaçlar</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Rehber</translation>
    </message>
    <message>
        <source>The address book</source>
        <translation>Adres defteri</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Entegrasyon</translation>
    </message>
    <message>
        <source>The local API, and webhooks</source>
        <translation>Yerel API ve webhook&apos;lar</translation>
    </message>
    <message>
        <source>Mediastorage</source>
        <translation>Ortam deposu</translation>
    </message>
    <message>
        <source>The library of conversations and how long they are kept</source>
        <translation>Konuşma kitaplığı ve ne kadar süre saklandıkları</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>İşleme</translation>
    </message>
    <message>
        <source>Prompts and the rules that fire them</source>
        <translation>İstemler ve onları çalıştıran kurallar</translation>
    </message>
    <message>
        <source>Prompter</source>
        <translation>Suflör</translation>
    </message>
    <message>
        <source>Listening to a conversation in progress, and suggesting</source>
        <translation>Süren bir konuşmayı dinleme ve öneride bulunma</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Kayıt</translation>
    </message>
    <message>
        <source>Recording calls, and telling the other party about it</source>
        <translation>Aramaları kaydetme ve karşı tarafa bunu bildirme</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>SIP, accounts, calls, the dialler and the call history</source>
        <translation>SIP, hesaplar, aramalar, tuş takımı ve arama geçmişi</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Yerel veritabanı</translation>
    </message>
    <message>
        <source>The database used as a local storage</source>
        <translation>Yerel depolama olarak kullanılan veritabanı</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Sözlükler</translation>
    </message>
    <message>
        <source>Categories, tags and red flags — the codes everything else points at</source>
        <translation>Kategoriler, etiketler ve kırmızı bayraklar — diğer her şeyin başvurduğu kodlar</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Yazıya dökme</translation>
    </message>
    <message>
        <source>Recognisers, the queue that drives them, and the transcripts they produce</source>
        <translation>Tanıma motorları, onları besleyen kuyruk ve ürettikleri dökümler</translation>
    </message>
    <message>
        <source>Browser interface</source>
        <translation>Tarayıcı arayüzü</translation>
    </message>
    <message>
        <source>Some features in a local browser</source>
        <translation>Bazı özellikler yerel bir tarayıcıda</translation>
    </message>
</context>
<context>
    <name>ProvidersViewModel</name>
    <message>
        <source>Deepgram</source>
        <translation>Deepgram</translation>
    </message>
    <message>
        <source>ElevenLabs (Scribe)</source>
        <translation>ElevenLabs (Scribe)</translation>
    </message>
    <message>
        <source>Speechmatics</source>
        <translation>Speechmatics</translation>
    </message>
    <message>
        <source>xAI (Grok)</source>
        <translation>xAI (Grok)</translation>
    </message>
    <message>
        <source>Soniox</source>
        <translation>Soniox</translation>
    </message>
    <message>
        <source>AssemblyAI</source>
        <translation>AssemblyAI</translation>
    </message>
    <message>
        <source>Vosk (on your own machine)</source>
        <translation>Vosk (kendi bilgisayarınızda)</translation>
    </message>
    <message>
        <source>WhisperLive (on your own machine)</source>
        <translation>WhisperLive (kendi bilgisayarınızda)</translation>
    </message>
    <message>
        <source>NVIDIA Riva (on your own machine)</source>
        <translation>NVIDIA Riva (kendi bilgisayarınızda)</translation>
    </message>
    <message>
        <source>Anthropic (Claude)</source>
        <translation>Anthropic (Claude)</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message numerus="yes">
        <source>This month: %1, over %n request(s).</source>
        <translation>
            <numerusform>Bu ay: %1, %n istekte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This month: %1 tokens, over %n request(s), at no charge.</source>
        <translation>
            <numerusform>Bu ay: %1 token, %n istekte, ücretsiz.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RowMarks</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
</context>
<context>
    <name>RowMenu</name>
    <message>
        <source>Copy the number</source>
        <translation>Numarayı kopyala</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Overview</source>
        <translation>Genel bakış</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Başlangıç</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Kısayollar</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Modüller</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kişiler</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>Arama geçmişi</translation>
    </message>
    <message>
        <source>Calls, and control of them</source>
        <translation>Aramalar ve denetimleri</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Hesaplar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>A new call</source>
        <translation>Yeni bir arama</translation>
    </message>
    <message>
        <source>A call ending</source>
        <translation>Bir aramanın bitmesi</translation>
    </message>
    <message>
        <source>A call changing state</source>
        <translation>Bir aramanın durum değiştirmesi</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>Not specified</source>
        <translation>Belirtilmemiş</translation>
    </message>
    <message>
        <source>This build has no update address, so it never asks. The builds published on the website have one.</source>
        <translation>Bu derlemenin güncelleme adresi yok, bu yüzden hiç denetlemez. Web sitesinde yayımlanan derlemelerde bu adres vardır.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>Bakılıyor…</translation>
    </message>
    <message>
        <source>You have the newest version.</source>
        <translation>En yeni sürümü kullanıyorsunuz.</translation>
    </message>
    <message>
        <source>Version %1 is available. Nothing is downloaded until you ask.</source>
        <translation>%1 sürümü kullanılabilir. Siz istemedikçe hiçbir şey indirilmez.</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy was installed by a package, so the new one is installed the same way.</source>
        <translation>%1 sürümü kullanılabilir. Bu kopya bir paketten kuruldu, bu yüzden yeni sürüm de aynı yolla kurulur.</translation>
    </message>
    <message>
        <source>Downloading version %1…</source>
        <translation>%1 sürümü indiriliyor…</translation>
    </message>
    <message>
        <source>Version %1 is ready. The phone will close and start again.</source>
        <translation>%1 sürümü hazır. Telefon kapanıp yeniden açılacak.</translation>
    </message>
    <message>
        <source>No update server answered.</source>
        <translation>Hiçbir güncelleme sunucusu yanıt vermedi.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Henüz denetlenmedi.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Web sitesi: %1</translation>
    </message>
    <message>
        <source>Documentation: %1</source>
        <translation>Belgeler: %1</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Ülke</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Otomatik algıla</translation>
    </message>
    <message>
        <source>This helps us pick the best update server, and opens the way to language and speech services hosted in your country.</source>
        <translation>Bu, en iyi güncelleme sunucusunu seçmemize yardımcı olur ve ülkenizde barındırılan dil ve konuşma hizmetlerinin yolunu açar.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Güncellemeler</translation>
    </message>
    <message>
        <source>This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.</source>
        <translation>Bu bilgisayar çevrimiçi, yani sunucuların kendisine ulaşılamadı. Telefonun hangi ülkede olduğunu yukarıda belirtmek işe yarayabilir: size daha yakın bir sunucu olabilir.</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Son denetim: %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Paketi indir</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Kur ve yeniden başlat</translation>
    </message>
    <message>
        <source>The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.</source>
        <translation>Yeni sürüm indirildi. Kurulum telefonu yeniden başlatır, bu yüzden sizi bekliyor: devam eden bir şey yokken yukarıdaki düğmeye basın.</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Neler değişti</translation>
    </message>
    <message>
        <source>Look for updates automatically</source>
        <translation>Güncellemeleri otomatik olarak denetle</translation>
    </message>
    <message>
        <source>Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.</source>
        <translation>Günde bir kez ve telefon başladıktan kısa süre sonra. Bir sunucudan küçük bir dosya ister; siz onaylamadan hiçbir şey indirilmez veya kurulmaz.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lisans</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetri</translation>
    </message>
    <message>
        <source>Sending a report…</source>
        <translation>Rapor gönderiliyor…</translation>
    </message>
    <message>
        <source>Send telemetry now</source>
        <translation>Telemetriyi şimdi gönder</translation>
    </message>
    <message>
        <source>This build sends no report of its own; the builds published on the website do. A message you write below is sent whatever the build.</source>
        <translation>Bu derleme kendi raporunu göndermez; web sitesinde yayımlanan derlemeler gönderir. Aşağıya yazdığınız ileti, derleme ne olursa olsun gönderilir.</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Geri bildirim</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Konu</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>İleti</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Adınız</translation>
    </message>
    <message>
        <source>Address for a reply</source>
        <translation>Yanıt adresi</translation>
    </message>
    <message>
        <source>Both are optional. Without an address there is no way to answer.</source>
        <translation>İkisi de isteğe bağlıdır. Adres olmadan size yanıt vermenin yolu yoktur.</translation>
    </message>
    <message>
        <source>Attach the log</source>
        <translation>Günlüğü ekle</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Gönderiliyor…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Gönder</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Kullanılan bileşenler</translation>
    </message>
    <message>
        <source>Each is used under the licence beside it. Where a component offers several, the one named is the one taken.</source>
        <translation>Her biri yanındaki lisansla kullanılır. Bir bileşen birden fazla lisans sunuyorsa, adı geçen lisans seçilmiştir.</translation>
    </message>
</context>
<context>
    <name>SettingsAppearance</name>
    <message>
        <source>Layout</source>
        <translation>Düzen</translation>
    </message>
    <message>
        <source>Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.</source>
        <translation>Her düzende aynı pencereler bulunur; değişen yalnızca yerleridir. Değiştirmek için telefon kapanıp yeniden açılır.</translation>
    </message>
    <message>
        <source>Apply and restart the phone</source>
        <translation>Uygula ve telefonu yeniden başlat</translation>
    </message>
    <message>
        <source>Not while a call is in progress.</source>
        <translation>Bir arama sürerken olmaz.</translation>
    </message>
    <message>
        <source>Change the layout?</source>
        <translation>Düzen değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Yeniden başlat</translation>
    </message>
    <message>
        <source>The phone will close and open again in the %1 arrangement. Nothing you have set is lost.</source>
        <translation>Telefon kapanacak ve %1 düzeninde yeniden açılacak. Yaptığınız hiçbir ayar kaybolmaz.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ekran</translation>
    </message>
    <message>
        <source>The strip stands along the top of this display.</source>
        <translation>Şerit bu ekranın üst kenarı boyunca durur.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.</source>
        <translation>Yalnızca arayüz. Bir aramada konuşulan dil ayrı bir ayardır ve dökümlerle birlikte bulunur.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Both take effect at once, in a call as well as out of one.</source>
        <translation>İkisi de hemen etkili olur; arama sırasında da, dışında da.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Simgeler</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Kalınlık</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Boyut</translation>
    </message>
    <message>
        <source>The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.</source>
        <translation>Arama düğmelerindeki resimler. Bir zevk meselesi: iki kalınlık da aynı çizimlerdir ve boyut, hangi çizimin kullanıldığını değil, ne kadar büyük çizildiklerini değiştirir.</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Arama kartı</translation>
    </message>
    <message>
        <source>The card can show what it is hearing, in both directions.</source>
        <translation>Kart, her iki yönde duyduklarını gösterebilir.</translation>
    </message>
    <message>
        <source>Incoming calls</source>
        <translation>Gelen aramalar</translation>
    </message>
    <message>
        <source>Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.</source>
        <translation>Yalnızca telefon zaten önünüzde değilken. Zil sesi ve simgenin rengi bildirime değil telefona aittir ve burada ne seçilirse seçilsin gerçekleşir.</translation>
    </message>
    <message>
        <source>After a call</source>
        <translation>Aramadan sonra</translation>
    </message>
    <message>
        <source>A finished call disappears at once and the keypad comes straight back.</source>
        <translation>Biten arama hemen kaybolur ve tuş takımı hemen geri gelir.</translation>
    </message>
    <message numerus="yes">
        <source>A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.</source>
        <translation>
            <numerusform>Biten arama, nasıl bittiğini okumaya yetecek kadar %n saniye ekranda kalır, ardından tuş takımı geri gelir.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsBody</name>
    <message>
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Aramayı yanıtla</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Hold or resume</source>
        <translation>Beklet veya sürdür</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Mikrofonu sessize al</translation>
    </message>
    <message>
        <source>Show or hide the phone</source>
        <translation>Telefonu göster veya gizle</translation>
    </message>
    <message>
        <source>Bring the phone to the front</source>
        <translation>Telefonu öne getir</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Hiçbir şey</translation>
    </message>
    <message>
        <source>A banner by the notification area</source>
        <translation>Bildirim alanının yanında bir bildirim</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Klasik</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Çan</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Yumuşak</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Dijital</translation>
    </message>
    <message>
        <source>Insistent</source>
        <translation>Israrcı</translation>
    </message>
    <message>
        <source>%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.</source>
        <translation>%1 artık yok, bu yüzden telefon kendi sesiyle çalıyor. Yeniden seçin veya beş sesten birini seçin.</translation>
    </message>
    <message>
        <source>%1 is a folder rather than a sound.</source>
        <translation>%1 bir ses dosyası değil, bir klasör.</translation>
    </message>
    <message>
        <source>%1 cannot be read — check who is allowed to open it.</source>
        <translation>%1 okunamıyor — kimlerin açma izni olduğunu denetleyin.</translation>
    </message>
    <message>
        <source>%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.</source>
        <translation>%1 bir WAV dosyası değil. Telefon WAV çalar; MP3 veya M4A önce dönüştürülmelidir.</translation>
    </message>
    <message>
        <source>%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.</source>
        <translation>%1, telefonun çalamadığı bir WAV dosyası. Telefon 16 bit veya telefon kalitesinde, mono ya da stereo, her örnekleme hızındaki WAV dosyalarını çalar.</translation>
    </message>
    <message>
        <source>%1 has no sound in it.</source>
        <translation>%1 içinde ses yok.</translation>
    </message>
    <message>
        <source>This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.</source>
        <translation>Bu masaüstü oturumu bir uygulamanın bir tuşu sistemin geri kalanından almasına izin vermiyor, bu yüzden bu yalnızca telefon odaktayken çalışır.</translation>
    </message>
    <message>
        <source>Another application already holds this combination. Choose a different one.</source>
        <translation>Bu tuş bileşimini zaten başka bir uygulama kullanıyor. Farklı bir bileşim seçin.</translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation>Bu klavyede böyle bir tuş yok.</translation>
    </message>
    <message>
        <source>That is not a combination this keyboard can produce.</source>
        <translation>Bu klavye böyle bir bileşim üretemez.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.</source>
        <translation>Ctrl, Alt veya Super tuşunu da basılı tutun — tek başına bir tuş, artık yazamayacağınız bir tuş olur.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Her zaman</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n yıl</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n ay</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n gün</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Meşgul yanıtı ver</translation>
    </message>
    <message>
        <source>Ring the second call</source>
        <translation>İkinci aramayı çaldır</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sınır yok</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>Manually</source>
        <translation>Elle</translation>
    </message>
    <message>
        <source>Ask each call</source>
        <translation>Her aramada sor</translation>
    </message>
    <message>
        <source>Every call</source>
        <translation>Her arama</translation>
    </message>
    <message>
        <source>Selected lines</source>
        <translation>Seçili hatlar</translation>
    </message>
    <message>
        <source>An announcement</source>
        <translation>Bir anons</translation>
    </message>
    <message>
        <source>A tone every few seconds</source>
        <translation>Birkaç saniyede bir ton</translation>
    </message>
    <message>
        <source>I have their consent</source>
        <translation>Onaylarını aldım</translation>
    </message>
    <message>
        <source>Nothing at all</source>
        <translation>Hiçbir şey</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Düşük</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Orta</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Yüksek</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Dolu</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Anahat</translation>
    </message>
    <message>
        <source>Two levels</source>
        <translation>İki seviye</translation>
    </message>
    <message>
        <source>Sliding bars</source>
        <translation>Kayan çubuklar</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Dalga</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Kutup ışığı</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Hale</translation>
    </message>
    <message>
        <source>Uprights</source>
        <translation>Dikmeler</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Büyük</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Yalnızca hatalar</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Hatalar ve uyarılar</translation>
    </message>
    <message>
        <source>The usual</source>
        <translation>Olağan</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Ayrıntılı</translation>
    </message>
    <message>
        <source>Everything, with SIP messages</source>
        <translation>Her şey, SIP iletileriyle birlikte</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Koyu</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>Bu bilgisayarla aynı</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>call encryption</comment>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Zorunlu</translation>
    </message>
    <message>
        <source>If the server supports it</source>
        <translation>Sunucu destekliyorsa</translation>
    </message>
    <message>
        <source>This account needs a username.</source>
        <translation>Bu hesap için bir kullanıcı adı gerekiyor.</translation>
    </message>
    <message>
        <source>This account needs a server address.</source>
        <translation>Bu hesap için bir sunucu adresi gerekiyor.</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535.</source>
        <translation>Bağlantı noktası 1 ile 65535 arasında bir sayıdır.</translation>
    </message>
    <message>
        <source>Re-registering happens between 30 seconds and 24 hours apart.</source>
        <translation>Yeniden kayıt 30 saniye ile 24 saat arasındaki aralıklarla yapılır.</translation>
    </message>
    <message>
        <source>As SIP INFO messages</source>
        <translation>SIP INFO iletileri olarak</translation>
    </message>
    <message>
        <source>In the audio stream (RFC 2833)</source>
        <translation>Ses akışı içinde (RFC 2833)</translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation>SIP INFO</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Ses akışı</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation>
            <numerusform>%n değişiklik aramalarınız bittiğinde uygulanacak.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation>
            <numerusform>%n değişiklik bir sonraki aramanızda uygulanacak.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation>
            <numerusform>%n değişiklik uygulama bir sonraki kez başladığında uygulanacak.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz · stereo</source>
        <translation>%1 · %2 kHz · stereo</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 kHz · %n channels</source>
        <translation>
            <numerusform>%1 · %2 kHz · %n kanal</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Sistem varsayılanı</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (bağlı değil)</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>boş</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bayt</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>Leaving when the call on it ends</source>
        <translation>Üzerindeki arama bitince ayrılıyor</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Kullanılmıyor</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Bağlı değil</translation>
    </message>
    <message>
        <source>It is kept in this computer&apos;s keyring, never in a settings file.</source>
        <translation>Bir ayar dosyasında değil, bu bilgisayarın anahtarlığında saklanır.</translation>
    </message>
    <message>
        <source>This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.</source>
        <translation>Bu masaüstünde anahtarlık yok, bu yüzden bu bilgisayarda şifrelenmiş bir dosyada saklanır. Başka bir makine veya başka bir kurulum tarafından okunamaz — yine de anahtarlık daha güvenli olurdu, çünkü anahtarlık kilitlenebilir.</translation>
    </message>
    <message>
        <source>Your system keyring is locked, so it cannot be saved. Unlock it and try again.</source>
        <translation>Sistem anahtarlığınız kilitli, bu yüzden kaydedilemiyor. Kilidini açıp yeniden deneyin.</translation>
    </message>
    <message>
        <source>What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.</source>
        <translation>Bu bilgisayarda saklanan okunamıyor: başka bir kurulum tarafından yazılmış. Yeniden saklanması için tekrar yazın.</translation>
    </message>
    <message>
        <source>There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.</source>
        <translation>Bu bilgisayarda saklanacak bir yer yok, bu yüzden kaydedilemiyor. Her seferinde yazmanız gerekecek.</translation>
    </message>
    <message>
        <source>Turn off %1?</source>
        <translation>%1 kapatılsın mı?</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>These need it and go off with it: %1.</source>
        <translation>Şunlar ona bağlı ve onunla birlikte kapanır: %1.</translation>
    </message>
    <message>
        <source>These go on running and do less without it: %1.</source>
        <translation>Şunlar çalışmayı sürdürür ama onsuz daha az iş yapar: %1.</translation>
    </message>
    <message>
        <source>What they have already stored stays where it is. Turning them back on brings it back.</source>
        <translation>Zaten sakladıkları yerinde kalır. Yeniden açtığınızda geri gelir.</translation>
    </message>
    <message>
        <source>Delete this button?</source>
        <translation>Bu tuş silinsin mi?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>The button and what it watches will be deleted. Deleting cannot be undone.</source>
        <translation>Tuş ve izlediği şey silinecek. Silme işlemi geri alınamaz.</translation>
    </message>
    <message>
        <source>Delete this rule?</source>
        <translation>Bu kural silinsin mi?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 silinecek. Programla birlikte geldi ve geri gelmeyecek — yalnızca durmasını istiyorsanız onun yerine kapatın. Zaten işlem yaptığı konuşmalar yaptıklarını korur. Silme işlemi geri alınamaz.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 silinecek. Zaten işlem yaptığı konuşmalar yaptıklarını korur. Silme işlemi geri alınamaz.</translation>
    </message>
    <message>
        <source>Delete this prompt?</source>
        <translation>Bu istem silinsin mi?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 silinecek. Programla birlikte geldi ve geri gelmeyecek — yalnızca aradan çekilmesini istiyorsanız onun yerine kapatın. Zaten yazdıkları saklanır. Silme işlemi geri alınamaz.</translation>
    </message>
    <message>
        <source>%1 will be deleted. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 silinecek. Zaten yazdıkları saklanır. Silme işlemi geri alınamaz.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Bu girdi silinsin mi?</translation>
    </message>
    <message>
        <source>Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.</source>
        <translation>%1 zaten bazı konuşmalarda kullanılıyor, bu yüzden atılmak yerine gizlenir: artık sunulmaz ve modellere verilmez, onu taşıyan konuşmalar ise göstermeye devam eder. Yeniden bulmak için Silinenleri göster&apos;i açın.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.</source>
        <translation>%1 silinecek. Henüz ona başvuran bir şey yok, bu yüzden başka hiçbir şey değişmez. Silme işlemi geri alınamaz.</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>Bu hesap silinsin mi?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.</source>
        <translation>%1 silinecek ve parolası bu telefonun sakladığı yerden kaldırılacak. Silme işlemi geri alınamaz.</translation>
    </message>
    <message>
        <source>Clear the log?</source>
        <translation>Günlük temizlensin mi?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.</source>
        <translation>Şimdiye kadar yazılan her şey gider ve geri getirilemez. Bir sorunu yeniden oluşturmadan önce temizlemek dosyayı okunabilir kılar; sonradan temizlemek kanıtları atmak demektir.</translation>
    </message>
    <message>
        <source>Start again?</source>
        <translation>Baştan başlansın mı?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Geri yükle</translation>
    </message>
    <message>
        <source>Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.</source>
        <translation>Tüm kategoriler, etiketler, kırmızı bayraklar ve talimatlar gider — sizin yazdıklarınız da değiştirdikleriniz de — ve yerlerini programla gelenler alır. Konuşmalarınızın zaten sınıflandırıldığı, etiketlendiği ve işaretlendiği şeyler olduğu gibi kalır, ancak eklediğiniz bir kod artık listelerde yer almaz. Geri yükleme işlemi geri alınamaz.</translation>
    </message>
    <message>
        <source>Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.</source>
        <translation>Tüm istemler ve kurallar gider — sizin yazdıklarınız da değiştirdikleriniz de — ve yerlerini programla gelenler alır. Dil modelleriniz, sözlükleriniz ve modellerin zaten yazdığı her şey olduğu gibi kalır. Geri yükleme işlemi geri alınamaz.</translation>
    </message>
    <message>
        <source>Undo it</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Delete this recogniser?</source>
        <translation>Bu tanıma motoru silinsin mi?</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Bu model silinsin mi?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.</source>
        <translation>%1 silinecek ve anahtarı bu telefonun sakladığı yerden kaldırılacak. Yaptığı dökümler saklanır. Silme işlemi geri alınamaz.</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 silinecek ve anahtarı bu telefonun sakladığı yerden kaldırılacak. Zaten yazdıkları saklanır. Silme işlemi geri alınamaz.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Sıcaklık</translation>
    </message>
    <message>
        <source>Answer limit</source>
        <translation>Yanıt sınırı</translation>
    </message>
    <message>
        <source>Context limit</source>
        <translation>Bağlam sınırı</translation>
    </message>
    <message>
        <source>Requests at once</source>
        <translation>Eşzamanlı istek</translation>
    </message>
    <message>
        <source>Upload limit</source>
        <translation>Yükleme sınırı</translation>
    </message>
    <message>
        <source>Length limit</source>
        <translation>Süre sınırı</translation>
    </message>
    <message>
        <source>Turn gap</source>
        <translation>Söz arası boşluk</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Çalışma noktası</translation>
    </message>
    <message>
        <source>Ask for JSON as a parameter</source>
        <translation>JSON&apos;u parametre olarak iste</translation>
    </message>
    <message>
        <source>Ask when each word was said</source>
        <translation>Her sözcüğün ne zaman söylendiğini iste</translation>
    </message>
    <message>
        <source>Send the two sides separately</source>
        <translation>İki tarafı ayrı gönder</translation>
    </message>
    <message>
        <source>Ask who is speaking</source>
        <translation>Kimin konuştuğunu iste</translation>
    </message>
    <message>
        <source>Write numbers as figures</source>
        <translation>Sayıları rakamla yaz</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Klasör</translation>
    </message>
    <message>
        <source>Operations address</source>
        <translation>İşlem adresi</translation>
    </message>
    <message>
        <source>End a reply after</source>
        <translation>Yanıtı şu süreden sonra bitir</translation>
    </message>
    <message>
        <source>Join short replies within</source>
        <translation>Kısa yanıtları şu süre içinde birleştir</translation>
    </message>
    <message>
        <source>Longest reply</source>
        <translation>En uzun yanıt</translation>
    </message>
    <message>
        <source>How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.</source>
        <translation>Modelin ifadesini ne kadar değiştirebileceği. Sıfır, aynı konuşmaya her seferinde aynı yanıtı verir; birinin denetleyebileceği bir özet de bunu ister. Bunu kabul etmeyen bir model için boş bırakın.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. Leave it empty for a model that should decide for itself.</source>
        <translation>Modelin tek bir yanıtta yazabileceği en fazla miktar. Kendi karar vermesi gereken bir model için boş bırakın.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. This provider requires it, so it cannot be left empty.</source>
        <translation>Modelin tek bir yanıtta yazabileceği en fazla miktar. Bu sağlayıcı bunu zorunlu tutuyor, bu yüzden boş bırakılamaz.</translation>
    </message>
    <message>
        <source>How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.</source>
        <translation>Bu telefonun, modelin bir seferde okuyabileceğini düşündüğü miktar. Modele hiçbir şey bildirilmez: uzun bir konuşma bu boyuta sığacak şekilde kısaltılır.</translation>
    </message>
    <message>
        <source>How many requests this phone will have in flight at the same time.</source>
        <translation>Bu telefonun aynı anda kaç isteği sürdüreceği.</translation>
    </message>
    <message>
        <source>The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.</source>
        <translation>Bu telefonun göndereceği en büyük dosya, bayt cinsinden. Bunu aşan bir kayıt yüklemeden sonra değil, önce reddedilir.</translation>
    </message>
    <message>
        <source>The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.</source>
        <translation>Bu telefonun göndereceği en uzun kayıt, saniye cinsinden. Sıfır, bunu telefonun hesaplamasını ister: bazı modeller kendi sınırlarını bildirir ve daha uzun bir kayıt parçalar hâlinde gönderilir.</translation>
    </message>
    <message>
        <source>This one is the phone&apos;s own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.</source>
        <translation>Bu, telefonun kendi ayarıdır. Her sözcüğe bir konuşmacı atayan ama sıraları ayırmayan bir tanıma motoru, ne kadar uzun bir sessizliğin bir sırayı bitireceğine birinin karar vermesini bırakır; bu sayı odur, milisaniye cinsinden.</translation>
    </message>
    <message>
        <source>The provider&apos;s own word for how hard to work at it. Leave it empty to use whatever the account is set to.</source>
        <translation>Sağlayıcının ne kadar yoğun çalışılacağı için kullandığı kendi terimi. Hesabın ayarı neyse onu kullanmak için boş bırakın.</translation>
    </message>
    <message>
        <source>The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.</source>
        <translation>Döküm bunlarla sesi takip eder. Bunlar olmadan satırlar yine okunabilir, ancak oynatılırken hiçbir şey vurgulanmaz.</translation>
    </message>
    <message>
        <source>A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.</source>
        <translation>Burada kaydedilen bir aramada iki kişi iki ayrı kanaldadır ve onları ayrı tutmak, tanıma motoruna kimin ne dediğini söyleyen şeydir. Bunu yapabildiğini söyleyip yapamayan bir sunucu için kapatın.</translation>
    </message>
    <message>
        <source>Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.</source>
        <translation>Hangi satırı kimin söylediği. İki taraf zaten iki kanal olarak geliyorsa, bu o kanallardan birinin içindeki kişileri adlandırır.</translation>
    </message>
    <message>
        <source>Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.</source>
        <translation>Tutarlar, tarihler ve telefon numaraları söylendikleri gibi harflerle değil, yazıldıkları gibi döner. Her sözcüğü söylendiği gibi tutmak için kapatın.</translation>
    </message>
    <message>
        <source>Only for an IAM token of a personal account, which belongs to no folder. A service account&apos;s API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.</source>
        <translation>Yalnızca hiçbir klasöre ait olmayan kişisel bir hesabın IAM belirteci için. Bir hizmet hesabının API anahtarı kendi klasörünü zaten taşır, bu yüzden bu alan boş kalabilir. Ayarlandığında, klasörsüz bir model adı bu klasörle tamamlanır.</translation>
    </message>
    <message>
        <source>Where a recognition that has been handed over is asked about until it is finished. Yandex&apos;s own address unless your deployment has another.</source>
        <translation>Teslim edilmiş bir tanıma işinin bitene kadar sorgulandığı adres. Kurulumunuzun başka bir adresi yoksa Yandex&apos;in kendi adresidir.</translation>
    </message>
    <message>
        <source>After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter&apos;s own shorter default.</source>
        <translation>Bu kadar süre yeni sözcük gelmezse suflör yanıtı bitirir: kendi sınırlarını belirtmeyen bir tanıma motorunda tek sınır budur, belirtip sonra duran birinde ise bir güvencedir. Boş bırakılırsa suflörün daha kısa olan kendi varsayılanı kullanılır.</translation>
    </message>
    <message>
        <source>Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.</source>
        <translation>Bazı tanıma motorları bir cümleyi birkaç kısa yanıta böler. Kısa bir yanıt, sonrakinin kendisine ait olup olmadığını görmek için bu kadar bekler ve ikisi tek yanıt olarak gösterilir. Boş bırakılırsa her biri geldiği gibi gösterilir.</translation>
    </message>
    <message>
        <source>A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.</source>
        <translation>İfadelerini kendisi belirleyen bir tanıma motoru bir toplantının birkaç dakikasını birleştirebilir. Bu kadar sözcükten sonra suflör yanıtı bir sonraki duraklamada bitirir. Boş bırakılırsa tanıma motoru ne kadar sürerse sürsün beklenir.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Bölge</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 does not take this one, so nothing is sent.</source>
        <translation>%1 bu ayarı kabul etmiyor, bu yüzden hiçbir şey gönderilmiyor.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.</source>
        <translation>ISO 639-1&apos;deki gibi iki harfli bir dil kodu. Boş bırakırsanız tanıma motoru karar verir; aramalarınız sürekli yanlış duyduğu bir dilde değilse doğrusu budur.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Ek ayarlar</translation>
    </message>
    <message>
        <source>One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Satır başına bir ad = değer — örneğin vad_filter = true — tanıma motoruna olduğu gibi iletilir. Kullandığınız sunucu bir şey belgelemiyorsa boş bırakın.</translation>
    </message>
    <message>
        <source>One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Satır başına bir ad = değer — örneğin top_p = 0.9 — modele olduğu gibi iletilir. Kullandığınız sunucu bir şey belgelemiyorsa boş bırakın.</translation>
    </message>
    <message>
        <source>Wait, minutes</source>
        <translation>Bekleme, dakika</translation>
    </message>
    <message>
        <source>Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.</source>
        <translation>Bunu boş bırakırsanız bekleme süresi her kaydın uzunluğundan hesaplanır; neredeyse her kurulumun yapması gereken budur. Kendi makinenizin bundan yavaş olduğunu biliyorsanız ayarlayın.</translation>
    </message>
    <message>
        <source>Price a minute</source>
        <translation>Dakika ücreti</translation>
    </message>
    <message>
        <source>What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.</source>
        <translation>Bu tanıma motorunun canlı sesin bir dakikası için kendi fiyat listesine göre aldığı ücret. Suflör bir oturumun maliyetini gösterir ve Suflör bölümünde belirlediğiniz aylık tavanda durur; burada değer yoksa bir rakam göstermek yerine tutarın tahmini olduğunu belirtir.</translation>
    </message>
    <message>
        <source>Price in, per million</source>
        <translation>Giriş fiyatı, milyon başına</translation>
    </message>
    <message>
        <source>Price out, per million</source>
        <translation>Çıkış fiyatı, milyon başına</translation>
    </message>
    <message>
        <source>Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider&apos;s own — copy them from its price list.</source>
        <translation>Kendi makinenizdeki bir model için bunları boş bırakın: çalıştırmanın maliyeti yoktur ve bu ayın maliyeti de bunu söyler. Fiyatlar sağlayıcının kendi fiyatlarıdır — onun fiyat listesinden kopyalayın.</translation>
    </message>
    <message>
        <source>Empty is worked out from the address beside it.</source>
        <translation>Boş bırakılırsa yanındaki adresten hesaplanır.</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Örneğin: %1</translation>
    </message>
    <message>
        <source>A prompter needs this filled in.</source>
        <translation>Bir suflör için bunun doldurulması gerekir.</translation>
    </message>
    <message>
        <source>Empty sends no model name. This vendor publishes %1.</source>
        <translation>Boş bırakılırsa model adı gönderilmez. Bu sağlayıcının yayımladıkları: %1.</translation>
    </message>
    <message>
        <source>Empty sends no model name.</source>
        <translation>Boş bırakılırsa model adı gönderilmez.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Address for transcripts</source>
        <translation>Dökümler için adres</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>Address for the prompter</source>
        <translation>Suflör için adres</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Anahtar</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Dene</translation>
    </message>
    <message>
        <source>Model for transcripts</source>
        <translation>Dökümler için model</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.</source>
        <translation>Bu model sözcükleri zaman bilgisi olmadan döndürür: döküm okunabilir, ancak satırlara bölünmez ve oynatılırken hiçbir şey vurgulanmaz.</translation>
    </message>
    <message>
        <source>Model for the prompter</source>
        <translation>Suflör için model</translation>
    </message>
    <message>
        <source>Use as default</source>
        <translation>Varsayılan olarak kullan</translation>
    </message>
    <message>
        <source>Default for transcripts</source>
        <translation>Dökümler için varsayılan</translation>
    </message>
    <message>
        <source>Default for the prompter</source>
        <translation>Suflör için varsayılan</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Etkin</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Gelişmiş ayarları gizle</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Gelişmiş ayarlar</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions.</source>
        <translation>Biçim, modelden ne istendiğini ve yanıtın nasıl gösterildiğini belirler. İsteğin sözcükleri, Sözlükler → Talimatlar altındaki “%1” satırıdır.</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.</source>
        <translation>Biçim, modelden ne istendiğini ve yanıtın nasıl gösterildiğini belirler. Değiştirirseniz aynı istem bir paragraf, liste veya tablo olarak döner.</translation>
    </message>
    <message>
        <source>Produces</source>
        <translation>Üretir</translation>
    </message>
    <message>
        <source>What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.</source>
        <translation>Yanıtın neye dönüştüğü. Tek satırlık özet konuşma listesinde arayanın yanında görünür; kategori konuşmayı sınıflandırır; etiketler ve kırmızı bayraklar sözlüklerine ve filtrelere gider.</translation>
    </message>
    <message>
        <source>Answer shape</source>
        <translation>Yanıt biçimi</translation>
    </message>
    <message>
        <source>Also send</source>
        <translation>Ayrıca gönder</translation>
    </message>
    <message>
        <source>Added after the shape&apos;s own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.</source>
        <translation>Biçimin kendi sözcüklerinden ve dille ilgili cümleden sonra, listelendikleri sırayla eklenir. Kendinizinkileri Sözlükler → Talimatlar altında yazın — “kısa yanıtla”, “asla fiyat verme” — ve işaretlediğiniz her istem bunu söyler.</translation>
    </message>
    <message>
        <source>Recogniser</source>
        <translation>Tanıma motoru</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.</source>
        <translation>Buradaki hiçbir tanıma motoru konuşma sürerken dinleyemiyor. Yazıya dökme bölümünde bir tane ekleyip Dene&apos;ye basın — adres veya anahtar olmadan hiçbiri çalışmaz.</translation>
    </message>
    <message>
        <source>When a reply has ended</source>
        <translation>Yanıt bittiğinde</translation>
    </message>
    <message>
        <source>Six of the recognisers say where a reply ends and four do not. The recogniser&apos;s own answer falls back to a pause where it has none, which is why it is the one to leave this on.</source>
        <translation>Tanıma motorlarının altısı bir yanıtın nerede bittiğini söyler, dördü söylemez. Tanıma motorunun kendi yanıtı seçeneği, bu bilgi olmadığında duraklamaya geri döner; açık bırakılması gereken seçenek bu yüzden odur.</translation>
    </message>
    <message>
        <source>Recognise my side too</source>
        <translation>Benim tarafımı da tanı</translation>
    </message>
    <message>
        <source>A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.</source>
        <translation>Aynı tanıma motorunda ikinci bir oturum, iki kat fiyatla. Sözleriniz sütuna ve modele söylenenlere eklenir, ama asla modele sorulan şey olmaz.</translation>
    </message>
    <message>
        <source>Role — what the model is</source>
        <translation>Rol — model nedir</translation>
    </message>
    <message>
        <source>The prompt</source>
        <translation>İstem</translation>
    </message>
    <message>
        <source>Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.</source>
        <translation>Boş bırakırsanız modelden hiçbir şey istenmez — sözcükler geldikçe gösterilir ve yalnızca tanıma motoru için ödeme yapılır.</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Şunları kullanabilirsiniz: %1</translation>
    </message>
    <message>
        <source>Answer in</source>
        <translation>Yanıt dili</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Dil kodu</translation>
    </message>
    <message>
        <source>One name = value a line — temperature = 0.7, say. These win over the model&apos;s own for this prompt alone.</source>
        <translation>Satır başına bir ad = değer — örneğin temperature = 0.7. Yalnızca bu istem için modelin kendi ayarlarının yerine geçer.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Çoğalt</translation>
    </message>
    <message>
        <source>any of them</source>
        <translation>herhangi biri</translation>
    </message>
    <message>
        <source>Only if all of these are true</source>
        <translation>Yalnızca bunların tümü doğruysa</translation>
    </message>
    <message>
        <source>What</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Nasıl</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Hangisi</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Kaç</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message>
        <source>Delete this condition</source>
        <translation>Bu koşulu sil</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Koşul ekle</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Eylem</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>İstem</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Etiket</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kod</translation>
    </message>
    <message>
        <source>Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.</source>
        <translation>Küçük harfler, rakamlar ve kısa çizgiler. Diğer her şeyin sakladığı budur, bu yüzden bir konuşma ona başvurduğu anda serbestçe değiştirilemez.</translation>
    </message>
    <message>
        <source>Code: %1 — fixed, because conversations already refer to it. The name above is free to change.</source>
        <translation>Kod: %1 — sabit, çünkü konuşmalar zaten buna başvuruyor. Yukarıdaki ad serbestçe değiştirilebilir.</translation>
    </message>
    <message>
        <source>What the model is told</source>
        <translation>Modele ne söylendiği</translation>
    </message>
    <message>
        <source>What this means</source>
        <translation>Bunun anlamı</translation>
    </message>
    <message>
        <source>Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.</source>
        <translation>İstemin önüne aynen gönderilir. Boşaltırsanız bu türden hiçbir şey gönderilmez; girdiyi silerseniz programla gelen gönderilir.</translation>
    </message>
    <message>
        <source>This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.</source>
        <translation>Bu cümle adla birlikte modele verilir, bu yüzden girdinin adını değil, bir yanıtı doğru kılacak şeyi yazın.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Önem derecesi</translation>
    </message>
    <message>
        <source>What an occurrence gets when the model does not say otherwise.</source>
        <translation>Model aksini söylemediğinde bir bulgunun aldığı değer.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Silindi</translation>
    </message>
    <message>
        <source>A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.</source>
        <translation>Silinmiş bir girdi artık sunulmaz ve modellere verilmez. Onu zaten taşıyan konuşmalar göstermeye devam eder.</translation>
    </message>
    <message>
        <source>This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.</source>
        <translation>Bu girdi programla birlikte geldi ve adı çevrilmiştir. Buradaki sözcükleri değiştirirseniz sizin olurlar ve artık arayüz dilini izlemezler.</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Ad (isteğe bağlı)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Kullanıcı adı</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parola</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Sunucu adresi</translation>
    </message>
    <message>
        <source>Hide server settings</source>
        <translation>Sunucu ayarlarını gizle</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Sunucu ayarları</translation>
    </message>
    <message>
        <source>Authentication user</source>
        <translation>Kimlik doğrulama kullanıcısı</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Aktarım protokolü</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Bağlantı noktası</translation>
    </message>
    <message>
        <source>Verify the certificate</source>
        <translation>Sertifikayı doğrula</translation>
    </message>
    <message>
        <source>Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.</source>
        <translation>İşareti yalnızca sertifikasını yöneticisinin kendisi oluşturduğu bir sunucu için kaldırın. Bağlantı şifreli kalır, ancak sizinle sunucu arasındaki herhangi biri kendini sunucu gibi gösterebilir.</translation>
    </message>
    <message>
        <source>Call encryption</source>
        <translation>Arama şifrelemesi</translation>
    </message>
    <message>
        <source>Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.</source>
        <translation>Bu hesaptaki aramaların sesini şifreler (SRTP). Zorunlu seçeneği, sunucunun şifrelemeyeceği bir aramayı reddeder.</translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation>Giden proxy</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Kayıt sunucusu (registrar)</translation>
    </message>
    <message>
        <source>Re-register, seconds</source>
        <translation>Yeniden kayıt, saniye</translation>
    </message>
    <message>
        <source>Keypad tones</source>
        <translation>Tuş tonları</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Yanıtlama</translation>
    </message>
    <message>
        <source>Answer automatically</source>
        <translation>Otomatik yanıtla</translation>
    </message>
    <message>
        <source>Ring first, seconds</source>
        <translation>Önce çaldır, saniye</translation>
    </message>
    <message>
        <source>Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.</source>
        <translation>1 ile %1 saniye arası. Çalmadan hemen yanıtlamak için gecikmeyi boş bırakın. Siz zaten görüşmedeyken gelen bir arama her zaman çalar ve sizi bekler.</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Hat</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numara</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiket</translation>
    </message>
    <message>
        <source>Show whether this line is busy</source>
        <translation>Bu hattın meşgul olup olmadığını göster</translation>
    </message>
    <message>
        <source>Choose a line first: the phone asks that line&apos;s switch about this number, so it has to know which one.</source>
        <translation>Önce bir hat seçin: telefon bu numarayı o hattın santraline sorar, bu yüzden hangisi olduğunu bilmesi gerekir.</translation>
    </message>
</context>
<context>
    <name>SettingsDashboard</name>
    <message>
        <source>Calls</source>
        <translation>Aramalar</translation>
    </message>
    <message>
        <source>Capturing other applications</source>
        <translation>Diğer uygulamaları yakalama</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Yazıya dökme</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>İşleme</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Kayıtlar</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Uygulama</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Geri bildirim</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Hesap ekleyin</translation>
    </message>
    <message>
        <source>Make a call</source>
        <translation>Arama yapın</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Bir aramayı yanıtlayın</translation>
    </message>
    <message>
        <source>Record a call</source>
        <translation>Bir aramayı kaydedin</translation>
    </message>
    <message>
        <source>Turn capturing on</source>
        <translation>Yakalamayı açın</translation>
    </message>
    <message>
        <source>Capture a conversation</source>
        <translation>Bir konuşmayı yakalayın</translation>
    </message>
    <message>
        <source>Give one a name</source>
        <translation>Birine ad verin</translation>
    </message>
    <message>
        <source>Add a recogniser</source>
        <translation>Tanıma motoru ekleyin</translation>
    </message>
    <message>
        <source>Transcribe a conversation</source>
        <translation>Bir konuşmayı yazıya dökün</translation>
    </message>
    <message>
        <source>Add a model</source>
        <translation>Model ekleyin</translation>
    </message>
    <message>
        <source>Process a transcript</source>
        <translation>Bir dökümü işleyin</translation>
    </message>
    <message>
        <source>Allow prompting</source>
        <translation>Suflöre izin verin</translation>
    </message>
    <message>
        <source>Start prompting</source>
        <translation>Suflörü başlatın</translation>
    </message>
    <message>
        <source>Search what was said</source>
        <translation>Söylenenlerde arayın</translation>
    </message>
    <message>
        <source>Export a recording</source>
        <translation>Bir kaydı dışa aktarın</translation>
    </message>
    <message>
        <source>Export a summary</source>
        <translation>Bir özeti dışa aktarın</translation>
    </message>
    <message>
        <source>Start with the computer</source>
        <translation>Bilgisayarla birlikte başlatın</translation>
    </message>
    <message>
        <source>Keep it up to date</source>
        <translation>Güncel tutun</translation>
    </message>
    <message>
        <source>Send the extended report</source>
        <translation>Genişletilmiş raporu gönderin</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Düşüncelerinizi bize iletin</translation>
    </message>
    <message>
        <source>An account is the SIP line your provider or your company issued: a server, a user name and a password. Until one is registered the phone can neither place nor take calls, and every step below waits on it. Settings, under Accounts.</source>
        <translation>Hesap, sağlayıcınızın veya şirketinizin verdiği SIP hattıdır: bir sunucu, bir kullanıcı adı ve bir parola. Bir hesap kaydolana kadar telefon ne arama yapabilir ne de arama alabilir ve aşağıdaki her adım buna bağlıdır. Ayarlar, Hesaplar bölümü.</translation>
    </message>
    <message>
        <source>One outgoing call confirms three things at once: that the account is registered, that the microphone in use is the one you meant, and that the other side can hear you.</source>
        <translation>Tek bir giden arama üç şeyi birden doğrular: hesabın kayıtlı olduğunu, kullanılan mikrofonun istediğiniz mikrofon olduğunu ve karşı tarafın sizi duyduğunu.</translation>
    </message>
    <message>
        <source>An incoming call is offered on a card that names the caller. When the window is not in front of you, the same offer arrives as a notification with an Answer button on it.</source>
        <translation>Gelen bir arama, arayanın adını gösteren bir kartta sunulur. Pencere önünüzde değilken aynı arama üzerinde Yanıtla düğmesi olan bir bildirim olarak gelir.</translation>
    </message>
    <message>
        <source>A recording is what the rest of this list works on: it is transcribed, summarised, tagged and searched. Settings, under Recording.</source>
        <translation>Bu listenin geri kalanının üzerinde çalıştığı şey kayıttır: yazıya dökülür, özetlenir, etiketlenir ve içinde arama yapılır. Ayarlar, Kayıt bölümü.</translation>
    </message>
    <message>
        <source>Conversations held in Zoom, Teams or a browser are not this phone&apos;s calls, and it can record them all the same: what the computer plays on one channel, your microphone on the other. Nothing else on that page has any effect until this is on. Settings, under Capture.</source>
        <translation>Zoom, Teams veya bir tarayıcıda yapılan konuşmalar bu telefonun aramaları değildir, ama yine de hepsini kaydedebilir: bilgisayarın çaldığı bir kanala, mikrofonunuz diğerine. Bu açılmadan o sayfadaki diğer hiçbir şeyin etkisi olmaz. Ayarlar, Yakalama bölümü.</translation>
    </message>
    <message>
        <source>A captured conversation is stored, transcribed and processed exactly as a call of this phone&apos;s own is. The sound is poorer, because it is assembled from two devices of the operating system&apos;s rather than taken from inside a call.</source>
        <translation>Yakalanan bir konuşma, bu telefonun kendi aramaları gibi saklanır, yazıya dökülür ve işlenir. Ses daha zayıftır, çünkü bir aramanın içinden alınmak yerine işletim sisteminin iki aygıtından birleştirilir.</translation>
    </message>
    <message>
        <source>A captured conversation is filed under the application it was heard in, which says nothing about what it was about. The name is what the list and the search show later.</source>
        <translation>Yakalanan bir konuşma, duyulduğu uygulamanın adıyla kaydedilir; bu da konuşmanın ne hakkında olduğunu söylemez. Liste ve arama daha sonra bu adı gösterir.</translation>
    </message>
    <message>
        <source>A recogniser turns recorded speech into text. It can run on this machine or inside your own network, which is what keeps the audio where it is, or it can be a service elsewhere. Settings, under Transcription.</source>
        <translation>Tanıma motoru, kaydedilen konuşmayı metne dönüştürür. Bu makinede veya kendi ağınızda çalışabilir — böylece ses olduğu yerde kalır — ya da başka bir yerdeki bir hizmet olabilir. Ayarlar, Yazıya dökme bölümü.</translation>
    </message>
    <message>
        <source>The transcript is what the search box reads and what a language model is given. Without one a recording can only be played.</source>
        <translation>Döküm, arama kutusunun okuduğu ve bir dil modeline verilen şeydir. Döküm olmadan bir kayıt yalnızca oynatılabilir.</translation>
    </message>
    <message>
        <source>One tick decides whether a prompter can be started at all, and nothing else on that page has any effect until it is on. It is a tick of its own because a prompter sends what the other party says to a recogniser as it is spoken, and is charged by the minute. Settings, under Prompter.</source>
        <translation>Tek bir onay kutusu, bir suflörün başlatılıp başlatılamayacağını belirler ve bu açılmadan o sayfadaki diğer hiçbir şeyin etkisi olmaz. Ayrı bir kutudur, çünkü suflör karşı tarafın söylediklerini söylendiği anda bir tanıma motoruna gönderir ve dakika başına ücretlendirilir. Ayarlar, Suflör bölümü.</translation>
    </message>
    <message>
        <source>A prompter listens to a call while it is happening and writes down what is said, either side in its own column. Where the prompt asks a model something, the answer arrives beside the words — which is what makes it worth having open during an interview or a difficult conversation.</source>
        <translation>Suflör bir aramayı sürerken dinler ve söylenenleri, her tarafı kendi sütununda olmak üzere yazar. İstem bir modele bir şey sorduğunda yanıt sözcüklerin yanında belirir — bir mülakatta veya zor bir konuşmada açık tutmaya değer kılan da budur.</translation>
    </message>
    <message>
        <source>A language model reads a transcript and writes what came of the conversation: a summary, the action items, the subjects it covered and anything worth a second look. Settings, under Processing.</source>
        <translation>Dil modeli bir dökümü okur ve konuşmadan ne çıktığını yazar: bir özet, yapılacaklar, konuşulan konular ve ikinci kez bakılmaya değer her şey. Ayarlar, İşleme bölümü.</translation>
    </message>
    <message>
        <source>What a model writes is kept beside the recording and can be read, copied and exported. It is also what makes a long conversation worth opening a year later.</source>
        <translation>Bir modelin yazdıkları kaydın yanında saklanır; okunabilir, kopyalanabilir ve dışa aktarılabilir. Uzun bir konuşmayı bir yıl sonra açmaya değer kılan da budur.</translation>
    </message>
    <message>
        <source>The box above the list reads the transcripts as well as the names and the numbers, so a word somebody said in March is enough to find the call it was said in.</source>
        <translation>Listenin üstündeki kutu, adların ve numaraların yanı sıra dökümleri de okur; böylece birinin mart ayında söylediği bir sözcük, o sözün geçtiği aramayı bulmaya yeter.</translation>
    </message>
    <message>
        <source>A conversation can be saved out as an audio file, to send on or to keep somewhere this phone does not manage. The copy in the list stays where it is and the retention rules still apply to it.</source>
        <translation>Bir konuşma, iletmek veya bu telefonun yönetmediği bir yerde saklamak için ses dosyası olarak kaydedilebilir. Listedeki kopya yerinde kalır ve saklama kuralları ona uygulanmaya devam eder.</translation>
    </message>
    <message>
        <source>What a model wrote can be saved as a file of its own. That is usually what is actually sent on, rather than the recording.</source>
        <translation>Bir modelin yazdıkları ayrı bir dosya olarak kaydedilebilir. Genellikle kaydın kendisi değil, asıl iletilen budur.</translation>
    </message>
    <message>
        <source>A phone that is not running does not ring. Autostart runs it when you log in, and it can start without a window, in the notification area. Settings, under Startup.</source>
        <translation>Çalışmayan bir telefon çalmaz. Otomatik başlatma, oturum açtığınızda telefonu çalıştırır ve telefon penceresiz olarak, bildirim alanında başlayabilir. Ayarlar, Başlangıç bölümü.</translation>
    </message>
    <message>
        <source>The phone checks for a new version once a day and reports one when there is one. Nothing is downloaded or installed until you say so. Settings, under About.</source>
        <translation>Telefon günde bir kez yeni sürüm olup olmadığını denetler ve varsa bildirir. Siz söylemedikçe hiçbir şey indirilmez veya kurulmaz. Ayarlar, Hakkında bölümü.</translation>
    </message>
    <message>
        <source>The extended report adds how many calls and captures this phone has handled and which kind of switch it registers against. It carries no number, no name and nothing that was said. It is what tells us which systems to keep working. Settings, under About.</source>
        <translation>Genişletilmiş rapor, bu telefonun kaç arama ve yakalama işlediğini ve hangi tür santrale kaydolduğunu ekler. Hiçbir numara, ad veya söylenen hiçbir şey içermez. Hangi sistemlerin desteklenmeye devam edeceğini bize bu söyler. Ayarlar, Hakkında bölümü.</translation>
    </message>
    <message>
        <source>What is wrong, what is missing and what got in your way reaches the people who build the phone. It is the shortest route from a fault to a fix.</source>
        <translation>Neyin yanlış olduğu, neyin eksik olduğu ve neyin önünüze çıktığı, telefonu geliştiren kişilere ulaşır. Bir hatadan düzeltmeye giden en kısa yol budur.</translation>
    </message>
    <message>
        <source>Press Add at the top of that page and fill in the server, the user name and the password. The dot beside the line turns green once it has registered; where it does not, the line carries what the server answered.</source>
        <translation>O sayfanın üstündeki Ekle&apos;ye basın ve sunucuyu, kullanıcı adını ve parolayı girin. Hat kaydolduğunda yanındaki nokta yeşile döner; kaydolmazsa hat, sunucunun verdiği yanıtı gösterir.</translation>
    </message>
    <message>
        <source>Type or paste a number into the field at the top of the phone — full international form is the safest — and press the green key. The card that replaces the keypad is where the call is held, muted, transferred and ended.</source>
        <translation>Telefonun üstündeki alana bir numara yazın veya yapıştırın — en güvenlisi tam uluslararası biçimdir — ve yeşil tuşa basın. Tuş takımının yerini alan kart, aramanın bekletildiği, sessize alındığı, aktarıldığı ve sonlandırıldığı yerdir.</translation>
    </message>
    <message>
        <source>There is nothing to set up for this one. What is worth setting is how the phone announces a call — a notification, the window brought to the front, or neither — on the Appearance page, under Incoming calls.</source>
        <translation>Bunun için ayarlanacak bir şey yok. Ayarlamaya değer olan, telefonun bir aramayı nasıl duyurduğudur — bildirimle, pencereyi öne getirerek ya da hiçbiriyle — ve bu Görünüm sayfasında, Gelen aramalar altındadır.</translation>
    </message>
    <message>
        <source>Press Record on the card of a call in progress. The first control on that page decides what happens without being asked — every call, a question at each one, or only the lines you pick — and the rest of it is what the other side is told before a recording starts.</source>
        <translation>Süren bir aramanın kartında Kayda al&apos;a basın. O sayfadaki ilk denetim, size sorulmadan ne olacağını belirler — her arama, her birinde soru ya da yalnızca seçtiğiniz hatlar — geri kalanı ise kayıt başlamadan önce karşı tarafa ne söyleneceğidir.</translation>
    </message>
    <message>
        <source>Tick Allow sound capture. Under it: whether a capture starts on its own, how many seconds from before the start are kept, and which applications are never recorded.</source>
        <translation>Ses yakalamaya izin ver&apos;i işaretleyin. Altında: yakalamanın kendiliğinden başlayıp başlamayacağı, başlangıçtan önceki kaç saniyenin saklanacağı ve hangi uygulamaların asla kaydedilmeyeceği.</translation>
    </message>
    <message>
        <source>Start a meeting in another application. Capture can begin on its own, or wait for Record on the strip under the dialler. The strip draws both channels while it works, so each side arriving is something you can see.</source>
        <translation>Başka bir uygulamada bir toplantı başlatın. Yakalama kendiliğinden başlayabilir veya tuş takımının altındaki şeritte Kayda al&apos;a basılmasını bekleyebilir. Şerit çalışırken her iki kanalı da çizer, böylece her tarafın geldiğini görebilirsiniz.</translation>
    </message>
    <message>
        <source>Open the recordings window, find the conversation and press Rename on its row. What you type replaces the application&apos;s name rather than standing beside it.</source>
        <translation>Kayıtlar penceresini açın, konuşmayı bulun ve satırındaki Yeniden adlandır&apos;a basın. Yazdığınız ad, uygulamanın adının yanına eklenmez, onun yerini alır.</translation>
    </message>
    <message>
        <source>Add one on that page: its type, its address and, for a service, a key. Test reports whether it answers before you rely on it. The language spoken on calls is a setting of its own, separate from the language of the interface.</source>
        <translation>O sayfada bir tane ekleyin: türünü, adresini ve bir hizmet için anahtarını. Dene, ona güvenmeden önce yanıt verip vermediğini bildirir. Aramalarda konuşulan dil, arayüz dilinden ayrı, kendine ait bir ayardır.</translation>
    </message>
    <message>
        <source>Open a conversation in the recordings window and press Transcribe, or have it done to every recording as it arrives. It takes minutes rather than seconds, and the strip above the list reports what is in progress.</source>
        <translation>Kayıtlar penceresinde bir konuşma açıp Yazıya dök&apos;e basın veya bunun her kayıt geldiğinde yapılmasını sağlayın. Saniyeler değil dakikalar sürer ve listenin üstündeki şerit neyin sürdüğünü gösterir.</translation>
    </message>
    <message>
        <source>Tick Allow the prompter to be used. Under it: which recogniser listens, which model is asked, and what either of them may spend in a month.</source>
        <translation>Suflörün kullanılmasına izin ver&apos;i işaretleyin. Altında: hangi tanıma motorunun dinleyeceği, hangi modele sorulacağı ve her birinin ayda ne kadar harcayabileceği.</translation>
    </message>
    <message>
        <source>Press Start in the prompter window while a call is up. It is dark until there is a conversation, a recogniser that can listen and a prompt that says what to do with what it hears, and the window says which of those is missing.</source>
        <translation>Bir arama sürerken suflör penceresinde Başlat&apos;a basın. Bir konuşma, dinleyebilen bir tanıma motoru ve duyduklarıyla ne yapılacağını söyleyen bir istem olana kadar karanlık kalır; pencere bunlardan hangisinin eksik olduğunu söyler.</translation>
    </message>
    <message>
        <source>Add a model the way you added a recogniser, and set a ceiling on what it may spend. What it is asked is a prompt, and the prompts this phone ships with are on the same page.</source>
        <translation>Bir tanıma motorunu eklediğiniz gibi bir model ekleyin ve harcayabileceği tutar için bir tavan belirleyin. Modele sorulan şey bir istemdir ve bu telefonla gelen istemler aynı sayfadadır.</translation>
    </message>
    <message>
        <source>Open a conversation that has a transcript, press the AI button above it and choose a prompt — or have it happen as each transcript is finished. The answers stand in the same list as the transcript.</source>
        <translation>Dökümü olan bir konuşmayı açın, üstündeki AI düğmesine basın ve bir istem seçin — ya da bunun her döküm bittiğinde yapılmasını sağlayın. Yanıtlar, dökümle aynı listede yer alır.</translation>
    </message>
    <message>
        <source>Type into the box above the list. The controls beside it narrow what is left — by type, by period, by category and by mark — and they work together with the search rather than instead of it.</source>
        <translation>Listenin üstündeki kutuya yazın. Yanındaki denetimler kalanları daraltır — türe, döneme, kategoriye ve işarete göre — ve aramanın yerine değil, onunla birlikte çalışır.</translation>
    </message>
    <message>
        <source>Open a conversation and press Save a copy on the player, then choose where the file goes.</source>
        <translation>Bir konuşma açın, oynatıcıda Kopyasını kaydet&apos;e basın ve dosyanın nereye gideceğini seçin.</translation>
    </message>
    <message>
        <source>Open the answer you want beside the transcript and press Save as. What is written out is the text exactly as it stands on the screen.</source>
        <translation>İstediğiniz yanıtı dökümün yanında açın ve Farklı kaydet&apos;e basın. Yazılan, metnin ekranda durduğu hâlidir.</translation>
    </message>
    <message>
        <source>Tick Start the phone when I log in, and the second box as well if it should come up without a window. Nothing else about the computer is changed.</source>
        <translation>Oturum açtığımda telefonu başlat&apos;ı işaretleyin; penceresiz açılması gerekiyorsa ikinci kutuyu da işaretleyin. Bilgisayarla ilgili başka hiçbir şey değişmez.</translation>
    </message>
    <message>
        <source>The tick is under Updates on the About page, with the version beside it and a button that looks now.</source>
        <translation>Onay kutusu Hakkında sayfasında Güncellemeler altındadır; yanında sürüm ve hemen denetleyen bir düğme vardır.</translation>
    </message>
    <message>
        <source>The three levels are on that page, with the full list of what each one sends beside them. It can be changed at any time, in either direction.</source>
        <translation>Üç düzey o sayfadadır ve yanlarında her birinin gönderdiklerinin tam listesi vardır. İstediğiniz zaman, her iki yönde değiştirilebilir.</translation>
    </message>
    <message>
        <source>The form is at the foot of the About page: a subject, a message and, if you want an answer, an address. The version and the kind of system go with it, and the log only if you attach it.</source>
        <translation>Form Hakkında sayfasının altındadır: bir konu, bir ileti ve yanıt istiyorsanız bir adres. Sürüm ve sistem türü de gönderilir; günlük ise yalnızca eklerseniz gider.</translation>
    </message>
    <message>
        <source>Turn on %1</source>
        <translation>%1 modülünü aç</translation>
    </message>
    <message>
        <source>%1 is switched off, so nothing in this group applies and none of it is counted above. Settings, under Modules.</source>
        <translation>%1 modülü kapalı, bu yüzden bu gruptaki hiçbir şey geçerli değil ve hiçbiri yukarıda sayılmıyor. Ayarlar, Modüller bölümü.</translation>
    </message>
    <message>
        <source>Tick it on the Modules page. It takes effect at once — the phone does not have to be restarted — and the steps it brings with it appear here.</source>
        <translation>Modüller sayfasında işaretleyin. Hemen etkili olur — telefonun yeniden başlatılması gerekmez — ve getirdiği adımlar burada görünür.</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Belgeler</translation>
    </message>
    <message>
        <source>Go to the site %1</source>
        <translation>Siteye git: %1</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Genel bakış</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n tamamlandı</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation>
            <numerusform>%n kaldı</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is set up. Nothing here is waiting on you.</source>
        <translation>Her şey kuruldu. Burada sizi bekleyen bir şey yok.</translation>
    </message>
    <message>
        <source>Press a line to read what it is for and to open where it is set.</source>
        <translation>Ne işe yaradığını okumak ve ayarlandığı yeri açmak için bir satıra basın.</translation>
    </message>
    <message>
        <source>Go there</source>
        <translation>Oraya git</translation>
    </message>
</context>
<context>
    <name>SettingsPlugins</name>
    <message>
        <source>Running</source>
        <translation>Çalışıyor</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Waiting for another</source>
        <translation>Başka birini bekliyor</translation>
    </message>
    <message>
        <source>Depends on itself</source>
        <translation>Kendine bağımlı</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>Başlamadı</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Modüller</translation>
    </message>
    <message>
        <source>Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.</source>
        <translation>Bu telefonun yaptığı her şey bunlardan biridir. Birini kapatmak hemen etkili olur ve zaten sakladıklarını yerinde bırakır.</translation>
    </message>
    <message>
        <source>Plugin file is gone</source>
        <translation>Eklenti dosyası yok</translation>
    </message>
</context>
<context>
    <name>SettingsShortcuts</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Klavye kısayolları</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Bir tuşa basın…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Ayarlanmadı</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Her yerde</translation>
    </message>
    <message>
        <source>Another shortcut is on this combination.</source>
        <translation>Bu bileşimde başka bir kısayol var.</translation>
    </message>
    <message>
        <source>Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.</source>
        <translation>Bir kısayola tıklayıp bileşime basın; yeniden tıklamak — veya Esc tuşuna basmak — onu temizler. “Her yerde”, bileşimi masaüstünün geri kalanından alır.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Varsayılanları geri yükle</translation>
    </message>
</context>
<context>
    <name>SettingsStartup</name>
    <message>
        <source>Autostart</source>
        <translation>Otomatik başlatma</translation>
    </message>
    <message>
        <source>Start the phone when I log in</source>
        <translation>Oturum açtığımda telefonu başlat</translation>
    </message>
    <message>
        <source>Start minimized, without a window</source>
        <translation>Simge durumunda, penceresiz başlat</translation>
    </message>
    <message>
        <source>A phone that starts with the session takes calls from the moment you sit down.</source>
        <translation>Oturumla birlikte başlayan bir telefon, oturduğunuz andan itibaren aramaları alır.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>heading: what closing the window does</comment>
        <translation>Kapatma</translation>
    </message>
    <message>
        <source>Keep the phone running when the window is closed</source>
        <translation>Pencere kapatıldığında telefon çalışmaya devam etsin</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.</source>
        <translation>Kapalı pencere, kapatılmış telefon demek değildir: aramalar gelmeye devam eder ve bildirim alanındaki simge pencereyi geri getirir. Bunu kapatırsanız pencereyi kapatmak programdan çıkar.</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.</source>
        <translation>Kapalı pencere, kapatılmış telefon demek değildir: aramalar gelmeye devam eder ve telefon görev çubuğunda simge durumunda bekler. Bunu kapatırsanız pencereyi kapatmak programdan çıkar.</translation>
    </message>
    <message>
        <source>Call links</source>
        <translation>Arama bağlantıları</translation>
    </message>
    <message>
        <source>This phone opens tel:, callto: and sip: links.</source>
        <translation>Bu telefon tel:, callto: ve sip: bağlantılarını açar.</translation>
    </message>
    <message>
        <source>Telephone numbers on web pages open with %1.</source>
        <translation>Web sayfalarındaki telefon numaraları şununla açılır: %1.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens telephone numbers on web pages.</source>
        <translation>Bu bilgisayarda web sayfalarındaki telefon numaralarını açan bir şey yok.</translation>
    </message>
    <message>
        <source>Open call links with this phone</source>
        <translation>Arama bağlantılarını bu telefonla aç</translation>
    </message>
    <message>
        <source>Call straight away, without pressing Call</source>
        <translation>Ara&apos;ya basmadan hemen ara</translation>
    </message>
    <message>
        <source>A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.</source>
        <translation>Tıklanan numara tuş takımına gelir ve orada bekler. Geldiği anda aranması için bunu açın.</translation>
    </message>
    <message>
        <source>Applications menu</source>
        <translation>Uygulamalar menüsü</translation>
    </message>
    <message>
        <source>Show the phone in the applications menu</source>
        <translation>Telefonu uygulamalar menüsünde göster</translation>
    </message>
    <message>
        <source>The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.</source>
        <translation>Girdi, bu dosyayı şu anki yerinden başlatır. Taşırsanız telefon, bir sonraki çalıştırışınızda girdiyi düzeltir; silerseniz masaüstünüz onu sunmayı bırakır.</translation>
    </message>
</context>
<context>
    <name>ShapeChoice</name>
    <message>
        <source>How should the phone look?</source>
        <translation>Telefon nasıl görünsün?</translation>
    </message>
    <message>
        <source>The same windows in every arrangement — what differs is where they stand.</source>
        <translation>Her düzende aynı pencereler — değişen yalnızca yerleridir.</translation>
    </message>
    <message>
        <source>This can be changed at any time in Settings, under Appearance.</source>
        <translation>Bunu istediğiniz zaman Ayarlar&apos;da, Görünüm bölümünde değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <comment>the arrangement of the windows</comment>
        <extracomment>Keeps the arrangement of the windows the phone runs in now.</extracomment>
        <translation>Bunu koru</translation>
    </message>
    <message>
        <source>Use this one and restart</source>
        <translation>Bunu kullan ve yeniden başlat</translation>
    </message>
</context>
<context>
    <name>ShapeWords</name>
    <message>
        <source>Two windows</source>
        <extracomment>A layout: one window for everything, and the phone as a small window of its own.</extracomment>
        <translation>İki pencere</translation>
    </message>
    <message>
        <source>Compact</source>
        <extracomment>A layout: the phone at about half the size, with the other windows beside it as usual.</extracomment>
        <translation>Kompakt</translation>
    </message>
    <message>
        <source>One window</source>
        <extracomment>A layout: everything in a single window.</extracomment>
        <translation>Tek pencere</translation>
    </message>
    <message>
        <source>Edge bar</source>
        <extracomment>A layout: a strip along an edge of the screen.</extracomment>
        <translation>Kenar çubuğu</translation>
    </message>
    <message>
        <source>Tray only</source>
        <extracomment>A layout: no window at all until something happens; everything is reached from the notification area.</extracomment>
        <translation>Yalnızca simge</translation>
    </message>
    <message>
        <source>Multiple windows</source>
        <extracomment>A layout: the phone, and the other windows standing beside it.</extracomment>
        <translation>Çok pencere</translation>
    </message>
</context>
<context>
    <name>TabbedBody</name>
    <message>
        <source>%1 · %2</source>
        <extracomment>A container window&apos;s title: the window&apos;s name, then the name of the tab showing.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>No line is registered yet.</source>
        <translation>Henüz kayıtlı hat yok.</translation>
    </message>
    <message>
        <source>No account is switched on, so there is no line to call from.</source>
        <translation>Hiçbir hesap açık değil, bu yüzden arama yapılacak hat yok.</translation>
    </message>
    <message>
        <source>This row has no number to call back.</source>
        <translation>Bu satırda geri aranacak numara yok.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Bu telefonun taşıyabileceği kadar arama zaten sürüyor.</translation>
    </message>
    <message>
        <source>The account this would have called from is no longer there.</source>
        <translation>Bu aramanın yapılacağı hesap artık yok.</translation>
    </message>
</context>
<context>
    <name>TelemetryChoice</name>
    <message>
        <source>Always sent</source>
        <translation>Her zaman gönderilir</translation>
    </message>
    <message>
        <source>Sent as well, in Extended mode</source>
        <translation>Genişletilmiş modda ayrıca gönderilir</translation>
    </message>
    <message>
        <source>Never sent, in any mode</source>
        <translation>Hiçbir modda asla gönderilmez</translation>
    </message>
    <message>
        <source>Reporting</source>
        <extracomment>A control&apos;s name: how much the phone reports about itself, named for the question, not the answer.</extracomment>
        <translation>Raporlama</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Genişletilmiş</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Temel</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Kapalı</translation>
    </message>
</context>
<context>
    <name>TelemetryNotice</name>
    <message>
        <source>What is reported</source>
        <extracomment>The title of the notice shown once, saying what the phone reports.</extracomment>
        <translation>Neler bildirilir</translation>
    </message>
    <message>
        <source>This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.</source>
        <extracomment>The opening line of the telemetry notice.</extracomment>
        <translation>Bu program, hangi sürümlerin ve hangi sistemlerin desteklenmeye devam edileceğini bilmemiz için bize kendisi hakkında küçük bir rapor gönderir. Bunun tam olarak ne anlama geldiği aşağıda; bunu istediğiniz zaman Ayarlar&apos;da, Hakkında bölümünde değiştirebilirsiniz.</translation>
    </message>
    <message>
        <source>Read to the end to continue.</source>
        <extracomment>Under the button while it cannot yet be pressed.</extracomment>
        <translation>Devam etmek için sonuna kadar okuyun.</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>The one button on the notice: it says what pressing it does, since there is nothing to cancel.</extracomment>
        <translation>Devam et</translation>
    </message>
</context>
<context>
    <name>TemplatesViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Özet</translation>
    </message>
    <message>
        <source>One-line summary</source>
        <translation>Tek satırlık özet</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Yapılacaklar</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Değerlendirme</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiketler</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Kırmızı bayraklar</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Konular</translation>
    </message>
    <message>
        <source>Names and numbers</source>
        <translation>Adlar ve numaralar</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Çeviri</translation>
    </message>
    <message>
        <source>A question about the call</source>
        <translation>Arama hakkında bir soru</translation>
    </message>
    <message>
        <source>Something of your own</source>
        <translation>Size ait bir şey</translation>
    </message>
    <message>
        <source>A live prompter</source>
        <translation>Canlı suflör</translation>
    </message>
    <message>
        <source>A paragraph</source>
        <translation>Bir paragraf</translation>
    </message>
    <message>
        <source>A list of things to do</source>
        <translation>Yapılacaklar listesi</translation>
    </message>
    <message>
        <source>Codes from a dictionary</source>
        <translation>Sözlükten kodlar</translation>
    </message>
    <message>
        <source>A score, with reasons</source>
        <translation>Gerekçeli bir puan</translation>
    </message>
    <message>
        <source>Criteria judged one by one</source>
        <translation>Tek tek değerlendirilen ölçütler</translation>
    </message>
    <message>
        <source>Occurrences, with the words and the moment</source>
        <translation>Sözcükleri ve anıyla birlikte bulgular</translation>
    </message>
    <message>
        <source>An answer, with what it rests on</source>
        <translation>Neye dayandığıyla birlikte bir yanıt</translation>
    </message>
    <message>
        <source>JSON of your own shape</source>
        <translation>Kendi yapınızda JSON</translation>
    </message>
    <message>
        <source>Whatever was spoken</source>
        <translation>Ne konuşulduysa</translation>
    </message>
    <message>
        <source>The language of this program</source>
        <translation>Bu programın dili</translation>
    </message>
    <message>
        <source>One language, always</source>
        <translation>Her zaman tek bir dil</translation>
    </message>
    <message>
        <source>Nothing has been transcribed yet, so there is nothing to try this against.</source>
        <translation>Henüz hiçbir şey yazıya dökülmedi, bu yüzden bunu deneyecek bir şey yok.</translation>
    </message>
    <message>
        <source>no number</source>
        <translation>numara yok</translation>
    </message>
    <message>
        <source>Built from the most recent transcribed conversation: %1, %2.</source>
        <translation>Yazıya dökülmüş en son konuşmadan oluşturuldu: %1, %2.</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Undo</source>
        <translation>Geri al</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Yinele</translation>
    </message>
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
</context>
<context>
    <name>TransferBody</name>
    <message>
        <source>%1 (%2)</source>
        <extracomment>A call the one being transferred can be handed to: %1 is who it is with, %2 their number.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Number or address</source>
        <translation>Numara veya adres</translation>
    </message>
    <message>
        <source>Transfer now</source>
        <translation>Hemen aktar</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Önce sor</translation>
    </message>
    <message>
        <source>Or hand it to a call you already have</source>
        <translation>Ya da mevcut bir aramaya devredin</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>TransferWindow</name>
    <message>
        <source>Transfer %1</source>
        <extracomment>The title of the transfer window; %1 is who the call is with.</extracomment>
        <translation>Aktar: %1</translation>
    </message>
</context>
<context>
    <name>WorkspaceZones</name>
    <message>
        <source>Nothing is open. Choose a section from the list under the phone.</source>
        <translation>Açık bir şey yok. Telefonun altındaki listeden bir bölüm seçin.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the button at the end of the tabs.</source>
        <translation>Açık bir şey yok. Sekmelerin sonundaki düğmeden bir bölüm seçin.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the phone&apos;s menu in the notification area.</source>
        <translation>Açık bir şey yok. Bildirim alanındaki telefon menüsünden bir bölüm seçin.</translation>
    </message>
    <message>
        <source>Nothing is open. Open a window from the buttons on the phone.</source>
        <translation>Açık bir şey yok. Telefondaki düğmelerden bir pencere açın.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>one tab</comment>
        <extracomment>The cross on a tab of the workspace, which takes that tab off the strip.</extracomment>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Open a section</source>
        <extracomment>The button at the end of the workspace&apos;s tabs that opens another section.</extracomment>
        <translation>Bir bölüm aç</translation>
    </message>
</context>
<context>
    <name>capture</name>
    <message>
        <source>Meeting in %1</source>
        <translation>Toplantı: %1</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::ArtifactsViewModel</name>
    <message>
        <source> · </source>
        <translation> · </translation>
    </message>
    <message>
        <source>No language model is set up yet. Add one in Settings, under Processing.</source>
        <translation>Henüz bir dil modeli kurulmadı. Ayarlar&apos;da, İşleme bölümünde bir tane ekleyin.</translation>
    </message>
    <message>
        <source>Every prompt is switched off. Turn one on in Settings, under Processing.</source>
        <translation>Tüm istemler kapalı. Ayarlar&apos;da, İşleme bölümünde birini açın.</translation>
    </message>
    <message>
        <source>This could not be queued. Processing may be switched off, or the recordings database unwritable.</source>
        <translation>Bu, kuyruğa eklenemedi. İşleme kapalı olabilir veya kayıt veritabanına yazılamıyor olabilir.</translation>
    </message>
    <message>
        <source>low</source>
        <translation>düşük</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>orta</translation>
    </message>
    <message>
        <source>high</source>
        <translation>yüksek</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>yanıt</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>geçti</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>zayıf</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>kaldı</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>yok</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::AutomationsViewModel</name>
    <message>
        <source>incoming</source>
        <translation>gelen</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>giden</translation>
    </message>
    <message>
        <source>this phone</source>
        <translation>bu telefon</translation>
    </message>
    <message>
        <source>another application</source>
        <translation>başka bir uygulama</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 %2 %3</source>
        <translation>%1 %2 %3</translation>
    </message>
    <message>
        <source>If %1, %2</source>
        <translation>Eğer %1 ise %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, ve </translation>
    </message>
</context>
<context>
    <name>kelvane::ui::JobsViewModel</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message numerus="yes">
        <source>%n transcription(s) under way</source>
        <translation>
            <numerusform>%n döküm sürüyor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>%n yanıt hazırlanıyor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n başarısız</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvane::ui::PrompterViewModel</name>
    <message>
        <source>Said</source>
        <translation>Söylenen</translation>
    </message>
    <message>
        <source>[%1 s missing]</source>
        <translation>[%1 sn eksik]</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Yanıtlanan</translation>
    </message>
    <message>
        <source>One room, so the prompter hears all of it as the other party.</source>
        <translation>Tek bir oda, bu yüzden suflör hepsini karşı taraf olarak duyar.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for models is used up. The words carry on; the prompting has stopped.</source>
        <translation>Bu ayın model kotası doldu. Sözcükler gelmeye devam ediyor; öneriler durdu.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for recognisers is used up. This prompter stopped at the end of the last reply.</source>
        <translation>Bu ayın tanıma motoru kotası doldu. Bu suflör son yanıtın sonunda durdu.</translation>
    </message>
    <message>
        <source>The recogniser did not start listening. Check its live address and its model under Settings → Transcription.</source>
        <translation>Tanıma motoru dinlemeye başlamadı. Ayarlar → Yazıya dökme altında canlı adresini ve modelini denetleyin.</translation>
    </message>
    <message>
        <source>The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while somebody is talking. Choose another on the prompt, under Settings → Prompter.</source>
        <translation>Bu istemin belirttiği tanıma motoru şu anda dinleyemiyor: kapalı ya da biri konuşurken dinleyemiyor. İstemde, Ayarlar → Suflör altında başka birini seçin.</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Settings → Transcription.</source>
        <translation>Buradaki hiçbir tanıma motoru konuşma sürerken dinleyemiyor. Ayarlar → Yazıya dökme altında bir tane ekleyin.</translation>
    </message>
    <message>
        <source>The other party has to be told first. Start recording this conversation, or change what Settings → Recording says about consent.</source>
        <translation>Önce karşı tarafa bildirilmesi gerekiyor. Bu konuşmayı kaydetmeye başlayın veya Ayarlar → Kayıt altında onayla ilgili ayarı değiştirin.</translation>
    </message>
    <message>
        <source>No suggestion came back this time. The words are still arriving.</source>
        <translation>Bu kez öneri gelmedi. Sözcükler gelmeye devam ediyor.</translation>
    </message>
    <message>
        <source>That conversation is not in the library any more. Choose another.</source>
        <translation>Bu konuşma artık kitaplıkta değil. Başka birini seçin.</translation>
    </message>
    <message>
        <source>There is no sound in that file this phone can read. It takes mp3 and wav.</source>
        <translation>Bu dosyada bu telefonun okuyabileceği ses yok. mp3 ve wav kabul eder.</translation>
    </message>
    <message>
        <source>Prompting is switched off. Settings → Prompter.</source>
        <translation>Suflör kapalı. Ayarlar → Suflör.</translation>
    </message>
    <message>
        <source>No recogniser here can listen while somebody is talking. Settings → Transcription.</source>
        <translation>Buradaki hiçbir tanıma motoru biri konuşurken dinleyemiyor. Ayarlar → Yazıya dökme.</translation>
    </message>
    <message>
        <source>There is nothing to run. Settings → Prompter, and add an assistant.</source>
        <translation>Çalıştırılacak bir şey yok. Ayarlar → Suflör&apos;e gidip bir asistan ekleyin.</translation>
    </message>
    <message>
        <source>Waiting for the call to be answered.</source>
        <translation>Aramanın yanıtlanması bekleniyor.</translation>
    </message>
    <message>
        <source>%1 listening, %2 asking</source>
        <translation>%1 dinleme, %2 sorma</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (tahmini)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::ProvidersViewModel</name>
    <message>
        <source>Asking…</source>
        <translation>Soruluyor…</translation>
    </message>
    <message>
        <source>Answered. This recogniser has no model to choose.</source>
        <translation>Yanıt verdi. Bu tanıma motorunda seçilecek model yok.</translation>
    </message>
    <message numerus="yes">
        <source>Answered, and offers %n model(s).</source>
        <translation>
            <numerusform>Yanıt verdi ve %n model sunuyor.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered. It does not list its models — type the name.</source>
        <translation>Yanıt verdi. Modellerini listelemiyor — adı yazın.</translation>
    </message>
    <message>
        <source>Nothing answered.</source>
        <translation>Hiçbir şey yanıt vermedi.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Reddedildi: %1</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::RecordingsViewModel</name>
    <message>
        <source>Conversations %1.csv</source>
        <translation>Konuşmalar %1.csv</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Ne zaman</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Yön</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Taraf</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numara</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Saniye</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Kategori</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiketler</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Bayraklar</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Özet</translation>
    </message>
    <message>
        <source>in</source>
        <translation>gelen</translation>
    </message>
    <message>
        <source>out</source>
        <translation>giden</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TaxonomyViewModel</name>
    <message>
        <source>A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.</source>
        <translation>Kod küçük harfler, rakamlar ve kısa çizgilerden oluşur — sales, vip, card-number-read-aloud.</translation>
    </message>
    <message>
        <source>Another entry in this list already answers to that code.</source>
        <translation>Bu listedeki başka bir girdi zaten bu kodu kullanıyor.</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TelemetryViewModel</name>
    <message>
        <source>Application launch fact, version and interface language</source>
        <translation>Uygulamanın başlatılması, sürümü ve arayüz dili</translation>
    </message>
    <message>
        <source>Operating system version, locale, country and timezone</source>
        <translation>İşletim sistemi sürümü, yerel ayar, ülke ve saat dilimi</translation>
    </message>
    <message>
        <source>Calls and captured conversations counters</source>
        <translation>Arama ve yakalanan konuşma sayaçları</translation>
    </message>
    <message>
        <source>Connected softswitch vendor and version, never address</source>
        <translation>Bağlı santralin üreticisi ve sürümü, asla adresi değil</translation>
    </message>
    <message>
        <source>How many steps of the overview are done, and the chosen layout</source>
        <translation>Genel bakıştaki adımlardan kaçının tamamlandığı ve seçilen düzen</translation>
    </message>
    <message>
        <source>Numbers you dialled or were called from</source>
        <translation>Aradığınız veya sizi arayan numaralar</translation>
    </message>
    <message>
        <source>Accounts, passwords, or anything from the keychain</source>
        <translation>Hesaplar, parolalar veya anahtarlıktaki herhangi bir şey</translation>
    </message>
    <message>
        <source>Contacts, conversations, transcripts or recordings</source>
        <translation>Kişiler, konuşmalar, dökümler veya kayıtlar</translation>
    </message>
    <message>
        <source>Anything you typed, and any private data on this computer</source>
        <translation>Yazdığınız her şey ve bu bilgisayardaki tüm özel veriler</translation>
    </message>
    <message>
        <source>Each installation makes one random identifier for itself, so that reports from the same copy of the program can be recognised as one. It is not derived from anything about you or your computer, and it names nobody — but because it lasts, the reports it carries can be linked to each other. That makes them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be wrong.</source>
        <translation>Her kurulum kendisi için rastgele bir tanımlayıcı oluşturur; böylece programın aynı kopyasından gelen raporlar tek bir kaynaktan gelmiş olarak tanınabilir. Sizinle veya bilgisayarınızla ilgili hiçbir şeyden türetilmez ve kimseyi adlandırmaz — ancak kalıcı olduğu için taşıdığı raporlar birbirine bağlanabilir. Bu da onları anonim değil, takma adlı yapar; onlara anonim deyip yanılmaktansa bunu açıkça söylemeyi tercih ederiz.</translation>
    </message>
    <message>
        <source>The basic report has a legitimate interest as its basis: knowing which versions are in use is what lets a fix reach the people who need it. Everything the extended report adds is there because you chose it, and you can change that here at any time. Turning reporting off altogether is an Orvanel feature.</source>
        <translation>Temel raporun hukuki dayanağı meşru menfaattir: hangi sürümlerin kullanıldığını bilmek, bir düzeltmenin ona ihtiyaç duyan kişilere ulaşmasını sağlar. Genişletilmiş raporun eklediği her şey sizin seçiminizle oradadır ve bunu burada istediğiniz zaman değiştirebilirsiniz. Raporlamayı tamamen kapatmak bir Orvanel özelliğidir.</translation>
    </message>
    <message>
        <source>Not yet — the notice has not been answered.</source>
        <translation>Henüz değil — bildirim yanıtlanmadı.</translation>
    </message>
    <message>
        <source>Accepted by %1</source>
        <translation>Kabul eden: %1</translation>
    </message>
    <message>
        <source>No host took it.</source>
        <translation>Hiçbir sunucu kabul etmedi.</translation>
    </message>
    <message>
        <source>Thank you — your message has been sent.</source>
        <translation>Teşekkürler — iletiniz gönderildi.</translation>
    </message>
    <message>
        <source>The message could not be sent just now. Nothing was lost — try again in a little while.</source>
        <translation>İleti şu anda gönderilemedi. Hiçbir şey kaybolmadı — biraz sonra yeniden deneyin.</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB, and the last crash report, %2 kB</source>
        <translation>Günlüğün sonu, yaklaşık %1 kB, ve son çökme raporu, %2 kB</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB</source>
        <translation>Günlüğün sonu, yaklaşık %1 kB</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TemplatesViewModel</name>
    <message>
        <source>The recogniser decides</source>
        <translation>Tanıma motoru karar verir</translation>
    </message>
    <message>
        <source>After a pause</source>
        <translation>Bir duraklamadan sonra</translation>
    </message>
    <message>
        <source>Only when I ask</source>
        <translation>Yalnızca ben istediğimde</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>There is no such placeholder as {{%1}}. What there is, is under the box.</source>
        <translation>{{%1}} diye bir yer tutucu yok. Olanlar kutunun altında.</translation>
    </message>
    <message>
        <source>%1 (a copy)</source>
        <translation>%1 (kopya)</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TranscriptViewModel</name>
    <message>
        <source>You</source>
        <translation>Siz</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Karşı taraf</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>Herkes</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>live</source>
        <translation>canlı</translation>
    </message>
    <message>
        <source>No recogniser is set up, or the one chosen is switched off. Settings → Transcription.</source>
        <translation>Kurulu bir tanıma motoru yok veya seçilen kapalı. Ayarlar → Yazıya dökme.</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here, so there is nothing to send.</source>
        <translation>Bu konuşmanın sesi artık yok, bu yüzden gönderilecek bir şey yok.</translation>
    </message>
    <message>
        <source>This could not be queued. The recordings database may be unwritable.</source>
        <translation>Bu, kuyruğa eklenemedi. Kayıt veritabanına yazılamıyor olabilir.</translation>
    </message>
</context>
</TS>
