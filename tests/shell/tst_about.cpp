// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: its layout, the keys and the button that close it, the link to the games page,
// and Help > About pausing a running game around a box that lives only while it is shown.
#include "main_form_fixture.h"
#include "modal_helper.h"
#include "shell/about_form.h"
#include "test_registry.h"
#include "widgets/grad_btn.h"

#include <QAction>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>

class AboutTest : public QObject
{
    Q_OBJECT

public slots:
    void catchUrl(const QUrl &url) { opened.append(url); }

private:
    QList<QUrl> opened;

private slots:
    void initTestCase() { QDesktopServices::setUrlHandler("http", this, "catchUrl"); }
    void cleanupTestCase() { QDesktopServices::unsetUrlHandler("http"); }
    void init() { opened.clear(); }

    // The layout table: a borderless box of 400 x 325 in the middle of the screen, the picture
    // filling it, seven lines of text, the link over the third, and the focused OK button.
    void layout()
    {
        MainFormFixture f;
        TAboutForm box(f.form.get(), "http://games.example.org/stakko/");
        QCOMPARE(box.objectName(), QString("AboutForm"));
        QVERIFY(box.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(box.size(), QSize(400, 325));
        QCOMPARE(box.palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(box.font().pixelSize(), 10);
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(qAbs(box.geometry().center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(box.geometry().center().y() - screen.center().y()) <= 1);

        QCOMPARE(box.Image1->objectName(), QString("Image1"));
        QCOMPARE(box.Image1->geometry(), QRect(0, 0, 400, 325));
        QCOMPARE(box.Image1->pixmap().size(), QSize(400, 325));

        QCOMPARE(box.AboutLabel->objectName(), QString("AboutLabel"));
        QCOMPARE(box.AboutLabel->geometry(), QRect(24, 210, 229, 91));
        const QStringList lines = box.AboutLabel->text().split('\n');
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines[0], QString("Stakko ") + StakkoConfig::VersionText);
        QVERIFY(lines[1].contains("Copyright") && lines[1].contains("Venmoor"));
        QVERIFY(lines[2].isEmpty() && lines[3].isEmpty() && lines[4].isEmpty());
        QVERIFY(!lines[5].isEmpty() && !lines[6].isEmpty());
        QCOMPARE(box.AboutLabel->palette().color(QPalette::WindowText), QColor(Qt::white));
        QVERIFY(box.AboutLabel->font().bold());
        QCOMPARE(box.AboutLabel->font().pixelSize(), 11);
        QCOMPARE(box.AboutLabel->textFormat(), Qt::PlainText);
        const QFontMetrics metrics(box.AboutLabel->font());
        for (const QString &line : lines)
            QVERIFY2(metrics.horizontalAdvance(line) <= 229, qPrintable(line));

        QCOMPARE(box.MailMeLabel->objectName(), QString("MailMeLabel"));
        QCOMPARE(box.MailMeLabel->text(), QString("games.example.org"));
        QCOMPARE(box.MailMeLabel->pos(), QPoint(24, 237));
        QCOMPARE(box.MailMeLabel->height(), 13);
        QCOMPARE(box.MailMeLabel->width(),
            QFontMetrics(box.MailMeLabel->font()).horizontalAdvance("games.example.org"));
        QCOMPARE(box.MailMeLabel->palette().color(QPalette::WindowText), QColor(66, 107, 239));
        QVERIFY(box.MailMeLabel->font().bold() && box.MailMeLabel->font().underline());
        QCOMPARE(box.MailMeLabel->font().pixelSize(), 11);
        QCOMPARE(box.MailMeLabel->cursor().shape(), Qt::PointingHandCursor);

        QCOMPARE(box.AboutOKButton->objectName(), QString("AboutOKButton"));
        QCOMPARE(box.AboutOKButton->geometry(), QRect(304, 283, 75, 23));
        QCOMPARE(box.AboutOKButton->text(), QString("OK"));
        QCOMPARE(box.focusWidget(), box.AboutOKButton);

        // Unless told otherwise the link is the games page of the build's settings.
        const TAboutForm plain(f.form.get());
        QCOMPARE(plain.MailMeLabel->text(), QUrl(StakkoConfig::GamesPageUrl).host());
    }

    // The seven lines sit on the layout's baseline, as every other label's text does: in Tahoma
    // bold 11 px it lies 11 pixels below the top of each 13-pixel line, so the title and version
    // (no descenders) ends on the 11th row of the first line, row 220 of the box, and so does the
    // last line on its own.
    void linesOnBaseline_data()
    {
        QTest::addColumn<int>("line");
        QTest::newRow("title and version") << 0;
        QTest::newRow("last line") << 6;
    }
    void linesOnBaseline()
    {
        QFETCH(int, line);
        MainFormFixture f;
        TAboutForm box(f.form.get());
        if (QFontInfo(box.AboutLabel->font()).family() != QStringLiteral("Tahoma"))
            QSKIP("the Tahoma font files are not installed");
        const QString text = box.AboutLabel->text().split('\n')[line];
        QVERIFY(!text.contains(QRegularExpression("[gjpqy,;]")));
        QImage shown(box.AboutLabel->size(), QImage::Format_RGB32);
        shown.fill(Qt::black);
        box.AboutLabel->render(&shown, {}, {}, QWidget::DrawChildren);
        const int top = line * 13;
        int highest = -1, lowest = -1;
        for (int y = top; y < top + 13; ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (qGray(shown.pixel(x, y)) > 96) {
                    if (highest < 0)
                        highest = y;
                    lowest = y;
                }
        QVERIFY(highest >= 0);
        QCOMPARE(box.AboutLabel->y() + lowest, 210 + top + 10);
        if (line == 0)
            QCOMPARE(box.AboutLabel->y() + highest, 213);
    }

    // Escape, Enter and the OK button close the box; F1 and other keys do not.
    void closing_data()
    {
        QTest::addColumn<int>("key"); // 0: click the OK button
        QTest::addColumn<bool>("closes");
        QTest::newRow("Escape") << int(Qt::Key_Escape) << true;
        QTest::newRow("Enter") << int(Qt::Key_Return) << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("OK button") << 0 << true;
        QTest::newRow("F1") << int(Qt::Key_F1) << false;
        QTest::newRow("A") << int(Qt::Key_A) << false;
    }
    void closing()
    {
        QFETCH(int, key);
        QFETCH(bool, closes);
        MainFormFixture f;
        bool seen = false;
        bool stillOpen = false;
        ModalHelper::whenModal([&](QWidget *box) {
            seen = box->objectName() == "AboutForm";
            auto about = static_cast<TAboutForm *>(box);
            if (key)
                QTest::keyClick(about->AboutOKButton, Qt::Key(key));
            else
                QTest::mouseClick(about->AboutOKButton, Qt::LeftButton);
            stillOpen = box->isVisible();
        });
        f.form->MMAboutItemClick();
        QVERIFY(seen);
        QCOMPARE(stillOpen, !closes);
    }

    // A click on the link opens the games page; the box stays open.
    void link()
    {
        MainFormFixture f;
        bool stillOpen = false;
        QString linkText;
        ModalHelper::whenModal([&](QWidget *box) {
            auto about = static_cast<TAboutForm *>(box);
            linkText = about->MailMeLabel->text();
            QTest::mouseClick(about->MailMeLabel, Qt::LeftButton);
            stillOpen = box->isVisible();
        });
        f.form->MMAboutItemClick();
        QCOMPARE(opened, QList<QUrl> {QUrl(f.form->GamesPageUrl)});
        QCOMPARE(linkText, QUrl(f.form->GamesPageUrl).host());
        QVERIFY(stillOpen);
    }

    // With no browser to start (the offscreen platform has none) the link tells the player the
    // address in the error box, over the About box, which stays open.
    void linkWithoutBrowser()
    {
        MainFormFixture f;
        QDesktopServices::unsetUrlHandler("http");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("does not support.*openUrl"));
        QString error;
        QWidget *errorOwner = nullptr;
        bool stillOpen = false;
        ModalHelper::whenModal([&](QWidget *box) {
            auto about = static_cast<TAboutForm *>(box);
            ModalHelper::whenModal([&](QWidget *second) {
                error = qobject_cast<QMessageBox *>(second)->text();
                errorOwner = second->parentWidget();
            });
            QTest::mouseClick(about->MailMeLabel, Qt::LeftButton);
            stillOpen = box->isVisible();
        });
        f.form->MMAboutItemClick();
        QDesktopServices::setUrlHandler("http", this, "catchUrl");
        QCOMPARE(error,
            "No web browser could be started to show the games page.\nIts address is "
                + f.form->GamesPageUrl);
        QCOMPARE(errorOwner ? errorOwner->objectName() : QString(), QString("AboutForm"));
        QVERIFY(stillOpen);
    }

    // About pauses a running game, which stays paused; the box is owned by the main window,
    // known as AboutForm while it shows, and gone once it closes.
    void aboutCommand()
    {
        MainFormFixture f;
        f.form->MMNewItemClick();
        QPointer<QWidget> shown;
        bool modal = false;
        QWidget *owner = nullptr;
        ModalHelper::whenModal([&](QWidget *box) {
            shown = box;
            modal = box->isModal();
            owner = box->parentWidget();
            QVERIFY(AboutForm == box);
        });
        f.form->MMAboutItem->trigger();
        QVERIFY(modal);
        QCOMPARE(owner, f.form.get());
        QVERIFY(!shown);
        QVERIFY(!AboutForm);
        QCOMPARE(f.form->FGameOver, GamePaused);
        QVERIFY(f.form->MMPauseItem->isChecked());
    }
};

STAKKO_TEST(AboutTest)
#include "tst_about.moc"
