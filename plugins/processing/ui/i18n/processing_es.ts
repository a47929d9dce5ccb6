<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Processing</source>
        <translation>Procesamiento</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Esta conversación se está transcribiendo ahora.</translation>
    </message>
    <message>
        <source>%1…</source>
        <comment>a prompt that needs a question typed before it can run</comment>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <comment>the whole answer, as the button at the top does</comment>
        <translation>Copiar esta respuesta</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <comment>the request the phone sent and the answer it got back, as JSON; kept for an hour</comment>
        <translation>Copiar el intercambio con el modelo</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <comment>one entry of a model&apos;s answer, such as a red flag, an action or a quotation</comment>
        <translation>Copiar esta línea</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <comment>shown while a model is still working on this conversation</comment>
        <translation>Trabajando en ello…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>El modelo no ha encontrado alertas en esta conversación.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>El modelo no ha escrito nada sobre esta conversación.</translation>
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
        <translation>¿Eliminar esto?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>Se eliminará %1. La conversación y su transcripción se conservan, y puedes volver a pedirlo. No se puede deshacer.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Preguntar</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Tu pregunta</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>El modelo responde a partir de esta conversación.</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Guardar la respuesta</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Procesamiento</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Processing</source>
        <translation>Procesamiento</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <comment>the one switch that lets the rules below run</comment>
        <translation>Procesar conversaciones automáticamente</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Desactivado, no pasa nada hasta que lo pidas en la ventana de grabaciones. Activado, se ejecutan las reglas de abajo, que es lo que convierte una conversación en un resumen, una categoría y todo lo demás sin que nadie pulse nada. Un modelo en la nube cobra por cada una de esas cosas.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Modelos de lenguaje</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Lo que lee una transcripción y escribe sobre ella. Un modelo en tu propio equipo mantiene todas las conversaciones en casa y no cuesta nada usarlo.</translation>
    </message>
    <message>
        <source>default</source>
        <comment>marks the model everything uses when nothing says otherwise</comment>
        <translation>predeterminado</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Instrucciones</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Lo que se pide a los modelos. Todas venían con el programa y todas puedes cambiarlas, y también restaurarlas.</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>marks a shipped prompt whose words somebody has changed</comment>
        <translation>modificada</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>desactivada</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Reglas</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Lo que se ejecuta solo, en este orden. Cada una se activa como máximo una vez por conversación.</translation>
    </message>
    <message>
        <source>Spending</source>
        <comment>the two monthly ceilings below</comment>
        <translation>Gasto</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Límite de dinero, mensual</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Límite de tokens, mensual</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Dos límites, en las dos cosas en que se puede contar un mes. Cuando se alcanza cualquiera de ellos, las reglas se detienen hasta que empiece el mes siguiente. Lo que pidas tú mismo nunca se detiene.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valores predeterminados</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Restaura las instrucciones y las reglas tal como venían con el programa. Tus modelos de lenguaje no se tocan.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
</context>
</TS>
