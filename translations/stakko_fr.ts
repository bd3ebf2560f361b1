<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Utilisation&#xa0;: %1 [options]</translation>
    </message>
    <message>
        <source>%1, a falling-block puzzle game.</source>
        <translation>%1, un jeu de réflexion où des blocs tombent.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Options&#xa0;:</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform and -display, are passed on to Qt.</source>
        <translation>Les options propres à Qt, comme -platform et -display, sont transmises à Qt.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Affiche cette aide et quitte.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Affiche la version et quitte.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Meilleurs scores...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>GamesPage</name>
    <message>
        <source>No web browser could be started to show the games page.
Its address is %1</source>
        <translation>Aucun navigateur web n&apos;a pu être lancé pour afficher la page des jeux.
Son adresse est %1</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>&amp;Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>&amp;About Stakko</source>
        <translation>À &amp;propos de Stakko</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>This page is not part of the help.</source>
        <translation>Cette page ne fait pas partie de l&apos;aide.</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <extracomment>The help window&apos;s title; %1 is the game&apos;s name.</extracomment>
        <translation>Aide de %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>The help file could not be found:
%1</source>
        <translation>Le fichier d&apos;aide est introuvable&#xa0;:
%1</translation>
    </message>
    <message>
        <source>No help topic is mapped to context number %1.</source>
        <translation>Aucune rubrique d&apos;aide ne correspond au numéro de contexte %1.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partie</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Son</translation>
    </message>
    <message>
        <source>Piece Pre&amp;view</source>
        <translation>&amp;Aperçu de la pièce</translation>
    </message>
    <message>
        <source>&amp;Minimize to Tray</source>
        <translation>&amp;Réduire dans la zone de notification</translation>
    </message>
    <message>
        <source>Starting &amp;Level</source>
        <translation>&amp;Niveau de départ</translation>
    </message>
    <message>
        <source>Starting &amp;Rows</source>
        <translation>&amp;Lignes de départ</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <translation>&amp;Taille</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Some of the options and high scores in %1 could not be read.</source>
        <translation>Une partie des options et des meilleurs scores de %1 n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>No options or high scores could be read from %1.</source>
        <translation>Aucune option et aucun meilleur score n&apos;a pu être lu dans %1.</translation>
    </message>
    <message>
        <source>, and the file could not be kept aside (%1). It is left as it is: options and scores cannot be kept this time.</source>
        <extracomment>Follows &quot;Some of the options and high scores in %1 could not be read.&quot; or &quot;No options or high scores could be read from %1.&quot;, whose full stop is taken off.</extracomment>
        <translation>, et le fichier n&apos;a pas pu être mis de côté (%1). Il reste tel quel&#xa0;: les options et les scores ne pourront pas être conservés cette fois-ci.</translation>
    </message>
    <message>
        <source> The file is kept as it was in %1.</source>
        <translation> Le fichier est conservé tel qu&apos;il était dans %1.</translation>
    </message>
    <message>
        <source> It is larger than %1 MiB: only its first %1 MiB were read, and only they are in the copy.</source>
        <translation> Il dépasse %1&#xa0;Mio&#xa0;: seuls ses %1 premiers Mio ont été lus, et la copie ne contient qu&apos;eux.</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which holds no options or high scores of the game. That file is left as it is; when the game ends, its options and scores are kept in a file of their own in place of the link.</source>
        <translation>%1 est un lien vers %2, qui ne contient ni options ni meilleurs scores du jeu. Ce fichier reste tel quel&#xa0;; à la fermeture du jeu, ses options et ses scores seront enregistrés dans un fichier à part, à la place du lien.</translation>
    </message>
    <message>
        <source>%1. Options and scores cannot be kept this time.</source>
        <extracomment>%1 is the reason the file could not be read, without its full stop.</extracomment>
        <translation>%1. Les options et les scores ne pourront pas être conservés cette fois-ci.</translation>
    </message>
    <message>
        <source>Failed to open key %1 (%2)</source>
        <translation>Impossible d&apos;ouvrir la clé %1 (%2)</translation>
    </message>
    <message>
        <source>%1 was changed while the game was running. It is kept as it was in %2, and the options and high scores of this game are saved in its place.</source>
        <translation>%1 a été modifié pendant que le jeu était ouvert. Le fichier est conservé tel qu&apos;il était dans %2, et les options et les meilleurs scores de cette partie sont enregistrés à sa place.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 appartient à un autre utilisateur</translation>
    </message>
    <message>
        <source>%1 is open to other users</source>
        <translation>%1 est accessible à d&apos;autres utilisateurs</translation>
    </message>
    <message>
        <source>%1: the name is too long</source>
        <translation>%1&#xa0;: le nom est trop long</translation>
    </message>
    <message>
        <source>no folder given</source>
        <translation>aucun dossier indiqué</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>XDG_RUNTIME_DIR n&apos;est pas défini</translation>
    </message>
    <message>
        <source>%1 cannot start: %2: %3</source>
        <translation>%1 ne peut pas démarrer&#xa0;: %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 is already running but does not respond.</source>
        <translation>%1 est déjà lancé mais ne répond pas.</translation>
    </message>
    <message>
        <source>%1 found no private folder for the socket through which a later start brings it to the front (%2).</source>
        <translation>%1 n&apos;a trouvé aucun dossier privé pour le socket par lequel un lancement ultérieur le ramène au premier plan (%2).</translation>
    </message>
    <message>
        <source>%1 is already running with the same settings, but this start cannot reach it to bring it to the front. Switch to the running game, or end it and start again.</source>
        <translation>%1 est déjà lancé avec les mêmes réglages, mais ce lancement ne peut pas l&apos;atteindre pour le ramener au premier plan. Passez au jeu en cours, ou quittez-le et relancez.</translation>
    </message>
</context>
<context>
    <name>SizeMenu</name>
    <message>
        <source>&amp;Small</source>
        <translation>&amp;Petite</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normale</translation>
    </message>
    <message>
        <source>&amp;Large</source>
        <translation>&amp;Grande</translation>
    </message>
</context>
<context>
    <name>StartingLevelMenu</name>
    <message>
        <source>&amp;1 Baby</source>
        <extracomment>The starting levels, from the slowest to the fastest, each a joke on how hard it is. The level&apos;s number comes first and is its access key.</extracomment>
        <translation>&amp;1 Bébé</translation>
    </message>
    <message>
        <source>&amp;2 Little Fella</source>
        <translation>&amp;2 Petit bonhomme</translation>
    </message>
    <message>
        <source>&amp;3 Big Child</source>
        <translation>&amp;3 Grand enfant</translation>
    </message>
    <message>
        <source>&amp;4 It&apos;s Easy</source>
        <translation>&amp;4 C&apos;est facile</translation>
    </message>
    <message>
        <source>&amp;5 Never Mind</source>
        <translation>&amp;5 Même pas peur</translation>
    </message>
    <message>
        <source>&amp;6 I&apos;m Powerful !</source>
        <translation>&amp;6 Je suis trop fort&#xa0;!</translation>
    </message>
    <message>
        <source>&amp;7 Insanity Coming</source>
        <translation>&amp;7 La folie guette</translation>
    </message>
    <message>
        <source>&amp;8 So What ?..</source>
        <translation>&amp;8 Et alors&#xa0;?..</translation>
    </message>
    <message>
        <source>&amp;9 Madness</source>
        <translation>&amp;9 Démence</translation>
    </message>
    <message>
        <source>1&amp;0 Sanitarium</source>
        <translation>1&amp;0 Asile</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Copyright © Venmoor. All rights reserved.</source>
        <translation>© Venmoor. Tous droits réservés.</translation>
    </message>
    <message>
        <source>Built on the classic game of falling</source>
        <extracomment>The first of two lines of one sentence in the About box; each line must fit the box.</extracomment>
        <translation>Inspiré du grand classique des blocs</translation>
    </message>
    <message>
        <source>blocks that fill and clear whole rows.</source>
        <extracomment>The second line of the sentence.</extracomment>
        <translation>qui tombent et complètent des lignes.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Une erreur inattendue s&apos;est produite.</translation>
    </message>
</context>
<context>
    <name>THSForm</name>
    <message>
        <source>High Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Headings of the table&apos;s columns: the player&apos;s name, the starting and the ending level, the rows cleared and the score. Each has a fixed width, little more than the English word&apos;s.</extracomment>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Début</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lign.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>A button 75 pixels wide, as are the dialogs&apos; OK and Cancel.</extracomment>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The ten best games: name, starting level, ending level, rows cleared and score</source>
        <translation>Les dix meilleures parties&#xa0;: nom, niveau de départ, niveau atteint, lignes complétées et score</translation>
    </message>
    <message>
        <source>Empties the table, after asking</source>
        <translation>Vide le tableau, après confirmation</translation>
    </message>
    <message>
        <source>Closes the table</source>
        <translation>Ferme le tableau</translation>
    </message>
    <message>
        <source>Clear High Scores?</source>
        <translation>Effacer les meilleurs scores&#xa0;?</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>square</source>
        <extracomment>The piece of 2 by 2 cells, as a screen reader names the next piece.</extracomment>
        <translation>carré</translation>
    </message>
    <message>
        <source>bar</source>
        <extracomment>The piece of four cells in a row, as a screen reader names the next piece.</extracomment>
        <translation>barre</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>The heading over the next piece, in a fixed width as narrow as the English word.</extracomment>
        <translation>Suiv.</translation>
    </message>
    <message>
        <source>The piece that falls after the current one</source>
        <translation>La pièce qui tombera après celle en cours</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <extracomment>A screen reader&apos;s name of the next-piece picture; %1 is the piece&apos;s name.</extracomment>
        <translation>Pièce suivante&#xa0;: %1</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The headings beside the well each have a fixed width, about that of the English word in the game&apos;s bold font: a longer word is cut off.</extracomment>
        <translation>Score</translation>
    </message>
    <message>
        <source>Points scored in this game</source>
        <translation>Points marqués dans cette partie</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niv.</translation>
    </message>
    <message>
        <source>Level of this game, 1 to 10: the higher, the faster the pieces fall</source>
        <translation>Niveau de cette partie, de 1 à 10&#xa0;: plus il est élevé, plus les pièces tombent vite</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lign.</translation>
    </message>
    <message>
        <source>Rows cleared in this game</source>
        <translation>Lignes complétées dans cette partie</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Best score in the table of the ten best games</source>
        <translation>Meilleur score du tableau des dix meilleures parties</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Partie terminée</translation>
    </message>
    <message>
        <source>The game has ended: F2 starts a new one</source>
        <translation>La partie est terminée&#xa0;: F2 en commence une nouvelle</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>The game is paused: F3 goes on</source>
        <translation>La partie est en pause&#xa0;: F3 la reprend</translation>
    </message>
</context>
<context>
    <name>TNewScoreForm</name>
    <message>
        <source>You have entered Top Ten !</source>
        <extracomment>Fits a width of 154 pixels, as &quot;Enter your name&quot; fits 94, in the game&apos;s bold font.</extracomment>
        <translation>Vous êtes dans le top&#xa0;10&#xa0;!</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Your name in the table of the ten best games; Enter keeps it</source>
        <translation>Votre nom dans le tableau des dix meilleures parties&#xa0;; Entrée le valide</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>Impossible de lire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Impossible de créer la clé %1</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>Impossible d&apos;écrire %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TSTAKKO</name>
    <message>
        <source>The color line must be different than BackGroundColor...</source>
        <translation>La couleur de la ligne doit être différente de BackGroundColor...</translation>
    </message>
    <message>
        <source>This is a Read-Only Property...</source>
        <translation>Cette propriété est en lecture seule...</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Pièce suivante</translation>
    </message>
    <message>
        <source>There is only 15 [1..15] kind of pieces...</source>
        <translation>Il n&apos;y a que 15 [1..15] sortes de pièces...</translation>
    </message>
    <message>
        <source>Value out of range...</source>
        <translation>Valeur hors limites...</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>&amp;Open Stakko</source>
        <translation>&amp;Ouvrir Stakko</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Stakko is kept up to date by the system&apos;s package manager.</source>
        <translation>Stakko est tenu à jour par le gestionnaire de paquets du système.</translation>
    </message>
    <message>
        <source>No connection could be established.
Check that you are connected to the Internet.</source>
        <translation>Aucune connexion n&apos;a pu être établie.
Vérifiez que vous êtes connecté à Internet.</translation>
    </message>
    <message>
        <source>Your version is up to date.</source>
        <translation>Votre version est à jour.</translation>
    </message>
    <message>
        <source>An update is available. Would you like to download it?</source>
        <translation>Une mise à jour est disponible. Voulez-vous la télécharger&#xa0;?</translation>
    </message>
</context>
</TS>
