<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Processing</source>
        <translation>Processamento</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Esta conversa está a ser transcrita agora.</translation>
    </message>
    <message>
        <source>%1…</source>
        <comment>a prompt that needs a question typed before it can run</comment>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <comment>the whole answer, as the button at the top does</comment>
        <translation>Copiar esta resposta</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <comment>the request the phone sent and the answer it got back, as JSON; kept for an hour</comment>
        <translation>Copiar a troca com o modelo</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <comment>one entry of a model&apos;s answer, such as a red flag, an action or a quotation</comment>
        <translation>Copiar esta linha</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <comment>shown while a model is still working on this conversation</comment>
        <translation>A trabalhar nisso…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>O modelo não levantou alertas nesta conversa.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>O modelo não escreveu nada sobre esta conversa.</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>puts what a model wrote on the clipboard</comment>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Guardar como…</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>throws away what a model wrote about this conversation</comment>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Eliminar isto?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>%1 será eliminado. A conversa e a respetiva transcrição são mantidas, e pode pedi-lo novamente. Esta ação não pode ser anulada.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Perguntar</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>A sua pergunta</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>O modelo responde com base nesta conversa.</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Guardar a resposta</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Ficheiros de texto (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos os ficheiros (*)</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Processamento</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Processing</source>
        <translation>Processamento</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <comment>the one switch that lets the rules below run</comment>
        <translation>Processar conversas automaticamente</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Desativado, nada acontece até o pedir na janela de gravações. Ativado, as regras abaixo são executadas — é isso que transforma uma conversa num resumo, numa categoria e em tudo o resto sem que ninguém prima nada. Um modelo na nuvem cobra por cada uma dessas coisas.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Modelos de linguagem</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>O que lê uma transcrição e escreve sobre ela. Um modelo no seu próprio computador mantém todas as conversas em casa e não custa nada a executar.</translation>
    </message>
    <message>
        <source>default</source>
        <comment>marks the model everything uses when nothing says otherwise</comment>
        <translation>predefinido</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>desativado</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Instruções</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>O que é pedido aos modelos. Todas vieram com o programa e todas podem ser alteradas por si — e repostas.</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>marks a shipped prompt whose words somebody has changed</comment>
        <translation>alterada</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>desativada</translation>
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
        <source>Rules</source>
        <translation>Regras</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>O que é executado automaticamente, por esta ordem. Cada uma é acionada no máximo uma vez por conversa.</translation>
    </message>
    <message>
        <source>Spending</source>
        <comment>the two monthly ceilings below</comment>
        <translation>Gastos</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Limite monetário, mensal</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Limite de tokens, mensal</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Dois limites, nas duas unidades em que um mês pode ser contado. Quando qualquer um é atingido, as regras param até ao início do mês seguinte. O que pedir manualmente nunca é parado.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predefinições</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Repõe as instruções e as regras tal como vieram com o programa. Os seus modelos de linguagem não são tocados.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Repor predefinições</translation>
    </message>
</context>
</TS>
