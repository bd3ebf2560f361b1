<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Użycie: %1 [opcje]</translation>
    </message>
    <message>
        <source>%1, a falling-block puzzle game.</source>
        <translation>%1 – gra logiczna ze spadającymi klockami.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opcje:</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform and -display, are passed on to Qt.</source>
        <translation>Własne opcje Qt, takie jak -platform i -display, są przekazywane do Qt.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Pokaż tę pomoc i zakończ.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Pokaż wersję i zakończ.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowa gra</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pauza</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>Najlepsze &amp;wyniki...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
</context>
<context>
    <name>GamesPage</name>
    <message>
        <source>No web browser could be started to show the games page.
Its address is %1</source>
        <translation>Nie udało się uruchomić przeglądarki internetowej, aby pokazać stronę z grami.
Jej adres to %1</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Spis treści</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Sprawdź &amp;aktualizacje</translation>
    </message>
    <message>
        <source>&amp;About Stakko</source>
        <translation>&amp;O grze Stakko</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>This page is not part of the help.</source>
        <translation>Ta strona nie należy do pomocy.</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <extracomment>The help window&apos;s title; %1 is the game&apos;s name.</extracomment>
        <translation>Pomoc gry %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Spis treści</translation>
    </message>
    <message>
        <source>The help file could not be found:
%1</source>
        <translation>Nie znaleziono pliku pomocy:
%1</translation>
    </message>
    <message>
        <source>No help topic is mapped to context number %1.</source>
        <translation>Z numerem kontekstu %1 nie jest powiązany żaden temat pomocy.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Pomoc</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Dźwięk</translation>
    </message>
    <message>
        <source>Piece Pre&amp;view</source>
        <translation>Podgląd &amp;klocka</translation>
    </message>
    <message>
        <source>&amp;Minimize to Tray</source>
        <translation>&amp;Minimalizuj do zasobnika</translation>
    </message>
    <message>
        <source>Starting &amp;Level</source>
        <translation>&amp;Poziom początkowy</translation>
    </message>
    <message>
        <source>Starting &amp;Rows</source>
        <translation>&amp;Linie początkowe</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <translation>&amp;Rozmiar</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Some of the options and high scores in %1 could not be read.</source>
        <translation>Nie udało się odczytać części opcji i najlepszych wyników z %1.</translation>
    </message>
    <message>
        <source>No options or high scores could be read from %1.</source>
        <translation>Nie udało się odczytać z %1 żadnych opcji ani najlepszych wyników.</translation>
    </message>
    <message>
        <source>, and the file could not be kept aside (%1). It is left as it is: options and scores cannot be kept this time.</source>
        <extracomment>Follows &quot;Some of the options and high scores in %1 could not be read.&quot; or &quot;No options or high scores could be read from %1.&quot;, whose full stop is taken off.</extracomment>
        <translation>, a pliku nie udało się odłożyć na bok (%1). Pozostaje bez zmian: tym razem opcji i wyników nie można zapisać.</translation>
    </message>
    <message>
        <source> The file is kept as it was in %1.</source>
        <translation> Plik w dotychczasowej postaci został zachowany jako %1.</translation>
    </message>
    <message>
        <source> It is larger than %1 MiB: only its first %1 MiB were read, and only they are in the copy.</source>
        <translation> Jest większy niż %1 MiB: odczytano tylko jego pierwsze %1 MiB i tylko one są w kopii.</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which holds no options or high scores of the game. That file is left as it is; when the game ends, its options and scores are kept in a file of their own in place of the link.</source>
        <translation>%1 jest dowiązaniem do pliku %2, który nie zawiera opcji ani najlepszych wyników gry. Tamten plik pozostaje bez zmian; po zakończeniu gry jej opcje i wyniki zostaną zapisane w osobnym pliku w miejscu dowiązania.</translation>
    </message>
    <message>
        <source>%1. Options and scores cannot be kept this time.</source>
        <extracomment>%1 is the reason the file could not be read, without its full stop.</extracomment>
        <translation>%1. Tym razem opcji i wyników nie można zapisać.</translation>
    </message>
    <message>
        <source>Failed to open key %1 (%2)</source>
        <translation>Nie udało się otworzyć klucza %1 (%2)</translation>
    </message>
    <message>
        <source>%1 was changed while the game was running. It is kept as it was in %2, and the options and high scores of this game are saved in its place.</source>
        <translation>Plik %1 został zmieniony w czasie gry. W dotychczasowej postaci został zachowany jako %2, a opcje i najlepsze wyniki tej gry zapisano na jego miejscu.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 nie jest katalogiem</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 należy do innego użytkownika</translation>
    </message>
    <message>
        <source>%1 is open to other users</source>
        <translation>%1 jest dostępny dla innych użytkowników</translation>
    </message>
    <message>
        <source>%1: the name is too long</source>
        <translation>%1: nazwa jest za długa</translation>
    </message>
    <message>
        <source>no folder given</source>
        <translation>nie podano katalogu</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>zmienna XDG_RUNTIME_DIR nie jest ustawiona</translation>
    </message>
    <message>
        <source>%1 cannot start: %2: %3</source>
        <translation>Nie można uruchomić gry %1: %2: %3</translation>
    </message>
    <message>
        <source>%1 is already running but does not respond.</source>
        <translation>Gra %1 jest już uruchomiona, ale nie odpowiada.</translation>
    </message>
    <message>
        <source>%1 found no private folder for the socket through which a later start brings it to the front (%2).</source>
        <translation>%1 nie znalazł prywatnego folderu na gniazdo, przez które kolejne uruchomienie przywołuje grę na wierzch (%2).</translation>
    </message>
    <message>
        <source>%1 is already running with the same settings, but this start cannot reach it to bring it to the front. Switch to the running game, or end it and start again.</source>
        <translation>%1 już działa z tymi samymi ustawieniami, ale to uruchomienie nie może się z nim połączyć, aby przywołać go na wierzch. Przejdź do działającej gry albo ją zakończ i uruchom ponownie.</translation>
    </message>
</context>
<context>
    <name>SizeMenu</name>
    <message>
        <source>&amp;Small</source>
        <translation>&amp;Mały</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normalny</translation>
    </message>
    <message>
        <source>&amp;Large</source>
        <translation>&amp;Duży</translation>
    </message>
</context>
<context>
    <name>StartingLevelMenu</name>
    <message>
        <source>&amp;1 Baby</source>
        <extracomment>The starting levels, from the slowest to the fastest, each a joke on how hard it is. The level&apos;s number comes first and is its access key.</extracomment>
        <translation>&amp;1 Niemowlak</translation>
    </message>
    <message>
        <source>&amp;2 Little Fella</source>
        <translation>&amp;2 Maluch</translation>
    </message>
    <message>
        <source>&amp;3 Big Child</source>
        <translation>&amp;3 Duże dziecko</translation>
    </message>
    <message>
        <source>&amp;4 It&apos;s Easy</source>
        <translation>&amp;4 To proste</translation>
    </message>
    <message>
        <source>&amp;5 Never Mind</source>
        <translation>&amp;5 Nie ma sprawy</translation>
    </message>
    <message>
        <source>&amp;6 I&apos;m Powerful !</source>
        <translation>&amp;6 Czuję moc!</translation>
    </message>
    <message>
        <source>&amp;7 Insanity Coming</source>
        <translation>&amp;7 Nadciąga szaleństwo</translation>
    </message>
    <message>
        <source>&amp;8 So What ?..</source>
        <translation>&amp;8 No i co?..</translation>
    </message>
    <message>
        <source>&amp;9 Madness</source>
        <translation>&amp;9 Obłęd</translation>
    </message>
    <message>
        <source>1&amp;0 Sanitarium</source>
        <translation>1&amp;0 Wariatkowo</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Copyright © Venmoor. All rights reserved.</source>
        <translation>© Venmoor. Wszelkie prawa zastrzeżone.</translation>
    </message>
    <message>
        <source>Built on the classic game of falling</source>
        <extracomment>The first of two lines of one sentence in the About box; each line must fit the box.</extracomment>
        <translation>Na wzór klasycznej gry, w której klocki</translation>
    </message>
    <message>
        <source>blocks that fill and clear whole rows.</source>
        <extracomment>The second line of the sentence.</extracomment>
        <translation>spadają, wypełniają i usuwają całe linie.</translation>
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
        <translation>Wystąpił nieoczekiwany błąd.</translation>
    </message>
</context>
<context>
    <name>THSForm</name>
    <message>
        <source>High Scores</source>
        <translation>Najlepsze wyniki</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Headings of the table&apos;s columns: the player&apos;s name, the starting and the ending level, the rows cleared and the score. Each has a fixed width, little more than the English word&apos;s.</extracomment>
        <translation>Imię</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wynik</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>A button 75 pixels wide, as are the dialogs&apos; OK and Cancel.</extracomment>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The ten best games: name, starting level, ending level, rows cleared and score</source>
        <translation>Dziesięć najlepszych gier: imię, poziom początkowy, poziom końcowy, usunięte linie i wynik</translation>
    </message>
    <message>
        <source>Empties the table, after asking</source>
        <translation>Czyści tabelę po potwierdzeniu</translation>
    </message>
    <message>
        <source>Closes the table</source>
        <translation>Zamyka tabelę</translation>
    </message>
    <message>
        <source>Clear High Scores?</source>
        <translation>Wyczyścić najlepsze wyniki?</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>square</source>
        <extracomment>The piece of 2 by 2 cells, as a screen reader names the next piece.</extracomment>
        <translation>kwadrat</translation>
    </message>
    <message>
        <source>bar</source>
        <extracomment>The piece of four cells in a row, as a screen reader names the next piece.</extracomment>
        <translation>belka</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>The heading over the next piece, in a fixed width as narrow as the English word.</extracomment>
        <translation>Nast</translation>
    </message>
    <message>
        <source>The piece that falls after the current one</source>
        <translation>Klocek, który spadnie po obecnym</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <extracomment>A screen reader&apos;s name of the next-piece picture; %1 is the piece&apos;s name.</extracomment>
        <translation>Następny: %1</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The headings beside the well each have a fixed width, about that of the English word in the game&apos;s bold font: a longer word is cut off.</extracomment>
        <translation>Pkt</translation>
    </message>
    <message>
        <source>Points scored in this game</source>
        <translation>Punkty zdobyte w tej grze</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Poz</translation>
    </message>
    <message>
        <source>Level of this game, 1 to 10: the higher, the faster the pieces fall</source>
        <translation>Poziom tej gry, od 1 do 10: im wyższy, tym szybciej spadają klocki</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Rows cleared in this game</source>
        <translation>Linie usunięte w tej grze</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Rekord</translation>
    </message>
    <message>
        <source>Best score in the table of the ten best games</source>
        <translation>Najlepszy wynik w tabeli dziesięciu najlepszych gier</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Koniec gry</translation>
    </message>
    <message>
        <source>The game has ended: F2 starts a new one</source>
        <translation>Gra się skończyła: F2 zaczyna nową</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>The game is paused: F3 goes on</source>
        <translation>Gra jest wstrzymana: F3 ją wznawia</translation>
    </message>
</context>
<context>
    <name>TNewScoreForm</name>
    <message>
        <source>You have entered Top Ten !</source>
        <extracomment>Fits a width of 154 pixels, as &quot;Enter your name&quot; fits 94, in the game&apos;s bold font.</extracomment>
        <translation>W pierwszej dziesiątce!</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Podaj swoje imię</translation>
    </message>
    <message>
        <source>Your name in the table of the ten best games; Enter keeps it</source>
        <translation>Twoje imię w tabeli dziesięciu najlepszych gier; Enter je zatwierdza</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>Nie udało się odczytać %1: %2</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>To nie jest zwykły plik</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Nie udało się utworzyć klucza %1</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>Nie udało się zapisać %1: %2</translation>
    </message>
</context>
<context>
    <name>TSTAKKO</name>
    <message>
        <source>This is a Read-Only Property...</source>
        <translation>Ta właściwość jest tylko do odczytu...</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następny klocek</translation>
    </message>
    <message>
        <source>There is only 15 [1..15] kind of pieces...</source>
        <translation>Jest tylko 15 [1..15] rodzajów klocków...</translation>
    </message>
    <message>
        <source>Value out of range...</source>
        <translation>Wartość poza zakresem...</translation>
    </message>
    <message>
        <source>The color line must be different than BackGroundColor...</source>
        <translation>Kolor linii musi się różnić od BackGroundColor...</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>&amp;Open Stakko</source>
        <translation>&amp;Otwórz Stakko</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Za&amp;kończ</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Stakko is kept up to date by the system&apos;s package manager.</source>
        <translation>Gra Stakko jest aktualizowana przez systemowy menedżer pakietów.</translation>
    </message>
    <message>
        <source>No connection could be established.
Check that you are connected to the Internet.</source>
        <translation>Nie udało się nawiązać połączenia.
Sprawdź, czy masz połączenie z internetem.</translation>
    </message>
    <message>
        <source>Your version is up to date.</source>
        <translation>Twoja wersja jest aktualna.</translation>
    </message>
    <message>
        <source>An update is available. Would you like to download it?</source>
        <translation>Dostępna jest aktualizacja. Czy chcesz ją pobrać?</translation>
    </message>
</context>
</TS>
