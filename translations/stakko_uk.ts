<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Використання: %1 [параметри]</translation>
    </message>
    <message>
        <source>%1, a falling-block puzzle game.</source>
        <translation>%1 — головоломка з фігурами, що падають.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Параметри:</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform and -display, are passed on to Qt.</source>
        <translation>Власні параметри Qt, як-от -platform і -display, передаються Qt.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Показати цю довідку й вийти.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Показати версію й вийти.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Неочікуваний аргумент «%1».</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Нова гра</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Пауза</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Рекорди...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Ви&amp;хід</translation>
    </message>
</context>
<context>
    <name>GamesPage</name>
    <message>
        <source>No web browser could be started to show the games page.
Its address is %1</source>
        <translation>Не вдалося запустити вебпереглядач, щоб відкрити сторінку ігор.
Її адреса: %1</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Зміст</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Перевірити &amp;оновлення</translation>
    </message>
    <message>
        <source>&amp;About Stakko</source>
        <translation>&amp;Про програму Stakko</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>This page is not part of the help.</source>
        <translation>Ця сторінка не належить до довідки.</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <extracomment>The help window&apos;s title; %1 is the game&apos;s name.</extracomment>
        <translation>Довідка %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Уперед</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Зміст</translation>
    </message>
    <message>
        <source>The help file could not be found:
%1</source>
        <translation>Файл довідки не знайдено:
%1</translation>
    </message>
    <message>
        <source>No help topic is mapped to context number %1.</source>
        <translation>Контекстному номеру %1 не відповідає жоден розділ довідки.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Гра</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметри</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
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
        <translation>Показ &amp;наступної фігури</translation>
    </message>
    <message>
        <source>&amp;Minimize to Tray</source>
        <translation>Згортати в о&amp;бласть сповіщень</translation>
    </message>
    <message>
        <source>Starting &amp;Level</source>
        <translation>&amp;Початковий рівень</translation>
    </message>
    <message>
        <source>Starting &amp;Rows</source>
        <translation>Початкові &amp;ряди</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <translation>Роз&amp;мір</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Some of the options and high scores in %1 could not be read.</source>
        <translation>Частину параметрів і рекордів у %1 не вдалося прочитати.</translation>
    </message>
    <message>
        <source>No options or high scores could be read from %1.</source>
        <translation>З %1 не вдалося прочитати ні параметрів, ні рекордів.</translation>
    </message>
    <message>
        <source>, and the file could not be kept aside (%1). It is left as it is: options and scores cannot be kept this time.</source>
        <extracomment>Follows &quot;Some of the options and high scores in %1 could not be read.&quot; or &quot;No options or high scores could be read from %1.&quot;, whose full stop is taken off.</extracomment>
        <translation>, а зберегти копію файлу не вдалося (%1). Файл залишено як є: параметри й рекорди цього разу зберегти не можна.</translation>
    </message>
    <message>
        <source> The file is kept as it was in %1.</source>
        <translation> Файл у попередньому вигляді збережено в %1.</translation>
    </message>
    <message>
        <source> It is larger than %1 MiB: only its first %1 MiB were read, and only they are in the copy.</source>
        <translation> Він більший за %1 МіБ: прочитано лише перші %1 МіБ, і в копії є лише вони.</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which holds no options or high scores of the game. That file is left as it is; when the game ends, its options and scores are kept in a file of their own in place of the link.</source>
        <translation>%1 — посилання на %2, де немає ні параметрів, ні рекордів гри. Той файл залишено як є; коли гра завершиться, її параметри й рекорди буде збережено в окремому файлі на місці посилання.</translation>
    </message>
    <message>
        <source>%1. Options and scores cannot be kept this time.</source>
        <extracomment>%1 is the reason the file could not be read, without its full stop.</extracomment>
        <translation>%1. Параметри й рекорди цього разу зберегти не можна.</translation>
    </message>
    <message>
        <source>Failed to open key %1 (%2)</source>
        <translation>Не вдалося відкрити розділ %1 (%2)</translation>
    </message>
    <message>
        <source>%1 was changed while the game was running. It is kept as it was in %2, and the options and high scores of this game are saved in its place.</source>
        <translation>%1 було змінено, поки тривала гра. Файл у попередньому вигляді збережено в %2, а параметри й рекорди цієї гри записано на його місце.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 — не тека</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 належить іншому користувачеві</translation>
    </message>
    <message>
        <source>%1 is open to other users</source>
        <translation>%1 відкрита для інших користувачів</translation>
    </message>
    <message>
        <source>%1: the name is too long</source>
        <translation>%1: задовге ім’я</translation>
    </message>
    <message>
        <source>no folder given</source>
        <translation>теку не вказано</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>змінну XDG_RUNTIME_DIR не задано</translation>
    </message>
    <message>
        <source>%1 cannot start: %2: %3</source>
        <translation>Не вдається запустити %1: %2: %3</translation>
    </message>
    <message>
        <source>%1 is already running but does not respond.</source>
        <translation>Гра %1 уже запущена, але не відповідає.</translation>
    </message>
    <message>
        <source>%1 found no private folder for the socket through which a later start brings it to the front (%2).</source>
        <translation>%1 не знайшла особистої теки для сокета, через який наступний запуск виводить гру на передній план (%2).</translation>
    </message>
    <message>
        <source>%1 is already running with the same settings, but this start cannot reach it to bring it to the front. Switch to the running game, or end it and start again.</source>
        <translation>%1 уже запущена з тими самими налаштуваннями, але цей запуск не може до неї дістатися, щоб вивести її на передній план. Перейдіть до запущеної гри або закрийте її і запустіть знову.</translation>
    </message>
</context>
<context>
    <name>SizeMenu</name>
    <message>
        <source>&amp;Small</source>
        <translation>&amp;Малий</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Звичайний</translation>
    </message>
    <message>
        <source>&amp;Large</source>
        <translation>&amp;Великий</translation>
    </message>
</context>
<context>
    <name>StartingLevelMenu</name>
    <message>
        <source>&amp;1 Baby</source>
        <extracomment>The starting levels, from the slowest to the fastest, each a joke on how hard it is. The level&apos;s number comes first and is its access key.</extracomment>
        <translation>&amp;1 Малюк</translation>
    </message>
    <message>
        <source>&amp;2 Little Fella</source>
        <translation>&amp;2 Карапуз</translation>
    </message>
    <message>
        <source>&amp;3 Big Child</source>
        <translation>&amp;3 Велика дитина</translation>
    </message>
    <message>
        <source>&amp;4 It&apos;s Easy</source>
        <translation>&amp;4 Це легко</translation>
    </message>
    <message>
        <source>&amp;5 Never Mind</source>
        <translation>&amp;5 Не біда</translation>
    </message>
    <message>
        <source>&amp;6 I&apos;m Powerful !</source>
        <translation>&amp;6 Я всемогутній!</translation>
    </message>
    <message>
        <source>&amp;7 Insanity Coming</source>
        <translation>&amp;7 Наближається безумство</translation>
    </message>
    <message>
        <source>&amp;8 So What ?..</source>
        <translation>&amp;8 І що?..</translation>
    </message>
    <message>
        <source>&amp;9 Madness</source>
        <translation>&amp;9 Шаленство</translation>
    </message>
    <message>
        <source>1&amp;0 Sanitarium</source>
        <translation>1&amp;0 Божевільня</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Copyright © Venmoor. All rights reserved.</source>
        <translation>© Venmoor. Усі права захищено.</translation>
    </message>
    <message>
        <source>Built on the classic game of falling</source>
        <extracomment>The first of two lines of one sentence in the About box; each line must fit the box.</extracomment>
        <translation>За мотивами класичної гри, де фігури</translation>
    </message>
    <message>
        <source>blocks that fill and clear whole rows.</source>
        <extracomment>The second line of the sentence.</extracomment>
        <translation>падають, а заповнені ряди зникають.</translation>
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
        <translation>Сталася неочікувана помилка.</translation>
    </message>
</context>
<context>
    <name>THSForm</name>
    <message>
        <source>High Scores</source>
        <translation>Рекорди</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Headings of the table&apos;s columns: the player&apos;s name, the starting and the ending level, the rows cleared and the score. Each has a fixed width, little more than the English word&apos;s.</extracomment>
        <translation>Ім’я</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Кін.</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Ряди</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>A button 75 pixels wide, as are the dialogs&apos; OK and Cancel.</extracomment>
        <translation>Очистити</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>The ten best games: name, starting level, ending level, rows cleared and score</source>
        <translation>Десять найкращих ігор: ім’я, початковий рівень, кінцевий рівень, прибрані ряди й очки</translation>
    </message>
    <message>
        <source>Empties the table, after asking</source>
        <translation>Очищає таблицю після підтвердження</translation>
    </message>
    <message>
        <source>Closes the table</source>
        <translation>Закриває таблицю</translation>
    </message>
    <message>
        <source>Clear High Scores?</source>
        <translation>Очистити рекорди?</translation>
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
        <translation>паличка</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Попередній перегляд</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>The heading over the next piece, in a fixed width as narrow as the English word.</extracomment>
        <translation>Далі</translation>
    </message>
    <message>
        <source>The piece that falls after the current one</source>
        <translation>Фігура, яка впаде після поточної</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <extracomment>A screen reader&apos;s name of the next-piece picture; %1 is the piece&apos;s name.</extracomment>
        <translation>Наступна: %1</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The headings beside the well each have a fixed width, about that of the English word in the game&apos;s bold font: a longer word is cut off.</extracomment>
        <translation>Очки</translation>
    </message>
    <message>
        <source>Points scored in this game</source>
        <translation>Очки, набрані в цій грі</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Рів.</translation>
    </message>
    <message>
        <source>Level of this game, 1 to 10: the higher, the faster the pieces fall</source>
        <translation>Рівень цієї гри, від 1 до 10: що вищий, то швидше падають фігури</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Ряди</translation>
    </message>
    <message>
        <source>Rows cleared in this game</source>
        <translation>Ряди, прибрані в цій грі</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Рекорд</translation>
    </message>
    <message>
        <source>Best score in the table of the ten best games</source>
        <translation>Найбільше очок у таблиці десяти найкращих ігор</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Гру закінчено</translation>
    </message>
    <message>
        <source>The game has ended: F2 starts a new one</source>
        <translation>Гру закінчено: F2 починає нову</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>The game is paused: F3 goes on</source>
        <translation>Гру призупинено: F3 продовжує її</translation>
    </message>
</context>
<context>
    <name>TNewScoreForm</name>
    <message>
        <source>You have entered Top Ten !</source>
        <extracomment>Fits a width of 154 pixels, as &quot;Enter your name&quot; fits 94, in the game&apos;s bold font.</extracomment>
        <translation>Ви в першій десятці!</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Введіть ім’я</translation>
    </message>
    <message>
        <source>Your name in the table of the ten best games; Enter keeps it</source>
        <translation>Ваше ім’я в таблиці десяти найкращих ігор; Enter зберігає його</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>Не вдалося прочитати %1: %2</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Це не звичайний файл</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Не вдалося створити розділ %1</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>Не вдалося записати %1: %2</translation>
    </message>
</context>
<context>
    <name>TSTAKKO</name>
    <message>
        <source>This is a Read-Only Property...</source>
        <translation>Ця властивість лише для читання...</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Наступна фігура</translation>
    </message>
    <message>
        <source>There is only 15 [1..15] kind of pieces...</source>
        <translation>Існує лише 15 [1..15] видів фігур...</translation>
    </message>
    <message>
        <source>Value out of range...</source>
        <translation>Значення поза допустимим діапазоном...</translation>
    </message>
    <message>
        <source>The color line must be different than BackGroundColor...</source>
        <translation>Колір ліній має відрізнятися від BackGroundColor...</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>&amp;Open Stakko</source>
        <translation>&amp;Відкрити Stakko</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Ви&amp;хід</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Stakko is kept up to date by the system&apos;s package manager.</source>
        <translation>Stakko оновлюється системним менеджером пакунків.</translation>
    </message>
    <message>
        <source>No connection could be established.
Check that you are connected to the Internet.</source>
        <translation>Не вдалося встановити з’єднання.
Перевірте підключення до Інтернету.</translation>
    </message>
    <message>
        <source>Your version is up to date.</source>
        <translation>У вас найновіша версія.</translation>
    </message>
    <message>
        <source>An update is available. Would you like to download it?</source>
        <translation>Доступне оновлення. Бажаєте його завантажити?</translation>
    </message>
</context>
</TS>
