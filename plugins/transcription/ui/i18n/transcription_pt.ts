<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>ReadingPanel</name>
    <message>
        <source>Transcription</source>
        <translation>Transcrição</translation>
    </message>
    <message>
        <source>This conversation is still being recorded</source>
        <translation>Esta conversa ainda está a ser gravada</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here</source>
        <translation>O som desta conversa já não está aqui</translation>
    </message>
    <message>
        <source>No recogniser is set up yet. Add one in Settings, under Transcription.</source>
        <translation>Ainda não há nenhum reconhecedor configurado. Adicione um nas Definições, em Transcrição.</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (predefinido)</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Listening to it…</source>
        <translation>A ouvi-la…</translation>
    </message>
    <message>
        <source>This conversation has not been transcribed. Set up a recogniser in the settings, then press Transcribe.</source>
        <translation>Esta conversa não foi transcrita. Configure um reconhecedor nas definições e depois prima Transcrever.</translation>
    </message>
    <message>
        <source>The recogniser heard nothing in this conversation. That is usually silence, a call too short to hear, or the wrong language — try another recogniser from the list above.</source>
        <translation>O reconhecedor não ouviu nada nesta conversa. Normalmente deve-se a silêncio, a uma chamada demasiado curta ou ao idioma errado — experimente outro reconhecedor da lista acima.</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <translation>Copiar esta linha</translation>
    </message>
    <message>
        <source>Copy the whole transcript</source>
        <translation>Copiar a transcrição completa</translation>
    </message>
    <message>
        <source>Transcribe</source>
        <translation>Transcrever</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now</source>
        <translation>Esta conversa está a ser transcrita agora</translation>
    </message>
    <message>
        <source>Send this conversation to the recogniser</source>
        <translation>Enviar esta conversa para o reconhecedor</translation>
    </message>
    <message>
        <source>Use this transcription</source>
        <translation>Usar esta transcrição</translation>
    </message>
    <message>
        <source>Make this the transcription that searching and the summaries use</source>
        <translation>Tornar esta a transcrição usada pela pesquisa e pelos resumos</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>Delete this transcription</source>
        <translation>Eliminar esta transcrição</translation>
    </message>
    <message>
        <source>As text</source>
        <translation>Como texto</translation>
    </message>
    <message>
        <source>As subtitles (SRT)</source>
        <translation>Como legendas (SRT)</translation>
    </message>
    <message>
        <source>As subtitles (VTT)</source>
        <translation>Como legendas (VTT)</translation>
    </message>
    <message>
        <source>Source (JSON)</source>
        <translation>Original (JSON)</translation>
    </message>
    <message>
        <source>Delete this transcription?</source>
        <translation>Eliminar esta transcrição?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>The conversation and its sound are untouched. What the recogniser made of it goes, and so does its own answer beside the file.</source>
        <translation>A conversa e o seu som não são tocados. O que o reconhecedor fez dela desaparece, e também a resposta original dele guardada junto ao ficheiro.</translation>
    </message>
    <message>
        <source>Save the transcript</source>
        <translation>Guardar a transcrição</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Ficheiros de texto (*.txt)</translation>
    </message>
    <message>
        <source>Subtitles (*.srt *.vtt)</source>
        <translation>Legendas (*.srt *.vtt)</translation>
    </message>
    <message>
        <source>Data files (*.json)</source>
        <translation>Ficheiros de dados (*.json)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os ficheiros (*)</translation>
    </message>
</context>
<context>
    <name>SettingsTranscription</name>
    <message>
        <source>by default</source>
        <comment>marks the recogniser used for a job when nothing says otherwise; follows the sentence saying what the recogniser can do</comment>
        <translation>por predefinição</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Press to change</source>
        <translation>Prima para alterar</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcrição</translation>
    </message>
    <message>
        <source>A conversation is transcribed when you ask for it in the recordings window — or by itself, if you have turned processing on under Processing. A recogniser on your own machine costs nothing to run; one in the cloud charges by the minute of audio.</source>
        <translation>Uma conversa é transcrita quando o pede na janela de gravações — ou automaticamente, se tiver ativado o processamento em Processamento. Um reconhecedor no seu próprio computador não custa nada a executar; um na nuvem cobra por minuto de áudio.</translation>
    </message>
    <message>
        <source>Recognisers</source>
        <translation>Reconhecedores</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Nothing is set up yet. A Whisper server on your own machine keeps every conversation in the building; OpenAI needs a key and an internet connection.</source>
        <translation>Ainda nada está configurado. Um servidor Whisper no seu próprio computador mantém todas as conversas em casa; o OpenAI precisa de uma chave e de uma ligação à Internet.</translation>
    </message>
    <message>
        <source>Transcribes recorded conversations</source>
        <translation>Transcreve conversas gravadas</translation>
    </message>
    <message>
        <source>Listens while a conversation is happening</source>
        <translation>Ouve enquanto uma conversa decorre</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a recogniser</comment>
        <translation>desativado</translation>
    </message>
</context>
<context>
    <name>Transcription</name>
    <message>
        <source>Transcription</source>
        <translation>Transcrição</translation>
    </message>
</context>
</TS>
