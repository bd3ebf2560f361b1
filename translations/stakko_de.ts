<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Aufruf: %1 [Optionen]</translation>
    </message>
    <message>
        <source>%1, a falling-block puzzle game.</source>
        <translation>%1, ein Puzzlespiel mit fallenden Steinen.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Optionen:</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform and -display, are passed on to Qt.</source>
        <translation>Die Optionen von Qt selbst, etwa -platform und -display, werden an Qt weitergegeben.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>Besten&amp;liste...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>GamesPage</name>
    <message>
        <source>No web browser could be started to show the games page.
Its address is %1</source>
        <translation>Es konnte kein Webbrowser gestartet werden, der die Seite mit den Spielen zeigt.
Ihre Adresse ist %1</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <source>&amp;About Stakko</source>
        <translation>Ü&amp;ber Stakko</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>This page is not part of the help.</source>
        <translation>Diese Seite gehört nicht zur Hilfe.</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <extracomment>The help window&apos;s title; %1 is the game&apos;s name.</extracomment>
        <translation>%1-Hilfe</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vor</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>The help file could not be found:
%1</source>
        <translation>Die Hilfedatei wurde nicht gefunden:
%1</translation>
    </message>
    <message>
        <source>No help topic is mapped to context number %1.</source>
        <translation>Der Kontextnummer %1 ist kein Thema der Hilfe zugeordnet.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>Piece Pre&amp;view</source>
        <translation>Stein&amp;vorschau</translation>
    </message>
    <message>
        <source>&amp;Minimize to Tray</source>
        <translation>In den &amp;Infobereich minimieren</translation>
    </message>
    <message>
        <source>Starting &amp;Level</source>
        <translation>Start&amp;level</translation>
    </message>
    <message>
        <source>Starting &amp;Rows</source>
        <translation>Start&amp;reihen</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <translation>&amp;Größe</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Some of the options and high scores in %1 could not be read.</source>
        <translation>Einige Optionen und Einträge der Bestenliste in %1 konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>No options or high scores could be read from %1.</source>
        <translation>Aus %1 konnten weder Optionen noch Einträge der Bestenliste gelesen werden.</translation>
    </message>
    <message>
        <source>, and the file could not be kept aside (%1). It is left as it is: options and scores cannot be kept this time.</source>
        <extracomment>Follows &quot;Some of the options and high scores in %1 could not be read.&quot; or &quot;No options or high scores could be read from %1.&quot;, whose full stop is taken off.</extracomment>
        <translation>, und die Datei konnte nicht beiseitegelegt werden (%1). Sie bleibt, wie sie ist: Optionen und Punkte können diesmal nicht gespeichert werden.</translation>
    </message>
    <message>
        <source> The file is kept as it was in %1.</source>
        <translation> Die Datei ist, wie sie war, in %1 aufbewahrt.</translation>
    </message>
    <message>
        <source> It is larger than %1 MiB: only its first %1 MiB were read, and only they are in the copy.</source>
        <translation> Sie ist größer als %1 MiB: Nur ihre ersten %1 MiB wurden gelesen, und nur diese stehen in der Kopie.</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which holds no options or high scores of the game. That file is left as it is; when the game ends, its options and scores are kept in a file of their own in place of the link.</source>
        <translation>%1 ist ein Verweis auf %2, die keine Optionen und keine Bestenliste des Spiels enthält. Diese Datei bleibt, wie sie ist; wenn das Spiel endet, werden seine Optionen und Punkte in einer eigenen Datei an der Stelle des Verweises gespeichert.</translation>
    </message>
    <message>
        <source>%1. Options and scores cannot be kept this time.</source>
        <extracomment>%1 is the reason the file could not be read, without its full stop.</extracomment>
        <translation>%1. Optionen und Punkte können diesmal nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Failed to open key %1 (%2)</source>
        <translation>Der Schlüssel %1 konnte nicht geöffnet werden (%2)</translation>
    </message>
    <message>
        <source>%1 was changed while the game was running. It is kept as it was in %2, and the options and high scores of this game are saved in its place.</source>
        <translation>%1 wurde geändert, während das Spiel lief. Die Datei ist, wie sie war, in %2 aufbewahrt; die Optionen und Einträge der Bestenliste dieses Spiels werden an ihrer Stelle gespeichert.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 gehört einem anderen Benutzer</translation>
    </message>
    <message>
        <source>%1 is open to other users</source>
        <translation>%1 steht anderen Benutzern offen</translation>
    </message>
    <message>
        <source>%1: the name is too long</source>
        <translation>%1: Der Name ist zu lang</translation>
    </message>
    <message>
        <source>no folder given</source>
        <translation>kein Ordner angegeben</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>XDG_RUNTIME_DIR ist nicht gesetzt</translation>
    </message>
    <message>
        <source>%1 cannot start: %2: %3</source>
        <translation>%1 kann nicht starten: %2: %3</translation>
    </message>
    <message>
        <source>%1 is already running but does not respond.</source>
        <translation>%1 läuft bereits, antwortet aber nicht.</translation>
    </message>
    <message>
        <source>%1 found no private folder for the socket through which a later start brings it to the front (%2).</source>
        <translation>%1 fand keinen privaten Ordner für den Socket, über den ein späterer Start es in den Vordergrund holt (%2).</translation>
    </message>
    <message>
        <source>%1 is already running with the same settings, but this start cannot reach it to bring it to the front. Switch to the running game, or end it and start again.</source>
        <translation>%1 läuft bereits mit denselben Einstellungen, aber dieser Start kann es nicht erreichen, um es in den Vordergrund zu holen. Wechseln Sie zum laufenden Spiel, oder beenden Sie es und starten Sie erneut.</translation>
    </message>
</context>
<context>
    <name>SizeMenu</name>
    <message>
        <source>&amp;Small</source>
        <translation>&amp;Klein</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Large</source>
        <translation>&amp;Groß</translation>
    </message>
</context>
<context>
    <name>StartingLevelMenu</name>
    <message>
        <source>&amp;1 Baby</source>
        <extracomment>The starting levels, from the slowest to the fastest, each a joke on how hard it is. The level&apos;s number comes first and is its access key.</extracomment>
        <translation>&amp;1 Baby</translation>
    </message>
    <message>
        <source>&amp;2 Little Fella</source>
        <translation>&amp;2 Kleiner Racker</translation>
    </message>
    <message>
        <source>&amp;3 Big Child</source>
        <translation>&amp;3 Großes Kind</translation>
    </message>
    <message>
        <source>&amp;4 It&apos;s Easy</source>
        <translation>&amp;4 Ist doch leicht</translation>
    </message>
    <message>
        <source>&amp;5 Never Mind</source>
        <translation>&amp;5 Halb so wild</translation>
    </message>
    <message>
        <source>&amp;6 I&apos;m Powerful !</source>
        <translation>&amp;6 Ich bin unschlagbar !</translation>
    </message>
    <message>
        <source>&amp;7 Insanity Coming</source>
        <translation>&amp;7 Der Wahnsinn naht</translation>
    </message>
    <message>
        <source>&amp;8 So What ?..</source>
        <translation>&amp;8 Na und ?..</translation>
    </message>
    <message>
        <source>&amp;9 Madness</source>
        <translation>&amp;9 Wahnsinn</translation>
    </message>
    <message>
        <source>1&amp;0 Sanitarium</source>
        <translation>1&amp;0 Klapsmühle</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Copyright © Venmoor. All rights reserved.</source>
        <translation>© Venmoor. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>Built on the classic game of falling</source>
        <extracomment>The first of two lines of one sentence in the About box; each line must fit the box.</extracomment>
        <translation>Nach dem Klassiker der fallenden Steine,</translation>
    </message>
    <message>
        <source>blocks that fill and clear whole rows.</source>
        <extracomment>The second line of the sentence.</extracomment>
        <translation>die ganze Reihen füllen und abräumen.</translation>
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
        <translation>Ein unerwarteter Fehler ist aufgetreten.</translation>
    </message>
</context>
<context>
    <name>THSForm</name>
    <message>
        <source>High Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Headings of the table&apos;s columns: the player&apos;s name, the starting and the ending level, the rows cleared and the score. Each has a fixed width, little more than the English word&apos;s.</extracomment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>A button 75 pixels wide, as are the dialogs&apos; OK and Cancel.</extracomment>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The ten best games: name, starting level, ending level, rows cleared and score</source>
        <translation>Die zehn besten Spiele: Name, Startlevel, Endlevel, abgeräumte Reihen und Punkte</translation>
    </message>
    <message>
        <source>Empties the table, after asking</source>
        <translation>Leert die Liste nach einer Rückfrage</translation>
    </message>
    <message>
        <source>Closes the table</source>
        <translation>Schließt die Liste</translation>
    </message>
    <message>
        <source>Clear High Scores?</source>
        <translation>Bestenliste leeren?</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>square</source>
        <extracomment>The piece of 2 by 2 cells, as a screen reader names the next piece.</extracomment>
        <translation>Quadrat</translation>
    </message>
    <message>
        <source>bar</source>
        <extracomment>The piece of four cells in a row, as a screen reader names the next piece.</extracomment>
        <translation>Balken</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>The heading over the next piece, in a fixed width as narrow as the English word.</extracomment>
        <translation>Next</translation>
    </message>
    <message>
        <source>The piece that falls after the current one</source>
        <translation>Der Stein, der nach dem jetzigen fällt</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <extracomment>A screen reader&apos;s name of the next-piece picture; %1 is the piece&apos;s name.</extracomment>
        <translation>Als Nächstes: %1</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The headings beside the well each have a fixed width, about that of the English word in the game&apos;s bold font: a longer word is cut off.</extracomment>
        <translation>Score</translation>
    </message>
    <message>
        <source>Points scored in this game</source>
        <translation>Punkte in diesem Spiel</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Level of this game, 1 to 10: the higher, the faster the pieces fall</source>
        <translation>Level dieses Spiels, 1 bis 10: Je höher, desto schneller fallen die Steine</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Rows cleared in this game</source>
        <translation>In diesem Spiel abgeräumte Reihen</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Highscore</translation>
    </message>
    <message>
        <source>Best score in the table of the ten best games</source>
        <translation>Beste Punktzahl in der Liste der zehn besten Spiele</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spiel vorbei</translation>
    </message>
    <message>
        <source>The game has ended: F2 starts a new one</source>
        <translation>Das Spiel ist zu Ende: F2 startet ein neues</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>The game is paused: F3 goes on</source>
        <translation>Das Spiel ist angehalten: F3 setzt es fort</translation>
    </message>
</context>
<context>
    <name>TNewScoreForm</name>
    <message>
        <source>You have entered Top Ten !</source>
        <extracomment>Fits a width of 154 pixels, as &quot;Enter your name&quot; fits 94, in the game&apos;s bold font.</extracomment>
        <translation>Sie sind unter den Top Ten!</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Name eingeben</translation>
    </message>
    <message>
        <source>Your name in the table of the ten best games; Enter keeps it</source>
        <translation>Ihr Name in der Liste der zehn besten Spiele; die Eingabetaste übernimmt ihn</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Der Schlüssel %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>%1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>TSTAKKO</name>
    <message>
        <source>The color line must be different than BackGroundColor...</source>
        <translation>Die Farbe der Linie muss sich von BackGroundColor unterscheiden...</translation>
    </message>
    <message>
        <source>This is a Read-Only Property...</source>
        <translation>Diese Eigenschaft ist schreibgeschützt...</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nächster Stein</translation>
    </message>
    <message>
        <source>There is only 15 [1..15] kind of pieces...</source>
        <translation>Es gibt nur 15 [1..15] Arten von Steinen...</translation>
    </message>
    <message>
        <source>Value out of range...</source>
        <translation>Wert außerhalb des Bereichs...</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>&amp;Open Stakko</source>
        <translation>Stakko ö&amp;ffnen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Stakko is kept up to date by the system&apos;s package manager.</source>
        <translation>Stakko wird von der Paketverwaltung des Systems aktuell gehalten.</translation>
    </message>
    <message>
        <source>No connection could be established.
Check that you are connected to the Internet.</source>
        <translation>Es konnte keine Verbindung hergestellt werden.
Prüfen Sie, ob Sie mit dem Internet verbunden sind.</translation>
    </message>
    <message>
        <source>Your version is up to date.</source>
        <translation>Ihre Version ist aktuell.</translation>
    </message>
    <message>
        <source>An update is available. Would you like to download it?</source>
        <translation>Ein Update ist verfügbar. Möchten Sie es herunterladen?</translation>
    </message>
</context>
</TS>
