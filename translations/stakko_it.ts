<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opzioni]</translation>
    </message>
    <message>
        <source>%1, a falling-block puzzle game.</source>
        <translation>%1, un rompicapo a blocchi che cadono.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opzioni:</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform and -display, are passed on to Qt.</source>
        <translation>Le opzioni proprie di Qt, come -platform e -display, vengono passate a Qt.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra questo aiuto ed esce.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra la versione ed esce.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argomento inatteso «%1».</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuova partita</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Migliori punteggi...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
</context>
<context>
    <name>GamesPage</name>
    <message>
        <source>No web browser could be started to show the games page.
Its address is %1</source>
        <translation>Impossibile avviare un browser web per mostrare la pagina dei giochi.
Il suo indirizzo è %1</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommario</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>&amp;Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>&amp;About Stakko</source>
        <translation>&amp;Informazioni su Stakko</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>This page is not part of the help.</source>
        <translation>Questa pagina non fa parte della guida.</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <extracomment>The help window&apos;s title; %1 is the game&apos;s name.</extracomment>
        <translation>Guida di %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>The help file could not be found:
%1</source>
        <translation>Impossibile trovare il file della guida:
%1</translation>
    </message>
    <message>
        <source>No help topic is mapped to context number %1.</source>
        <translation>Nessun argomento della guida corrisponde al numero di contesto %1.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Partita</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Suono</translation>
    </message>
    <message>
        <source>Piece Pre&amp;view</source>
        <translation>&amp;Anteprima del pezzo</translation>
    </message>
    <message>
        <source>&amp;Minimize to Tray</source>
        <translation>Riduci nell&apos;area di &amp;notifica</translation>
    </message>
    <message>
        <source>Starting &amp;Level</source>
        <translation>&amp;Livello iniziale</translation>
    </message>
    <message>
        <source>Starting &amp;Rows</source>
        <translation>&amp;Righe iniziali</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <translation>&amp;Dimensione</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Some of the options and high scores in %1 could not be read.</source>
        <translation>Non è stato possibile leggere alcune delle opzioni e dei migliori punteggi in %1.</translation>
    </message>
    <message>
        <source>No options or high scores could be read from %1.</source>
        <translation>Non è stato possibile leggere alcuna opzione né alcun punteggio da %1.</translation>
    </message>
    <message>
        <source>, and the file could not be kept aside (%1). It is left as it is: options and scores cannot be kept this time.</source>
        <extracomment>Follows &quot;Some of the options and high scores in %1 could not be read.&quot; or &quot;No options or high scores could be read from %1.&quot;, whose full stop is taken off.</extracomment>
        <translation>, e non è stato possibile mettere da parte il file (%1). Il file viene lasciato com&apos;è: questa volta opzioni e punteggi non potranno essere conservati.</translation>
    </message>
    <message>
        <source> The file is kept as it was in %1.</source>
        <translation> Il file è conservato com&apos;era in %1.</translation>
    </message>
    <message>
        <source> It is larger than %1 MiB: only its first %1 MiB were read, and only they are in the copy.</source>
        <translation> Supera i %1 MiB: ne sono stati letti solo i primi %1 MiB, e solo questi sono nella copia.</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which holds no options or high scores of the game. That file is left as it is; when the game ends, its options and scores are kept in a file of their own in place of the link.</source>
        <translation>%1 è un collegamento a %2, che non contiene opzioni né punteggi del gioco. Quel file viene lasciato com&apos;è; alla chiusura del gioco, opzioni e punteggi verranno salvati in un file a parte, al posto del collegamento.</translation>
    </message>
    <message>
        <source>%1. Options and scores cannot be kept this time.</source>
        <extracomment>%1 is the reason the file could not be read, without its full stop.</extracomment>
        <translation>%1. Questa volta opzioni e punteggi non potranno essere conservati.</translation>
    </message>
    <message>
        <source>Failed to open key %1 (%2)</source>
        <translation>Impossibile aprire la chiave %1 (%2)</translation>
    </message>
    <message>
        <source>%1 was changed while the game was running. It is kept as it was in %2, and the options and high scores of this game are saved in its place.</source>
        <translation>%1 è stato modificato mentre il gioco era in corso. Il file è conservato com&apos;era in %2, e le opzioni e i migliori punteggi di questo gioco vengono salvati al suo posto.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 non è una cartella</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 appartiene a un altro utente</translation>
    </message>
    <message>
        <source>%1 is open to other users</source>
        <translation>%1 è accessibile ad altri utenti</translation>
    </message>
    <message>
        <source>%1: the name is too long</source>
        <translation>%1: il nome è troppo lungo</translation>
    </message>
    <message>
        <source>no folder given</source>
        <translation>nessuna cartella indicata</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>XDG_RUNTIME_DIR non è impostata</translation>
    </message>
    <message>
        <source>%1 cannot start: %2: %3</source>
        <translation>%1 non può avviarsi: %2: %3</translation>
    </message>
    <message>
        <source>%1 is already running but does not respond.</source>
        <translation>%1 è già in esecuzione ma non risponde.</translation>
    </message>
    <message>
        <source>%1 found no private folder for the socket through which a later start brings it to the front (%2).</source>
        <translation>%1 non ha trovato alcuna cartella privata per il socket con cui un avvio successivo lo porta in primo piano (%2).</translation>
    </message>
    <message>
        <source>%1 is already running with the same settings, but this start cannot reach it to bring it to the front. Switch to the running game, or end it and start again.</source>
        <translation>%1 è già in esecuzione con le stesse impostazioni, ma questo avvio non può raggiungerlo per portarlo in primo piano. Passa al gioco in corso, oppure chiudilo e avvialo di nuovo.</translation>
    </message>
</context>
<context>
    <name>SizeMenu</name>
    <message>
        <source>&amp;Small</source>
        <translation>&amp;Piccola</translation>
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
        <translation>&amp;1 Bebè</translation>
    </message>
    <message>
        <source>&amp;2 Little Fella</source>
        <translation>&amp;2 Piccoletto</translation>
    </message>
    <message>
        <source>&amp;3 Big Child</source>
        <translation>&amp;3 Bambinone</translation>
    </message>
    <message>
        <source>&amp;4 It&apos;s Easy</source>
        <translation>&amp;4 È facile</translation>
    </message>
    <message>
        <source>&amp;5 Never Mind</source>
        <translation>&amp;5 Niente paura</translation>
    </message>
    <message>
        <source>&amp;6 I&apos;m Powerful !</source>
        <translation>&amp;6 Sono fortissimo!</translation>
    </message>
    <message>
        <source>&amp;7 Insanity Coming</source>
        <translation>&amp;7 Arriva la follia</translation>
    </message>
    <message>
        <source>&amp;8 So What ?..</source>
        <translation>&amp;8 E allora?..</translation>
    </message>
    <message>
        <source>&amp;9 Madness</source>
        <translation>&amp;9 Pazzia</translation>
    </message>
    <message>
        <source>1&amp;0 Sanitarium</source>
        <translation>1&amp;0 Manicomio</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Copyright © Venmoor. All rights reserved.</source>
        <translation>© Venmoor. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>Built on the classic game of falling</source>
        <extracomment>The first of two lines of one sentence in the About box; each line must fit the box.</extracomment>
        <translation>Ispirato al classico gioco di blocchi che</translation>
    </message>
    <message>
        <source>blocks that fill and clear whole rows.</source>
        <extracomment>The second line of the sentence.</extracomment>
        <translation>cadono e completano righe intere.</translation>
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
        <translation>Si è verificato un errore imprevisto.</translation>
    </message>
</context>
<context>
    <name>THSForm</name>
    <message>
        <source>High Scores</source>
        <translation>Migliori punteggi</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Headings of the table&apos;s columns: the player&apos;s name, the starting and the ending level, the rows cleared and the score. Each has a fixed width, little more than the English word&apos;s.</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inizio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Righe</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>A button 75 pixels wide, as are the dialogs&apos; OK and Cancel.</extracomment>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The ten best games: name, starting level, ending level, rows cleared and score</source>
        <translation>Le dieci partite migliori: nome, livello iniziale, livello finale, righe completate e punteggio</translation>
    </message>
    <message>
        <source>Empties the table, after asking</source>
        <translation>Svuota la tabella, dopo una conferma</translation>
    </message>
    <message>
        <source>Closes the table</source>
        <translation>Chiude la tabella</translation>
    </message>
    <message>
        <source>Clear High Scores?</source>
        <translation>Azzerare i migliori punteggi?</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>square</source>
        <extracomment>The piece of 2 by 2 cells, as a screen reader names the next piece.</extracomment>
        <translation>quadrato</translation>
    </message>
    <message>
        <source>bar</source>
        <extracomment>The piece of four cells in a row, as a screen reader names the next piece.</extracomment>
        <translation>barra</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>The heading over the next piece, in a fixed width as narrow as the English word.</extracomment>
        <translation>Poi</translation>
    </message>
    <message>
        <source>The piece that falls after the current one</source>
        <translation>Il pezzo che cadrà dopo quello attuale</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <extracomment>A screen reader&apos;s name of the next-piece picture; %1 is the piece&apos;s name.</extracomment>
        <translation>Prossimo pezzo: %1</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The headings beside the well each have a fixed width, about that of the English word in the game&apos;s bold font: a longer word is cut off.</extracomment>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Points scored in this game</source>
        <translation>Punti ottenuti in questa partita</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Liv.</translation>
    </message>
    <message>
        <source>Level of this game, 1 to 10: the higher, the faster the pieces fall</source>
        <translation>Livello di questa partita, da 1 a 10: più è alto, più i pezzi cadono veloci</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Rig.</translation>
    </message>
    <message>
        <source>Rows cleared in this game</source>
        <translation>Righe completate in questa partita</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Record</translation>
    </message>
    <message>
        <source>Best score in the table of the ten best games</source>
        <translation>Miglior punteggio nella tabella delle dieci partite migliori</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Partita finita</translation>
    </message>
    <message>
        <source>The game has ended: F2 starts a new one</source>
        <translation>La partita è finita: F2 ne inizia una nuova</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>In pausa</translation>
    </message>
    <message>
        <source>The game is paused: F3 goes on</source>
        <translation>La partita è in pausa: F3 la riprende</translation>
    </message>
</context>
<context>
    <name>TNewScoreForm</name>
    <message>
        <source>You have entered Top Ten !</source>
        <extracomment>Fits a width of 154 pixels, as &quot;Enter your name&quot; fits 94, in the game&apos;s bold font.</extracomment>
        <translation>Sei tra i primi dieci!</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Inserisci il nome</translation>
    </message>
    <message>
        <source>Your name in the table of the ten best games; Enter keeps it</source>
        <translation>Il tuo nome nella tabella delle dieci partite migliori; Invio lo conferma</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>Impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Non è un file regolare</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Impossibile creare la chiave %1</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>Impossibile scrivere %1: %2</translation>
    </message>
</context>
<context>
    <name>TSTAKKO</name>
    <message>
        <source>The color line must be different than BackGroundColor...</source>
        <translation>Il colore della riga deve essere diverso da BackGroundColor...</translation>
    </message>
    <message>
        <source>This is a Read-Only Property...</source>
        <translation>Questa proprietà è di sola lettura...</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Prossimo pezzo</translation>
    </message>
    <message>
        <source>There is only 15 [1..15] kind of pieces...</source>
        <translation>Ci sono solo 15 [1..15] tipi di pezzi...</translation>
    </message>
    <message>
        <source>Value out of range...</source>
        <translation>Valore fuori intervallo...</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>&amp;Open Stakko</source>
        <translation>&amp;Apri Stakko</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Stakko is kept up to date by the system&apos;s package manager.</source>
        <translation>Stakko viene mantenuto aggiornato dal gestore dei pacchetti del sistema.</translation>
    </message>
    <message>
        <source>No connection could be established.
Check that you are connected to the Internet.</source>
        <translation>Impossibile stabilire una connessione.
Verifica di essere connesso a Internet.</translation>
    </message>
    <message>
        <source>Your version is up to date.</source>
        <translation>La tua versione è aggiornata.</translation>
    </message>
    <message>
        <source>An update is available. Would you like to download it?</source>
        <translation>È disponibile un aggiornamento. Vuoi scaricarlo?</translation>
    </message>
</context>
</TS>
