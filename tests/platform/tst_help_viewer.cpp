// SPDX-License-Identifier: GPL-3.0-or-later
// The help viewer keeps to its folder: a context mapped to a file outside it (by a path, "..",
// or a link) shows the viewer's message instead, and pages, style sheets and pictures load only
// from the folder and only up to their bounds (a page of megabytes, a picture claiming 30000
// pixels a side, /dev/zero as a picture all load as nothing).
#include "help_viewer.h"
#include "test_registry.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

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
} // namespace

class HelpViewerTest : public QObject
{
    Q_OBJECT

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
        if (type == QTextDocument::ImageResource)
            QCOMPARE(!loaded.value<QImage>().isNull(), loads);
        else if (type == QTextDocument::HtmlResource)
            QCOMPARE(loaded.toString().contains("Contents"), loads);
        else
            QCOMPARE(!loaded.toByteArray().isEmpty(), loads);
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
};

STAKKO_TEST(HelpViewerTest)
#include "tst_help_viewer.moc"
