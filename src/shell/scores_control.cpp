// TMainForm: the high-score table's operations and the store of options and table.
#include "main_form.h"

#include "hs_form.h"
#include "settings_store.h"

#include <QLabel>

void TMainForm::InsertHighScore()
{
    ::InsertHighScore(HighScoreTable, FNewEntryRow);
}

void TMainForm::MMHiscoresItemClick()
{
    if (FGameOver == GameRunning)
        MMPauseItemClick();
    THSForm dialog(this, HighScoreTable, FNewEntryRow,
        [this](const QString &text) { HSLabel->setText(text); });
    dialog.exec();
}

void TMainForm::LoadFromRegistry()
{
    GameSettings settings;
    settings.Preview = FNoPreview;
    settings.Level = FStartLevel;
    settings.Rows = FStartRows;
    settings.Sound = FSoundOn;
    settings.Tray = FTrayOn;
    settings.Large = FSizeMode;
    LoadSettingsAndScores(settings, HighScoreTable);
    FNoPreview = settings.Preview;
    FStartLevel = settings.Level;
    FStartRows = settings.Rows;
    FSoundOn = settings.Sound;
    FTrayOn = settings.Tray;
    FSizeMode = settings.Large;
}

void TMainForm::SaveToRegistry()
{
    GameSettings settings;
    settings.Preview = FNoPreview;
    settings.Level = FMenuLevel;
    settings.Rows = FStartRows;
    settings.Sound = FSoundOn;
    settings.Tray = FTrayOn;
    settings.Large = FSizeMode;
    SaveSettingsAndScores(settings, HighScoreTable);
}
