<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Användning: %1 [alternativ]</translation>
    </message>
    <message>
        <source>%1, a falling-block puzzle game.</source>
        <translation>%1, ett pusselspel med fallande bitar.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Alternativ:</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform and -display, are passed on to Qt.</source>
        <translation>Qt:s egna alternativ, som -platform och -display, skickas vidare till Qt.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Visa den här hjälpen och avsluta.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Visa versionen och avsluta.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Oväntat argument ”%1”.</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nytt</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Paus</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Rekord...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avsluta</translation>
    </message>
</context>
<context>
    <name>GamesPage</name>
    <message>
        <source>No web browser could be started to show the games page.
Its address is %1</source>
        <translation>Ingen webbläsare kunde startas för att visa sidan med spel.
Dess adress är %1</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Innehåll</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Sök efter &amp;uppdateringar</translation>
    </message>
    <message>
        <source>&amp;About Stakko</source>
        <translation>&amp;Om Stakko</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>This page is not part of the help.</source>
        <translation>Den här sidan hör inte till hjälpen.</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <extracomment>The help window&apos;s title; %1 is the game&apos;s name.</extracomment>
        <translation>Hjälp för %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Bakåt</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Framåt</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Innehåll</translation>
    </message>
    <message>
        <source>The help file could not be found:
%1</source>
        <translation>Hjälpfilen hittades inte:
%1</translation>
    </message>
    <message>
        <source>No help topic is mapped to context number %1.</source>
        <translation>Inget ämne i hjälpen hör till kontextnummer %1.</translation>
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
        <translation>&amp;Alternativ</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ljud</translation>
    </message>
    <message>
        <source>Piece Pre&amp;view</source>
        <translation>&amp;Visa nästa bit</translation>
    </message>
    <message>
        <source>&amp;Minimize to Tray</source>
        <translation>&amp;Minimera till systemfältet</translation>
    </message>
    <message>
        <source>Starting &amp;Level</source>
        <translation>Start&amp;nivå</translation>
    </message>
    <message>
        <source>Starting &amp;Rows</source>
        <translation>Start&amp;rader</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <translation>&amp;Storlek</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Some of the options and high scores in %1 could not be read.</source>
        <translation>En del av alternativen och rekorden i %1 kunde inte läsas.</translation>
    </message>
    <message>
        <source>No options or high scores could be read from %1.</source>
        <translation>Inga alternativ eller rekord kunde läsas från %1.</translation>
    </message>
    <message>
        <source>, and the file could not be kept aside (%1). It is left as it is: options and scores cannot be kept this time.</source>
        <extracomment>Follows &quot;Some of the options and high scores in %1 could not be read.&quot; or &quot;No options or high scores could be read from %1.&quot;, whose full stop is taken off.</extracomment>
        <translation>, och filen kunde inte läggas undan (%1). Den lämnas som den är: alternativ och poäng kan inte sparas den här gången.</translation>
    </message>
    <message>
        <source> The file is kept as it was in %1.</source>
        <translation> Filen finns kvar som den var i %1.</translation>
    </message>
    <message>
        <source> It is larger than %1 MiB: only its first %1 MiB were read, and only they are in the copy.</source>
        <translation> Den är större än %1 MiB: bara de första %1 MiB lästes, och bara de finns i kopian.</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which holds no options or high scores of the game. That file is left as it is; when the game ends, its options and scores are kept in a file of their own in place of the link.</source>
        <translation>%1 är en länk till %2, som inte innehåller några alternativ eller rekord för spelet. Den filen lämnas som den är; när spelet avslutas sparas dess alternativ och poäng i en egen fil i stället för länken.</translation>
    </message>
    <message>
        <source>%1. Options and scores cannot be kept this time.</source>
        <extracomment>%1 is the reason the file could not be read, without its full stop.</extracomment>
        <translation>%1. Alternativ och poäng kan inte sparas den här gången.</translation>
    </message>
    <message>
        <source>Failed to open key %1 (%2)</source>
        <translation>Det gick inte att öppna nyckeln %1 (%2)</translation>
    </message>
    <message>
        <source>%1 was changed while the game was running. It is kept as it was in %2, and the options and high scores of this game are saved in its place.</source>
        <translation>%1 ändrades medan spelet var igång. Filen finns kvar som den var i %2, och alternativen och rekorden från det här spelet sparas i dess ställe.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 är ingen mapp</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 tillhör en annan användare</translation>
    </message>
    <message>
        <source>%1 is open to other users</source>
        <translation>%1 är öppen för andra användare</translation>
    </message>
    <message>
        <source>%1: the name is too long</source>
        <translation>%1: namnet är för långt</translation>
    </message>
    <message>
        <source>no folder given</source>
        <translation>ingen mapp angiven</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>XDG_RUNTIME_DIR är inte satt</translation>
    </message>
    <message>
        <source>%1 cannot start: %2: %3</source>
        <translation>%1 kan inte starta: %2: %3</translation>
    </message>
    <message>
        <source>%1 is already running but does not respond.</source>
        <translation>%1 körs redan men svarar inte.</translation>
    </message>
    <message>
        <source>%1 found no private folder for the socket through which a later start brings it to the front (%2).</source>
        <translation>%1 hittade ingen privat mapp för den socket genom vilken en senare start tar fram spelet (%2).</translation>
    </message>
    <message>
        <source>%1 is already running with the same settings, but this start cannot reach it to bring it to the front. Switch to the running game, or end it and start again.</source>
        <translation>%1 körs redan med samma inställningar, men den här starten når det inte för att ta fram det. Byt till det spel som körs, eller avsluta det och starta igen.</translation>
    </message>
</context>
<context>
    <name>SizeMenu</name>
    <message>
        <source>&amp;Small</source>
        <translation>&amp;Liten</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Large</source>
        <translation>&amp;Stor</translation>
    </message>
</context>
<context>
    <name>StartingLevelMenu</name>
    <message>
        <source>&amp;1 Baby</source>
        <extracomment>The starting levels, from the slowest to the fastest, each a joke on how hard it is. The level&apos;s number comes first and is its access key.</extracomment>
        <translation>&amp;1 Bebis</translation>
    </message>
    <message>
        <source>&amp;2 Little Fella</source>
        <translation>&amp;2 Lillgrabben</translation>
    </message>
    <message>
        <source>&amp;3 Big Child</source>
        <translation>&amp;3 Stort barn</translation>
    </message>
    <message>
        <source>&amp;4 It&apos;s Easy</source>
        <translation>&amp;4 Det är lätt</translation>
    </message>
    <message>
        <source>&amp;5 Never Mind</source>
        <translation>&amp;5 Strunt samma</translation>
    </message>
    <message>
        <source>&amp;6 I&apos;m Powerful !</source>
        <translation>&amp;6 Jag är oslagbar!</translation>
    </message>
    <message>
        <source>&amp;7 Insanity Coming</source>
        <translation>&amp;7 Vansinnet närmar sig</translation>
    </message>
    <message>
        <source>&amp;8 So What ?..</source>
        <translation>&amp;8 Än sen?..</translation>
    </message>
    <message>
        <source>&amp;9 Madness</source>
        <translation>&amp;9 Galenskap</translation>
    </message>
    <message>
        <source>1&amp;0 Sanitarium</source>
        <translation>1&amp;0 Dårhuset</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Copyright © Venmoor. All rights reserved.</source>
        <translation>© Venmoor. Alla rättigheter förbehållna.</translation>
    </message>
    <message>
        <source>Built on the classic game of falling</source>
        <extracomment>The first of two lines of one sentence in the About box; each line must fit the box.</extracomment>
        <translation>Efter det klassiska spelet med fallande</translation>
    </message>
    <message>
        <source>blocks that fill and clear whole rows.</source>
        <extracomment>The second line of the sentence.</extracomment>
        <translation>bitar som fyller och rensar hela rader.</translation>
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
        <translation>Ett oväntat fel inträffade.</translation>
    </message>
</context>
<context>
    <name>THSForm</name>
    <message>
        <source>High Scores</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Headings of the table&apos;s columns: the player&apos;s name, the starting and the ending level, the rows cleared and the score. Each has a fixed width, little more than the English word&apos;s.</extracomment>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Slut</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Rader</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Poäng</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>A button 75 pixels wide, as are the dialogs&apos; OK and Cancel.</extracomment>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The ten best games: name, starting level, ending level, rows cleared and score</source>
        <translation>De tio bästa spelen: namn, startnivå, slutnivå, rensade rader och poäng</translation>
    </message>
    <message>
        <source>Empties the table, after asking</source>
        <translation>Tömmer listan efter bekräftelse</translation>
    </message>
    <message>
        <source>Closes the table</source>
        <translation>Stänger listan</translation>
    </message>
    <message>
        <source>Clear High Scores?</source>
        <translation>Rensa rekorden?</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>square</source>
        <extracomment>The piece of 2 by 2 cells, as a screen reader names the next piece.</extracomment>
        <translation>kvadrat</translation>
    </message>
    <message>
        <source>bar</source>
        <extracomment>The piece of four cells in a row, as a screen reader names the next piece.</extracomment>
        <translation>stång</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Förhandsvisning</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>The heading over the next piece, in a fixed width as narrow as the English word.</extracomment>
        <translation>Sen</translation>
    </message>
    <message>
        <source>The piece that falls after the current one</source>
        <translation>Biten som faller efter den nuvarande</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <extracomment>A screen reader&apos;s name of the next-piece picture; %1 is the piece&apos;s name.</extracomment>
        <translation>Nästa: %1</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The headings beside the well each have a fixed width, about that of the English word in the game&apos;s bold font: a longer word is cut off.</extracomment>
        <translation>P.</translation>
    </message>
    <message>
        <source>Points scored in this game</source>
        <translation>Poäng i det här spelet</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivå</translation>
    </message>
    <message>
        <source>Level of this game, 1 to 10: the higher, the faster the pieces fall</source>
        <translation>Nivå i det här spelet, 1 till 10: ju högre, desto snabbare faller bitarna</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Rad.</translation>
    </message>
    <message>
        <source>Rows cleared in this game</source>
        <translation>Rensade rader i det här spelet</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Best score in the table of the ten best games</source>
        <translation>Bästa poäng i listan över de tio bästa spelen</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Spelet är slut</translation>
    </message>
    <message>
        <source>The game has ended: F2 starts a new one</source>
        <translation>Spelet är slut: F2 startar ett nytt</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausat</translation>
    </message>
    <message>
        <source>The game is paused: F3 goes on</source>
        <translation>Spelet är pausat: F3 fortsätter</translation>
    </message>
</context>
<context>
    <name>TNewScoreForm</name>
    <message>
        <source>You have entered Top Ten !</source>
        <extracomment>Fits a width of 154 pixels, as &quot;Enter your name&quot; fits 94, in the game&apos;s bold font.</extracomment>
        <translation>Du är bland de tio bästa!</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Skriv ditt namn</translation>
    </message>
    <message>
        <source>Your name in the table of the ten best games; Enter keeps it</source>
        <translation>Ditt namn i listan över de tio bästa spelen; Enter sparar det</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>Det gick inte att läsa %1: %2</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Inte en vanlig fil</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Det gick inte att skapa nyckeln %1</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>Det gick inte att skriva %1: %2</translation>
    </message>
</context>
<context>
    <name>TSTAKKO</name>
    <message>
        <source>The color line must be different than BackGroundColor...</source>
        <translation>Linjens färg måste skilja sig från BackGroundColor...</translation>
    </message>
    <message>
        <source>This is a Read-Only Property...</source>
        <translation>Det här är en skrivskyddad egenskap...</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa bit</translation>
    </message>
    <message>
        <source>There is only 15 [1..15] kind of pieces...</source>
        <translation>Det finns bara 15 [1..15] sorters bitar...</translation>
    </message>
    <message>
        <source>Value out of range...</source>
        <translation>Värdet är utanför intervallet...</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>&amp;Open Stakko</source>
        <translation>&amp;Öppna Stakko</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Avsluta</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Stakko is kept up to date by the system&apos;s package manager.</source>
        <translation>Stakko hålls uppdaterat av systemets pakethanterare.</translation>
    </message>
    <message>
        <source>No connection could be established.
Check that you are connected to the Internet.</source>
        <translation>Ingen anslutning kunde upprättas.
Kontrollera att du är ansluten till internet.</translation>
    </message>
    <message>
        <source>Your version is up to date.</source>
        <translation>Din version är aktuell.</translation>
    </message>
    <message>
        <source>An update is available. Would you like to download it?</source>
        <translation>Det finns en uppdatering. Vill du ladda ner den?</translation>
    </message>
</context>
</TS>
