// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and saving options and table. Key files are written byte by byte, and the loaded state
// is compared as one line: "Preview Level Rows Sound Tray Large" then "/name score start end
// lines" for rows 0 to 9, "-" standing for an empty name.
#include "file_size_limit.h"
#include "saved_form.h"
#include "scores/settings_store.h"
#include "store/registry.h"
#include "stored_file.h"
#include "test_registry.h"

#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>
#include <cerrno>

using namespace StoredFile;

namespace {
QString dump(const GameSettings &s, const HighScoreTable &t)
{
    QString out = QStringLiteral("%1 %2 %3 %4 %5 %6")
                      .arg(s.Preview)
                      .arg(s.Level)
                      .arg(s.Rows)
                      .arg(int(s.Sound))
                      .arg(int(s.Tray))
                      .arg(s.Large);
    for (int k = 0; k < HighScoreRows; ++k) {
        out += QStringLiteral("/%1 %2 %3 %4 %5")
                   .arg(t.Names[k].isEmpty() ? QStringLiteral("-") : t.Names[k])
                   .arg(t.Scores[k])
                   .arg(t.StartLevels[k])
                   .arg(t.EndLevels[k])
                   .arg(t.Lines[k]);
    }
    return out;
}

const QString Initial = QStringLiteral("0 0 0 0 0 2");

// Where a test's settings file lies: in its place, behind a link (to a file that is not one of
// ours), at the end of a chain of links, or in its place as a sparse file of a gigabyte.
enum Place { Plain, Link, Chain, Sparse };
// What loading makes of it: every value read; the file kept in the backup with one notice; or
// the file a link leads to left alone, with one notice.
enum Outcome { Read, Kept, LeftAlone };
const QString Options = QStringLiteral("1 5 3 1 1 0");

// Rows first..first+count-1 of the full table as they load.
QString rows(int first, int count)
{
    QString out;
    for (int k = first; k < first + count; ++k) {
        out += QStringLiteral("/%1 %2 %3 %4 %5")
                   .arg(Names[k])
                   .arg(1000 - 100 * k)
                   .arg(k + 1)
                   .arg(k + 2)
                   .arg(10 * (k + 1));
    }
    return out;
}
QString empty(int count)
{
    return QStringLiteral("/- 0 0 0 0").repeated(count);
}

QString loadedNow()
{
    GameSettings settings;
    HighScoreTable table;
    LoadSettingsAndScores(settings, table);
    return dump(settings, table);
}

QString errorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const std::runtime_error &e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("no error");
}
} // namespace

class SettingsStoreTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_config;
    QString path() const { return m_config->path() + QStringLiteral("/Venmoor/Stakko.reg"); }

private slots:
    void init()
    {
        m_config = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", m_config->path().toUtf8());
    }
    void cleanup() { m_config.reset(); }

    void filePath()
    {
        QCOMPARE(SettingsFilePath(), path());
        qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(SettingsFilePath(), QDir::homePath() + "/.config/Venmoor/Stakko.reg");
    }

    // First run: loading writes nothing; the first run's save (once the window is up) makes the
    // key with the 56 values of a fresh start in one go, scores scrambled from "0", in the order
    // options, then Name, Score, Lines, Start, End of each row. A second start reads them back and
    // writes nothing.
    void firstRun()
    {
        GameSettings settings;
        HighScoreTable table;
        StoreLoad loaded = LoadSettingsAndScores(settings, table);
        QCOMPARE(dump(settings, table), Initial + empty(10));
        QVERIFY(loaded.firstRun);
        QVERIFY(!QFile::exists(path()));
        SaveFirstRun(settings, table, loaded);
        QVERIFY(!loaded.firstRun);
        QVERIFY(!loaded.fileSeen.isEmpty());
        QByteArray expected = Head
            + "\"Preview\"=dword:00000000\n\"Level\"=dword:00000000\n\"Rows\"=dword:00000000\n"
              "\"Sound\"=dword:00000000\n\"Tray\"=dword:00000000\n\"Large\"=dword:00000002\n";
        const QByteArray zero = QByteArray::number(0x30 ^ StakkoConfig::ScoreKey[0], 16);
        for (int k = 0; k < 10; ++k) {
            const QByteArray n = QByteArray::number(k);
            expected += "\"Name" + n + "\"=\"\"\n\"Score" + n + "\"=\""
                + zero.rightJustified(2, '0') + "\"\n\"Lines" + n + "\"=dword:00000000\n\"Start" + n
                + "\"=dword:00000000\n\"End" + n + "\"=dword:00000000\n";
        }
        QCOMPARE(read(path()), SavedForm::of(expected));

        QCOMPARE(loadedNow(), Initial + empty(10));
        QCOMPARE(read(path()), SavedForm::of(expected));
        QVERIFY(!QFile::exists(path() + ".bak")); // read whole, in the first run's order
    }

    // What a stored key loads as: the first value that cannot be read ends the loading, except a
    // missing name (read as empty) and a failed line count (that row keeps 0); values out of
    // range load unchanged; damaged or hand-edited lines count as missing values.
    void load_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("expected");
        const QStringList full = fullTable();
        const QString all = Options + rows(0, 10);

        QTest::newRow("empty key") << Head << Initial + empty(10);
        QTest::newRow("full key") << keyFile(full) << all;

        QStringList noLines = full;
        QString noLinesLoaded = Options;
        for (int k = 0; k < 10; ++k) {
            noLines = without(noLines, QStringLiteral("Lines%1").arg(k));
            noLinesLoaded += QStringLiteral("/%1 %2 %3 %4 0")
                                 .arg(Names[k])
                                 .arg(1000 - 100 * k)
                                 .arg(k + 1)
                                 .arg(k + 2);
        }
        QTest::newRow("no Lines values") << keyFile(noLines) << noLinesLoaded;
        QTest::newRow("Lines5 a string") << keyFile(with(full, "Lines5", "\"60\""))
                                         << Options + rows(0, 5) + "/Fay 500 6 7 0" + rows(6, 4);
        QTest::newRow("Start4 missing") << keyFile(without(full, "Start4"))
                                        << Options + rows(0, 4) + "/Eve 600 0 0 50" + empty(5);

        const QString row3Failed = Options + rows(0, 3) + "/Dee 0 0 0 0" + empty(6);
        QTest::newRow("Score3 not hex") << keyFile(with(full, "Score3", "\"zz\"")) << row3Failed;
        QTest::newRow("Score3 not digits")
            << keyFile(with(full, "Score3", '"' + scrambled("7a") + '"')) << row3Failed;
        QTest::newRow("Score3 beyond 32 bits")
            << keyFile(with(full, "Score3", '"' + scrambled("2147483648") + '"')) << row3Failed;
        QTest::newRow("Score3 empty") << keyFile(with(full, "Score3", "\"\"")) << row3Failed;
        QTest::newRow("Score3 missing") << keyFile(without(full, "Score3")) << row3Failed;
        QTest::newRow("Score3 a DWORD") << keyFile(with(full, "Score3", dword(700))) << row3Failed;
        QTest::newRow("Score3 negative")
            << keyFile(with(full, "Score3", '"' + scrambled("-40") + '"'))
            << Options + rows(0, 3) + "/Dee -40 4 5 40" + rows(4, 6);

        QTest::newRow("Name2 missing") << keyFile(without(full, "Name2"))
                                       << Options + rows(0, 2) + "/- 800 3 4 30" + rows(3, 7);
        QTest::newRow("Name2 a DWORD")
            << keyFile(with(full, "Name2", dword(1))) << Options + rows(0, 2) + empty(8);
        QTest::newRow("Level a string")
            << keyFile(with(full, "Level", "\"5\"")) << "1 0 0 0 0 2" + empty(10);
        QTest::newRow("Preview missing")
            << keyFile(without(full, "Preview")) << Initial + empty(10);
        QTest::newRow("Sound 7 is on, Tray 0 off")
            << keyFile(with(with(full, "Sound", dword(7)), "Tray", dword(0)))
            << "1 5 3 1 0 0" + rows(0, 10);
        QTest::newRow("out of range values load unchanged") << keyFile(
            with(with(with(full, "Level", dword(15)), "Large", dword(7)), "Rows", dword(-4)))
                                                            << "1 15 -4 1 1 7" + rows(0, 10);

        QTest::newRow("cut in the last line")
            << keyFile(full).chopped(13) << Options + rows(0, 9) + "/Jon 100 10 0 100";
        QTest::newRow("duplicated values: the last wins")
            << keyFile(full + QStringList {"\"Name0\"=\"Zed\"", "\"Lines0\"=" + dword(99)})
            << Options + "/Zed 1000 1 2 99" + rows(1, 9);
        QTest::newRow("no header: read anyway") << keyFile(full).mid(10) << all;
        QStringList garbled = full;
        garbled.insert(20, "garbage");
        garbled.insert(10, "=====");
        garbled.insert(5, "\"");
        garbled.insert(3, "\"Preview");
        garbled.insert(1, "[");
        garbled.insert(0, "@=\"default\"");
        QTest::newRow("garbage lines") << keyFile(garbled) << all;
        QTest::newRow("huge number in Lines2")
            << keyFile(with(full, "Lines2", "dword:1234567890"))
            << Options + rows(0, 2) + "/Cid 800 3 4 0" + rows(3, 7);
        QTest::newRow("huge number in Start2")
            << keyFile(with(full, "Start2", "dword:1234567890"))
            << Options + rows(0, 2) + "/Cid 800 0 0 30" + empty(7);
        QTest::newRow("names in other case")
            << keyFile(full).toLower().replace("regedit4", "REGEDIT4") << all.toLower();
        QTest::newRow("CRLF, BOM, version 5 header")
            << "\xef\xbb\xbfWindows Registry Editor Version 5.00\r\n"
                + keyFile(full).mid(9).replace("\n", "\r\n")
            << all;
        QTest::newRow("REGEDIT4 in Windows-1252") << keyFile(full).replace("\"Ann\"",
            "\"Zo\xeb\"") << QString(all).replace("Ann", QString::fromUtf8("Zo\xc3\xab"));
        QTest::newRow("only another key's section")
            << keyFile(full).replace("\\Stakko]", "\\Other]") << Initial + empty(10);
    }
    void load()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, expected);
        QVERIFY(write(path(), file));
        QCOMPARE(loadedNow(), expected);
        QCOMPARE(read(path()), file); // loading never rewrites a key that exists
    }

    // A damaged file of 10 MB (random bytes, a cut line at the end) loads what it holds.
    void largeDamagedFile()
    {
        QByteArray junk(10 * 1024 * 1024, '\0');
        QRandomGenerator random(7);
        for (char &c : junk)
            c = "\"=[]\\;\n\r\0aZ9:-"[random.bounded(14)];
        QVERIFY(write(path(), junk + '\n' + keyFile(fullTable()) + junk.left(3000)));
        QCOMPARE(loadedNow(), Options + rows(0, 10));
    }

    // A save writes all 56 values: over an empty key in the order options, then Name, Lines,
    // Score, Start, End of each row; the file then loads as what was saved.
    void saveOverEmptyKey()
    {
        QVERIFY(write(path(), Head));
        GameSettings settings {1, 5, 3, true, false, 1};
        HighScoreTable table;
        for (int k = 0; k < 10; ++k)
            SetEntry(table, k, {Names[k], 1000 - 100 * k, k + 1, k + 2, 10 * (k + 1)});
        SetEntry(table, CandidateSlot, {"Kim", 5, 1, 1, 1}); // never stored
        SaveSettingsAndScores(settings, table);

        QByteArray expected = Head
            + "\"Preview\"=dword:00000001\n\"Level\"=dword:00000005\n\"Rows\"=dword:00000003\n"
              "\"Sound\"=dword:00000001\n\"Tray\"=dword:00000000\n\"Large\"=dword:00000001\n";
        for (int k = 0; k < 10; ++k) {
            const QString n = QString::number(k);
            expected += QString("\"Name" + n + "\"=\"" + Names[k] + "\"\n\"Lines" + n
                + "\"=" + dword(10 * (k + 1)) + "\n\"Score" + n + "\"=\""
                + scrambled(QString::number(1000 - 100 * k)) + "\"\n\"Start" + n
                + "\"=" + dword(k + 1) + "\n\"End" + n + "\"=" + dword(k + 2) + "\n")
                            .toUtf8();
        }
        QCOMPARE(read(path()), SavedForm::of(expected));
        QCOMPARE(loadedNow(), "1 5 3 1 0 1" + rows(0, 10));
    }

    // A save over a full key changes the values in their places; a value it does not know is
    // kept in the backup, not in the file, which then loads whole. With no key at all the save
    // creates one.
    void saveOverFullKey()
    {
        const QStringList full = fullTable();
        const QByteArray withExtra = keyFile(full + QStringList {"\"Extra\"=\"kept\""});
        QVERIFY(write(path(), withExtra));
        GameSettings settings;
        HighScoreTable table;
        QVERIFY(LoadSettingsAndScores(settings, table).notice.endsWith(path() + ".bak."));
        settings.Level = 6;
        table.Names[9] = QStringLiteral("Zoe");
        SaveSettingsAndScores(settings, table);
        QCOMPARE(read(path()),
            SavedForm::of(keyFile(with(with(full, "Level", dword(6)), "Name9", "\"Zoe\""))));
        QCOMPARE(read(path() + ".bak"), withExtra);
        QCOMPARE(LoadSettingsAndScores(settings, table).notice, QString());

        QVERIFY(QFile::remove(path()));
        SaveSettingsAndScores(settings, table);
        QCOMPARE(loadedNow(), "1 6 3 1 1 0" + rows(0, 9) + "/Zoe 100 10 11 100");
    }

    // The empty key stays empty while the game runs, and gets every value at the end.
    void emptyKeyFilledAtTheEnd()
    {
        QVERIFY(write(path(), Head));
        GameSettings settings;
        HighScoreTable table;
        LoadSettingsAndScores(settings, table);
        QCOMPARE(read(path()), Head);
        SaveSettingsAndScores(settings, table);
        QCOMPARE(SavedForm::text(read(path())).count('\n'), 3 + 56);
        QCOMPARE(loadedNow(), Initial + empty(10));
    }

    // A score is stored as twice as many hex digits as its decimal text has characters.
    void scoreDigits_data()
    {
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("digits");
        QTest::newRow("0") << 0 << 2;
        QTest::newRow("900") << 900 << 6;
        QTest::newRow("1234567") << 1234567 << 14;
        QTest::newRow("-5") << -5 << 4;
        QTest::newRow("lowest") << std::numeric_limits<qint32>::min() << 22;
    }
    void scoreDigits()
    {
        QFETCH(int, score);
        QFETCH(int, digits);
        HighScoreTable table;
        table.Scores[0] = score;
        SaveSettingsAndScores(GameSettings {}, table);
        const QString file = SavedForm::text(read(path()));
        const qsizetype at = file.indexOf("\"Score0\"=\"") + 10;
        QCOMPARE(file.indexOf('"', at) - at, digits);
        GameSettings settings;
        HighScoreTable loaded;
        LoadSettingsAndScores(settings, loaded);
        QCOMPARE(loaded.Scores[0], score);
    }

    // Any name comes back exactly as saved (a NUL still ends it) and cannot change anything else.
    void nameRoundTrip_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("loaded");
        const auto same
            = [](const char *label, const QString &name) { QTest::newRow(label) << name << name; };
        same("quotes", "say \"hi\"");
        same("backslashes", "a\\b\\\\c");
        same("ends in a backslash", "tail\\");
        same("escaped quote text", "\\\"");
        same("a value line", "\"Preview\"=dword:00000001");
        same("line break and a value", "x\n\"Preview\"=dword:00000001\n\"Level\"=\"x\"");
        same("a section", "\n[HKEY_CURRENT_USER\\Software\\Other]\n");
        same("carriage returns", "a\rb\r\nc\n\r");
        same("escape letters", "\\n\\r");
        same("equals and brackets", "a=b [c] ;d");
        same("comment mark first", "; not a comment");
        same("markup and mnemonic", "<b>x</b> &Alice");
        same("tab and spaces", "  a\tb  ");
        same("non-ASCII",
            QString::fromUtf8("J\xc3\xb6rg \xe6\x97\xa5\xe6\x9c\xac \xf0\x9f\x8e\xae"));
        same("35 characters", QString(35, u'W'));
        same("emoji at the limit", QString(33, u'x') + QString::fromUtf8("\xf0\x9f\x98\x80"));
        same("control characters", QString::fromUtf8("\t\x01\x7f\xc2\x85\xe2\x80\xa8 x"));
        QTest::newRow("NUL ends the text") << QString("ab") + QChar(u'\0') + "cd"
                                           << "ab";
    }
    void nameRoundTrip()
    {
        QFETCH(QString, name);
        QFETCH(QString, loaded);
        GameSettings settings {1, 2, 3, true, true, 0};
        HighScoreTable table;
        for (int k = 0; k < 10; ++k)
            SetEntry(table, k, {Names[k], 1000 - 100 * k, k + 1, k + 2, 10 * (k + 1)});
        table.Names[3] = name;
        SaveSettingsAndScores(settings, table);
        QCOMPARE(SavedForm::text(read(path())).count('\n'), 3 + 56);

        table.Names[3] = loaded;
        GameSettings settingsBack;
        HighScoreTable tableBack;
        QCOMPARE(LoadSettingsAndScores(settingsBack, tableBack).notice, QString());
        QCOMPARE(dump(settingsBack, tableBack), dump(settings, table));
        QCOMPARE(tableBack.Names[3], loaded);
    }

    // A file that comes between loading and the first run's save is left as it is, and the save
    // at the end keeps it aside before replacing it; a second first run's save writes nothing.
    void firstRunFileCameMeanwhile()
    {
        GameSettings settings;
        HighScoreTable table;
        StoreLoad loaded = LoadSettingsAndScores(settings, table);
        QVERIFY(loaded.firstRun);
        const QByteArray other = SavedForm::of(keyFile(with(fullTable(), "Name0", "\"Other\"")));
        QVERIFY(write(path(), other));
        SaveFirstRun(settings, table, loaded);
        QCOMPARE(read(path()), other);
        SaveFirstRun(settings, table, loaded);
        QCOMPARE(read(path()), other);
        QVERIFY(!SaveSettingsAndScores(settings, table, loaded).isEmpty());
        QCOMPARE(read(path() + ".bak"), other);
    }

    // When the key's folder cannot be made (its parent is a file) both load and save raise
    // "Failed to create key Software\Venmoor\Stakko", and loading changes nothing in memory.
    void keyCannotBeCreated()
    {
        QVERIFY(write(m_config->path() + "/plain", "x"));
        qputenv("XDG_CONFIG_HOME", (m_config->path() + "/plain/config").toUtf8());
        const QString message = QStringLiteral("Failed to create key Software\\Venmoor\\Stakko");
        GameSettings settings;
        HighScoreTable table;
        QCOMPARE(errorOf([&] { LoadSettingsAndScores(settings, table); }), message);
        QCOMPARE(dump(settings, table), Initial + empty(10));
        QCOMPARE(errorOf([&] { SaveSettingsAndScores(settings, table); }), message);
    }

    // When loading stops before values the file holds, the file is first kept beside it as
    // Stakko.reg.bak and the notice says where; a load that read everything there was, or that
    // stopped only at a missing value with nothing after it, keeps nothing and says nothing.
    void backupWhenLoadingStopsEarly_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("kept");
        const QStringList full = fullTable();
        QTest::newRow("full key") << keyFile(full) << false;
        QTest::newRow("empty key") << Head << false;
        QTest::newRow("Lines5 a string: loading goes on, but it is not read")
            << keyFile(with(full, "Lines5", "\"6\"")) << true;
        QTest::newRow("Score3 not hex") << keyFile(with(full, "Score3", "\"zz\"")) << true;
        QTest::newRow("Start4 missing, rows after it stored")
            << keyFile(without(full, "Start4")) << true;
        QTest::newRow("Preview missing") << keyFile(without(full, "Preview")) << true;
        QTest::newRow("options only, Tray missing: fewer values than a save writes")
            << keyFile(full.mid(0, 4)) << true;
    }
    void backupWhenLoadingStopsEarly()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, kept);
        QVERIFY(write(path(), file));
        GameSettings settings;
        HighScoreTable table;
        const StoreLoad loaded = LoadSettingsAndScores(settings, table);
        QVERIFY(loaded.canSave);
        const QStringList expectedFiles
            = kept ? QStringList {"Stakko.reg", "Stakko.reg.bak"} : QStringList {"Stakko.reg"};
        QCOMPARE(QDir(QFileInfo(path()).absolutePath()).entryList(QDir::Files), expectedFiles);
        QCOMPARE(loaded.notice,
            kept ? "Some of the options and high scores in " + path()
                    + " could not be read. The file is kept as it was in " + path() + ".bak."
                 : QString());
        if (!kept)
            return;
        QCOMPARE(read(path() + ".bak"), file);

        // Saves never touch the backup; the same damage loaded again keeps the one copy.
        SaveSettingsAndScores(settings, table);
        QVERIFY(write(path(), file));
        QCOMPARE(LoadSettingsAndScores(settings, table).notice, loaded.notice);
        SaveSettingsAndScores(settings, table);
        QCOMPARE(read(path() + ".bak"), file);
        QCOMPARE(QDir(QFileInfo(path()).absolutePath()).entryList(QDir::Files), expectedFiles);
    }

    // Files damaged or written again in another form: each ends with every row either read, or
    // kept whole in the backup with one notice; nothing the file held is replaced unseen. Links
    // lead to the file read and written; links to a file that is not a settings file (no section
    // of ours) leave that file alone.
    void damagedOrReencoded_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("outcome");
        const QByteArray saved = SavedForm::of(keyFile(fullTable()));
        const QString text = SavedForm::text(saved);
        const auto changed = [&](qsizetype at, char byte) {
            QByteArray damaged = saved;
            damaged[at] = byte;
            return damaged;
        };
        const qsizetype section = saved.indexOf(QByteArray("U\0S\0E\0R\0", 8));
        const qsizetype score3 = saved.indexOf(QByteArray("S\0c\0o\0r\0e\0003", 11));
        QTest::newRow("as saved") << saved << int(Plain) << int(Read);
        QTest::newRow("section line, one byte") << changed(section, 'Z') << int(Plain) << int(Kept);
        QTest::newRow("section line, its bracket")
            << changed(saved.indexOf(QByteArray("[\0H\0K\0", 6)), '(') << int(Plain) << int(Kept);
        QTest::newRow("byte-order mark, first byte") << changed(0, 'x') << int(Plain) << int(Read);
        QTest::newRow("byte-order mark, second byte")
            << changed(1, '\0') << int(Plain) << int(Read);
        QTest::newRow("byte-order mark of the other order")
            << "\xfe\xff" + saved.mid(2) << int(Plain) << int(Read);
        QTest::newRow("a value's name") << changed(score3, 'Z') << int(Plain) << int(Kept);
        QTest::newRow("a line end inside a value")
            << changed(score3 + 16, '\n') << int(Plain) << int(Kept);
        QTest::newRow("UTF-16LE without a byte-order mark")
            << QByteArray(QStringEncoder(QStringEncoder::Utf16LE).encode(text)) << int(Plain)
            << int(Read);
        QTest::newRow("UTF-16BE without a byte-order mark")
            << QByteArray(QStringEncoder(QStringEncoder::Utf16BE).encode(text)) << int(Plain)
            << int(Read);
        QTest::newRow("UTF-16BE with its byte-order mark") << QByteArray(
            QStringEncoder(QStringEncoder::Utf16BE, QStringEncoder::Flag::WriteBom).encode(text))
                                                           << int(Plain) << int(Read);
        QTest::newRow("link to a text file")
            << QByteArray("my notes\n\"quoted\"\n") << int(Link) << int(LeftAlone);
        QTest::newRow("chain of links") << saved << int(Chain) << int(Read);
        QTest::newRow("chain of links to a file with its section damaged")
            << changed(section, 'Z') << int(Chain) << int(LeftAlone);
        QTest::newRow("sparse gigabyte") << saved << int(Sparse) << int(Kept);
    }
    void damagedOrReencoded()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, place);
        QFETCH(int, outcome);
        const QString config = m_config->path();
        QString written = path(); // the file that holds the bytes
        QVERIFY(QDir().mkpath(config + "/Venmoor"));
        if (place == Link || place == Chain) {
            written = config + "/elsewhere/target.reg";
            QVERIFY(QDir().mkpath(config + "/elsewhere"));
            const QString first = place == Chain ? config + "/first" : written;
            if (place == Chain)
                QVERIFY(QFile::link("elsewhere/target.reg", first));
            QVERIFY(QFile::link(first, path()));
        }
        QVERIFY(write(written, file));
        if (place == Sparse)
            QVERIFY(QFile::resize(written, qint64(1) << 30));

        GameSettings settings;
        HighScoreTable table;
        const StoreLoad loaded = LoadSettingsAndScores(settings, table);
        QVERIFY(loaded.canSave);
        const QString backup = path() + ".bak";
        switch (Outcome(outcome)) {
        case Read:
            QCOMPARE(loaded.notice, QString());
            QCOMPARE(dump(settings, table), Options + rows(0, 10));
            QVERIFY(!QFile::exists(backup));
            break;
        case Kept:
            QVERIFY2(loaded.notice.contains(" The file is kept as it was in " + backup + "."),
                qPrintable(loaded.notice));
            QCOMPARE(read(backup).left(file.size()), file);
            if (place == Sparse) {
                QVERIFY(loaded.notice.endsWith(" It is larger than 16 MiB: only its first 16 MiB "
                                               "were read, and only they are in the copy."));
                QCOMPARE(QFileInfo(backup).size(), TRegistry::ReadingLimit);
            }
            break;
        case LeftAlone:
            QCOMPARE(loaded.notice,
                path() + " is a link to " + written
                    + ", which holds no options or high scores of the game. That file is left as "
                      "it is; when the game ends, its options and scores are kept in a file of "
                      "their own in place of the link.");
            QVERIFY(!QFile::exists(backup));
            break;
        }

        // The save at the end: the backup and a file that is not ours stay as they are, links
        // to the settings file stay links, and what was saved loads whole.
        table.Names[0] = QStringLiteral("Kim");
        SaveSettingsAndScores(settings, table);
        if (outcome == Kept)
            QCOMPARE(read(backup).left(Head.size()), file.left(Head.size()));
        if (outcome == LeftAlone) {
            QCOMPARE(read(written), file);
            QVERIFY(!QFileInfo(path()).isSymLink());
        } else if (place == Link || place == Chain) {
            QVERIFY(QFileInfo(path()).isSymLink());
            QVERIFY(read(written) != file);
        }
        GameSettings settingsAgain;
        HighScoreTable tableAgain;
        QCOMPARE(LoadSettingsAndScores(settingsAgain, tableAgain).notice, QString());
        QCOMPARE(dump(settingsAgain, tableAgain), dump(settings, table));
    }

    // A damaged or hand-made file is told, kept whole in the backup, and then replaced by a file
    // that loads whole; a file the game writes, in each form the game reads, loads silently with
    // every value. Damage that the first failing read would hide (a value after it, a value the
    // load takes in another way, a value missing at the end) is told all the same.
    void damagedFileTold_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("told");
        QTest::addColumn<QString>("expected"); // what a file loaded silently gives
        const QString all = Options + rows(0, 10);
        const QString zoe = QString(all).replace("/Ann", QString::fromUtf8("/Zo\xc3\xab"));
        const QString none = Initial + empty(10);
        const QByteArray saved = SavedForm::of(keyFile(fullTable()));
        const QString text = SavedForm::text(saved);
        const auto utf16 = [](const QString &t) {
            return QByteArray(
                QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom).encode(t));
        };
        const auto edited = [&](const QString &from, const QString &to) {
            return utf16(QString(text).replace(from, to));
        };
        QTest::newRow("as saved") << saved << false << all;
        QTest::newRow("as saved, in UTF-8") << text.toUtf8() << false << all;
        QTest::newRow("REGEDIT4 in Windows-1252")
            << keyFile(fullTable()).replace("\"Ann\"", "\"Zo\xeb\"") << false << zoe;
        QTest::newRow("REGEDIT4 in UTF-8 with LF, as earlier versions saved")
            << keyFile(fullTable()).replace("\"Ann\"", "\"Zo\xc3\xab\"") << false << zoe;
        QTest::newRow("UTF-8 with a byte-order mark")
            << "\xef\xbb\xbf" + text.toUtf8() << false << all;
        QTest::newRow("NUL bytes after the last line")
            << saved + QByteArray(64, '\0') << false << all;
        QTest::newRow("an empty key") << SavedForm::of(Head) << false << none;
        QTest::newRow("an empty file") << QByteArray() << false << none;

        QTest::newRow("a name's opening quote lost")
            << edited("\"Name0\"=\"Ann\"", "Name0\"=\"Ann\"") << true << QString();
        QTest::newRow("a line of junk")
            << edited("\"Name4\"", "junk\r\n\"Name4\"") << true << QString();
        QTest::newRow("a name's digit changed: stored twice")
            << edited("\"Name1\"", "\"Name0\"") << true << QString();
        QTest::newRow("the same value stored twice") << edited(
            "\"Rows\"=dword:00000003", "\"Rows\"=dword:00000003\r\n\"Rows\"=dword:00000003")
                                                     << true << QString();
        QTest::newRow("the last value damaged")
            << edited("\"End9\"=dword:0000000b", "\"End9\"=dword:0000000g") << true << QString();
        QTest::newRow("the last value missing")
            << utf16(text.left(text.indexOf("\"End9\""))) << true << QString();
        QTest::newRow("a name missing") << edited("\"Name3\"=\"Dee\"\r\n", "") << true << QString();
        QTest::newRow("a line count missing")
            << edited("\"Lines4\"=dword:00000032\r\n", "") << true << QString();
        QTest::newRow("a line count of another kind")
            << edited("\"Lines4\"=dword:00000032", "\"Lines4\"=\"50\"") << true << QString();
        QTest::newRow("a score of another kind") << edited("\"Score2\"=\"" + scrambled("800") + '"',
            "\"Score2\"=dword:00000320") << true << QString();
        QTest::newRow("a value the game does not know")
            << edited("\"Name4\"", "\"Name10\"=\"Kim\"\r\n\"Name4\"") << true << QString();
        QTest::newRow("a NUL inside a name")
            << edited("\"Ann\"", QString("\"A") + QChar(u'\0') + "nn\"") << true << QString();
        QTest::newRow("a line in UTF-8 added to the UTF-16 file") << saved
                + "\"Name10\"=\"Kim\"\r\n" << true << QString();
        QTest::newRow("an odd byte after the UTF-16 text") << saved + "\n" << true << QString();
        QTest::newRow("an unpaired surrogate in a name")
            << edited("\"Bob\"", QString("\"B") + QChar(0xdc00) + "b\"") << true << QString();
        QTest::newRow("UTF-8 with a byte-order mark, an invalid sequence")
            << "\xef\xbb\xbf" + text.toUtf8().replace("\"Ann\"", "\"A\xc3\"") << true << QString();
    }
    void damagedFileTold()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, told);
        QFETCH(QString, expected);
        QVERIFY(write(path(), file));
        GameSettings settings;
        HighScoreTable table;
        StoreLoad loaded = LoadSettingsAndScores(settings, table);
        QVERIFY(loaded.canSave);
        QCOMPARE(QFile::exists(path() + ".bak"), told);
        if (told) {
            QCOMPARE(loaded.notice,
                "Some of the options and high scores in " + path()
                    + " could not be read. The file is kept as it was in " + path() + ".bak.");
            QCOMPARE(read(path() + ".bak"), file);
        } else {
            QCOMPARE(loaded.notice, QString());
            QCOMPARE(dump(settings, table), expected);
        }

        // The save at the end writes a file that loads whole, as what was loaded.
        QCOMPARE(SaveSettingsAndScores(settings, table, loaded), QString());
        GameSettings settingsAgain;
        HighScoreTable tableAgain;
        QCOMPARE(LoadSettingsAndScores(settingsAgain, tableAgain).notice, QString());
        QCOMPARE(dump(settingsAgain, tableAgain), dump(settings, table));
        if (told)
            QCOMPARE(read(path() + ".bak"), file);
    }

    // A file replaced or edited while the game runs is kept as the next backup before the save
    // at the end replaces it, and the save's message names both; one left as this copy loaded or
    // last saved it is replaced without a word, and so is one removed meanwhile.
    void changedWhileRunning_data()
    {
        QTest::addColumn<QByteArray>("atStart");
        QTest::addColumn<QByteArray>("meanwhile"); // null: removed
        QTest::addColumn<QString>("backup"); // the backup the save makes, if any
        const QByteArray saved = SavedForm::of(keyFile(fullTable()));
        const QByteArray older = SavedForm::of(keyFile(with(fullTable(), "Name0", "\"Old\"")));
        const QByteArray damaged = keyFile(with(fullTable(), "Score3", "\"zz\""));
        QTest::newRow("written again with the same bytes") << saved << saved << QString();
        QTest::newRow("removed") << saved << QByteArray() << QString();
        QTest::newRow("an older copy put back") << saved << older << ".bak";
        QTest::newRow("a value edited by hand")
            << saved << SavedForm::of(keyFile(with(fullTable(), "Level", dword(9)))) << ".bak";
        QTest::newRow("damaged meanwhile") << saved << damaged << ".bak";
        QTest::newRow("first run, a copy put back") << QByteArray() << older << ".bak";
        QTest::newRow("kept at start, changed again") << damaged << older << ".2.bak";
        QTest::newRow("kept at start, left as it was") << damaged << damaged << QString();
    }
    void changedWhileRunning()
    {
        QFETCH(QByteArray, atStart);
        QFETCH(QByteArray, meanwhile);
        QFETCH(QString, backup);
        if (!atStart.isNull())
            QVERIFY(write(path(), atStart));
        GameSettings settings;
        HighScoreTable table;
        StoreLoad loaded = LoadSettingsAndScores(settings, table);
        SaveFirstRun(settings, table, loaded); // as the window does once it is up
        const QStringList atStartFiles
            = QDir(QFileInfo(path()).absolutePath()).entryList(QDir::Files);
        if (meanwhile.isNull())
            QVERIFY(QFile::remove(path()));
        else
            QVERIFY(write(path(), meanwhile));
        table.Names[9] = QStringLiteral("Kim");

        const QString message = SaveSettingsAndScores(settings, table, loaded);
        QStringList files = atStartFiles;
        if (backup.isEmpty()) {
            QCOMPARE(message, QString());
        } else {
            QCOMPARE(message,
                path() + " was changed while the game was running. It is kept as it was in "
                    + path() + backup
                    + ", and the options and high scores of this game are saved in its place.");
            QCOMPARE(read(path() + backup), meanwhile);
            files << "Stakko.reg" + backup;
        }
        files.removeDuplicates();
        files.sort(Qt::CaseInsensitive);
        QCOMPARE(QDir(QFileInfo(path()).absolutePath()).entryList(QDir::Files), files);
        GameSettings settingsAgain;
        HighScoreTable tableAgain;
        QCOMPARE(LoadSettingsAndScores(settingsAgain, tableAgain).notice, QString());
        QCOMPARE(dump(settingsAgain, tableAgain), dump(settings, table));

        // What this copy saved is what it saw last: a second save keeps nothing more.
        QCOMPARE(SaveSettingsAndScores(settings, table, loaded), QString());
        QCOMPARE(QDir(QFileInfo(path()).absolutePath()).entryList(QDir::Files), files);
    }

    // A changed file that cannot be kept (the disk is "full") is not replaced: the save raises
    // with the reason and the file stays as the player left it.
    void changedFileCannotBeKept()
    {
        GameSettings settings;
        HighScoreTable table;
        StoreLoad loaded = LoadSettingsAndScores(settings, table);
        const QByteArray restored = SavedForm::of(keyFile(fullTable()));
        QVERIFY(write(path(), restored));
        QString message;
        {
            FileSizeLimit full(100);
            message = errorOf([&] { SaveSettingsAndScores(settings, table, loaded); });
        }
        QVERIFY2(message.startsWith("Failed to write " + path() + ".bak: "), qPrintable(message));
        QCOMPARE(read(path()), restored);
    }

    // A backup name already taken by other bytes is left alone: the next free name serves.
    void backupNameTaken()
    {
        const QByteArray file = keyFile(with(fullTable(), "Score0", "\"zz\""));
        QVERIFY(write(path(), file));
        QVERIFY(write(path() + ".bak", "older"));
        GameSettings settings;
        HighScoreTable table;
        QVERIFY(LoadSettingsAndScores(settings, table).notice.endsWith(path() + ".2.bak."));
        QCOMPARE(read(path() + ".bak"), QByteArray("older"));
        QCOMPARE(read(path() + ".2.bak"), file);
    }

    // When the backup cannot be made (here the disk is "full"), the file is left as it is and
    // the save at the end must not replace it.
    void backupCannotBeMade()
    {
        const QByteArray file = keyFile(with(fullTable(), "Score0", "\"zz\""));
        QVERIFY(write(path(), file));
        GameSettings settings;
        HighScoreTable table;
        StoreLoad loaded;
        {
            FileSizeLimit full(100);
            loaded = LoadSettingsAndScores(settings, table);
        }
        QVERIFY(!loaded.canSave);
        QVERIFY2(loaded.notice.startsWith("Some of the options and high scores in " + path()
                     + " could not be read, and the file could not be kept aside (Failed to write "
                     + path() + ".bak: "),
            qPrintable(loaded.notice));
        QVERIFY(loaded.notice.endsWith("). It is left as it is: options and scores cannot be "
                                       "kept this time."));
        QCOMPARE(read(path()), file);
        QCOMPARE(QDir(QFileInfo(path()).absolutePath()).entryList(QDir::Files),
            QStringList {"Stakko.reg"});
    }

    // A file that exists but cannot be read is named with the reason, and the save at the end
    // must not replace it.
    void unreadableFile()
    {
        QVERIFY(QDir().mkpath(path()));
        GameSettings settings;
        HighScoreTable table;
        const StoreLoad loaded = LoadSettingsAndScores(settings, table);
        QVERIFY(!loaded.canSave);
        QCOMPARE(loaded.notice,
            "Failed to read " + path() + ": " + qt_error_string(EISDIR)
                + ". Options and scores cannot be kept this time.");
        QCOMPARE(dump(settings, table), Initial + empty(10));
    }

    // A save whose sync to the disk fails raises the store's error and keeps the old file.
    // The first run's file is made in one whole replacement, the key and its values together:
    // a game killed at any moment leaves no file or the whole one, never an empty key.
    void firstRunInOneReplacement()
    {
        GameSettings settings;
        HighScoreTable table;
        StoreLoad loaded = LoadSettingsAndScores(settings, table);
        QVERIFY(loaded.firstRun);
        static int syncs = 0;
        static QByteArray firstSynced;
        syncs = 0;
        firstSynced.clear();
        const QString file = path();
        const auto previous = TRegistry::SetSyncFunction([](int fd) {
            if (syncs++ == 0) {
                QFile synced(QStringLiteral("/proc/self/fd/%1").arg(fd));
                if (synced.open(QIODevice::ReadOnly))
                    firstSynced = synced.readAll();
            }
            return ::fsync(fd);
        });
        SaveFirstRun(settings, table, loaded);
        TRegistry::SetSyncFunction(previous);
        QVERIFY(syncs > 0);
        // What was synced first is the whole file, not an empty key.
        QCOMPARE(firstSynced, read(file));
        QCOMPARE(loadedNow(), Initial + empty(10));
    }

    void saveCannotSync()
    {
        const QByteArray before = keyFile(fullTable());
        QVERIFY(write(path(), before));
        const auto previous = TRegistry::SetSyncFunction([](int) {
            errno = EIO;
            return -1;
        });
        const QString message
            = errorOf([&] { SaveSettingsAndScores(GameSettings {}, HighScoreTable {}); });
        TRegistry::SetSyncFunction(previous);
        QCOMPARE(message, "Failed to write " + path() + ": " + qt_error_string(EIO));
        QCOMPARE(read(path()), before);
    }

    // A save that cannot complete (the disk is "full") raises with the file and the reason, and
    // the previous file stays whole.
    void saveCannotComplete()
    {
        const QByteArray before = keyFile(fullTable());
        QVERIFY(write(path(), before));
        GameSettings settings;
        HighScoreTable table;
        table.Names.fill(QString(35, u'x'));
        QString message;
        {
            FileSizeLimit full(before.size() / 2);
            message = errorOf([&] { SaveSettingsAndScores(settings, table); });
        }
        QVERIFY2(message.startsWith("Failed to write " + path() + ": "), qPrintable(message));
        QCOMPARE(read(path()), before);
        QCOMPARE(QDir(QFileInfo(path()).absolutePath()).entryList(QDir::Files),
            QStringList {"Stakko.reg"});
    }
};

STAKKO_TEST(SettingsStoreTest)
#include "tst_settings_store.moc"
