<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>Integration</name>
    <message>
        <source>Integration</source>
        <translation>Intégration</translation>
    </message>
</context>
<context>
    <name>SettingsIntegration</name>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Saved — type to replace it</source>
        <translation>Enregistré — saisissez pour le remplacer</translation>
    </message>
    <message>
        <source>Webhooks</source>
        <translation>Webhooks</translation>
    </message>
    <message>
        <source>Tell another system about calls</source>
        <translation>Informer un autre système des appels</translation>
    </message>
    <message>
        <source>A request is sent for each event you tick below.</source>
        <translation>Une requête est envoyée pour chaque événement coché ci-dessous.</translation>
    </message>
    <message>
        <source>Address, for example </source>
        <translation>Adresse, par exemple </translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Query template</source>
        <translation>Modèle de requête</translation>
    </message>
    <message>
        <source>This phone does not know: %1</source>
        <translation>Ce téléphone ne connaît pas&#xa0;: %1</translation>
    </message>
    <message>
        <source>For example: %1</source>
        <translation>Par exemple&#xa0;: %1</translation>
    </message>
    <message>
        <source>You can use: %1</source>
        <translation>Vous pouvez utiliser&#xa0;: %1</translation>
    </message>
    <message>
        <source>Authorization</source>
        <translation>Autorisation</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Nom de l’en-tête</translation>
    </message>
    <message>
        <source>Header value</source>
        <translation>Valeur de l’en-tête</translation>
    </message>
    <message>
        <source>Send a test event</source>
        <translation>Envoyer un événement de test</translation>
    </message>
    <message>
        <source>Sends one event for a call that never happened.</source>
        <translation>Envoie un événement pour un appel qui n’a jamais eu lieu.</translation>
    </message>
    <message>
        <source>Local control</source>
        <translation>Contrôle local</translation>
    </message>
    <message>
        <source>Let other programs on this computer drive the phone</source>
        <translation>Permettre à d’autres programmes de cet ordinateur de piloter le téléphone</translation>
    </message>
    <message>
        <source>A small web interface that answers only to this computer — nothing on the network can reach it. Without a token below, it may read and it may control calls: anything that can run a program here can pick up your telephone. With a token, it can also change what is stored.</source>
        <translation>Une petite interface web qui ne répond qu’à cet ordinateur — rien sur le réseau ne peut l’atteindre. Sans jeton ci-dessous, elle peut lire et contrôler les appels&#xa0;: tout ce qui peut exécuter un programme ici peut décrocher votre téléphone. Avec un jeton, elle peut aussi modifier ce qui est stocké.</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Token</source>
        <translation>Jeton</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Accès</translation>
    </message>
    <message>
        <source>Open the API&apos;s own page</source>
        <translation>Ouvrir la page de l’API</translation>
    </message>
    <message>
        <source>The address answers with a list of everything it serves, in English, with links you can follow from a browser.</source>
        <translation>L’adresse répond par la liste de tout ce qu’elle sert, en anglais, avec des liens que vous pouvez suivre dans un navigateur.</translation>
    </message>
</context>
</TS>
