<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Uso: %1 [opciones]</translation>
    </message>
    <message>
        <source>%1, a falling-block puzzle game.</source>
        <translation>%1, un juego de puzle de bloques que caen.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Opciones:</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform and -display, are passed on to Qt.</source>
        <translation>Las opciones propias de Qt, como -platform y -display, se pasan a Qt.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Muestra esta ayuda y sale.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Muestra la versión y sale.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado: «%1».</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nueva partida</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pausa</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Mejores puntuaciones...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>GamesPage</name>
    <message>
        <source>No web browser could be started to show the games page.
Its address is %1</source>
        <translation>No se pudo abrir ningún navegador web para mostrar la página de juegos.
Su dirección es %1</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>&amp;Buscar actualizaciones</translation>
    </message>
    <message>
        <source>&amp;About Stakko</source>
        <translation>&amp;Acerca de Stakko</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>This page is not part of the help.</source>
        <translation>Esta página no forma parte de la ayuda.</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <extracomment>The help window&apos;s title; %1 is the game&apos;s name.</extracomment>
        <translation>Ayuda de %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>The help file could not be found:
%1</source>
        <translation>No se encontró el archivo de ayuda:
%1</translation>
    </message>
    <message>
        <source>No help topic is mapped to context number %1.</source>
        <translation>No hay ningún tema de ayuda asociado al número de contexto %1.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Juego</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ayuda</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Sonido</translation>
    </message>
    <message>
        <source>Piece Pre&amp;view</source>
        <translation>&amp;Vista previa de la pieza</translation>
    </message>
    <message>
        <source>&amp;Minimize to Tray</source>
        <translation>&amp;Minimizar a la bandeja</translation>
    </message>
    <message>
        <source>Starting &amp;Level</source>
        <translation>&amp;Nivel inicial</translation>
    </message>
    <message>
        <source>Starting &amp;Rows</source>
        <translation>&amp;Filas iniciales</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <translation>&amp;Tamaño</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Some of the options and high scores in %1 could not be read.</source>
        <translation>No se pudieron leer algunas de las opciones y mejores puntuaciones de %1.</translation>
    </message>
    <message>
        <source>No options or high scores could be read from %1.</source>
        <translation>No se pudo leer ninguna opción ni puntuación de %1.</translation>
    </message>
    <message>
        <source>, and the file could not be kept aside (%1). It is left as it is: options and scores cannot be kept this time.</source>
        <extracomment>Follows &quot;Some of the options and high scores in %1 could not be read.&quot; or &quot;No options or high scores could be read from %1.&quot;, whose full stop is taken off.</extracomment>
        <translation>, y no se pudo apartar el archivo (%1). Se deja tal como está: esta vez no se pueden guardar las opciones ni las puntuaciones.</translation>
    </message>
    <message>
        <source> The file is kept as it was in %1.</source>
        <translation> El archivo se conserva tal como estaba en %1.</translation>
    </message>
    <message>
        <source> It is larger than %1 MiB: only its first %1 MiB were read, and only they are in the copy.</source>
        <translation> Ocupa más de %1 MiB: solo se leyeron sus primeros %1 MiB, y solo ellos están en la copia.</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which holds no options or high scores of the game. That file is left as it is; when the game ends, its options and scores are kept in a file of their own in place of the link.</source>
        <translation>%1 es un enlace a %2, que no contiene opciones ni puntuaciones del juego. Ese archivo se deja tal como está; cuando termine el juego, sus opciones y puntuaciones se guardarán en un archivo propio en lugar del enlace.</translation>
    </message>
    <message>
        <source>%1. Options and scores cannot be kept this time.</source>
        <extracomment>%1 is the reason the file could not be read, without its full stop.</extracomment>
        <translation>%1. Esta vez no se pueden guardar las opciones ni las puntuaciones.</translation>
    </message>
    <message>
        <source>Failed to open key %1 (%2)</source>
        <translation>No se pudo abrir la clave %1 (%2)</translation>
    </message>
    <message>
        <source>%1 was changed while the game was running. It is kept as it was in %2, and the options and high scores of this game are saved in its place.</source>
        <translation>%1 se modificó mientras el juego estaba abierto. El archivo se conserva tal como estaba en %2, y las opciones y mejores puntuaciones de este juego se guardan en su lugar.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 no es una carpeta</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 pertenece a otro usuario</translation>
    </message>
    <message>
        <source>%1 is open to other users</source>
        <translation>%1 está abierta a otros usuarios</translation>
    </message>
    <message>
        <source>%1: the name is too long</source>
        <translation>%1: el nombre es demasiado largo</translation>
    </message>
    <message>
        <source>no folder given</source>
        <translation>no se indicó ninguna carpeta</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>XDG_RUNTIME_DIR no está definida</translation>
    </message>
    <message>
        <source>%1 cannot start: %2: %3</source>
        <translation>%1 no puede iniciarse: %2: %3</translation>
    </message>
    <message>
        <source>%1 is already running but does not respond.</source>
        <translation>%1 ya se está ejecutando, pero no responde.</translation>
    </message>
    <message>
        <source>%1 found no private folder for the socket through which a later start brings it to the front (%2).</source>
        <translation>%1 no encontró ninguna carpeta privada para el socket por el que un inicio posterior lo trae al frente (%2).</translation>
    </message>
    <message>
        <source>%1 is already running with the same settings, but this start cannot reach it to bring it to the front. Switch to the running game, or end it and start again.</source>
        <translation>%1 ya se está ejecutando con la misma configuración, pero este inicio no puede alcanzarlo para traerlo al frente. Cambie al juego en curso, o ciérrelo y vuelva a iniciarlo.</translation>
    </message>
</context>
<context>
    <name>SizeMenu</name>
    <message>
        <source>&amp;Small</source>
        <translation>&amp;Pequeño</translation>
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
        <translation>&amp;1 Bebé</translation>
    </message>
    <message>
        <source>&amp;2 Little Fella</source>
        <translation>&amp;2 Chiquitín</translation>
    </message>
    <message>
        <source>&amp;3 Big Child</source>
        <translation>&amp;3 Niño grande</translation>
    </message>
    <message>
        <source>&amp;4 It&apos;s Easy</source>
        <translation>&amp;4 Pan comido</translation>
    </message>
    <message>
        <source>&amp;5 Never Mind</source>
        <translation>&amp;5 Da igual</translation>
    </message>
    <message>
        <source>&amp;6 I&apos;m Powerful !</source>
        <translation>&amp;6 ¡Soy poderoso!</translation>
    </message>
    <message>
        <source>&amp;7 Insanity Coming</source>
        <translation>&amp;7 Llega la locura</translation>
    </message>
    <message>
        <source>&amp;8 So What ?..</source>
        <translation>&amp;8 ¿Y qué...?</translation>
    </message>
    <message>
        <source>&amp;9 Madness</source>
        <translation>&amp;9 Locura</translation>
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
        <translation>© Venmoor. Derechos reservados.</translation>
    </message>
    <message>
        <source>Built on the classic game of falling</source>
        <extracomment>The first of two lines of one sentence in the About box; each line must fit the box.</extracomment>
        <translation>Basado en el clásico juego de bloques</translation>
    </message>
    <message>
        <source>blocks that fill and clear whole rows.</source>
        <extracomment>The second line of the sentence.</extracomment>
        <translation>que caen, llenan filas y las eliminan.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Se ha producido un error inesperado.</translation>
    </message>
</context>
<context>
    <name>THSForm</name>
    <message>
        <source>High Scores</source>
        <translation>Mejores puntuaciones</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Headings of the table&apos;s columns: the player&apos;s name, the starting and the ending level, the rows cleared and the score. Each has a fixed width, little more than the English word&apos;s.</extracomment>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>A button 75 pixels wide, as are the dialogs&apos; OK and Cancel.</extracomment>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The ten best games: name, starting level, ending level, rows cleared and score</source>
        <translation>Las diez mejores partidas: nombre, nivel inicial, nivel final, filas completadas y puntuación</translation>
    </message>
    <message>
        <source>Empties the table, after asking</source>
        <translation>Vacía la tabla, tras preguntar</translation>
    </message>
    <message>
        <source>Closes the table</source>
        <translation>Cierra la tabla</translation>
    </message>
    <message>
        <source>Clear High Scores?</source>
        <translation>¿Borrar las mejores puntuaciones?</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>square</source>
        <extracomment>The piece of 2 by 2 cells, as a screen reader names the next piece.</extracomment>
        <translation>cuadrado</translation>
    </message>
    <message>
        <source>bar</source>
        <extracomment>The piece of four cells in a row, as a screen reader names the next piece.</extracomment>
        <translation>barra</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>The heading over the next piece, in a fixed width as narrow as the English word.</extracomment>
        <translation>Sig.</translation>
    </message>
    <message>
        <source>The piece that falls after the current one</source>
        <translation>La pieza que cae después de la actual</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <extracomment>A screen reader&apos;s name of the next-piece picture; %1 is the piece&apos;s name.</extracomment>
        <translation>Siguiente: %1</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The headings beside the well each have a fixed width, about that of the English word in the game&apos;s bold font: a longer word is cut off.</extracomment>
        <translation>Pts.</translation>
    </message>
    <message>
        <source>Points scored in this game</source>
        <translation>Puntos conseguidos en esta partida</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>Level of this game, 1 to 10: the higher, the faster the pieces fall</source>
        <translation>Nivel de esta partida, del 1 al 10: cuanto más alto, más rápido caen las piezas</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source>Rows cleared in this game</source>
        <translation>Filas completadas en esta partida</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Récord</translation>
    </message>
    <message>
        <source>Best score in the table of the ten best games</source>
        <translation>Mejor puntuación de la tabla de las diez mejores partidas</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Fin de la partida</translation>
    </message>
    <message>
        <source>The game has ended: F2 starts a new one</source>
        <translation>La partida ha terminado: F2 empieza una nueva</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>The game is paused: F3 goes on</source>
        <translation>La partida está en pausa: F3 la reanuda</translation>
    </message>
</context>
<context>
    <name>TNewScoreForm</name>
    <message>
        <source>You have entered Top Ten !</source>
        <extracomment>Fits a width of 154 pixels, as &quot;Enter your name&quot; fits 94, in the game&apos;s bold font.</extracomment>
        <translation>¡Entre los diez mejores!</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Your name in the table of the ten best games; Enter keeps it</source>
        <translation>Tu nombre en la tabla de las diez mejores partidas; Intro lo guarda</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>No se pudo leer %1: %2</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>No se pudo crear la clave %1</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>No se pudo escribir %1: %2</translation>
    </message>
</context>
<context>
    <name>TSTAKKO</name>
    <message>
        <source>The color line must be different than BackGroundColor...</source>
        <translation>El color de la línea debe ser distinto de BackGroundColor...</translation>
    </message>
    <message>
        <source>This is a Read-Only Property...</source>
        <translation>Esta propiedad es de solo lectura...</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>There is only 15 [1..15] kind of pieces...</source>
        <translation>Solo hay 15 tipos de piezas [1..15]...</translation>
    </message>
    <message>
        <source>Value out of range...</source>
        <translation>Valor fuera de rango...</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>&amp;Open Stakko</source>
        <translation>&amp;Abrir Stakko</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Stakko is kept up to date by the system&apos;s package manager.</source>
        <translation>El gestor de paquetes del sistema mantiene Stakko actualizado.</translation>
    </message>
    <message>
        <source>No connection could be established.
Check that you are connected to the Internet.</source>
        <translation>No se pudo establecer la conexión.
Comprueba que estás conectado a Internet.</translation>
    </message>
    <message>
        <source>Your version is up to date.</source>
        <translation>Tu versión está actualizada.</translation>
    </message>
    <message>
        <source>An update is available. Would you like to download it?</source>
        <translation>Hay una actualización disponible. ¿Quieres descargarla?</translation>
    </message>
</context>
</TS>
