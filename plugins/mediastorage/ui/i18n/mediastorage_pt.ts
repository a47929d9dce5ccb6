<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>FilterRow</name>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Limpar a pesquisa</translation>
    </message>
    <message>
        <source>Actions</source>
        <comment>the acts this window offers, in the menu its corner opens</comment>
        <extracomment>The tip on the button in the corner of the recordings window, which opens that window&apos;s own menu of acts.</extracomment>
        <translation>Ações</translation>
    </message>
</context>
<context>
    <name>ImportNote</name>
    <message numerus="yes">
        <source>%n conversation(s) imported.</source>
        <extracomment>How many conversations an import brought into the library.</extracomment>
        <translation>
            <numerusform>%n conversa importada.</numerusform>
            <numerusform>%n conversas importadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) could not be read as a recording.</source>
        <extracomment>How many of the chosen files an import refused.</extracomment>
        <translation>
            <numerusform>Não foi possível ler %n ficheiro como gravação.</numerusform>
            <numerusform>Não foi possível ler %n ficheiros como gravação.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>The list could not be saved.</source>
        <translation>Não foi possível guardar a lista.</translation>
    </message>
</context>
<context>
    <name>LibraryArea</name>
    <message>
        <source>The recordings cannot be listed: the database would not open. The phone still records, and the files are where the settings say.</source>
        <translation>Não é possível listar as gravações: a base de dados não abriu. O telefone continua a gravar, e os ficheiros estão onde as definições indicam.</translation>
    </message>
    <message>
        <source>Nothing matches what you are looking for.</source>
        <translation>Nada corresponde ao que procura.</translation>
    </message>
    <message>
        <source>Nothing has been recorded yet. Press Record during a call, or set the phone to record every call in Settings.</source>
        <translation>Ainda nada foi gravado. Prima Gravar durante uma chamada ou configure o telefone para gravar todas as chamadas nas Definições.</translation>
    </message>
    <message>
        <source>Fetching…</source>
        <translation>A obter…</translation>
    </message>
    <message>
        <source>Show older conversations</source>
        <translation>Mostrar conversas anteriores</translation>
    </message>
</context>
<context>
    <name>LibraryDialogs</name>
    <message>
        <source>Import conversations</source>
        <translation>Importar conversas</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.wav)</source>
        <translation>Ficheiros de som (*.mp3 *.wav)</translation>
    </message>
    <message>
        <source>Save the list</source>
        <extracomment>A spreadsheet of the conversations on the screen.</extracomment>
        <translation>Guardar a lista</translation>
    </message>
    <message>
        <source>Spreadsheets (*.csv)</source>
        <translation>Folhas de cálculo (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Save the recording</source>
        <translation>Guardar a gravação</translation>
    </message>
    <message>
        <source>Sound files (*.mp3)</source>
        <translation>Ficheiros de som (*.mp3)</translation>
    </message>
    <message>
        <source>Delete this recording?</source>
        <translation>Eliminar esta gravação?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>The audio goes also. Nothing about the conversation is kept. Deleting cannot be undone.</source>
        <translation>O áudio também desaparece. Nada sobre a conversa é mantido. Esta ação não pode ser anulada.</translation>
    </message>
    <message>
        <source>Not a conversation?</source>
        <translation>Não é uma conversa?</translation>
    </message>
    <message>
        <source>The recording goes. %1 stops being recorded from now on; Settings → Capture lists what is excluded and takes it back off the list. Deleting cannot be undone.</source>
        <translation>A gravação desaparece. %1 deixa de ser gravado a partir de agora; Definições → Captura lista o que está excluído e permite retirá-lo da lista. Esta ação não pode ser anulada.</translation>
    </message>
    <message>
        <source>Name this conversation</source>
        <translation>Dar nome a esta conversa</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the file it was brought in from.</source>
        <translation>Como se chama esta conversa. Chegou com o nome do ficheiro a partir do qual foi importada.</translation>
    </message>
    <message>
        <source>What this conversation is called. It arrived named after the application it was heard in.</source>
        <translation>Como se chama esta conversa. Chegou com o nome da aplicação em que foi ouvida.</translation>
    </message>
    <message>
        <source>Shown beside the name this conversation already has. Leave it empty for none.</source>
        <translation>Mostrado ao lado do nome que esta conversa já tem. Deixe vazio para nenhum.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
</context>
<context>
    <name>MediaStorage</name>
    <message>
        <source>Recordings</source>
        <translation>Gravações</translation>
    </message>
</context>
<context>
    <name>RangeCalendar</name>
    <message>
        <source>The month before</source>
        <translation>Mês anterior</translation>
    </message>
    <message>
        <source>The month after</source>
        <translation>Mês seguinte</translation>
    </message>
    <message>
        <source>Now the last day. The same one again is a single day.</source>
        <translation>Agora o último dia. O mesmo outra vez é um único dia.</translation>
    </message>
    <message>
        <source>Press the first day, then the last.</source>
        <translation>Prima o primeiro dia e depois o último.</translation>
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
        <translation>%1 pessoas</translation>
    </message>
    <message>
        <source>audio deleted</source>
        <translation>áudio eliminado</translation>
    </message>
    <message>
        <source>recording</source>
        <translation>a gravar</translation>
    </message>
    <message>
        <source>Stop keeping it</source>
        <translation>Deixar de manter</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <translation>Manter esta</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Mudar o nome</translation>
    </message>
    <message>
        <source>Not a conversation</source>
        <translation>Não é uma conversa</translation>
    </message>
    <message>
        <source>Delete this recording</source>
        <translation>Eliminar esta gravação</translation>
    </message>
</context>
<context>
    <name>RecordingsAct</name>
    <message>
        <source>Recordings</source>
        <translation>Gravações</translation>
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
        <translation>Uma chamada</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Todas as chamadas</translation>
    </message>
    <message>
        <source>Incoming</source>
        <translation>Recebidas</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <translation>Efetuadas</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Capturadas</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importadas</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Mantidas</translation>
    </message>
    <message>
        <source>Conferences</source>
        <translation>Conferências</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Any time</source>
        <translation>Qualquer data</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoje</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ontem</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Últimos 7 dias</translation>
    </message>
    <message>
        <source>Choose dates…</source>
        <translation>Escolher datas…</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Período</translation>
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
        <translation>Qualquer categoria</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Any tag or flag</source>
        <translation>Qualquer etiqueta ou alerta</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Import from file(s)</source>
        <translation>Importar de ficheiro(s)</translation>
    </message>
    <message>
        <source>Export to CSV</source>
        <translation>Exportar para CSV</translation>
    </message>
    <message>
        <source>%1×</source>
        <translation>%1×</translation>
    </message>
    <message>
        <source>Me</source>
        <translation>Eu</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Eles</translation>
    </message>
    <message>
        <source>Both</source>
        <comment>both sides of a conversation</comment>
        <translation>Ambos</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>The audio is no longer kept: a retention rule deleted it.</source>
        <translation>O áudio já não é mantido: uma regra de retenção eliminou-o.</translation>
    </message>
    <message>
        <source>This recording could not be opened: the file is not where the library says it is, or something else has written over it.</source>
        <translation>Não foi possível abrir esta gravação: o ficheiro não está onde a biblioteca indica, ou algo o substituiu.</translation>
    </message>
    <message>
        <source>This conversation is being recorded now. It can be played once the recording stops.</source>
        <translation>Esta conversa está a ser gravada agora. Pode ser reproduzida quando a gravação parar.</translation>
    </message>
    <message>
        <source>Save a copy of this recording · %1</source>
        <translation>Guardar uma cópia desta gravação · %1</translation>
    </message>
    <message>
        <source>Close this conversation</source>
        <translation>Fechar esta conversa</translation>
    </message>
    <message>
        <source>How fast to play it</source>
        <translation>Velocidade de reprodução</translation>
    </message>
    <message>
        <source>Which voice to listen to</source>
        <translation>Que voz ouvir</translation>
    </message>
    <message>
        <source>Transcribe or ask a model…</source>
        <extracomment>The one button above a conversation that makes something new out of it: a transcript from a recogniser or an answer from a language model.</extracomment>
        <translation>Transcrever ou consultar um modelo…</translation>
    </message>
    <message numerus="yes">
        <source>gave up after %n attempt(s)</source>
        <extracomment>A transcription that gave up; %n is how many times it was tried.</extracomment>
        <translation>
            <numerusform>desistiu após %n tentativa</numerusform>
            <numerusform>desistiu após %n tentativas</numerusform>
        </translation>
    </message>
    <message>
        <source>gave up</source>
        <translation>desistiu</translation>
    </message>
    <message>
        <source>listening</source>
        <translation>a ouvir</translation>
    </message>
    <message>
        <source>waiting</source>
        <translation>em espera</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>What is happening and how long it has been happening, as in &quot;2 under way · 6:12&quot;.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Clear failures</source>
        <translation>Limpar falhas</translation>
    </message>
    <message>
        <source>Copy the error</source>
        <extracomment>On a failed job, puts the provider&apos;s own words on the clipboard.</extracomment>
        <translation>Copiar o erro</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Dispensar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
</context>
</TS>
