<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR">
<context>
    <name>Capture</name>
    <message>
        <source>Capture</source>
        <translation>Hvatanje zvuka</translation>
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
        <translation>Snima se %1 — pritisnite za zaustavljanje</translation>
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
        <translation>Ovo izdanje još ne može snimati druge aplikacije na ovom sustavu.</translation>
    </message>
    <message>
        <source>Switch it on in Settings to record a conversation happening in another application.</source>
        <translation>Uključite ovo u postavkama kako biste snimili razgovor koji se odvija u drugoj aplikaciji.</translation>
    </message>
    <message>
        <source>The telephone is using the sound card. Capture waits for it.</source>
        <translation>Telefon koristi zvučnu karticu. Hvatanje zvuka čeka na nju.</translation>
    </message>
    <message>
        <source>Waiting for a conversation in another application.</source>
        <translation>Čeka se razgovor u drugoj aplikaciji.</translation>
    </message>
    <message>
        <source>Ready. Press Record when a conversation starts.</source>
        <translation>Spremno. Pritisnite „Snimi“ kad razgovor počne.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Hvatanje zvuka</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Druga aplikacija</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Pritisnite za preimenovanje</translation>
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
        <translation>Hvatanje zvuka · čeka se razgovor</translation>
    </message>
    <message>
        <source>Capture · ready</source>
        <translation>Hvatanje zvuka · spremno</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Druga aplikacija</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Pritisnite za preimenovanje</translation>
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
        <translation>Dajte naziv ovoj snimci</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spremi</translation>
    </message>
    <message>
        <source>This is what the recording is listed under. It can be changed later in the recordings window.</source>
        <translation>Pod ovim se nazivom snimka vodi na popisu. Može se kasnije promijeniti u prozoru sa snimkama.</translation>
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
        <translation>Uvijek</translation>
    </message>
    <message>
        <source>Ask me</source>
        <translation>Pitaj me</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Hvatanje zvuka</translation>
    </message>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Ovo izdanje još ne može snimati druge aplikacije na ovom sustavu.</translation>
    </message>
    <message>
        <source>Allow sound capture</source>
        <translation>Dopusti hvatanje zvuka</translation>
    </message>
    <message>
        <source>Remind me to inform the others about recording</source>
        <translation>Podsjeti me da obavijestim ostale o snimanju</translation>
    </message>
    <message>
        <source>Automatic start</source>
        <translation>Automatsko pokretanje</translation>
    </message>
    <message>
        <source>What happens when a conversation is heard in another application. Asking loses nothing: the seconds before you answer are already kept.</source>
        <translation>Što se događa kad se u drugoj aplikaciji čuje razgovor. Pitanje ništa ne gubi: sekunde prije nego što odgovorite već su sačuvane.</translation>
    </message>
    <message>
        <source>This build cannot yet see a conversation begin on this system. Recordings you start yourself work as usual.</source>
        <translation>Ovo izdanje na ovom sustavu još ne može primijetiti početak razgovora. Snimanja koja sami pokrenete rade uobičajeno.</translation>
    </message>
    <message>
        <source>Everything the computer plays is recorded, not only the conversation. This phone cannot announce a recording into somebody else&apos;s meeting, so saying so is yours to do.</source>
        <translation>Snima se sve što računalo reproducira, ne samo razgovor. Ovaj telefon ne može najaviti snimanje u tuđem sastanku pa je na vama da to kažete.</translation>
    </message>
    <message numerus="yes">
        <source>Before the start: %n second(s)</source>
        <translation>
            <numerusform>Prije početka: %n sekunda</numerusform>
            <numerusform>Prije početka: %n sekunde</numerusform>
            <numerusform>Prije početka: %n sekundi</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds kept from before a recording starts, so that nothing is lost while the conversation is being noticed.</source>
        <translation>Sekunde koje se čuvaju od prije početka snimanja, kako se ništa ne bi izgubilo dok se razgovor primjećuje.</translation>
    </message>
    <message>
        <source>Picture in the window</source>
        <translation>Slika u prozoru</translation>
    </message>
    <message>
        <source>Picture at the foot</source>
        <translation>Slika pri dnu</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>heading over the level meters</comment>
        <translation>Provjera</translation>
    </message>
    <message>
        <source>The upper bar moves when you speak, the lower when something plays.</source>
        <translation>Gornja se traka pomiče kad govorite, a donja kad nešto svira.</translation>
    </message>
    <message>
        <source>Applications that answer differently</source>
        <translation>Aplikacije s drukčijim odgovorom</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Izbriši</translation>
    </message>
    <message>
        <source>Delete the answer for %1?</source>
        <translation>Izbrisati odgovor za %1?</translation>
    </message>
    <message>
        <source>%1 will follow the default again.</source>
        <translation>%1 će ponovno slijediti zadanu postavku.</translation>
    </message>
</context>
</TS>
