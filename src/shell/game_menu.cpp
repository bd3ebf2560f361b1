// SPDX-License-Identifier: GPL-3.0-or-later
// TMainForm: the Game menu. New starts a game, Pause is the one pause and resume toggle (which
// pauses a running game before a dialog too), High Scores shows the table, Exit closes the window.
#include "main_form.h"

#include "T_stakko.h"
#include "game_counters.h"
#include "hs_form.h"
#include "image.h"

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
    if (TImage *shown = previewPicture(FPreviewShown))
        shown->hide();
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
