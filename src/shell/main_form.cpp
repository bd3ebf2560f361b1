// SPDX-License-Identifier: GPL-3.0-or-later
// TMainForm: construction of the window with its rooms, layout and menus; its first show; and its
// shutdown.
#include "shell/main_form.h"

#include "core/stakko_config.h"
#include "desktop/first_frame.h"
#include "game/pad_keys.h"
#include "services/input/gamepads.h"
#include "services/sound/sound.h"
#include "shell/option_items.h"
#include "shell/session_control.h"
#include "shell/tray_mode.h"
#include "shell/update_check.h"
#include "shell/window_sizes.h"
#include "widgets/message_box.h"

#include <QCloseEvent>
#include <QEventLoopLocker>
#include <QGuiApplication>
#include <QLayout>

TMainForm *MainForm = nullptr;

TMainForm::TMainForm(QWidget *Owner)
    : QMainWindow(Owner)
    , m_options(std::make_unique<OptionItems>(*this))
    , m_sizes(std::make_unique<WindowSizes>(*this))
    , m_tray(std::make_unique<TrayMode>(*this))
    , m_updates(std::make_unique<UpdateCheck>(*this))
    , m_session(std::make_unique<SessionControl>(*this))
    , m_gamepads(std::make_unique<Gamepads>(this, PadKeyFor))
{
    MainForm = this;
    setObjectName(QStringLiteral("MainForm"));

    // The window and its components.
    buildLayout();
    buildMenus();

    // The version text compared by the update check, and where the check and the games link go.
    FVersion = QString::fromLatin1(StakkoConfig::VersionText);
    VersionFileUrl = QString::fromUtf8(StakkoConfig::VersionFileUrl);
    GamesPageUrl = QString::fromUtf8(StakkoConfig::GamesPageUrl);

    // A running game pauses when the application loses the focus; ApplicationMinimize runs from
    // changeEvent.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s != Qt::ApplicationActive)
            ApplicationDeactivate();
    });

    // Help: the viewer's entry, the help file, and F1 for the window's help context.
    installHelp();

    // Qt's tray icon adds itself again to a tray host that starts: nothing to install for that.
    m_tray->setPicture();

    // The state before the first game: stopped, nothing marked, the first run's size, no tray.
    FGameOver = GameStopped;
    FNewEntryRow = NoNewEntry;
    FTrayOn = false;
    FSizeMode = FirstRunSize;
    FPreviewImages = pictureSet(FirstRunSize);

    // An empty candidate slot.
    SetEntry(HighScoreTable, CandidateSlot, HighScoreEntry {});

    // Stored options and table.
    LoadFromRegistry();

    // The stored window size.
    m_sizes->applyStored();

    // Menu marks and the best score from what was loaded.
    applyStoredOptions();

    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

TMainForm::~TMainForm()
{
    FormDestroy();
    if (MainForm == this)
        MainForm = nullptr;
}

std::array<TImage *, 7> &TMainForm::pictureSet(SizeMode size)
{
    switch (size) {
    case SmallSize:
        return PImage;
    case NormalSize:
        return PImageb;
    case LargeSize:
        break;
    }
    return PImagex;
}

void TMainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_sizes->shown()) {
        m_sizes->firstShow();
        // The sound system is not needed for the first frame: it loads just after it, when sound
        // is on (turning sound on loads it too). So do the pads, once there is one, the window's
        // icon and the first run's file.
        AfterFirstFrame(this, [this] {
            wearIcon();
            saveFirstRun();
            m_sizes->centreOnceFramed();
            if (FSoundOn)
                PreloadSounds();
            m_gamepads->start();
            showStoreNotice();
        });
    }
    setFocus();
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    FormClose();
    QMainWindow::closeEvent(event);
    // Closing the main window ends the program, also when it is hidden in the tray.
    // Releasing a lock on the loop runs Qt's own check: it ends exec() when no window that keeps
    // the program open is on screen (Qt does so by itself only when the window that closes was
    // visible), and does nothing when exec() is not running.
    if (event->isAccepted())
        QEventLoopLocker last;
}

void TMainForm::FormClose()
{
    if (HtmlHelpFunc)
        HtmlHelpFunc(nullptr, QString(), HH_CLOSE_ALL, 0);
}

void TMainForm::FormDestroy()
{
    wearIcon(); // the boxes of the save wear it, also when the window never came on screen
    try {
        SaveToRegistry();
    } catch (const std::exception &error) {
        ShowFinalError(QString::fromUtf8(error.what()));
    }
}
