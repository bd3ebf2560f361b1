// SPDX-License-Identifier: GPL-3.0-or-later
// The name dialog driven headless: its layout, the focus, Enter (OK from every control, the
// Cancel button included), Escape, the close box, the 35-character limit, and the keys of a
// player still pressing or holding a key of the game as it opens. The dialog's clock is the
// test's own, stepped past the first moment where the test types.
#include "form_layout.h"
#include "modal_helper.h"
#include "scores/new_score_form.h"
#include "services/sound/sound.h"
#include "test_registry.h"
#include "widgets/grad_btn.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

class NewScoreFormTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<TNewScoreForm> m_form;
    qint64 m_now = 5'000'000;

    // A dialog on the test's clock, not shown yet.
    void make()
    {
        m_form = std::make_unique<TNewScoreForm>(nullptr, false);
        m_form->setClock([this] { return m_now; });
    }
    // Shown and active, at the start of its first moment.
    void showActive()
    {
        make();
        m_form->show();
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    }
    // Shown, active, and past its first moment: it takes keys.
    void open()
    {
        showActive();
        settle();
    }
    void settle() { m_now += FreshKeys::SettleMs; }
    // A key event as the window system gives it, auto-repeats included.
    static void sendKey(QWidget *to, QEvent::Type type, Qt::Key key, bool autoRepeat = false)
    {
        const QString text = key >= Qt::Key_A && key <= Qt::Key_Z
            ? QString(QChar(u'a' + (key - Qt::Key_A)))
            : key == Qt::Key_Space ? QStringLiteral(" ")
                                   : QString();
        QKeyEvent event(type, key, Qt::NoModifier, text, autoRepeat);
        QApplication::sendEvent(to, &event);
    }
    template<class T = QWidget> T *child(const QString &name)
    {
        return m_form->findChild<T *>(name);
    }

private slots:
    void cleanup() { m_form.reset(); }

    // A fixed 381 x 107 client area, black, titled "Stakko", with only a close box.
    void frame()
    {
        open();
        QCOMPARE(m_form->objectName(), QStringLiteral("TNewScoreForm"));
        QCOMPARE(m_form->windowTitle(), QStringLiteral("Stakko"));
        QCOMPARE(m_form->size(), QSize(381, 107));
        QCOMPARE(m_form->minimumSize(), m_form->maximumSize());
        QVERIFY(m_form->windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(m_form->windowFlags() & Qt::WindowMinMaxButtonsHint));
        QCOMPARE(m_form->palette().color(QPalette::Window), QColor(Qt::black));
    }

    void layout_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("Image1") << "Image1" << QRect(0, 0, 381, 107) << "";
        QTest::newRow("TTLabel") << "TTLabel" << QRect(8, 14, 154, 13)
                                 << "You have entered Top Ten !";
        QTest::newRow("NameLabel") << "NameLabel" << QRect(8, 44, 94, 13) << "Enter your name";
        QTest::newRow("NameEdit") << "NameEdit" << QRect(105, 40, 269, 21) << "";
        QTest::newRow("OKButton") << "OKButton" << QRect(218, 74, 75, 23) << "OK";
        QTest::newRow("CancelButton") << "CancelButton" << QRect(299, 74, 75, 23) << "Cancel";
        QTest::newRow("DefOKButton") << "DefOKButton" << QRect(-100, -100, 0, 0) << "OK";
    }
    void layout()
    {
        QFETCH(QString, name);
        QFETCH(QRect, box);
        QFETCH(QString, text);
        open();
        ComparePlacedComponent(child(name), name, box, text);
    }

    // The headline yellow, the prompt white, both Tahoma bold 11 px; the edit black on white in
    // bold 11 px; the visible buttons are gradient buttons, the hidden one the default.
    void looks()
    {
        open();
        const auto colour
            = [&](const char *name) { return child(name)->palette().color(QPalette::WindowText); };
        QCOMPARE(colour("TTLabel"), QColor(255, 255, 0));
        QCOMPARE(colour("NameLabel"), QColor(255, 255, 255));
        for (const char *name : {"TTLabel", "NameLabel", "NameEdit"}) {
            QCOMPARE(child(name)->font().pixelSize(), 11);
            QVERIFY(child(name)->font().bold());
        }
        QCOMPARE(child("TTLabel")->font().family(), QStringLiteral("Tahoma"));
        QCOMPARE(child<QLabel>("TTLabel")->textFormat(), Qt::PlainText);
        QCOMPARE(child("NameEdit")->palette().color(QPalette::Text), QColor(Qt::black));
        QVERIFY(child<TGradBtn>("OKButton"));
        QVERIFY(child<TGradBtn>("CancelButton"));
        QVERIFY(child<QPushButton>("DefOKButton")->isDefault());
    }

    // The edit has the focus at first; Tab goes edit, OK, Cancel and round, never to the hidden
    // button.
    void focusAndTabs()
    {
        open();
        QCOMPARE(QApplication::focusWidget(), child("NameEdit"));
        QCOMPARE(child("DefOKButton")->focusPolicy(), Qt::NoFocus);
        for (const char *next : {"OKButton", "CancelButton", "NameEdit"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), child(next));
        }
    }

    // Enter means OK from every control; Escape means Cancel from every control; Space presses
    // the focused button.
    void keys_data()
    {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        const int ok = TNewScoreForm::mrOk, cancel = TNewScoreForm::mrCancel;
        QTest::newRow("Enter in the edit") << "NameEdit" << int(Qt::Key_Return) << ok;
        QTest::newRow("keypad Enter in the edit") << "NameEdit" << int(Qt::Key_Enter) << ok;
        QTest::newRow("Enter on OK") << "OKButton" << int(Qt::Key_Return) << ok;
        QTest::newRow("Enter on Cancel") << "CancelButton" << int(Qt::Key_Return) << ok;
        QTest::newRow("keypad Enter on Cancel") << "CancelButton" << int(Qt::Key_Enter) << ok;
        QTest::newRow("Escape in the edit") << "NameEdit" << int(Qt::Key_Escape) << cancel;
        QTest::newRow("Escape on OK") << "OKButton" << int(Qt::Key_Escape) << cancel;
        QTest::newRow("Escape on Cancel") << "CancelButton" << int(Qt::Key_Escape) << cancel;
        QTest::newRow("Space on OK") << "OKButton" << int(Qt::Key_Space) << ok;
        QTest::newRow("Space on Cancel") << "CancelButton" << int(Qt::Key_Space) << cancel;
    }
    void keys()
    {
        QFETCH(QString, focused);
        QFETCH(int, key);
        QFETCH(int, result);
        int answer = -1;
        QString name;
        ModalHelper::whenModal([&](QWidget *w) {
            QCOMPARE(w, m_form.get());
            settle();
            QTest::keyClicks(child("NameEdit"), "Ann");
            child(focused)->setFocus();
            QCOMPARE(QApplication::focusWidget(), child(focused));
            QTest::keyClick(child(focused), Qt::Key(key),
                key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
            answer = m_form->isVisible() ? -1 : m_form->result();
        });
        make();
        m_form->exec();
        QCOMPARE(answer, result);
        QCOMPARE(m_form->name(), QStringLiteral("Ann"));
    }

    // Space pressed as the game ends: a press waiting before the dialog opens and the
    // auto-repeats of Space held since before type nothing; once the player lets go, a fresh
    // press after the first 300 ms types a space as any key does, though the name enters the
    // table without it. Until then the edit is read-only, so it shows no caret.
    void heldSpace()
    {
        make();
        auto *edit = child<QLineEdit>("NameEdit");
        QCoreApplication::postEvent(
            edit, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " "));
        QString atFirst, afterRepeats, typed;
        bool readOnlyAtFirst = false, readOnlyAfterRepeats = false, readOnlyLater = true;
        ModalHelper::whenModal([&](QWidget *) {
            QCoreApplication::sendPostedEvents();
            atFirst = edit->text();
            readOnlyAtFirst = edit->isReadOnly();
            settle();
            for (int i = 0; i < 3; ++i) {
                sendKey(edit, QEvent::KeyRelease, Qt::Key_Space, true);
                sendKey(edit, QEvent::KeyPress, Qt::Key_Space, true);
            }
            afterRepeats = edit->text();
            readOnlyAfterRepeats = edit->isReadOnly();
            sendKey(edit, QEvent::KeyRelease, Qt::Key_Space);
            QTest::keyClicks(edit, " Kim");
            typed = edit->text();
            readOnlyLater = edit->isReadOnly();
            QTest::keyClick(edit, Qt::Key_Return);
        });
        m_form->exec();
        QCOMPARE(atFirst, QString());
        QVERIFY(readOnlyAtFirst);
        QCOMPARE(afterRepeats, QString());
        QVERIFY(readOnlyAfterRepeats);
        QCOMPARE(typed, QStringLiteral(" Kim"));
        QVERIFY(!readOnlyLater);
        QCOMPARE(m_form->result(), TNewScoreForm::mrOk);
        QCOMPARE(m_form->name(), QStringLiteral("Kim"));
    }

    // In the first 300 ms no key acts: not a letter, nor Enter, Escape or Tab; a key pressed
    // then and held repeats nothing later either. From 300 ms on each acts as before.
    void firstMoment_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<qint64>("after");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("open");
        const qint64 settle = FreshKeys::SettleMs;
        QTest::newRow("A at once") << int(Qt::Key_A) << qint64(0) << "" << true;
        QTest::newRow("A at 299 ms") << int(Qt::Key_A) << settle - 1 << "" << true;
        QTest::newRow("A at 300 ms") << int(Qt::Key_A) << settle << "a" << true;
        QTest::newRow("Enter at 299 ms") << int(Qt::Key_Return) << settle - 1 << "" << true;
        QTest::newRow("Enter at 300 ms") << int(Qt::Key_Return) << settle << "" << false;
        QTest::newRow("Escape at 299 ms") << int(Qt::Key_Escape) << settle - 1 << "" << true;
        QTest::newRow("Escape at 300 ms") << int(Qt::Key_Escape) << settle << "" << false;
    }
    void firstMoment()
    {
        QFETCH(int, key);
        QFETCH(qint64, after);
        QFETCH(QString, text);
        QFETCH(bool, open);
        make();
        bool stillOpen = false;
        QString typed;
        bool focusInEdit = false;
        ModalHelper::whenModal([&](QWidget *) {
            auto *edit = child<QLineEdit>("NameEdit");
            m_now += after;
            QTest::keyClick(edit, Qt::Key(key));
            QTest::keyClick(edit, Qt::Key_Tab);
            focusInEdit = QApplication::focusWidget() == edit;
            typed = edit->text();
            stillOpen = m_form->isVisible();
        });
        m_form->exec();
        QCOMPARE(typed, text);
        QCOMPARE(stillOpen, open);
        if (open && after < FreshKeys::SettleMs)
            QVERIFY(focusInEdit);
    }

    // A key pressed in the first moment and held: its repeats after it type nothing, its
    // release counts for nothing, and the next press of it types.
    void heldFromFirstMoment()
    {
        showActive();
        auto *edit = child<QLineEdit>("NameEdit");
        sendKey(edit, QEvent::KeyPress, Qt::Key_X);
        settle();
        sendKey(edit, QEvent::KeyRelease, Qt::Key_X, true);
        sendKey(edit, QEvent::KeyPress, Qt::Key_X, true);
        QCOMPARE(edit->text(), QString());
        sendKey(edit, QEvent::KeyRelease, Qt::Key_X);
        QTest::keyClick(edit, Qt::Key_X);
        QCOMPARE(edit->text(), QStringLiteral("x"));
        // Held now, it repeats as any key does.
        sendKey(edit, QEvent::KeyPress, Qt::Key_X);
        sendKey(edit, QEvent::KeyRelease, Qt::Key_X, true);
        sendKey(edit, QEvent::KeyPress, Qt::Key_X, true);
        QCOMPARE(edit->text(), QStringLiteral("xxx"));
    }

    // The edit takes text once the first moment is over even with no key pressed: its caret
    // shows then, on the dialog's own timer.
    void caretAfterFirstMoment()
    {
        showActive();
        auto *edit = child<QLineEdit>("NameEdit");
        auto *timer = m_form->findChild<QTimer *>("SettleTimer");
        QVERIFY(timer && timer->isActive() && timer->isSingleShot());
        QCOMPARE(timer->interval(), int(FreshKeys::SettleMs));
        // Early, it waits on.
        QMetaObject::invokeMethod(timer, "timeout");
        QVERIFY(edit->isReadOnly());
        QVERIFY(timer->isActive());
        settle();
        QMetaObject::invokeMethod(timer, "timeout");
        QVERIFY(!edit->isReadOnly());
    }

    // The buttons by mouse, and the close box (Cancel).
    void clicks()
    {
        open();
        QTest::mouseClick(child("OKButton"), Qt::LeftButton);
        QVERIFY(!m_form->isVisible());
        QCOMPARE(m_form->result(), TNewScoreForm::mrOk);
        open();
        QTest::mouseClick(child("CancelButton"), Qt::LeftButton);
        QVERIFY(!m_form->isVisible());
        QCOMPARE(m_form->result(), TNewScoreForm::mrCancel);
        open();
        m_form->close();
        QCOMPARE(m_form->result(), TNewScoreForm::mrCancel);
    }

    // "SND_SCORE" sounds as the dialog opens, only when sound is on.
    void sound_data()
    {
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<QStringList>("heard");
        QTest::newRow("on") << true << QStringList {"SND_SCORE"};
        QTest::newRow("off") << false << QStringList {};
    }
    void sound()
    {
        QFETCH(bool, soundOn);
        QFETCH(QStringList, heard);
        QStringList cues;
        SetSoundObserver([&](const QString &cue, bool) { cues << cue; });
        TNewScoreForm form(nullptr, soundOn);
        SetSoundObserver(nullptr);
        QCOMPARE(cues, heard);
    }

    // The background is the game's own picture, filling the client area.
    void background()
    {
        open();
        const QPixmap picture = child<QLabel>("Image1")->pixmap();
        QCOMPARE(picture.size(), QSize(381, 107));
        QCOMPARE(picture.toImage(), QPixmap(":/pictures/newscore.png").toImage());
    }

    // Typing stops at 35 characters; the name is given as typed, but for the blanks at either
    // end, and may be empty.
    void name_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("spaces round it") << "  Ann  "
                                         << "Ann";
        QTest::newRow("markup") << "<b>x</b> &Alice"
                                << "<b>x</b> &Alice";
        QTest::newRow("35 characters") << QString(35, u'x') << QString(35, u'x');
        QTest::newRow("40 typed") << QString(35, u'y') + "zzzzz" << QString(35, u'y');
    }
    void name()
    {
        QFETCH(QString, typed);
        QFETCH(QString, name);
        open();
        QTest::keyClicks(child("NameEdit"), typed);
        QTest::keyClick(child("NameEdit"), Qt::Key_Return);
        QCOMPARE(m_form->result(), TNewScoreForm::mrOk);
        QCOMPARE(m_form->name(), name);
        QCOMPARE(child<QLineEdit>("NameEdit")->maxLength(), 35);
    }

    // Blanks at either end of a name never enter the table, whether typed with the keys of the
    // last game still coming or pasted; those inside stay. A name of blanks only enters empty,
    // as an empty field does.
    void blanksAtTheEnds_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("name");
        const auto row
            = [](const char *tag, const QString &typed, const QString &pasted,
                  const QString &name) { QTest::newRow(tag) << typed << pasted << name; };
        const QString nbsp(QChar(0x00a0));
        row("space before", " K", "", "K");
        row("spaces after", "K  ", "", "K");
        row("spaces only", "  ", "", "");
        row("space inside", "A B", "", "A B");
        row("spaces inside and round", "  Ann  Lee ", "", "Ann  Lee");
        row("tabs round", "", "\tK\t", "K");
        row("tab inside", "", "A\tB", "A\tB");
        row("tabs and spaces only", "", " \t \t", "");
        row("no-break spaces", "", nbsp + "K" + nbsp, "K");
        row("typed after pasted blanks", "K ", "  ", "K");
    }
    void blanksAtTheEnds()
    {
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, name);
        open();
        auto *edit = child<QLineEdit>("NameEdit");
        edit->insert(pasted);
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->text(), (pasted + typed).left(35));
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(m_form->result(), TNewScoreForm::mrOk);
        QCOMPARE(m_form->name(), name);
    }

    // What a paste leaves in the edit enters the table as it will be stored and shown: an
    // emoji that does not fit whole at the limit is left out rather than cut in half, and a NUL
    // ends the name.
    void pastedName_data()
    {
        QTest::addColumn<QStringList>("pastes");
        QTest::addColumn<QString>("name");
        const QString emoji = QString::fromUtf8("\xf0\x9f\x98\x80");
        QTest::newRow("emoji at the limit")
            << QStringList {QString(34, u'x'), emoji} << QString(34, u'x');
        QTest::newRow("emoji that fits")
            << QStringList {QString(33, u'x'), emoji} << QString(33, u'x') + emoji;
        QTest::newRow("emoji over the limit in the middle")
            << QStringList {QString(34, u'x'), emoji + "yy"} << QString(34, u'x');
        const QString high = emoji.left(1), low = emoji.right(1);
        QTest::newRow("emoji arriving a unit at a time")
            << QStringList {QString::fromUtf8("Zo\xc3\xab "), high, low}
            << QString::fromUtf8("Zo\xc3\xab ") + emoji;
        QTest::newRow("emoji a unit at a time at the limit")
            << QStringList {QString(34, u'x'), high, low} << QString(34, u'x');
        QTest::newRow("NUL") << QStringList {QString("ab") + QChar(u'\0') + "cd"}
                             << QStringLiteral("ab");
    }
    void pastedName()
    {
        QFETCH(QStringList, pastes);
        QFETCH(QString, name);
        open();
        auto *edit = child<QLineEdit>("NameEdit");
        for (const QString &text : pastes)
            edit->insert(text);
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(m_form->result(), TNewScoreForm::mrOk);
        QCOMPARE(m_form->name(), name);
    }
};

STAKKO_TEST(NewScoreFormTest)
#include "tst_new_score_form.moc"
