<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Integração</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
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
    <message>
        <source>Saved — type to replace it</source>
        <translation>Guardado — escreva para o substituir</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhooks</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Informar outro sistema sobre as chamadas</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>É enviado um pedido por cada evento que marcar abaixo.</translation>
    </message>
    <message>
        <source>Address, for example </source>
        <translation>Endereço, por exemplo </translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Modelo da consulta</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Este telefone não conhece: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Por exemplo: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Pode usar: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorização</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Nome do cabeçalho</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Valor do cabeçalho</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Enviar um evento de teste</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Envia um evento de uma chamada que nunca aconteceu.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Controlo local</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Permitir que outros programas deste computador controlem o telefone</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below, it may read and it may control calls: anything that can run a program here can pick up your telephone. With a token, it can also change what is stored.</source>
        <translation>Uma pequena interface web que só responde a este computador — nada na rede a consegue alcançar. Sem um token abaixo, pode ler e controlar chamadas: qualquer coisa que consiga executar um programa aqui pode atender o seu telefone. Com um token, também pode alterar o que está guardado.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Token</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Acesso</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Abrir a página da própria API</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>O endereço responde com uma lista de tudo o que disponibiliza, em inglês, com ligações que pode seguir num navegador.</translation>
    </message>
</context>
</TS>
