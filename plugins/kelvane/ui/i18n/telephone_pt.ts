<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BarPage</name>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Atender</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Pôr em espera</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Reativar microfone</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Retomar gravação</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Pausar gravação</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Transferir…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Juntar com %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Juntar todas</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Separar</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rejeitar</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Chamada de %1</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Não incomodar está ativo — todas as chamadas recebidas são recusadas. Clique para desativar.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Não incomodar: recusar todas as chamadas recebidas</translation>
    </message>
</context>
<context>
    <name>Dialler</name>
    <message>
        <source>Call</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Clear the number</source>
        <translation>Limpar o número</translation>
    </message>
    <message>
        <source>Show the last calls</source>
        <translation>Mostrar as últimas chamadas</translation>
    </message>
    <message>
        <source>Hide the last calls</source>
        <translation>Ocultar as últimas chamadas</translation>
    </message>
    <message>
        <source>Hide the dialling keys</source>
        <translation>Ocultar o teclado de marcação</translation>
    </message>
    <message>
        <source>Show the dialling keys</source>
        <translation>Mostrar o teclado de marcação</translation>
    </message>
    <message>
        <source>Trying again shortly.</source>
        <translation>Nova tentativa em breve.</translation>
    </message>
    <message>
        <source>This phone is not set up yet. Open Settings to add your account.</source>
        <translation>Este telefone ainda não está configurado. Abra as Definições para adicionar a sua conta.</translation>
    </message>
    <message>
        <source>Call from %1</source>
        <translation>Chamada de %1</translation>
    </message>
    <message>
        <source>Do not disturb</source>
        <translation>Não incomodar</translation>
    </message>
    <message>
        <source>Do not disturb is on — every incoming call is refused. Click to turn it off.</source>
        <translation>Não incomodar está ativo — todas as chamadas recebidas são recusadas. Clique para desativar.</translation>
    </message>
    <message>
        <source>Do not disturb: refuse every incoming call</source>
        <translation>Não incomodar: recusar todas as chamadas recebidas</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Em pausa</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Resume recording</source>
        <translation>Retomar gravação</translation>
    </message>
    <message>
        <source>Pause recording</source>
        <translation>Pausar gravação</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Atender</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rejeitar</translation>
    </message>
    <message>
        <source>Unmute</source>
        <translation>Reativar microfone</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Pôr em espera</translation>
    </message>
    <message>
        <source>Hang up all</source>
        <translation>Desligar todas</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Transfer…</source>
        <translation>Transferir…</translation>
    </message>
    <message>
        <source>Merge with %1</source>
        <translation>Juntar com %1</translation>
    </message>
    <message>
        <source>Merge all</source>
        <translation>Juntar todas</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Separar</translation>
    </message>
    <message>
        <source>Hide keypad</source>
        <translation>Ocultar teclado</translation>
    </message>
    <message>
        <source>Keypad</source>
        <translation>Teclado</translation>
    </message>
    <message>
        <source>Not while the call is on hold.</source>
        <translation>Não enquanto a chamada está em espera.</translation>
    </message>
    <message>
        <source>Keep trying</source>
        <translation>Continuar a tentar</translation>
    </message>
    <message>
        <source>Stop trying</source>
        <translation>Parar de tentar</translation>
    </message>
    <message>
        <source>Keys go nowhere while they hold you.</source>
        <translation>As teclas não chegam a lado nenhum enquanto o têm em espera.</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>A ouvir</translation>
    </message>
    <message>
        <source>Conference</source>
        <translation>Conferência</translation>
    </message>
    <message>
        <source>Record this call?</source>
        <translation>Gravar esta chamada?</translation>
    </message>
    <message>
        <source>Not this one</source>
        <translation>Esta não</translation>
    </message>
    <message>
        <source>Transferred by %1</source>
        <translation>Transferida por %1</translation>
    </message>
    <message>
        <source>Ringing %1…</source>
        <translation>A chamar %1…</translation>
    </message>
    <message>
        <source>Transferring to %1…</source>
        <translation>A transferir para %1…</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>has you on hold</source>
        <translation>pôs-no em espera</translation>
    </message>
    <message>
        <source>Your microphone is off.</source>
        <translation>O seu microfone está desligado.</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Chamada recebida</translation>
    </message>
    <message>
        <source>Hold and answer</source>
        <translation>Pôr em espera e atender</translation>
    </message>
    <message>
        <source>End and answer</source>
        <translation>Terminar e atender</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Rejeitar</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>Em chamada com %1</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
</context>
<context>
    <name>HistoryAct</name>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
</context>
<context>
    <name>HistoryTab</name>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>filter, several calls</comment>
        <translation>Não atendidas</translation>
    </message>
    <message>
        <source>Declined</source>
        <comment>filter, several calls</comment>
        <extracomment>Incoming calls this telephone refused, by Reject or by do not disturb.</extracomment>
        <translation>Rejeitadas</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>filter, several calls</comment>
        <translation>Recebidas</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>filter, several calls</comment>
        <translation>Efetuadas</translation>
    </message>
    <message>
        <source>All calls</source>
        <translation>Todas as chamadas</translation>
    </message>
    <message>
        <source>Incoming</source>
        <comment>one call</comment>
        <translation>Recebida</translation>
    </message>
    <message>
        <source>Outgoing</source>
        <comment>one call</comment>
        <translation>Efetuada</translation>
    </message>
    <message>
        <source>Missed</source>
        <comment>one call</comment>
        <translation>Não atendida</translation>
    </message>
    <message>
        <source>No answer</source>
        <comment>one call</comment>
        <translation>Sem resposta</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Rejeitada</translation>
    </message>
    <message>
        <source>Busy or declined</source>
        <translation>Ocupado ou rejeitada</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <translation>Atendida noutro telefone</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Não foi estabelecida</translation>
    </message>
    <message>
        <source>Answered by the switch</source>
        <translation>Atendida pela central</translation>
    </message>
    <message>
        <source>Answered automatically</source>
        <translation>Atendida automaticamente</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Yesterday, %1</source>
        <translation>Ontem, %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A date of this year: each language orders day and month its own way.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>d MMMM</source>
        <translation>d &apos;de&apos; MMMM</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n tentativa</numerusform>
            <numerusform>%n tentativas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 — this line is gone; the call goes out on the current one</source>
        <translation>%1 — esta linha já não existe; a chamada sai pela atual</translation>
    </message>
    <message>
        <source>The call history cannot be opened, so recent calls cannot be shown. The phone works as usual.</source>
        <translation>Não é possível abrir o histórico de chamadas, por isso as chamadas recentes não podem ser mostradas. O telefone funciona normalmente.</translation>
    </message>
    <message>
        <source>No calls match what you typed.</source>
        <translation>Nenhuma chamada corresponde ao que escreveu.</translation>
    </message>
    <message>
        <source>No calls of that kind yet.</source>
        <translation>Ainda não há chamadas desse tipo.</translation>
    </message>
    <message>
        <source>No calls yet. Every call you make or take will be listed here.</source>
        <translation>Ainda não há chamadas. Todas as chamadas que fizer ou receber aparecerão aqui.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Limpar a pesquisa</translation>
    </message>
    <message>
        <source>Add to contacts</source>
        <translation>Adicionar aos contactos</translation>
    </message>
    <message>
        <source>Listen to the recording</source>
        <translation>Ouvir a gravação</translation>
    </message>
    <message>
        <source>Delete this call</source>
        <translation>Eliminar esta chamada</translation>
    </message>
    <message>
        <source>Call</source>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>Show earlier calls</source>
        <translation>Mostrar chamadas anteriores</translation>
    </message>
    <message>
        <source>Delete this call?</source>
        <translation>Eliminar esta chamada?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>The call to %1 leaves the history and cannot be brought back. A recording of it, if there is one, stays in the library.</source>
        <translation>A chamada para %1 sai do histórico e não pode ser recuperada. A gravação, se existir, fica na biblioteca.</translation>
    </message>
</context>
<context>
    <name>SettingsAccounts</name>
    <message>
        <source>Accounts</source>
        <translation>Contas</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>No accounts yet. Add the one your provider or administrator gave you.</source>
        <translation>Ainda não há contas. Adicione a que o seu fornecedor ou administrador lhe deu.</translation>
    </message>
    <message>
        <source>Use this account</source>
        <translation>Usar esta conta</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Mover para baixo</translation>
    </message>
</context>
<context>
    <name>SettingsAudio</name>
    <message>
        <source>Microphone</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>Your system&apos;s microphone is in use until this one is plugged back in.</source>
        <translation>O microfone do sistema é usado até este voltar a ser ligado.</translation>
    </message>
    <message>
        <source>Say something — this moves when the microphone hears you.</source>
        <translation>Diga alguma coisa — isto mexe-se quando o microfone o ouve.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Speakers</source>
        <translation>Altifalantes</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testar</translation>
    </message>
    <message>
        <source>Not while a call is up</source>
        <translation>Não durante uma chamada</translation>
    </message>
    <message>
        <source>Your system&apos;s speakers are in use until these are plugged back in</source>
        <translation>Os altifalantes do sistema são usados até estes voltarem a ser ligados</translation>
    </message>
    <message>
        <source>Ringtone</source>
        <translation>Toque</translation>
    </message>
    <message>
        <source>Ring with a sound of your own</source>
        <translation>Tocar com um som próprio</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Choose a ringtone</source>
        <translation>Escolher um toque</translation>
    </message>
    <message>
        <source>Sound files (*.wav)</source>
        <translation>Ficheiros de som (*.wav)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Same as the speakers</source>
        <translation>Igual aos altifalantes</translation>
    </message>
    <message>
        <source>The ring goes to your speakers until this device is plugged back in.</source>
        <translation>O toque sai pelos altifalantes até este dispositivo voltar a ser ligado.</translation>
    </message>
    <message>
        <source>Other sounds</source>
        <translation>Outros sons</translation>
    </message>
    <message>
        <source>The tones for a busy number, a call that has ended, and a call answered for you.</source>
        <translation>Os sinais de número ocupado, de chamada terminada e de chamada atendida por si.</translation>
    </message>
    <message>
        <source>Changing any of these takes effect straight away, in a call as well as out of one.</source>
        <translation>Alterar qualquer um destes tem efeito imediato, durante uma chamada ou fora dela.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Repor predefinições</translation>
    </message>
    <message>
        <source>Back to the system&apos;s own devices, the ringtone the phone came with, and the volumes it started at</source>
        <translation>Voltar aos dispositivos do próprio sistema, ao toque com que o telefone veio e aos volumes iniciais</translation>
    </message>
</context>
<context>
    <name>SettingsCalls</name>
    <message>
        <source>Audio formats</source>
        <translation>Formatos de áudio</translation>
    </message>
    <message>
        <source>Offered in this order. The other end picks from what you offer.</source>
        <translation>Oferecidos por esta ordem. O outro extremo escolhe entre os que oferece.</translation>
    </message>
    <message>
        <source>wideband</source>
        <translation>banda larga</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Mover para cima</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Mover para baixo</translation>
    </message>
    <message>
        <source>These are agreed when a call starts, so a change applies from your next call.</source>
        <translation>São acordados quando uma chamada começa, por isso uma alteração aplica-se a partir da próxima chamada.</translation>
    </message>
    <message>
        <source>Call waiting</source>
        <translation>Chamada em espera</translation>
    </message>
    <message>
        <source>What happens when somebody rings while you are already on a call. An intercom page from your own switch always comes through — that is how a call placed from a CTI panel reaches this phone.</source>
        <translation>O que acontece quando alguém liga enquanto já está numa chamada. Um aviso de intercomunicador da sua própria central passa sempre — é assim que uma chamada feita a partir de um painel CTI chega a este telefone.</translation>
    </message>
    <message>
        <source>Autodial</source>
        <translation>Remarcação automática</translation>
    </message>
    <message>
        <source>When a call cannot get through, the card offers to keep dialling until it does.</source>
        <translation>Quando uma chamada não consegue ser estabelecida, o cartão oferece-se para continuar a marcar até conseguir.</translation>
    </message>
    <message numerus="yes">
        <source>Wait between attempts: %n second(s)</source>
        <translation>
            <numerusform>Espera entre tentativas: %n segundo</numerusform>
            <numerusform>Espera entre tentativas: %n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Give up after: %n minute(s)</source>
        <translation>
            <numerusform>Desistir após: %n minuto</numerusform>
            <numerusform>Desistir após: %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>A call log is evidence, so nothing is removed from it unless you say so here.</source>
        <translation>Um registo de chamadas é uma prova, por isso nada é removido dele a menos que o indique aqui.</translation>
    </message>
    <message>
        <source>Storage period</source>
        <translation>Período de retenção</translation>
    </message>
    <message>
        <source>Clear the call history</source>
        <translation>Limpar o histórico de chamadas</translation>
    </message>
    <message>
        <source>Deletes every call at once, whatever the period above says.</source>
        <translation>Elimina todas as chamadas de uma vez, independentemente do período acima.</translation>
    </message>
    <message>
        <source>Clear the call history?</source>
        <translation>Limpar o histórico de chamadas?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Every call is deleted. Nothing else is affected.</source>
        <translation>Todas as chamadas são eliminadas. Nada mais é afetado.</translation>
    </message>
</context>
<context>
    <name>Telephone</name>
    <message>
        <source>Accounts</source>
        <translation>Contas</translation>
    </message>
    <message>
        <source>Devices</source>
        <translation>Dispositivos</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Chamadas</translation>
    </message>
    <message>
        <source>Contacts and calls</source>
        <translation>Contactos e chamadas</translation>
    </message>
</context>
</TS>
