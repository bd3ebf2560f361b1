// SPDX-License-Identifier: GPL-3.0-or-later
// The "High Scores" dialog driven headless: its layout, the colours of the rows, plain-text
// names cut at their column, keys, and clearing with the confirmation box answered both ways.
#include "form_layout.h"
#include "modal_helper.h"
#include "scores/hs_form.h"
#include "test_registry.h"
#include "widgets/fonts.h"
#include "widgets/grad_btn.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QTest>

namespace {
const QColor Yellow(255, 255, 0), White(255, 255, 255), Lime(0, 255, 0), Silver(192, 192, 192);

HighScoreTable sampleTable()
{
    HighScoreTable table;
    const char *names[] = {"Ann", "Bob", "Cid", "Dee", "Eve", "Fay", "Gus", "Hal", "Ivy", "Jon"};
    for (int k = 0; k < 10; ++k)
        SetEntry(table, k, {names[k], 90000 - 1000 * k, k + 1, 10 - k, 300 + k});
    SetEntry(table, CandidateSlot, {"Kim", 5, 1, 1, 1});
    return table;
}

QColor textColour(const QWidget *label)
{
    return label->palette().color(QPalette::WindowText);
}

// The label as QLabel shows it, next to the same characters drawn as they are.
bool drawnLiterally(QLabel *label)
{
    QImage literal(label->size(), QImage::Format_ARGB32_Premultiplied);
    literal.fill(Qt::black);
    {
        QPainter p(&literal);
        p.setFont(label->font());
        p.setPen(textColour(label));
        p.drawText(label->contentsRect(), int(label->alignment()), label->text());
    }
    QImage shown(label->size(), QImage::Format_ARGB32_Premultiplied);
    shown.fill(Qt::black);
    label->render(&shown, {}, {}, QWidget::DrawChildren);
    return shown == literal;
}
} // namespace

class HSFormTest : public QObject
{
    Q_OBJECT

    HighScoreTable m_table;
    QStringList m_bestScoreTexts;
    std::unique_ptr<THSForm> m_form;

    void open(qint32 newEntryRow = NoNewEntry)
    {
        m_form = std::make_unique<THSForm>(nullptr, m_table, newEntryRow,
            [this](const QString &text) { m_bestScoreTexts << text; });
        m_form->show();
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    }
    template<class T = QWidget> T *child(const QString &name)
    {
        return m_form->findChild<T *>(name);
    }

private slots:
    void init()
    {
        m_table = sampleTable();
        m_bestScoreTexts.clear();
    }
    void cleanup() { m_form.reset(); }

    // A fixed 497 x 332 client area, black, titled "High Scores", with only a close box.
    void frame()
    {
        open();
        QCOMPARE(m_form->objectName(), QStringLiteral("THSForm"));
        QCOMPARE(m_form->windowTitle(), QStringLiteral("High Scores"));
        QCOMPARE(m_form->size(), QSize(497, 332));
        QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
        QVERIFY(m_form->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(m_form->windowFlags()
            & (Qt::WindowMinMaxButtonsHint | Qt::WindowContextHelpButtonHint)));
        QCOMPARE(m_form->palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(m_form->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(m_form->font().pixelSize(), 11);
    }

    // The background is the game's own picture, filling the client area.
    void background()
    {
        open();
        const QPixmap picture = child<QLabel>("HSImage")->pixmap();
        QCOMPARE(picture.size(), QSize(497, 332));
        QCOMPARE(picture.toImage(), QPixmap(":/pictures/highscores.png").toImage());
    }

    // Every component where the layout puts it, with its text.
    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("HSImage") << "HSImage" << QRect(0, 0, 497, 332) << "";
        QTest::newRow("NameLabel") << "NameLabel" << QRect(8, 8, 57, 18) << "Name";
        QTest::newRow("StartLabel") << "StartLabel" << QRect(207, 8, 42, 18) << "Start";
        QTest::newRow("EndLabel") << "EndLabel" << QRect(261, 8, 36, 18) << "End";
        QTest::newRow("Label1") << "Label1" << QRect(337, 8, 40, 18) << "Lines";
        QTest::newRow("ScoreLabel") << "ScoreLabel" << QRect(442, 8, 47, 18) << "Score";
        QTest::newRow("HSLine") << "HSLine" << QRect(8, 32, 481, 1) << "";
        QTest::newRow("Shape1") << "Shape1" << QRect(8, 280, 481, 1) << "";
        QTest::newRow("ClearButton") << "ClearButton" << QRect(8, 298, 75, 23) << "Clear";
        QTest::newRow("OKButton") << "OKButton" << QRect(414, 298, 75, 23) << "OK";
        QTest::newRow("Name1Label") << "Name1Label" << QRect(8, 40, 221, 16) << "Ann";
        QTest::newRow("Start1Label") << "Start1Label" << QRect(216, 40, 33, 16) << "1";
        QTest::newRow("End1Label") << "End1Label" << QRect(264, 40, 33, 16) << "10";
        QTest::newRow("Lines1Label") << "Lines1Label" << QRect(314, 40, 63, 16) << "300";
        QTest::newRow("Score1Label") << "Score1Label" << QRect(389, 40, 100, 16) << "90000";
        QTest::newRow("Name10Label") << "Name10Label" << QRect(8, 256, 221, 16) << "Jon";
        QTest::newRow("Start10Label") << "Start10Label" << QRect(216, 256, 33, 16) << "10";
        QTest::newRow("End10Label") << "End10Label" << QRect(264, 256, 33, 16) << "1";
        QTest::newRow("Lines10Label") << "Lines10Label" << QRect(314, 256, 63, 16) << "309";
        QTest::newRow("Score10Label") << "Score10Label" << QRect(389, 256, 100, 16) << "81000";
        QTest::newRow("Score5Label") << "Score5Label" << QRect(389, 136, 100, 16) << "86000";
    }
    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, box);
        QFETCH(QString, text);
        open();
        ComparePlacedComponent(child(name), name, box, text);
    }

    // Text sits where the layout puts it: in Tahoma bold 13 px the baseline is 13 pixels below
    // the top of the label, so letters without descenders end on its 13th row.
    void headingBaseline_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Name") << "NameLabel";
        QTest::newRow("Score") << "ScoreLabel";
        QTest::newRow("row 1 score") << "Score1Label";
    }
    void headingBaseline()
    {
        QFETCH(QString, name);
        if (QFontInfo(TahomaFont(13, true)).family() != QStringLiteral("Tahoma"))
            QSKIP("the Tahoma font files are not installed");
        open();
        auto label = child<QLabel>(name);
        QImage shown(label->size(), QImage::Format_RGB32);
        shown.fill(Qt::black);
        label->render(&shown, {}, {}, QWidget::DrawChildren);
        int lowest = -1;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (qGray(shown.pixel(x, y)) > 96)
                    lowest = y;
        QCOMPARE(lowest, 12);
    }

    // Headings and rows are Tahoma bold 13 px; numbers right-aligned, names left-aligned.
    void fonts()
    {
        open();
        for (const char *name : {"NameLabel", "Label1", "Name3Label", "Score7Label"}) {
            const QFont f = child(name)->font();
            QCOMPARE(f.family(), QStringLiteral("Tahoma"));
            QCOMPARE(f.pixelSize(), 13);
            QVERIFY(f.bold());
        }
        QCOMPARE(textColour(child("ScoreLabel")), Silver);
        QVERIFY(child<QLabel>("Name4Label")->alignment() & Qt::AlignLeft);
        QVERIFY(child<QLabel>("Lines4Label")->alignment() & Qt::AlignRight);
        QVERIFY(child<QLabel>("Label1")->alignment() & Qt::AlignRight);
        QVERIFY(child<TGradBtn>("OKButton"));
        QVERIFY(child<TGradBtn>("ClearButton"));
    }

    // Row 1 yellow, the others white, all five labels of the newest entry lime; -1 and 10 mark
    // nothing.
    void colours_data()
    {
        QTest::addColumn<int>("newEntryRow");
        QTest::addColumn<int>("limeRow"); // shown row 1 to 10, 0 for none
        QTest::newRow("none") << -1 << 0;
        QTest::newRow("candidate stayed out") << 10 << 0;
        QTest::newRow("newest in row 1") << 0 << 1;
        QTest::newRow("newest in row 5") << 4 << 5;
        QTest::newRow("newest in row 10") << 9 << 10;
    }
    void colours()
    {
        QFETCH(int, newEntryRow);
        QFETCH(int, limeRow);
        open(newEntryRow);
        for (int n = 1; n <= 10; ++n) {
            const QColor expected = n == limeRow ? Lime : n == 1 ? Yellow : White;
            for (const char *column : {"Name", "Start", "End", "Lines", "Score"}) {
                const QString name = QStringLiteral("%1%2Label").arg(column).arg(n);
                QCOMPARE(textColour(child(name)), expected);
            }
        }
    }

    // Names show exactly the characters typed, never markup or mnemonics.
    void plainTextNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("markup") << "<b>x</b>";
        QTest::newRow("mnemonic") << "&Alice";
        QTest::newRow("entity") << "&amp; &lt;";
    }
    void plainTextNames()
    {
        QFETCH(QString, name);
        m_table.Names[2] = name;
        open();
        auto label = child<QLabel>("Name3Label");
        QCOMPARE(label->text(), name);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QVERIFY(drawnLiterally(label));
    }

    // A name with line breaks or other control characters is drawn on one line of its row, each
    // such character as a visible placeholder; the table keeps the name exactly.
    void oneLineNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        const QString mark(QChar::ReplacementCharacter);
        QTest::newRow("line break") << "two\nlines"
                                    << "two" + mark + "lines";
        QTest::newRow("CRLF and tab") << "a\r\nb\tc"
                                      << "a" + mark + mark + "b" + mark + "c";
        QTest::newRow("line separator") << QString::fromUtf8("a\xe2\x80\xa8z") << "a" + mark + "z";
        QTest::newRow("escape and delete") << QString("\x1b[31mx\x7f") << mark + "[31mx" + mark;
        QTest::newRow("emoji and accents stay") << QString::fromUtf8("Zo\xc3\xab \xf0\x9f\x98\x80")
                                                << QString::fromUtf8("Zo\xc3\xab \xf0\x9f\x98\x80");
    }
    void oneLineNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        m_table.Names[2] = name;
        open();
        auto label = child<QLabel>("Name3Label");
        QCOMPARE(label->text(), shown);
        // One line: the placeholder may come from a fallback font a little taller than Tahoma,
        // but a second line would add a whole line's height.
        QVERIFY(label->sizeHint().height()
            < child<QLabel>("Name4Label")->sizeHint().height() + label->fontMetrics().height());
        QVERIFY(drawnLiterally(label));
        QCOMPARE(m_table.Names[2], name);
    }

    // A name wider than its column is cut at the column's right edge, not shortened or wrapped.
    void longNameCut()
    {
        m_table.Names[0] = QString(35, u'W');
        open();
        auto label = child<QLabel>("Name1Label");
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) > 221);
        QCOMPARE(label->geometry(), QRect(8, 40, 221, 16));
        QVERIFY(drawnLiterally(label));
        const QImage shown = label->grab().toImage();
        bool inkAtEdge = false;
        for (int y = 0; y < shown.height(); ++y)
            inkAtEdge = inkAtEdge || qGray(shown.pixel(shown.width() - 1, y)) > 128;
        QVERIFY(inkAtEdge);
    }

    // OK has the focus when the dialog opens; Tab moves between OK and Clear.
    void focusAndTabs()
    {
        open();
        QCOMPARE(QApplication::focusWidget(), child("OKButton"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child("ClearButton"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child("OKButton"));
    }

    // Escape closes the dialog whichever button has the focus.
    void escapeCloses_data()
    {
        QTest::addColumn<QString>("focused");
        QTest::newRow("OK focused") << "OKButton";
        QTest::newRow("Clear focused") << "ClearButton";
    }
    void escapeCloses()
    {
        QFETCH(QString, focused);
        open();
        child(focused)->setFocus();
        QTest::keyClick(child(focused), Qt::Key_Escape);
        QVERIFY(!m_form->isVisible());
        QCOMPARE(m_table.Names[0], QStringLiteral("Ann"));
    }

    // Enter presses the focused button: OK closes, Clear asks first.
    void enterPressesFocused()
    {
        open();
        QTest::keyClick(child("OKButton"), Qt::Key_Return);
        QVERIFY(!m_form->isVisible());
        QCOMPARE(m_form->result(), int(QDialog::Accepted));

        open();
        child("ClearButton")->setFocus();
        const QString asked = ModalHelper::messageFrom(
            [&] { QTest::keyClick(child("ClearButton"), Qt::Key_Return); });
        QCOMPARE(asked, QStringLiteral("Clear High Scores?"));
        QVERIFY(m_form->isVisible());
    }

    // The list opened as the game opens it, driven by keys alone: Tab to Clear and Enter asks;
    // Enter, Space or Escape there keeps the table, and only OK chosen on purpose (Tab, then
    // Enter) clears it. Once the question is answered the focus is back on OK, so the Enter
    // that then closes the list never asks again.
    void clearByKeys_data()
    {
        QTest::addColumn<QList<int>>("answer"); // keys pressed in the question
        QTest::addColumn<bool>("cleared");
        QTest::newRow("Enter") << QList<int> {Qt::Key_Return} << false;
        QTest::newRow("keypad Enter") << QList<int> {Qt::Key_Enter} << false;
        QTest::newRow("Space") << QList<int> {Qt::Key_Space} << false;
        QTest::newRow("Escape") << QList<int> {Qt::Key_Escape} << false;
        QTest::newRow("Tab to OK, Enter") << QList<int> {Qt::Key_Tab, Qt::Key_Return} << true;
        QTest::newRow("Tab to OK and back, Enter")
            << QList<int> {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Return} << false;
    }
    void clearByKeys()
    {
        QFETCH(QList<int>, answer);
        QFETCH(bool, cleared);
        // A key as the window system delivers it: to the window, which hands it to its focus.
        const auto press = [](QWidget *window, int key) {
            QTest::keyClick(window->windowHandle(), Qt::Key(key),
                key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        };
        m_form = std::make_unique<THSForm>(nullptr, m_table, NoNewEntry,
            [this](const QString &text) { m_bestScoreTexts << text; });
        QString asked, askedAgain;
        bool cancelFocused = false, answered = false;
        QWidget *focusAfter = nullptr;
        ModalHelper::whenModal([&](QWidget *list) {
            QCOMPARE(list, m_form.get());
            press(list, Qt::Key_Tab);
            QCOMPARE(list->focusWidget(), child("ClearButton"));
            ModalHelper::whenModal([&](QWidget *question) {
                auto box = qobject_cast<QMessageBox *>(question);
                QVERIFY(box);
                asked = box->text();
                cancelFocused = box->focusWidget() == box->button(QMessageBox::Cancel);
                for (int key : answer)
                    press(box, key);
                answered = !box->isVisible();
            });
            press(list, Qt::Key_Return);
            focusAfter = list->focusWidget();
            if (list->isVisible())
                askedAgain = ModalHelper::messageFrom([&] { press(list, Qt::Key_Return); });
        });
        const int result = m_form->exec();

        QCOMPARE(asked, QStringLiteral("Clear High Scores?"));
        QVERIFY(cancelFocused);
        QVERIFY(answered);
        QCOMPARE(askedAgain, QString());
        QCOMPARE(focusAfter, child("OKButton"));
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(m_bestScoreTexts, cleared ? QStringList {"0"} : QStringList {});
        for (int k = 0; k < HighScoreRows; ++k)
            QCOMPARE(EntryAt(m_table, k), cleared ? HighScoreEntry {} : EntryAt(sampleTable(), k));
    }

    // Clear asks "Clear High Scores?" (caption "Stakko", OK and Cancel, Cancel the default, no
    // icon). Cancel changes nothing and the dialog stays; OK empties rows 0 to 9, sets the best
    // score to "0" and closes.
    void clear_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("Cancel") << false;
        QTest::newRow("OK") << true;
    }
    void clear()
    {
        QFETCH(bool, confirm);
        open();
        QString text, caption;
        QMessageBox::StandardButtons buttons;
        QPushButton *defaultButton = nullptr;
        QMessageBox::Icon icon = QMessageBox::Critical;
        ModalHelper::whenModal([&](QWidget *w) {
            auto box = qobject_cast<QMessageBox *>(w);
            QVERIFY(box);
            text = box->text();
            caption = box->windowTitle();
            buttons = box->standardButtons();
            defaultButton = box->defaultButton();
            icon = box->icon();
            QVERIFY(defaultButton == box->button(QMessageBox::Cancel));
            box->button(confirm ? QMessageBox::Ok : QMessageBox::Cancel)->click();
        });
        QTest::mouseClick(child("ClearButton"), Qt::LeftButton);

        QCOMPARE(text, QStringLiteral("Clear High Scores?"));
        QCOMPARE(caption, QStringLiteral("Stakko"));
        QCOMPARE(buttons, QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(icon, QMessageBox::NoIcon);
        QVERIFY(defaultButton);
        if (!confirm) {
            QVERIFY(m_form->isVisible());
            QCOMPARE(m_bestScoreTexts, QStringList());
            QCOMPARE(EntryAt(m_table, 0), EntryAt(sampleTable(), 0));
            QCOMPARE(EntryAt(m_table, 9), EntryAt(sampleTable(), 9));
            return;
        }
        QVERIFY(!m_form->isVisible());
        QCOMPARE(m_bestScoreTexts, QStringList {"0"});
        for (int k = 0; k < HighScoreRows; ++k)
            QCOMPARE(EntryAt(m_table, k), HighScoreEntry {});
        QCOMPARE(EntryAt(m_table, CandidateSlot), EntryAt(sampleTable(), CandidateSlot));

        open(); // opened again it shows the empty table
        QCOMPARE(child<QLabel>("Name1Label")->text(), QString());
        QCOMPARE(child<QLabel>("Score10Label")->text(), QStringLiteral("0"));
        QCOMPARE(child<QLabel>("Start5Label")->text(), QStringLiteral("0"));
    }
};

STAKKO_TEST(HSFormTest)
#include "tst_hs_form.moc"
