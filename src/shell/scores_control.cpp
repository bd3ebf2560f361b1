// SPDX-License-Identifier: GPL-3.0-or-later
// TMainForm: the high-score table's operations and the store of options and table.
#include "main_form.h"

#include "application.h"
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

namespace {
// The stored options as the window holds them; "Level" is read into the starting level and
// written from the menu's choice.
GameSettings settingsOf(const TMainForm &form, std::int32_t level)
{
    GameSettings settings;
    settings.Preview = form.FNoPreview;
    settings.Level = level;
    settings.Rows = form.FStartRows;
    settings.Sound = form.FSoundOn;
    settings.Tray = form.FTrayOn;
    settings.Large = form.storedSizeMode();
    return settings;
}
} // namespace

void TMainForm::LoadFromRegistry()
{
    GameSettings settings = settingsOf(*this, FStartLevel);
    FStoreLoad = LoadSettingsAndScores(settings, HighScoreTable);
    FNoPreview = settings.Preview;
    FStartLevel = settings.Level;
    FStartRows = settings.Rows;
    FSoundOn = settings.Sound;
    FTrayOn = settings.Tray;
    FSizeMode = settings.Large;
    if (!FStoreLoad.notice.isEmpty())
        ShowErrorMessage(FStoreLoad.notice);
}

void TMainForm::SaveToRegistry()
{
    // A file that could not be read, nor kept aside, is the player's to rescue: never replaced.
    if (!FStoreLoad.canSave)
        return;
    SaveSettingsAndScores(settingsOf(*this, FMenuLevel), HighScoreTable);
}
