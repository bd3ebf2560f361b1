// SPDX-License-Identifier: GPL-3.0-or-later
// TMainForm: construction of the window with its layout and menus, and its shutdown.
#include "main_form.h"

#include "T_stakko.h"
#include "application.h"
#include "es_gradient.h"
#include "first_frame.h"
#include "fonts.h"
#include "http_client.h"
#include "image.h"
#include "main_menu.h"
#include "message_box.h"
#include "shape.h"
#include "size_layouts.h"
#include "sound.h"
#include "stakko_config.h"
#include "value_label.h"
#include "virtual_keys.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QTimer>
#include <utility>

TMainForm *MainForm = nullptr;

namespace {
const SizeLayout &Large = SizeLayouts[LargeSize];
const QColor Silver(192, 192, 192);

struct PicturePlace
{
    int left, top;
};

// Where each set's pictures stand, for kinds 1 to 7.
constexpr PicturePlace SmallPlaces[7]
    = {{264, 272}, {264, 264}, {264, 264}, {273, 256}, {254, 272}, {254, 272}, {254, 272}};
constexpr PicturePlace NormalPlaces[7]
    = {{308, 360}, {308, 348}, {308, 348}, {320, 335}, {295, 360}, {295, 360}, {295, 360}};
constexpr PicturePlace LargePlaces[7]
    = {{467, 594}, {488, 554}, {448, 554}, {488, 554}, {448, 594}, {448, 594}, {448, 594}};

void styleLabel(QLabel *label, const char *name, const QRect &geometry, bool valueStyle)
{
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    SetLabelFont(label, TahomaFont(13, true));
    label->setAlignment((valueStyle ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, valueStyle ? QColor(Qt::white) : Silver);
    label->setPalette(palette);
    label->setFocusPolicy(Qt::NoFocus);
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    styleLabel(label, name, geometry, false);
    return label;
}

// A number in value style, read by assistive technology under its heading's caption.
TValueLabel *makeValueLabel(QWidget *parent, const char *name, const QRect &geometry,
    const QLabel *heading, const QString &description)
{
    auto *label = new TValueLabel(heading->text(), description, QStringLiteral("0"), parent);
    styleLabel(label, name, geometry, true);
    return label;
}

TImage *makePicture(QWidget *parent, const QString &name, const QString &resource, int left,
    int top, const QString &accessibleName, const QString &description)
{
    auto *image = new TImage(parent);
    image->setObjectName(name);
    image->setAccessibleName(accessibleName);
    image->setAccessibleDescription(description);
    image->setPicture(QImage(resource));
    image->move(left, top);
    image->hide();
    return image;
}
} // namespace

TMainForm::TMainForm(QWidget *Owner) : QMainWindow(Owner)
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
    setTrayPicture();

    // The state before the first game: stopped, nothing marked, large size, no tray.
    FGameOver = GameStopped;
    FNewEntryRow = NoNewEntry;
    FTrayOn = false;
    FSizeMode = 2;
    FPreviewImages = PImagex;

    // An empty candidate slot.
    SetEntry(HighScoreTable, CandidateSlot, HighScoreEntry {});

    // Stored options and table.
    LoadFromRegistry();

    // The stored window size; any value but 0 and 1 keeps the Large layout as loaded.
    if (FSizeMode == SmallSize || FSizeMode == NormalSize) {
        const int stored = FSizeMode;
        FSizeMode = -1;
        stored == SmallSize ? MMNormalItemClick() : MMLargeItemClick();
    }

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

void TMainForm::buildLayout()
{
    setWindowTitle(QString::fromLatin1(GameTitle));
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QStringLiteral(":/icons/mainicon_%1.png").arg(size), QSize(size, size));
    setWindowIcon(icon);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(TahomaFont(11));
    setFocusPolicy(Qt::StrongFocus);

    ClientArea = new QWidget(this);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    ClientArea->setFixedSize(Large.client);
    ClientArea->setAutoFillBackground(true);
    QPalette palette = ClientArea->palette();
    palette.setColor(QPalette::Window, Qt::black);
    ClientArea->setPalette(palette);
    ClientArea->setFocusPolicy(Qt::NoFocus);
    setCentralWidget(ClientArea);

    StakkoShape = new TShape(ClientArea);
    StakkoShape->setObjectName(QStringLiteral("StakkoShape"));
    StakkoShape->setGeometry(QRect(FramePlace, Large.frame));
    StakkoShape->setBrush(Qt::black);
    StakkoShape->setPen(Silver, 2);

    // The playfield as the stored layout sets it, property by property in published order.
    STAKKO = new TSTAKKO(ClientArea);
    STAKKO->setObjectName(QStringLiteral("STAKKO"));
    STAKKO->move(PlayfieldPlace);
    STAKKO->NOT_PIECE_COUNT(0);
    STAKKO->SET_NEXT_PIECE(1);
    STAKKO->NOT_DELETED_COUNT(0);
    STAKKO->SET_BK_COLOR(clBlack);
    STAKKO->SET_SCREEN(0);
    STAKKO->SET_SQUARE_DIM(Large.cell);
    STAKKO->SET_SIL(true);
    STAKKO->SET_SFC(true);
    STAKKO->SET_SNP(false);
    STAKKO->SET_N_TYPE(8);
    STAKKO->SET_P_SIZE(20);
    STAKKO->SET_CAPTION(QStringLiteral("Preview"));
    STAKKO->SET_BLOCK_TYPE(btButton);

    EsGradientLeft = new TEsGradient(ClientArea);
    EsGradientLeft->setObjectName(QStringLiteral("EsGradientLeft"));
    EsGradientLeft->setGradient(
        TEsGradient::Direction::Horizontal, QColor(128, 128, 128), Qt::black, 128);
    EsGradientRight = new TEsGradient(ClientArea);
    EsGradientRight->setObjectName(QStringLiteral("EsGradientRight"));
    EsGradientRight->setGradient(
        TEsGradient::Direction::Horizontal, Qt::black, QColor(128, 128, 128), 128);
    placeSideBars();

    const int value = Large.valueLeft;
    ScoreTLabel = makeLabel(ClientArea, "ScoreTLabel", "Score", {Large.scoreTLeft, 8, 37, 16});
    ScoreLabel = makeValueLabel(ClientArea, "ScoreLabel", {value, 32, 81, 16}, ScoreTLabel,
        QStringLiteral("Points scored in this game"));
    LevelTLabel = makeLabel(ClientArea, "LevelTLabel", "Level", {Large.levelTLeft, 64, 34, 16});
    LevelLabel = makeValueLabel(ClientArea, "LevelLabel", {value, 88, 81, 16}, LevelTLabel,
        QStringLiteral("Level of this game, 1 to 10: the higher, the faster the pieces fall"));
    LinesTLabel = makeLabel(ClientArea, "LinesTLabel", "Lines", {Large.linesTLeft, 120, 33, 16});
    LinesLabel = makeValueLabel(ClientArea, "LinesLabel", {value, 144, 81, 16}, LinesTLabel,
        QStringLiteral("Rows cleared in this game"));
    HSTLabel = makeLabel(ClientArea, "HSTLabel", "High Score", {Large.hsTLeft, 176, 69, 16});
    HSLabel = makeValueLabel(ClientArea, "HSLabel", {value, 200, 81, 16}, HSTLabel,
        QStringLiteral("Best score in the table of the ten best games"));
    NextLabel = makeLabel(ClientArea, "NextLabel", "Next", {Large.next, QSize(29, 16)});

    // Assistive technology names the next piece by its kind.
    static const char *const kindNames[7] = {"square", "L", "J", "bar", "Z", "S", "T"};
    const QString nextDescription = QStringLiteral("The piece that falls after the current one");
    for (int k = 0; k < 7; ++k) {
        const QString kind = QString::number(k + 1);
        const QString next = QStringLiteral("Next: ") + QLatin1String(kindNames[k]);
        PImage[k] = makePicture(ClientArea, "PImage" + kind, ":/pieces/piece" + kind + "_20.png",
            SmallPlaces[k].left, SmallPlaces[k].top, next, nextDescription);
        PImageb[k]
            = makePicture(ClientArea, "PImage" + kind + "b", ":/pieces/piece" + kind + "_25.png",
                NormalPlaces[k].left, NormalPlaces[k].top, next, nextDescription);
        PImagex[k]
            = makePicture(ClientArea, "PImage" + kind + "x", ":/pieces/piece" + kind + "_40.png",
                LargePlaces[k].left, LargePlaces[k].top, next, nextDescription);
    }
    OverImage = makePicture(ClientArea, QStringLiteral("OverImage"),
        QStringLiteral(":/pictures/over.png"), Large.over.x(), Large.over.y(),
        QStringLiteral("Game Over"), QStringLiteral("The game has ended: F2 starts a new one"));
    OverImage->resize(67, 42);
    PauseImage = makePicture(ClientArea, QStringLiteral("PauseImage"),
        QStringLiteral(":/pictures/pause.png"), Large.pause.x(), Large.pause.y(),
        QStringLiteral("Paused"), QStringLiteral("The game is paused: F3 goes on"));
    PauseImage->resize(86, 18);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TMainForm::Timer1Timer);
    Timer1->start();

    HTTPUpdate = new THttpClient(this);
    HTTPUpdate->setObjectName(QStringLiteral("HTTPUpdate"));
}

void TMainForm::buildMenus()
{
    auto item = [this](QMenu *menu, const char *name, const QString &caption, auto handler) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        if (handler)
            connect(action, &QAction::triggered, this, handler);
        return action;
    };
    auto radioGroup = [this](std::initializer_list<QAction *> actions) {
        auto *group = new QActionGroup(this);
        group->setExclusive(true);
        for (QAction *a : actions) {
            a->setCheckable(true);
            group->addAction(a);
        }
    };
    using Handler = void (TMainForm::*)();
    constexpr Handler none = nullptr;

    auto *bar = new TMainMenu(this);
    setMenuBar(bar);
    bar->setObjectName(QStringLiteral("MainMenu1"));
    bar->setFocusPolicy(Qt::NoFocus);

    MMGameItem = bar->addMenu(QStringLiteral("&Game"));
    MMGameItem->setObjectName(QStringLiteral("MMGameItem"));
    MMNewItem = item(MMGameItem, "MMNewItem", "&New", &TMainForm::MMNewItemClick);
    MMNewItem->setShortcut(Qt::Key_F2);
    MMPauseItem = item(MMGameItem, "MMPauseItem", "&Pause", &TMainForm::MMPauseItemClick);
    MMPauseItem->setShortcut(Qt::Key_F3);
    MMPauseItem->setCheckable(true);
    MMPauseItem->setEnabled(false);
    MMHiscoresItem
        = item(MMGameItem, "MMHiscoresItem", "&High Scores...", &TMainForm::MMHiscoresItemClick);
    MMGameItem->addSeparator()->setObjectName(QStringLiteral("N2"));
    MMExitItem = item(MMGameItem, "MMExitItem", "E&xit", &TMainForm::MMExitItemClick);

    MMOptionsItem = bar->addMenu(QStringLiteral("&Options"));
    MMOptionsItem->setObjectName(QStringLiteral("MMOptionsItem"));
    MMStartLevelItem = MMOptionsItem->addMenu(QStringLiteral("Starting &Level"));
    MMStartLevelItem->setObjectName(QStringLiteral("MMStartLevelItem"));
    static const char *const levelNames[10]
        = {"MM1", "MM2", "MM3", "MM4", "MM5", "MM6", "MM7", "MM8", "MM9", "MM10"};
    static const char *const levelCaptions[10] = {"&1 Baby", "&2 Little Fella", "&3 Big Child",
        "&4 It's Easy", "&5 Never Mind", "&6 I'm Powerful !", "&7 Insanity Coming",
        "&8 So What ?..", "&9 Madness", "1&0 Sanitarium"};
    static constexpr Handler levelHandlers[10] = {&TMainForm::MM1Click, &TMainForm::MM2Click,
        &TMainForm::MM3Click, &TMainForm::MM4Click, &TMainForm::MM5Click, &TMainForm::MM6Click,
        &TMainForm::MM7Click, &TMainForm::MM8Click, &TMainForm::MM9Click, &TMainForm::MM10Click};
    for (int i = 0; i < 10; ++i)
        MMLevel[i] = item(MMStartLevelItem, levelNames[i], QString::fromLatin1(levelCaptions[i]),
            levelHandlers[i]);
    radioGroup({MMLevel[0], MMLevel[1], MMLevel[2], MMLevel[3], MMLevel[4], MMLevel[5], MMLevel[6],
        MMLevel[7], MMLevel[8], MMLevel[9]});
    MMLevel[0]->setChecked(true);

    MMStartingRowsItem = MMOptionsItem->addMenu(QStringLiteral("Starting &Rows"));
    MMStartingRowsItem->setObjectName(QStringLiteral("MMStartingRowsItem"));
    MMSR0 = item(MMStartingRowsItem, "MMSR0", "&0", &TMainForm::MMSR0Click);
    MMSR1 = item(MMStartingRowsItem, "MMSR1", "&1", &TMainForm::MMSR1Click);
    MMSR3 = item(MMStartingRowsItem, "MMSR3", "&3", &TMainForm::MMSR3Click);
    MMSR5 = item(MMStartingRowsItem, "MMSR5", "&5", &TMainForm::MMSR5Click);
    MMSR7 = item(MMStartingRowsItem, "MMSR7", "&7", &TMainForm::MMSR7Click);
    MMSR9 = item(MMStartingRowsItem, "MMSR9", "&9", &TMainForm::MMSR9Click);
    radioGroup({MMSR0, MMSR1, MMSR3, MMSR5, MMSR7, MMSR9});
    // Each item carries its number of rows, which marks it when that number is chosen.
    for (const auto &[action, rows] :
        {std::pair {MMSR0, 0}, std::pair {MMSR1, 1}, std::pair {MMSR3, 3}, std::pair {MMSR5, 5},
            std::pair {MMSR7, 7}, std::pair {MMSR9, 9}})
        action->setData(rows);

    MMSizeSubItem = MMOptionsItem->addMenu(QStringLiteral("Si&ze"));
    MMSizeSubItem->setObjectName(QStringLiteral("MMSizeSubItem"));
    MMNormalItem = item(MMSizeSubItem, "MMNormalItem", "&Small", none);
    MMLargeItem = item(MMSizeSubItem, "MMLargeItem", "&Normal", none);
    MMXLargeItem = item(MMSizeSubItem, "MMXLargeItem", "&Large", none);
    radioGroup({MMNormalItem, MMLargeItem, MMXLargeItem});
    MMXLargeItem->setChecked(true);
    wireSizeItems();

    MMSoundItem = item(MMOptionsItem, "MMSoundItem", "&Sound", &TMainForm::MMSoundItemClick);
    MMSoundItem->setCheckable(true);
    MMPreviewItem
        = item(MMOptionsItem, "MMPreviewItem", "Piece Pre&view", &TMainForm::MMPreviewItemClick);
    MMPreviewItem->setCheckable(true);
    MMToTrayItem = item(MMOptionsItem, "MMToTrayItem", "&Minimize to Tray", none);
    MMToTrayItem->setCheckable(true);
    // Only the handler sets the mark: the click's own tick is undone before it runs.
    connect(MMToTrayItem, &QAction::triggered, this, [this](bool ticked) {
        MMToTrayItem->setChecked(!ticked);
        MMToTrayItemClick();
    });

    MMHelpItem = bar->addMenu(QStringLiteral("&Help"));
    MMHelpItem->setObjectName(QStringLiteral("MMHelpItem"));
    MMContentsItem
        = item(MMHelpItem, "MMContentsItem", "&Contents", &TMainForm::MMContentsItemClick);
    MMUpdatesItem
        = item(MMHelpItem, "MMUpdatesItem", "Check for &Updates", &TMainForm::MMUpdatesItemClick);
    MMHelpItem->addSeparator()->setObjectName(QStringLiteral("N1"));
    MMAboutItem = item(MMHelpItem, "MMAboutItem", "&About Stakko", &TMainForm::MMAboutItemClick);

    TrayPopupMenu = new QMenu(this);
    TrayPopupMenu->setObjectName(QStringLiteral("TrayPopupMenu"));
    Open1 = item(TrayPopupMenu, "Open1", "&Open Stakko", &TMainForm::StakkoTrayIconDblClick);
    TrayPopupMenu->setDefaultAction(Open1);
    QFont bold = Open1->font();
    bold.setBold(true);
    Open1->setFont(bold);
    Exit1 = item(TrayPopupMenu, "Exit1", "E&xit", none);
    buildTrayIcon();
}

void TMainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_centred) {
        fitToScreen();
        m_centred = true;
        centreOnScreen();
        // The sound system is not needed for the first frame: it loads just after it, when sound
        // is on (turning sound on loads it too).
        AfterFirstFrame(this, [this] {
            centreOnceFramed();
            if (FSoundOn)
                PreloadSounds();
        });
    }
    setFocus();
}

void TMainForm::MMExitItemClick()
{
    close();
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    FormClose();
    QMainWindow::closeEvent(event);
    // Closing the main window ends the program, also when it is hidden in the tray.
    if (event->isAccepted())
        if (auto *application = qobject_cast<TApplication *>(QCoreApplication::instance()))
            application->Terminate();
}

void TMainForm::FormClose()
{
    if (HtmlHelpFunc)
        HtmlHelpFunc(nullptr, QString(), HH_CLOSE_ALL, 0);
}

void TMainForm::FormDestroy()
{
    try {
        SaveToRegistry();
    } catch (const std::exception &error) {
        ShowException(error);
    }
}
