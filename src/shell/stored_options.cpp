// SPDX-License-Identifier: GPL-3.0-or-later
// TMainForm and the store: the options and the table loaded at start-up and saved at the end,
// and the menu marks and best score shown from what was loaded.
#include "shell/main_form.h"

#include "scores/settings_store.h"
#include "shell/option_items.h"
#include "shell/window_sizes.h"
#include "store/registry.h"
#include "widgets/message_box.h"

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <utility>

namespace {
// The stored options as the window holds them; "Level" is read into the starting level and
// written from the menu's choice, "Large" written as the size stored.
GameSettings settingsOf(const TMainForm &form, std::int32_t level, std::int32_t size)
{
    GameSettings settings;
    settings.Preview = form.FNoPreview;
    settings.Level = level;
    settings.Rows = form.FStartRows;
    settings.Sound = form.FSoundOn;
    settings.Tray = form.FTrayOn;
    settings.Large = size;
    return settings;
}
} // namespace

void TMainForm::LoadFromRegistry()
{
    GameSettings settings = settingsOf(*this, FStartLevel, m_sizes->storedSize());
    m_storeLoad = LoadSettingsAndScores(settings, HighScoreTable);
    FNoPreview = settings.Preview;
    FStartLevel = settings.Level;
    FStartRows = settings.Rows;
    FSoundOn = settings.Sound;
    FTrayOn = settings.Tray;
    FSizeMode = settings.Large;
    // The notice, if any, waits for the window's first frame (showStoreNotice), and so does the
    // first run's file (saveFirstRun).
}

void TMainForm::saveFirstRun()
{
    try {
        SaveFirstRun(
            settingsOf(*this, FStartLevel, m_sizes->storedSize()), HighScoreTable, m_storeLoad);
    } catch (const ERegistryException &error) {
        // The game goes on with what is in memory; the save at the end tries again.
        ShowException(error);
    }
}

void TMainForm::showStoreNotice()
{
    // A file kept aside lost nothing: a warning. One that could not be kept cannot be saved.
    if (m_storeLoad.notice.isEmpty())
        return;
    const QString notice = std::exchange(m_storeLoad.notice, QString());
    ShowNotice(notice, m_storeLoad.canSave ? QMessageBox::Warning : QMessageBox::Critical, this);
}

void TMainForm::SaveToRegistry()
{
    // A file that could not be read, nor kept aside, is the player's to rescue: never replaced.
    if (!m_storeLoad.canSave)
        return;
    // One changed since it was loaded is kept aside first, and the player told where.
    const QString kept = SaveSettingsAndScores(
        settingsOf(*this, FMenuLevel, m_sizes->storedSize()), HighScoreTable, m_storeLoad);
    if (!kept.isEmpty())
        ShowFinalWarning(kept, this);
}

void TMainForm::applyStoredOptions()
{
    if (FTrayOn)
        MMToTrayItem->setChecked(true);
    FMenuLevel = FStartLevel;
    HSLabel->setText(BestScoreText(HighScoreTable));
    m_options->markStored();
}
