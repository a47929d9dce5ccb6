<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AnswerPanel</name>
    <message>
        <source>Processing</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>This conversation is being transcribed now.</source>
        <translation>Cette conversation est en cours de transcription.</translation>
    </message>
    <message>
        <source>%1…</source>
        <comment>a prompt that needs a question typed before it can run</comment>
        <translation>%1…</translation>
    </message>
    <message>
        <source>Copy this answer</source>
        <comment>the whole answer, as the button at the top does</comment>
        <translation>Copier cette réponse</translation>
    </message>
    <message>
        <source>Copy the exchange with the model</source>
        <comment>the request the phone sent and the answer it got back, as JSON; kept for an hour</comment>
        <translation>Copier l’échange avec le modèle</translation>
    </message>
    <message>
        <source>Copy this line</source>
        <comment>one entry of a model&apos;s answer, such as a red flag, an action or a quotation</comment>
        <translation>Copier cette ligne</translation>
    </message>
    <message>
        <source>Working on it…</source>
        <comment>shown while a model is still working on this conversation</comment>
        <translation>En cours…</translation>
    </message>
    <message>
        <source>The model raised no red flags in this conversation.</source>
        <translation>Le modèle n’a relevé aucun signal d’alerte dans cette conversation.</translation>
    </message>
    <message>
        <source>The model wrote nothing about this conversation.</source>
        <translation>Le modèle n’a rien écrit sur cette conversation.</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>puts what a model wrote on the clipboard</comment>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>throws away what a model wrote about this conversation</comment>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete this?</source>
        <translation>Supprimer ceci&#xa0;?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>%1 will be deleted. The conversation and its transcript are kept, and you can ask for it again. Deleting cannot be undone.</source>
        <translation>%1 sera supprimé. La conversation et sa transcription sont conservées, et vous pourrez le redemander. La suppression est définitive.</translation>
    </message>
    <message>
        <source>Ask</source>
        <translation>Demander</translation>
    </message>
    <message>
        <source>Your question</source>
        <translation>Votre question</translation>
    </message>
    <message>
        <source>The model answers from this conversation.</source>
        <translation>Le modèle répond à partir de cette conversation.</translation>
    </message>
    <message>
        <source>Save the answer</source>
        <translation>Enregistrer la réponse</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>Processing</name>
    <message>
        <source>Processing</source>
        <translation>Traitement</translation>
    </message>
</context>
<context>
    <name>SettingsProcessing</name>
    <message>
        <source>Processing</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>Process conversations automatically</source>
        <comment>the one switch that lets the rules below run</comment>
        <translation>Traiter les conversations automatiquement</translation>
    </message>
    <message>
        <source>Off, nothing happens until you ask for it in the recordings window. On, the rules below run — which is what turns a conversation into a summary, a category and everything else without anybody pressing anything. A model in the cloud charges for each of those.</source>
        <translation>Désactivé, rien ne se passe tant que vous ne le demandez pas dans la fenêtre des enregistrements. Activé, les règles ci-dessous s’exécutent — c’est ce qui transforme une conversation en résumé, en catégorie et en tout le reste sans que personne n’appuie sur rien. Un modèle dans le cloud facture chacune de ces opérations.</translation>
    </message>
    <message>
        <source>Language models</source>
        <translation>Modèles de langage</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>What reads a transcript and writes about it. A model on your own machine keeps every conversation in the building and costs nothing to run.</source>
        <translation>Ce qui lit une transcription et écrit à son sujet. Un modèle sur votre propre machine garde chaque conversation chez vous et ne coûte rien à faire tourner.</translation>
    </message>
    <message>
        <source>default</source>
        <comment>marks the model everything uses when nothing says otherwise</comment>
        <translation>par défaut</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a language model</comment>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>Prompts</source>
        <translation>Consignes</translation>
    </message>
    <message>
        <source>What the models are asked. Every one of these came with the program and every one of them is yours to change — and to put back.</source>
        <translation>Ce qui est demandé aux modèles. Chacune a été fournie avec le programme, et chacune est à vous pour la modifier — et la rétablir.</translation>
    </message>
    <message>
        <source>changed</source>
        <comment>marks a shipped prompt whose words somebody has changed</comment>
        <translation>modifiée</translation>
    </message>
    <message>
        <source>off</source>
        <comment>a prompt</comment>
        <translation>désactivée</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>What runs by itself, in this order. Each one fires at most once per conversation.</source>
        <translation>Ce qui s’exécute tout seul, dans cet ordre. Chacune se déclenche au plus une fois par conversation.</translation>
    </message>
    <message>
        <source>Spending</source>
        <comment>the two monthly ceilings below</comment>
        <translation>Dépenses</translation>
    </message>
    <message>
        <source>Money limit, monthly</source>
        <translation>Plafond financier mensuel</translation>
    </message>
    <message>
        <source>Token limit, monthly</source>
        <translation>Plafond de jetons mensuel</translation>
    </message>
    <message>
        <source>Two limits, in the two things a month can be counted in. When either is reached the rules stop until the month turns. Asking for something yourself is never stopped.</source>
        <translation>Deux plafonds, dans les deux unités qui comptent sur un mois. Quand l’un est atteint, les règles s’arrêtent jusqu’au mois suivant. Ce que vous demandez vous-même n’est jamais bloqué.</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Valeurs par défaut</translation>
    </message>
    <message>
        <source>Puts the prompts and the rules back as they came with the program. Your language models are left alone.</source>
        <translation>Rétablit les consignes et les règles telles qu’elles étaient fournies avec le programme. Vos modèles de langage restent intacts.</translation>
    </message>
    <message>
        <source>Restore defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
</context>
</TS>
