<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Použití: %1 [volby]</translation>
    </message>
    <message>
        <source>%1, a falling-block puzzle game.</source>
        <translation>%1, logická hra s padajícími kostkami.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Volby:</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform and -display, are passed on to Qt.</source>
        <translation>Vlastní volby Qt, například -platform a -display, se předávají Qt.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Zobrazit tuto nápovědu a skončit.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Zobrazit verzi a skončit.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Neočekávaný argument „%1“.</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nová hra</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauza</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>Nejlepší &amp;výsledky...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
</context>
<context>
    <name>GamesPage</name>
    <message>
        <source>No web browser could be started to show the games page.
Its address is %1</source>
        <translation>Nepodařilo se spustit webový prohlížeč, který by zobrazil stránku s hrami.
Její adresa je %1</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Obsah</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Zkontrolovat &amp;aktualizace</translation>
    </message>
    <message>
        <source>&amp;About Stakko</source>
        <translation>O &amp;hře Stakko</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>This page is not part of the help.</source>
        <translation>Tato stránka není součástí nápovědy.</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <extracomment>The help window&apos;s title; %1 is the game&apos;s name.</extracomment>
        <translation>Nápověda ke hře %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vpřed</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Obsah</translation>
    </message>
    <message>
        <source>The help file could not be found:
%1</source>
        <translation>Soubor nápovědy nebyl nalezen:
%1</translation>
    </message>
    <message>
        <source>No help topic is mapped to context number %1.</source>
        <translation>K číslu kontextu %1 není přiřazeno žádné téma nápovědy.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Hra</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Možnosti</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Zvuk</translation>
    </message>
    <message>
        <source>Piece Pre&amp;view</source>
        <translation>&amp;Náhled kostky</translation>
    </message>
    <message>
        <source>&amp;Minimize to Tray</source>
        <translation>&amp;Minimalizovat do oznamovací oblasti</translation>
    </message>
    <message>
        <source>Starting &amp;Level</source>
        <translation>&amp;Počáteční úroveň</translation>
    </message>
    <message>
        <source>Starting &amp;Rows</source>
        <translation>Počáteční řa&amp;dy</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <translation>&amp;Velikost</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Some of the options and high scores in %1 could not be read.</source>
        <translation>Některé možnosti a nejlepší výsledky v %1 se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>No options or high scores could be read from %1.</source>
        <translation>Z %1 se nepodařilo načíst žádné možnosti ani nejlepší výsledky.</translation>
    </message>
    <message>
        <source>, and the file could not be kept aside (%1). It is left as it is: options and scores cannot be kept this time.</source>
        <extracomment>Follows &quot;Some of the options and high scores in %1 could not be read.&quot; or &quot;No options or high scores could be read from %1.&quot;, whose full stop is taken off.</extracomment>
        <translation> a soubor se nepodařilo odložit stranou (%1). Zůstává, jak je: možnosti a výsledky tentokrát nelze uložit.</translation>
    </message>
    <message>
        <source> The file is kept as it was in %1.</source>
        <translation> Soubor je v původní podobě uchován v %1.</translation>
    </message>
    <message>
        <source> It is larger than %1 MiB: only its first %1 MiB were read, and only they are in the copy.</source>
        <translation> Je větší než %1 MiB: načteno bylo jen jeho prvních %1 MiB a jen ty obsahuje kopie.</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which holds no options or high scores of the game. That file is left as it is; when the game ends, its options and scores are kept in a file of their own in place of the link.</source>
        <translation>%1 je odkaz na soubor %2, který neobsahuje žádné možnosti ani nejlepší výsledky hry. Ten soubor zůstává, jak je; až hra skončí, uloží se její možnosti a výsledky místo odkazu do vlastního souboru.</translation>
    </message>
    <message>
        <source>%1. Options and scores cannot be kept this time.</source>
        <extracomment>%1 is the reason the file could not be read, without its full stop.</extracomment>
        <translation>%1. Možnosti a výsledky tentokrát nelze uložit.</translation>
    </message>
    <message>
        <source>Failed to open key %1 (%2)</source>
        <translation>Nepodařilo se otevřít klíč %1 (%2)</translation>
    </message>
    <message>
        <source>%1 was changed while the game was running. It is kept as it was in %2, and the options and high scores of this game are saved in its place.</source>
        <translation>Soubor %1 se během hry změnil. V původní podobě je uchován v %2 a možnosti a nejlepší výsledky této hry jsou uloženy na jeho místo.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 není složka</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 patří jinému uživateli</translation>
    </message>
    <message>
        <source>%1 is open to other users</source>
        <translation>%1 je přístupná ostatním uživatelům</translation>
    </message>
    <message>
        <source>%1: the name is too long</source>
        <translation>%1: název je příliš dlouhý</translation>
    </message>
    <message>
        <source>no folder given</source>
        <translation>nebyla zadána žádná složka</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>proměnná XDG_RUNTIME_DIR není nastavena</translation>
    </message>
    <message>
        <source>%1 cannot start: %2: %3</source>
        <translation>%1 nelze spustit: %2: %3</translation>
    </message>
    <message>
        <source>%1 is already running but does not respond.</source>
        <translation>%1 už běží, ale neodpovídá.</translation>
    </message>
    <message>
        <source>%1 found no private folder for the socket through which a later start brings it to the front (%2).</source>
        <translation>%1 nenašel soukromou složku pro soket, přes který ho další spuštění přivede do popředí (%2).</translation>
    </message>
    <message>
        <source>%1 is already running with the same settings, but this start cannot reach it to bring it to the front. Switch to the running game, or end it and start again.</source>
        <translation>%1 už běží se stejným nastavením, ale toto spuštění se k němu nemůže dostat, aby ho přivedlo do popředí. Přepněte se do běžící hry, nebo ji ukončete a spusťte znovu.</translation>
    </message>
</context>
<context>
    <name>SizeMenu</name>
    <message>
        <source>&amp;Small</source>
        <translation>&amp;Malá</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normální</translation>
    </message>
    <message>
        <source>&amp;Large</source>
        <translation>&amp;Velká</translation>
    </message>
</context>
<context>
    <name>StartingLevelMenu</name>
    <message>
        <source>&amp;1 Baby</source>
        <extracomment>The starting levels, from the slowest to the fastest, each a joke on how hard it is. The level&apos;s number comes first and is its access key.</extracomment>
        <translation>&amp;1 Mimino</translation>
    </message>
    <message>
        <source>&amp;2 Little Fella</source>
        <translation>&amp;2 Prcek</translation>
    </message>
    <message>
        <source>&amp;3 Big Child</source>
        <translation>&amp;3 Velké dítě</translation>
    </message>
    <message>
        <source>&amp;4 It&apos;s Easy</source>
        <translation>&amp;4 To je snadné</translation>
    </message>
    <message>
        <source>&amp;5 Never Mind</source>
        <translation>&amp;5 To nic</translation>
    </message>
    <message>
        <source>&amp;6 I&apos;m Powerful !</source>
        <translation>&amp;6 Mám sílu!</translation>
    </message>
    <message>
        <source>&amp;7 Insanity Coming</source>
        <translation>&amp;7 Blíží se šílenství</translation>
    </message>
    <message>
        <source>&amp;8 So What ?..</source>
        <translation>&amp;8 No a co?..</translation>
    </message>
    <message>
        <source>&amp;9 Madness</source>
        <translation>&amp;9 Šílenství</translation>
    </message>
    <message>
        <source>1&amp;0 Sanitarium</source>
        <translation>1&amp;0 Blázinec</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Copyright © Venmoor. All rights reserved.</source>
        <translation>© Venmoor. Všechna práva vyhrazena.</translation>
    </message>
    <message>
        <source>Built on the classic game of falling</source>
        <extracomment>The first of two lines of one sentence in the About box; each line must fit the box.</extracomment>
        <translation>Na motivy klasické hry s padajícími</translation>
    </message>
    <message>
        <source>blocks that fill and clear whole rows.</source>
        <extracomment>The second line of the sentence.</extracomment>
        <translation>kostkami, jež zaplňují a mažou celé řady.</translation>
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
        <translation>Došlo k neočekávané chybě.</translation>
    </message>
</context>
<context>
    <name>THSForm</name>
    <message>
        <source>High Scores</source>
        <translation>Nejlepší výsledky</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Headings of the table&apos;s columns: the player&apos;s name, the starting and the ending level, the rows cleared and the score. Each has a fixed width, little more than the English word&apos;s.</extracomment>
        <translation>Jméno</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Cíl</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Řady</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Skóre</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>A button 75 pixels wide, as are the dialogs&apos; OK and Cancel.</extracomment>
        <translation>Vymazat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The ten best games: name, starting level, ending level, rows cleared and score</source>
        <translation>Deset nejlepších her: jméno, počáteční úroveň, konečná úroveň, odstraněné řady a skóre</translation>
    </message>
    <message>
        <source>Empties the table, after asking</source>
        <translation>Po potvrzení vyprázdní tabulku</translation>
    </message>
    <message>
        <source>Closes the table</source>
        <translation>Zavře tabulku</translation>
    </message>
    <message>
        <source>Clear High Scores?</source>
        <translation>Vymazat nejlepší výsledky?</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>square</source>
        <extracomment>The piece of 2 by 2 cells, as a screen reader names the next piece.</extracomment>
        <translation>čtverec</translation>
    </message>
    <message>
        <source>bar</source>
        <extracomment>The piece of four cells in a row, as a screen reader names the next piece.</extracomment>
        <translation>tyč</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>The heading over the next piece, in a fixed width as narrow as the English word.</extracomment>
        <translation>Pak</translation>
    </message>
    <message>
        <source>The piece that falls after the current one</source>
        <translation>Kostka, která spadne po současné</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <extracomment>A screen reader&apos;s name of the next-piece picture; %1 is the piece&apos;s name.</extracomment>
        <translation>Další: %1</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The headings beside the well each have a fixed width, about that of the English word in the game&apos;s bold font: a longer word is cut off.</extracomment>
        <translation>Skóre</translation>
    </message>
    <message>
        <source>Points scored in this game</source>
        <translation>Body získané v této hře</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Úr.</translation>
    </message>
    <message>
        <source>Level of this game, 1 to 10: the higher, the faster the pieces fall</source>
        <translation>Úroveň této hry, 1 až 10: čím vyšší, tím rychleji kostky padají</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Řady</translation>
    </message>
    <message>
        <source>Rows cleared in this game</source>
        <translation>Řady odstraněné v této hře</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Best score in the table of the ten best games</source>
        <translation>Nejlepší skóre v tabulce deseti nejlepších her</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Konec hry</translation>
    </message>
    <message>
        <source>The game has ended: F2 starts a new one</source>
        <translation>Hra skončila: F2 začne novou</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pozastaveno</translation>
    </message>
    <message>
        <source>The game is paused: F3 goes on</source>
        <translation>Hra je pozastavena: F3 ji obnoví</translation>
    </message>
</context>
<context>
    <name>TNewScoreForm</name>
    <message>
        <source>You have entered Top Ten !</source>
        <extracomment>Fits a width of 154 pixels, as &quot;Enter your name&quot; fits 94, in the game&apos;s bold font.</extracomment>
        <translation>Jste mezi deseti nejlepšími!</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Zadejte jméno</translation>
    </message>
    <message>
        <source>Your name in the table of the ten best games; Enter keeps it</source>
        <translation>Vaše jméno v tabulce deseti nejlepších her; Enter ho potvrdí</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>Nepodařilo se načíst %1: %2</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Není to běžný soubor</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Nepodařilo se vytvořit klíč %1</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>Nepodařilo se zapsat %1: %2</translation>
    </message>
</context>
<context>
    <name>TSTAKKO</name>
    <message>
        <source>This is a Read-Only Property...</source>
        <translation>Tato vlastnost je jen pro čtení...</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další kostka</translation>
    </message>
    <message>
        <source>There is only 15 [1..15] kind of pieces...</source>
        <translation>Existuje jen 15 [1..15] druhů kostek...</translation>
    </message>
    <message>
        <source>Value out of range...</source>
        <translation>Hodnota je mimo rozsah...</translation>
    </message>
    <message>
        <source>The color line must be different than BackGroundColor...</source>
        <translation>Barva čáry se musí lišit od BackGroundColor...</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>&amp;Open Stakko</source>
        <translation>&amp;Otevřít Stakko</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Konec</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Stakko is kept up to date by the system&apos;s package manager.</source>
        <translation>Hru Stakko udržuje aktuální správce balíčků systému.</translation>
    </message>
    <message>
        <source>No connection could be established.
Check that you are connected to the Internet.</source>
        <translation>Nepodařilo se navázat spojení.
Zkontrolujte, zda jste připojeni k internetu.</translation>
    </message>
    <message>
        <source>Your version is up to date.</source>
        <translation>Vaše verze je aktuální.</translation>
    </message>
    <message>
        <source>An update is available. Would you like to download it?</source>
        <translation>Je k dispozici aktualizace. Chcete ji stáhnout?</translation>
    </message>
</context>
</TS>
