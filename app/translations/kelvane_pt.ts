<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Apology</name>
    <message>
        <source>The phone could not start.</source>
        <translation>Não foi possível iniciar o telefone.</translation>
    </message>
    <message>
        <source>The whole of it is in %1</source>
        <translation>Os detalhes completos estão em %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>ArtifactsViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>In a nutshell</source>
        <translation>Em poucas palavras</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Ações</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>Mentioned</source>
        <translation>Mencionado</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tradução</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Pergunta</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Sugestões</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Outro</translation>
    </message>
</context>
<context>
    <name>AutomationsViewModel</name>
    <message>
        <source>transcribe it</source>
        <translation>transcrevê-la</translation>
    </message>
    <message>
        <source>ask a model</source>
        <translation>consultar um modelo</translation>
    </message>
    <message>
        <source>put a tag on it</source>
        <translation>atribuir-lhe uma etiqueta</translation>
    </message>
    <message>
        <source>stop, and run no more rules</source>
        <translation>parar e não executar mais regras</translation>
    </message>
    <message>
        <source>is</source>
        <translation>é</translation>
    </message>
    <message>
        <source>is not</source>
        <translation>não é</translation>
    </message>
    <message>
        <source>contains</source>
        <translation>contém</translation>
    </message>
    <message>
        <source>is at least</source>
        <translation>é pelo menos</translation>
    </message>
    <message>
        <source>is at most</source>
        <translation>é no máximo</translation>
    </message>
    <message>
        <source>there is one</source>
        <translation>existe alguma</translation>
    </message>
    <message>
        <source>there is none</source>
        <translation>não existe nenhuma</translation>
    </message>
    <message>
        <source>the category</source>
        <translation>a categoria</translation>
    </message>
    <message>
        <source>the tags</source>
        <translation>as etiquetas</translation>
    </message>
    <message>
        <source>the red flags</source>
        <translation>os alertas</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>a direção</translation>
    </message>
    <message>
        <source>the account</source>
        <translation>a conta</translation>
    </message>
    <message>
        <source>the length in seconds</source>
        <translation>a duração em segundos</translation>
    </message>
    <message>
        <source>the number</source>
        <translation>o número</translation>
    </message>
    <message>
        <source>the language spoken</source>
        <translation>o idioma falado</translation>
    </message>
    <message>
        <source>the hour it started</source>
        <translation>a hora de início</translation>
    </message>
    <message>
        <source>where it came from</source>
        <translation>a origem</translation>
    </message>
</context>
<context>
    <name>CallBanner</name>
    <message>
        <source>Incoming call · %1</source>
        <translation>Chamada recebida · %1</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Chamada recebida</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <extracomment>%1 is who is calling, %2 the number the exchange sent beside the name.</extracomment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Reject</source>
        <translation>Rejeitar</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Atender</translation>
    </message>
</context>
<context>
    <name>CaptureNotice</name>
    <message>
        <source>A conversation was heard</source>
        <translation>Foi detetada uma conversa</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Agora não</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Gravar</translation>
    </message>
    <message>
        <source>Always record this application</source>
        <translation>Gravar sempre esta aplicação</translation>
    </message>
</context>
<context>
    <name>DialWindow</name>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Call</source>
        <extracomment>The button in the small dialling window that places the call.</extracomment>
        <translation>Ligar</translation>
    </message>
    <message>
        <source>The call is answered from the banner and controlled from the tray.</source>
        <extracomment>Under the field in the small dialling window that the tray menu opens.</extracomment>
        <translation>A chamada é atendida a partir do aviso e controlada a partir da área de notificação.</translation>
    </message>
</context>
<context>
    <name>JobsViewModel</name>
    <message>
        <source>transcribing</source>
        <translation>a transcrever</translation>
    </message>
    <message>
        <source>asking a model</source>
        <translation>a consultar um modelo</translation>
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
        <translation>livre</translation>
    </message>
    <message>
        <source>ringing</source>
        <translation>a tocar</translation>
    </message>
    <message>
        <source>on a call</source>
        <translation>em chamada</translation>
    </message>
    <message>
        <source>the line is not registered</source>
        <translation>a linha não está registada</translation>
    </message>
    <message>
        <source>asking the switch</source>
        <translation>a consultar a central</translation>
    </message>
    <message>
        <source>the switch has no such number</source>
        <translation>a central não tem esse número</translation>
    </message>
    <message>
        <source>the switch will not report this line</source>
        <translation>a central não informa sobre esta linha</translation>
    </message>
    <message>
        <source>no answer from the switch</source>
        <translation>a central não responde</translation>
    </message>
    <message>
        <source>Not connected yet, so that call could not be placed.</source>
        <translation>Ainda sem ligação, por isso não foi possível fazer a chamada.</translation>
    </message>
    <message>
        <source>No line is switched on to call from.</source>
        <translation>Não há nenhuma linha ativada a partir da qual ligar.</translation>
    </message>
    <message>
        <source>That key has no number on it.</source>
        <translation>Essa tecla não tem nenhum número.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Já existem tantas chamadas quantas este telefone suporta.</translation>
    </message>
    <message>
        <source>That call could not be placed.</source>
        <translation>Não foi possível fazer a chamada.</translation>
    </message>
    <message>
        <source>Not recording: the disk is down to the space. Free some, or change the limit in Settings.</source>
        <translation>Não está a gravar: o disco chegou ao espaço mínimo. Liberte espaço ou altere o limite nas Definições.</translation>
    </message>
    <message>
        <source>The recording would not start.</source>
        <translation>Não foi possível iniciar a gravação.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Connecting…</source>
        <translation>A estabelecer ligação…</translation>
    </message>
    <message>
        <source>Disconnecting…</source>
        <translation>A terminar ligação…</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Sem ligação</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>The server rejected this username or password.</source>
        <translation>O servidor rejeitou este nome de utilizador ou palavra-passe.</translation>
    </message>
    <message>
        <source>The server refused this account. Check the password, and whether the account is allowed to register from here.</source>
        <extracomment>A PBX answers a wrong password with this refusal too, so the sentence names both causes.</extracomment>
        <translation>O servidor recusou esta conta. Verifique a palavra-passe e se a conta tem permissão para se registar a partir daqui.</translation>
    </message>
    <message>
        <source>The server does not know this account.</source>
        <translation>O servidor não conhece esta conta.</translation>
    </message>
    <message>
        <source>Could not reach the server. Check the address, the port, and your network.</source>
        <translation>Não foi possível contactar o servidor. Verifique o endereço, a porta e a sua rede.</translation>
    </message>
    <message>
        <source>Could not find that server address. Check it for typing mistakes.</source>
        <translation>Não foi possível encontrar esse endereço de servidor. Verifique se está bem escrito.</translation>
    </message>
    <message>
        <source>The server is temporarily unavailable.</source>
        <translation>O servidor está temporariamente indisponível.</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified. If the server&apos;s administrator made it themselves, untick Verify the certificate in Server settings.</source>
        <translation>Não foi possível verificar o certificado do servidor. Se foi o próprio administrador do servidor que o criou, desmarque Verificar o certificado nas Definições do servidor.</translation>
    </message>
    <message>
        <source>Something in these settings is not valid.</source>
        <translation>Algo nestas definições não é válido.</translation>
    </message>
    <message>
        <source>The password for this account could not be read from the keychain. Unlock it and connect again.</source>
        <translation>Não foi possível ler a palavra-passe desta conta no porta-chaves. Desbloqueie-o e volte a ligar.</translation>
    </message>
    <message>
        <source>The server refused the connection for an unknown reason.</source>
        <translation>O servidor recusou a ligação por um motivo desconhecido.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 (and %n other account(s))</source>
        <extracomment>%1 is the account&apos;s label, %2 what is wrong with it; the count is of the other failing accounts.</extracomment>
        <translation>
            <numerusform>%1: %2 (e mais %n conta)</numerusform>
            <numerusform>%1: %2 (e mais %n contas)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>%1 is the account&apos;s label, %2 what is wrong with it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Linha %1</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <extracomment>%1 is what the call is doing, %2 the line it is on.</extracomment>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Calling…</source>
        <translation>A ligar…</translation>
    </message>
    <message>
        <source>Ringing…</source>
        <translation>A tocar…</translation>
    </message>
    <message>
        <source>Incoming call</source>
        <translation>Chamada recebida</translation>
    </message>
    <message>
        <source>On hold</source>
        <translation>Em espera</translation>
    </message>
    <message>
        <source>Held by them</source>
        <extracomment>Keep it short: it shares one line with a separator and the running clock on a narrow card.</extracomment>
        <translation>Em espera (remota)</translation>
    </message>
    <message>
        <source>In conference</source>
        <translation>Em conferência</translation>
    </message>
    <message>
        <source>On a call</source>
        <translation>Em chamada</translation>
    </message>
    <message>
        <source>Transferred</source>
        <translation>Transferida</translation>
    </message>
    <message>
        <source>Busy</source>
        <translation>Ocupado</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Rejeitada</translation>
    </message>
    <message>
        <source>Answered elsewhere</source>
        <extracomment>A ring group: this phone rang and a colleague answered first. It must not read as missed.</extracomment>
        <translation>Atendida noutro telefone</translation>
    </message>
    <message>
        <source>No answer</source>
        <translation>Sem resposta</translation>
    </message>
    <message>
        <source>Missed call</source>
        <translation>Chamada não atendida</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Indisponível</translation>
    </message>
    <message>
        <source>No such number here</source>
        <translation>Esse número não existe aqui</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Não permitido</translation>
    </message>
    <message>
        <source>No audio format in common</source>
        <translation>Nenhum formato de áudio em comum</translation>
    </message>
    <message>
        <source>The server could not connect it</source>
        <translation>O servidor não conseguiu estabelecê-la</translation>
    </message>
    <message>
        <source>Could not be reached</source>
        <translation>Não foi possível contactar</translation>
    </message>
    <message>
        <source>No microphone or speakers</source>
        <extracomment>About this computer: the call never left it.</extracomment>
        <translation>Sem microfone nem altifalantes</translation>
    </message>
    <message>
        <source>Did not go through</source>
        <translation>Não foi estabelecida</translation>
    </message>
    <message>
        <source>Call ended</source>
        <translation>Chamada terminada</translation>
    </message>
    <message>
        <source>%1 is busy. You are back on the call.</source>
        <translation>%1 está ocupado. Voltou à chamada.</translation>
    </message>
    <message>
        <source>There is no %1. You are back on the call.</source>
        <translation>%1 não existe. Voltou à chamada.</translation>
    </message>
    <message>
        <source>%1 did not answer. You are back on the call.</source>
        <translation>%1 não atendeu. Voltou à chamada.</translation>
    </message>
    <message>
        <source>Your server never said what happened to this transfer, which is a fault at its end. The call is back with you, and the transfer may still go through.</source>
        <translation>O seu servidor nunca indicou o que aconteceu a esta transferência, o que é uma falha do lado dele. A chamada voltou para si e a transferência pode ainda concretizar-se.</translation>
    </message>
    <message>
        <source>The transfer did not go through. You are back on the call.</source>
        <translation>A transferência não se concretizou. Voltou à chamada.</translation>
    </message>
    <message>
        <source>waiting for the line</source>
        <translation>à espera da linha</translation>
    </message>
    <message numerus="yes">
        <source>next try in %n second(s)</source>
        <translation>
            <numerusform>próxima tentativa dentro de %n segundo</numerusform>
            <numerusform>próxima tentativa dentro de %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Attempt %1 · %2</source>
        <extracomment>%1 is the number of the attempt, %2 when the next one goes.</extracomment>
        <translation>Tentativa %1 · %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <extracomment>%1 is who the call is with, %2 what it is doing.</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Transfer %1</source>
        <translation>Transferir %1</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>A iniciar…</translation>
    </message>
    <message>
        <source>The sound and SIP stack would not start, so this phone cannot place calls: %1</source>
        <translation>Não foi possível iniciar o sistema de som e SIP, por isso este telefone não pode fazer chamadas: %1</translation>
    </message>
    <message>
        <source>Do not disturb — incoming calls are refused</source>
        <extracomment>The band across the top of the phone while every incoming call is being refused.</extracomment>
        <translation>Não incomodar — as chamadas recebidas são recusadas</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>There is no dialler in this window. The module that draws one is turned off.</source>
        <translation>Esta janela não tem teclado de marcação. O módulo que o apresenta está desativado.</translation>
    </message>
    <message>
        <source>More</source>
        <extracomment>The button that opens the ways into the other windows, where the phone is too narrow for a row of them.</extracomment>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Settings</source>
        <extracomment>What the settings are called as a tab of the workspace.</extracomment>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Windows</source>
        <extracomment>The button at the end of the strip that opens the ways into the other windows.</extracomment>
        <translation>Janelas</translation>
    </message>
    <message>
        <source>Recording. %1 is calling</source>
        <translation>A gravar. %1 está a ligar</translation>
    </message>
    <message numerus="yes">
        <source>Recording %n conversation(s)</source>
        <translation>
            <numerusform>A gravar %n conversa</numerusform>
            <numerusform>A gravar %n conversas</numerusform>
        </translation>
    </message>
    <message>
        <source>Recording: %1</source>
        <translation>A gravar: %1</translation>
    </message>
    <message>
        <source>Capturing: %1</source>
        <translation>A capturar: %1</translation>
    </message>
    <message>
        <source>%1 is calling</source>
        <translation>%1 está a ligar</translation>
    </message>
    <message>
        <source>On hold: %1</source>
        <translation>Em espera: %1</translation>
    </message>
    <message>
        <source>On a call with %1</source>
        <translation>Em chamada com %1</translation>
    </message>
    <message>
        <source>The telephone is turned off</source>
        <translation>O telefone está desligado</translation>
    </message>
    <message>
        <source>No account is set up</source>
        <translation>Nenhuma conta configurada</translation>
    </message>
    <message>
        <source>Not connected: %1</source>
        <translation>Sem ligação: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected; %1 is not</source>
        <translation>
            <numerusform>%n linha ligada; %1 não</numerusform>
            <numerusform>%n linhas ligadas; %1 não</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) connected</source>
        <translation>
            <numerusform>%n linha ligada</numerusform>
            <numerusform>%n linhas ligadas</numerusform>
        </translation>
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
        <source>%1…</source>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Stop capturing %1</source>
        <translation>Parar de capturar %1</translation>
    </message>
    <message>
        <source>Start capture</source>
        <translation>Iniciar captura</translation>
    </message>
    <message>
        <source>Another application</source>
        <translation>Outra aplicação</translation>
    </message>
    <message>
        <source>Dial…</source>
        <extracomment>Opens the small window a number is typed into; the ellipsis says it asks before it does anything.</extracomment>
        <translation>Marcar…</translation>
    </message>
    <message>
        <source>Hide the phone</source>
        <translation>Ocultar o telefone</translation>
    </message>
    <message>
        <source>Show the phone</source>
        <translation>Mostrar o telefone</translation>
    </message>
    <message>
        <source>Contacts…</source>
        <translation>Contactos…</translation>
    </message>
    <message>
        <source>Call history…</source>
        <translation>Histórico de chamadas…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Definições…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Answer</source>
        <translation>Atender</translation>
    </message>
    <message>
        <source>Decline</source>
        <extracomment>Turns away a call that is still ringing.</extracomment>
        <translation>Rejeitar</translation>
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
        <source>Transfer…</source>
        <translation>Transferir…</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Separar</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>The phone is still running</source>
        <translation>O telefone continua em execução</translation>
    </message>
    <message>
        <source>Calls still arrive. The icon here brings the window back, and Settings → Startup turns this off.</source>
        <translation>As chamadas continuam a chegar. Este ícone volta a mostrar a janela, e em Definições → Arranque pode desativar este comportamento.</translation>
    </message>
    <message>
        <source>%1 is calling. Quitting will refuse the call.</source>
        <translation>%1 está a ligar. Se sair, a chamada será recusada.</translation>
    </message>
    <message>
        <source>You are on a call with %1. Quitting will hang it up.</source>
        <translation>Está em chamada com %1. Se sair, a chamada será desligada.</translation>
    </message>
    <message>
        <source>%1 is being captured. Quitting will stop the recording.</source>
        <extracomment>%1 is what is being captured: a meeting in a browser, or an application&apos;s name.</extracomment>
        <translation>%1 está a ser capturado. Se sair, a gravação será parada.</translation>
    </message>
    <message>
        <source>Quit the phone?</source>
        <translation>Sair do telefone?</translation>
    </message>
    <message>
        <source>Recording %1</source>
        <translation>A gravar %1</translation>
    </message>
    <message>
        <source>Tell the others that you are recording. This phone cannot announce it for you.</source>
        <translation>Informe os outros de que está a gravar. Este telefone não o pode anunciar por si.</translation>
    </message>
    <message>
        <source>Database cannot be read</source>
        <translation>Não é possível ler a base de dados</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Recomeçar</translation>
    </message>
    <message>
        <source>This phone&apos;s database was made by a different version and this one cannot read it. There is no way to bring it across.

Starting again makes an empty one: every contact and every call in the history goes, and that cannot be undone. Calls themselves are not affected.</source>
        <translation>A base de dados deste telefone foi criada por outra versão e esta não a consegue ler. Não há forma de a transpor.

Recomeçar cria uma vazia: todos os contactos e todas as chamadas do histórico desaparecem, e isso não pode ser anulado. As chamadas em si não são afetadas.</translation>
    </message>
    <message>
        <source>A new version is available</source>
        <translation>Está disponível uma nova versão</translation>
    </message>
    <message>
        <source>Update now</source>
        <translation>Atualizar agora</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Obter o pacote</translation>
    </message>
    <message>
        <source>Version %1 is ready to install. The phone will restart into it.</source>
        <translation>A versão %1 está pronta a instalar. O telefone será reiniciado nela.</translation>
    </message>
    <message>
        <source>Version %1 is available. This build is installed from a package, so the new one is installed the way this one was.</source>
        <translation>A versão %1 está disponível. Esta compilação foi instalada a partir de um pacote, por isso a nova é instalada da mesma forma.</translation>
    </message>
</context>
<context>
    <name>MenuEntryOffer</name>
    <message>
        <source>Add to the menu?</source>
        <extracomment>The title of the offer to put the program in the applications menu.</extracomment>
        <translation>Adicionar ao menu?</translation>
    </message>
    <message>
        <source>This phone is one file, and a desktop will not start it by double-clicking. An entry in the applications menu is what lets you find it where you find your other programs.</source>
        <translation>Este telefone é um único ficheiro, e o ambiente de trabalho não o inicia com duplo clique. Uma entrada no menu de aplicações permite encontrá-lo onde encontra os seus outros programas.</translation>
    </message>
    <message>
        <source>You can change this later in Settings, under Startup.</source>
        <translation>Pode alterar isto mais tarde nas Definições, em Arranque.</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
</context>
<context>
    <name>PathRow</name>
    <message>
        <source>The path is on the clipboard</source>
        <translation>O caminho está na área de transferência</translation>
    </message>
</context>
<context>
    <name>PipelineSpend</name>
    <message>
        <source>Nothing has been processed this month.</source>
        <translation>Nada foi processado este mês.</translation>
    </message>
    <message>
        <source>%1 The limit has been reached, so the rules have stopped until the month turns. You can still ask for things yourself.</source>
        <translation>%1 O limite foi atingido, por isso as regras pararam até ao início do próximo mês. Continua a poder pedir coisas manualmente.</translation>
    </message>
</context>
<context>
    <name>PluginsViewModel</name>
    <message>
        <source>Application</source>
        <translation>Aplicação</translation>
    </message>
    <message>
        <source>Main window, settings, icons etc.</source>
        <translation>Janela principal, definições, ícones, etc.</translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Botões</translation>
    </message>
    <message>
        <source>The buttons beside the dialler, and the lamps on them</source>
        <translation>Os botões junto ao teclado de marcação e as respetivas luzes</translation>
    </message>
    <message>
        <source>Capture</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Recording a conversation happening in another application</source>
        <translation>Gravar uma conversa que decorre noutra aplicação</translation>
    </message>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>The SIP trace, the media statistics and the counters</source>
        <translation>O rastreio SIP, as estatísticas de multimédia e os contadores</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Diretório</translation>
    </message>
    <message>
        <source>The address book</source>
        <translation>O livro de endereços</translation>
    </message>
    <message>
        <source>Integration</source>
        <translation>Integração</translation>
    </message>
    <message>
        <source>The local API, and webhooks</source>
        <translation>A API local e os webhooks</translation>
    </message>
    <message>
        <source>Mediastorage</source>
        <translation>Armazenamento de multimédia</translation>
    </message>
    <message>
        <source>The library of conversations and how long they are kept</source>
        <translation>A biblioteca de conversas e durante quanto tempo são guardadas</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Processamento</translation>
    </message>
    <message>
        <source>Prompts and the rules that fire them</source>
        <translation>As instruções e as regras que as executam</translation>
    </message>
    <message>
        <source>Prompter</source>
        <translation>Teleponto</translation>
    </message>
    <message>
        <source>Listening to a conversation in progress, and suggesting</source>
        <translation>Ouvir uma conversa em curso e fazer sugestões</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Recording calls, and telling the other party about it</source>
        <translation>Gravar chamadas e avisar a outra parte</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>SIP, accounts, calls, the dialler and the call history</source>
        <translation>SIP, contas, chamadas, o teclado de marcação e o histórico de chamadas</translation>
    </message>
    <message>
        <source>Local database</source>
        <translation>Base de dados local</translation>
    </message>
    <message>
        <source>The database used as a local storage</source>
        <translation>A base de dados usada como armazenamento local</translation>
    </message>
    <message>
        <source>Dictionaries</source>
        <translation>Dicionários</translation>
    </message>
    <message>
        <source>Categories, tags and red flags — the codes everything else points at</source>
        <translation>Categorias, etiquetas e alertas — os códigos para os quais tudo o resto remete</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcrição</translation>
    </message>
    <message>
        <source>Recognisers, the queue that drives them, and the transcripts they produce</source>
        <translation>Os reconhecedores, a fila que os alimenta e as transcrições que produzem</translation>
    </message>
    <message>
        <source>Browser interface</source>
        <translation>Interface no navegador</translation>
    </message>
    <message>
        <source>Some features in a local browser</source>
        <translation>Algumas funcionalidades num navegador local</translation>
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
        <translation>Vosk (no seu próprio computador)</translation>
    </message>
    <message>
        <source>WhisperLive (on your own machine)</source>
        <translation>WhisperLive (no seu próprio computador)</translation>
    </message>
    <message>
        <source>NVIDIA Riva (on your own machine)</source>
        <translation>NVIDIA Riva (no seu próprio computador)</translation>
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
            <numerusform>Este mês: %1, em %n pedido.</numerusform>
            <numerusform>Este mês: %1, em %n pedidos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This month: %1 tokens, over %n request(s), at no charge.</source>
        <translation>
            <numerusform>Este mês: %1 tokens, em %n pedido, sem custos.</numerusform>
            <numerusform>Este mês: %1 tokens, em %n pedidos, sem custos.</numerusform>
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
        <translation>Copiar o número</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Overview</source>
        <translation>Visão geral</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Aspeto</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Arranque</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atalhos</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Módulos</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>Call history</source>
        <translation>Histórico de chamadas</translation>
    </message>
    <message>
        <source>Calls, and control of them</source>
        <translation>Chamadas e o seu controlo</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Contas</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>A new call</source>
        <translation>Uma nova chamada</translation>
    </message>
    <message>
        <source>A call ending</source>
        <translation>O fim de uma chamada</translation>
    </message>
    <message>
        <source>A call changing state</source>
        <translation>Uma mudança de estado de uma chamada</translation>
    </message>
</context>
<context>
    <name>SettingsAbout</name>
    <message>
        <source>Not specified</source>
        <translation>Não especificado</translation>
    </message>
    <message>
        <source>This build has no update address, so it never asks. The builds published on the website have one.</source>
        <translation>Esta compilação não tem endereço de atualizações, por isso nunca procura. As compilações publicadas no site têm um.</translation>
    </message>
    <message>
        <source>Looking…</source>
        <translation>A procurar…</translation>
    </message>
    <message>
        <source>You have the newest version.</source>
        <translation>Tem a versão mais recente.</translation>
    </message>
    <message>
        <source>Version %1 is available. Nothing is downloaded until you ask.</source>
        <translation>A versão %1 está disponível. Nada é transferido até que o peça.</translation>
    </message>
    <message>
        <source>Version %1 is available. This copy was installed by a package, so the new one is installed the same way.</source>
        <translation>A versão %1 está disponível. Esta cópia foi instalada por um pacote, por isso a nova é instalada da mesma forma.</translation>
    </message>
    <message>
        <source>Downloading version %1…</source>
        <translation>A transferir a versão %1…</translation>
    </message>
    <message>
        <source>Version %1 is ready. The phone will close and start again.</source>
        <translation>A versão %1 está pronta. O telefone vai fechar e iniciar novamente.</translation>
    </message>
    <message>
        <source>No update server answered.</source>
        <translation>Nenhum servidor de atualizações respondeu.</translation>
    </message>
    <message>
        <source>Not checked yet.</source>
        <translation>Ainda não verificado.</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Website: %1</source>
        <translation>Site: %1</translation>
    </message>
    <message>
        <source>Documentation: %1</source>
        <translation>Documentação: %1</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Detect automatically</source>
        <translation>Detetar automaticamente</translation>
    </message>
    <message>
        <source>This helps us pick the best update server, and opens the way to language and speech services hosted in your country.</source>
        <translation>Ajuda-nos a escolher o melhor servidor de atualizações e abre caminho a serviços de linguagem e de voz alojados no seu país.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Atualizações</translation>
    </message>
    <message>
        <source>This computer is online, so the servers themselves could not be reached. Saying which country this phone is in above may help: there may be one nearer you.</source>
        <translation>Este computador está online, por isso foram os próprios servidores que não foi possível contactar. Indicar acima em que país está este telefone pode ajudar: pode haver um mais perto.</translation>
    </message>
    <message>
        <source>Last checked %1</source>
        <translation>Última verificação: %1</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Procurar atualizações</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Transferir</translation>
    </message>
    <message>
        <source>Get the package</source>
        <translation>Obter o pacote</translation>
    </message>
    <message>
        <source>Install and restart</source>
        <translation>Instalar e reiniciar</translation>
    </message>
    <message>
        <source>The new version is downloaded. Installing it restarts the phone, so it is waiting for you: press the button above when nothing is in progress.</source>
        <translation>A nova versão foi transferida. Instalá-la reinicia o telefone, por isso fica à sua espera: prima o botão acima quando não houver nada em curso.</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Novidades</translation>
    </message>
    <message>
        <source>Look for updates automatically</source>
        <translation>Procurar atualizações automaticamente</translation>
    </message>
    <message>
        <source>Once a day, and shortly after the phone starts. It asks a server for one small file and nothing is downloaded or installed without you saying so.</source>
        <translation>Uma vez por dia e pouco depois de o telefone arrancar. Pede a um servidor um único ficheiro pequeno, e nada é transferido nem instalado sem a sua autorização.</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licença</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telemetria</translation>
    </message>
    <message>
        <source>Sending a report…</source>
        <translation>A enviar um relatório…</translation>
    </message>
    <message>
        <source>Send telemetry now</source>
        <translation>Enviar telemetria agora</translation>
    </message>
    <message>
        <source>This build sends no report of its own; the builds published on the website do. A message you write below is sent whatever the build.</source>
        <translation>Esta compilação não envia relatórios próprios; as publicadas no site enviam. Uma mensagem que escreva abaixo é enviada seja qual for a compilação.</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentários</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Assunto</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>O seu nome</translation>
    </message>
    <message>
        <source>Address for a reply</source>
        <translation>Endereço para resposta</translation>
    </message>
    <message>
        <source>Both are optional. Without an address there is no way to answer.</source>
        <translation>Ambos são opcionais. Sem um endereço não há forma de responder.</translation>
    </message>
    <message>
        <source>Attach the log</source>
        <translation>Anexar o registo</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>A enviar…</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Built with</source>
        <translation>Criado com</translation>
    </message>
    <message>
        <source>Each is used under the licence beside it. Where a component offers several, the one named is the one taken.</source>
        <translation>Cada um é usado ao abrigo da licença indicada ao lado. Quando um componente oferece várias, a indicada é a escolhida.</translation>
    </message>
</context>
<context>
    <name>SettingsAppearance</name>
    <message>
        <source>Layout</source>
        <translation>Disposição</translation>
    </message>
    <message>
        <source>Every arrangement holds the same windows; what differs is where they stand. The phone closes and opens again to change it.</source>
        <translation>Todas as disposições têm as mesmas janelas; o que muda é onde ficam. Para a alterar, o telefone fecha e volta a abrir.</translation>
    </message>
    <message>
        <source>Apply and restart the phone</source>
        <translation>Aplicar e reiniciar o telefone</translation>
    </message>
    <message>
        <source>Not while a call is in progress.</source>
        <translation>Não durante uma chamada.</translation>
    </message>
    <message>
        <source>Change the layout?</source>
        <translation>Alterar a disposição?</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>The phone will close and open again in the %1 arrangement. Nothing you have set is lost.</source>
        <translation>O telefone vai fechar e abrir novamente com a disposição %1. Nada do que configurou se perde.</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Ecrã</translation>
    </message>
    <message>
        <source>The strip stands along the top of this display.</source>
        <translation>A barra fica ao longo do topo deste ecrã.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>The interface only. What language is spoken on a call is a separate setting, and it arrives with the transcripts.</source>
        <translation>Apenas a interface. O idioma falado numa chamada é uma definição à parte e chega com as transcrições.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message>
        <source>Both take effect at once, in a call as well as out of one.</source>
        <translation>Ambos têm efeito imediato, durante uma chamada ou fora dela.</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Ícones</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Espessura</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>The pictures on the call buttons. A matter of taste: both weights are the same drawings, and the size changes how large they are drawn rather than which drawing is used.</source>
        <translation>As imagens dos botões de chamada. Uma questão de gosto: as duas espessuras são os mesmos desenhos, e o tamanho muda o tamanho com que são desenhados e não o desenho usado.</translation>
    </message>
    <message>
        <source>Call card</source>
        <translation>Cartão de chamada</translation>
    </message>
    <message>
        <source>The card can show what it is hearing, in both directions.</source>
        <translation>O cartão pode mostrar o que está a ouvir, nos dois sentidos.</translation>
    </message>
    <message>
        <source>Incoming calls</source>
        <translation>Chamadas recebidas</translation>
    </message>
    <message>
        <source>Only when the phone is not already in front of you. The ringtone and the colour of the icon are the telephone rather than a notification, and they happen whatever this says.</source>
        <translation>Apenas quando o telefone não está já à sua frente. O toque e a cor do ícone são do telefone, não uma notificação, e acontecem independentemente disto.</translation>
    </message>
    <message>
        <source>After a call</source>
        <translation>Depois de uma chamada</translation>
    </message>
    <message>
        <source>A finished call disappears at once and the keypad comes straight back.</source>
        <translation>Uma chamada terminada desaparece de imediato e o teclado volta logo.</translation>
    </message>
    <message numerus="yes">
        <source>A finished call stays on screen for %n second(s), long enough to read how it ended, and then the keypad comes back.</source>
        <translation>
            <numerusform>Uma chamada terminada fica no ecrã durante %n segundo, o suficiente para ler como terminou, e depois o teclado volta.</numerusform>
            <numerusform>Uma chamada terminada fica no ecrã durante %n segundos, o suficiente para ler como terminou, e depois o teclado volta.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SettingsBody</name>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Atender uma chamada</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Desligar</translation>
    </message>
    <message>
        <source>Hold or resume</source>
        <translation>Pôr em espera ou retomar</translation>
    </message>
    <message>
        <source>Mute the microphone</source>
        <translation>Silenciar o microfone</translation>
    </message>
    <message>
        <source>Show or hide the phone</source>
        <translation>Mostrar ou ocultar o telefone</translation>
    </message>
    <message>
        <source>Bring the phone to the front</source>
        <translation>Trazer o telefone para a frente</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Nada</translation>
    </message>
    <message>
        <source>A banner by the notification area</source>
        <translation>Um aviso junto à área de notificação</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Clássico</translation>
    </message>
    <message>
        <source>Bell</source>
        <translation>Campainha</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>Digital</source>
        <translation>Digital</translation>
    </message>
    <message>
        <source>Insistent</source>
        <translation>Insistente</translation>
    </message>
    <message>
        <source>%1 is not there any more, so the phone rings with its own sound. Choose it again, or pick one of the five.</source>
        <translation>%1 já não existe, por isso o telefone toca com o seu próprio som. Escolha-o novamente ou escolha um dos cinco.</translation>
    </message>
    <message>
        <source>%1 is a folder rather than a sound.</source>
        <translation>%1 é uma pasta e não um som.</translation>
    </message>
    <message>
        <source>%1 cannot be read — check who is allowed to open it.</source>
        <translation>Não é possível ler %1 — verifique quem tem permissão para o abrir.</translation>
    </message>
    <message>
        <source>%1 is not a WAV file. The phone plays WAV; an MP3 or an M4A has to be converted first.</source>
        <translation>%1 não é um ficheiro WAV. O telefone reproduz WAV; um MP3 ou M4A tem de ser convertido primeiro.</translation>
    </message>
    <message>
        <source>%1 is a WAV the phone cannot play. It plays 16-bit or telephone-quality WAV, mono or stereo, at any sample rate.</source>
        <translation>%1 é um WAV que o telefone não consegue reproduzir. Reproduz WAV de 16 bits ou de qualidade telefónica, mono ou estéreo, com qualquer taxa de amostragem.</translation>
    </message>
    <message>
        <source>%1 has no sound in it.</source>
        <translation>%1 não tem som.</translation>
    </message>
    <message>
        <source>This desktop session does not let an application take a key from the rest of it, so this works only while the phone has the focus.</source>
        <translation>Esta sessão do ambiente de trabalho não permite que uma aplicação reserve uma tecla para si, por isso isto só funciona enquanto o telefone tiver o foco.</translation>
    </message>
    <message>
        <source>Another application already holds this combination. Choose a different one.</source>
        <translation>Outra aplicação já usa esta combinação. Escolha outra.</translation>
    </message>
    <message>
        <source>This keyboard has no such key.</source>
        <translation>Este teclado não tem essa tecla.</translation>
    </message>
    <message>
        <source>That is not a combination this keyboard can produce.</source>
        <translation>Este teclado não consegue produzir essa combinação.</translation>
    </message>
    <message>
        <source>Hold Ctrl, Alt or Super as well — a key on its own is a key you can no longer type.</source>
        <translation>Mantenha também premida Ctrl, Alt ou Super — uma tecla sozinha é uma tecla que deixa de poder escrever.</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Sempre</translation>
    </message>
    <message numerus="yes">
        <source>%n year(s)</source>
        <translation>
            <numerusform>%n ano</numerusform>
            <numerusform>%n anos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n month(s)</source>
        <translation>
            <numerusform>%n mês</numerusform>
            <numerusform>%n meses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n day(s)</source>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
    <message>
        <source>Answer busy</source>
        <translation>Dar sinal de ocupado</translation>
    </message>
    <message>
        <source>Ring the second call</source>
        <translation>Tocar para a segunda chamada</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sem limite</translation>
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
        <translation>Manualmente</translation>
    </message>
    <message>
        <source>Ask each call</source>
        <translation>Perguntar em cada chamada</translation>
    </message>
    <message>
        <source>Every call</source>
        <translation>Todas as chamadas</translation>
    </message>
    <message>
        <source>Selected lines</source>
        <translation>Linhas selecionadas</translation>
    </message>
    <message>
        <source>An announcement</source>
        <translation>Um anúncio</translation>
    </message>
    <message>
        <source>A tone every few seconds</source>
        <translation>Um sinal sonoro a cada poucos segundos</translation>
    </message>
    <message>
        <source>I have their consent</source>
        <translation>Tenho o consentimento deles</translation>
    </message>
    <message>
        <source>Nothing at all</source>
        <translation>Nada</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Baixo</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Médio</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Preenchido</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Two levels</source>
        <translation>Dois níveis</translation>
    </message>
    <message>
        <source>Sliding bars</source>
        <translation>Barras deslizantes</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Onda</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Espetro</translation>
    </message>
    <message>
        <source>Aurora</source>
        <translation>Aurora</translation>
    </message>
    <message>
        <source>Halo</source>
        <translation>Halo</translation>
    </message>
    <message>
        <source>Uprights</source>
        <translation>Barras verticais</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Errors only</source>
        <translation>Só erros</translation>
    </message>
    <message>
        <source>Errors and warnings</source>
        <translation>Erros e avisos</translation>
    </message>
    <message>
        <source>The usual</source>
        <translation>O habitual</translation>
    </message>
    <message>
        <source>Detailed</source>
        <translation>Detalhado</translation>
    </message>
    <message>
        <source>Everything, with SIP messages</source>
        <translation>Tudo, com as mensagens SIP</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Claro</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Escuro</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>Igual a este computador</translation>
    </message>
    <message>
        <source>Off</source>
        <comment>call encryption</comment>
        <translation>Desativada</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Obrigatória</translation>
    </message>
    <message>
        <source>If the server supports it</source>
        <translation>Se o servidor suportar</translation>
    </message>
    <message>
        <source>This account needs a username.</source>
        <translation>Esta conta precisa de um nome de utilizador.</translation>
    </message>
    <message>
        <source>This account needs a server address.</source>
        <translation>Esta conta precisa de um endereço de servidor.</translation>
    </message>
    <message>
        <source>A port is a number from 1 to 65535.</source>
        <translation>Uma porta é um número de 1 a 65535.</translation>
    </message>
    <message>
        <source>Re-registering happens between 30 seconds and 24 hours apart.</source>
        <translation>O novo registo ocorre com um intervalo entre 30 segundos e 24 horas.</translation>
    </message>
    <message>
        <source>As SIP INFO messages</source>
        <translation>Como mensagens SIP INFO</translation>
    </message>
    <message>
        <source>In the audio stream (RFC 2833)</source>
        <translation>No fluxo de áudio (RFC 2833)</translation>
    </message>
    <message>
        <source>SIP INFO</source>
        <translation>SIP INFO</translation>
    </message>
    <message>
        <source>Audio stream</source>
        <translation>Fluxo de áudio</translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply when your calls end.</source>
        <translation>
            <numerusform>%n alteração será aplicada quando as suas chamadas terminarem.</numerusform>
            <numerusform>%n alterações serão aplicadas quando as suas chamadas terminarem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply to your next call.</source>
        <translation>
            <numerusform>%n alteração será aplicada na sua próxima chamada.</numerusform>
            <numerusform>%n alterações serão aplicadas na sua próxima chamada.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n change(s) will apply the next time the app starts.</source>
        <translation>
            <numerusform>%n alteração será aplicada da próxima vez que a aplicação arrancar.</numerusform>
            <numerusform>%n alterações serão aplicadas da próxima vez que a aplicação arrancar.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz · stereo</source>
        <translation>%1 · %2 kHz · estéreo</translation>
    </message>
    <message numerus="yes">
        <source>%1 · %2 kHz · %n channels</source>
        <translation>
            <numerusform>%1 · %2 kHz · %n canal</numerusform>
            <numerusform>%1 · %2 kHz · %n canais</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>System default</source>
        <translation>Predefinição do sistema</translation>
    </message>
    <message>
        <source>%1 (not connected)</source>
        <translation>%1 (não ligado)</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vazio</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>Leaving when the call on it ends</source>
        <translation>Sai quando a chamada em curso terminar</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Não utilizado</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Sem ligação</translation>
    </message>
    <message>
        <source>It is kept in this computer&apos;s keyring, never in a settings file.</source>
        <translation>É guardada no porta-chaves deste computador, nunca num ficheiro de definições.</translation>
    </message>
    <message>
        <source>This desktop offers no keyring, so it is kept in an encrypted file on this computer. It cannot be read by another machine or by another installation — and a keyring would still be safer, because a keyring can be locked.</source>
        <translation>Este ambiente de trabalho não oferece porta-chaves, por isso é guardada num ficheiro encriptado neste computador. Não pode ser lida por outro computador nem por outra instalação — e um porta-chaves seria ainda mais seguro, porque pode ser bloqueado.</translation>
    </message>
    <message>
        <source>Your system keyring is locked, so it cannot be saved. Unlock it and try again.</source>
        <translation>O porta-chaves do sistema está bloqueado, por isso não é possível guardar. Desbloqueie-o e tente novamente.</translation>
    </message>
    <message>
        <source>What this computer has kept cannot be read: it was written by another installation. Type it again to store it afresh.</source>
        <translation>Não é possível ler o que este computador guardou: foi escrito por outra instalação. Escreva-a novamente para a guardar de novo.</translation>
    </message>
    <message>
        <source>There is nowhere on this computer to keep it, so it cannot be saved. You will have to type it each time.</source>
        <translation>Não há onde guardar neste computador, por isso não é possível guardar. Terá de a escrever sempre.</translation>
    </message>
    <message>
        <source>Turn off %1?</source>
        <translation>Desativar %1?</translation>
    </message>
    <message>
        <source>Turn off</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>These need it and go off with it: %1.</source>
        <translation>Estes precisam dele e são desativados com ele: %1.</translation>
    </message>
    <message>
        <source>These go on running and do less without it: %1.</source>
        <translation>Estes continuam a funcionar, mas fazem menos sem ele: %1.</translation>
    </message>
    <message>
        <source>What they have already stored stays where it is. Turning them back on brings it back.</source>
        <translation>O que já guardaram fica onde está. Voltar a ativá-los repõe tudo.</translation>
    </message>
    <message>
        <source>Delete this button?</source>
        <translation>Eliminar este botão?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>The button and what it watches will be deleted. Deleting cannot be undone.</source>
        <translation>O botão e o que ele vigia serão eliminados. Esta ação não pode ser anulada.</translation>
    </message>
    <message>
        <source>Delete this rule?</source>
        <translation>Eliminar esta regra?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it to stop, switch it off instead. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 será eliminada. Veio com o programa e não voltará — se só quer que deixe de atuar, desative-a. As conversas em que já atuou mantêm o que fez. Esta ação não pode ser anulada.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Conversations it has already acted on keep what it did. Deleting cannot be undone.</source>
        <translation>%1 será eliminada. As conversas em que já atuou mantêm o que fez. Esta ação não pode ser anulada.</translation>
    </message>
    <message>
        <source>Delete this prompt?</source>
        <translation>Eliminar esta instrução?</translation>
    </message>
    <message>
        <source>%1 will be deleted. It came with the program and will not come back — if you only want it out of the way, switch it off instead. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 será eliminada. Veio com o programa e não voltará — se só a quer tirar do caminho, desative-a. O que já escreveu é mantido. Esta ação não pode ser anulada.</translation>
    </message>
    <message>
        <source>%1 will be deleted. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 será eliminada. O que já escreveu é mantido. Esta ação não pode ser anulada.</translation>
    </message>
    <message>
        <source>Delete this entry?</source>
        <translation>Eliminar esta entrada?</translation>
    </message>
    <message>
        <source>Conversations already carry %1, so it is hidden rather than thrown away: it is no longer offered and no longer given to the models, and the conversations that have it go on showing it. Turn on Show deleted to find it again.</source>
        <translation>Há conversas que já têm %1, por isso fica oculta em vez de ser descartada: deixa de ser oferecida e de ser dada aos modelos, e as conversas que a têm continuam a mostrá-la. Ative Mostrar eliminadas para a voltar a encontrar.</translation>
    </message>
    <message>
        <source>%1 will be deleted. Nothing refers to it yet, so nothing else changes. Deleting cannot be undone.</source>
        <translation>%1 será eliminada. Ainda nada remete para ela, por isso nada mais muda. Esta ação não pode ser anulada.</translation>
    </message>
    <message>
        <source>Delete this account?</source>
        <translation>Eliminar esta conta?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its password taken out of wherever this phone kept it. Deleting cannot be undone.</source>
        <translation>%1 será eliminada e a respetiva palavra-passe será retirada do local onde este telefone a guardava. Esta ação não pode ser anulada.</translation>
    </message>
    <message>
        <source>Clear the log?</source>
        <translation>Limpar o registo?</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Everything written down so far goes, and it cannot be brought back. Clearing it before you reproduce a problem is what makes the file readable; clearing it afterwards throws the evidence away.</source>
        <translation>Tudo o que foi registado até agora desaparece e não pode ser recuperado. Limpá-lo antes de reproduzir um problema é o que torna o ficheiro legível; limpá-lo depois deita fora as provas.</translation>
    </message>
    <message>
        <source>Start again?</source>
        <translation>Recomeçar?</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Repor</translation>
    </message>
    <message>
        <source>Every category, tag, red flag and instruction goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. What your conversations are already filed under, tagged with and flagged for is untouched, but a code you had added will no longer be in the lists. Restoring cannot be undone.</source>
        <translation>Todas as categorias, etiquetas, alertas e indicações desaparecem — as que escreveu e as que alterou — e as que vieram com o programa tomam o seu lugar. O que as suas conversas já têm atribuído não é tocado, mas um código que tenha adicionado deixará de estar nas listas. Esta ação não pode ser anulada.</translation>
    </message>
    <message>
        <source>Every prompt and every rule goes — the ones you wrote as well as the ones you changed — and the ones the program came with take their place. Your language models, your dictionaries and everything the models have already written are left alone. Restoring cannot be undone.</source>
        <translation>Todas as instruções e regras desaparecem — as que escreveu e as que alterou — e as que vieram com o programa tomam o seu lugar. Os seus modelos de linguagem, os seus dicionários e tudo o que os modelos já escreveram não são tocados. Esta ação não pode ser anulada.</translation>
    </message>
    <message>
        <source>Undo it</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Delete this recogniser?</source>
        <translation>Eliminar este reconhecedor?</translation>
    </message>
    <message>
        <source>Delete this model?</source>
        <translation>Eliminar este modelo?</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. Transcripts it made are kept. Deleting cannot be undone.</source>
        <translation>%1 será eliminado e a respetiva chave será retirada do local onde este telefone a guardava. As transcrições que fez são mantidas. Esta ação não pode ser anulada.</translation>
    </message>
    <message>
        <source>%1 will be deleted and its key taken out of wherever this phone kept it. What it has already written is kept. Deleting cannot be undone.</source>
        <translation>%1 será eliminado e a respetiva chave será retirada do local onde este telefone a guardava. O que já escreveu é mantido. Esta ação não pode ser anulada.</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Answer limit</source>
        <translation>Limite de resposta</translation>
    </message>
    <message>
        <source>Context limit</source>
        <translation>Limite de contexto</translation>
    </message>
    <message>
        <source>Requests at once</source>
        <translation>Pedidos em simultâneo</translation>
    </message>
    <message>
        <source>Upload limit</source>
        <translation>Limite de envio</translation>
    </message>
    <message>
        <source>Length limit</source>
        <translation>Limite de duração</translation>
    </message>
    <message>
        <source>Turn gap</source>
        <translation>Intervalo entre turnos</translation>
    </message>
    <message>
        <source>Operating point</source>
        <translation>Ponto de operação</translation>
    </message>
    <message>
        <source>Ask for JSON as a parameter</source>
        <translation>Pedir JSON como parâmetro</translation>
    </message>
    <message>
        <source>Ask when each word was said</source>
        <translation>Pedir quando cada palavra foi dita</translation>
    </message>
    <message>
        <source>Send the two sides separately</source>
        <translation>Enviar os dois lados em separado</translation>
    </message>
    <message>
        <source>Ask who is speaking</source>
        <translation>Pedir quem está a falar</translation>
    </message>
    <message>
        <source>Write numbers as figures</source>
        <translation>Escrever os números em algarismos</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Operations address</source>
        <translation>Endereço de operações</translation>
    </message>
    <message>
        <source>End a reply after</source>
        <translation>Terminar uma intervenção após</translation>
    </message>
    <message>
        <source>Join short replies within</source>
        <translation>Juntar intervenções curtas até</translation>
    </message>
    <message>
        <source>Longest reply</source>
        <translation>Intervenção mais longa</translation>
    </message>
    <message>
        <source>How much the model may vary its wording. Nought is the same answer to the same conversation every time, which is what a summary somebody may check wants. Leave it empty for a model that will not take one.</source>
        <translation>Quanto o modelo pode variar a redação. Zero dá a mesma resposta à mesma conversa de cada vez, que é o que convém a um resumo que alguém possa verificar. Deixe vazio para um modelo que não o aceite.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. Leave it empty for a model that should decide for itself.</source>
        <translation>O máximo que o modelo pode escrever numa resposta. Deixe vazio para um modelo que deva decidir por si.</translation>
    </message>
    <message>
        <source>The most the model may write in one answer. This provider requires it, so it cannot be left empty.</source>
        <translation>O máximo que o modelo pode escrever numa resposta. Este fornecedor exige-o, por isso não pode ficar vazio.</translation>
    </message>
    <message>
        <source>How much this phone believes the model can read at once. Nothing is told it: this is what a long conversation is folded to fit.</source>
        <translation>Quanto este telefone acredita que o modelo consegue ler de uma vez. Nada lhe é comunicado: é a medida a que uma conversa longa é reduzida.</translation>
    </message>
    <message>
        <source>How many requests this phone will have in flight at the same time.</source>
        <translation>Quantos pedidos este telefone terá em curso ao mesmo tempo.</translation>
    </message>
    <message>
        <source>The largest file this phone will send, in bytes. A recording over it is refused before the upload rather than after it.</source>
        <translation>O maior ficheiro que este telefone enviará, em bytes. Uma gravação acima disso é recusada antes do envio e não depois.</translation>
    </message>
    <message>
        <source>The longest recording this phone will send, in seconds. Nought asks this phone to work it out: some models state a limit of their own, and a longer recording goes up in pieces.</source>
        <translation>A gravação mais longa que este telefone enviará, em segundos. Zero pede ao telefone que o calcule: alguns modelos indicam um limite próprio, e uma gravação mais longa é enviada por partes.</translation>
    </message>
    <message>
        <source>This one is the phone&apos;s own. A recogniser that hands back words with a speaker on each and no turns leaves somebody to decide how long a silence ends one, and this is that number, in milliseconds.</source>
        <translation>Este é do próprio telefone. Um reconhecedor que devolve palavras com um orador em cada uma e sem turnos deixa a alguém a decisão de quanto silêncio termina um, e este é esse valor, em milissegundos.</translation>
    </message>
    <message>
        <source>The provider&apos;s own word for how hard to work at it. Leave it empty to use whatever the account is set to.</source>
        <translation>O termo do próprio fornecedor para o esforço a dedicar. Deixe vazio para usar o que estiver configurado na conta.</translation>
    </message>
    <message>
        <source>The transcript follows the sound with these. Without them a line can still be read, but nothing lights up as it is played.</source>
        <translation>Com isto, a transcrição acompanha o som. Sem isto, uma linha pode ser lida, mas nada é realçado durante a reprodução.</translation>
    </message>
    <message>
        <source>A call recorded here has the two people on two channels, and keeping them apart is what tells the recogniser who said what. Turn it off for a server that says it can do this and cannot.</source>
        <translation>Uma chamada gravada aqui tem as duas pessoas em dois canais, e mantê-los separados é o que diz ao reconhecedor quem disse o quê. Desative para um servidor que diz conseguir fazê-lo e não consegue.</translation>
    </message>
    <message>
        <source>Who said which line. Where the two sides already arrive as two channels, this is what names the people inside one of them.</source>
        <translation>Quem disse cada linha. Quando os dois lados já chegam em dois canais, é isto que identifica as pessoas dentro de um deles.</translation>
    </message>
    <message>
        <source>Sums, dates and phone numbers come back as they are written rather than spelt out as they were said. Turn it off to keep every word as it was spoken.</source>
        <translation>Valores, datas e números de telefone são devolvidos tal como se escrevem, em vez de por extenso como foram ditos. Desative para manter cada palavra tal como foi dita.</translation>
    </message>
    <message>
        <source>Only for an IAM token of a personal account, which belongs to no folder. A service account&apos;s API key already carries its own, so this can stay empty. Where it is set, a model name without a folder is completed into it.</source>
        <translation>Só para um token IAM de uma conta pessoal, que não pertence a nenhuma pasta. A chave de API de uma conta de serviço já traz a sua, por isso isto pode ficar vazio. Quando preenchido, um nome de modelo sem pasta é completado com ela.</translation>
    </message>
    <message>
        <source>Where a recognition that has been handed over is asked about until it is finished. Yandex&apos;s own address unless your deployment has another.</source>
        <translation>Onde um reconhecimento entregue é consultado até terminar. O endereço da própria Yandex, a menos que a sua implementação tenha outro.</translation>
    </message>
    <message>
        <source>After this long with no new words, the prompter ends the reply: the only boundary there is on a recogniser that marks none of its own, and a backstop on one that marks them and then stops. Empty uses the prompter&apos;s own shorter default.</source>
        <translation>Após este tempo sem palavras novas, o teleponto termina a intervenção: é o único limite num reconhecedor que não marca nenhum e uma salvaguarda num que os marca e depois deixa de o fazer. Vazio usa a predefinição do teleponto, mais curta.</translation>
    </message>
    <message>
        <source>Some recognisers cut one sentence into several short replies. A short reply waits this long to see whether the next one belongs with it, and the two are shown as one. Empty shows each as it arrives.</source>
        <translation>Alguns reconhecedores dividem uma frase em várias intervenções curtas. Uma intervenção curta espera este tempo para ver se a seguinte lhe pertence, e as duas são mostradas como uma. Vazio mostra cada uma à medida que chega.</translation>
    </message>
    <message>
        <source>A recogniser that decides its own phrases can run several minutes of a meeting together. Past this many words the prompter ends the reply at the next pause. Empty waits for the recogniser however long it takes.</source>
        <translation>Um reconhecedor que decide as suas próprias frases pode juntar vários minutos de uma reunião. Passado este número de palavras, o teleponto termina a intervenção na pausa seguinte. Vazio espera pelo reconhecedor o tempo que for preciso.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Região</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 does not take this one, so nothing is sent.</source>
        <translation>%1 não aceita este, por isso nada é enviado.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>A two-letter language code, as in ISO 639-1. Leave it empty and the recogniser decides, which is right unless your calls are in a language it keeps mishearing.</source>
        <translation>Um código de idioma de duas letras, como na ISO 639-1. Deixe vazio e o reconhecedor decide, o que está certo a menos que as suas chamadas sejam num idioma que ele ouve mal repetidamente.</translation>
    </message>
    <message>
        <source>Extras</source>
        <translation>Extras</translation>
    </message>
    <message>
        <source>One name = value a line — vad_filter = true, say — passed to the recogniser as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Um nome = valor por linha — por exemplo, vad_filter = true — passado tal como está ao reconhecedor. Deixe vazio, a menos que o servidor que usa documente algo.</translation>
    </message>
    <message>
        <source>One name = value a line — top_p = 0.9, say — passed to the model as it is. Leave it empty unless the server you are using documents something.</source>
        <translation>Um nome = valor por linha — por exemplo, top_p = 0.9 — passado tal como está ao modelo. Deixe vazio, a menos que o servidor que usa documente algo.</translation>
    </message>
    <message>
        <source>Wait, minutes</source>
        <translation>Espera, minutos</translation>
    </message>
    <message>
        <source>Leave this empty and the wait is worked out from the length of each recording, which is what almost every installation should do. Set it where you know your own machine is slower than that.</source>
        <translation>Deixe vazio e a espera é calculada a partir da duração de cada gravação, que é o que quase todas as instalações devem fazer. Preencha-o se souber que o seu computador é mais lento do que isso.</translation>
    </message>
    <message>
        <source>Price a minute</source>
        <translation>Preço por minuto</translation>
    </message>
    <message>
        <source>What this recogniser charges for a minute of live audio, from its own price list. The prompter shows what a session has cost and stops at the monthly ceiling you set under Prompter; with nothing here it says the figure is an estimate rather than showing one.</source>
        <translation>O que este reconhecedor cobra por um minuto de áudio em direto, segundo a sua tabela de preços. O teleponto mostra quanto custou uma sessão e para no limite mensal definido em Teleponto; sem nada aqui, indica que o valor é uma estimativa em vez de o mostrar.</translation>
    </message>
    <message>
        <source>Price in, per million</source>
        <translation>Preço de entrada, por milhão</translation>
    </message>
    <message>
        <source>Price out, per million</source>
        <translation>Preço de saída, por milhão</translation>
    </message>
    <message>
        <source>Leave these empty for a model on your own machine: it costs nothing to run, and what this month cost will say so. The prices are the provider&apos;s own — copy them from its price list.</source>
        <translation>Deixe-os vazios para um modelo no seu próprio computador: não custa nada a executar, e o custo deste mês di-lo-á. Os preços são os do próprio fornecedor — copie-os da tabela de preços dele.</translation>
    </message>
    <message>
        <source>Empty is worked out from the address beside it.</source>
        <translation>Vazio é deduzido a partir do endereço ao lado.</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Por exemplo: %1</translation>
    </message>
    <message>
        <source>A prompter needs this filled in.</source>
        <translation>Um teleponto precisa que isto esteja preenchido.</translation>
    </message>
    <message>
        <source>Empty sends no model name. This vendor publishes %1.</source>
        <translation>Vazio não envia nenhum nome de modelo. Este fornecedor publica %1.</translation>
    </message>
    <message>
        <source>Empty sends no model name.</source>
        <translation>Vazio não envia nenhum nome de modelo.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Address for transcripts</source>
        <translation>Endereço para transcrições</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Address for the prompter</source>
        <translation>Endereço para o teleponto</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Chave</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Testar</translation>
    </message>
    <message>
        <source>Model for transcripts</source>
        <translation>Modelo para transcrições</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modelo</translation>
    </message>
    <message>
        <source>This model answers with the words and no times: the transcript can be read, but it is not divided into lines and nothing lights up as it is played.</source>
        <translation>Este modelo responde com as palavras e sem tempos: a transcrição pode ser lida, mas não é dividida em linhas e nada é realçado durante a reprodução.</translation>
    </message>
    <message>
        <source>Model for the prompter</source>
        <translation>Modelo para o teleponto</translation>
    </message>
    <message>
        <source>Use as default</source>
        <translation>Usar como predefinido</translation>
    </message>
    <message>
        <source>Default for transcripts</source>
        <translation>Predefinido para transcrições</translation>
    </message>
    <message>
        <source>Default for the prompter</source>
        <translation>Predefinido para o teleponto</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message>
        <source>Hide advanced settings</source>
        <translation>Ocultar definições avançadas</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Definições avançadas</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. The words it is asked in are the “%1” row under Dictionaries → Instructions.</source>
        <translation>O formato decide o que é pedido ao modelo e como a resposta é apresentada. As palavras com que é pedido estão na linha «%1» em Dicionários → Indicações.</translation>
    </message>
    <message>
        <source>The shape decides what the model is asked for and how the answer is drawn. Change it and the same prompt comes back as a paragraph, a list or a table.</source>
        <translation>O formato decide o que é pedido ao modelo e como a resposta é apresentada. Se o alterar, a mesma instrução devolve um parágrafo, uma lista ou uma tabela.</translation>
    </message>
    <message>
        <source>Produces</source>
        <translation>Produz</translation>
    </message>
    <message>
        <source>What the answer becomes. A one-line summary goes in the conversation list beside the caller; a category files the conversation; tags and red flags go into their dictionaries and into the filters.</source>
        <translation>Aquilo em que a resposta se torna. Um resumo numa linha vai para a lista de conversas ao lado do interlocutor; uma categoria classifica a conversa; as etiquetas e os alertas vão para os respetivos dicionários e para os filtros.</translation>
    </message>
    <message>
        <source>Answer shape</source>
        <translation>Formato da resposta</translation>
    </message>
    <message>
        <source>Also send</source>
        <translation>Enviar também</translation>
    </message>
    <message>
        <source>Added after the shape&apos;s own words and the sentence about the language, in the order they are listed. Write your own under Dictionaries → Instructions — “answer briefly”, “never quote a price” — and every prompt you tick it on says it.</source>
        <translation>Acrescentadas depois das palavras do próprio formato e da frase sobre o idioma, pela ordem em que estão listadas. Escreva as suas em Dicionários → Indicações — «responda com brevidade», «nunca cite um preço» — e todas as instruções em que a marcar a incluirão.</translation>
    </message>
    <message>
        <source>Recogniser</source>
        <translation>Reconhecedor</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Transcription and press Test — none of them works until it has an address or a key.</source>
        <translation>Nenhum reconhecedor aqui consegue ouvir uma conversa enquanto decorre. Adicione um em Transcrição e prima Testar — nenhum funciona enquanto não tiver um endereço ou uma chave.</translation>
    </message>
    <message>
        <source>When a reply has ended</source>
        <translation>Quando uma intervenção termina</translation>
    </message>
    <message>
        <source>Six of the recognisers say where a reply ends and four do not. The recogniser&apos;s own answer falls back to a pause where it has none, which is why it is the one to leave this on.</source>
        <translation>Seis dos reconhecedores indicam onde termina uma intervenção e quatro não. A opção do próprio reconhecedor recorre a uma pausa quando não tem indicação, por isso é a que deve deixar ativa.</translation>
    </message>
    <message>
        <source>Recognise my side too</source>
        <translation>Reconhecer também o meu lado</translation>
    </message>
    <message>
        <source>A second session on the same recogniser, at twice the price. Your words go into the column and into what the model is told, and are never what it is asked about.</source>
        <translation>Uma segunda sessão no mesmo reconhecedor, pelo dobro do preço. As suas palavras vão para a coluna e para o que é dito ao modelo, e nunca são o objeto da pergunta.</translation>
    </message>
    <message>
        <source>Role — what the model is</source>
        <translation>Papel — o que o modelo é</translation>
    </message>
    <message>
        <source>The prompt</source>
        <translation>A instrução</translation>
    </message>
    <message>
        <source>Leave it empty and nothing is asked of a model — the words are shown as they arrive, and the only thing being paid for is the recogniser.</source>
        <translation>Deixe vazio e nada é pedido a um modelo — as palavras são mostradas à medida que chegam, e só se paga o reconhecedor.</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Pode usar: %1</translation>
    </message>
    <message>
        <source>Answer in</source>
        <translation>Responder em</translation>
    </message>
    <message>
        <source>Language code</source>
        <translation>Código de idioma</translation>
    </message>
    <message>
        <source>One name = value a line — temperature = 0.7, say. These win over the model&apos;s own for this prompt alone.</source>
        <translation>Um nome = valor por linha — por exemplo, temperature = 0.7. Prevalecem sobre os do modelo, apenas para esta instrução.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>any of them</source>
        <translation>qualquer um deles</translation>
    </message>
    <message>
        <source>Only if all of these are true</source>
        <translation>Só se todas estas condições se verificarem</translation>
    </message>
    <message>
        <source>What</source>
        <translation>O quê</translation>
    </message>
    <message>
        <source>How</source>
        <translation>Como</translation>
    </message>
    <message>
        <source>Which</source>
        <translation>Qual</translation>
    </message>
    <message>
        <source>How many</source>
        <translation>Quantos</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Delete this condition</source>
        <translation>Eliminar esta condição</translation>
    </message>
    <message>
        <source>Add a condition</source>
        <translation>Adicionar uma condição</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Prompt</source>
        <translation>Instrução</translation>
    </message>
    <message>
        <source>Tag</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Lowercase letters, digits and hyphens. This is what everything else stores, so it stops being free to change the moment a conversation refers to it.</source>
        <translation>Letras minúsculas, algarismos e hífenes. É o que tudo o resto guarda, por isso deixa de poder ser alterado assim que uma conversa o referir.</translation>
    </message>
    <message>
        <source>Code: %1 — fixed, because conversations already refer to it. The name above is free to change.</source>
        <translation>Código: %1 — fixo, porque já há conversas que o referem. O nome acima pode ser alterado.</translation>
    </message>
    <message>
        <source>What the model is told</source>
        <translation>O que é dito ao modelo</translation>
    </message>
    <message>
        <source>What this means</source>
        <translation>O que isto significa</translation>
    </message>
    <message>
        <source>Sent word for word, in front of the prompt. Empty it and nothing of the kind is sent; delete the entry and what the program came with is sent instead.</source>
        <translation>Enviado palavra por palavra, antes da instrução. Se o esvaziar, nada deste tipo é enviado; se eliminar a entrada, é enviado o que veio com o programa.</translation>
    </message>
    <message>
        <source>This sentence is given to the model along with the name, so write what would make an answer right rather than what the entry is called.</source>
        <translation>Esta frase é dada ao modelo juntamente com o nome, por isso escreva o que tornaria uma resposta correta e não o nome da entrada.</translation>
    </message>
    <message>
        <source>Severity</source>
        <translation>Gravidade</translation>
    </message>
    <message>
        <source>What an occurrence gets when the model does not say otherwise.</source>
        <translation>O que uma ocorrência recebe quando o modelo não indica outra coisa.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Eliminada</translation>
    </message>
    <message>
        <source>A deleted entry is no longer offered and is no longer given to the models. Conversations that already carry it go on showing it.</source>
        <translation>Uma entrada eliminada deixa de ser oferecida e de ser dada aos modelos. As conversas que já a têm continuam a mostrá-la.</translation>
    </message>
    <message>
        <source>This entry came with the program and its name is translated. Changing the words here makes them yours, and they stop following the interface language.</source>
        <translation>Esta entrada veio com o programa e o seu nome está traduzido. Alterar o texto aqui torna-o seu, e deixa de acompanhar o idioma da interface.</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Nome (opcional)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome de utilizador</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Endereço do servidor</translation>
    </message>
    <message>
        <source>Hide server settings</source>
        <translation>Ocultar definições do servidor</translation>
    </message>
    <message>
        <source>Server settings</source>
        <translation>Definições do servidor</translation>
    </message>
    <message>
        <source>Authentication user</source>
        <translation>Utilizador de autenticação</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transporte</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Verify the certificate</source>
        <translation>Verificar o certificado</translation>
    </message>
    <message>
        <source>Untick only for a server whose administrator made its certificate themselves. The connection stays encrypted, but anyone between you and the server could pretend to be it.</source>
        <translation>Desmarque apenas para um servidor cujo administrador tenha criado o certificado ele próprio. A ligação continua encriptada, mas qualquer pessoa entre si e o servidor poderia fazer-se passar por ele.</translation>
    </message>
    <message>
        <source>Call encryption</source>
        <translation>Encriptação de chamadas</translation>
    </message>
    <message>
        <source>Encrypts the sound of calls on this account (SRTP). Required refuses a call the server will not encrypt.</source>
        <translation>Encripta o som das chamadas desta conta (SRTP). Obrigatória recusa uma chamada que o servidor não queira encriptar.</translation>
    </message>
    <message>
        <source>Outbound proxy</source>
        <translation>Proxy de saída</translation>
    </message>
    <message>
        <source>Registrar</source>
        <translation>Servidor de registo</translation>
    </message>
    <message>
        <source>Re-register, seconds</source>
        <translation>Novo registo, segundos</translation>
    </message>
    <message>
        <source>Keypad tones</source>
        <translation>Tons do teclado</translation>
    </message>
    <message>
        <source>Answering</source>
        <translation>Atendimento</translation>
    </message>
    <message>
        <source>Answer automatically</source>
        <translation>Atender automaticamente</translation>
    </message>
    <message>
        <source>Ring first, seconds</source>
        <translation>Tocar antes, segundos</translation>
    </message>
    <message>
        <source>Between 1 and %1 seconds. Leave the delay empty to answer at once, without ringing. A call that arrives while you are already on one always rings and waits for you.</source>
        <translation>Entre 1 e %1 segundos. Deixe o atraso vazio para atender de imediato, sem tocar. Uma chamada que chegue quando já está noutra toca sempre e fica à sua espera.</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Show whether this line is busy</source>
        <translation>Mostrar se esta linha está ocupada</translation>
    </message>
    <message>
        <source>Choose a line first: the phone asks that line&apos;s switch about this number, so it has to know which one.</source>
        <translation>Escolha primeiro uma linha: o telefone pergunta por este número à central dessa linha, por isso precisa de saber qual é.</translation>
    </message>
</context>
<context>
    <name>SettingsDashboard</name>
    <message>
        <source>Calls</source>
        <translation>Chamadas</translation>
    </message>
    <message>
        <source>Capturing other applications</source>
        <translation>Capturar outras aplicações</translation>
    </message>
    <message>
        <source>Transcription</source>
        <translation>Transcrição</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Processamento</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Gravações</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplicação</translation>
    </message>
    <message>
        <source>Feedback</source>
        <translation>Comentários</translation>
    </message>
    <message>
        <source>Add an account</source>
        <translation>Adicionar uma conta</translation>
    </message>
    <message>
        <source>Make a call</source>
        <translation>Fazer uma chamada</translation>
    </message>
    <message>
        <source>Answer a call</source>
        <translation>Atender uma chamada</translation>
    </message>
    <message>
        <source>Record a call</source>
        <translation>Gravar uma chamada</translation>
    </message>
    <message>
        <source>Turn capturing on</source>
        <translation>Ativar a captura</translation>
    </message>
    <message>
        <source>Capture a conversation</source>
        <translation>Capturar uma conversa</translation>
    </message>
    <message>
        <source>Give one a name</source>
        <translation>Dar nome a uma</translation>
    </message>
    <message>
        <source>Add a recogniser</source>
        <translation>Adicionar um reconhecedor</translation>
    </message>
    <message>
        <source>Transcribe a conversation</source>
        <translation>Transcrever uma conversa</translation>
    </message>
    <message>
        <source>Add a model</source>
        <translation>Adicionar um modelo</translation>
    </message>
    <message>
        <source>Process a transcript</source>
        <translation>Processar uma transcrição</translation>
    </message>
    <message>
        <source>Allow prompting</source>
        <translation>Permitir o teleponto</translation>
    </message>
    <message>
        <source>Start prompting</source>
        <translation>Iniciar o teleponto</translation>
    </message>
    <message>
        <source>Search what was said</source>
        <translation>Pesquisar o que foi dito</translation>
    </message>
    <message>
        <source>Export a recording</source>
        <translation>Exportar uma gravação</translation>
    </message>
    <message>
        <source>Export a summary</source>
        <translation>Exportar um resumo</translation>
    </message>
    <message>
        <source>Start with the computer</source>
        <translation>Arrancar com o computador</translation>
    </message>
    <message>
        <source>Keep it up to date</source>
        <translation>Mantê-lo atualizado</translation>
    </message>
    <message>
        <source>Send the extended report</source>
        <translation>Enviar o relatório alargado</translation>
    </message>
    <message>
        <source>Tell us what you think</source>
        <translation>Diga-nos o que pensa</translation>
    </message>
    <message>
        <source>An account is the SIP line your provider or your company issued: a server, a user name and a password. Until one is registered the phone can neither place nor take calls, and every step below waits on it. Settings, under Accounts.</source>
        <translation>Uma conta é a linha SIP que o seu fornecedor ou a sua empresa lhe deu: um servidor, um nome de utilizador e uma palavra-passe. Enquanto não houver uma registada, o telefone não pode fazer nem receber chamadas, e todos os passos abaixo dependem dela. Definições, em Contas.</translation>
    </message>
    <message>
        <source>One outgoing call confirms three things at once: that the account is registered, that the microphone in use is the one you meant, and that the other side can hear you.</source>
        <translation>Uma chamada efetuada confirma três coisas de uma vez: que a conta está registada, que o microfone em uso é o pretendido e que o outro lado o ouve.</translation>
    </message>
    <message>
        <source>An incoming call is offered on a card that names the caller. When the window is not in front of you, the same offer arrives as a notification with an Answer button on it.</source>
        <translation>Uma chamada recebida é apresentada num cartão com o nome de quem liga. Quando a janela não está à sua frente, o mesmo aviso chega como notificação com um botão Atender.</translation>
    </message>
    <message>
        <source>A recording is what the rest of this list works on: it is transcribed, summarised, tagged and searched. Settings, under Recording.</source>
        <translation>Uma gravação é a base do resto desta lista: é transcrita, resumida, etiquetada e pesquisada. Definições, em Gravação.</translation>
    </message>
    <message>
        <source>Conversations held in Zoom, Teams or a browser are not this phone&apos;s calls, and it can record them all the same: what the computer plays on one channel, your microphone on the other. Nothing else on that page has any effect until this is on. Settings, under Capture.</source>
        <translation>As conversas no Zoom, no Teams ou num navegador não são chamadas deste telefone, mas ele pode gravá-las na mesma: o que o computador reproduz num canal e o seu microfone no outro. Nada mais nessa página tem efeito enquanto isto não estiver ativo. Definições, em Captura.</translation>
    </message>
    <message>
        <source>A captured conversation is stored, transcribed and processed exactly as a call of this phone&apos;s own is. The sound is poorer, because it is assembled from two devices of the operating system&apos;s rather than taken from inside a call.</source>
        <translation>Uma conversa capturada é guardada, transcrita e processada exatamente como uma chamada do próprio telefone. O som é pior, porque é composto a partir de dois dispositivos do sistema operativo em vez de ser tirado do interior de uma chamada.</translation>
    </message>
    <message>
        <source>A captured conversation is filed under the application it was heard in, which says nothing about what it was about. The name is what the list and the search show later.</source>
        <translation>Uma conversa capturada é arquivada com o nome da aplicação em que foi ouvida, o que nada diz sobre o seu conteúdo. O nome é o que a lista e a pesquisa mostram mais tarde.</translation>
    </message>
    <message>
        <source>A recogniser turns recorded speech into text. It can run on this machine or inside your own network, which is what keeps the audio where it is, or it can be a service elsewhere. Settings, under Transcription.</source>
        <translation>Um reconhecedor converte fala gravada em texto. Pode funcionar neste computador ou dentro da sua própria rede, o que mantém o áudio onde está, ou ser um serviço externo. Definições, em Transcrição.</translation>
    </message>
    <message>
        <source>The transcript is what the search box reads and what a language model is given. Without one a recording can only be played.</source>
        <translation>A transcrição é o que a caixa de pesquisa lê e o que um modelo de linguagem recebe. Sem ela, uma gravação só pode ser reproduzida.</translation>
    </message>
    <message>
        <source>One tick decides whether a prompter can be started at all, and nothing else on that page has any effect until it is on. It is a tick of its own because a prompter sends what the other party says to a recogniser as it is spoken, and is charged by the minute. Settings, under Prompter.</source>
        <translation>Uma única caixa decide se um teleponto pode sequer ser iniciado, e nada mais nessa página tem efeito enquanto não estiver marcada. É uma caixa à parte porque um teleponto envia o que a outra parte diz a um reconhecedor à medida que é dito, e é cobrado ao minuto. Definições, em Teleponto.</translation>
    </message>
    <message>
        <source>A prompter listens to a call while it is happening and writes down what is said, either side in its own column. Where the prompt asks a model something, the answer arrives beside the words — which is what makes it worth having open during an interview or a difficult conversation.</source>
        <translation>Um teleponto ouve uma chamada enquanto decorre e escreve o que é dito, cada lado na sua coluna. Quando a instrução pergunta algo a um modelo, a resposta surge ao lado das palavras — e é isso que o torna útil numa entrevista ou numa conversa difícil.</translation>
    </message>
    <message>
        <source>A language model reads a transcript and writes what came of the conversation: a summary, the action items, the subjects it covered and anything worth a second look. Settings, under Processing.</source>
        <translation>Um modelo de linguagem lê uma transcrição e escreve o que resultou da conversa: um resumo, as tarefas, os assuntos abordados e tudo o que mereça uma segunda análise. Definições, em Processamento.</translation>
    </message>
    <message>
        <source>What a model writes is kept beside the recording and can be read, copied and exported. It is also what makes a long conversation worth opening a year later.</source>
        <translation>O que um modelo escreve é guardado junto à gravação e pode ser lido, copiado e exportado. É também o que faz valer a pena abrir uma conversa longa um ano depois.</translation>
    </message>
    <message>
        <source>The box above the list reads the transcripts as well as the names and the numbers, so a word somebody said in March is enough to find the call it was said in.</source>
        <translation>A caixa acima da lista lê as transcrições, além dos nomes e dos números, por isso basta uma palavra que alguém disse em março para encontrar a chamada em que foi dita.</translation>
    </message>
    <message>
        <source>A conversation can be saved out as an audio file, to send on or to keep somewhere this phone does not manage. The copy in the list stays where it is and the retention rules still apply to it.</source>
        <translation>Uma conversa pode ser guardada como ficheiro de áudio, para enviar ou guardar num local que este telefone não gere. A cópia na lista fica onde está e as regras de retenção continuam a aplicar-se-lhe.</translation>
    </message>
    <message>
        <source>What a model wrote can be saved as a file of its own. That is usually what is actually sent on, rather than the recording.</source>
        <translation>O que um modelo escreveu pode ser guardado num ficheiro próprio. Normalmente é isso que se envia, e não a gravação.</translation>
    </message>
    <message>
        <source>A phone that is not running does not ring. Autostart runs it when you log in, and it can start without a window, in the notification area. Settings, under Startup.</source>
        <translation>Um telefone que não está em execução não toca. O arranque automático inicia-o quando inicia sessão, e pode arrancar sem janela, na área de notificação. Definições, em Arranque.</translation>
    </message>
    <message>
        <source>The phone checks for a new version once a day and reports one when there is one. Nothing is downloaded or installed until you say so. Settings, under About.</source>
        <translation>O telefone procura uma nova versão uma vez por dia e avisa quando existe uma. Nada é transferido nem instalado até que o autorize. Definições, em Acerca de.</translation>
    </message>
    <message>
        <source>The extended report adds how many calls and captures this phone has handled and which kind of switch it registers against. It carries no number, no name and nothing that was said. It is what tells us which systems to keep working. Settings, under About.</source>
        <translation>O relatório alargado acrescenta quantas chamadas e capturas este telefone tratou e em que tipo de central se regista. Não contém nenhum número, nenhum nome nem nada do que foi dito. É o que nos diz que sistemas devemos continuar a suportar. Definições, em Acerca de.</translation>
    </message>
    <message>
        <source>What is wrong, what is missing and what got in your way reaches the people who build the phone. It is the shortest route from a fault to a fix.</source>
        <translation>O que está errado, o que falta e o que o atrapalhou chega a quem desenvolve o telefone. É o caminho mais curto entre uma falha e a sua correção.</translation>
    </message>
    <message>
        <source>Press Add at the top of that page and fill in the server, the user name and the password. The dot beside the line turns green once it has registered; where it does not, the line carries what the server answered.</source>
        <translation>Prima Adicionar no topo dessa página e preencha o servidor, o nome de utilizador e a palavra-passe. O ponto ao lado da linha fica verde quando se registar; caso contrário, a linha mostra o que o servidor respondeu.</translation>
    </message>
    <message>
        <source>Type or paste a number into the field at the top of the phone — full international form is the safest — and press the green key. The card that replaces the keypad is where the call is held, muted, transferred and ended.</source>
        <translation>Escreva ou cole um número no campo no topo do telefone — o formato internacional completo é o mais seguro — e prima a tecla verde. O cartão que substitui o teclado é onde a chamada é posta em espera, silenciada, transferida e terminada.</translation>
    </message>
    <message>
        <source>There is nothing to set up for this one. What is worth setting is how the phone announces a call — a notification, the window brought to the front, or neither — on the Appearance page, under Incoming calls.</source>
        <translation>Não há nada a configurar aqui. O que vale a pena definir é como o telefone anuncia uma chamada — uma notificação, a janela em primeiro plano, ou nenhuma — na página Aspeto, em Chamadas recebidas.</translation>
    </message>
    <message>
        <source>Press Record on the card of a call in progress. The first control on that page decides what happens without being asked — every call, a question at each one, or only the lines you pick — and the rest of it is what the other side is told before a recording starts.</source>
        <translation>Prima Gravar no cartão de uma chamada em curso. O primeiro controlo dessa página decide o que acontece sem perguntar — todas as chamadas, uma pergunta em cada uma ou só as linhas que escolher — e o resto é o que é dito ao outro lado antes de a gravação começar.</translation>
    </message>
    <message>
        <source>Tick Allow sound capture. Under it: whether a capture starts on its own, how many seconds from before the start are kept, and which applications are never recorded.</source>
        <translation>Marque Permitir a captura de som. Abaixo: se uma captura começa sozinha, quantos segundos anteriores ao início são mantidos e que aplicações nunca são gravadas.</translation>
    </message>
    <message>
        <source>Start a meeting in another application. Capture can begin on its own, or wait for Record on the strip under the dialler. The strip draws both channels while it works, so each side arriving is something you can see.</source>
        <translation>Inicie uma reunião noutra aplicação. A captura pode começar sozinha ou esperar por Gravar na barra por baixo do teclado de marcação. A barra desenha os dois canais enquanto funciona, por isso pode ver cada lado a chegar.</translation>
    </message>
    <message>
        <source>Open the recordings window, find the conversation and press Rename on its row. What you type replaces the application&apos;s name rather than standing beside it.</source>
        <translation>Abra a janela de gravações, encontre a conversa e prima Mudar o nome na respetiva linha. O que escrever substitui o nome da aplicação em vez de ficar ao lado dele.</translation>
    </message>
    <message>
        <source>Add one on that page: its type, its address and, for a service, a key. Test reports whether it answers before you rely on it. The language spoken on calls is a setting of its own, separate from the language of the interface.</source>
        <translation>Adicione um nessa página: o tipo, o endereço e, para um serviço, uma chave. Testar indica se responde antes de depender dele. O idioma falado nas chamadas é uma definição própria, separada do idioma da interface.</translation>
    </message>
    <message>
        <source>Open a conversation in the recordings window and press Transcribe, or have it done to every recording as it arrives. It takes minutes rather than seconds, and the strip above the list reports what is in progress.</source>
        <translation>Abra uma conversa na janela de gravações e prima Transcrever, ou faça com que aconteça a cada gravação que chega. Demora minutos e não segundos, e a barra acima da lista mostra o que está em curso.</translation>
    </message>
    <message>
        <source>Tick Allow the prompter to be used. Under it: which recogniser listens, which model is asked, and what either of them may spend in a month.</source>
        <translation>Marque Permitir a utilização do teleponto. Abaixo: que reconhecedor ouve, que modelo é consultado e quanto cada um pode gastar por mês.</translation>
    </message>
    <message>
        <source>Press Start in the prompter window while a call is up. It is dark until there is a conversation, a recogniser that can listen and a prompt that says what to do with what it hears, and the window says which of those is missing.</source>
        <translation>Prima Iniciar na janela do teleponto durante uma chamada. Fica inativo até existir uma conversa, um reconhecedor que consiga ouvir e uma instrução que diga o que fazer com o que ouve, e a janela indica qual destes falta.</translation>
    </message>
    <message>
        <source>Add a model the way you added a recogniser, and set a ceiling on what it may spend. What it is asked is a prompt, and the prompts this phone ships with are on the same page.</source>
        <translation>Adicione um modelo tal como adicionou um reconhecedor e defina um limite para o que pode gastar. O que lhe é pedido é uma instrução, e as que vêm com este telefone estão na mesma página.</translation>
    </message>
    <message>
        <source>Open a conversation that has a transcript, press the AI button above it and choose a prompt — or have it happen as each transcript is finished. The answers stand in the same list as the transcript.</source>
        <translation>Abra uma conversa com transcrição, prima o botão IA por cima dela e escolha uma instrução — ou faça com que aconteça no fim de cada transcrição. As respostas ficam na mesma lista que a transcrição.</translation>
    </message>
    <message>
        <source>Type into the box above the list. The controls beside it narrow what is left — by type, by period, by category and by mark — and they work together with the search rather than instead of it.</source>
        <translation>Escreva na caixa acima da lista. Os controlos ao lado restringem o que resta — por tipo, período, categoria e marca — e funcionam em conjunto com a pesquisa, não em vez dela.</translation>
    </message>
    <message>
        <source>Open a conversation and press Save a copy on the player, then choose where the file goes.</source>
        <translation>Abra uma conversa e prima Guardar uma cópia no leitor; depois escolha para onde vai o ficheiro.</translation>
    </message>
    <message>
        <source>Open the answer you want beside the transcript and press Save as. What is written out is the text exactly as it stands on the screen.</source>
        <translation>Abra a resposta pretendida ao lado da transcrição e prima Guardar como. O que é gravado é o texto exatamente como está no ecrã.</translation>
    </message>
    <message>
        <source>Tick Start the phone when I log in, and the second box as well if it should come up without a window. Nothing else about the computer is changed.</source>
        <translation>Marque Iniciar o telefone quando inicio sessão, e também a segunda caixa se deve arrancar sem janela. Nada mais no computador é alterado.</translation>
    </message>
    <message>
        <source>The tick is under Updates on the About page, with the version beside it and a button that looks now.</source>
        <translation>A caixa está em Atualizações, na página Acerca de, com a versão ao lado e um botão que procura agora.</translation>
    </message>
    <message>
        <source>The three levels are on that page, with the full list of what each one sends beside them. It can be changed at any time, in either direction.</source>
        <translation>Os três níveis estão nessa página, com a lista completa do que cada um envia ao lado. Pode ser alterado a qualquer momento, em qualquer sentido.</translation>
    </message>
    <message>
        <source>The form is at the foot of the About page: a subject, a message and, if you want an answer, an address. The version and the kind of system go with it, and the log only if you attach it.</source>
        <translation>O formulário está no fundo da página Acerca de: um assunto, uma mensagem e, se quiser resposta, um endereço. A versão e o tipo de sistema seguem com ele, e o registo apenas se o anexar.</translation>
    </message>
    <message>
        <source>Turn on %1</source>
        <translation>Ativar %1</translation>
    </message>
    <message>
        <source>%1 is switched off, so nothing in this group applies and none of it is counted above. Settings, under Modules.</source>
        <translation>%1 está desativado, por isso nada neste grupo se aplica nem é contado acima. Definições, em Módulos.</translation>
    </message>
    <message>
        <source>Tick it on the Modules page. It takes effect at once — the phone does not have to be restarted — and the steps it brings with it appear here.</source>
        <translation>Marque-o na página Módulos. Tem efeito imediato — não é preciso reiniciar o telefone — e os passos que traz aparecem aqui.</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Documentação</translation>
    </message>
    <message>
        <source>Go to the site %1</source>
        <translation>Ir para o site %1</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Visão geral</translation>
    </message>
    <message numerus="yes">
        <source>%n done</source>
        <translation>
            <numerusform>%n concluído</numerusform>
            <numerusform>%n concluídos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n to go</source>
        <translation>
            <numerusform>Falta %n</numerusform>
            <numerusform>Faltam %n</numerusform>
        </translation>
    </message>
    <message>
        <source>Everything is set up. Nothing here is waiting on you.</source>
        <translation>Está tudo configurado. Nada aqui está à sua espera.</translation>
    </message>
    <message>
        <source>Press a line to read what it is for and to open where it is set.</source>
        <translation>Prima uma linha para ler para que serve e abrir o local onde se define.</translation>
    </message>
    <message>
        <source>Go there</source>
        <translation>Ir para lá</translation>
    </message>
</context>
<context>
    <name>SettingsPlugins</name>
    <message>
        <source>Running</source>
        <translation>Em execução</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativado</translation>
    </message>
    <message>
        <source>Waiting for another</source>
        <translation>À espera de outro</translation>
    </message>
    <message>
        <source>Depends on itself</source>
        <translation>Depende de si próprio</translation>
    </message>
    <message>
        <source>Did not start</source>
        <translation>Não arrancou</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Módulos</translation>
    </message>
    <message>
        <source>Everything this phone does is one of these. Turning one off takes effect at once and leaves what it has already stored where it is.</source>
        <translation>Tudo o que este telefone faz é um destes. Desativar um tem efeito imediato e deixa onde está o que já guardou.</translation>
    </message>
    <message>
        <source>Plugin file is gone</source>
        <translation>O ficheiro do plugin desapareceu</translation>
    </message>
</context>
<context>
    <name>SettingsShortcuts</name>
    <message>
        <source>Keyboard shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Press a key…</source>
        <translation>Prima uma tecla…</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Não definido</translation>
    </message>
    <message>
        <source>Everywhere</source>
        <translation>Em todo o lado</translation>
    </message>
    <message>
        <source>Another shortcut is on this combination.</source>
        <translation>Outro atalho já usa esta combinação.</translation>
    </message>
    <message>
        <source>Click a shortcut and press the combination; clicking it again — or pressing Escape — clears it. “Everywhere” takes the combination from the rest of the desktop.</source>
        <translation>Clique num atalho e prima a combinação; clicar de novo — ou premir Esc — limpa-o. «Em todo o lado» reserva a combinação em relação ao resto do ambiente de trabalho.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Repor predefinições</translation>
    </message>
</context>
<context>
    <name>SettingsStartup</name>
    <message>
        <source>Autostart</source>
        <translation>Arranque automático</translation>
    </message>
    <message>
        <source>Start the phone when I log in</source>
        <translation>Iniciar o telefone quando inicio sessão</translation>
    </message>
    <message>
        <source>Start minimized, without a window</source>
        <translation>Iniciar minimizado, sem janela</translation>
    </message>
    <message>
        <source>A phone that starts with the session takes calls from the moment you sit down.</source>
        <translation>Um telefone que arranca com a sessão recebe chamadas desde o momento em que se senta.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>heading: what closing the window does</comment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Keep the phone running when the window is closed</source>
        <translation>Manter o telefone em execução quando a janela é fechada</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the icon in the notification area brings the window back. Turn this off and closing the window quits.</source>
        <translation>Fechar a janela não é desligar o telefone: as chamadas continuam a chegar e o ícone na área de notificação volta a mostrar a janela. Desative isto e fechar a janela sai do programa.</translation>
    </message>
    <message>
        <source>A closed window is not a hung-up phone: calls still arrive, and the phone waits minimised in the task bar. Turn this off and closing the window quits.</source>
        <translation>Fechar a janela não é desligar o telefone: as chamadas continuam a chegar e o telefone espera minimizado na barra de tarefas. Desative isto e fechar a janela sai do programa.</translation>
    </message>
    <message>
        <source>Call links</source>
        <translation>Ligações de chamada</translation>
    </message>
    <message>
        <source>This phone opens tel:, callto: and sip: links.</source>
        <translation>Este telefone abre ligações tel:, callto: e sip:.</translation>
    </message>
    <message>
        <source>Telephone numbers on web pages open with %1.</source>
        <translation>Os números de telefone em páginas web abrem com %1.</translation>
    </message>
    <message>
        <source>Nothing on this computer opens telephone numbers on web pages.</source>
        <translation>Nada neste computador abre números de telefone em páginas web.</translation>
    </message>
    <message>
        <source>Open call links with this phone</source>
        <translation>Abrir ligações de chamada com este telefone</translation>
    </message>
    <message>
        <source>Call straight away, without pressing Call</source>
        <translation>Ligar de imediato, sem premir Ligar</translation>
    </message>
    <message>
        <source>A clicked number arrives in the dialler and waits there. Turn this on to ring it the moment it arrives.</source>
        <translation>Um número clicado chega ao teclado de marcação e espera aí. Ative isto para ligar no momento em que chega.</translation>
    </message>
    <message>
        <source>Applications menu</source>
        <translation>Menu de aplicações</translation>
    </message>
    <message>
        <source>Show the phone in the applications menu</source>
        <translation>Mostrar o telefone no menu de aplicações</translation>
    </message>
    <message>
        <source>The entry starts this file from where it is now. Move it and the phone puts the entry right the next time you run it; delete it and your desktop stops offering it.</source>
        <translation>A entrada inicia este ficheiro a partir de onde está agora. Se o mover, o telefone corrige a entrada da próxima vez que o executar; se o eliminar, o ambiente de trabalho deixa de o oferecer.</translation>
    </message>
</context>
<context>
    <name>ShapeChoice</name>
    <message>
        <source>How should the phone look?</source>
        <translation>Que aspeto deve ter o telefone?</translation>
    </message>
    <message>
        <source>The same windows in every arrangement — what differs is where they stand.</source>
        <translation>As mesmas janelas em todas as disposições — o que muda é onde ficam.</translation>
    </message>
    <message>
        <source>This can be changed at any time in Settings, under Appearance.</source>
        <translation>Pode alterar isto a qualquer momento nas Definições, em Aspeto.</translation>
    </message>
    <message>
        <source>Keep this one</source>
        <comment>the arrangement of the windows</comment>
        <extracomment>Keeps the arrangement of the windows the phone runs in now.</extracomment>
        <translation>Manter esta</translation>
    </message>
    <message>
        <source>Use this one and restart</source>
        <translation>Usar esta e reiniciar</translation>
    </message>
</context>
<context>
    <name>ShapeWords</name>
    <message>
        <source>Two windows</source>
        <extracomment>A layout: one window for everything, and the phone as a small window of its own.</extracomment>
        <translation>Duas janelas</translation>
    </message>
    <message>
        <source>Compact</source>
        <extracomment>A layout: the phone at about half the size, with the other windows beside it as usual.</extracomment>
        <translation>Compacta</translation>
    </message>
    <message>
        <source>One window</source>
        <extracomment>A layout: everything in a single window.</extracomment>
        <translation>Uma janela</translation>
    </message>
    <message>
        <source>Edge bar</source>
        <extracomment>A layout: a strip along an edge of the screen.</extracomment>
        <translation>Barra lateral</translation>
    </message>
    <message>
        <source>Tray only</source>
        <extracomment>A layout: no window at all until something happens; everything is reached from the notification area.</extracomment>
        <translation>Só na área de notificação</translation>
    </message>
    <message>
        <source>Multiple windows</source>
        <extracomment>A layout: the phone, and the other windows standing beside it.</extracomment>
        <translation>Várias janelas</translation>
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
        <translation>Ainda não há nenhuma linha registada.</translation>
    </message>
    <message>
        <source>No account is switched on, so there is no line to call from.</source>
        <translation>Nenhuma conta está ativada, por isso não há linha a partir da qual ligar.</translation>
    </message>
    <message>
        <source>This row has no number to call back.</source>
        <translation>Esta linha não tem número para devolver a chamada.</translation>
    </message>
    <message>
        <source>As many calls are up as this phone will carry.</source>
        <translation>Já existem tantas chamadas quantas este telefone suporta.</translation>
    </message>
    <message>
        <source>The account this would have called from is no longer there.</source>
        <translation>A conta a partir da qual se ligaria já não existe.</translation>
    </message>
</context>
<context>
    <name>TelemetryChoice</name>
    <message>
        <source>Always sent</source>
        <translation>Enviado sempre</translation>
    </message>
    <message>
        <source>Sent as well, in Extended mode</source>
        <translation>Enviado também, no modo Alargado</translation>
    </message>
    <message>
        <source>Never sent, in any mode</source>
        <translation>Nunca enviado, em nenhum modo</translation>
    </message>
    <message>
        <source>Reporting</source>
        <extracomment>A control&apos;s name: how much the phone reports about itself, named for the question, not the answer.</extracomment>
        <translation>Relatórios</translation>
    </message>
    <message>
        <source>Extended</source>
        <translation>Alargado</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Básico</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
</context>
<context>
    <name>TelemetryNotice</name>
    <message>
        <source>What is reported</source>
        <extracomment>The title of the notice shown once, saying what the phone reports.</extracomment>
        <translation>O que é enviado</translation>
    </message>
    <message>
        <source>This program sends us a small report about itself so that we know which versions and which systems to keep working. Here is exactly what that means, and you can change it whenever you like in Settings, under About.</source>
        <extracomment>The opening line of the telemetry notice.</extracomment>
        <translation>Este programa envia-nos um pequeno relatório sobre si próprio para sabermos que versões e que sistemas devemos continuar a suportar. Eis exatamente o que isso significa, e pode alterá-lo quando quiser nas Definições, em Acerca de.</translation>
    </message>
    <message>
        <source>Read to the end to continue.</source>
        <extracomment>Under the button while it cannot yet be pressed.</extracomment>
        <translation>Leia até ao fim para continuar.</translation>
    </message>
    <message>
        <source>Continue</source>
        <extracomment>The one button on the notice: it says what pressing it does, since there is nothing to cancel.</extracomment>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>TemplatesViewModel</name>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>One-line summary</source>
        <translation>Resumo numa linha</translation>
    </message>
    <message>
        <source>Action items</source>
        <translation>Tarefas</translation>
    </message>
    <message>
        <source>Assessment</source>
        <translation>Avaliação</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Temas</translation>
    </message>
    <message>
        <source>Names and numbers</source>
        <translation>Nomes e números</translation>
    </message>
    <message>
        <source>Translation</source>
        <translation>Tradução</translation>
    </message>
    <message>
        <source>A question about the call</source>
        <translation>Uma pergunta sobre a chamada</translation>
    </message>
    <message>
        <source>Something of your own</source>
        <translation>Algo seu</translation>
    </message>
    <message>
        <source>A live prompter</source>
        <translation>Um teleponto em direto</translation>
    </message>
    <message>
        <source>A paragraph</source>
        <translation>Um parágrafo</translation>
    </message>
    <message>
        <source>A list of things to do</source>
        <translation>Uma lista de tarefas</translation>
    </message>
    <message>
        <source>Codes from a dictionary</source>
        <translation>Códigos de um dicionário</translation>
    </message>
    <message>
        <source>A score, with reasons</source>
        <translation>Uma pontuação, com razões</translation>
    </message>
    <message>
        <source>Criteria judged one by one</source>
        <translation>Critérios avaliados um a um</translation>
    </message>
    <message>
        <source>Occurrences, with the words and the moment</source>
        <translation>Ocorrências, com as palavras e o momento</translation>
    </message>
    <message>
        <source>An answer, with what it rests on</source>
        <translation>Uma resposta, com a sua fundamentação</translation>
    </message>
    <message>
        <source>JSON of your own shape</source>
        <translation>JSON com a sua própria estrutura</translation>
    </message>
    <message>
        <source>Whatever was spoken</source>
        <translation>O que tiver sido falado</translation>
    </message>
    <message>
        <source>The language of this program</source>
        <translation>O idioma deste programa</translation>
    </message>
    <message>
        <source>One language, always</source>
        <translation>Sempre o mesmo idioma</translation>
    </message>
    <message>
        <source>Nothing has been transcribed yet, so there is nothing to try this against.</source>
        <translation>Ainda nada foi transcrito, por isso não há com que testar isto.</translation>
    </message>
    <message>
        <source>no number</source>
        <translation>sem número</translation>
    </message>
    <message>
        <source>Built from the most recent transcribed conversation: %1, %2.</source>
        <translation>Gerado a partir da conversa transcrita mais recente: %1, %2.</translation>
    </message>
</context>
<context>
    <name>TextMenu</name>
    <message>
        <source>Undo</source>
        <translation>Anular</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selecionar tudo</translation>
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
        <translation>Número ou endereço</translation>
    </message>
    <message>
        <source>Transfer now</source>
        <translation>Transferir já</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Perguntar primeiro</translation>
    </message>
    <message>
        <source>Or hand it to a call you already have</source>
        <translation>Ou passá-la para uma chamada que já tem</translation>
    </message>
    <message>
        <source>Hang up</source>
        <translation>Desligar</translation>
    </message>
</context>
<context>
    <name>TransferWindow</name>
    <message>
        <source>Transfer %1</source>
        <extracomment>The title of the transfer window; %1 is who the call is with.</extracomment>
        <translation>Transferir %1</translation>
    </message>
</context>
<context>
    <name>WorkspaceZones</name>
    <message>
        <source>Nothing is open. Choose a section from the list under the phone.</source>
        <translation>Nada está aberto. Escolha uma secção na lista por baixo do telefone.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the button at the end of the tabs.</source>
        <translation>Nada está aberto. Escolha uma secção com o botão no fim dos separadores.</translation>
    </message>
    <message>
        <source>Nothing is open. Choose a section from the phone&apos;s menu in the notification area.</source>
        <translation>Nada está aberto. Escolha uma secção no menu do telefone na área de notificação.</translation>
    </message>
    <message>
        <source>Nothing is open. Open a window from the buttons on the phone.</source>
        <translation>Nada está aberto. Abra uma janela com os botões do telefone.</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>one tab</comment>
        <extracomment>The cross on a tab of the workspace, which takes that tab off the strip.</extracomment>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Open a section</source>
        <extracomment>The button at the end of the workspace&apos;s tabs that opens another section.</extracomment>
        <translation>Abrir uma secção</translation>
    </message>
</context>
<context>
    <name>capture</name>
    <message>
        <source>Meeting in %1</source>
        <translation>Reunião em %1</translation>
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
        <translation>Ainda não há nenhum modelo de linguagem configurado. Adicione um nas Definições, em Processamento.</translation>
    </message>
    <message>
        <source>Every prompt is switched off. Turn one on in Settings, under Processing.</source>
        <translation>Todas as instruções estão desativadas. Ative uma nas Definições, em Processamento.</translation>
    </message>
    <message>
        <source>This could not be queued. Processing may be switched off, or the recordings database unwritable.</source>
        <translation>Não foi possível pôr em fila. O processamento pode estar desativado ou a base de dados de gravações pode não permitir escrita.</translation>
    </message>
    <message>
        <source>low</source>
        <translation>baixa</translation>
    </message>
    <message>
        <source>medium</source>
        <translation>média</translation>
    </message>
    <message>
        <source>high</source>
        <translation>alta</translation>
    </message>
    <message>
        <source>answer</source>
        <translation>resposta</translation>
    </message>
    <message>
        <source>pass</source>
        <translation>cumpre</translation>
    </message>
    <message>
        <source>weak</source>
        <translation>fraco</translation>
    </message>
    <message>
        <source>fail</source>
        <translation>não cumpre</translation>
    </message>
    <message>
        <source>n/a</source>
        <translation>n/d</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::AutomationsViewModel</name>
    <message>
        <source>incoming</source>
        <translation>recebida</translation>
    </message>
    <message>
        <source>outgoing</source>
        <translation>efetuada</translation>
    </message>
    <message>
        <source>this phone</source>
        <translation>este telefone</translation>
    </message>
    <message>
        <source>another application</source>
        <translation>outra aplicação</translation>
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
        <translation>Se %1, %2</translation>
    </message>
    <message>
        <source>, and </source>
        <translation>, e </translation>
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
            <numerusform>%n transcrição em curso</numerusform>
            <numerusform>%n transcrições em curso</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n answer(s) under way</source>
        <translation>
            <numerusform>%n resposta em curso</numerusform>
            <numerusform>%n respostas em curso</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n failed</source>
        <translation>
            <numerusform>%n falhada</numerusform>
            <numerusform>%n falhadas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kelvane::ui::PrompterViewModel</name>
    <message>
        <source>Said</source>
        <translation>Dito</translation>
    </message>
    <message>
        <source>[%1 s missing]</source>
        <translation>[faltam %1 s]</translation>
    </message>
    <message>
        <source>Answered</source>
        <translation>Respondido</translation>
    </message>
    <message>
        <source>One room, so the prompter hears all of it as the other party.</source>
        <translation>Uma só sala, por isso o teleponto ouve tudo como se fosse a outra parte.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for models is used up. The words carry on; the prompting has stopped.</source>
        <translation>A quota mensal para modelos esgotou-se. As palavras continuam; as sugestões pararam.</translation>
    </message>
    <message>
        <source>This month&apos;s allowance for recognisers is used up. This prompter stopped at the end of the last reply.</source>
        <translation>A quota mensal para reconhecedores esgotou-se. Este teleponto parou no fim da última intervenção.</translation>
    </message>
    <message>
        <source>The recogniser did not start listening. Check its live address and its model under Settings → Transcription.</source>
        <translation>O reconhecedor não começou a ouvir. Verifique o endereço em direto e o modelo em Definições → Transcrição.</translation>
    </message>
    <message>
        <source>The recogniser this prompt names cannot listen now: it is switched off, or it cannot listen while somebody is talking. Choose another on the prompt, under Settings → Prompter.</source>
        <translation>O reconhecedor indicado por esta instrução não pode ouvir agora: está desativado ou não consegue ouvir enquanto alguém fala. Escolha outro na instrução, em Definições → Teleponto.</translation>
    </message>
    <message>
        <source>No recogniser here can listen as a conversation happens. Add one under Settings → Transcription.</source>
        <translation>Nenhum reconhecedor aqui consegue ouvir uma conversa enquanto decorre. Adicione um em Definições → Transcrição.</translation>
    </message>
    <message>
        <source>The other party has to be told first. Start recording this conversation, or change what Settings → Recording says about consent.</source>
        <translation>A outra parte tem de ser avisada primeiro. Comece a gravar esta conversa ou altere o que Definições → Gravação diz sobre o consentimento.</translation>
    </message>
    <message>
        <source>No suggestion came back this time. The words are still arriving.</source>
        <translation>Desta vez não veio nenhuma sugestão. As palavras continuam a chegar.</translation>
    </message>
    <message>
        <source>That conversation is not in the library any more. Choose another.</source>
        <translation>Essa conversa já não está na biblioteca. Escolha outra.</translation>
    </message>
    <message>
        <source>There is no sound in that file this phone can read. It takes mp3 and wav.</source>
        <translation>Não há som nesse ficheiro que este telefone consiga ler. Aceita mp3 e wav.</translation>
    </message>
    <message>
        <source>Prompting is switched off. Settings → Prompter.</source>
        <translation>O teleponto está desativado. Definições → Teleponto.</translation>
    </message>
    <message>
        <source>No recogniser here can listen while somebody is talking. Settings → Transcription.</source>
        <translation>Nenhum reconhecedor aqui consegue ouvir enquanto alguém fala. Definições → Transcrição.</translation>
    </message>
    <message>
        <source>There is nothing to run. Settings → Prompter, and add an assistant.</source>
        <translation>Não há nada para executar. Vá a Definições → Teleponto e adicione um assistente.</translation>
    </message>
    <message>
        <source>Waiting for the call to be answered.</source>
        <translation>À espera de que a chamada seja atendida.</translation>
    </message>
    <message>
        <source>%1 listening, %2 asking</source>
        <translation>%1 a ouvir, %2 a consultar</translation>
    </message>
    <message>
        <source>%1 (estimated)</source>
        <translation>%1 (estimado)</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::ProvidersViewModel</name>
    <message>
        <source>Asking…</source>
        <translation>A consultar…</translation>
    </message>
    <message>
        <source>Answered. This recogniser has no model to choose.</source>
        <translation>Respondeu. Este reconhecedor não tem modelos para escolher.</translation>
    </message>
    <message numerus="yes">
        <source>Answered, and offers %n model(s).</source>
        <translation>
            <numerusform>Respondeu e oferece %n modelo.</numerusform>
            <numerusform>Respondeu e oferece %n modelos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Answered. It does not list its models — type the name.</source>
        <translation>Respondeu. Não lista os seus modelos — escreva o nome.</translation>
    </message>
    <message>
        <source>Nothing answered.</source>
        <translation>Nada respondeu.</translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Recusado: %1</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::RecordingsViewModel</name>
    <message>
        <source>Conversations %1.csv</source>
        <translation>Conversas %1.csv</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quando</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direção</translation>
    </message>
    <message>
        <source>Party</source>
        <translation>Interlocutor</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumo</translation>
    </message>
    <message>
        <source>in</source>
        <translation>recebida</translation>
    </message>
    <message>
        <source>out</source>
        <translation>efetuada</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TaxonomyViewModel</name>
    <message>
        <source>A code is lowercase letters, digits and hyphens — sales, vip, card-number-read-aloud.</source>
        <translation>Um código é composto por letras minúsculas, algarismos e hífenes — vendas, vip, numero-do-cartao-lido-em-voz-alta.</translation>
    </message>
    <message>
        <source>Another entry in this list already answers to that code.</source>
        <translation>Outra entrada desta lista já usa esse código.</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TelemetryViewModel</name>
    <message>
        <source>Application launch fact, version and interface language</source>
        <translation>Arranque da aplicação, versão e idioma da interface</translation>
    </message>
    <message>
        <source>Operating system version, locale, country and timezone</source>
        <translation>Versão do sistema operativo, região, país e fuso horário</translation>
    </message>
    <message>
        <source>Calls and captured conversations counters</source>
        <translation>Contadores de chamadas e de conversas capturadas</translation>
    </message>
    <message>
        <source>Connected softswitch vendor and version, never address</source>
        <translation>Fabricante e versão da central ligada, nunca o endereço</translation>
    </message>
    <message>
        <source>How many steps of the overview are done, and the chosen layout</source>
        <translation>Quantos passos da visão geral estão concluídos e a disposição escolhida</translation>
    </message>
    <message>
        <source>Numbers you dialled or were called from</source>
        <translation>Números que marcou ou de onde lhe ligaram</translation>
    </message>
    <message>
        <source>Accounts, passwords, or anything from the keychain</source>
        <translation>Contas, palavras-passe ou qualquer coisa do porta-chaves</translation>
    </message>
    <message>
        <source>Contacts, conversations, transcripts or recordings</source>
        <translation>Contactos, conversas, transcrições ou gravações</translation>
    </message>
    <message>
        <source>Anything you typed, and any private data on this computer</source>
        <translation>Nada do que escreveu e nenhum dado privado deste computador</translation>
    </message>
    <message>
        <source>Each installation makes one random identifier for itself, so that reports from the same copy of the program can be recognised as one. It is not derived from anything about you or your computer, and it names nobody — but because it lasts, the reports it carries can be linked to each other. That makes them pseudonymous rather than anonymous, and we would rather say so than call them anonymous and be wrong.</source>
        <translation>Cada instalação cria para si um identificador aleatório, para que os relatórios da mesma cópia do programa possam ser reconhecidos como um só. Não deriva de nada sobre si ou o seu computador, e não identifica ninguém — mas, como perdura, os relatórios que o contêm podem ser associados entre si. Isso torna-os pseudónimos e não anónimos, e preferimos dizê-lo a chamá-los anónimos e estar errados.</translation>
    </message>
    <message>
        <source>The basic report has a legitimate interest as its basis: knowing which versions are in use is what lets a fix reach the people who need it. Everything the extended report adds is there because you chose it, and you can change that here at any time. Turning reporting off altogether is an Orvanel feature.</source>
        <translation>O relatório básico tem como fundamento um interesse legítimo: saber que versões estão em uso é o que permite que uma correção chegue a quem precisa dela. Tudo o que o relatório alargado acrescenta está lá porque o escolheu, e pode alterar isso aqui a qualquer momento. Desativar completamente os relatórios é uma funcionalidade do Orvanel.</translation>
    </message>
    <message>
        <source>Not yet — the notice has not been answered.</source>
        <translation>Ainda não — o aviso não foi respondido.</translation>
    </message>
    <message>
        <source>Accepted by %1</source>
        <translation>Aceite por %1</translation>
    </message>
    <message>
        <source>No host took it.</source>
        <translation>Nenhum servidor o aceitou.</translation>
    </message>
    <message>
        <source>Thank you — your message has been sent.</source>
        <translation>Obrigado — a sua mensagem foi enviada.</translation>
    </message>
    <message>
        <source>The message could not be sent just now. Nothing was lost — try again in a little while.</source>
        <translation>Não foi possível enviar a mensagem agora. Nada se perdeu — tente novamente daqui a pouco.</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB, and the last crash report, %2 kB</source>
        <translation>O fim do registo, cerca de %1 kB, e o último relatório de falha, %2 kB</translation>
    </message>
    <message>
        <source>The end of the log, about %1 kB</source>
        <translation>O fim do registo, cerca de %1 kB</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TemplatesViewModel</name>
    <message>
        <source>The recogniser decides</source>
        <translation>O reconhecedor decide</translation>
    </message>
    <message>
        <source>After a pause</source>
        <translation>Após uma pausa</translation>
    </message>
    <message>
        <source>Only when I ask</source>
        <translation>Só quando eu pedir</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>There is no such placeholder as {{%1}}. What there is, is under the box.</source>
        <translation>Não existe o marcador de posição {{%1}}. Os que existem estão por baixo da caixa.</translation>
    </message>
    <message>
        <source>%1 (a copy)</source>
        <translation>%1 (cópia)</translation>
    </message>
</context>
<context>
    <name>kelvane::ui::TranscriptViewModel</name>
    <message>
        <source>You</source>
        <translation>Eu</translation>
    </message>
    <message>
        <source>Them</source>
        <translation>Eles</translation>
    </message>
    <message>
        <source>Everybody</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>live</source>
        <translation>em direto</translation>
    </message>
    <message>
        <source>No recogniser is set up, or the one chosen is switched off. Settings → Transcription.</source>
        <translation>Nenhum reconhecedor está configurado, ou o escolhido está desativado. Definições → Transcrição.</translation>
    </message>
    <message>
        <source>The sound of this conversation is no longer here, so there is nothing to send.</source>
        <translation>O som desta conversa já não está aqui, por isso não há nada para enviar.</translation>
    </message>
    <message>
        <source>This could not be queued. The recordings database may be unwritable.</source>
        <translation>Não foi possível pôr em fila. A base de dados de gravações pode não permitir escrita.</translation>
    </message>
</context>
</TS>
