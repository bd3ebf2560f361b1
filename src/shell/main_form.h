// SPDX-License-Identifier: GPL-3.0-or-later
// TMainForm: the one main window of the game. It is the window with its layout and menus, the
// game controller, and the owner of the options and the high-score table. Its public names are the
// ones the game's documents give it; each concern's work is done by a room of the window's own
// (NextPiecePictures, OptionItems, WindowSizes, TrayMode, UpdateCheck, SessionControl), which it
// creates and owns and to which the handlers of that concern forward. Its Gamepads press the keys
// for a pad's buttons.
//
// Which file holds what:
//   main_form.cpp       construction, showEvent, closeEvent, FormClose, FormDestroy
//   window_layout.cpp   buildLayout: the components and their places, from tables, and their
//                       places in each size; wearIcon
//   window_menus.cpp    buildMenus: the menu bar and the tray's menu, from tables
//   game_menu.cpp       MMNewItemClick, MMPauseItemClick, MMHiscoresItemClick, MMExitItemClick,
//                       InsertHighScore, pauseIfRunning
//   game_play.cpp       Timer1Timer, FormKeyDown, keyPressEvent, SetLevel, ApplicationDeactivate,
//                       a locked piece, the end of a game
//   option_items.cpp    MM1Click .. MM10Click, MMSR0Click .. MMSR9Click, MMPreviewItemClick,
//                       MMSoundItemClick, BuildStartingRows; the room OptionItems
//   window_sizes.cpp    MMNormalItemClick, MMLargeItemClick, MMXLargeItemClick; WindowSizes
//   tray_mode.cpp       MMToTrayItemClick, ApplicationMinimize, StakkoTrayIconDblClick,
//                       changeEvent; TrayMode
//   update_check.cpp    MMUpdatesItemClick; UpdateCheck
//   help_menu.cpp       MMContentsItemClick, MMAboutItemClick, ApplicationEventsHelp, F1
//   stored_options.cpp  LoadFromRegistry, SaveToRegistry, saveFirstRun, showStoreNotice,
//                       applyStoredOptions
//   session_control.cpp SessionControl: to the front at another start, the end of the session
//   next_piece_pictures.cpp  NextPiecePictures: the next-piece pictures of every size
#pragma once

#include "core/size_layouts.h"
#include "desktop/help_viewer.h"
#include "scores/high_score_table.h"
#include "scores/settings_store.h"
#include "shell/next_piece_pictures.h"
#include "shell/option_items.h"
#include "shell/window_sizes.h"
#include "widgets/value_label.h"

#include <QMainWindow>
#include <QString>
#include <array>
#include <cstdint>
#include <memory>

class QAction;
class QLabel;
class QMenu;
class QTimer;
class TEsGradient;
class TImage;
class TSTAKKO;
class TShape;
class TrayIcon;
class HttpClient;
class OptionItems;
class WindowSizes;
class TrayMode;
class UpdateCheck;
class SessionControl;
class Gamepads;
struct GameCounters;

enum GameState : std::uint16_t { GameStopped = 1, GameRunning = 2, GamePaused = 3 };

class TMainForm : public QMainWindow, private SizedWindow, private OptionsWindow
{
    Q_OBJECT

    // The next-piece pictures' room comes first, as PImage .. FPreviewShown below are its state.
    std::unique_ptr<NextPiecePictures> m_pictures;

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
    ValueLabel *ScoreLabel = nullptr;
    QLabel *LevelTLabel = nullptr;
    ValueLabel *LevelLabel = nullptr;
    QLabel *LinesTLabel = nullptr;
    ValueLabel *LinesLabel = nullptr;
    QLabel *HSTLabel = nullptr;
    ValueLabel *HSLabel = nullptr;
    QLabel *NextLabel = nullptr;
    // The next-piece pictures, made and shown by their room.
    const PictureSet &PImage; // Small set:  PImage1 .. PImage7
    const PictureSet &PImageb; // Normal set: PImage1b .. PImage7b
    const PictureSet &PImagex; // Large set:  PImage1x .. PImage7x
    TImage *OverImage = nullptr;
    TImage *PauseImage = nullptr;
    QTimer *Timer1 = nullptr;
    HttpClient *HTTPUpdate = nullptr;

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
    TrayIcon *StakkoTrayIcon = nullptr;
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
    // The set of the size in use, and the kind (0 to 6, an index, not a flag) whose picture of
    // it was shown last; both the next-piece pictures' room's.
    const PictureSet &FPreviewImages;
    const std::int32_t &FPreviewShown;
    bool FSoundOn = false;

    // Window and desktop.
    QString FVersion;
    QString FHelpFile;
    bool FTrayOn = false;
    std::int32_t FSizeMode = FirstRunSize;
    // Where the update check and the games link go; the build's settings unless changed.
    QString VersionFileUrl;
    QString GamesPageUrl;

    // The ten best games and the candidate slot.
    ::HighScoreTable HighScoreTable;
    std::int32_t FNewEntryRow = NoNewEntry;

    void SetLevel(int level);
    void BuildStartingRows(int count);
    void InsertHighScore();
    void LoadFromRegistry();
    void SaveToRegistry();
    // The notice of a settings file not read whole, over the window once its first frame is up.
    void showStoreNotice();
    // The first run's file, once the first frame is up; its error box when the key cannot be made.
    void saveFirstRun();
    // The window's icon, once the first frame is up (window_layout.cpp); once only.
    void wearIcon();
    bool ApplicationEventsHelp(quint16 Command, qintptr Data, bool &CallHelp);

    // A running game pauses, as before a dialog or when the window loses the focus; a paused or
    // stopped one stays as it is.
    void pauseIfRunning();
    // Coming to the front and ending at the desktop session's request.
    SessionControl &session() { return *m_session; }
    // The pads, which play through the window's keys.
    Gamepads &gamepads() { return *m_gamepads; }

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
    // What the room of the sizes asks of the window (window_layout.cpp, window_sizes.cpp).
    QWidget &topLevel() override { return *this; }
    int clientHeight() const override;
    std::int32_t &sizeMode() override { return FSizeMode; }
    void placeInSize(const SizeLayout &layout) override;
    bool keepsNextPiecePicture() const override;
    void runSizeHandler(SizeMode size) override;

    // What the room of the options asks of the window (option_items.cpp).
    OptionFields optionFields() override;
    QAction *previewItem() override { return MMPreviewItem; }
    QAction *soundItem() override { return MMSoundItem; }
    void runOptionHandler(OptionsWindow::Handler handler) override;

    // Building the window.
    void buildLayout();
    void buildWell();
    void buildSideBars();
    void buildLabels();
    void buildPictures();
    void buildMenus();

    // Steps of play.
    GameCounters counters() const; // the counter fields as one value
    void storeCounters(const GameCounters &counters);
    void setTimerEnabled(bool enabled);
    void clearPauseMarks();
    void playCue(const char *cue, bool noStop);
    void scoreLockedPiece();
    void endGame();
    void showNextPiecePicture();

    // Options and help.
    void applyStoredOptions();
    void installHelp();
    void askForHelp(qintptr context);

    // What loading found: the start-up notice, and whether the save at the end may replace the
    // file.
    StoreLoad m_storeLoad;

    std::unique_ptr<OptionItems> m_options;
    std::unique_ptr<WindowSizes> m_sizes;
    std::unique_ptr<TrayMode> m_tray;
    std::unique_ptr<UpdateCheck> m_updates;
    std::unique_ptr<SessionControl> m_session;
    std::unique_ptr<Gamepads> m_gamepads;
};

// The main window, from its construction to its destruction.
extern TMainForm *MainForm;
// The help viewer's entry, or null when there is none.
extern HtmlHelpProc HtmlHelpFunc;
