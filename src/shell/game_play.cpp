// SPDX-License-Identifier: GPL-3.0-or-later
// TMainForm as the game controller: the fall, scoring, levels, a locked piece, the end of a game
// and the keys.
#include "shell/main_form.h"

#include "game/game_counters.h"
#include "game/key_map.h"
#include "game/scoring.h"
#include "playfield/T_stakko.h"
#include "scores/new_score_form.h"
#include "services/input/virtual_keys.h"
#include "services/sound/sound.h"
#include "widgets/image.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

// The five counter fields as one value, in GameCounters' member order; storeCounters writes them
// back by name.
GameCounters TMainForm::counters() const
{
    return {FScore, FLines, FLevelLines, FLevelStep, FDropBonus};
}

void TMainForm::storeCounters(const GameCounters &counters)
{
    FScore = counters.score;
    FLines = counters.lines;
    FLevelLines = counters.levelLines;
    FLevelStep = counters.levelStep;
    FDropBonus = counters.dropBonus;
}

// Starting only an idle timer keeps a running one from restarting its interval.
void TMainForm::setTimerEnabled(bool enabled)
{
    if (!enabled)
        Timer1->stop();
    else if (!Timer1->isActive())
        Timer1->start();
}

void TMainForm::playCue(const char *cue, bool noStop)
{
    if (!FSoundOn)
        return;
    unsigned flags = SND_RESOURCE | SND_ASYNC | SND_NODEFAULT;
    if (noStop)
        flags |= SND_NOSTOP;
    PlaySound(cue, flags);
}

// The room hides the picture shown before and shows nothing for an index outside the set in use,
// such as -1 when GET_PIECE returns 0.
void TMainForm::showNextPiecePicture()
{
    m_pictures->show(STAKKO->GET_PIECE() - 1);
}

// A level beyond LevelIntervals is ignored, so the last level keeps its speed; the label shows
// level + 1.
void TMainForm::SetLevel(int level)
{
    if (level < 0 || level >= int(LevelIntervals.size()))
        return;
    FLevel = level;
    Timer1->setInterval(LevelIntervals[level]);
    LevelLabel->setText(QString::number(level + 1));
}

void TMainForm::Timer1Timer()
{
    switch (STAKKO->MOVE_DOWN()) {
    case DropResting:
        playCue("SND_DOWN", true);
        break;
    case DropLocked:
        scoreLockedPiece();
        break;
    case DropBlocked:
        endGame();
        break;
    default:
        break;
    }
}

// FPreviewShown refers to the room's last shown kind, so the comparison sees what show last
// recorded.
void TMainForm::scoreLockedPiece()
{
    const int cleared = STAKKO->LastDeletedLine();
    if (cleared > 0)
        playCue("SND_LINE", false);
    GameCounters after = counters();
    const bool levelUp = after.lock(FLevel, FNoPreview, cleared);
    storeCounters(after);
    ScoreLabel->setText(QString::number(FScore));
    LinesLabel->setText(QString::number(FLines));
    if (levelUp)
        SetLevel(FLevel + 1);

    if (FNoPreview == 0 && STAKKO->GET_PIECE() - 1 != FPreviewShown)
        showNextPiecePicture();
}

// The timer is stopped before the modal name dialog. The best-score test runs before the new entry
// is inserted. FNewEntryRow is cleared only after the table dialog has been given it.
void TMainForm::endGame()
{
    setTimerEnabled(false);
    FGameOver = GameStopped;
    ScoreLabel->setText(QString::number(FScore));
    OverImage->show();
    MMPauseItem->setEnabled(false);

    if (!EntersHighScores(HighScoreTable, FScore))
        return;
    TNewScoreForm dialog(this, FSoundOn);
    if (dialog.exec() != TNewScoreForm::mrOk)
        return;
    if (IsNewBestScore(HighScoreTable, FScore))
        HSLabel->setText(QString::number(FScore));
    SetEntry(HighScoreTable, CandidateSlot,
        {dialog.name(), FScore, FStartLevel + 1, FLevel + 1, FLines});
    InsertHighScore();
    MMHiscoresItemClick();
    FNewEntryRow = NoNewEntry;
}

void TMainForm::keyPressEvent(QKeyEvent *event)
{
    const std::uint16_t key = VirtualKeyFromQt(*event);
    if (key == 0) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    FormKeyDown(key, event->modifiers());
}

// The counters are copied before the switch but written back only by a drop or a move; unmapped
// keys and a game that is not running leave them untouched.
void TMainForm::FormKeyDown(const std::uint16_t &Key, Qt::KeyboardModifiers)
{
    if (FGameOver != GameRunning)
        return;
    GameCounters after = counters();
    switch (KeyActionFor(Key)) {
    case KeyAction::MoveLeft:
        STAKKO->MOVE_LEFT();
        break;
    case KeyAction::MoveRight:
        STAKKO->MOVE_RIGHT();
        break;
    case KeyAction::RotateLeft:
        STAKKO->ROTATE_LEFT();
        break;
    case KeyAction::RotateRight:
        STAKKO->ROTATE_RIGHT();
        break;
    case KeyAction::Drop: {
        const int rows = STAKKO->SEND_BOTTOM();
        // A drop is credited its rows and skips the move charge below.
        after.addDrop(rows);
        storeCounters(after);
        if (rows > 0)
            playCue("SND_DOWN", true);
        return;
    }
    case KeyAction::None:
        return;
    }
    after.chargeMove();
    storeCounters(after);
}

// Only a running game is paused; a paused one is not toggled back.
void TMainForm::ApplicationDeactivate()
{
    pauseIfRunning();
}
