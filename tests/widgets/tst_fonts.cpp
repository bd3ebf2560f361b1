// SPDX-License-Identifier: GPL-3.0-or-later
// Where the game finds its Tahoma: among the system's fonts by the family's name, whatever the
// files are called, else Wine's compatible files in the wine/fonts folder of any data folder, else
// a close sans. Each case runs the font probe in a process of its own, with a fontconfig file and
// data folders of the test's making, in a sandbox (bwrap) where the system's Wine folder is empty;
// the font found either way draws exactly what Wine's files draw where the game found them so
// far.
#include "test_registry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString WineFolder = QStringLiteral("/usr/share/wine/fonts");

// The fontconfig file of a case: the system's own setup, the scratch font folder if asked, and a
// cache of the scratch's own.
QByteArray fontconfigFile(const QString &scratch, bool withFontFolder)
{
    QByteArray text = "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                      "<fontconfig>\n"
                      "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n";
    if (withFontFolder)
        text += "  <dir>" + QFile::encodeName(scratch) + "/fonts</dir>\n";
    text += "  <cachedir>" + QFile::encodeName(scratch) + "/cache</cachedir>\n</fontconfig>\n";
    return text;
}

bool copyFile(const QString &from, const QString &to)
{
    return QDir().mkpath(QFileInfo(to).path()) && QFile::copy(from, to);
}
} // namespace

class FontsTest : public QObject
{
    Q_OBJECT

    QStringList m_wine;

    // The probe's lines (regular, then bold: family|bold|baseline offset|digest) in the
    // environment given, over this process's; with hideWine, in a sandbox where Wine's folder of
    // the system's data folder is empty.
    static QStringList probe(const QProcessEnvironment &changes, bool hideWine)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(changes);
        process.setProcessEnvironment(environment);
        const QString program = QStringLiteral(STAKKO_FONT_PROBE);
        if (hideWine)
            process.start("bwrap", {"--dev-bind", "/", "/", "--tmpfs", WineFolder, program});
        else
            process.start(program, {});
        if (!process.waitForFinished(20000) || process.exitCode() != 0)
            return {};
        return QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }

private slots:
    void initTestCase()
    {
        if (!QFile::exists(WineFolder + "/tahoma.ttf")
            || !QFile::exists(WineFolder + "/tahomabd.ttf"))
            QSKIP("Wine's Tahoma-compatible files (fonts-wine) are not installed");
        if (QProcess::execute("bwrap", {"--dev-bind", "/", "/", "--tmpfs", WineFolder, "true"})
            != 0)
            QSKIP("no sandbox (bwrap) to hide Wine's folder in");
        // As the game finds it on Debian with fonts-wine and the default data folders.
        m_wine = probe({}, false);
        QCOMPARE(m_wine.size(), 2);
        QVERIFY2(m_wine[0].startsWith("Tahoma|0|3|") && m_wine[1].startsWith("Tahoma|1|3|"),
            qPrintable(m_wine.join(' ')));
    }

    void lookup_data()
    {
        QTest::addColumn<bool>("fontconfigHasIt"); // a folder of fontconfig's holds the files
        QTest::addColumn<bool>("wineFolder"); // a data folder's wine/fonts holds them
        QTest::addColumn<bool>("tahoma");
        QTest::newRow("by family among the system's fonts") << true << false << true;
        QTest::newRow("in the Wine folder of a data folder") << false << true << true;
        QTest::newRow("both") << true << true << true;
        QTest::newRow("neither: a close sans") << false << false << false;
    }
    void lookup()
    {
        QFETCH(bool, fontconfigHasIt);
        QFETCH(bool, wineFolder);
        QFETCH(bool, tahoma);
        QTemporaryDir scratch;
        const QString data = scratch.filePath("data");
        QVERIFY(QDir().mkpath(data));
        if (fontconfigHasIt) { // under names of their own: the family is what counts
            QVERIFY(copyFile(WineFolder + "/tahoma.ttf", scratch.filePath("fonts/game.ttf")));
            QVERIFY(copyFile(WineFolder + "/tahomabd.ttf", scratch.filePath("fonts/game-b.ttf")));
        }
        if (wineFolder) {
            for (const char *name : {"/tahoma.ttf", "/tahomabd.ttf"})
                QVERIFY(copyFile(WineFolder + name, data + "/wine/fonts" + name));
        }
        QFile config(scratch.filePath("fonts.conf"));
        QVERIFY(config.open(QIODevice::WriteOnly));
        config.write(fontconfigFile(scratch.path(), fontconfigHasIt));
        config.close();
        QProcessEnvironment changes;
        changes.insert("FONTCONFIG_FILE", config.fileName());
        changes.insert("XDG_DATA_DIRS", data + ":/usr/share"); // whose Wine folder is hidden
        changes.insert("XDG_DATA_HOME", data);
        const QStringList found = probe(changes, true);
        QCOMPARE(found.size(), 2);
        if (tahoma) {
            QCOMPARE(found, m_wine); // the same font, the same pixels
        } else {
            QVERIFY2(!found[0].startsWith("Tahoma|"), qPrintable(found[0]));
            QVERIFY2(found[1].section(u'|', 1, 1) == "1", qPrintable(found[1]));
        }
    }
};

STAKKO_TEST(FontsTest)
#include "tst_fonts.moc"
