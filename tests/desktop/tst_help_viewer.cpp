// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer keeps to its folder: a context mapped to a file outside it (by a path, "..",
// or a link) shows the viewer's message instead, and pages, style sheets and pictures load only
// from the folder and only up to their bounds (a page of megabytes, a picture claiming 30000
// pixels a side, /dev/zero as a picture all load as nothing, a picture as the refused picture).
// A page shows no picture from outside the folder or over its bounds, by any name; one picture
// under many names is decoded once, and a page's pictures together stay within their bound.
// Also where the viewer goes in an available area, and which face its bold text takes.
#include "widgets/fonts.h"
#include "desktop/help_viewer.h"
#include "test_registry.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QHash>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

namespace {
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

quint32 crc32(QByteArrayView bytes)
{
    quint32 crc = 0xffffffff;
    for (char c : bytes) {
        crc ^= quint8(c);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320 & (0 - (crc & 1)));
    }
    return ~crc;
}

// A small PNG file whose header says it is side x side pixels.
QByteArray pngClaiming(quint32 side)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    QImage(8, 8, QImage::Format_RGB32).save(&buffer, "PNG");
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = char(side >> (24 - 8 * i));
        png[20 + i] = char(side >> (24 - 8 * i));
    }
    const quint32 crc = crc32(QByteArrayView(png).sliced(12, 17));
    for (int i = 0; i < 4; ++i)
        png[29 + i] = char(crc >> (24 - 8 * i));
    return png;
}

// Whether a picture the browser loaded is the one it shows for pictures it does not show.
bool isRefused(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32) == HelpViewer::refusedPicture();
}

QImage filled(int width, int height, QColor colour)
{
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(colour);
    return picture;
}

// The pictures of the page shown, under their names in the page, as the document holds them.
QList<std::pair<QString, QPixmap>> picturesShown(QTextBrowser *browser)
{
    QList<std::pair<QString, QPixmap>> pictures;
    QTextDocument *document = browser->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (const QTextCharFormat format = fragment.fragment().charFormat();
                format.isImageFormat()) {
                const QString name = format.toImageFormat().name();
                pictures.append({name,
                    document->resource(QTextDocument::ImageResource, QUrl(name)).value<QPixmap>()});
            }
    return pictures;
}

// How many pixels of the browser's view are of a colour.
int pixelsOf(QTextBrowser *browser, QColor colour)
{
    const QImage view = browser->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int count = 0;
    for (int y = 0; y < view.height(); ++y)
        for (int x = 0; x < view.width(); ++x)
            count += view.pixelColor(x, y) == colour;
    return count;
}

void showPage(const QString &page)
{
    HtmlHelp(nullptr, page.section('/', 0, -2) + "/stakko.html", HH_HELP_CONTEXT, 1000);
    HelpViewer::instance()->browser()->setSource(QUrl::fromLocalFile(page));
}
} // namespace

class HelpViewerTest : public QObject
{
    Q_OBJECT

    static constexpr int MaxSide = 4096;
    static inline const QList<QByteArray> SpellingsOfPic {"pic.png", "./pic.png", "sub/../pic.png",
        "../help/pic.png", "pic.png?1", "pic.png?2", "pic.png?8", "pic.png#top", ".//pic.png"};

    QTemporaryDir m_dir;
    QString help() const { return m_dir.path() + "/help"; }
    QString mainPage() const { return help() + "/stakko.html"; }

private slots:
    void initTestCase()
    {
        writeFile(mainPage(), "<html><body><p>Contents</p></body></html>");
        writeFile(help() + "/page.html",
            "<html><head><link rel=\"stylesheet\" href=\"/etc/passwd\"></head><body><p>Pictures</p>"
            "<img src=\"pic.png\"><img src=\"/dev/zero\"><img src=\"huge.png\">"
            "<img src=\"../outside.png\"></body></html>");
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(help() + "/pic.png"));
        writeFile(help() + "/huge.png", pngClaiming(30000));
        writeFile(help() + "/big.html", QByteArray(2 * 1024 * 1024, 'x'));
        writeFile(m_dir.path() + "/outside.html", "<p>outside</p>");
        QVERIFY(picture.save(m_dir.path() + "/outside.png"));
        QVERIFY(QFile::link(m_dir.path() + "/outside.html", help() + "/link.html"));
        writeFile(help() + "/contexts.map",
            "1000 stakko.html\n1 ../outside.html\n2 /etc/passwd\n3 link.html\n4 big.html\n"
            "5 page.html\n6 sub/../stakko.html\n7 "
                + m_dir.path().toUtf8() + "/help/page.html\n");
        QVERIFY(QDir().mkpath(help() + "/sub"));

        // Pages of pictures from outside the folder, over the bounds, and one picture under
        // many names.
        QVERIFY(filled(24, 24, Qt::blue).save(m_dir.path() + "/outside.png"));
        QVERIFY(QFile::link(m_dir.path() + "/outside.png", help() + "/linked.png"));
        QVERIFY(filled(MaxSide + 1, 2, Qt::blue).save(help() + "/wide.png"));
        QVERIFY(filled(2, MaxSide + 1, Qt::blue).save(help() + "/tall.png"));
        const QByteArray outside = m_dir.path().toUtf8() + "/outside.png";
        writeFile(help() + "/drawing.svg",
            "<svg xmlns=\"http://www.w3.org/2000/svg\" "
            "xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\"24\" height=\"24\">"
            "<image width=\"24\" height=\"24\" xlink:href=\""
                + outside + "\"/></svg>");
        QByteArray pictures;
        for (const QByteArray &name : QList<QByteArray> {outside, "/etc/.." + outside,
                 "../outside.png", "file://" + outside, "linked.png", "wide.png", "tall.png",
                 m_dir.path().toUtf8() + "/help/wide.png", "huge.png", "/dev/zero", "drawing.svg"})
            pictures += "<img src=\"" + name + "\"> ";
        writeFile(help() + "/outside.html",
            "<html><body><p>Outside</p><p style=\"background-image: url(" + outside + ")\">text</p>"
                + pictures + "<img src=\"pic.png\"></body></html>");
        QByteArray names;
        for (const QByteArray &name : SpellingsOfPic)
            names += "<img src=\"" + name + "\"> ";
        writeFile(help() + "/names.html",
            "<html><body><p>" + names + "</p><img src=\"" + help().toUtf8()
                + "/pic.png\"><img src=\"file://" + help().toUtf8() + "/pic.png\"></body></html>");
        // Six pictures of 16 MiB each decoded, each shown twice.
        QVERIFY(filled(2048, 2048, Qt::green).save(help() + "/p0.png"));
        QByteArray six;
        for (int i = 0; i < 6; ++i) {
            const QString name = QString("p%1.png").arg(i);
            QVERIFY(i == 0 || QFile::copy(help() + "/p0.png", help() + "/" + name));
            six += "<img src=\"" + name.toUtf8() + "\"><img src=\"./" + name.toUtf8() + "?2\">";
        }
        writeFile(help() + "/six.html", "<html><body>" + six + "</body></html>");
    }

    void cleanup()
    {
        HtmlHelp(nullptr, QString(), HH_CLOSE_ALL, 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Contexts open pages of the help folder only.
    void topicsConfined_data()
    {
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("page"); // "" for the viewer's message
        QTest::newRow("main page") << 1000 << "stakko.html";
        QTest::newRow("climbing out") << 1 << "";
        QTest::newRow("absolute path elsewhere") << 2 << "";
        QTest::newRow("link leading out") << 3 << "";
        QTest::newRow("page too large") << 4 << "";
        QTest::newRow("a page with pictures") << 5 << "page.html";
        QTest::newRow("a path that stays inside") << 6 << "stakko.html";
        QTest::newRow("absolute path inside") << 7 << "page.html";
    }
    void topicsConfined()
    {
        QFETCH(int, context);
        QFETCH(QString, page);
        HtmlHelp(nullptr, mainPage(), HH_HELP_CONTEXT, context);
        HelpViewer *viewer = HelpViewer::instance();
        QVERIFY(viewer);
        if (page.isEmpty()) {
            QCOMPARE(viewer->message(),
                QStringLiteral("No help topic is mapped to context number %1.").arg(context));
            QVERIFY(!viewer->browser()->toPlainText().contains("outside"));
        } else {
            QCOMPARE(QFileInfo(viewer->currentPage().toLocalFile()).fileName(), page);
        }
    }

    // What the browser loads: files of the folder within their bounds, nothing else.
    void resourcesBounded_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("loads");
        const int image = QTextDocument::ImageResource;
        QTest::newRow("a picture") << image << "pic.png" << true;
        QTest::newRow("a picture by its full name") << image << help() + "/pic.png" << true;
        QTest::newRow("/dev/zero") << image << "/dev/zero" << false;
        QTest::newRow("a picture claiming 30000 pixels") << image << "huge.png" << false;
        QTest::newRow("a picture outside") << image << "../outside.png" << false;
        QTest::newRow("a picture on the web") << image << "http://127.0.0.1:1/x.png" << false;
        QTest::newRow("a style sheet elsewhere")
            << int(QTextDocument::StyleSheetResource) << "/etc/passwd" << false;
        QTest::newRow("a page") << int(QTextDocument::HtmlResource) << "stakko.html" << true;
    }
    void resourcesBounded()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(bool, loads);
        HtmlHelp(nullptr, mainPage(), HH_HELP_CONTEXT, 1000);
        QTextBrowser *browser = HelpViewer::instance()->browser();
        const QVariant loaded = browser->loadResource(type, QUrl(name));
        if (type == QTextDocument::ImageResource) {
            // Never nothing: the document would open the name itself.
            QVERIFY(!loaded.value<QImage>().isNull());
            QCOMPARE(!isRefused(loaded.value<QImage>()), loads);
        } else if (type == QTextDocument::HtmlResource)
            QCOMPARE(loaded.toString().contains("Contents"), loads);
        else
            QCOMPARE(!loaded.toByteArray().isEmpty(), loads);
    }

    // No picture from outside the folder or over the bounds shows, by any name or in a style:
    // each is the refused picture, and not one pixel of them is on the screen; the picture of
    // the folder beside them shows.
    void outsidePicturesRefused()
    {
        showPage(help() + "/outside.html");
        QTextBrowser *browser = HelpViewer::instance()->browser();
        QVERIFY(browser->toPlainText().startsWith("Outside"));
        const auto pictures = picturesShown(browser);
        QCOMPARE(pictures.size(), 12);
        for (const auto &[name, picture] : pictures)
            QVERIFY2(isRefused(picture.toImage()) == (name != "pic.png"), qPrintable(name));
        QCOMPARE(pixelsOf(browser, Qt::blue), 0);
        QCOMPARE(pixelsOf(browser, Qt::red), 8 * 8);
    }

    // One picture under every name a page gives it is decoded once: every name holds the same
    // picture.
    void onePictureDecodedOnce()
    {
        showPage(help() + "/names.html");
        const auto pictures = picturesShown(HelpViewer::instance()->browser());
        QCOMPARE(pictures.size(), SpellingsOfPic.size() + 2);
        for (const auto &[name, picture] : pictures) {
            QVERIFY2(!isRefused(picture.toImage()), qPrintable(name));
            QCOMPARE(picture.cacheKey(), pictures.first().second.cacheKey());
        }
    }

    // Six pictures of 16 MiB decoded: the first four show, the rest are refused, and so each
    // time the page shows again.
    void pagePicturesBounded()
    {
        for (int round = 0; round < 2; ++round) {
            showPage(help() + "/six.html");
            QHash<qint64, qint64> decoded; // by picture
            int refused = 0;
            for (const auto &[name, picture] : picturesShown(HelpViewer::instance()->browser())) {
                if (isRefused(picture.toImage()))
                    ++refused;
                else
                    decoded.insert(
                        picture.cacheKey(), qint64(picture.width()) * picture.height() * 4);
            }
            QCOMPARE(decoded.size(), 4);
            QCOMPARE(refused, 2 * 2);
            qint64 total = 0;
            for (qint64 bytes : decoded)
                total += bytes;
            QCOMPARE(total, 64 * 1024 * 1024);
            showPage(mainPage());
        }
    }

    // A page too large, reached by a link, shows a line saying it is not part of the help.
    void largePageByLink()
    {
        HtmlHelp(nullptr, mainPage(), HH_HELP_CONTEXT, 1000);
        QTextBrowser *browser = HelpViewer::instance()->browser();
        browser->setSource(QUrl::fromLocalFile(help() + "/big.html"));
        QCOMPARE(browser->toPlainText(), QString("This page is not part of the help."));
        browser->setSource(QUrl::fromLocalFile("/etc/passwd"));
        QCOMPARE(browser->toPlainText(), QString("This page is not part of the help."));
    }

    // The place beside the window keeps inside the available area: below a panel at the top of
    // a screen that does not start at the origin, and level with the window where the window
    // reaches above the area. A frame larger than the area keeps its top left in it.
    void placeInAvailableArea_data()
    {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QPoint>("place");
        QTest::newRow("right of the window")
            << QRect(1600, 60, 386, 540) << QSize(640, 590) << QPoint(1986, 60);
        QTest::newRow("window above the area")
            << QRect(1600, 0, 386, 540) << QSize(640, 590) << QPoint(1986, 28);
        QTest::newRow("frame larger than the area")
            << QRect(1600, 28, 386, 540) << QSize(1400, 800) << QPoint(1600, 28);
    }
    void placeInAvailableArea()
    {
        QFETCH(QRect, window);
        QFETCH(QSize, frame);
        QFETCH(QPoint, place);
        const QRect area(1600, 28, 1366, 740);
        const QRect well(window.left() + 30, window.top() + 20, 250, 500);
        QCOMPARE(HelpViewerPlace(frame, area, window, well), place);
    }

    // Bold text of the game's Tahoma is its regular face made bold; bold text of another font
    // keeps that font's own bold face.
    void boldFaces_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("regularFace");
        QTest::newRow("the game's Tahoma") << TahomaFont(13).family() << true;
        QTest::newRow("another font") << "DejaVu Sans" << false;
    }
    void boldFaces()
    {
        QFETCH(QString, family);
        QFETCH(bool, regularFace);
        RegisterGameFonts();
        writeFile(help() + "/bold.html",
            "<html><body style=\"font-family: '" + family.toUtf8()
                + "'; font-size: 13px\"><p>Plain <b>Game &gt; New</b></p></body></html>");
        showPage(help() + "/bold.html");
        const QTextBlock block = HelpViewer::instance()->browser()->document()->begin();
        QFont plain, bold;
        for (auto it = block.begin(); !it.atEnd(); ++it)
            (it.fragment().text().startsWith("Game") ? bold : plain)
                = it.fragment().charFormat().font();
        QCOMPARE(QFontInfo(plain).family(), family);
        QCOMPARE(QFontInfo(bold).family(), family);
        QCOMPARE(QFontInfo(bold).bold(), true);
        QCOMPARE(QFontInfo(bold).styleName() == QFontInfo(plain).styleName(), regularFace);
    }
};

STAKKO_TEST(HelpViewerTest)
#include "tst_help_viewer.moc"
