<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Kullanım: %1 [seçenekler]</translation>
    </message>
    <message>
        <source>%1, a falling-block puzzle game.</source>
        <translation>%1, düşen parçalarla oynanan bir bulmaca oyunu.</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Seçenekler:</translation>
    </message>
    <message>
        <source>Qt&apos;s own options, such as -platform and -display, are passed on to Qt.</source>
        <translation>Qt&apos;nin kendi seçenekleri, örneğin -platform ve -display, Qt&apos;ye aktarılır.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Bu yardımı göster ve çık.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Sürümü göster ve çık.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Beklenmeyen argüman: “%1”.</translation>
    </message>
</context>
<context>
    <name>GameMenu</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Yeni</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Duraklat</translation>
    </message>
    <message>
        <source>&amp;High Scores...</source>
        <translation>&amp;Rekorlar...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;kış</translation>
    </message>
</context>
<context>
    <name>GamesPage</name>
    <message>
        <source>No web browser could be started to show the games page.
Its address is %1</source>
        <translation>Oyunlar sayfasını gösterecek bir web tarayıcısı başlatılamadı.
Sayfanın adresi: %1</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Contents</source>
        <translation>İçin&amp;dekiler</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>&amp;Güncellemeleri denetle</translation>
    </message>
    <message>
        <source>&amp;About Stakko</source>
        <translation>Stakko &amp;hakkında</translation>
    </message>
</context>
<context>
    <name>HelpViewer</name>
    <message>
        <source>This page is not part of the help.</source>
        <translation>Bu sayfa yardımın bir parçası değil.</translation>
    </message>
    <message>
        <source>%1 Help</source>
        <extracomment>The help window&apos;s title; %1 is the game&apos;s name.</extracomment>
        <translation>%1 Yardımı</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>İleri</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>İçindekiler</translation>
    </message>
    <message>
        <source>The help file could not be found:
%1</source>
        <translation>Yardım dosyası bulunamadı:
%1</translation>
    </message>
    <message>
        <source>No help topic is mapped to context number %1.</source>
        <translation>%1 bağlam numarasına bağlı bir yardım konusu yok.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Oyun</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Seçenekler</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
</context>
<context>
    <name>OptionsMenu</name>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ses</translation>
    </message>
    <message>
        <source>Piece Pre&amp;view</source>
        <translation>Parça ö&amp;nizleme</translation>
    </message>
    <message>
        <source>&amp;Minimize to Tray</source>
        <translation>Sistem &amp;tepsisine küçült</translation>
    </message>
    <message>
        <source>Starting &amp;Level</source>
        <translation>Başlangıç s&amp;eviyesi</translation>
    </message>
    <message>
        <source>Starting &amp;Rows</source>
        <translation>Başlangıç s&amp;atırları</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <translation>&amp;Boyut</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Some of the options and high scores in %1 could not be read.</source>
        <translation>%1 içindeki seçeneklerin ve rekorların bir kısmı okunamadı.</translation>
    </message>
    <message>
        <source>No options or high scores could be read from %1.</source>
        <translation>%1 içinden hiçbir seçenek ya da rekor okunamadı.</translation>
    </message>
    <message>
        <source>, and the file could not be kept aside (%1). It is left as it is: options and scores cannot be kept this time.</source>
        <extracomment>Follows &quot;Some of the options and high scores in %1 could not be read.&quot; or &quot;No options or high scores could be read from %1.&quot;, whose full stop is taken off.</extracomment>
        <translation>; ayrıca dosya bir kenara alınamadı (%1). Dosya olduğu gibi bırakıldı: seçenekler ve puanlar bu kez saklanamaz.</translation>
    </message>
    <message>
        <source> The file is kept as it was in %1.</source>
        <translation> Dosya, olduğu gibi %1 içinde saklandı.</translation>
    </message>
    <message>
        <source> It is larger than %1 MiB: only its first %1 MiB were read, and only they are in the copy.</source>
        <translation> Dosya %1 MiB&apos;tan büyük: yalnızca ilk %1 MiB okundu ve kopyada yalnızca bu kısım var.</translation>
    </message>
    <message>
        <source>%1 is a link to %2, which holds no options or high scores of the game. That file is left as it is; when the game ends, its options and scores are kept in a file of their own in place of the link.</source>
        <translation>%1, %2 dosyasına bir bağlantı ve o dosyada oyunun seçenekleri ya da rekorları yok. O dosya olduğu gibi bırakılır; oyun kapanırken seçenekler ve puanlar, bağlantının yerine ayrı bir dosyada saklanır.</translation>
    </message>
    <message>
        <source>%1. Options and scores cannot be kept this time.</source>
        <extracomment>%1 is the reason the file could not be read, without its full stop.</extracomment>
        <translation>%1. Seçenekler ve puanlar bu kez saklanamaz.</translation>
    </message>
    <message>
        <source>Failed to open key %1 (%2)</source>
        <translation>%1 anahtarı açılamadı (%2)</translation>
    </message>
    <message>
        <source>%1 was changed while the game was running. It is kept as it was in %2, and the options and high scores of this game are saved in its place.</source>
        <translation>%1, oyun açıkken değiştirildi. Dosya, olduğu gibi %2 içinde saklandı; bu oyunun seçenekleri ve rekorları onun yerine kaydedildi.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>%1 is not a folder</source>
        <translation>%1 bir klasör değil</translation>
    </message>
    <message>
        <source>%1 belongs to another user</source>
        <translation>%1 başka bir kullanıcıya ait</translation>
    </message>
    <message>
        <source>%1 is open to other users</source>
        <translation>%1 başka kullanıcılara açık</translation>
    </message>
    <message>
        <source>%1: the name is too long</source>
        <translation>%1: ad çok uzun</translation>
    </message>
    <message>
        <source>no folder given</source>
        <translation>klasör belirtilmedi</translation>
    </message>
    <message>
        <source>XDG_RUNTIME_DIR is not set</source>
        <translation>XDG_RUNTIME_DIR ayarlanmamış</translation>
    </message>
    <message>
        <source>%1 cannot start: %2: %3</source>
        <translation>%1 başlatılamıyor: %2: %3</translation>
    </message>
    <message>
        <source>%1 is already running but does not respond.</source>
        <translation>%1 zaten çalışıyor ama yanıt vermiyor.</translation>
    </message>
    <message>
        <source>%1 found no private folder for the socket through which a later start brings it to the front (%2).</source>
        <translation>%1, sonraki bir başlatmanın onu öne getirdiği soket için özel bir klasör bulamadı (%2).</translation>
    </message>
    <message>
        <source>%1 is already running with the same settings, but this start cannot reach it to bring it to the front. Switch to the running game, or end it and start again.</source>
        <translation>%1 aynı ayarlarla zaten çalışıyor, ancak bu başlatma onu öne getirmek için ona ulaşamıyor. Çalışan oyuna geçin ya da onu kapatıp yeniden başlatın.</translation>
    </message>
</context>
<context>
    <name>SizeMenu</name>
    <message>
        <source>&amp;Small</source>
        <translation>&amp;Küçük</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Large</source>
        <translation>&amp;Büyük</translation>
    </message>
</context>
<context>
    <name>StartingLevelMenu</name>
    <message>
        <source>&amp;1 Baby</source>
        <extracomment>The starting levels, from the slowest to the fastest, each a joke on how hard it is. The level&apos;s number comes first and is its access key.</extracomment>
        <translation>&amp;1 Bebek</translation>
    </message>
    <message>
        <source>&amp;2 Little Fella</source>
        <translation>&amp;2 Ufaklık</translation>
    </message>
    <message>
        <source>&amp;3 Big Child</source>
        <translation>&amp;3 Koca çocuk</translation>
    </message>
    <message>
        <source>&amp;4 It&apos;s Easy</source>
        <translation>&amp;4 Çok kolay</translation>
    </message>
    <message>
        <source>&amp;5 Never Mind</source>
        <translation>&amp;5 Boş ver</translation>
    </message>
    <message>
        <source>&amp;6 I&apos;m Powerful !</source>
        <translation>&amp;6 Yenilmezim!</translation>
    </message>
    <message>
        <source>&amp;7 Insanity Coming</source>
        <translation>&amp;7 Delilik geliyor</translation>
    </message>
    <message>
        <source>&amp;8 So What ?..</source>
        <translation>&amp;8 Ne olmuş yani?..</translation>
    </message>
    <message>
        <source>&amp;9 Madness</source>
        <translation>&amp;9 Çılgınlık</translation>
    </message>
    <message>
        <source>1&amp;0 Sanitarium</source>
        <translation>1&amp;0 Tımarhane</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>Copyright © Venmoor. All rights reserved.</source>
        <translation>© Venmoor. Tüm hakları saklıdır.</translation>
    </message>
    <message>
        <source>Built on the classic game of falling</source>
        <extracomment>The first of two lines of one sentence in the About box; each line must fit the box.</extracomment>
        <translation>Tam satırları doldurup temizleyen düşen</translation>
    </message>
    <message>
        <source>blocks that fill and clear whole rows.</source>
        <extracomment>The second line of the sentence.</extracomment>
        <translation>parçaların klasik oyunu üzerine kuruldu.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>An unexpected error occurred.</source>
        <translation>Beklenmeyen bir hata oluştu.</translation>
    </message>
</context>
<context>
    <name>THSForm</name>
    <message>
        <source>High Scores</source>
        <translation>Rekorlar</translation>
    </message>
    <message>
        <source>Name</source>
        <extracomment>Headings of the table&apos;s columns: the player&apos;s name, the starting and the ending level, the rows cleared and the score. Each has a fixed width, little more than the English word&apos;s.</extracomment>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Baş</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Satır</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Puan</translation>
    </message>
    <message>
        <source>Clear</source>
        <extracomment>A button 75 pixels wide, as are the dialogs&apos; OK and Cancel.</extracomment>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>The ten best games: name, starting level, ending level, rows cleared and score</source>
        <translation>En iyi on oyun: ad, başlangıç seviyesi, bitiş seviyesi, temizlenen satırlar ve puan</translation>
    </message>
    <message>
        <source>Empties the table, after asking</source>
        <translation>Sorduktan sonra tabloyu boşaltır</translation>
    </message>
    <message>
        <source>Closes the table</source>
        <translation>Tabloyu kapatır</translation>
    </message>
    <message>
        <source>Clear High Scores?</source>
        <translation>Rekorlar temizlensin mi?</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>square</source>
        <extracomment>The piece of 2 by 2 cells, as a screen reader names the next piece.</extracomment>
        <translation>kare</translation>
    </message>
    <message>
        <source>bar</source>
        <extracomment>The piece of four cells in a row, as a screen reader names the next piece.</extracomment>
        <translation>çubuk</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Önizleme</translation>
    </message>
    <message>
        <source>Next</source>
        <extracomment>The heading over the next piece, in a fixed width as narrow as the English word.</extracomment>
        <translation>Sıra</translation>
    </message>
    <message>
        <source>The piece that falls after the current one</source>
        <translation>Şimdikinden sonra düşecek parça</translation>
    </message>
    <message>
        <source>Next: %1</source>
        <extracomment>A screen reader&apos;s name of the next-piece picture; %1 is the piece&apos;s name.</extracomment>
        <translation>Sıradaki: %1</translation>
    </message>
    <message>
        <source>Score</source>
        <extracomment>The headings beside the well each have a fixed width, about that of the English word in the game&apos;s bold font: a longer word is cut off.</extracomment>
        <translation>Puan</translation>
    </message>
    <message>
        <source>Points scored in this game</source>
        <translation>Bu oyunda kazanılan puan</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Sev.</translation>
    </message>
    <message>
        <source>Level of this game, 1 to 10: the higher, the faster the pieces fall</source>
        <translation>Bu oyunun seviyesi, 1&apos;den 10&apos;a: ne kadar yüksekse parçalar o kadar hızlı düşer</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Satır</translation>
    </message>
    <message>
        <source>Rows cleared in this game</source>
        <translation>Bu oyunda temizlenen satırlar</translation>
    </message>
    <message>
        <source>High Score</source>
        <translation>Rekor</translation>
    </message>
    <message>
        <source>Best score in the table of the ten best games</source>
        <translation>En iyi on oyunun tablosundaki en yüksek puan</translation>
    </message>
    <message>
        <source>Game Over</source>
        <translation>Oyun bitti</translation>
    </message>
    <message>
        <source>The game has ended: F2 starts a new one</source>
        <translation>Oyun bitti: F2 yeni bir oyun başlatır</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Duraklatıldı</translation>
    </message>
    <message>
        <source>The game is paused: F3 goes on</source>
        <translation>Oyun duraklatıldı: F3 devam ettirir</translation>
    </message>
</context>
<context>
    <name>TNewScoreForm</name>
    <message>
        <source>You have entered Top Ten !</source>
        <extracomment>Fits a width of 154 pixels, as &quot;Enter your name&quot; fits 94, in the game&apos;s bold font.</extracomment>
        <translation>En iyi on arasındasınız!</translation>
    </message>
    <message>
        <source>Enter your name</source>
        <translation>Adınızı girin</translation>
    </message>
    <message>
        <source>Your name in the table of the ten best games; Enter keeps it</source>
        <translation>En iyi on oyunun tablosundaki adınız; Enter ile kaydedilir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>TRegistry</name>
    <message>
        <source>Failed to read %1: %2</source>
        <translation>%1 okunamadı: %2</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Normal bir dosya değil</translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>%1 anahtarı oluşturulamadı</translation>
    </message>
    <message>
        <source>Failed to write %1: %2</source>
        <translation>%1 yazılamadı: %2</translation>
    </message>
</context>
<context>
    <name>TSTAKKO</name>
    <message>
        <source>The color line must be different than BackGroundColor...</source>
        <translation>Çizginin rengi BackGroundColor&apos;dan farklı olmalı...</translation>
    </message>
    <message>
        <source>This is a Read-Only Property...</source>
        <translation>Bu salt okunur bir özellik...</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sıradaki parça</translation>
    </message>
    <message>
        <source>There is only 15 [1..15] kind of pieces...</source>
        <translation>Yalnızca 15 [1..15] çeşit parça var...</translation>
    </message>
    <message>
        <source>Value out of range...</source>
        <translation>Değer aralığın dışında...</translation>
    </message>
</context>
<context>
    <name>TrayMenu</name>
    <message>
        <source>&amp;Open Stakko</source>
        <translation>Stakko&apos;yu &amp;aç</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Çı&amp;kış</translation>
    </message>
</context>
<context>
    <name>UpdateCheck</name>
    <message>
        <source>Stakko is kept up to date by the system&apos;s package manager.</source>
        <translation>Stakko, sistemin paket yöneticisi tarafından güncel tutulur.</translation>
    </message>
    <message>
        <source>No connection could be established.
Check that you are connected to the Internet.</source>
        <translation>Bağlantı kurulamadı.
İnternete bağlı olduğunuzu denetleyin.</translation>
    </message>
    <message>
        <source>Your version is up to date.</source>
        <translation>Sürümünüz güncel.</translation>
    </message>
    <message>
        <source>An update is available. Would you like to download it?</source>
        <translation>Bir güncelleme var. İndirmek ister misiniz?</translation>
    </message>
</context>
</TS>
