// SPDX-License-Identifier: GPL-3.0-or-later
// Playing with a pad, through the gamepad module and SDL's virtual pads: each button does exactly
// what its key does, a held D-pad repeats as the keyboard repeats, pads come and go during a game,
// the name dialog takes A and B, the High Scores list and its question take A, and nothing acts
// while the window is not the active one.
#include "modal_helper.h"
#include "pad_fixture.h"
#include "playfield/T_stakko.h"
#include "services/input/keyboard_repeat.h"
#include "services/sound/sound.h"
#include "test_registry.h"
#include "widgets/image.h"
#include "widgets/main_menu.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

namespace {
enum Situation { Running, Paused, MenuBarHoldsKeys };

TMainMenu *bar(const TMainForm &form)
{
    return qobject_cast<TMainMenu *>(form.menuBar());
}

// What a key can change: the well, the falling piece, the counters, the pause and its marks, the
// fall timer, the menu bar's keyboard mode and the sound cues asked for.
struct GameView
{
    QString grid;
    QString box;
    QImage well;
    int pieceX = 0;
    int pieceY = 0;
    int score = 0;
    int dropBonus = 0;
    int state = 0;
    bool pauseChecked = false;
    bool pauseShown = false;
    bool timerActive = false;
    bool menuHoldsKeys = false;
    QAction *menuActive = nullptr;
    QStringList cues;

    bool operator==(const GameView &) const = default;
};

// The view of the game; with pieces dealt at random (a new game) without the pieces.
GameView viewOf(const TMainForm &form, const QStringList &cues, bool randomPieces)
{
    GameView view;
    for (int r = 0; r < Catalogue::WellRows; ++r)
        for (int c = 0; c < Catalogue::WellColumns; ++c)
            view.grid += form.STAKKO->CellAt(c, r) == form.STAKKO->BackGroundColor() ? '.' : 'X';
    if (!randomPieces) {
        for (int j = 0; j < Catalogue::BoxSide; ++j)
            for (int i = 0; i < Catalogue::BoxSide; ++i)
                view.box
                    += form.STAKKO->PieceCellAt(i, j) == form.STAKKO->BackGroundColor() ? '.' : 'X';
        view.well = form.STAKKO->grab().toImage();
    }
    view.pieceX = form.STAKKO->PieceX();
    view.pieceY = form.STAKKO->PieceY();
    view.score = form.FScore;
    view.dropBonus = form.FDropBonus;
    view.state = form.FGameOver;
    view.pauseChecked = form.MMPauseItem->isChecked();
    view.pauseShown = form.PauseImage->isVisibleTo(&form);
    view.timerActive = form.Timer1->isActive();
    view.menuHoldsKeys = bar(form)->holdsKeys();
    view.menuActive = bar(form)->activeAction();
    view.cues = cues;
    return view;
}

QString describe(const GameView &view)
{
    return QString("piece at %1,%2, score %3, bonus %4, state %5, pause %6/%7, timer %8, "
                   "menu bar %9, cues %10")
        .arg(view.pieceX)
        .arg(view.pieceY)
        .arg(view.score)
        .arg(view.dropBonus)
        .arg(view.state)
        .arg(view.pauseChecked)
        .arg(view.pauseShown)
        .arg(view.timerActive)
        .arg(view.menuHoldsKeys)
        .arg(view.cues.join(','));
}

// The same game each time: level 1 with sound on, three rows of junk with holes, an L piece three
// rows down, a score; then paused, or with the menu bar holding the keys. The fall timer waits a
// day, so that only the key or the button moves anything.
void arrange(TMainForm &form, Situation situation, QStringList &cues)
{
    bar(form)->giveKeysBack();
    form.MMNewItemClick();
    form.Timer1->setInterval(24 * 3600 * 1000);
    form.Timer1->start();
    form.FSoundOn = true;
    form.STAKKO->SET_SCREEN(0);
    for (int r = Catalogue::WellRows - 3; r < Catalogue::WellRows; ++r)
        for (int c = 0; c < Catalogue::WellColumns; ++c)
            if ((c + r) % 4 != 0)
                form.STAKKO->P(c, r, COLORI[2]);
    form.STAKKO->MakeObj(3);
    for (int tick = 0; tick < 3; ++tick)
        form.Timer1Timer();
    form.FScore = 120;
    if (situation == Paused)
        form.MMPauseItemClick();
    if (situation == MenuBarHoldsKeys)
        QTest::keyClick(&form, Qt::Key_Alt);
    cues.clear();
}

// A key as the keyboard gives it: to the widget with the focus, through the shortcuts first.
void pressKey(TMainForm &form, int key, Qt::KeyboardModifiers modifiers)
{
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : &form, Qt::Key(key), modifiers);
}
} // namespace

class GamepadPlayTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY2(VirtualPad::startSdl(), SDL_GetError()); }
    void cleanupTestCase() { SDL_Quit(); }
    void cleanup() { SetSoundObserver(nullptr); }

    // Each button of the table does what its key does, in a running game, a paused one and
    // with the menu bar holding the keys: the same well, piece, points, pause, timer, menu bar
    // and sounds. A button that stands for no key does nothing.
    void buttonDoesWhatItsKeyDoes_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("key"); // 0: none
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("situation");
        QTest::addColumn<bool>("newGame");
        QTest::addColumn<bool>("acts");
        QTest::addColumn<bool>("windowSystem");
        // Each row through the window system's key entry, and through the application's event
        // delivery, which the pads fall back on when the installed QtGui lacks that entry.
        const auto row = [](const char *name, PadButton button, int key, int situation,
                             Qt::KeyboardModifiers modifiers = {}) {
            for (const bool windowSystem : {true, false})
                QTest::addRow("%s%s", name, windowSystem ? "" : " (application delivery)")
                    << int(button) << key << int(modifiers) << situation << (key == Qt::Key_F2)
                    << !QByteArray(name).endsWith("nothing") << windowSystem;
        };
        row("D-pad left: Left", PadButton::DPadLeft, Qt::Key_Left, Running);
        row("D-pad right: Right", PadButton::DPadRight, Qt::Key_Right, Running);
        row("left stick left: Left", PadButton::StickLeft, Qt::Key_Left, Running);
        row("left stick right: Right", PadButton::StickRight, Qt::Key_Right, Running);
        row("D-pad down: Down, the drop", PadButton::DPadDown, Qt::Key_Down, Running);
        row("A: Down, the drop", PadButton::A, Qt::Key_Down, Running);
        row("B: Up, turn left", PadButton::B, Qt::Key_Up, Running);
        row("X: keypad 5, turn right", PadButton::X, Qt::Key_5, Running, Qt::KeypadModifier);
        row("Start: F3, pause", PadButton::Start, Qt::Key_F3, Running);
        row("Start while paused: F3, resume", PadButton::Start, Qt::Key_F3, Paused);
        row("Back: F2, new game", PadButton::Back, Qt::Key_F2, Running);
        row("Back while paused: F2, new game", PadButton::Back, Qt::Key_F2, Paused);
        row("A while paused: nothing", PadButton::A, Qt::Key_Down, Paused);
        row("X while paused: nothing", PadButton::X, Qt::Key_5, Paused, Qt::KeypadModifier);
        row("D-pad left with the menu bar holding the keys", PadButton::DPadLeft, Qt::Key_Left,
            MenuBarHoldsKeys);
        row("Start with the menu bar holding the keys: F3", PadButton::Start, Qt::Key_F3,
            MenuBarHoldsKeys);
        row("Y: nothing", PadButton::Y, 0, Running);
        row("D-pad up: nothing", PadButton::DPadUp, 0, Running);
    }
    void buttonDoesWhatItsKeyDoes()
    {
        QFETCH(int, button);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, situation);
        QFETCH(bool, newGame);
        QFETCH(bool, acts);
        QFETCH(bool, windowSystem);
        if (windowSystem && !Gamepads::windowSystemEntryPresent())
            QSKIP("this QtGui has no qt_handleKeyEvent");
        PadGame g;
        VirtualPad pad;
        QVERIFY(pad.plugged());
        g.pads().setWindowSystemEntry(windowSystem);
        QCOMPARE(g.pads().usesWindowSystemEntry(), windowSystem);
        QVERIFY(g.ready(1));
        QStringList cues;
        SetSoundObserver([&](const QString &cue, bool) { cues << cue; });

        arrange(*g.form, Situation(situation), cues);
        const GameView before = viewOf(*g.form, cues, newGame);
        if (key)
            pressKey(*g.form, key, Qt::KeyboardModifiers(modifiers));
        const GameView byKey = viewOf(*g.form, cues, newGame);
        QCOMPARE(byKey != before, acts);

        arrange(*g.form, Situation(situation), cues);
        QVERIFY(viewOf(*g.form, cues, newGame) == before);
        QVERIFY(g.click(pad, PadButton(button)));
        const GameView byButton = viewOf(*g.form, cues, newGame);

        QVERIFY2(byButton == byKey, qPrintable(describe(byButton) + " / " + describe(byKey)));
        if (key)
            QCOMPARE(g.pressed(),
                QList {QKeyCombination(Qt::KeyboardModifiers(modifiers), Qt::Key(key))});
        else
            QVERIFY(g.keys.isEmpty());
    }

    // A held D-pad repeats its key as the keyboard repeats a held key: after the desktop's
    // delay, then at its rate, each repeat a move that is charged; letting go ends it.
    void heldDPadRepeats()
    {
        PadGame g;
        VirtualPad pad;
        QVERIFY(g.ready(1));
        qint64 now = 1000;
        g.pads().setClock([&] { return now; });
        QStringList cues;
        arrange(*g.form, Running, cues);
        const int x = g.form->STAKKO->PieceX();
        const KeyboardRepeat repeat = DesktopKeyboardRepeat();
        QVERIFY(repeat.on);

        QVERIFY(g.hold(pad, PadButton::DPadLeft));
        QCOMPARE(g.form->STAKKO->PieceX(), x - 1);
        QVERIFY(g.pads().repeatTimer()->isActive());
        QVERIFY(g.pads().repeatTimer()->remainingTime() <= repeat.delayMs);
        now += repeat.delayMs - 1;
        g.pads().deliverDueRepeats();
        QCOMPARE(g.form->STAKKO->PieceX(), x - 1);
        now += 1;
        g.pads().deliverDueRepeats();
        QCOMPARE(g.form->STAKKO->PieceX(), x - 2);
        now += 2 * repeat.intervalMs;
        g.pads().deliverDueRepeats();
        QCOMPARE(g.form->STAKKO->PieceX(), x - 4);
        QCOMPARE(g.form->FDropBonus, -4);
        QVERIFY(g.pads().repeatTimer()->isActive());

        QVERIFY(g.letGo(pad, PadButton::DPadLeft));
        QVERIFY(!g.pads().repeatTimer()->isActive());
        now += 10 * repeat.intervalMs;
        g.pads().deliverDueRepeats();
        QCOMPARE(g.form->STAKKO->PieceX(), x - 4);
        QCOMPARE(g.keys.size(), 5);
        QVERIFY(!g.keys[0].autoRepeat);
        QVERIFY(g.keys[1].autoRepeat && g.keys[2].autoRepeat && g.keys[3].autoRepeat);
        QVERIFY(!g.keys[4].press);

        // The same four moves by the keyboard cost the same.
        arrange(*g.form, Running, cues);
        for (int n = 0; n < 4; ++n)
            pressKey(*g.form, Qt::Key_Left, {});
        QCOMPARE(g.form->STAKKO->PieceX(), x - 4);
        QCOMPARE(g.form->FDropBonus, -4);
    }

    // Pads that come during a game play at once, two together; one that goes while its D-pad is
    // held lets go of its key and stops repeating.
    void padsComeAndGo()
    {
        PadGame g;
        QVERIFY(g.ready(0));
        QStringList cues;
        arrange(*g.form, Running, cues);
        const int x = g.form->STAKKO->PieceX();
        QSignalSpy changes(&g.pads(), &Gamepads::padsChanged);

        VirtualPad first;
        QTRY_COMPARE(g.pads().padCount(), 1);
        QVERIFY(g.click(first, PadButton::DPadRight));
        QCOMPARE(g.form->STAKKO->PieceX(), x + 1);

        auto second = std::make_unique<VirtualPad>();
        QTRY_COMPARE(g.pads().padCount(), 2);
        QVERIFY(g.click(*second, PadButton::DPadLeft));
        QVERIFY(g.click(first, PadButton::DPadLeft));
        QCOMPARE(g.form->STAKKO->PieceX(), x - 1);

        QVERIFY(g.hold(*second, PadButton::DPadRight));
        QVERIFY(g.pads().repeatTimer()->isActive());
        const qsizetype from = g.events.size();
        second.reset();
        QVERIFY(g.handledFrom(from, PadEvent::Removed));
        QCOMPARE(g.pads().padCount(), 1);
        QVERIFY(!g.pads().repeatTimer()->isActive());
        QCOMPARE(g.keys.last().key, QKeyCombination(Qt::Key_Right));
        QVERIFY(!g.keys.last().press);

        QVERIFY(g.click(first, PadButton::B));
        QCOMPARE(g.pressed().last(), QKeyCombination(Qt::Key_Up));
        QCOMPARE(changes.size(), 3);
        QCOMPARE(changes.last().at(0).toInt(), 1);
    }

    // The name dialog: A in its first moment is ignored, as a key still pressed from the game
    // would be; then A is Enter (OK) and the High Scores list that follows closes with A too;
    // through the window system's key entry and through the application's event delivery.
    void nameDialogTakesA_data()
    {
        QTest::addColumn<bool>("windowSystem");
        QTest::newRow("window system") << true;
        QTest::newRow("application delivery") << false;
    }
    void nameDialogTakesA()
    {
        QFETCH(bool, windowSystem);
        if (windowSystem && !Gamepads::windowSystemEntryPresent())
            QSKIP("this QtGui has no qt_handleKeyEvent");
        PadGame g;
        VirtualPad pad;
        g.pads().setWindowSystemEntry(windowSystem);
        QVERIFY(g.ready(1));
        g.form->MMNewItemClick();
        g.form->FScore = 500;
        g.prepareGameOver();
        bool listClosedByA = false;
        bool stayedOpen = false;
        ModalHelper::whenModal([&](QWidget *nameDialog) {
            auto *dialog = static_cast<TNewScoreForm *>(nameDialog);
            QTRY_COMPARE(QApplication::activeWindow(), nameDialog);
            dialog->setClock([] { return std::numeric_limits<qint64>::min() / 2; });
            QVERIFY(g.click(pad, PadButton::A));
            stayedOpen = dialog->isVisible();
            TypeName(dialog, "Pad"); // now past its first moment
            QVERIFY(g.click(pad, PadButton::A));
            QVERIFY(!dialog->isVisible());
            // The list opens once the name is in the table.
            ModalHelper::whenModal([&](QWidget *list) {
                QTRY_COMPARE(QApplication::activeWindow(), list);
                QVERIFY(g.click(pad, PadButton::A));
                listClosedByA = !list->isVisible();
            });
        });
        g.form->Timer1Timer();
        QVERIFY(!ModalHelper::claimPending());
        QVERIFY(stayedOpen);
        QVERIFY(listClosedByA);
        QCOMPARE(g.form->HighScoreTable.Names[0], QString("Pad"));
        QCOMPARE(g.form->HighScoreTable.Scores[0], 500);
    }

    // B in the name dialog is Escape: the name is not entered and no list follows.
    void nameDialogTakesB()
    {
        PadGame g;
        VirtualPad pad;
        QVERIFY(g.ready(1));
        g.form->MMNewItemClick();
        g.form->FScore = 500;
        g.prepareGameOver();
        bool closedByB = false;
        ModalHelper::whenModal([&](QWidget *nameDialog) {
            QTRY_COMPARE(QApplication::activeWindow(), nameDialog);
            TypeName(nameDialog, "Pad");
            QVERIFY(g.click(pad, PadButton::B));
            closedByB = !nameDialog->isVisible();
        });
        g.form->Timer1Timer();
        QVERIFY(closedByB);
        QCOMPARE(g.form->HighScoreTable.Scores[0], 0);
        QCOMPARE(g.form->HighScoreTable.Names[0], QString());
    }

    // In the High Scores list A presses the default button; so it does in the question that
    // Clear asks (Cancel), which keeps the table. The next A closes the list, as Enter does.
    void highScoresAndTheirQuestionTakeA()
    {
        PadGame g;
        VirtualPad pad;
        QVERIFY(g.ready(1));
        g.form->HighScoreTable.Names[0] = "Ann";
        g.form->HighScoreTable.Scores[0] = 900;
        bool questionAnswered = false, closedAfterQuestion = false;
        ModalHelper::whenModal([&](QWidget *list) {
            QTRY_COMPARE(QApplication::activeWindow(), list);
            ModalHelper::whenModal([&](QWidget *question) {
                QTRY_COMPARE(QApplication::activeWindow(), question);
                QVERIFY(g.click(pad, PadButton::A));
                questionAnswered = !question->isVisible();
            });
            auto *clear = list->findChild<QPushButton *>("ClearButton");
            clear->setFocus();
            clear->click();
            // A window manager makes the list the active window again; offscreen the test does.
            list->activateWindow();
            QTRY_COMPARE(QApplication::activeWindow(), list);
            QVERIFY(g.click(pad, PadButton::A));
            closedAfterQuestion = !list->isVisible();
        });
        g.form->MMHiscoresItemClick();
        QVERIFY(questionAnswered);
        QVERIFY(closedAfterQuestion);
        QCOMPARE(g.form->HighScoreTable.Scores[0], 900);
        QCOMPARE(g.form->HighScoreTable.Names[0], QStringLiteral("Ann"));

        bool listClosedByA = false;
        ModalHelper::whenModal([&](QWidget *list) {
            QTRY_COMPARE(QApplication::activeWindow(), list);
            QVERIFY(g.click(pad, PadButton::A));
            listClosedByA = !list->isVisible();
        });
        g.form->MMHiscoresItemClick();
        QVERIFY(listClosedByA);
    }

    // While another window is the active one, no button does anything, not even a pause; a
    // held D-pad stops repeating when the window stops being the active one.
    void nothingWhileInactive()
    {
        PadGame g;
        VirtualPad pad;
        QVERIFY(g.ready(1));
        QStringList cues;
        SetSoundObserver([&](const QString &cue, bool) { cues << cue; });
        arrange(*g.form, Running, cues);
        QVERIFY(g.hold(pad, PadButton::DPadRight));
        QVERIFY(g.pads().repeatTimer()->isActive());
        const GameView held = viewOf(*g.form, cues, false);

        QWidget other;
        other.setWindowTitle("Another window");
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(!g.form->isActiveWindow());
        g.pads().deliverDueRepeats();
        QVERIFY(!g.pads().repeatTimer()->isActive());
        QVERIFY(g.letGo(pad, PadButton::DPadRight));
        const qsizetype keys = g.keys.size();
        for (PadButton button : {PadButton::A, PadButton::B, PadButton::X, PadButton::DPadLeft,
                 PadButton::DPadDown, PadButton::StickLeft, PadButton::Start, PadButton::Back})
            QVERIFY(g.click(pad, button));
        QCOMPARE(g.keys.size(), keys);
        QVERIFY(viewOf(*g.form, cues, false) == held);
    }
};

STAKKO_TEST(GamepadPlayTest)
#include "tst_gamepad_play.moc"
