<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et_EE">
<context>
    <name>Capture</name>
    <message>
        <source>Capture</source>
        <translation>Püüdmine</translation>
    </message>
</context>
<context>
    <name>CaptureBar</name>
    <message>
        <source>Another application</source>
        <translation>Muu rakendus</translation>
    </message>
    <message>
        <source>Recording %1 — press to stop</source>
        <translation>Lindistamine: %1 — peatamiseks vajuta</translation>
    </message>
    <message>
        <source>Record a conversation happening in another application</source>
        <translation>Lindista teises rakenduses toimuvat vestlust</translation>
    </message>
</context>
<context>
    <name>CapturePage</name>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>See järk ei oska selles süsteemis veel teisi rakendusi lindistada.</translation>
    </message>
    <message>
        <source>Switch it on in Settings to record a conversation happening in another application.</source>
        <translation>Lülita see seadetes sisse, et lindistada teises rakenduses toimuvat vestlust.</translation>
    </message>
    <message>
        <source>The telephone is using the sound card. Capture waits for it.</source>
        <translation>Telefon kasutab helikaarti. Püüdmine ootab seda.</translation>
    </message>
    <message>
        <source>Waiting for a conversation in another application.</source>
        <translation>Ootan vestlust teises rakenduses.</translation>
    </message>
    <message>
        <source>Ready. Press Record when a conversation starts.</source>
        <translation>Valmis. Vajuta Lindista, kui vestlus algab.</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Püüdmine</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Muu rakendus</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Vajuta ümbernimetamiseks</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Lõpeta lindistamine</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Lindista see vestlus</translation>
    </message>
</context>
<context>
    <name>CaptureStrip</name>
    <message>
        <source>Capture · waiting for a conversation</source>
        <translation>Püüdmine · ootan vestlust</translation>
    </message>
    <message>
        <source>Capture · ready</source>
        <translation>Püüdmine · valmis</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Muu rakendus</translation>
    </message>
    <message>
        <source>Press to rename</source>
        <translation>Vajuta ümbernimetamiseks</translation>
    </message>
    <message>
        <source>Stop recording</source>
        <translation>Lõpeta lindistamine</translation>
    </message>
    <message>
        <source>Record this conversation</source>
        <translation>Lindista see vestlus</translation>
    </message>
</context>
<context>
    <name>NameCapture</name>
    <message>
        <source>Name this recording</source>
        <translation>Anna lindistusele nimi</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvesta</translation>
    </message>
    <message>
        <source>This is what the recording is listed under. It can be changed later in the recordings window.</source>
        <translation>Selle nime all on lindistus loendis. Seda saab hiljem muuta lindistuste aknas.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nimi</translation>
    </message>
</context>
<context>
    <name>SettingsCapture</name>
    <message>
        <source>You</source>
        <translation>Sina</translation>
    </message>
    <message>
        <source>The other side</source>
        <translation>Teine pool</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Mitte kunagi</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Alati</translation>
    </message>
    <message>
        <source>Ask me</source>
        <translation>Küsi minult</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Püüdmine</translation>
    </message>
    <message>
        <source>This build cannot record other applications on this system yet.</source>
        <translation>See järk ei oska selles süsteemis veel teisi rakendusi lindistada.</translation>
    </message>
    <message>
        <source>Allow sound capture</source>
        <translation>Luba heli püüdmine</translation>
    </message>
    <message>
        <source>Remind me to inform the others about recording</source>
        <translation>Tuleta mulle meelde teistele lindistamisest teada anda</translation>
    </message>
    <message>
        <source>Automatic start</source>
        <translation>Automaatne algus</translation>
    </message>
    <message>
        <source>What happens when a conversation is heard in another application. Asking loses nothing: the seconds before you answer are already kept.</source>
        <translation>Mis juhtub, kui teises rakenduses kuuldakse vestlust. Küsimine ei kaota midagi: sekundid enne sinu vastust on juba alles.</translation>
    </message>
    <message>
        <source>This build cannot yet see a conversation begin on this system. Recordings you start yourself work as usual.</source>
        <translation>See järk ei näe selles süsteemis veel vestluse algust. Ise alustatud lindistused töötavad tavapäraselt.</translation>
    </message>
    <message>
        <source>Everything the computer plays is recorded, not only the conversation. This phone cannot announce a recording into somebody else&apos;s meeting, so saying so is yours to do.</source>
        <translation>Lindistatakse kõik, mida arvuti esitab, mitte ainult vestlus. See telefon ei saa kellegi teise koosolekul lindistamisest teada anda, seega on see sinu teha.</translation>
    </message>
    <message numerus="yes">
        <source>Before the start: %n second(s)</source>
        <translation>
            <numerusform>Enne algust: %n sekund</numerusform>
            <numerusform>Enne algust: %n sekundit</numerusform>
        </translation>
    </message>
    <message>
        <source>Seconds kept from before a recording starts, so that nothing is lost while the conversation is being noticed.</source>
        <translation>Sekundid, mis säilitatakse enne lindistamise algust, et vestluse märkamise ajal midagi kaotsi ei läheks.</translation>
    </message>
    <message>
        <source>Picture in the window</source>
        <translation>Pilt aknas</translation>
    </message>
    <message>
        <source>Picture at the foot</source>
        <translation>Pilt allservas</translation>
    </message>
    <message>
        <source>Test</source>
        <comment>heading over the level meters</comment>
        <translation>Test</translation>
    </message>
    <message>
        <source>The upper bar moves when you speak, the lower when something plays.</source>
        <translation>Ülemine riba liigub, kui sa räägid, alumine, kui midagi mängib.</translation>
    </message>
    <message>
        <source>Applications that answer differently</source>
        <translation>Teisiti vastavad rakendused</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Kustuta</translation>
    </message>
    <message>
        <source>Delete the answer for %1?</source>
        <translation>Kas kustutada vastus rakendusele %1?</translation>
    </message>
    <message>
        <source>%1 will follow the default again.</source>
        <translation>%1 järgib taas vaikeväärtust.</translation>
    </message>
</context>
</TS>
