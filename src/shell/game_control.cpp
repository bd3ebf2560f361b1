// TMainForm as the game controller: New Game, the fall, scoring, levels, game over, the keys and
// pause.
#include "main_form.h"

#include "T_stakko.h"
#include "key_map.h"
#include "new_score_form.h"
#include "picture_image.h"
#include "scoring.h"
#include "sound.h"
#include "virtual_keys.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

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

void TMainForm::MMNewItemClick()
{
    if (FGameOver == GamePaused) {
        MMPauseItem->setChecked(false);
        PauseImage->hide();
    }
    OverImage->hide();
    MMPauseItem->setEnabled(true);
    FStartLevel = FMenuLevel;
    FLevelStep = FMenuLevel;
    FGameOver = GameRunning;
    FScore = 0;
    FLevel = 0;
    FLines = 0;
    LinesLabel->setText(QStringLiteral("0"));
    FLevelLines = 0;
    FDropBonus = 0;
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

TImage *TMainForm::previewPicture(int index) const
{
    return index >= 0 && index < 7 ? FPreviewImages[index] : nullptr;
}

void TMainForm::showNextPiecePicture()
{
    if (TImage *shown = previewPicture(FPreviewShown))
        shown->hide();
    FPreviewShown = STAKKO->GET_PIECE() - 1;
    if (TImage *next = previewPicture(FPreviewShown))
        next->show();
}

void TMainForm::SetLevel(int level)
{
    if (level < 0 || level > 9)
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
        lockSteps();
        break;
    case DropBlocked:
        gameOverSteps();
        break;
    default:
        break;
    }
}

void TMainForm::lockSteps()
{
    const int cleared = STAKKO->LastDeletedLine();
    if (cleared > 0)
        playCue("SND_LINE", false);
    FScore = LockReward(FScore, FLevel, FNoPreview, FDropBonus);
    FDropBonus = 0;
    FScore = AddPoints(FScore, LineClearBonus(cleared));
    FLines = AddPoints(FLines, cleared);
    FLevelLines = AddPoints(FLevelLines, cleared);
    ScoreLabel->setText(QString::number(FScore));
    LinesLabel->setText(QString::number(FLines));

    const LevelUp up = levelUpAfterLock(FLevel, FLevelLines, FLevelStep);
    if (up.due) {
        FLevelLines = up.levelLines;
        FLevelStep = up.levelStep;
        SetLevel(FLevel + 1);
    }

    if (FNoPreview == 0 && STAKKO->GET_PIECE() - 1 != FPreviewShown)
        showNextPiecePicture();
}

void TMainForm::gameOverSteps()
{
    setTimerEnabled(false);
    FGameOver = GameStopped;
    ScoreLabel->setText(QString::number(FScore));
    OverImage->show();
    MMPauseItem->setEnabled(false);

    if (FScore <= HighScoreTable.Scores[9])
        return;
    TNewScoreForm dialog(this, FSoundOn);
    if (dialog.exec() != TNewScoreForm::mrOk)
        return;
    if (FScore > HighScoreTable.Scores[0])
        HSLabel->setText(QString::number(FScore));
    HighScoreTable.Names[10] = dialog.name();
    HighScoreTable.Scores[10] = FScore;
    HighScoreTable.StartLevels[10] = FStartLevel + 1;
    HighScoreTable.EndLevels[10] = FLevel + 1;
    HighScoreTable.Lines[10] = FLines;
    InsertHighScore();
    MMHiscoresItemClick();
    FNewEntryRow = -1;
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
    case KeyAction::Drop: {
        const int rows = STAKKO->SEND_BOTTOM();
        FScore = AddPoints(FScore, rows);
        if (rows > 0)
            playCue("SND_DOWN", true);
        return;
    }
    case KeyAction::None:
        return;
    }
    FDropBonus = AddPoints(FDropBonus, -1);
}

void TMainForm::MMPauseItemClick()
{
    if (FGameOver == GamePaused) {
        MMPauseItem->setChecked(false);
        PauseImage->hide();
        FGameOver = GameRunning;
        setTimerEnabled(true);
    } else {
        FGameOver = GamePaused;
        setTimerEnabled(false);
        PauseImage->show();
        MMPauseItem->setChecked(true);
    }
}

void TMainForm::ApplicationDeactivate()
{
    if (FGameOver == GameRunning)
        MMPauseItemClick();
}
