<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo_001">
<context>
    <name>Recording</name>
    <message>
        <source>Recording</source>
        <translation>Registrado</translation>
    </message>
</context>
<context>
    <name>SettingsRecording</name>
    <message>
        <source>Recording</source>
        <translation>Registrado</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linioj</translation>
    </message>
    <message>
        <source>There are no lines yet.</source>
        <translation>Ankoraŭ ne estas linioj.</translation>
    </message>
    <message>
        <source>Recording starts when the call is answered and never before, so ringing and the numbers you dial are not in the file.</source>
        <translation>Registrado komenciĝas, kiam la voko estas respondita, kaj neniam antaŭe, do la sonorado kaj la numeroj, kiujn vi elektas, ne estas en la dosiero.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Konsento</translation>
    </message>
    <message>
        <source>In many places — most of Europe, and several American states — recording a conversation without telling the other party is against the law. This is your decision to make.</source>
        <translation>En multaj lokoj — la plej granda parto de Eŭropo kaj pluraj usonaj ŝtatoj — registri konversacion sen informi la alian flankon estas kontraŭleĝa. Ĉi tio estas via decido.</translation>
    </message>
    <message>
        <source>The shipped chime</source>
        <translation>La liverita sonorileto</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elekti…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restarigi</translation>
    </message>
    <message>
        <source>With nothing chosen the phone plays a short chime.</source>
        <translation>Se nenio estas elektita, la telefono ludas mallongan sonorileton.</translation>
    </message>
    <message>
        <source>Choose the announcement</source>
        <translation>Elekti la anoncon</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Sondosieroj (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Ĉiuj dosieroj (*)</translation>
    </message>
    <message numerus="yes">
        <source>Tone interval: %n second(s)</source>
        <translation>
            <numerusform>Intervalo de la tono: %n sekundo</numerusform>
            <numerusform>Intervalo de la tono: %n sekundoj</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the notice in the recording</source>
        <translation>Teni la avizon en la registraĵo</translation>
    </message>
    <message>
        <source>The announcement and the tone are played to the people on the call. Turn this on and they are in the file as well.</source>
        <translation>La anonco kaj la tono estas ludataj al la homoj en la voko. Ŝaltu ĉi tion, kaj ili estos ankaŭ en la dosiero.</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Konferencoj</translation>
    </message>
    <message>
        <source>A file for each person</source>
        <translation>Dosiero por ĉiu persono</translation>
    </message>
    <message>
        <source>A call is one stereo file: you on one channel and everybody else on the other. In a conference the second channel is a mix, so an extra file per person is what makes a transcript able to say who said what.</source>
        <translation>Voko estas unu stereo-dosiero: vi sur unu kanalo kaj ĉiuj aliaj sur la alia. En konferenco la dua kanalo estas miksaĵo, do aldona dosiero por ĉiu persono ebligas al transskribo diri, kiu diris kion.</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Konservado</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Konserva periodo</translation>
    </message>
    <message>
        <source>Storage limit</source>
        <translation>Konserva limo</translation>
    </message>
    <message>
        <source>Per-person files</source>
        <translation>Po-personaj dosieroj</translation>
    </message>
    <message>
        <source>Disk space threshold</source>
        <translation>Sojlo de diskospaco</translation>
    </message>
    <message>
        <source>A recording you have pinned is never deleted by any of these, and it still counts towards the limit. An hour of conversation is about 30 MB.</source>
        <translation>Registraĵo, kiun vi fiksis, neniam estas forigita de iu el ĉi tiuj, kaj ĝi tamen kalkuliĝas al la limo. Horo da konversacio estas ĉirkaŭ 30 MB.</translation>
    </message>
</context>
</TS>
