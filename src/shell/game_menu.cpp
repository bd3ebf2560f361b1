// SPDX-License-Identifier: GPL-3.0-or-later
// TMainForm: the Game menu. New starts a game, Pause is the one pause and resume toggle (which
// pauses a running game before a dialog too), High Scores shows the table, Exit closes the window.
#include "shell/main_form.h"

#include "game/game_counters.h"
#include "playfield/T_stakko.h"
#include "scores/hs_form.h"
#include "widgets/image.h"

#include <QAction>
#include <QLabel>
#include <QTimer>

void TMainForm::MMNewItemClick()
{
    if (FGameOver == GamePaused)
        clearPauseMarks();
    OverImage->hide();
    MMPauseItem->setEnabled(true);
    FStartLevel = FMenuLevel;
    FGameOver = GameRunning;
    storeCounters(GameCounters::newGame(FStartLevel));
    FLevel = 0;
    LinesLabel->setText(QString::number(FLines));
    ScoreLabel->setText(QString::number(FScore));
    SetLevel(FStartLevel);
    STAKKO->SET_SCREEN(0);
    if (FStartRows != 0)
        BuildStartingRows(FStartRows);
    STAKKO->NEW_GAME();
    setTimerEnabled(true);
    m_pictures->hide();
    if (FNoPreview == 0)
        showNextPiecePicture();
}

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

void TMainForm::pauseIfRunning()
{
    if (FGameOver == GameRunning)
        MMPauseItemClick();
}

void TMainForm::clearPauseMarks()
{
    MMPauseItem->setChecked(false);
    PauseImage->hide();
}

void TMainForm::MMHiscoresItemClick()
{
    pauseIfRunning();
    THSForm dialog(this, HighScoreTable, FNewEntryRow,
        [this](const QString &text) { HSLabel->setText(text); });
    dialog.exec();
}

void TMainForm::InsertHighScore()
{
    ::InsertHighScore(HighScoreTable, FNewEntryRow);
}

void TMainForm::MMExitItemClick()
{
    close();
}
