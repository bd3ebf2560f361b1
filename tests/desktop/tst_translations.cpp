// SPDX-License-Identifier: GPL-3.0-or-later
// The game's language: which of the system's languages it takes (the first it has a translation
// of, English ending the search), what installing one changes (the game's texts and Qt's own),
// a damaged translation left out with one line on standard error, and the help in the language,
// each page in English where the language has none.
#include "desktop/help_viewer.h"
#include "test_registry.h"
#include "desktop/translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QtEndian>

namespace {
const QString BuiltTranslations = QStringLiteral(STAKKO_QM_DIR);

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The start of every .qm file; lrelease writes nothing more for a language with no
// translations.
const QByteArray QmMagic = QByteArray::fromHex("3cb86418caef9c95cd211cbf60a1bddd");
} // namespace

class TranslationsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString translations() const { return m_dir.path() + "/translations"; }
    QString help() const { return m_dir.path() + "/help"; }

private slots:
    void initTestCase()
    {
        const QString german = BuiltTranslations + "/stakko_de.qm";
        QVERIFY2(QFileInfo(german).isFile(), qPrintable(german));
        QVERIFY(QDir().mkpath(translations()));
        // German under its own name and as Brazilian Portuguese; French with no translations,
        // Italian damaged.
        QVERIFY(QFile::copy(german, translations() + "/stakko_de.qm"));
        QVERIFY(QFile::copy(german, translations() + "/stakko_pt_BR.qm"));
        writeFile(translations() + "/stakko_fr.qm", QmMagic);
        writeFile(translations() + "/stakko_it.qm", "not a translation");

        // English pages in the help folder; two of them in German.
        const QByteArray css = "<link rel=\"stylesheet\" type=\"text/css\" href=\"help.css\">";
        writeFile(help() + "/stakko.html",
            "<html><head>" + css
                + "</head><body><p>Contents</p>"
                  "<a href=\"rules.html\">Rules</a> <a href=\"keys.html\">Keys</a></body></html>");
        writeFile(help() + "/rules.html",
            "<html><head>" + css
                + "</head><body><p>Rules</p>"
                  "<a href=\"stakko.html\">Contents</a> <a "
                  "href=\"keys.html\">Keys</a></body></html>");
        writeFile(help() + "/keys.html",
            "<html><head>" + css
                + "</head><body><p>Keys</p>"
                  "<a href=\"stakko.html\">Contents</a></body></html>");
        writeFile(help() + "/help.css", "p { color: black; }");
        writeFile(help() + "/contexts.map", "1000 stakko.html\n1002 keys.html\n1001 rules.html\n");
        writeFile(help() + "/de/stakko.html",
            "<html><head>" + css
                + "</head><body><p>Inhalt</p>"
                  "<a href=\"rules.html\">Regeln</a> <a "
                  "href=\"keys.html\">Tasten</a></body></html>");
        writeFile(help() + "/de/keys.html",
            "<html><head>" + css
                + "</head><body><p>Tasten</p>"
                  "<a href=\"stakko.html\">Inhalt</a></body></html>");
        writeFile(help() + "/de/help.css", "p { color: black; }");
    }

    void cleanup()
    {
        UseLanguage(QString(), {});
        HtmlHelp(nullptr, QString(), HH_CLOSE_ALL, 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The first language asked for that has a translation with texts in it; English, the
    // language of the texts themselves, and the C locale end the search.
    void chooseLanguage_data()
    {
        QTest::addColumn<QStringList>("wanted");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German") << QStringList {"de"} << "de";
        QTest::newRow("German of Germany") << QStringList {"de-DE", "de-Latn-DE", "de"} << "de";
        QTest::newRow("German of Austria") << QStringList {"de-AT"} << "de";
        QTest::newRow("German with its script") << QStringList {"de-Latn-CH"} << "de";
        QTest::newRow("as a file name") << QStringList {"de_DE"} << "de";
        QTest::newRow("Brazilian Portuguese") << QStringList {"pt-BR", "pt"} << "pt_BR";
        QTest::newRow("Portuguese of Portugal") << QStringList {"pt-PT", "pt"} << "";
        QTest::newRow("a language without a translation, then German")
            << QStringList {"ja-JP", "de-DE"} << "de";
        QTest::newRow("English before German") << QStringList {"en-US", "de"} << "";
        QTest::newRow("English") << QStringList {"en"} << "";
        QTest::newRow("C locale") << QStringList {"C"} << "";
        QTest::newRow("a translation with no texts, then German")
            << QStringList {"fr-FR", "de"} << "de";
        QTest::newRow("a translation with no texts") << QStringList {"fr"} << "";
        QTest::newRow("a damaged translation, then German") << QStringList {"it", "de"} << "de";
        QTest::newRow("nothing asked") << QStringList {} << "";
        QTest::newRow("empty names") << QStringList {"", "-", "de"} << "de";
    }
    void chooseLanguage()
    {
        QFETCH(QStringList, wanted);
        QFETCH(QString, chosen);
        QCOMPARE(ChooseLanguage(wanted, {m_dir.path() + "/nowhere", translations()}), chosen);
    }

    // Installing German translates the game's texts and Qt's own; English takes both away.
    void useLanguage()
    {
        QVERIFY(UseLanguage("de", {translations()}));
        QCOMPARE(GameLanguage(), QString("de"));
        QCOMPARE(QCoreApplication::translate("MenuBar", "&Game"), QString("&Spiel"));
        if (QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_de.qm"))
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Abbrechen"));

        QVERIFY(!UseLanguage(QString(), {translations()}));
        QCOMPARE(GameLanguage(), QString());
        QCOMPARE(QCoreApplication::translate("MenuBar", "&Game"), QString("&Game"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
    }

    // A language without a usable translation leaves the game in English.
    void useLanguageWithoutTranslation_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("no file") << "sv";
        QTest::newRow("no texts") << "fr";
        QTest::newRow("damaged") << "it";
    }
    void useLanguageWithoutTranslation()
    {
        QFETCH(QString, language);
        QVERIFY(UseLanguage("de", {translations()}));
        QVERIFY(!UseLanguage(language, {translations()}));
        QCOMPARE(GameLanguage(), QString());
        QCOMPARE(QCoreApplication::translate("MenuBar", "&Game"), QString("&Game"));
    }

    // A damaged German file is never installed, neither chosen nor used: the game stays in
    // English, and says so in one line on standard error however often the file is tried.
    void damagedTranslation_data()
    {
        QTest::addColumn<QByteArray>("file");
        QFile german(BuiltTranslations + "/stakko_de.qm");
        QVERIFY(german.open(QIODevice::ReadOnly));
        const QByteArray whole = german.readAll();
        QTest::newRow("cut short") << whole.left(whole.size() / 2);
        // The hashes follow the language's block ("de": 2 bytes); each entry's second half is a
        // message's offset.
        QCOMPARE(whole[QmMagic.size() + 7], char(0x42));
        QByteArray damaged = whole;
        qToBigEndian(quint32(0x7ffffff0), damaged.data() + QmMagic.size() + 7 + 5 + 4);
        QTest::newRow("a hash leading past the messages") << damaged;
        // Plural rules that Qt's translator refuses itself.
        QTest::newRow("plural rules that do not parse")
            << QmMagic + QByteArray::fromHex("880000000180");
        QRandomGenerator random(5);
        damaged = whole;
        for (int flip = 0; flip < 200; ++flip) {
            const qsizetype at = random.bounded(QmMagic.size(), whole.size());
            damaged[at] = char(damaged[at] ^ (1 << random.bounded(8)));
        }
        QTest::newRow("200 bits flipped") << damaged;
    }
    void damagedTranslation()
    {
        QFETCH(QByteArray, file);
        QTemporaryDir folder;
        const QString path = folder.filePath("stakko_de.qm");
        writeFile(path, file);
        QTest::ignoreMessage(QtWarningMsg,
            qPrintable(
                QString("%1: the translation file %2 is damaged and is not used.")
                    .arg(QFileInfo(QCoreApplication::applicationFilePath()).fileName(), path)));
        QTest::failOnWarning(QRegularExpression("."));
        QCOMPARE(ChooseLanguage({"de-DE", "de"}, {folder.path()}), QString());
        QVERIFY(!UseLanguage("de", {folder.path()}));
        QCOMPARE(GameLanguage(), QString());
        QCOMPARE(QCoreApplication::translate("MenuBar", "&Game"), QString("&Game"));
    }

    // In German the help shows the German pages, and the English one where there is no German
    // page; links lead on from either to the German pages. In English it shows the English
    // pages.
    void helpInLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("link"); // followed from the context's page; "" for none
        QTest::addColumn<QString>("page"); // shown at the end, relative to the help folder
        QTest::newRow("German main page") << "de" << 1000 << ""
                                          << "de/stakko.html";
        QTest::newRow("German page by its context") << "de" << 1002 << ""
                                                    << "de/keys.html";
        QTest::newRow("a page not translated") << "de" << 1001 << ""
                                               << "rules.html";
        QTest::newRow("from German to a page not translated") << "de" << 1000 << "rules.html"
                                                              << "rules.html";
        QTest::newRow("from English back to German") << "de" << 1001 << "keys.html"
                                                     << "de/keys.html";
        QTest::newRow("English main page") << "" << 1000 << ""
                                           << "stakko.html";
        QTest::newRow("English page") << "" << 1000 << "keys.html"
                                      << "keys.html";
    }
    void helpInLanguage()
    {
        QFETCH(QString, language);
        QFETCH(int, context);
        QFETCH(QString, link);
        QFETCH(QString, page);
        if (!language.isEmpty())
            QVERIFY(UseLanguage(language, {translations()}));
        HtmlHelp(nullptr, help() + "/stakko.html", HH_HELP_CONTEXT, context);
        HelpViewer *viewer = HelpViewer::instance();
        QVERIFY(viewer);
        if (!link.isEmpty())
            viewer->browser()->setSource(QUrl(link));
        QCOMPARE(viewer->currentPage(),
            QUrl::fromLocalFile(QFileInfo(help() + "/" + page).canonicalFilePath()));
        // The page's own text, and its style sheet from beside it.
        QFile shown(viewer->currentPage().toLocalFile());
        QVERIFY(shown.open(QIODevice::ReadOnly));
        const QString firstParagraph
            = QString::fromUtf8(shown.readAll()).section("<p>", 1).section("</p>", 0, 0);
        QVERIFY(viewer->browser()->toPlainText().startsWith(firstParagraph));
        QVERIFY(!viewer->browser()
                     ->loadResource(QTextDocument::StyleSheetResource, QUrl("help.css"))
                     .toByteArray()
                     .isEmpty());
    }
};

STAKKO_TEST(TranslationsTest)
#include "tst_translations.moc"
