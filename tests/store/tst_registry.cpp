// SPDX-License-Identifier: GPL-3.0-or-later
// The key store: where keys live, the file syntax it reads and writes, and its failures. Files are
// written byte by byte so that the reading code really runs.
#include "file_size_limit.h"
#include "store/registry.h"
#include "saved_form.h"
#include "test_registry.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstdio>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
const QString Key = QStringLiteral("Software\\Venmoor\\Stakko");
const QByteArray Head = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Venmoor\\Stakko]\n";

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file as a registry editor of the version 5 kind saves it: UTF-16 with a byte-order mark.
QByteArray utf16(const QString &text)
{
    QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    return encoder.encode(text);
}

// The id of a process that has ended.
pid_t endedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// Makes the file look last changed that many seconds ago.
bool age(const QString &path, int seconds)
{
    QFile file(path);
    return file.open(QIODevice::ReadWrite)
        && file.setFileTime(
            QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime);
}

// What reading a value gives: the number, the text in quotes, "missing" or "raises".
QString readInteger(const TRegistry &registry, const QString &name)
{
    try {
        return QString::number(registry.ReadInteger(name));
    } catch (const ERegistryException &) {
        return registry.ValueExists(name) ? QStringLiteral("raises") : QStringLiteral("missing");
    }
}

QString readString(const TRegistry &registry, const QString &name)
{
    try {
        return registry.ValueExists(name) ? u'"' + registry.ReadString(name) + u'"'
                                          : QStringLiteral("missing");
    } catch (const ERegistryException &) {
        return QStringLiteral("raises");
    }
}
} // namespace

class KeyStoreTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_config;
    QString keyFile() const { return m_config->path() + QStringLiteral("/Venmoor/Stakko.reg"); }

private slots:
    void init()
    {
        m_config = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", m_config->path().toUtf8());
    }
    void cleanup() { m_config.reset(); }

    // "Software\Maker\Product" is Maker/Product.reg in the configuration folder, which is
    // $XDG_CONFIG_HOME when absolute and ~/.config otherwise.
    void keyFilePath_data()
    {
        QTest::addColumn<QByteArray>("xdg");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");
        const QString home = QDir::homePath();
        QTest::newRow("the game's key")
            << QByteArray("/cfg") << Key << QStringLiteral("/cfg/Venmoor/Stakko.reg");
        QTest::newRow("leading backslash") << QByteArray("/cfg") << "\\Software\\Venmoor\\Stakko"
                                           << "/cfg/Venmoor/Stakko.reg";
        QTest::newRow("deeper key") << QByteArray("/cfg") << "Software\\A\\B\\C"
                                    << "/cfg/A/B/C.reg";
        QTest::newRow("unset") << QByteArray() << Key << home + "/.config/Venmoor/Stakko.reg";
        QTest::newRow("relative") << QByteArray("cfg") << Key
                                  << home + "/.config/Venmoor/Stakko.reg";
        QTest::newRow("climbing out") << QByteArray("/cfg") << "Software\\..\\x"
                                      << "";
        QTest::newRow("slash in a part") << QByteArray("/cfg") << "Software\\a/b"
                                         << "";
        QTest::newRow("no key") << QByteArray("/cfg") << "\\"
                                << "";
    }
    void keyFilePath()
    {
        QFETCH(QByteArray, xdg);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        if (xdg.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", xdg);
        QCOMPARE(TRegistry::KeyFilePath(key), expected);
    }

    // A key that does not exist does not open, and opening it creates nothing.
    void openMissingKey()
    {
        TRegistry registry;
        QVERIFY(!registry.OpenKey(Key, false));
        QVERIFY(!QFile::exists(keyFile()));
        QVERIFY(!QDir(m_config->path() + "/Venmoor").exists());
    }

    // A new key is an empty key: the header and the section, no values. Creating it again
    // changes nothing.
    void createKey()
    {
        TRegistry registry;
        QVERIFY(registry.CreateKey(Key));
        QCOMPARE(readAll(keyFile()), SavedForm::of(Head));
        QVERIFY(registry.KeyExists(Key));

        const QByteArray edited = Head + "\"Preview\"=dword:00000001\n";
        writeAll(keyFile(), edited);
        QVERIFY(registry.CreateKey(Key));
        QCOMPARE(readAll(keyFile()), edited);
    }

    // When the folder cannot be made (its parent is a file) or the key's name is taken by a
    // folder, CreateKey raises "Failed to create key <key>"; OpenKey with create answers false.
    void createKeyFails_data()
    {
        QTest::addColumn<bool>("folderBelowFile");
        QTest::newRow("folder below a file") << true;
        QTest::newRow("key file is a folder") << false;
    }
    void createKeyFails()
    {
        QFETCH(bool, folderBelowFile);
        if (folderBelowFile) {
            writeAll(m_config->path() + "/plain", "x");
            qputenv("XDG_CONFIG_HOME", (m_config->path() + "/plain/config").toUtf8());
        } else {
            QVERIFY(QDir().mkpath(keyFile()));
        }
        TRegistry registry;
        QString message;
        try {
            registry.CreateKey(Key);
        } catch (const ERegistryException &e) {
            message = QString::fromUtf8(e.what());
        }
        QCOMPARE(message, QStringLiteral("Failed to create key Software\\Venmoor\\Stakko"));
        QVERIFY(!registry.OpenKey(Key, true));
    }

    // How each line of a key file reads. The key's section is added in front of body unless the
    // body is a whole file (it then starts with a header or a byte-order mark).
    void readValue_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("asInteger");
        QTest::addColumn<QString>("asString");

        QTest::newRow("dword") << QByteArray("\"V\"=dword:0000002a\n") << "42"
                               << "raises";
        QTest::newRow("dword, short and upper case") << QByteArray("\"V\"=dword:2A") << "42"
                                                     << "raises";
        QTest::newRow("dword, negative") << QByteArray("\"V\"=dword:ffffffff\n") << "-1"
                                         << "raises";
        QTest::newRow("dword, nine digits") << QByteArray("\"V\"=dword:123456789\n") << "missing"
                                            << "missing";
        QTest::newRow("dword, not hex") << QByteArray("\"V\"=dword:12x4\n") << "missing"
                                        << "missing";
        QTest::newRow("dword as hex(4)") << QByteArray("\"V\"=hex(4):2a,01,00,00\n") << "298"
                                         << "raises";
        QTest::newRow("string") << QByteArray("\"V\"=\"Ann\"\n") << "raises"
                                << "\"Ann\"";
        QTest::newRow("string with escapes") << QByteArray(R"("V"="a\"b\\c\nd\re")") << "raises"
                                             << "\"a\"b\\c\nd\re\"";
        QTest::newRow("backslash before a letter stays")
            << QByteArray(R"("V"="C:\Games")") << "raises"
            << R"("C:\Games")";
        QTest::newRow("string up to NUL") << QByteArray("\"V\"=\"ab\0cd\"\n", 13) << "raises"
                                          << "\"ab\"";
        QTest::newRow("string, UTF-8") << QByteArray("\"V\"=\"J\xc3\xb6rg\"\n") << "raises"
                                       << QString::fromUtf8("\"J\xc3\xb6rg\"");
        QTest::newRow("string, no closing quote") << QByteArray("\"V\"=\"Ann\n") << "missing"
                                                  << "missing";
        QTest::newRow("string, text after it") << QByteArray("\"V\"=\"Ann\"x\n") << "missing"
                                               << "missing";
        QTest::newRow("expand string") << QByteArray("\"V\"=hex(2):25,41,25,00\n") << "raises"
                                       << "\"%A%\"";
        QTest::newRow("expand string over lines")
            << QByteArray("\"V\"=hex(2):25,41,\\\n  25,00\n") << "raises"
            << "\"%A%\"";
        QTest::newRow("binary") << QByteArray("\"V\"=hex:01,02\n") << "raises"
                                << "raises";
        QTest::newRow("spaces round =") << QByteArray("  \"V\" = dword:00000007  \n") << "7"
                                        << "raises";
        QTest::newRow("name in another case") << QByteArray("\"v\"=dword:00000005\n") << "5"
                                              << "raises";
        QTest::newRow("last of two wins")
            << QByteArray("\"V\"=dword:00000001\n\"V\"=\"two\"\n") << "raises"
            << "\"two\"";
        QTest::newRow("deleted") << QByteArray("\"V\"=dword:00000001\n\"V\"=-\n") << "missing"
                                 << "missing";
        QTest::newRow("no =") << QByteArray("\"V\" dword:00000001\n") << "missing"
                              << "missing";
        QTest::newRow("comments and blank lines")
            << QByteArray("\n; \"V\"=dword:00000009\n\n\"V\"=dword:00000003\n;end\n") << "3"
            << "raises";
        QTest::newRow("another section")
            << QByteArray("[HKEY_CURRENT_USER\\Software\\Other]\n\"V\"=dword:00000001\n")
            << "missing"
            << "missing";
        QTest::newRow("a subkey") << QByteArray(
            "[HKEY_CURRENT_USER\\Software\\Venmoor\\Stakko\\Sub]\n\"V\"=\"x\"\n")
                                  << "missing"
                                  << "missing";
        QTest::newRow("back to the key")
            << QByteArray("[HKEY_CURRENT_USER\\Software\\Other]\n\"V\"=\"x\"\n"
                          "[hkey_current_user\\software\\venmoor\\stakko]\n\"V\"=\"y\"\n")
            << "raises"
            << "\"y\"";
        QTest::newRow("cut in the middle") << QByteArray("\"V\"=dwo") << "missing"
                                           << "missing";
        QTest::newRow("CRLF, BOM, version 5 header") << QByteArray(
            "\xef\xbb\xbfWindows Registry Editor Version 5.00\r\n\r\n"
            "[HKEY_CURRENT_USER\\Software\\Venmoor\\Stakko]\r\n"
            "\"V\"=\"Ann\"\r\n") << "raises"
                                                     << "\"Ann\"";
        QTest::newRow("version 5 file in UTF-16 with hex(2) in UTF-16") << utf16(
            "Windows Registry Editor Version 5.00\r\n\r\n"
            "[HKEY_CURRENT_USER\\Software\\Venmoor\\Stakko]\r\n"
            "\"V\"=hex(2):25,00,41,00,00,00\r\n") << "raises"
                                                                        << "\"%A\"";
        QTest::newRow("no header: lines still read")
            << QByteArray("[HKEY_CURRENT_USER\\Software\\Venmoor\\Stakko]\n\"V\"=dword:00000001\n")
            << "1"
            << "raises";
        QTest::newRow("header without a section")
            << QByteArray("REGEDIT4\n\"V\"=dword:00000001\n") << "missing"
            << "missing";
    }
    void readValue()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, asInteger);
        QFETCH(QString, asString);
        const bool wholeFile = body.startsWith("REGEDIT4") || body.startsWith("[")
            || body.startsWith("\xef\xbb\xbf") || body.startsWith("\xff\xfe");
        writeAll(keyFile(), wholeFile ? body : Head + body);
        TRegistry registry;
        QVERIFY(registry.OpenKey(Key, false));
        QCOMPARE(readInteger(registry, "V"), asInteger);
        QCOMPARE(readString(registry, "V"), asString);
    }

    // A boolean is any DWORD other than 0, with the errors of ReadInteger.
    void readBool_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("expected");
        QTest::newRow("0") << QByteArray("\"V\"=dword:00000000") << "false";
        QTest::newRow("1") << QByteArray("\"V\"=dword:00000001") << "true";
        QTest::newRow("7") << QByteArray("\"V\"=dword:00000007") << "true";
        QTest::newRow("-1") << QByteArray("\"V\"=dword:ffffffff") << "true";
        QTest::newRow("a string") << QByteArray("\"V\"=\"1\"") << "raises";
        QTest::newRow("missing") << QByteArray() << "raises";
    }
    void readBool()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, expected);
        writeAll(keyFile(), Head + line + "\n");
        TRegistry registry;
        QVERIFY(registry.OpenKey(Key, false));
        QString result;
        try {
            result = registry.ReadBool("V") ? "true" : "false";
        } catch (const ERegistryException &) {
            result = "raises";
        }
        QCOMPARE(result, expected);
    }

    // Writes reach the file as a whole at CloseKey, one value a line, texts escaped so that no
    // text can break a line; values already there keep their place, new ones follow in order.
    void writeValues()
    {
        writeAll(keyFile(),
            Head
                + "; kept? no: comments are not kept\n\"Old\"=hex:01,02\n"
                  "\"Count\"=dword:00000001\n");
        TRegistry registry;
        QVERIFY(registry.OpenKey(Key, false));
        registry.WriteString("Name", "a\"b\\c\nd\re=[f]");
        registry.WriteInteger("count", -2);
        registry.WriteBool("Sound", true);
        registry.WriteString("Cut", QString("ab") + QChar(u'\0') + "cd");
        QCOMPARE(readAll(keyFile()).count('\n'), 6); // nothing written yet
        QVERIFY(registry.CloseKey());
        QCOMPARE(readAll(keyFile()),
            SavedForm::of(Head
                + "\"Old\"=hex:01,02\n"
                  "\"Count\"=dword:fffffffe\n"
                  "\"Name\"=\"a\\\"b\\\\c\\nd\\re=[f]\"\n"
                  "\"Sound\"=dword:00000001\n"
                  "\"Cut\"=\"ab\"\n"));

        QVERIFY(registry.OpenKey(Key, false));
        QCOMPARE(registry.ReadString("Name"), QStringLiteral("a\"b\\c\nd\re=[f]"));
        QCOMPARE(registry.ReadInteger("Count"), -2);
    }

    // The value names as the file spells them, in its order, without deleted ones; a value
    // removed is gone from the file at CloseKey, and one that is not there cannot be removed.
    void valueNamesAndDelete()
    {
        writeAll(keyFile(),
            Head + "\"Old\"=hex:01,02\n\"count\"=dword:00000001\n\"Gone\"=-\n\"Name\"=\"x\"\n");
        TRegistry registry;
        QVERIFY(registry.OpenKey(Key, false));
        QCOMPARE(registry.GetValueNames(), QStringList({"Old", "count", "Name"}));
        QVERIFY(registry.DeleteValue("OLD"));
        QVERIFY(!registry.DeleteValue("Old"));
        QVERIFY(!registry.DeleteValue("Gone"));
        QCOMPARE(registry.GetValueNames(), QStringList({"count", "Name"}));
        QVERIFY(registry.CloseKey());
        QCOMPARE(
            readAll(keyFile()), SavedForm::of(Head + "\"count\"=dword:00000001\n\"Name\"=\"x\"\n"));
    }

    // Opening and closing without a write leaves a hand-edited file exactly as it was.
    void closeWithoutWriting()
    {
        const QByteArray edited = "; mine\r\n" + Head + "\"V\"=dword:1\n[Other]\n";
        writeAll(keyFile(), edited);
        {
            TRegistry registry;
            QVERIFY(registry.OpenKey(Key, false));
            (void)registry.ReadInteger("V");
            QVERIFY(registry.CloseKey());
        }
        QCOMPARE(readAll(keyFile()), edited);
    }

    // Without an open key writes raise.
    void writeWithoutKey()
    {
        TRegistry registry;
        QVERIFY(!registry.OpenKey(Key, false));
        QVERIFY_THROWS_EXCEPTION(ERegistryException, registry.WriteInteger("V", 1));
        QVERIFY_THROWS_EXCEPTION(ERegistryException, registry.WriteString("V", "x"));
    }

    // A save that cannot be completed (here: the disk is "full") reports why and leaves the
    // previous file whole, with no temporary file left beside it.
    void failedSaveKeepsFile()
    {
        const QByteArray before = Head + "\"V\"=\"before\"\n";
        writeAll(keyFile(), before);
        TRegistry registry;
        QVERIFY(registry.OpenKey(Key, false));
        registry.WriteString("V", QString(4096, u'x'));
        bool saved = true;
        {
            FileSizeLimit full(1024);
            saved = registry.CloseKey();
        }
        QVERIFY(!saved);
        QVERIFY2(registry.LastError().contains(keyFile()), qPrintable(registry.LastError()));
        QCOMPARE(readAll(keyFile()), before);
        QCOMPARE(QDir(QFileInfo(keyFile()).absolutePath()).entryList(QDir::Files),
            QStringList {"Stakko.reg"});
    }

    // A save writes what the registry editor exports: UTF-16LE with a byte-order mark, the
    // version 5 header and CRLF line ends, so that any name comes through the editor intact.
    // Never a UTF-8 byte-order mark.
    void writtenForm()
    {
        TRegistry registry;
        QVERIFY(registry.OpenKey(Key, true));
        registry.WriteString(
            "Name0", QString::fromUtf8("Zo\xc3\xab \xe6\x97\xa5 \xf0\x9f\x8e\xae"));
        registry.WriteInteger("Lines0", 42);
        QVERIFY(registry.CloseKey());
        const QByteArray bytes = readAll(keyFile());
        QVERIFY(!bytes.startsWith("\xef\xbb\xbf"));
        QCOMPARE(bytes,
            utf16(QString::fromUtf8("Windows Registry Editor Version 5.00\r\n\r\n"
                                    "[HKEY_CURRENT_USER\\Software\\Venmoor\\Stakko]\r\n"
                                    "\"Name0\"=\"Zo\xc3\xab \xe6\x97\xa5 \xf0\x9f\x8e\xae\"\r\n"
                                    "\"Lines0\"=dword:0000002a\r\n")));
    }

    // Every form of file that registry tools and earlier saves produce reads the same name:
    // UTF-16, UTF-8 with or without a byte-order mark, and 8-bit Windows-1252 when the bytes are
    // not UTF-8 (as "REGEDIT4" exports are).
    void readEncodings_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("name");
        const QString zoe = QString::fromUtf8("Zo\xc3\xab");
        const QByteArray section = "[HKEY_CURRENT_USER\\Software\\Venmoor\\Stakko]\r\n";
        QTest::newRow("REGEDIT4 in Windows-1252")
            << QByteArray("REGEDIT4\r\n\r\n" + section + "\"V\"=\"Zo\xeb\"\r\n") << zoe;
        QTest::newRow("Windows-1252 beyond Latin-1")
            << QByteArray("REGEDIT4\r\n\r\n" + section + "\"V\"=\"\x80 \x9c \x8a\x81\"\r\n")
            << QString::fromUtf8("\xe2\x82\xac \xc5\x93 \xc5\xa0\xc2\x81");
        QTest::newRow("REGEDIT4 in UTF-8")
            << QByteArray("REGEDIT4\n\n" + section + "\"V\"=\"Zo\xc3\xab\"\n") << zoe;
        QTest::newRow("version 5 in UTF-8") << QByteArray(
            "Windows Registry Editor Version 5.00\n\n" + section + "\"V\"=\"Zo\xc3\xab\"\n")
                                            << zoe;
        QTest::newRow("version 5 in UTF-8 with a byte-order mark") << QByteArray(
            "\xef\xbb\xbfWindows Registry Editor Version 5.00\n\n" + section
            + "\"V\"=\"Zo\xc3\xab\"\n") << zoe;
        QTest::newRow("version 5 in UTF-16") << utf16("Windows Registry Editor Version 5.00\r\n\r\n"
            + QString::fromUtf8(section) + "\"V\"=\"" + zoe + "\"\r\n")
                                             << zoe;
        QTest::newRow("REGEDIT4 hex(2) in Windows-1252")
            << QByteArray("REGEDIT4\r\n\r\n" + section + "\"V\"=hex(2):5a,6f,eb,00\r\n") << zoe;

        // UTF-16 as iconv and editors write it, without a byte-order mark, in either order; with
        // the big-endian mark; and with a damaged mark (the pattern of NUL bytes decides).
        const QString v5 = "Windows Registry Editor Version 5.00\r\n\r\n"
            + QString::fromUtf8(section) + "\"V\"=\"" + zoe
            + "\"\r\n\"W\"=hex(2):25,00,41,00,00,00\r\n";
        const QByteArray little = QStringEncoder(QStringEncoder::Utf16LE).encode(v5);
        const QByteArray big = QStringEncoder(QStringEncoder::Utf16BE).encode(v5);
        QTest::newRow("UTF-16LE without a byte-order mark") << little << zoe;
        QTest::newRow("UTF-16BE without a byte-order mark") << big << zoe;
        QTest::newRow("UTF-16BE with its byte-order mark") << "\xfe\xff" + big << zoe;
        QTest::newRow("UTF-16LE, mark damaged") << QByteArray("\xff\x00", 2) + little << zoe;
        QTest::newRow("UTF-16LE, mark of the other order") << "\xfe\xff" + little << zoe;
        QTest::newRow("UTF-16BE, mark damaged") << "\xfe\xfd" + big << zoe;
        QTest::newRow("UTF-16LE without a mark, NUL bytes after it")
            << little + QByteArray(20000, '\0') << zoe;
    }
    void readEncodings()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, name);
        writeAll(keyFile(), file);
        TRegistry registry;
        QVERIFY(registry.OpenKey(Key, false));
        QCOMPARE(registry.ReadString("V"), name);
        QVERIFY(registry.ReadWhole());
        // The version 5 header, behind any mark, still says that hex(2) text is UTF-16.
        if (registry.ValueExists("W"))
            QCOMPARE(registry.ReadString("W"), QStringLiteral("%A"));
    }

    // A save whose sync to the disk fails (an I/O error) is not renamed into place: the old file
    // stays whole, no temporary file is left, and the failure is reported with the file's name.
    void failedSyncKeepsFile()
    {
        const QByteArray before = Head + "\"V\"=\"before\"\n";
        writeAll(keyFile(), before);
        TRegistry registry;
        QVERIFY(registry.OpenKey(Key, false));
        registry.WriteString("V", "after");
        const auto previous = TRegistry::SetSyncFunction([](int) {
            errno = EIO;
            return -1;
        });
        const bool saved = registry.CloseKey();
        TRegistry::SetSyncFunction(previous);
        QVERIFY(!saved);
        QCOMPARE(
            registry.LastError(), "Failed to write " + keyFile() + ": " + qt_error_string(EIO));
        QCOMPARE(readAll(keyFile()), before);
        QCOMPARE(QDir(QFileInfo(keyFile()).absolutePath()).entryList(QDir::Files),
            QStringList {"Stakko.reg"});
    }

    // A temporary file of a save that was killed (<file>.<pid>.stakko-temp) goes at a later save
    // once its process has ended and it is a minute old. A save in progress in another copy (its
    // process runs, or its file is fresh) keeps its file, and so does every file a player made,
    // whatever its name.
    void staleTemporariesRemoved()
    {
        writeAll(keyFile(), Head);
        const QString folder = QFileInfo(keyFile()).absolutePath();
        const QByteArray dead = QByteArray::number(endedProcess());
        const QByteArray alive = QByteArray::number(qint64(::getppid()));
        const QStringList kept {"Other.reg.Ab3dE9", "Stakko.reg", "Stakko.reg.000000",
            "Stakko.reg.2.bak", "Stakko.reg.Ab3dE9", "Stakko.reg.Before",
            "Stakko.reg." + alive + ".stakko-temp", "Stakko.reg." + dead + ".stakko-temp.txt",
            "Stakko.reg.backup", "Stakko.reg.bak", "Stakko.reg.notes.txt", "Stakko.reg.x-1234",
            "fresh." + dead + ".stakko-temp"};
        const QStringList stale {"Stakko.reg." + dead + ".stakko-temp",
            "Stakko.reg.bak." + dead + ".stakko-temp", "Other.reg." + dead + ".stakko-temp"};
        for (const QString &name : kept + stale) {
            if (name != "Stakko.reg")
                writeAll(folder + '/' + name, "x");
            if (!name.startsWith("fresh"))
                QVERIFY(age(folder + '/' + name, 61));
        }
        TRegistry registry;
        QVERIFY(registry.OpenKey(Key, false));
        registry.WriteInteger("V", 1);
        QVERIFY(registry.CloseKey());
        QStringList expected = kept;
        expected.sort();
        QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name), expected);
    }

    // Only the settings folder is cleaned: through a link, the folder of the file it leads to is
    // left alone, whatever it holds.
    void noCleaningBesideTheTarget()
    {
        const QString elsewhere = m_config->path() + "/elsewhere";
        const QString stale
            = elsewhere + "/shared.reg." + QString::number(endedProcess()) + ".stakko-temp";
        writeAll(elsewhere + "/shared.reg", Head);
        writeAll(stale, "x");
        QVERIFY(age(stale, 120));
        QVERIFY(QDir().mkpath(QFileInfo(keyFile()).absolutePath()));
        QVERIFY(QFile::link(elsewhere + "/shared.reg", keyFile()));
        TRegistry registry;
        QVERIFY(registry.OpenKey(Key, false));
        registry.WriteInteger("V", 1);
        QVERIFY(registry.CloseKey());
        QVERIFY(QFile::exists(stale));
        QCOMPARE(QDir(elsewhere).entryList(QDir::Files).size(), 2);
    }

    // Two copies saving the same key at once each complete every save, and the file is always
    // one of them whole.
    void twoCopiesSavingAtOnce()
    {
        writeAll(keyFile(), Head);
        std::vector<pid_t> copies;
        for (const char *name : {"first", "second"}) {
            const pid_t child = ::fork();
            QVERIFY(child >= 0);
            if (child == 0) {
                bool ok = true;
                for (int i = 0; i < 60 && ok; ++i) {
                    TRegistry registry;
                    ok = registry.OpenKey(Key, false);
                    registry.WriteString("Name0", QString::fromLatin1(name).repeated(200));
                    ok = registry.CloseKey() && ok;
                    if (!ok)
                        std::fprintf(stderr, "%s\n", qPrintable(registry.LastError()));
                }
                ::_exit(ok ? 0 : 1);
            }
            copies.push_back(child);
        }
        for (pid_t child : copies) {
            int status = 0;
            QCOMPARE(::waitpid(child, &status, 0), child);
            QVERIFY(WIFEXITED(status));
            QCOMPARE(WEXITSTATUS(status), 0);
        }
        TRegistry registry;
        QVERIFY(registry.OpenKey(Key, false));
        QVERIFY(registry.ReadWhole());
        const QString name = registry.ReadString("Name0");
        QVERIFY2(name == QString("first").repeated(200) || name == QString("second").repeated(200),
            qPrintable(name.left(20)));
        QCOMPARE(QDir(QFileInfo(keyFile()).absolutePath()).entryList(QDir::Files),
            QStringList {"Stakko.reg"});
    }

    // A symbolic link in the key file's place stays a link: the save replaces its target.
    void saveThroughLink()
    {
        const QString target = m_config->path() + "/elsewhere.reg";
        writeAll(target, Head);
        QVERIFY(QDir().mkpath(QFileInfo(keyFile()).absolutePath()));
        QVERIFY(QFile::link(target, keyFile()));
        TRegistry registry;
        QVERIFY(registry.OpenKey(Key, false));
        registry.WriteInteger("V", 7);
        QVERIFY(registry.CloseKey());
        QVERIFY(QFileInfo(keyFile()).isSymLink());
        QVERIFY(registry.OpenKey(Key, false));
        QCOMPARE(registry.ReadInteger("V"), 7);
    }

    // A chain of links (absolute and relative, one through a linked folder) is followed to its
    // end: that file is read and replaced, and every link stays as it was.
    void saveThroughChainOfLinks()
    {
        const QString base = m_config->path();
        writeAll(base + "/real/final.reg", Head + "\"V\"=dword:00000003\n");
        QVERIFY(QFile::link(base + "/real", base + "/folder-link"));
        QVERIFY(QFile::link("folder-link/final.reg", base + "/second"));
        QVERIFY(QFile::link(base + "/second", base + "/first"));
        QVERIFY(QDir().mkpath(QFileInfo(keyFile()).absolutePath()));
        QVERIFY(QFile::link("../first", keyFile()));
        TRegistry registry;
        QVERIFY(registry.OpenKey(Key, false));
        QCOMPARE(registry.ReadInteger("V"), 3);
        QVERIFY(registry.ReadWhole());
        QVERIFY(registry.SavesOverFile());
        registry.WriteInteger("V", 8);
        QVERIFY(registry.CloseKey());
        for (const QString &link :
            {keyFile(), base + "/first", base + "/second", base + "/folder-link"})
            QVERIFY2(QFileInfo(link).isSymLink(), qPrintable(link));
        QVERIFY(readAll(base + "/real/final.reg").contains(utf16("\"V\"=dword:00000008").mid(2)));
        QCOMPARE(QDir(base + "/real").entryList(QDir::Files), QStringList {"final.reg"});
    }

    // A link to a file that holds no section of the key (a text file of the player's) does not
    // make that file a settings file: the save replaces the link and leaves the file alone.
    void linkToAnotherFile()
    {
        const QString notes = m_config->path() + "/notes.txt";
        const QByteArray text = "shopping: milk, \"bread\"\n[other]\n";
        writeAll(notes, text);
        QVERIFY(QDir().mkpath(QFileInfo(keyFile()).absolutePath()));
        QVERIFY(QFile::link(notes, keyFile()));
        TRegistry registry;
        QVERIFY(registry.OpenKey(Key, false));
        QVERIFY(!registry.HasSection());
        QVERIFY(!registry.ReadWhole());
        QVERIFY(!registry.SavesOverFile());
        QCOMPARE(registry.FilePath(), notes);
        registry.WriteInteger("V", 1);
        QVERIFY(registry.CloseKey());
        QCOMPARE(readAll(notes), text);
        QVERIFY(!QFileInfo(keyFile()).isSymLink());
        QVERIFY(registry.OpenKey(Key, false));
        QCOMPARE(registry.ReadInteger("V"), 1);
        QVERIFY(registry.ReadWhole());
    }

    // Links that loop make a file that cannot be read: OpenKey says why and creates nothing.
    void linksThatLoop()
    {
        QVERIFY(QDir().mkpath(QFileInfo(keyFile()).absolutePath()));
        QVERIFY(QFile::link(keyFile() + ".other", keyFile()));
        QVERIFY(QFile::link(keyFile(), keyFile() + ".other"));
        TRegistry registry;
        QVERIFY(!registry.OpenKey(Key, false));
        QCOMPARE(
            registry.LastError(), "Failed to read " + keyFile() + ": " + qt_error_string(ELOOP));
        QVERIFY_THROWS_EXCEPTION(ERegistryException, registry.CreateKey(Key));
        QVERIFY(QFileInfo(keyFile()).isSymLink());
    }

    // Whether a file was read whole: to its end, with the key's section, and every line that
    // looks like a value read as one of the key.
    void readWhole_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<bool>("section");
        const QByteArray value = "\"V\"=dword:00000001\n";
        QTest::newRow("the key with values") << QByteArray(Head + value) << true << true;
        QTest::newRow("the key without values") << Head << true << true;
        QTest::newRow("empty file") << QByteArray() << true << false;
        QTest::newRow("blank lines") << QByteArray(" \r\n\n\t\n") << true << false;
        QTest::newRow("comments") << QByteArray(Head + "; a note\n  ;another\n" + value) << true
                                  << true;
        QTest::newRow("a line of junk in the section")
            << QByteArray(Head + "junk\n" + value) << false << true;
        QTest::newRow("a bracket line in the section that is not a section")
            << QByteArray(Head + "[HKEY_CURRENT_USER\\Software\n" + value) << false << true;
        QTest::newRow("junk before the section")
            << QByteArray("REGEDIT4\njunk\n" + Head.mid(9)) << true << true;
        QTest::newRow("a value that cannot be read")
            << QByteArray(Head + value + "\"W\"=dword:0000000x\n") << false << true;
        QTest::newRow("a value cut at its end")
            << QByteArray(Head + value + "\"W\"=\"open") << false << true;
        QTest::newRow("a value of another key")
            << QByteArray(Head + value + "[HKEY_CURRENT_USER\\Software\\Other]\n" + value) << false
            << true;
        QTest::newRow("a default value") << QByteArray(Head + "@=\"x\"\n" + value) << false << true;
        QTest::newRow("values before the section")
            << QByteArray("REGEDIT4\n" + value + Head.mid(9)) << false << true;
        QTest::newRow("no section: another key")
            << QByteArray("REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Other]\n") << false << false;
        QTest::newRow("no section: a damaged section line")
            << QByteArray(Head).replace("USER", "USEZ") + value << false << false;
        QTest::newRow("no section: plain text") << QByteArray("hello\n") << false << false;
        QTest::newRow("a value twice") << QByteArray(Head + value + value) << false << true;
        QTest::newRow("a value twice, in other case")
            << QByteArray(Head + value + "\"v\"=dword:00000001\n") << false << true;
        QTest::newRow("a value twice, the key's section twice")
            << QByteArray(Head + value + Head.mid(9) + value) << false << true;
        QTest::newRow("a NUL inside a text")
            << QByteArray(Head + QByteArray("\"W\"=\"ab\0cd\"\n", 12) + value) << false << true;
        QTest::newRow("a NUL inside a name")
            << QByteArray(Head + QByteArray("\"W\0x\"=\"ab\"\n", 11) + value) << false << true;
        QTest::newRow("NUL bytes after the last line")
            << QByteArray(Head + value + QByteArray(64, '\0')) << true << true;

        // Bytes that do not decode whole as the file's form of text.
        const QString text = QString::fromUtf8(Head + "\"N\"=\"Zo\xc3\xab\"\n");
        QTest::newRow("UTF-16 as saved") << utf16(text) << true << true;
        QTest::newRow("UTF-16 with an odd byte at the end") << utf16(text) + "x" << false << true;
        QTest::newRow("UTF-16 with an unpaired surrogate")
            << utf16(QString(text).replace(u'Z', QChar(0xd800))) << false << true;
        QTest::newRow("UTF-16 with a line in UTF-8 added") << utf16(text)
                + "\"M\"=\"Zo\xc3\xab\"\r\n" << false << true;
        QTest::newRow("UTF-8 with a byte-order mark, an invalid sequence")
            << QByteArray("\xef\xbb\xbf" + Head + "\"N\"=\"Zo\xc3\"\n") << false << true;
        QTest::newRow("UTF-8, an invalid sequence beside a valid one")
            << QByteArray(Head + "\"N\"=\"Zo\xc3\xab\"\n\"M\"=\"Zo\xeb\"\n") << false << true;
        QTest::newRow("UTF-8 cut inside its last character")
            << QByteArray(Head + "\"N\"=\"Zo\xc3\xab\"\n\"M\"=\"\xe6\x97") << false << true;
        QTest::newRow("Windows-1252")
            << QByteArray(Head + "\"N\"=\"Zo\xeb \x80\"\n") << true << true;
    }
    void readWhole()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, whole);
        QFETCH(bool, section);
        writeAll(keyFile(), file);
        TRegistry registry;
        QVERIFY(registry.OpenKey(Key, false));
        QCOMPARE(registry.ReadWhole(), whole);
        QCOMPARE(registry.HasSection(), section);
        QVERIFY(!registry.FileCut());
        QVERIFY(registry.SavesOverFile());
    }

    // A file larger than the reading limit (here a sparse gigabyte with the key at its start) is
    // read as far as the limit; its copy holds just that much, and stays sparse on the disk.
    void hugeSparseFile()
    {
        writeAll(keyFile(), Head + "\"V\"=dword:00000001\n");
        QVERIFY(QFile::resize(keyFile(), qint64(1) << 30));
        TRegistry registry;
        QVERIFY(registry.OpenKey(Key, false));
        QCOMPARE(registry.ReadInteger("V"), 1);
        QVERIFY(registry.FileCut());
        QVERIFY(!registry.ReadWhole());
        const QString copy = registry.KeepCopy();
        QCOMPARE(copy, keyFile() + ".bak");
        QCOMPARE(QFileInfo(copy).size(), TRegistry::ReadingLimit);
        struct stat info;
        QCOMPARE(::stat(QFile::encodeName(copy).constData(), &info), 0);
        QVERIFY2(info.st_blocks * 512 < 1024 * 1024, qPrintable(QString::number(info.st_blocks)));
        QFile file(copy);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.read(Head.size()), Head);
        QCOMPARE(registry.KeepCopy(), copy); // the same bytes: the copy serves again
    }

    // A key file that exists but cannot be read does not open, and LastError names the file and
    // the reason; a missing one leaves LastError empty.
    void unreadableKey()
    {
        TRegistry registry;
        QVERIFY(!registry.OpenKey(Key, false));
        QCOMPARE(registry.LastError(), QString());
        QVERIFY(QDir().mkpath(keyFile()));
        QVERIFY(!registry.OpenKey(Key, false));
        QCOMPARE(
            registry.LastError(), "Failed to read " + keyFile() + ": " + qt_error_string(EISDIR));
    }

    // KeepCopy keeps the file as it is beside it: <file>.bak, or the next free <file>.N.bak when
    // that holds something else; a copy with the same bytes serves again. Saves leave them.
    void keepCopy()
    {
        const QByteArray first = Head + "\"V\"=\"one\"\n";
        writeAll(keyFile(), first);
        TRegistry registry;
        QVERIFY(registry.OpenKey(Key, false));
        QCOMPARE(registry.KeepCopy(), keyFile() + ".bak");
        QCOMPARE(registry.KeepCopy(), keyFile() + ".bak");
        registry.WriteString("V", "two");
        QVERIFY(registry.CloseKey());
        QCOMPARE(readAll(keyFile() + ".bak"), first);

        QVERIFY(registry.OpenKey(Key, false));
        QCOMPARE(registry.KeepCopy(), keyFile() + ".2.bak");
        QVERIFY(registry.CloseKey());
        QCOMPARE(readAll(keyFile() + ".bak"), first);
        QCOMPARE(readAll(keyFile() + ".2.bak"), readAll(keyFile()));
    }

    // The digest tells the file as the last open read it or the last close wrote it: the same
    // bytes give the same digest, any change another; no file gives none.
    void fileDigest()
    {
        TRegistry registry;
        QVERIFY(!registry.OpenKey(Key, false));
        QCOMPARE(registry.FileDigest(), QByteArray());
        const QByteArray file = Head + "\"V\"=dword:00000001\n";
        writeAll(keyFile(), file);
        QVERIFY(registry.OpenKey(Key, false));
        const QByteArray read = registry.FileDigest();
        QVERIFY(!read.isEmpty());
        registry.WriteInteger("V", 2);
        QVERIFY(registry.CloseKey());
        const QByteArray written = registry.FileDigest();
        QVERIFY(written != read);
        QVERIFY(registry.OpenKey(Key, false));
        QCOMPARE(registry.FileDigest(), written);
        QVERIFY(registry.CloseKey());
        QCOMPARE(registry.FileDigest(), written); // a close that writes nothing keeps it

        writeAll(keyFile(), file);
        QVERIFY(registry.OpenKey(Key, false));
        QCOMPARE(registry.FileDigest(), read);
        QByteArray oneByte = file;
        oneByte[oneByte.size() - 2] = '2';
        writeAll(keyFile(), oneByte);
        QVERIFY(registry.OpenKey(Key, false));
        QVERIFY(registry.FileDigest() != read);
    }

    // Opening a small key takes memory for what the file holds, not for the most a file may
    // hold: a child process with little address space to spare still opens it.
    void readsWhatTheFileHolds()
    {
#if defined(__SANITIZE_ADDRESS__)
        QSKIP("the address sanitizer manages the address space itself");
#endif
        writeAll(keyFile(), Head + "\"V\"=dword:00000009\n");
        const pid_t child = ::fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            QFile status("/proc/self/statm");
            status.open(QIODevice::ReadOnly);
            const qint64 pages = status.readAll().split(' ').value(0).toLongLong();
            rlimit limit {};
            limit.rlim_cur = limit.rlim_max = rlim_t(pages * ::sysconf(_SC_PAGESIZE)) + (8 << 20);
            ::setrlimit(RLIMIT_AS, &limit);
            bool read = false;
            try {
                TRegistry registry;
                read = registry.OpenKey(Key, false) && registry.ReadInteger("V") == 9;
            } catch (...) {
            }
            ::_exit(read ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(::waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
    }

    // A large damaged file (10 MB of random bytes before the key) opens, and the values after
    // the damage still read.
    void largeDamagedFile()
    {
        QByteArray junk(10 * 1024 * 1024, '\0');
        QRandomGenerator random(4);
        for (char &c : junk)
            c = "\"=[]\\;\n\r\0ab1:"[random.bounded(14)];
        writeAll(keyFile(), junk + "\n" + Head + "\"V\"=dword:00000009\n");
        TRegistry registry;
        QVERIFY(registry.OpenKey(Key, false));
        QCOMPARE(registry.ReadInteger("V"), 9);
    }
};

STAKKO_TEST(KeyStoreTest)
#include "tst_registry.moc"
