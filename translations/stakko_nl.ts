<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Gebruik: %1 [opties]</translation>
    </message>
    <message>
        <source>%1, a falling-block puzzle game.</source>
        <translation>%1, een puzzelspel met vallende blokken.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opties:</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform and -display, are passed on to Qt.</source>
        <translation>De eigen opties van Qt, zoals -platform en -display, worden aan Qt doorgegeven.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Deze help tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>De versie tonen en afsluiten.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Onverwacht argument ‘%1’.</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauze</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Topscores...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
</context>
<context>
    <name>GamesPage</name>
    <message>
        <source>No web browser could be started to show the games page.
Its address is %1</source>
        <translation>Er kon geen webbrowser worden gestart om de pagina met spellen te tonen.
Het adres is %1</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhoud</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Controleren op &amp;updates</translation>
    </message>
    <message>
        <source>&amp;About Stakko</source>
        <translation>&amp;Over Stakko</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>This page is not part of the help.</source>
        <translation>Deze pagina hoort niet bij de help.</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <extracomment>The help window&apos;s title; %1 is the game&apos;s name.</extracomment>
        <translation>Help bij %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vooruit</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>The help file could not be found:
%1</source>
        <translation>Het helpbestand is niet gevonden:
%1</translation>
    </message>
    <message>
        <source>No help topic is mapped to context number %1.</source>
        <translation>Aan contextnummer %1 is geen onderwerp van de help gekoppeld.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Geluid</translation>
    </message>
    <message>
        <source>Piece Pre&amp;view</source>
        <translation>Blok&amp;voorbeeld</translation>
    </message>
    <message>
        <source>&amp;Minimize to Tray</source>
        <translation>&amp;Minimaliseren naar systeemvak</translation>
    </message>
    <message>
        <source>Starting &amp;Level</source>
        <translation>Begin&amp;level</translation>
    </message>
    <message>
        <source>Starting &amp;Rows</source>
        <translation>Begin&amp;rijen</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <translation>Gr&amp;ootte</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Some of the options and high scores in %1 could not be read.</source>
        <translation>Sommige opties en topscores in %1 konden niet worden gelezen.</translation>
    </message>
    <message>
        <source>No options or high scores could be read from %1.</source>
        <translation>Uit %1 konden geen opties of topscores worden gelezen.</translation>
    </message>
    <message>
        <source>, and the file could not be kept aside (%1). It is left as it is: options and scores cannot be kept this time.</source>
        <extracomment>Follows &quot;Some of the options and high scores in %1 could not be read.&quot; or &quot;No options or high scores could be read from %1.&quot;, whose full stop is taken off.</extracomment>
        <translation>, en het bestand kon niet apart worden gezet (%1). Het blijft zoals het is: opties en scores kunnen deze keer niet worden bewaard.</translation>
    </message>
    <message>
        <source> The file is kept as it was in %1.</source>
        <translation> Het bestand is, zoals het was, bewaard in %1.</translation>
    </message>
    <message>
        <source> It is larger than %1 MiB: only its first %1 MiB were read, and only they are in the copy.</source>
        <translation> Het is groter dan %1 MiB: alleen de eerste %1 MiB zijn gelezen, en alleen die staan in de kopie.</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which holds no options or high scores of the game. That file is left as it is; when the game ends, its options and scores are kept in a file of their own in place of the link.</source>
        <translation>%1 is een koppeling naar %2, dat geen opties of topscores van het spel bevat. Dat bestand blijft zoals het is; als het spel eindigt, worden de opties en scores in een eigen bestand bewaard, in plaats van de koppeling.</translation>
    </message>
    <message>
        <source>%1. Options and scores cannot be kept this time.</source>
        <extracomment>%1 is the reason the file could not be read, without its full stop.</extracomment>
        <translation>%1. Opties en scores kunnen deze keer niet worden bewaard.</translation>
    </message>
    <message>
        <source>Failed to open key %1 (%2)</source>
        <translation>Sleutel %1 kon niet worden geopend (%2)</translation>
    </message>
    <message>
        <source>%1 was changed while the game was running. It is kept as it was in %2, and the options and high scores of this game are saved in its place.</source>
        <translation>%1 is gewijzigd terwijl het spel liep. Het bestand is, zoals het was, bewaard in %2, en de opties en topscores van dit spel zijn in zijn plaats opgeslagen.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 is geen map</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 is van een andere gebruiker</translation>
    </message>
    <message>
        <source>%1 is open to other users</source>
        <translation>%1 staat open voor andere gebruikers</translation>
    </message>
    <message>
        <source>%1: the name is too long</source>
        <translation>%1: de naam is te lang</translation>
    </message>
    <message>
        <source>no folder given</source>
        <translation>geen map opgegeven</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>XDG_RUNTIME_DIR is niet ingesteld</translation>
    </message>
    <message>
        <source>%1 cannot start: %2: %3</source>
        <translation>%1 kan niet starten: %2: %3</translation>
    </message>
    <message>
        <source>%1 is already running but does not respond.</source>
        <translation>%1 draait al, maar reageert niet.</translation>
    </message>
    <message>
        <source>%1 found no private folder for the socket through which a later start brings it to the front (%2).</source>
        <translation>%1 vond geen privémap voor de socket waarmee een latere start het naar voren haalt (%2).</translation>
    </message>
    <message>
        <source>%1 is already running with the same settings, but this start cannot reach it to bring it to the front. Switch to the running game, or end it and start again.</source>
        <translation>%1 draait al met dezelfde instellingen, maar deze start kan het niet bereiken om het naar voren te halen. Ga naar het lopende spel, of sluit het en start opnieuw.</translation>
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
        <translation>&amp;Normaal</translation>
    </message>
    <message>
        <source>&amp;Large</source>
        <translation>&amp;Groot</translation>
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
        <translation>&amp;2 Kleine vent</translation>
    </message>
    <message>
        <source>&amp;3 Big Child</source>
        <translation>&amp;3 Groot kind</translation>
    </message>
    <message>
        <source>&amp;4 It&apos;s Easy</source>
        <translation>&amp;4 Een eitje</translation>
    </message>
    <message>
        <source>&amp;5 Never Mind</source>
        <translation>&amp;5 Valt wel mee</translation>
    </message>
    <message>
        <source>&amp;6 I&apos;m Powerful !</source>
        <translation>&amp;6 Ik ben onverslaanbaar!</translation>
    </message>
    <message>
        <source>&amp;7 Insanity Coming</source>
        <translation>&amp;7 De waanzin nadert</translation>
    </message>
    <message>
        <source>&amp;8 So What ?..</source>
        <translation>&amp;8 Nou en?..</translation>
    </message>
    <message>
        <source>&amp;9 Madness</source>
        <translation>&amp;9 Waanzin</translation>
    </message>
    <message>
        <source>1&amp;0 Sanitarium</source>
        <translation>1&amp;0 Gekkenhuis</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Copyright © Venmoor. All rights reserved.</source>
        <translation>© Venmoor. Alle rechten voorbehouden.</translation>
    </message>
    <message>
        <source>Built on the classic game of falling</source>
        <extracomment>The first of two lines of one sentence in the About box; each line must fit the box.</extracomment>
        <translation>Naar het klassieke spel waarin vallende</translation>
    </message>
    <message>
        <source>blocks that fill and clear whole rows.</source>
        <extracomment>The second line of the sentence.</extracomment>
        <translation>blokken hele rijen vullen en wegwerken.</translation>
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
        <translation>Er is een onverwachte fout opgetreden.</translation>
    </message>
</context>
<context>
    <name>THSForm</name>
    <message>
        <source>High Scores</source>
        <translation>Topscores</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Headings of the table&apos;s columns: the player&apos;s name, the starting and the ending level, the rows cleared and the score. Each has a fixed width, little more than the English word&apos;s.</extracomment>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Begin</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Eind</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Rijen</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>A button 75 pixels wide, as are the dialogs&apos; OK and Cancel.</extracomment>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The ten best games: name, starting level, ending level, rows cleared and score</source>
        <translation>De tien beste spellen: naam, beginlevel, eindlevel, weggewerkte rijen en score</translation>
    </message>
    <message>
        <source>Empties the table, after asking</source>
        <translation>Maakt de lijst leeg, na bevestiging</translation>
    </message>
    <message>
        <source>Closes the table</source>
        <translation>Sluit de lijst</translation>
    </message>
    <message>
        <source>Clear High Scores?</source>
        <translation>Topscores wissen?</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>square</source>
        <extracomment>The piece of 2 by 2 cells, as a screen reader names the next piece.</extracomment>
        <translation>vierkant</translation>
    </message>
    <message>
        <source>bar</source>
        <extracomment>The piece of four cells in a row, as a screen reader names the next piece.</extracomment>
        <translation>balk</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>The heading over the next piece, in a fixed width as narrow as the English word.</extracomment>
        <translation>Vlg.</translation>
    </message>
    <message>
        <source>The piece that falls after the current one</source>
        <translation>Het blok dat na het huidige valt</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <extracomment>A screen reader&apos;s name of the next-piece picture; %1 is the piece&apos;s name.</extracomment>
        <translation>Volgende: %1</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The headings beside the well each have a fixed width, about that of the English word in the game&apos;s bold font: a longer word is cut off.</extracomment>
        <translation>Score</translation>
    </message>
    <message>
        <source>Points scored in this game</source>
        <translation>Behaalde punten in dit spel</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>Level of this game, 1 to 10: the higher, the faster the pieces fall</source>
        <translation>Level van dit spel, 1 tot 10: hoe hoger, hoe sneller de blokken vallen</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Rijen</translation>
    </message>
    <message>
        <source>Rows cleared in this game</source>
        <translation>Weggewerkte rijen in dit spel</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Topscore</translation>
    </message>
    <message>
        <source>Best score in the table of the ten best games</source>
        <translation>Beste score in de lijst van de tien beste spellen</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spel afgelopen</translation>
    </message>
    <message>
        <source>The game has ended: F2 starts a new one</source>
        <translation>Het spel is afgelopen: F2 start een nieuw spel</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Gepauzeerd</translation>
    </message>
    <message>
        <source>The game is paused: F3 goes on</source>
        <translation>Het spel is gepauzeerd: F3 gaat verder</translation>
    </message>
</context>
<context>
    <name>TNewScoreForm</name>
    <message>
        <source>You have entered Top Ten !</source>
        <extracomment>Fits a width of 154 pixels, as &quot;Enter your name&quot; fits 94, in the game&apos;s bold font.</extracomment>
        <translation>Je staat in de top tien!</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Vul je naam in</translation>
    </message>
    <message>
        <source>Your name in the table of the ten best games; Enter keeps it</source>
        <translation>Je naam in de lijst van de tien beste spellen; Enter legt hem vast</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>%1 kon niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Geen gewoon bestand</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Sleutel %1 kon niet worden aangemaakt</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>%1 kon niet worden geschreven: %2</translation>
    </message>
</context>
<context>
    <name>TSTAKKO</name>
    <message>
        <source>The color line must be different than BackGroundColor...</source>
        <translation>De kleur van de lijn moet verschillen van BackGroundColor...</translation>
    </message>
    <message>
        <source>This is a Read-Only Property...</source>
        <translation>Dit is een alleen-lezen eigenschap...</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgend blok</translation>
    </message>
    <message>
        <source>There is only 15 [1..15] kind of pieces...</source>
        <translation>Er zijn maar 15 [1..15] soorten blokken...</translation>
    </message>
    <message>
        <source>Value out of range...</source>
        <translation>Waarde buiten bereik...</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>&amp;Open Stakko</source>
        <translation>Stakko &amp;openen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Stakko is kept up to date by the system&apos;s package manager.</source>
        <translation>Stakko wordt up-to-date gehouden door het pakketbeheer van het systeem.</translation>
    </message>
    <message>
        <source>No connection could be established.
Check that you are connected to the Internet.</source>
        <translation>Er kon geen verbinding worden gemaakt.
Controleer of je met internet verbonden bent.</translation>
    </message>
    <message>
        <source>Your version is up to date.</source>
        <translation>Je versie is up-to-date.</translation>
    </message>
    <message>
        <source>An update is available. Would you like to download it?</source>
        <translation>Er is een update beschikbaar. Wil je die downloaden?</translation>
    </message>
</context>
</TS>
