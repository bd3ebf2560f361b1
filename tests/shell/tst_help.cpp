// SPDX-License-Identifier: GPL-3.0-or-later
// Help: F1 and Help > Contents open one viewer at the main page, the help request's rules, F1 on
// an open menu and in the dialogs, the viewer's own messages, its navigation, and closing the
// main window closing the viewer. Also that every page the help maps or links to exists, and the
// viewer's icon, its place beside the window or clear of the well, and its bold text's font.
#include "desktop/help_viewer.h"
#include "main_form_fixture.h"
#include "modal_helper.h"
#include "playfield/T_stakko.h"
#include "test_registry.h"
#include "widgets/fonts.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>

namespace {
// The visible help viewers among the top-level windows.
QList<QWidget *> visibleViewers()
{
    QList<QWidget *> found;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("HelpViewer") && w->isVisible())
            found.append(w);
    return found;
}

QString pageName(const HelpViewer *viewer)
{
    return viewer ? QFileInfo(viewer->currentPage().toLocalFile()).fileName() : QString();
}

QScreen *screenNamed(const QString &name)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

// The area two rectangles share.
qint64 sharedArea(const QRect &a, const QRect &b)
{
    const QRect shared = a.intersected(b);
    return shared.isEmpty() ? 0 : qint64(shared.width()) * shared.height();
}

// The least of `well` that a frame of `frame` pixels anywhere inside `area` covers, found by
// trying every place: across and down, each on its own, as the area covered is their product.
qint64 leastCover(QSize frame, const QRect &area, const QRect &well)
{
    const auto least = [](int from, int to, int length, int wellFrom, int wellTo) {
        int best = length;
        for (int start = from; start + length - 1 <= to; ++start)
            best
                = qMin(best, qMax(0, qMin(start + length - 1, wellTo) - qMax(start, wellFrom) + 1));
        return best;
    };
    return qint64(least(area.left(), area.right(), frame.width(), well.left(), well.right()))
        * least(area.top(), area.bottom(), frame.height(), well.top(), well.bottom());
}

// The ink of a text drawn white on black in a font: the sum of its pixels' grey levels.
qint64 inkOf(const QString &text, const QFont &font)
{
    const QFontMetrics metrics(font);
    QImage image(
        metrics.horizontalAdvance(text) + 8, metrics.height() + 4, QImage::Format_Grayscale8);
    image.fill(0);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(4, 2 + metrics.ascent(), text);
    painter.end();
    qint64 ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += image.constScanLine(y)[x];
    return ink;
}
} // namespace

class HelpTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        HtmlHelp(nullptr, QString(), HH_CLOSE_ALL, 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(visibleViewers().isEmpty());
    }

    // The help file is the main page of the help placed beside the program.
    void helpFileBesideProgram()
    {
        MainFormFixture f;
        QCOMPARE(f.form->FHelpFile,
            QDir(QCoreApplication::applicationDirPath()).filePath("help/stakko.html"));
        QVERIFY(QFileInfo(f.form->FHelpFile).isFile());
        QVERIFY(HtmlHelpFunc);
    }

    // F1 in the main window opens the viewer at the main page, without pausing the game.
    void f1OpensMainPage()
    {
        MainFormFixture f;
        QVERIFY(f.showActive());
        f.form->MMNewItemClick();
        QTest::keyClick(f.form.get(), Qt::Key_F1);
        const QList<QWidget *> viewers = visibleViewers();
        QCOMPARE(viewers.size(), 1);
        QWidget *viewer = viewers.first();
        QCOMPARE(viewer->windowTitle(), QString("Stakko Help"));
        QVERIFY(!viewer->parentWidget());
        QVERIFY(viewer->isWindow());
        QCOMPARE(pageName(HelpViewer::instance()), QString("stakko.html"));
        QCOMPARE(f.form->FGameOver, GameRunning);
    }

    // Contents pauses a running game; asked again, the same viewer comes back to the main page.
    void contentsTwiceOneViewer()
    {
        MainFormFixture f;
        f.form->MMNewItemClick();
        f.form->MMContentsItem->trigger();
        QCOMPARE(f.form->FGameOver, GamePaused);
        QPointer<HelpViewer> first = HelpViewer::instance();
        QVERIFY(first);
        QCOMPARE(pageName(first), QString("stakko.html"));
        first->browser()->setSource(
            QUrl::fromLocalFile(QFileInfo(f.form->FHelpFile).dir().filePath("keys.html")));
        QCOMPARE(pageName(first), QString("keys.html"));

        f.form->MMContentsItemClick();
        QCOMPARE(HelpViewer::instance(), first.data());
        QCOMPARE(pageName(first), QString("stakko.html"));
        QCOMPARE(visibleViewers().size(), 1);
        QCOMPARE(f.form->FGameOver, GamePaused);
    }

    // Contents while paused or after game over leaves the game as it was.
    void contentsLeavesStateAlone()
    {
        MainFormFixture f;
        f.form->MMContentsItemClick();
        QCOMPARE(f.form->FGameOver, GameStopped);
        f.form->MMNewItemClick();
        f.form->MMPauseItemClick();
        f.form->MMContentsItemClick();
        QCOMPARE(f.form->FGameOver, GamePaused);
        QVERIFY(f.form->MMPauseItem->isChecked());
    }

    // The help request: HELP_CONTEXT goes to the viewer and stops the application's own help;
    // another command is left alone. Either way the request counts as dealt with.
    void helpRequest()
    {
        MainFormFixture f;
        bool callHelp = true;
        QVERIFY(f.form->ApplicationEventsHelp(3, 1000, callHelp));
        QVERIFY(callHelp);
        QVERIFY(visibleViewers().isEmpty());

        QVERIFY(f.form->ApplicationEventsHelp(HELP_CONTEXT, 1000, callHelp));
        QVERIFY(!callHelp);
        QCOMPARE(pageName(HelpViewer::instance()), QString("stakko.html"));

        // Without a viewer entry nothing shows, and the application still does no help.
        const HtmlHelpProc entry = HtmlHelpFunc;
        HtmlHelp(nullptr, QString(), HH_CLOSE_ALL, 0);
        HtmlHelpFunc = nullptr;
        callHelp = true;
        const bool handled = f.form->ApplicationEventsHelp(HELP_CONTEXT, 1000, callHelp);
        f.form->MMContentsItemClick();
        HtmlHelpFunc = entry;
        QVERIFY(handled);
        QVERIFY(!callHelp);
        QVERIFY(visibleViewers().isEmpty());
    }

    // A missing help file or a context with no page shows the viewer's own message in its window.
    void viewerMessages_data()
    {
        QTest::addColumn<bool>("missingFile");
        QTest::addColumn<int>("context");
        QTest::addColumn<QString>("says");
        QTest::newRow("missing file") << true << 1000 << "could not be found";
        QTest::newRow("unknown context") << false << 4242 << "context number 4242";
    }
    void viewerMessages()
    {
        QFETCH(bool, missingFile);
        QFETCH(int, context);
        QFETCH(QString, says);
        MainFormFixture f;
        if (missingFile)
            f.form->FHelpFile = f.config.filePath("nowhere/stakko.html");
        bool callHelp = true;
        QVERIFY(f.form->ApplicationEventsHelp(HELP_CONTEXT, context, callHelp));
        HelpViewer *viewer = HelpViewer::instance();
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        QVERIFY2(viewer->message().contains(says), qPrintable(viewer->message()));
        QVERIFY(viewer->browser()->toPlainText().contains(says));
        QVERIFY(viewer->currentPage().isEmpty());
    }

    // F1 on an open menu asks for context 0, which the help maps to its page on the menus.
    void f1OnOpenMenu()
    {
        MainFormFixture f;
        QVERIFY(f.showActive());
        f.form->MMHelpItem->popup(f.form->mapToGlobal(QPoint(20, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(f.form->MMHelpItem));
        QTest::keyClick(f.form->MMHelpItem, Qt::Key_F1);
        QCOMPARE(pageName(HelpViewer::instance()), QString("menus.html"));
        QVERIFY(!f.form->MMHelpItem->isVisible());
    }

    // F1 in the About box and in the high-score list does nothing.
    void f1InDialogs()
    {
        MainFormFixture f;
        QVERIFY(f.showActive());
        int dialogs = 0;
        auto pressF1 = [&](QWidget *dialog) {
            ++dialogs;
            QTest::keyClick(dialog, Qt::Key_F1);
            QVERIFY(visibleViewers().isEmpty());
        };
        ModalHelper::whenModal(pressF1);
        f.form->MMAboutItemClick();
        ModalHelper::whenModal(pressF1);
        f.form->MMHiscoresItemClick();
        QCOMPARE(dialogs, 2);
        QVERIFY(visibleViewers().isEmpty());
    }

    // Closing the main window closes the viewer.
    void closingWindowClosesViewer()
    {
        MainFormFixture f;
        QVERIFY(f.showActive());
        f.form->MMContentsItemClick();
        QCOMPARE(visibleViewers().size(), 1);
        f.form->close();
        QVERIFY(visibleViewers().isEmpty());
        QVERIFY(!HelpViewer::instance());
    }

    // Back, Forward and Contents move through the pages seen.
    void navigation()
    {
        MainFormFixture f;
        f.form->MMContentsItemClick();
        HelpViewer *viewer = HelpViewer::instance();
        auto back = viewer->findChild<QToolButton *>("BackButton");
        auto forward = viewer->findChild<QToolButton *>("ForwardButton");
        auto contents = viewer->findChild<QToolButton *>("ContentsButton");
        QVERIFY(back && forward && contents);
        QVERIFY(!back->isEnabled());
        viewer->browser()->setSource(viewer->currentPage().resolved(QUrl("scoring.html")));
        QCOMPARE(pageName(viewer), QString("scoring.html"));
        QVERIFY(back->isEnabled());
        back->click();
        QCOMPARE(pageName(viewer), QString("stakko.html"));
        QVERIFY(forward->isEnabled());
        forward->click();
        QCOMPARE(pageName(viewer), QString("scoring.html"));
        contents->click();
        QCOMPARE(pageName(viewer), QString("stakko.html"));
    }

    // Every page the map names and every page a page links to is there, and the main page
    // reaches every topic.
    void pagesComplete()
    {
        const QDir help(QDir(QCoreApplication::applicationDirPath()).filePath("help"));
        QFile map(help.filePath("contexts.map"));
        QVERIFY(map.open(QIODevice::ReadOnly | QIODevice::Text));
        QStringList mapped;
        for (const QByteArray &raw : map.readAll().split('\n')) {
            const QString line = QString::fromUtf8(raw).section('#', 0, 0).simplified();
            if (!line.isEmpty())
                mapped << line.section(' ', 1);
        }
        QVERIFY(mapped.contains("stakko.html"));
        const QRegularExpression href("href=\"([^\"#:]+)\"");
        QStringList linkedFromMain;
        for (const QString &page : help.entryList({"*.html"})) {
            QFile file(help.filePath(page));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(file.readAll());
            for (auto m = href.globalMatch(text); m.hasNext();) {
                const QString target = m.next().captured(1);
                QVERIFY2(help.exists(target), qPrintable(page + " -> " + target));
                if (page == "stakko.html")
                    linkedFromMain << target;
            }
        }
        for (const QString &page : mapped) {
            QVERIFY2(help.exists(page), qPrintable(page));
            QVERIFY2(page == "stakko.html" || linkedFromMain.contains(page), qPrintable(page));
        }
    }

    // A language's pages are the English pages, each under its own name, with the same links
    // (the style sheet's included) and anchors in the same order; what they link to is beside
    // them.
    void languagePagesMatch_data()
    {
        QTest::addColumn<QString>("language");
        // One for each translation file.
        for (const QString &file : QDir(QStringLiteral(STAKKO_TS_DIR)).entryList({"stakko_*.ts"}))
            QTest::newRow(qPrintable(file.mid(7).chopped(3))) << file.mid(7).chopped(3);
    }
    void languagePagesMatch()
    {
        QFETCH(QString, language);
        const QDir help(QDir(QCoreApplication::applicationDirPath()).filePath("help"));
        const QDir translated(help.filePath(language));
        if (!translated.exists())
            QSKIP("no pages in this language yet");
        const QRegularExpression reference("(?:href|src|id|name)=\"([^\"]*)\"");
        const auto references = [&reference](const QString &file) {
            QFile page(file);
            QStringList found;
            if (!page.open(QIODevice::ReadOnly))
                return QStringList {"(unreadable)"};
            const QString text = QString::fromUtf8(page.readAll());
            for (auto m = reference.globalMatch(text); m.hasNext();)
                found << m.next().captured(0);
            return found;
        };
        QCOMPARE(translated.entryList({"*.html"}), help.entryList({"*.html"}));
        for (const QString &page : help.entryList({"*.html"})) {
            const QStringList english = references(help.filePath(page));
            QCOMPARE(references(translated.filePath(page)), english);
            for (const QString &found : english) {
                const QString target = found.section('"', 1, 1).section('#', 0, 0);
                if (found.startsWith("href") && !target.isEmpty() && !target.contains(':'))
                    QVERIFY2(translated.exists(target), qPrintable(page + " -> " + target));
            }
        }
    }

    // The viewer wears the game's icon: the one the window has, not a copy of its files.
    void viewerWearsGameIcon()
    {
        MainFormFixture f;
        QVERIFY(f.showActive());
        QTest::keyClick(f.form.get(), Qt::Key_F1);
        HelpViewer *viewer = HelpViewer::instance();
        QVERIFY(viewer);
        QVERIFY(!f.form->windowIcon().isNull());
        QCOMPARE(viewer->windowIcon().cacheKey(), f.form->windowIcon().cacheKey());
        QCOMPARE(viewer->windowIcon().availableSizes(), f.form->windowIcon().availableSizes());
    }

    // The viewer opens beside the game's window where the screen has room: right of it, else
    // left of it, its top level with the window's as far as the screen allows. Where neither
    // side has room it covers as little of the well as any place on the screen would (none of it
    // where the window's side panel leaves room beside the well). The
    // desk's screen holds the Large window, the laptop's the Normal one; `where` puts the window
    // within the room its screen leaves (0 at the left or top edge, 1 at the right or bottom).
    void viewerPlace_data()
    {
        QTest::addColumn<QString>("screenName");
        QTest::addColumn<QPointF>("where");
        QTest::addColumn<QString>("expected");
        QTest::newRow("desk, window at the left") << "Desk" << QPointF(0, 0.3) << "right";
        QTest::newRow("desk, window at the right") << "Desk" << QPointF(1, 0.3) << "left";
        QTest::newRow("desk, window centred") << "Desk" << QPointF(0.5, 0.5) << "least";
        QTest::newRow("laptop, window at the top left") << "Laptop" << QPointF(0, 0) << "right";
        QTest::newRow("laptop, window at the bottom right") << "Laptop" << QPointF(1, 1) << "left";
        QTest::newRow("laptop, window two thirds in") << "Laptop" << QPointF(0.7, 0.5) << "left";
        QTest::newRow("laptop, window centred") << "Laptop" << QPointF(0.5, 0.5) << "least";
        QTest::newRow("laptop, window a third in") << "Laptop" << QPointF(0.35, 0) << "least";
        QTest::newRow("laptop, window a little left of centre")
            << "Laptop" << QPointF(0.42, 1) << "least";
        QTest::newRow("laptop, window right of centre") << "Laptop" << QPointF(0.6, 0.2) << "least";
    }
    void viewerPlace()
    {
        QFETCH(QString, screenName);
        QFETCH(QPointF, where);
        QFETCH(QString, expected);
        QScreen *screen = screenNamed(screenName);
        QVERIFY(screen);
        MainFormFixture f;
        f.form->setScreen(screen);
        f.form->move(screen->availableGeometry().topLeft());
        QVERIFY(f.showActive());
        const QRect area = screen->availableGeometry();
        const QSize room = area.size() - f.form->frameGeometry().size();
        f.form->move(area.topLeft()
            + QPoint(qRound(where.x() * room.width()), qRound(where.y() * room.height())));
        const QRect window = f.form->frameGeometry();
        QVERIFY(area.contains(window));
        const QRect well(f.form->STAKKO->mapToGlobal(QPoint(0, 0)), f.form->STAKKO->size());
        QVERIFY(window.contains(well));

        f.form->MMContentsItemClick();
        HelpViewer *viewer = HelpViewer::instance();
        QVERIFY(viewer && viewer->isVisible());
        const QRect place = viewer->frameGeometry();
        QCOMPARE(viewer->screen(), screen);
        QVERIFY(area.contains(place));
        const bool roomRight = area.right() - window.right() >= place.width();
        const bool roomLeft = window.left() - area.left() >= place.width();
        const int level = qMin(window.top(), area.bottom() + 1 - place.height());
        if (expected == "least") {
            QVERIFY(!roomRight && !roomLeft);
            QCOMPARE(sharedArea(place, well), leastCover(place.size(), area, well));
            // Clear of the well, it stays level with the window.
            if (sharedArea(place, well) == 0)
                QCOMPARE(place.top(), level);
            return;
        }
        QCOMPARE(roomRight, expected == "right");
        QVERIFY(!place.intersects(window));
        if (expected == "right")
            QCOMPARE(place.left(), window.right() + 1);
        else
            QCOMPARE(place.right() + 1, window.left());
        QCOMPARE(place.top(), level);
    }

    // Bold text (menu paths such as "Game > New", headings) is the help's own font in bold: in
    // the family and the face of the text around it, drawn heavier. The game's Tahoma comes
    // with a bold face of another design.
    void boldInHelpsOwnFont_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QString();
        const QDir help(QDir(QCoreApplication::applicationDirPath()).filePath("help"));
        for (const QString &language : help.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            QTest::newRow(qPrintable(language)) << language;
    }
    void boldInHelpsOwnFont()
    {
        QFETCH(QString, language);
        MainFormFixture f; // the window registers the game's fonts, as in the game
        f.form->MMContentsItemClick();
        HelpViewer *viewer = HelpViewer::instance();
        QVERIFY(viewer);
        const QDir pages(QDir(QCoreApplication::applicationDirPath()).filePath("help/" + language));
        int boldRuns = 0;
        for (const QString &page : pages.entryList({"*.html"})) {
            viewer->browser()->setSource(QUrl::fromLocalFile(pages.filePath(page)));
            QCOMPARE(pageName(viewer), page);
            QFont body;
            bool bodyFound = false;
            QList<std::pair<QString, QFont>> bold;
            QTextDocument *document = viewer->browser()->document();
            for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
                for (auto it = block.begin(); !it.atEnd(); ++it) {
                    const QTextCharFormat format = it.fragment().charFormat();
                    const QString text = it.fragment().text().trimmed();
                    if (text.isEmpty() || !format.hasProperty(QTextFormat::FontFamilies))
                        continue;
                    if (format.font().weight() >= QFont::Bold)
                        bold.append({text, format.font()});
                    else if (!bodyFound && !format.isAnchor())
                        body = format.font(), bodyFound = true;
                }
            QVERIFY2(bodyFound, qPrintable(page));
            const QFontInfo bodyFace(body);
            QCOMPARE(bodyFace.family(), TahomaFont(13).family());
            for (const auto &[text, font] : bold) {
                const QFontInfo face(font);
                const QString where = page + ": " + text;
                QVERIFY2(face.family() == bodyFace.family(), qPrintable(where));
                QVERIFY2(face.styleName() == bodyFace.styleName(),
                    qPrintable(where + " in " + face.styleName()));
                QFont regular = font;
                regular.setWeight(QFont::Normal);
                QVERIFY2(inkOf(text, font) > inkOf(text, regular) * 11 / 10, qPrintable(where));
                ++boldRuns;
            }
        }
        QVERIFY(boldRuns > 0);
    }
};

STAKKO_TEST(HelpTest)
#include "tst_help.moc"
