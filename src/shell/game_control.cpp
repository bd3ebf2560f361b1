// SPDX-License-Identifier: GPL-3.0-or-later
// TMainForm as the game controller: New Game, the fall, scoring, levels, game over, the keys and
// pause.
#include "main_form.h"

#include "T_stakko.h"
#include "game_counters.h"
#include "image.h"
#include "key_map.h"
#include "new_score_form.h"
#include "scoring.h"
#include "sound.h"
#include "virtual_keys.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

namespace {
// The window's counter fields as one value, and back.
GameCounters countersOf(const TMainForm &form)
{
    // The braced order must follow GameCounters' own member order (score, lines, level lines,
    // level step, drop bonus), while storeCounters below writes by name. FLevel is not among them:
    // the level is passed to lock separately.
    return {form.FScore, form.FLines, form.FLevelLines, form.FLevelStep, form.FDropBonus};
}

void storeCounters(TMainForm &form, const GameCounters &counters)
{
    form.FScore = counters.score;
    form.FLines = counters.lines;
    form.FLevelLines = counters.levelLines;
    form.FLevelStep = counters.levelStep;
    form.FDropBonus = counters.dropBonus;
}
} // namespace

// Checking isActive first matters: QTimer::start on a running timer restarts its interval, so a
// redundant enable would push back the next fall.
void TMainForm::setTimerEnabled(bool enabled)
{
    if (!enabled)
        Timer1->stop();
    else if (!Timer1->isActive())
        Timer1->start();
}

// With sound off nothing plays. Only the falling-piece cue passes noStop, so it does not cut off a
// cue already playing, while the line cue is played without SND_NOSTOP.
void TMainForm::playCue(const char *cue, bool noStop)
{
    if (!FSoundOn)
        return;
    unsigned flags = SND_RESOURCE | SND_ASYNC | SND_NODEFAULT;
    if (noStop)
        flags |= SND_NOSTOP;
    PlaySound(cue, flags);
}

void TMainForm::clearPauseMarks()
{
    MMPauseItem->setChecked(false);
    PauseImage->hide();
}

// Pause marks are cleared only when the game being replaced was paused. FLevel is zeroed before
// SetLevel, so a start level out of range leaves level 0 and the previous timer interval. Starting
// rows are built after SET_SCREEN(0) and before NEW_GAME. The picture left from the last game is
// hidden, and a new one is shown only with the preview on.
void TMainForm::MMNewItemClick()
{
    if (FGameOver == GamePaused)
        clearPauseMarks();
    OverImage->hide();
    MMPauseItem->setEnabled(true);
    FStartLevel = FMenuLevel;
    FGameOver = GameRunning;
    // FStartLevel is taken from the menu's level only here, so changing the menu mid-game affects
    // the next game and the high-score entry of the next game only.
    storeCounters(*this, GameCounters::newGame(FStartLevel));
    FLevel = 0;
    LinesLabel->setText(QString::number(FLines));
    ScoreLabel->setText(QString::number(FScore));
    SetLevel(FStartLevel);
    STAKKO->SET_SCREEN(0);
    if (FStartRows != 0)
        BuildStartingRows(FStartRows);
    STAKKO->NEW_GAME();
    setTimerEnabled(true);
    if (TImage *shown = previewPicture(FPreviewShown))
        shown->hide();
    if (FNoPreview == 0)
        showNextPiecePicture();
}

// Any index outside the current set, such as -1 when GET_PIECE returns 0, yields null, and callers
// test the pointer before hiding or showing.
TImage *TMainForm::previewPicture(int index) const
{
    return index >= 0 && index < int(FPreviewImages.size()) ? FPreviewImages[index] : nullptr;
}

void TMainForm::showNextPiecePicture()
{
    if (TImage *shown = previewPicture(FPreviewShown))
        shown->hide();
    // GET_PIECE counts kinds from 1; the stored index counts from 0, so kind 3 shows picture 2.
    FPreviewShown = STAKKO->GET_PIECE() - 1;
    if (TImage *next = previewPicture(FPreviewShown))
        next->show();
}

// Out-of-range levels are ignored, so a level-up at the last entry of LevelIntervals keeps the
// current speed. The label counts from 1: level 0 shows "1".
void TMainForm::SetLevel(int level)
{
    if (level < 0 || level >= int(LevelIntervals.size()))
        return;
    FLevel = level;
    Timer1->setInterval(LevelIntervals[level]);
    LevelLabel->setText(QString::number(level + 1));
}

// One step down per tick; any result other than these three needs no action.
void TMainForm::Timer1Timer()
{
    switch (STAKKO->MOVE_DOWN()) {
    case DropResting:
        playCue("SND_DOWN", true);
        break;
    case DropLocked:
        lockSteps();
        break;
    case DropBlocked:
        gameOverSteps();
        break;
    default:
        break;
    }
}

// The counters are copied, updated by lock, then written back before the labels are refreshed from
// the fields. The picture is replaced only when the coming piece's kind differs from the one
// shown.
void TMainForm::lockSteps()
{
    const int cleared = STAKKO->LastDeletedLine();
    if (cleared > 0)
        playCue("SND_LINE", false);
    GameCounters counters = countersOf(*this);
    const bool levelUp = counters.lock(FLevel, FNoPreview, cleared);
    storeCounters(*this, counters);
    ScoreLabel->setText(QString::number(FScore));
    LinesLabel->setText(QString::number(FLines));
    if (levelUp)
        SetLevel(FLevel + 1);

    if (FNoPreview == 0 && STAKKO->GET_PIECE() - 1 != FPreviewShown)
        showNextPiecePicture();
}

// The timer stops before the name dialog so no tick arrives while it is modal. IsNewBestScore is
// asked before the entry is set and inserted, so it compares with the old table. Levels are stored
// counting from 1. MMHiscoresItemClick does not pause here, as the state is already GameStopped;
// FNewEntryRow is reset after that dialog, so later showings of the table get NoNewEntry.
void TMainForm::gameOverSteps()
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

// A key code of 0 has no game mapping and goes to QMainWindow's own handling instead.
void TMainForm::keyPressEvent(QKeyEvent *event)
{
    const std::uint16_t key = VirtualKeyFromQt(*event);
    if (key == 0) {
        QMainWindow::keyPressEvent(event);
        return;
    }
    FormKeyDown(key, event->modifiers());
}

// Keys do nothing unless the game is running, so a paused or stopped game ignores them.
void TMainForm::FormKeyDown(const std::uint16_t &Key, Qt::KeyboardModifiers)
{
    if (FGameOver != GameRunning)
        return;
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
    // A drop adds its rows to the counters and returns before chargeMove, so it is never charged
    // as a move; the cue plays only when the piece moved at least one row.
    case KeyAction::Drop: {
        const int rows = STAKKO->SEND_BOTTOM();
        GameCounters counters = countersOf(*this);
        counters.addDrop(rows);
        storeCounters(*this, counters);
        if (rows > 0)
            playCue("SND_DOWN", true);
        return;
    }
    // Unmapped actions return without any charge.
    case KeyAction::None:
        return;
    }
    // Moves and rotations are charged whether or not the piece actually moved, since their results
    // are not checked.
    GameCounters counters = countersOf(*this);
    counters.chargeMove();
    storeCounters(*this, counters);
}

// Resuming starts the timer afresh, so the first fall after a pause waits a full interval.
void TMainForm::MMPauseItemClick()
{
    if (FGameOver == GamePaused) {
        clearPauseMarks();
        FGameOver = GameRunning;
        setTimerEnabled(true);
    } else {
        FGameOver = GamePaused;
        setTimerEnabled(false);
        PauseImage->show();
        MMPauseItem->setChecked(true);
    }
}

// The state is tested first because the pause item toggles: called on a paused game it would
// resume it.
void TMainForm::ApplicationDeactivate()
{
    if (FGameOver == GameRunning)
        MMPauseItemClick();
}
