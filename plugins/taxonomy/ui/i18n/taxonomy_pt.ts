<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>DictionaryList</name>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>high</source>
        <comment>marks a red flag whose occurrences are serious unless the model says otherwise</comment>
        <translation>alta</translation>
    </message>
    <message>
        <source>deleted</source>
        <comment>marks a dictionary entry that is no longer offered</comment>
        <translation>eliminada</translation>
    </message>
</context>
<context>
    <name>SettingsDictionaries</name>
    <message>
        <source>Dictionaries</source>
        <translation>Dicionários</translation>
    </message>
    <message>
        <source>What a conversation may be filed under, labelled with, or flagged for. These lists are what the models are shown and what they must choose from, so an answer is always something you can search for later.</source>
        <translation>Onde uma conversa pode ser classificada, etiquetada ou assinalada. Estas listas são o que é mostrado aos modelos e aquilo entre o que têm de escolher, por isso uma resposta é sempre algo que pode pesquisar mais tarde.</translation>
    </message>
    <message>
        <source>Show deleted</source>
        <comment>a tick above the dictionaries, whether entries that are no longer offered are listed as well</comment>
        <translation>Mostrar eliminadas</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorias</translation>
    </message>
    <message>
        <source>What the conversation was about, one is chosen per conversation.</source>
        <translation>Sobre o que foi a conversa; é escolhida uma por conversa.</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Etiquetas</translation>
    </message>
    <message>
        <source>Labels that may all be true of the same conversation.</source>
        <translation>Rótulos que podem aplicar-se todos à mesma conversa.</translation>
    </message>
    <message>
        <source>Red flags</source>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>Things worth somebody&apos;s attention. Each one found is kept with the words it was found in.</source>
        <translation>Coisas que merecem a atenção de alguém. Cada uma encontrada é guardada com as palavras em que foi encontrada.</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Indicações</translation>
    </message>
    <message>
        <source>What is added to every prompt about the shape of the answer and the language to write it in. Written in the language this program was in when the dictionaries were filled, and left alone when you change it — Start again is what rewrites them.</source>
        <translation>O que é acrescentado a cada instrução sobre o formato da resposta e o idioma em que a escrever. Escritas no idioma que este programa tinha quando os dicionários foram preenchidos, e não mudam quando o altera — é Recomeçar que as reescreve.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predefinições</translation>
    </message>
    <message>
        <source>Puts every dictionary back as it came with the program. What your conversations are already filed under is left alone.</source>
        <translation>Repõe todos os dicionários tal como vieram com o programa. O que as suas conversas já têm atribuído não é tocado.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Repor predefinições</translation>
    </message>
</context>
<context>
    <name>Taxonomy</name>
    <message>
        <source>Dictionaries</source>
        <translation>Dicionários</translation>
    </message>
</context>
</TS>
