<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_RS">
<context>
    <name>Capture</name>
    <message>
        <source>Capture</source>
        <translation>Zahvat</translation>
    </message>
</context>
<context>
    <name>CaptureBar</name>
    <message>
        <source>Another application</source>
        <translation>Druga aplikacija</translation>
    </message>
    <message>
        <source>Recording %1 — press to stop</source>
        <translation>Snima se %1 — pritisnite da zaustavite</translation>
    </message>
    <message>
        <source>Record a conversation happening in another application</source>
        <translation>Snimite razgovor koji se odvija u drugoj aplikaciji</translation>
    </message>
</context>
<context>
    <name>CapturePage</name>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Ovo izdanje još ne može da snima druge aplikacije na ovom sistemu.</translation>
    </message>
    <message>
        <source>Switch it on in Settings to record a conversation happening in another application.</source>
        <translation>Uključite ovo u podešavanjima da biste snimili razgovor koji se odvija u drugoj aplikaciji.</translation>
    </message>
    <message>
        <source>The telephone is using the sound card. Capture waits for it.</source>
        <translation>Telefon koristi zvučnu karticu. Zahvat čeka na nju.</translation>
    </message>
    <message>
        <source>Waiting for a conversation in another application.</source>
        <translation>Čeka se razgovor u drugoj aplikaciji.</translation>
    </message>
    <message>
        <source>Ready. Press Record when a conversation starts.</source>
        <translation>Spremno. Pritisnite „Snimi“ kada razgovor počne.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Zahvat</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Druga aplikacija</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Pritisnite da preimenujete</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Zaustavi snimanje</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Snimi ovaj razgovor</translation>
    </message>
</context>
<context>
    <name>CaptureStrip</name>
    <message>
        <source>Capture · waiting for a conversation</source>
        <translation>Zahvat · čeka se razgovor</translation>
    </message>
    <message>
        <source>Capture · ready</source>
        <translation>Zahvat · spremno</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Druga aplikacija</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Pritisnite da preimenujete</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Zaustavi snimanje</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Snimi ovaj razgovor</translation>
    </message>
</context>
<context>
    <name>NameCapture</name>
    <message>
        <source>Name this recording</source>
        <translation>Dajte naziv ovom snimku</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sačuvaj</translation>
    </message>
    <message>
        <source>This is what the recording is listed under. It can be changed later in the recordings window.</source>
        <translation>Pod ovim nazivom se snimak vodi na spisku. Može se kasnije promeniti u prozoru sa snimcima.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naziv</translation>
    </message>
</context>
<context>
    <name>SettingsCapture</name>
    <message>
        <source>You</source>
        <translation>Vi</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>Druga strana</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nikad</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Uvek</translation>
    </message>
    <message>
        <source>Ask me</source>
        <translation>Pitaj me</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Zahvat</translation>
    </message>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Ovo izdanje još ne može da snima druge aplikacije na ovom sistemu.</translation>
    </message>
    <message>
        <source>Allow sound capture</source>
        <translation>Dozvoli zahvat zvuka</translation>
    </message>
    <message>
        <source>Remind me to inform the others about recording</source>
        <translation>Podseti me da obavestim ostale o snimanju</translation>
    </message>
    <message>
        <source>Automatic start</source>
        <translation>Automatsko pokretanje</translation>
    </message>
    <message>
        <source>What happens when a conversation is heard in another application. Asking loses nothing: the seconds before you answer are already kept.</source>
        <translation>Šta se dešava kada se u drugoj aplikaciji čuje razgovor. Pitanje ništa ne gubi: sekunde pre nego što odgovorite već su sačuvane.</translation>
    </message>
    <message>
        <source>This build cannot yet see a conversation begin on this system. Recordings you start yourself work as usual.</source>
        <translation>Ovo izdanje na ovom sistemu još ne može da primeti početak razgovora. Snimanja koja sami pokrenete rade uobičajeno.</translation>
    </message>
    <message>
        <source>Everything the computer plays is recorded, not only the conversation. This phone cannot announce a recording into somebody else&apos;s meeting, so saying so is yours to do.</source>
        <translation>Snima se sve što računar pušta, ne samo razgovor. Ovaj telefon ne može da najavi snimanje u tuđem sastanku, pa je na vama da to kažete.</translation>
    </message>
    <message numerus="yes">
        <source>Before the start: %n second(s)</source>
        <translation>
            <numerusform>Pre početka: %n sekunda</numerusform>
            <numerusform>Pre početka: %n sekunde</numerusform>
            <numerusform>Pre početka: %n sekundi</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds kept from before a recording starts, so that nothing is lost while the conversation is being noticed.</source>
        <translation>Sekunde koje se čuvaju od pre početka snimanja, kako se ništa ne bi izgubilo dok se razgovor primećuje.</translation>
    </message>
    <message>
        <source>Picture in the window</source>
        <translation>Slika u prozoru</translation>
    </message>
    <message>
        <source>Picture at the foot</source>
        <translation>Slika u podnožju</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>heading over the level meters</comment>
        <translation>Provera</translation>
    </message>
    <message>
        <source>The upper bar moves when you speak, the lower when something plays.</source>
        <translation>Gornja traka se pomera kada govorite, a donja kada nešto svira.</translation>
    </message>
    <message>
        <source>Applications that answer differently</source>
        <translation>Aplikacije sa drugačijim odgovorom</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Obriši</translation>
    </message>
    <message>
        <source>Delete the answer for %1?</source>
        <translation>Obrisati odgovor za %1?</translation>
    </message>
    <message>
        <source>%1 will follow the default again.</source>
        <translation>%1 će ponovo slediti podrazumevano podešavanje.</translation>
    </message>
</context>
</TS>
