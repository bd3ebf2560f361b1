// SPDX-License-Identifier: GPL-3.0-or-later
// TMainForm: the one main window of the game. It is the window with its layout and menus, the
// game controller, and the owner of the options and the high-score table.
#pragma once

#include "help_viewer.h"
#include "high_score_table.h"
#include "settings_store.h"
#include "value_label.h"

#include <QMainWindow>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

class QAction;
class QActionGroup;
class QLabel;
class QDialog;
class QMenu;
class QTimer;
class TEsGradient;
class TImage;
class TSTAKKO;
class TShape;
class TTrayIcon;
class THttpClient;

enum GameState : std::uint16_t { GameStopped = 1, GameRunning = 2, GamePaused = 3 };

class TMainForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit TMainForm(QWidget *Owner = nullptr);
    ~TMainForm() override;

    // Components of the window, by their names in the layout.
    QWidget *ClientArea = nullptr;
    TShape *StakkoShape = nullptr;
    TSTAKKO *STAKKO = nullptr;
    TEsGradient *EsGradientLeft = nullptr;
    TEsGradient *EsGradientRight = nullptr;
    QLabel *ScoreTLabel = nullptr;
    TValueLabel *ScoreLabel = nullptr;
    QLabel *LevelTLabel = nullptr;
    TValueLabel *LevelLabel = nullptr;
    QLabel *LinesTLabel = nullptr;
    TValueLabel *LinesLabel = nullptr;
    QLabel *HSTLabel = nullptr;
    TValueLabel *HSLabel = nullptr;
    QLabel *NextLabel = nullptr;
    std::array<TImage *, 7> PImage {}; // Small set:  PImage1 .. PImage7
    std::array<TImage *, 7> PImageb {}; // Normal set: PImage1b .. PImage7b
    std::array<TImage *, 7> PImagex {}; // Large set:  PImage1x .. PImage7x
    TImage *OverImage = nullptr;
    TImage *PauseImage = nullptr;
    QTimer *Timer1 = nullptr;
    THttpClient *HTTPUpdate = nullptr;

    // Menus.
    QMenu *MMGameItem = nullptr;
    QAction *MMNewItem = nullptr;
    QAction *MMPauseItem = nullptr;
    QAction *MMHiscoresItem = nullptr;
    QAction *MMExitItem = nullptr;
    QMenu *MMOptionsItem = nullptr;
    QMenu *MMStartLevelItem = nullptr;
    std::array<QAction *, 10> MMLevel {}; // MM1 .. MM10
    QMenu *MMStartingRowsItem = nullptr;
    QAction *MMSR0 = nullptr;
    QAction *MMSR1 = nullptr;
    QAction *MMSR3 = nullptr;
    QAction *MMSR5 = nullptr;
    QAction *MMSR7 = nullptr;
    QAction *MMSR9 = nullptr;
    QMenu *MMSizeSubItem = nullptr;
    QAction *MMNormalItem = nullptr;
    QAction *MMLargeItem = nullptr;
    QAction *MMXLargeItem = nullptr;
    QAction *MMSoundItem = nullptr;
    QAction *MMPreviewItem = nullptr;
    QAction *MMToTrayItem = nullptr;
    QMenu *MMHelpItem = nullptr;
    QAction *MMContentsItem = nullptr;
    QAction *MMUpdatesItem = nullptr;
    QAction *MMAboutItem = nullptr;
    TTrayIcon *StakkoTrayIcon = nullptr;
    QMenu *TrayPopupMenu = nullptr;
    QAction *Open1 = nullptr;
    QAction *Exit1 = nullptr;

    // Game state.
    GameState FGameOver = GameStopped;
    std::int32_t FScore = 0;
    std::int32_t FLevel = 0;
    std::int32_t FLines = 0;
    std::int32_t FLevelLines = 0;
    std::int32_t FLevelStep = 0;
    std::int32_t FDropBonus = 0;
    std::int32_t FNoPreview = 0;
    std::int32_t FStartLevel = 0;
    std::int32_t FMenuLevel = 0;
    std::int32_t FStartRows = 0;
    std::array<TImage *, 7> FPreviewImages {};
    std::int32_t FPreviewShown = 0;
    bool FSoundOn = false;

    // Window and desktop.
    QString FVersion;
    QString FHelpFile;
    bool FTrayOn = false;
    std::int32_t FSizeMode = 2;
    // The size stored as "Large": FSizeMode, or the size loaded or chosen before a screen too
    // small for it opened a smaller one.
    std::int32_t storedSizeMode() const { return m_sizeBeforeFit.value_or(FSizeMode); }
    // Where the update check and the games link go; the build's settings unless changed.
    QString VersionFileUrl;
    QString GamesPageUrl;

    // The ten best games and the candidate slot.
    ::HighScoreTable HighScoreTable;
    std::int32_t FNewEntryRow = NoNewEntry;
    StoreLoad FStoreLoad; // what loading found: the start-up notice, whether saving may replace

    void SetLevel(int level);
    void BuildStartingRows(int count);
    void InsertHighScore();
    void LoadFromRegistry();
    void SaveToRegistry();
    bool ApplicationEventsHelp(quint16 Command, qintptr Data, bool &CallHelp);

public slots:
    // Game.
    void MMNewItemClick();
    void Timer1Timer();
    void MMPauseItemClick();
    void MMHiscoresItemClick();
    void MMExitItemClick();
    void FormKeyDown(const std::uint16_t &Key, Qt::KeyboardModifiers Shift = {});
    void ApplicationDeactivate();

    // Options.
    void MM1Click();
    void MM2Click();
    void MM3Click();
    void MM4Click();
    void MM5Click();
    void MM6Click();
    void MM7Click();
    void MM8Click();
    void MM9Click();
    void MM10Click();
    void MMSR0Click();
    void MMSR1Click();
    void MMSR3Click();
    void MMSR5Click();
    void MMSR7Click();
    void MMSR9Click();
    void MMPreviewItemClick();
    void MMSoundItemClick();

    // Help.
    void MMContentsItemClick();
    void MMUpdatesItemClick();
    void MMAboutItemClick();

    // Window sizes.
    void MMNormalItemClick();
    void MMLargeItemClick();
    void MMXLargeItemClick();

    // Tray.
    void MMToTrayItemClick();
    void ApplicationMinimize();
    void StakkoTrayIconDblClick();

    // Window.
    void FormClose();
    void FormDestroy();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildLayout();
    void buildMenus();
    void applyStoredOptions();
    void setTimerEnabled(bool enabled);
    void clearPauseMarks();
    void playCue(const char *cue, bool noStop);
    void lockSteps();
    void gameOverSteps();
    void chooseStartLevel(int index);
    void chooseStartRows(int rows);
    TImage *previewPicture(int index) const;
    void showNextPiecePicture();
    void installHelp();
    void askForHelp(qintptr context);
    void chooseSize(int mode);
    void chooseSizeFromMenu(int mode);
    void wireSizeItems();
    void placeSideBars();
    void centreOnScreen();
    void centreOnceFramed();
    QRect centredFrame() const;
    void fitToScreen();
    void buildTrayIcon();
    void setTrayPicture();
    QList<QDialog *> openDialogs() const; // the visible dialogs the window owns

    bool m_centred = false;
    bool m_sizeChosenSinceShown = false; // a size chosen from the menu is kept, fitting or not
    std::optional<std::int32_t> m_sizeBeforeFit;
    bool m_checkingForUpdates = false;
    QAction *m_sizeItemChecked = nullptr; // the size item the handlers (or the layout) checked
};

// The main window, from its construction to its destruction.
extern TMainForm *MainForm;
// The help viewer's entry, or null when there is none.
extern HtmlHelpProc HtmlHelpFunc;
