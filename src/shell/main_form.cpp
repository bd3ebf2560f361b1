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
    , m_pictures(std::make_unique<NextPiecePictures>())
    , PImage(m_pictures->set(SmallSize))
    , PImageb(m_pictures->set(NormalSize))
    , PImagex(m_pictures->set(LargeSize))
    , FPreviewImages(m_pictures->inUse())
    , FPreviewShown(m_pictures->kindShown())
    , m_options(std::make_unique<OptionItems>(static_cast<OptionsWindow &>(*this), *m_pictures))
    , m_sizes(std::make_unique<WindowSizes>(static_cast<SizedWindow &>(*this), *m_pictures))
    , m_tray(std::make_unique<TrayMode>(TrayWindow {*this, FTrayOn, MMToTrayItem, TrayPopupMenu,
          Exit1, [this] { MMToTrayItemClick(); }, [this] { StakkoTrayIconDblClick(); },
          [this] { m_session->end(); }}))
    , m_updates(std::make_unique<UpdateCheck>(UpdateCheckWindow {
          HTTPUpdate, VersionFileUrl, GamesPageUrl, FVersion, [this] { pauseIfRunning(); }}))
    , m_session(std::make_unique<SessionControl>(*this))
    , m_gamepads(std::make_unique<Gamepads>(this, PadKeyFor))
{
    MainForm = this;
    setObjectName(QStringLiteral("MainForm"));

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

    installHelp();

    // Qt's tray icon adds itself again to a tray host that starts: nothing to install for that.
    m_tray->setPicture();

    SetEntry(HighScoreTable, CandidateSlot, HighScoreEntry {});

    LoadFromRegistry();
    // The size loaded: its next-piece pictures are the first decoded.
    m_sizes->applyStored();
    applyStoredOptions();

    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

TMainForm::~TMainForm()
{
    FormDestroy();
    if (MainForm == this)
        MainForm = nullptr;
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
