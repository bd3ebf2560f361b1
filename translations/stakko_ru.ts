<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Использование: %1 [параметры]</translation>
    </message>
    <message>
        <source>%1, a falling-block puzzle game.</source>
        <translation>%1 — головоломка с падающими фигурами.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметры:</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform and -display, are passed on to Qt.</source>
        <translation>Собственные параметры Qt, например -platform и -display, передаются Qt.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показать эту справку и выйти.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Показать версию и выйти.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неожиданный аргумент «%1».</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Новая игра</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Пауза</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Рекорды...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
</context>
<context>
    <name>GamesPage</name>
    <message>
        <source>No web browser could be started to show the games page.
Its address is %1</source>
        <translation>Не удалось запустить веб-браузер, чтобы открыть страницу игр.
Её адрес: %1</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Содержание</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Проверить о&amp;бновления</translation>
    </message>
    <message>
        <source>&amp;About Stakko</source>
        <translation>&amp;О программе Stakko</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>This page is not part of the help.</source>
        <translation>Эта страница не входит в справку.</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <extracomment>The help window&apos;s title; %1 is the game&apos;s name.</extracomment>
        <translation>Справка %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Содержание</translation>
    </message>
    <message>
        <source>The help file could not be found:
%1</source>
        <translation>Файл справки не найден:
%1</translation>
    </message>
    <message>
        <source>No help topic is mapped to context number %1.</source>
        <translation>Контекстному номеру %1 не сопоставлен ни один раздел справки.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметры</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Звук</translation>
    </message>
    <message>
        <source>Piece Pre&amp;view</source>
        <translation>&amp;Показ следующей фигуры</translation>
    </message>
    <message>
        <source>&amp;Minimize to Tray</source>
        <translation>Сворачивать в о&amp;бласть уведомлений</translation>
    </message>
    <message>
        <source>Starting &amp;Level</source>
        <translation>&amp;Начальный уровень</translation>
    </message>
    <message>
        <source>Starting &amp;Rows</source>
        <translation>Начальные &amp;ряды</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <translation>Раз&amp;мер</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Some of the options and high scores in %1 could not be read.</source>
        <translation>Часть параметров и рекордов в %1 прочитать не удалось.</translation>
    </message>
    <message>
        <source>No options or high scores could be read from %1.</source>
        <translation>Из %1 не удалось прочитать ни параметров, ни рекордов.</translation>
    </message>
    <message>
        <source>, and the file could not be kept aside (%1). It is left as it is: options and scores cannot be kept this time.</source>
        <extracomment>Follows &quot;Some of the options and high scores in %1 could not be read.&quot; or &quot;No options or high scores could be read from %1.&quot;, whose full stop is taken off.</extracomment>
        <translation>, а сохранить копию файла не удалось (%1). Файл оставлен как есть: параметры и рекорды на этот раз сохранить нельзя.</translation>
    </message>
    <message>
        <source> The file is kept as it was in %1.</source>
        <translation> Файл в прежнем виде сохранён в %1.</translation>
    </message>
    <message>
        <source> It is larger than %1 MiB: only its first %1 MiB were read, and only they are in the copy.</source>
        <translation> Он больше %1 МиБ: прочитаны только первые %1 МиБ, и в копии есть только они.</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which holds no options or high scores of the game. That file is left as it is; when the game ends, its options and scores are kept in a file of their own in place of the link.</source>
        <translation>%1 — ссылка на %2, где нет ни параметров, ни рекордов игры. Тот файл оставлен как есть; когда игра завершится, её параметры и рекорды будут сохранены в отдельном файле на месте ссылки.</translation>
    </message>
    <message>
        <source>%1. Options and scores cannot be kept this time.</source>
        <extracomment>%1 is the reason the file could not be read, without its full stop.</extracomment>
        <translation>%1. Параметры и рекорды на этот раз сохранить нельзя.</translation>
    </message>
    <message>
        <source>Failed to open key %1 (%2)</source>
        <translation>Не удалось открыть раздел %1 (%2)</translation>
    </message>
    <message>
        <source>%1 was changed while the game was running. It is kept as it was in %2, and the options and high scores of this game are saved in its place.</source>
        <translation>%1 был изменён, пока шла игра. Файл в прежнем виде сохранён в %2, а параметры и рекорды этой игры записаны на его место.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 — не папка</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 принадлежит другому пользователю</translation>
    </message>
    <message>
        <source>%1 is open to other users</source>
        <translation>%1 открыта для других пользователей</translation>
    </message>
    <message>
        <source>%1: the name is too long</source>
        <translation>%1: слишком длинное имя</translation>
    </message>
    <message>
        <source>no folder given</source>
        <translation>папка не указана</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>переменная XDG_RUNTIME_DIR не задана</translation>
    </message>
    <message>
        <source>%1 cannot start: %2: %3</source>
        <translation>Не удаётся запустить %1: %2: %3</translation>
    </message>
    <message>
        <source>%1 is already running but does not respond.</source>
        <translation>Игра %1 уже запущена, но не отвечает.</translation>
    </message>
    <message>
        <source>%1 found no private folder for the socket through which a later start brings it to the front (%2).</source>
        <translation>%1 не нашла личной папки для сокета, через который следующий запуск выводит игру на передний план (%2).</translation>
    </message>
    <message>
        <source>%1 is already running with the same settings, but this start cannot reach it to bring it to the front. Switch to the running game, or end it and start again.</source>
        <translation>%1 уже запущена с теми же настройками, но этот запуск не может до неё достучаться, чтобы вывести её на передний план. Перейдите к запущенной игре или закройте её и запустите снова.</translation>
    </message>
</context>
<context>
    <name>SizeMenu</name>
    <message>
        <source>&amp;Small</source>
        <translation>&amp;Маленький</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Обычный</translation>
    </message>
    <message>
        <source>&amp;Large</source>
        <translation>&amp;Большой</translation>
    </message>
</context>
<context>
    <name>StartingLevelMenu</name>
    <message>
        <source>&amp;1 Baby</source>
        <extracomment>The starting levels, from the slowest to the fastest, each a joke on how hard it is. The level&apos;s number comes first and is its access key.</extracomment>
        <translation>&amp;1 Малыш</translation>
    </message>
    <message>
        <source>&amp;2 Little Fella</source>
        <translation>&amp;2 Карапуз</translation>
    </message>
    <message>
        <source>&amp;3 Big Child</source>
        <translation>&amp;3 Большой ребёнок</translation>
    </message>
    <message>
        <source>&amp;4 It&apos;s Easy</source>
        <translation>&amp;4 Это легко</translation>
    </message>
    <message>
        <source>&amp;5 Never Mind</source>
        <translation>&amp;5 Не беда</translation>
    </message>
    <message>
        <source>&amp;6 I&apos;m Powerful !</source>
        <translation>&amp;6 Я всемогущ!</translation>
    </message>
    <message>
        <source>&amp;7 Insanity Coming</source>
        <translation>&amp;7 Близится безумие</translation>
    </message>
    <message>
        <source>&amp;8 So What ?..</source>
        <translation>&amp;8 И что?..</translation>
    </message>
    <message>
        <source>&amp;9 Madness</source>
        <translation>&amp;9 Сумасшествие</translation>
    </message>
    <message>
        <source>1&amp;0 Sanitarium</source>
        <translation>1&amp;0 Дурдом</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Copyright © Venmoor. All rights reserved.</source>
        <translation>© Venmoor. Все права защищены.</translation>
    </message>
    <message>
        <source>Built on the classic game of falling</source>
        <extracomment>The first of two lines of one sentence in the About box; each line must fit the box.</extracomment>
        <translation>По мотивам классики: фигуры падают,</translation>
    </message>
    <message>
        <source>blocks that fill and clear whole rows.</source>
        <extracomment>The second line of the sentence.</extracomment>
        <translation>заполняют ряды, и те исчезают.</translation>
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
        <translation>Произошла непредвиденная ошибка.</translation>
    </message>
</context>
<context>
    <name>THSForm</name>
    <message>
        <source>High Scores</source>
        <translation>Рекорды</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Headings of the table&apos;s columns: the player&apos;s name, the starting and the ending level, the rows cleared and the score. Each has a fixed width, little more than the English word&apos;s.</extracomment>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Кон.</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Ряды</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>A button 75 pixels wide, as are the dialogs&apos; OK and Cancel.</extracomment>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The ten best games: name, starting level, ending level, rows cleared and score</source>
        <translation>Десять лучших игр: имя, начальный уровень, конечный уровень, убранные ряды и очки</translation>
    </message>
    <message>
        <source>Empties the table, after asking</source>
        <translation>Очищает таблицу после подтверждения</translation>
    </message>
    <message>
        <source>Closes the table</source>
        <translation>Закрывает таблицу</translation>
    </message>
    <message>
        <source>Clear High Scores?</source>
        <translation>Очистить рекорды?</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>square</source>
        <extracomment>The piece of 2 by 2 cells, as a screen reader names the next piece.</extracomment>
        <translation>квадрат</translation>
    </message>
    <message>
        <source>bar</source>
        <extracomment>The piece of four cells in a row, as a screen reader names the next piece.</extracomment>
        <translation>палка</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>The heading over the next piece, in a fixed width as narrow as the English word.</extracomment>
        <translation>Дал.</translation>
    </message>
    <message>
        <source>The piece that falls after the current one</source>
        <translation>Фигура, которая упадёт после текущей</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <extracomment>A screen reader&apos;s name of the next-piece picture; %1 is the piece&apos;s name.</extracomment>
        <translation>Следующая: %1</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The headings beside the well each have a fixed width, about that of the English word in the game&apos;s bold font: a longer word is cut off.</extracomment>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Points scored in this game</source>
        <translation>Очки, набранные в этой игре</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Ур.</translation>
    </message>
    <message>
        <source>Level of this game, 1 to 10: the higher, the faster the pieces fall</source>
        <translation>Уровень этой игры, от 1 до 10: чем выше, тем быстрее падают фигуры</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Ряд.</translation>
    </message>
    <message>
        <source>Rows cleared in this game</source>
        <translation>Ряды, убранные в этой игре</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Рекорд</translation>
    </message>
    <message>
        <source>Best score in the table of the ten best games</source>
        <translation>Больше всего очков в таблице десяти лучших игр</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Игра окончена</translation>
    </message>
    <message>
        <source>The game has ended: F2 starts a new one</source>
        <translation>Игра окончена: F2 начинает новую</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>The game is paused: F3 goes on</source>
        <translation>Игра на паузе: F3 продолжает её</translation>
    </message>
</context>
<context>
    <name>TNewScoreForm</name>
    <message>
        <source>You have entered Top Ten !</source>
        <extracomment>Fits a width of 154 pixels, as &quot;Enter your name&quot; fits 94, in the game&apos;s bold font.</extracomment>
        <translation>Вы в первой десятке!</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Введите имя</translation>
    </message>
    <message>
        <source>Your name in the table of the ten best games; Enter keeps it</source>
        <translation>Ваше имя в таблице десяти лучших игр; Enter сохраняет его</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>Не удалось прочитать %1: %2</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Это не обычный файл</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Не удалось создать раздел %1</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
</context>
<context>
    <name>TSTAKKO</name>
    <message>
        <source>This is a Read-Only Property...</source>
        <translation>Это свойство только для чтения...</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следующая фигура</translation>
    </message>
    <message>
        <source>There is only 15 [1..15] kind of pieces...</source>
        <translation>Существует только 15 [1..15] видов фигур...</translation>
    </message>
    <message>
        <source>Value out of range...</source>
        <translation>Значение вне допустимого диапазона...</translation>
    </message>
    <message>
        <source>The color line must be different than BackGroundColor...</source>
        <translation>Цвет линий должен отличаться от BackGroundColor...</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>&amp;Open Stakko</source>
        <translation>&amp;Открыть Stakko</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Выход</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Stakko is kept up to date by the system&apos;s package manager.</source>
        <translation>Stakko обновляется системным менеджером пакетов.</translation>
    </message>
    <message>
        <source>No connection could be established.
Check that you are connected to the Internet.</source>
        <translation>Не удалось установить соединение.
Проверьте подключение к Интернету.</translation>
    </message>
    <message>
        <source>Your version is up to date.</source>
        <translation>У вас последняя версия.</translation>
    </message>
    <message>
        <source>An update is available. Would you like to download it?</source>
        <translation>Доступно обновление. Хотите его скачать?</translation>
    </message>
</context>
</TS>
