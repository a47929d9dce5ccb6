<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Recording</name>
    <message>
        <source>Recording</source>
        <translation>Gravação</translation>
    </message>
</context>
<context>
    <name>SettingsRecording</name>
    <message>
        <source>Recording</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linhas</translation>
    </message>
    <message>
        <source>There are no lines yet.</source>
        <translation>Ainda não há linhas.</translation>
    </message>
    <message>
        <source>Recording starts when the call is answered and never before, so ringing and the numbers you dial are not in the file.</source>
        <translation>A gravação começa quando a chamada é atendida e nunca antes, por isso o toque e os números que marca não ficam no ficheiro.</translation>
    </message>
    <message>
        <source>Consent</source>
        <translation>Consentimento</translation>
    </message>
    <message>
        <source>In many places — most of Europe, and several American states — recording a conversation without telling the other party is against the law. This is your decision to make.</source>
        <translation>Em muitos locais — a maior parte da Europa e vários estados norte-americanos — gravar uma conversa sem avisar a outra parte é ilegal. A decisão é sua.</translation>
    </message>
    <message>
        <source>The shipped chime</source>
        <translation>O sinal sonoro incluído</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>With nothing chosen the phone plays a short chime.</source>
        <translation>Sem nada escolhido, o telefone reproduz um breve sinal sonoro.</translation>
    </message>
    <message>
        <source>Choose the announcement</source>
        <translation>Escolher o anúncio</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Ficheiros de som (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os ficheiros (*)</translation>
    </message>
    <message numerus="yes">
        <source>Tone interval: %n second(s)</source>
        <translation>
            <numerusform>Intervalo do sinal: %n segundo</numerusform>
            <numerusform>Intervalo do sinal: %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Keep the notice in the recording</source>
        <translation>Manter o aviso na gravação</translation>
    </message>
    <message>
        <source>The announcement and the tone are played to the people on the call. Turn this on and they are in the file as well.</source>
        <translation>O anúncio e o sinal são reproduzidos para as pessoas na chamada. Ative isto e ficam também no ficheiro.</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Conferências</translation>
    </message>
    <message>
        <source>A file for each person</source>
        <translation>Um ficheiro por pessoa</translation>
    </message>
    <message>
        <source>A call is one stereo file: you on one channel and everybody else on the other. In a conference the second channel is a mix, so an extra file per person is what makes a transcript able to say who said what.</source>
        <translation>Uma chamada é um ficheiro estéreo: o utilizador num canal e todos os outros no outro. Numa conferência, o segundo canal é uma mistura, por isso um ficheiro extra por pessoa é o que permite a uma transcrição dizer quem disse o quê.</translation>
    </message>
    <message>
        <source>Retention</source>
        <translation>Retenção</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Período de retenção</translation>
    </message>
    <message>
        <source>Storage limit</source>
        <translation>Limite de armazenamento</translation>
    </message>
    <message>
        <source>Per-person files</source>
        <translation>Ficheiros por pessoa</translation>
    </message>
    <message>
        <source>Disk space threshold</source>
        <translation>Limiar de espaço em disco</translation>
    </message>
    <message>
        <source>A recording you have pinned is never deleted by any of these, and it still counts towards the limit. An hour of conversation is about 30 MB.</source>
        <translation>Uma gravação que tenha fixado nunca é eliminada por nenhum destes, e continua a contar para o limite. Uma hora de conversa ocupa cerca de 30 MB.</translation>
    </message>
</context>
</TS>
