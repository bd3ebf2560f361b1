<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opções]</translation>
    </message>
    <message>
        <source>%1, a falling-block puzzle game.</source>
        <translation>%1, um jogo de quebra-cabeça de blocos que caem.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opções:</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform and -display, are passed on to Qt.</source>
        <translation>As opções do próprio Qt, como -platform e -display, são repassadas ao Qt.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostra esta ajuda e sai.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostra a versão e sai.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado: “%1”.</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo jogo</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Recordes...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
</context>
<context>
    <name>GamesPage</name>
    <message>
        <source>No web browser could be started to show the games page.
Its address is %1</source>
        <translation>Não foi possível abrir um navegador para mostrar a página de jogos.
O endereço dela é %1</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Conteúdo</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>&amp;Verificar atualizações</translation>
    </message>
    <message>
        <source>&amp;About Stakko</source>
        <translation>&amp;Sobre o Stakko</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>This page is not part of the help.</source>
        <translation>Esta página não faz parte da ajuda.</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <extracomment>The help window&apos;s title; %1 is the game&apos;s name.</extracomment>
        <translation>Ajuda do %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>The help file could not be found:
%1</source>
        <translation>O arquivo de ajuda não foi encontrado:
%1</translation>
    </message>
    <message>
        <source>No help topic is mapped to context number %1.</source>
        <translation>Nenhum tópico de ajuda está associado ao número de contexto %1.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Som</translation>
    </message>
    <message>
        <source>Piece Pre&amp;view</source>
        <translation>&amp;Prévia da peça</translation>
    </message>
    <message>
        <source>&amp;Minimize to Tray</source>
        <translation>&amp;Minimizar para a bandeja</translation>
    </message>
    <message>
        <source>Starting &amp;Level</source>
        <translation>&amp;Nível inicial</translation>
    </message>
    <message>
        <source>Starting &amp;Rows</source>
        <translation>&amp;Linhas iniciais</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <translation>&amp;Tamanho</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Some of the options and high scores in %1 could not be read.</source>
        <translation>Não foi possível ler algumas das opções e dos recordes em %1.</translation>
    </message>
    <message>
        <source>No options or high scores could be read from %1.</source>
        <translation>Não foi possível ler nenhuma opção nem recorde em %1.</translation>
    </message>
    <message>
        <source>, and the file could not be kept aside (%1). It is left as it is: options and scores cannot be kept this time.</source>
        <extracomment>Follows &quot;Some of the options and high scores in %1 could not be read.&quot; or &quot;No options or high scores could be read from %1.&quot;, whose full stop is taken off.</extracomment>
        <translation>, e não foi possível guardar o arquivo à parte (%1). Ele fica como está: desta vez as opções e as pontuações não podem ser salvas.</translation>
    </message>
    <message>
        <source> The file is kept as it was in %1.</source>
        <translation> O arquivo foi guardado como estava em %1.</translation>
    </message>
    <message>
        <source> It is larger than %1 MiB: only its first %1 MiB were read, and only they are in the copy.</source>
        <translation> Ele tem mais de %1 MiB: só os primeiros %1 MiB foram lidos, e só eles estão na cópia.</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which holds no options or high scores of the game. That file is left as it is; when the game ends, its options and scores are kept in a file of their own in place of the link.</source>
        <translation>%1 é um link para %2, que não contém opções nem recordes do jogo. Esse arquivo fica como está; quando o jogo terminar, as opções e as pontuações serão salvas em um arquivo próprio no lugar do link.</translation>
    </message>
    <message>
        <source>%1. Options and scores cannot be kept this time.</source>
        <extracomment>%1 is the reason the file could not be read, without its full stop.</extracomment>
        <translation>%1. Desta vez as opções e as pontuações não podem ser salvas.</translation>
    </message>
    <message>
        <source>Failed to open key %1 (%2)</source>
        <translation>Falha ao abrir a chave %1 (%2)</translation>
    </message>
    <message>
        <source>%1 was changed while the game was running. It is kept as it was in %2, and the options and high scores of this game are saved in its place.</source>
        <translation>%1 foi alterado enquanto o jogo estava aberto. O arquivo foi guardado como estava em %2, e as opções e os recordes deste jogo são salvos no lugar dele.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 não é uma pasta</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 pertence a outro usuário</translation>
    </message>
    <message>
        <source>%1 is open to other users</source>
        <translation>%1 está aberta para outros usuários</translation>
    </message>
    <message>
        <source>%1: the name is too long</source>
        <translation>%1: o nome é longo demais</translation>
    </message>
    <message>
        <source>no folder given</source>
        <translation>nenhuma pasta indicada</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>XDG_RUNTIME_DIR não está definida</translation>
    </message>
    <message>
        <source>%1 cannot start: %2: %3</source>
        <translation>O %1 não pode iniciar: %2: %3</translation>
    </message>
    <message>
        <source>%1 is already running but does not respond.</source>
        <translation>O %1 já está em execução, mas não responde.</translation>
    </message>
    <message>
        <source>%1 found no private folder for the socket through which a later start brings it to the front (%2).</source>
        <translation>O %1 não encontrou nenhuma pasta privada para o socket pelo qual uma inicialização posterior o traz para a frente (%2).</translation>
    </message>
    <message>
        <source>%1 is already running with the same settings, but this start cannot reach it to bring it to the front. Switch to the running game, or end it and start again.</source>
        <translation>O %1 já está em execução com as mesmas configurações, mas esta inicialização não consegue alcançá-lo para trazê-lo para a frente. Mude para o jogo em andamento, ou feche-o e inicie de novo.</translation>
    </message>
</context>
<context>
    <name>SizeMenu</name>
    <message>
        <source>&amp;Small</source>
        <translation>&amp;Pequeno</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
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
        <translation>&amp;1 Bebê</translation>
    </message>
    <message>
        <source>&amp;2 Little Fella</source>
        <translation>&amp;2 Pequenino</translation>
    </message>
    <message>
        <source>&amp;3 Big Child</source>
        <translation>&amp;3 Criançona</translation>
    </message>
    <message>
        <source>&amp;4 It&apos;s Easy</source>
        <translation>&amp;4 Moleza</translation>
    </message>
    <message>
        <source>&amp;5 Never Mind</source>
        <translation>&amp;5 Tanto faz</translation>
    </message>
    <message>
        <source>&amp;6 I&apos;m Powerful !</source>
        <translation>&amp;6 Sou poderoso!</translation>
    </message>
    <message>
        <source>&amp;7 Insanity Coming</source>
        <translation>&amp;7 Lá vem a loucura</translation>
    </message>
    <message>
        <source>&amp;8 So What ?..</source>
        <translation>&amp;8 E daí...?</translation>
    </message>
    <message>
        <source>&amp;9 Madness</source>
        <translation>&amp;9 Loucura</translation>
    </message>
    <message>
        <source>1&amp;0 Sanitarium</source>
        <translation>1&amp;0 Hospício</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Copyright © Venmoor. All rights reserved.</source>
        <translation>© Venmoor. Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>Built on the classic game of falling</source>
        <extracomment>The first of two lines of one sentence in the About box; each line must fit the box.</extracomment>
        <translation>Baseado no clássico jogo de blocos</translation>
    </message>
    <message>
        <source>blocks that fill and clear whole rows.</source>
        <extracomment>The second line of the sentence.</extracomment>
        <translation>que caem e completam linhas inteiras.</translation>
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
        <translation>Ocorreu um erro inesperado.</translation>
    </message>
</context>
<context>
    <name>THSForm</name>
    <message>
        <source>High Scores</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Headings of the table&apos;s columns: the player&apos;s name, the starting and the ending level, the rows cleared and the score. Each has a fixed width, little more than the English word&apos;s.</extracomment>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fim</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lin.</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>A button 75 pixels wide, as are the dialogs&apos; OK and Cancel.</extracomment>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The ten best games: name, starting level, ending level, rows cleared and score</source>
        <translation>As dez melhores partidas: nome, nível inicial, nível final, linhas completadas e pontuação</translation>
    </message>
    <message>
        <source>Empties the table, after asking</source>
        <translation>Esvazia a tabela, depois de perguntar</translation>
    </message>
    <message>
        <source>Closes the table</source>
        <translation>Fecha a tabela</translation>
    </message>
    <message>
        <source>Clear High Scores?</source>
        <translation>Limpar os recordes?</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>square</source>
        <extracomment>The piece of 2 by 2 cells, as a screen reader names the next piece.</extracomment>
        <translation>quadrado</translation>
    </message>
    <message>
        <source>bar</source>
        <extracomment>The piece of four cells in a row, as a screen reader names the next piece.</extracomment>
        <translation>barra</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Prévia</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>The heading over the next piece, in a fixed width as narrow as the English word.</extracomment>
        <translation>Próx</translation>
    </message>
    <message>
        <source>The piece that falls after the current one</source>
        <translation>A peça que cai depois da atual</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <extracomment>A screen reader&apos;s name of the next-piece picture; %1 is the piece&apos;s name.</extracomment>
        <translation>Próxima: %1</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The headings beside the well each have a fixed width, about that of the English word in the game&apos;s bold font: a longer word is cut off.</extracomment>
        <translation>Pts.</translation>
    </message>
    <message>
        <source>Points scored in this game</source>
        <translation>Pontos feitos nesta partida</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nível</translation>
    </message>
    <message>
        <source>Level of this game, 1 to 10: the higher, the faster the pieces fall</source>
        <translation>Nível desta partida, de 1 a 10: quanto mais alto, mais rápido as peças caem</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lin.</translation>
    </message>
    <message>
        <source>Rows cleared in this game</source>
        <translation>Linhas completadas nesta partida</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Recorde</translation>
    </message>
    <message>
        <source>Best score in the table of the ten best games</source>
        <translation>Melhor pontuação da tabela das dez melhores partidas</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Fim de jogo</translation>
    </message>
    <message>
        <source>The game has ended: F2 starts a new one</source>
        <translation>O jogo terminou: F2 começa um novo</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>The game is paused: F3 goes on</source>
        <translation>O jogo está pausado: F3 continua</translation>
    </message>
</context>
<context>
    <name>TNewScoreForm</name>
    <message>
        <source>You have entered Top Ten !</source>
        <extracomment>Fits a width of 154 pixels, as &quot;Enter your name&quot; fits 94, in the game&apos;s bold font.</extracomment>
        <translation>Você entrou no Top 10!</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Digite seu nome</translation>
    </message>
    <message>
        <source>Your name in the table of the ten best games; Enter keeps it</source>
        <translation>Seu nome na tabela das dez melhores partidas; Enter o confirma</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>Falha ao ler %1: %2</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Não é um arquivo comum</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Falha ao criar a chave %1</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>Falha ao gravar %1: %2</translation>
    </message>
</context>
<context>
    <name>TSTAKKO</name>
    <message>
        <source>The color line must be different than BackGroundColor...</source>
        <translation>A cor da linha deve ser diferente de BackGroundColor...</translation>
    </message>
    <message>
        <source>This is a Read-Only Property...</source>
        <translation>Esta é uma propriedade somente leitura...</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próxima</translation>
    </message>
    <message>
        <source>There is only 15 [1..15] kind of pieces...</source>
        <translation>Só existem 15 tipos de peças [1..15]...</translation>
    </message>
    <message>
        <source>Value out of range...</source>
        <translation>Valor fora do intervalo...</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>&amp;Open Stakko</source>
        <translation>&amp;Abrir o Stakko</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Stakko is kept up to date by the system&apos;s package manager.</source>
        <translation>O Stakko é mantido atualizado pelo gerenciador de pacotes do sistema.</translation>
    </message>
    <message>
        <source>No connection could be established.
Check that you are connected to the Internet.</source>
        <translation>Não foi possível estabelecer uma conexão.
Verifique se você está conectado à Internet.</translation>
    </message>
    <message>
        <source>Your version is up to date.</source>
        <translation>Sua versão está atualizada.</translation>
    </message>
    <message>
        <source>An update is available. Would you like to download it?</source>
        <translation>Há uma atualização disponível. Deseja baixá-la?</translation>
    </message>
</context>
</TS>
