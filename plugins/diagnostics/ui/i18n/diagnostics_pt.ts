<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Diagnostics</name>
    <message>
        <source>Diagnostics</source>
        <translation>Diagnóstico</translation>
    </message>
    <message>
        <source>Counters</source>
        <translation>Contadores</translation>
    </message>
</context>
<context>
    <name>DiagnosticsBody</name>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1 B</source>
        <translation>%1 B</translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation>%1 kB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>idle</source>
        <translation>inativa</translation>
    </message>
    <message>
        <source>dialling</source>
        <translation>a marcar</translation>
    </message>
    <message>
        <source>ringing out</source>
        <translation>a chamar</translation>
    </message>
    <message>
        <source>ringing in</source>
        <translation>a tocar</translation>
    </message>
    <message>
        <source>connected</source>
        <translation>ligada</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>terminada</translation>
    </message>
    <message>
        <source>%1:%2</source>
        <translation>%1:%2</translation>
    </message>
    <message>
        <source>unknown</source>
        <translation>desconhecido</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 · %2 · %3</source>
        <translation>%1 · %2 · %3</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>No codec negotiated yet</source>
        <translation>Ainda não foi negociado nenhum codec</translation>
    </message>
    <message>
        <source>%1 · %2 kHz</source>
        <translation>%1 · %2 kHz</translation>
    </message>
    <message>
        <source>%1 · encrypted</source>
        <translation>%1 · encriptado</translation>
    </message>
    <message>
        <source>%1 · sending payload %2, receiving %3</source>
        <translation>%1 · a enviar payload %2, a receber %3</translation>
    </message>
    <message>
        <source>%1 (%2 in all)</source>
        <translation>%1 (%2 no total)</translation>
    </message>
    <message>
        <source>Registrations accepted</source>
        <translation>Registos aceites</translation>
    </message>
    <message>
        <source>Registrations refused</source>
        <translation>Registos recusados</translation>
    </message>
    <message>
        <source>Calls arrived</source>
        <translation>Chamadas recebidas</translation>
    </message>
    <message>
        <source>Calls placed</source>
        <translation>Chamadas efetuadas</translation>
    </message>
    <message>
        <source>Calls answered</source>
        <translation>Chamadas atendidas</translation>
    </message>
    <message>
        <source>Calls missed</source>
        <translation>Chamadas não atendidas</translation>
    </message>
    <message>
        <source>Calls refused</source>
        <translation>Chamadas recusadas</translation>
    </message>
    <message>
        <source>Calls failed</source>
        <translation>Chamadas falhadas</translation>
    </message>
    <message>
        <source>Requests to this phone</source>
        <translation>Pedidos a este telefone</translation>
    </message>
    <message>
        <source>Requests turned away</source>
        <translation>Pedidos recusados</translation>
    </message>
    <message>
        <source>Webhooks delivered</source>
        <translation>Webhooks entregues</translation>
    </message>
    <message>
        <source>Webhooks failed</source>
        <translation>Webhooks falhados</translation>
    </message>
    <message>
        <source>Webhooks dropped</source>
        <translation>Webhooks descartados</translation>
    </message>
    <message>
        <source>No calls at the moment.</source>
        <translation>Sem chamadas de momento.</translation>
    </message>
    <message>
        <source>Nothing here matches what you typed.</source>
        <translation>Nada aqui corresponde ao que escreveu.</translation>
    </message>
    <message>
        <source>Nothing yet. This window starts empty every time it is opened.</source>
        <translation>Ainda nada. Esta janela começa vazia sempre que é aberta.</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>SIP</source>
        <translation>SIP</translation>
    </message>
    <message>
        <source>Calls</source>
        <translation>Chamadas</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Calls are kept until this window is closed.</source>
        <translation>As chamadas são mantidas até esta janela ser fechada.</translation>
    </message>
    <message>
        <source>from %1 over %2</source>
        <translation>de %1 por %2</translation>
    </message>
    <message>
        <source>to %1 over %2</source>
        <translation>para %1 por %2</translation>
    </message>
    <message>
        <source>Copy the message</source>
        <translation>Copiar a mensagem</translation>
    </message>
    <message numerus="yes">
        <source>%n older message(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n mensagem antiga descartada para manter esta janela pequena.</numerusform>
            <numerusform>%n mensagens antigas descartadas para manter esta janela pequena.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n older call(s) dropped to keep this window small.</source>
        <translation>
            <numerusform>%n chamada antiga descartada para manter esta janela pequena.</numerusform>
            <numerusform>%n chamadas antigas descartadas para manter esta janela pequena.</numerusform>
        </translation>
    </message>
    <message>
        <source>No audio yet</source>
        <translation>Ainda sem áudio</translation>
    </message>
    <message>
        <source>The audio has stopped; these are its last figures.</source>
        <translation>O áudio parou; estes são os últimos valores.</translation>
    </message>
    <message>
        <source>RTP %1 → %2</source>
        <translation>RTP %1 → %2</translation>
    </message>
    <message>
        <source>Sent: %1 packets, %2, %3 lost</source>
        <translation>Enviados: %1 pacotes, %2, %3 perdidos</translation>
    </message>
    <message>
        <source>Received: %1 packets, %2, %3 lost, %4 discarded</source>
        <translation>Recebidos: %1 pacotes, %2, %3 perdidos, %4 descartados</translation>
    </message>
    <message>
        <source>Jitter %1 · round trip %2</source>
        <translation>Jitter %1 · ida e volta %2</translation>
    </message>
    <message>
        <source>The loss figure for what was sent is the far end&apos;s report, not ours.</source>
        <translation>O valor de perdas do que foi enviado é o relatório do outro extremo, não o nosso.</translation>
    </message>
    <message>
        <source>Totals since start</source>
        <translation>Totais desde o início</translation>
    </message>
</context>
<context>
    <name>SettingsDiagnostics</name>
    <message>
        <source>The path is on the clipboard</source>
        <translation>O caminho está na área de transferência</translation>
    </message>
    <message>
        <source>Debugging</source>
        <translation>Depuração</translation>
    </message>
    <message>
        <source>Open the diagnostics</source>
        <translation>Abrir o diagnóstico</translation>
    </message>
    <message>
        <source>Every SIP message this phone sends or receives, while it is happening, with the audio statistics of the calls that are up. It collects only while it is open and keeps nothing after it closes.</source>
        <translation>Todas as mensagens SIP que este telefone envia ou recebe, no momento em que acontecem, com as estatísticas de áudio das chamadas em curso. Só recolhe enquanto está aberto e não guarda nada depois de fechar.</translation>
    </message>
    <message>
        <source>Logging</source>
        <translation>Registo</translation>
    </message>
    <message>
        <source>Log detail</source>
        <translation>Detalhe do registo</translation>
    </message>
    <message>
        <source>Takes effect straight away, including on a call that is already up — which is the one you want the record of. The most detailed setting writes down every SIP message; it is large, and passwords are removed from it before anything is written, so the file is safe to send with a support request.</source>
        <translation>Tem efeito imediato, incluindo numa chamada já em curso — que é aquela de que quer o registo. A definição mais detalhada regista todas as mensagens SIP; é grande, e as palavras-passe são removidas antes de qualquer escrita, por isso o ficheiro é seguro para enviar com um pedido de suporte.</translation>
    </message>
    <message>
        <source>Send a copy to the system log</source>
        <translation>Enviar uma cópia para o registo do sistema</translation>
    </message>
    <message>
        <source>For a machine whose logs are collected centrally. The file below is written either way, and it is the one to attach to a support request.</source>
        <translation>Para um computador cujos registos são recolhidos centralmente. O ficheiro abaixo é escrito de qualquer forma, e é esse que deve anexar a um pedido de suporte.</translation>
    </message>
    <message>
        <source>To read it</source>
        <translation>Para o ler</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Ficheiros</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>Base de dados</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Gravações</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Registo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Clear the log just before you reproduce a problem. Clearing cannot be undone.</source>
        <translation>Limpe o registo imediatamente antes de reproduzir um problema. Esta ação não pode ser anulada.</translation>
    </message>
</context>
</TS>
