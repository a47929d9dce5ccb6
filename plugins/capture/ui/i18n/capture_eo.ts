<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo_001">
<context>
    <name>Capture</name>
    <message>
        <source>Capture</source>
        <translation>Kapto</translation>
    </message>
</context>
<context>
    <name>CaptureBar</name>
    <message>
        <source>Another application</source>
        <translation>Alia aplikaĵo</translation>
    </message>
    <message>
        <source>Recording %1 — press to stop</source>
        <translation>Registrante %1 — premu por ĉesi</translation>
    </message>
    <message>
        <source>Record a conversation happening in another application</source>
        <translation>Registri konversacion okazantan en alia aplikaĵo</translation>
    </message>
</context>
<context>
    <name>CapturePage</name>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Ĉi tiu versio ankoraŭ ne povas registri aliajn aplikaĵojn en ĉi tiu sistemo.</translation>
    </message>
    <message>
        <source>Switch it on in Settings to record a conversation happening in another application.</source>
        <translation>Ŝaltu ĝin en Agordoj por registri konversacion okazantan en alia aplikaĵo.</translation>
    </message>
    <message>
        <source>The telephone is using the sound card. Capture waits for it.</source>
        <translation>La telefono uzas la sonkarton. Kaptado atendas ĝin.</translation>
    </message>
    <message>
        <source>Waiting for a conversation in another application.</source>
        <translation>Atendante konversacion en alia aplikaĵo.</translation>
    </message>
    <message>
        <source>Ready. Press Record when a conversation starts.</source>
        <translation>Preta. Premu Registri, kiam konversacio komenciĝas.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Kapto</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Alia aplikaĵo</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Premu por alinomi</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Ĉesi registri</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Registri ĉi tiun konversacion</translation>
    </message>
</context>
<context>
    <name>CaptureStrip</name>
    <message>
        <source>Capture · waiting for a conversation</source>
        <translation>Kapto · atendante konversacion</translation>
    </message>
    <message>
        <source>Capture · ready</source>
        <translation>Kapto · preta</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Alia aplikaĵo</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Premu por alinomi</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Ĉesi registri</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Registri ĉi tiun konversacion</translation>
    </message>
</context>
<context>
    <name>NameCapture</name>
    <message>
        <source>Name this recording</source>
        <translation>Nomi ĉi tiun registraĵon</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Konservi</translation>
    </message>
    <message>
        <source>This is what the recording is listed under. It can be changed later in the recordings window.</source>
        <translation>Sub ĉi tiu nomo la registraĵo estas listigita. Ĝi povas esti ŝanĝita poste en la fenestro de registraĵoj.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nomo</translation>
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
        <translation>La alia flanko</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Neniam</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Ĉiam</translation>
    </message>
    <message>
        <source>Ask me</source>
        <translation>Demandi min</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Kapto</translation>
    </message>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>Ĉi tiu versio ankoraŭ ne povas registri aliajn aplikaĵojn en ĉi tiu sistemo.</translation>
    </message>
    <message>
        <source>Allow sound capture</source>
        <translation>Permesi sonkaptadon</translation>
    </message>
    <message>
        <source>Remind me to inform the others about recording</source>
        <translation>Memorigi min informi la aliajn pri registrado</translation>
    </message>
    <message>
        <source>Automatic start</source>
        <translation>Aŭtomata starto</translation>
    </message>
    <message>
        <source>What happens when a conversation is heard in another application. Asking loses nothing: the seconds before you answer are already kept.</source>
        <translation>Kio okazas, kiam konversacio estas aŭdita en alia aplikaĵo. Demandi perdas nenion: la sekundoj antaŭ via respondo jam estas konservitaj.</translation>
    </message>
    <message>
        <source>This build cannot yet see a conversation begin on this system. Recordings you start yourself work as usual.</source>
        <translation>Ĉi tiu versio ankoraŭ ne povas vidi konversacion komenciĝi en ĉi tiu sistemo. Registradoj, kiujn vi mem komencas, funkcias kiel kutime.</translation>
    </message>
    <message>
        <source>Everything the computer plays is recorded, not only the conversation. This phone cannot announce a recording into somebody else&apos;s meeting, so saying so is yours to do.</source>
        <translation>Ĉio, kion la komputilo ludas, estas registrata, ne nur la konversacio. Ĉi tiu telefono ne povas anonci registradon en kunsido de iu alia, do diri tion estas via tasko.</translation>
    </message>
    <message numerus="yes">
        <source>Before the start: %n second(s)</source>
        <translation>
            <numerusform>Antaŭ la komenco: %n sekundo</numerusform>
            <numerusform>Antaŭ la komenco: %n sekundoj</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds kept from before a recording starts, so that nothing is lost while the conversation is being noticed.</source>
        <translation>Sekundoj konservataj de antaŭ la komenco de registrado, por ke nenio perdiĝu, dum la konversacio estas rimarkata.</translation>
    </message>
    <message>
        <source>Picture in the window</source>
        <translation>Bildo en la fenestro</translation>
    </message>
    <message>
        <source>Picture at the foot</source>
        <translation>Bildo malsupre</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>heading over the level meters</comment>
        <translation>Testo</translation>
    </message>
    <message>
        <source>The upper bar moves when you speak, the lower when something plays.</source>
        <translation>La supra stango moviĝas, kiam vi parolas, la malsupra, kiam io ludas.</translation>
    </message>
    <message>
        <source>Applications that answer differently</source>
        <translation>Aplikaĵoj, kiuj respondas alie</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Forigi</translation>
    </message>
    <message>
        <source>Delete the answer for %1?</source>
        <translation>Ĉu forigi la respondon por %1?</translation>
    </message>
    <message>
        <source>%1 will follow the default again.</source>
        <translation>%1 denove sekvos la defaŭlton.</translation>
    </message>
</context>
</TS>
