// SPDX-License-Identifier: GPL-3.0-or-later
// Playing through the main window: New Game, the fall stepped by calling the tick handler, the
// score of each lock, levels and speed, game over, keys, pause and the options.
#include "core/piece_catalogue.h"
#include "game/game_counters.h"
#include "game/scoring.h"
#include "main_form_fixture.h"
#include "modal_helper.h"
#include "services/input/virtual_keys.h"
#include "services/sound/sound.h"
#include "test_registry.h"
#include "widgets/image.h"

#include <QAction>
#include <QLabel>
#include <QTimer>

namespace {
int visibleLargePicture(const TMainForm &form)
{
    for (int k = 0; k < Catalogue::KindsInPlay; ++k)
        if (!form.PImagex[k]->isHidden())
            return k;
    return -1;
}

int visiblePictures(const TMainForm &form)
{
    int n = 0;
    for (int k = 0; k < Catalogue::KindsInPlay; ++k)
        n += !form.PImage[k]->isHidden() + !form.PImageb[k]->isHidden()
            + !form.PImagex[k]->isHidden();
    return n;
}
} // namespace

class GamePlayTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { SetSoundObserver(nullptr); }

    // New Game starts from any state with zeroed counters and the starting level's speed.
    void newGame()
    {
        MainFormFixture f;
        QVERIFY(f.showActive());
        f.form->MM3Click();
        QTest::keyClick(f.form.get(), Qt::Key_F2);
        QCOMPARE(f.form->FGameOver, GameRunning);
        QCOMPARE(f.form->FLevel, 2);
        QCOMPARE(f.form->FStartLevel, 2);
        QCOMPARE(f.form->FLevelStep, 2);
        QCOMPARE(f.form->LevelLabel->text(), QString("3"));
        QCOMPARE(f.form->Timer1->interval(), 600);
        QVERIFY(f.form->Timer1->isActive());
        QVERIFY(f.form->MMPauseItem->isEnabled());
        QCOMPARE(visibleLargePicture(*f.form), f.form->STAKKO->GET_PIECE() - 1);
        QCOMPARE(f.form->FPreviewShown, f.form->STAKKO->GET_PIECE() - 1);
    }

    // Each lock hands the window's counters to GameCounters and shows the outcome: score and
    // lines in their labels, a level-up through SetLevel (label and speed), the line cue.
    void lockUsesTheCounters_data()
    {
        QTest::addColumn<int>("startLevel");
        QTest::addColumn<bool>("previewOff");
        QTest::addColumn<int>("moves"); // in pairs, left then right
        QTest::addColumn<int>("waitingRows"); // FLevelLines before the lock
        QTest::addColumn<int>("rows");
        QTest::newRow("level 1, no rows") << 0 << false << 0 << 0 << 0;
        QTest::newRow("level 2, preview off, two moves, one row") << 1 << true << 2 << 0 << 1;
        QTest::newRow("level 1, four rows after eight: level 2") << 0 << false << 0 << 8 << 4;
        QTest::newRow("level 9, one row after 90: level 10") << 8 << false << 2 << 90 << 1;
        QTest::newRow("level 10, four rows after 96: stays") << 9 << false << 0 << 96 << 4;
    }
    void lockUsesTheCounters()
    {
        QFETCH(int, startLevel);
        QFETCH(bool, previewOff);
        QFETCH(int, moves);
        QFETCH(int, waitingRows);
        QFETCH(int, rows);
        MainFormFixture f;
        QStringList cues;
        SetSoundObserver([&](const QString &cue, bool) { cues << cue; });
        f.form->MMSoundItemClick();
        f.form->MMLevel[startLevel]->trigger();
        f.form->MMNewItemClick();
        if (previewOff)
            f.form->MMPreviewItemClick();
        f.form->FLevelLines = waitingRows;
        for (int n = 0; n < moves; ++n)
            f.form->FormKeyDown(n % 2 ? VK_RIGHT : VK_LEFT);
        QCOMPARE(f.form->FDropBonus, -moves);
        f.prepareClear(rows);
        cues.clear();

        GameCounters expected {f.form->FScore, f.form->FLines, f.form->FLevelLines,
            f.form->FLevelStep, f.form->FDropBonus};
        const int level
            = f.form->FLevel + int(expected.lock(f.form->FLevel, f.form->FNoPreview, rows));
        f.form->Timer1Timer();

        const GameCounters shown {f.form->FScore, f.form->FLines, f.form->FLevelLines,
            f.form->FLevelStep, f.form->FDropBonus};
        QVERIFY(shown == expected);
        QCOMPARE(f.form->FLevel, level);
        QCOMPARE(f.form->ScoreLabel->text(), QString::number(expected.score));
        QCOMPARE(f.form->LinesLabel->text(), QString::number(expected.lines));
        QCOMPARE(f.form->LevelLabel->text(), QString::number(level + 1));
        QCOMPARE(f.form->Timer1->interval(), LevelIntervals[std::size_t(level)]);
        QCOMPARE(cues.contains("SND_LINE"), rows > 0);
    }

    // Game over: timer off, the sign shown, Pause disabled; the last lock is not scored.
    void gameOver()
    {
        MainFormFixture f;
        f.form->MMNewItemClick();
        f.prepareGameOver();
        f.form->Timer1Timer();
        QCOMPARE(f.form->FGameOver, GameStopped);
        QVERIFY(!f.form->Timer1->isActive());
        QVERIFY(f.form->OverImage->isVisibleTo(f.form.get()));
        QVERIFY(!f.form->MMPauseItem->isEnabled());
        QCOMPARE(f.form->FScore, 0);
        QCOMPARE(f.form->ScoreLabel->text(), QString("0"));
        const int x = f.form->STAKKO->PieceX();
        f.form->FormKeyDown(VK_LEFT);
        f.form->FormKeyDown(VK_SPACE);
        QCOMPARE(f.form->STAKKO->PieceX(), x);
        QCOMPARE(f.form->FDropBonus, 0);
        QCOMPARE(f.form->FScore, 0);
    }

    // Game over shows the score the drop keys added since the last lock.
    void gameOverShowsDropPoints()
    {
        MainFormFixture f;
        f.form->MMNewItemClick();
        f.form->FormKeyDown(VK_SPACE);
        const int dropped = f.form->FScore;
        QVERIFY(dropped > 0);
        QCOMPARE(f.form->ScoreLabel->text(), QString("0"));
        f.prepareGameOver();
        ModalHelper::whenModal([](QWidget *) {}); // the score enters the table: cancel the name
        f.form->Timer1Timer();
        QCOMPARE(f.form->FGameOver, GameStopped);
        QCOMPARE(f.form->ScoreLabel->text(), QString::number(dropped));
    }

    // The key map through real key events, in both Num Lock states and with modifiers.
    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("dx");
        QTest::addColumn<bool>("turns");
        QTest::addColumn<bool>("drops");
        QTest::addColumn<bool>("charged");
        const int keypad = Qt::KeypadModifier;
        QTest::newRow("Left") << int(Qt::Key_Left) << 0 << -1 << false << false << true;
        QTest::newRow("Right") << int(Qt::Key_Right) << 0 << 1 << false << false << true;
        QTest::newRow("Shift+Left")
            << int(Qt::Key_Left) << int(Qt::ShiftModifier) << -1 << false << false << true;
        QTest::newRow("Ctrl+Right")
            << int(Qt::Key_Right) << int(Qt::ControlModifier) << 1 << false << false << true;
        QTest::newRow("keypad 4") << int(Qt::Key_4) << keypad << -1 << false << false << true;
        QTest::newRow("keypad 6") << int(Qt::Key_6) << keypad << 1 << false << false << true;
        QTest::newRow("keypad 4, Num Lock off")
            << int(Qt::Key_Left) << keypad << -1 << false << false << true;
        QTest::newRow("Up") << int(Qt::Key_Up) << 0 << 0 << true << false << true;
        QTest::newRow("keypad 8") << int(Qt::Key_8) << keypad << 0 << true << false << true;
        QTest::newRow("keypad 5") << int(Qt::Key_5) << keypad << 0 << true << false << true;
        QTest::newRow("keypad 5, Num Lock off (Clear)")
            << int(Qt::Key_Clear) << keypad << 0 << true << false << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << 0 << 0 << false << true << false;
        QTest::newRow("Down") << int(Qt::Key_Down) << 0 << 0 << false << true << false;
        QTest::newRow("keypad 2") << int(Qt::Key_2) << keypad << 0 << false << true << false;
        QTest::newRow("keypad 2, Num Lock off")
            << int(Qt::Key_Down) << keypad << 0 << false << true << false;
        QTest::newRow("keypad 7") << int(Qt::Key_7) << keypad << 0 << false << false << false;
        QTest::newRow("keypad 3") << int(Qt::Key_3) << keypad << 0 << false << false << false;
        QTest::newRow("digit 4") << int(Qt::Key_4) << 0 << 0 << false << false << false;
        QTest::newRow("A") << int(Qt::Key_A) << 0 << 0 << false << false << false;
    }
    void keys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, dx);
        QFETCH(bool, turns);
        QFETCH(bool, drops);
        QFETCH(bool, charged);
        MainFormFixture f;
        QVERIFY(f.showActive());
        f.form->MMNewItemClick();
        f.form->STAKKO->MakeObj(2); // the L: every turn shows in its box
        for (int n = 0; n < 4; ++n)
            f.form->Timer1Timer();
        const int x = f.form->STAKKO->PieceX();
        const int y = f.form->STAKKO->PieceY();
        const TColor corner = f.form->STAKKO->PieceCellAt(1, 0);
        QTest::keyClick(f.form.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(f.form->STAKKO->PieceX(), x + dx);
        QCOMPARE(f.form->STAKKO->PieceCellAt(1, 0) != corner, turns);
        QCOMPARE(f.form->STAKKO->PieceY() > y, drops);
        QCOMPARE(f.form->FScore, f.form->STAKKO->PieceY() - y);
        QCOMPARE(f.form->FDropBonus, charged ? -1 : 0);
    }

    // A blocked move is charged all the same; a drop of no rows earns and costs nothing.
    void chargesAtTheWall()
    {
        MainFormFixture f;
        f.form->MMNewItemClick();
        f.form->STAKKO->MakeObj(1);
        for (int n = 0; n < 8; ++n)
            f.form->FormKeyDown(VK_LEFT);
        QCOMPARE(f.form->STAKKO->PieceX(), -1);
        QCOMPARE(f.form->FDropBonus, -8);
        f.form->FormKeyDown(VK_SPACE);
        const int score = f.form->FScore;
        QStringList cues;
        SetSoundObserver([&](const QString &cue, bool) { cues << cue; });
        f.form->MMSoundItemClick();
        f.form->FormKeyDown(VK_DOWN);
        QCOMPARE(f.form->FScore, score);
        QCOMPARE(f.form->FDropBonus, -8);
        QVERIFY(cues.isEmpty());
    }

    // Pause and resume: marks, timer and keys.
    void pauseAndResume()
    {
        MainFormFixture f;
        QVERIFY(f.showActive());
        f.form->MMNewItemClick();
        const int x = f.form->STAKKO->PieceX();
        QTest::keyClick(f.form.get(), Qt::Key_F3);
        QCOMPARE(f.form->FGameOver, GamePaused);
        QVERIFY(f.form->MMPauseItem->isChecked());
        QVERIFY(f.form->PauseImage->isVisible());
        QVERIFY(!f.form->Timer1->isActive());
        QTest::keyClick(f.form.get(), Qt::Key_Left);
        QCOMPARE(f.form->STAKKO->PieceX(), x);
        QCOMPARE(f.form->FDropBonus, 0);
        QTest::keyClick(f.form.get(), Qt::Key_F3);
        QCOMPARE(f.form->FGameOver, GameRunning);
        QVERIFY(!f.form->MMPauseItem->isChecked());
        QVERIFY(!f.form->PauseImage->isVisible());
        QVERIFY(f.form->Timer1->isActive());
    }

    // New Game while paused clears the pause marks and runs a fresh game.
    void newGameWhilePaused()
    {
        MainFormFixture f;
        f.form->MMNewItemClick();
        f.form->FScore = 123;
        f.form->MMPauseItemClick();
        f.form->MMNewItemClick();
        QCOMPARE(f.form->FGameOver, GameRunning);
        QVERIFY(!f.form->MMPauseItem->isChecked());
        QVERIFY(f.form->PauseImage->isHidden());
        QVERIFY(f.form->Timer1->isActive());
        QCOMPARE(f.form->FScore, 0);
    }

    // Losing the focus pauses a running game and leaves a stopped one alone.
    void deactivationPauses()
    {
        MainFormFixture f;
        f.form->ApplicationDeactivate();
        QCOMPARE(f.form->FGameOver, GameStopped);
        f.form->MMNewItemClick();
        f.form->ApplicationDeactivate();
        QCOMPARE(f.form->FGameOver, GamePaused);
        f.form->ApplicationDeactivate();
        QCOMPARE(f.form->FGameOver, GamePaused);
    }

    // The landing cue on resting, not cutting off another cue.
    void restingCue()
    {
        MainFormFixture f;
        QList<QPair<QString, bool>> cues;
        f.form->MMSoundItemClick();
        f.form->MMNewItemClick();
        SetSoundObserver([&](const QString &cue, bool) { cues << qMakePair(cue, false); });
        f.tickUntilLocked();
        QCOMPARE(cues.size(), 1);
        QCOMPARE(cues.first().first, QString("SND_DOWN"));
    }

    // Preview off hides all 21 pictures at once and locks no longer show one; turning it on
    // in a game shows nothing until a lock brings a next kind other than the one last shown.
    void previewInAGame()
    {
        MainFormFixture f;
        f.form->MMNewItemClick();
        QCOMPARE(visiblePictures(*f.form), 1);
        f.form->MMPreviewItem->trigger();
        QCOMPARE(f.form->FNoPreview, 1);
        QVERIFY(!f.form->MMPreviewItem->isChecked());
        QCOMPARE(visiblePictures(*f.form), 0);
        f.tickUntilLocked();
        QCOMPARE(visiblePictures(*f.form), 0);
        f.form->MMPreviewItem->trigger();
        QVERIFY(f.form->MMPreviewItem->isChecked());
        QCOMPARE(visiblePictures(*f.form), 0);

        // The next lock shows the next kind, unless it is the kind last shown.
        const int lastShown = f.form->FPreviewShown;
        f.form->STAKKO->SET_SCREEN(0);
        f.tickUntilLocked();
        const int next = f.form->STAKKO->GET_PIECE() - 1;
        QCOMPARE(visiblePictures(*f.form), next == lastShown ? 0 : 1);
        if (next != lastShown)
            QCOMPARE(visibleLargePicture(*f.form), next);
    }

    // After each lock the picture follows the next kind.
    void previewFollowsNextPiece()
    {
        MainFormFixture f;
        f.form->MMNewItemClick();
        for (int n = 0; n < 5; ++n) {
            f.form->STAKKO->SET_SCREEN(0);
            f.tickUntilLocked();
            QCOMPARE(visiblePictures(*f.form), 1);
            QCOMPARE(visibleLargePicture(*f.form), f.form->STAKKO->GET_PIECE() - 1);
        }
    }

    // A changed starting level waits for the next game.
    void startingLevelWaits()
    {
        MainFormFixture f;
        f.form->MM3Click();
        f.form->MMNewItemClick();
        f.form->MM10Click();
        QVERIFY(f.form->MMLevel[9]->isChecked());
        QVERIFY(!f.form->MMLevel[2]->isChecked());
        QCOMPARE(f.form->FLevel, 2);
        QCOMPARE(f.form->FStartLevel, 2);
        QCOMPARE(f.form->Timer1->interval(), 600);
        f.form->MMNewItemClick();
        QCOMPARE(f.form->LevelLabel->text(), QString("10"));
    }

    // Nine starting rows: rows 11 to 19 have random cells and a hole each; the rest is empty.
    void nineStartingRows()
    {
        MainFormFixture f;
        f.form->MMSR9->trigger();
        QVERIFY(f.form->MMSR9->isChecked());
        QCOMPARE(f.form->FStartRows, 9);
        int filled = 0;
        for (int game = 0; game < 5; ++game) {
            f.form->MMNewItemClick();
            for (int r = 0; r < 20; ++r) {
                int cells = 0;
                for (int c = 0; c < 10; ++c)
                    cells += f.form->STAKKO->CellAt(c, r) != f.form->STAKKO->BackGroundColor();
                QVERIFY(cells < 10);
                if (r <= 10)
                    QCOMPARE(cells, 0);
                filled += cells;
            }
        }
        QVERIFY(filled > 5 * 9 * 2);
    }

    // Sound toggles its mark.
    void soundToggle()
    {
        MainFormFixture f;
        f.form->MMSoundItem->trigger();
        QVERIFY(f.form->FSoundOn);
        QVERIFY(f.form->MMSoundItem->isChecked());
        f.form->MMSoundItem->trigger();
        QVERIFY(!f.form->FSoundOn);
        QVERIFY(!f.form->MMSoundItem->isChecked());
    }
};

STAKKO_TEST(GamePlayTest)
#include "tst_game_play.moc"
