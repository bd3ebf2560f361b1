// TMainForm: construction of the window with its layout and menus, and its shutdown.
#include "main_form.h"

#include "T_stakko.h"
#include "application.h"
#include "fonts.h"
#include "gradient_panel.h"
#include "main_menu.h"
#include "message_box.h"
#include "picture_image.h"
#include "shape.h"
#include "size_layouts.h"
#include "sound.h"
#include "virtual_keys.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QTimer>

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

QLabel *makeLabel(
    QWidget *parent, const char *name, const QString &text, const QRect &geometry, bool valueStyle)
{
    auto *label = new QLabel(text, parent);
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
    return label;
}

TImage *makePicture(
    QWidget *parent, const QString &name, const QString &resource, int left, int top)
{
    auto *image = new TImage(parent);
    image->setObjectName(name);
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

    // 1. The window and its components.
    buildLayout();
    buildMenus();

    // 2. Version.
    FVersion = QStringLiteral("1.68");

    // 3. The application's deactivation handler; ApplicationMinimize runs from changeEvent.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s != Qt::ApplicationActive)
            ApplicationDeactivate();
    });

    // 4, 5. Nothing to install: Qt's tray icon adds itself again to a tray host that starts.

    // 9. The tray picture.
    setTrayPicture();

    // 10. Initial values of the game state.
    FGameOver = GameStopped;
    FNewEntryRow = -1;
    FTrayOn = false;
    FSizeMode = 2;
    FPreviewImages = PImagex;

    // 11. An empty candidate slot.
    HighScoreTable.Names[10].clear();
    HighScoreTable.Scores[10] = HighScoreTable.StartLevels[10] = HighScoreTable.EndLevels[10]
        = HighScoreTable.Lines[10] = 0;

    // 12. Stored options and table.
    LoadFromRegistry();

    // 13. The stored window size; any value but 0 and 1 keeps the Large layout as loaded.
    if (FSizeMode == SmallSize || FSizeMode == NormalSize) {
        const int stored = FSizeMode;
        FSizeMode = -1;
        stored == SmallSize ? MMNormalItemClick() : MMLargeItemClick();
    }

    // 14 to 17. Menus and the best score from what was loaded.
    applyStoredOptions();

    PreloadSounds();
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
    ScoreTLabel
        = makeLabel(ClientArea, "ScoreTLabel", "Score", {Large.scoreTLeft, 8, 37, 16}, false);
    ScoreLabel = makeLabel(ClientArea, "ScoreLabel", "0", {value, 32, 81, 16}, true);
    LevelTLabel
        = makeLabel(ClientArea, "LevelTLabel", "Level", {Large.levelTLeft, 64, 34, 16}, false);
    LevelLabel = makeLabel(ClientArea, "LevelLabel", "0", {value, 88, 81, 16}, true);
    LinesTLabel
        = makeLabel(ClientArea, "LinesTLabel", "Lines", {Large.linesTLeft, 120, 33, 16}, false);
    LinesLabel = makeLabel(ClientArea, "LinesLabel", "0", {value, 144, 81, 16}, true);
    HSTLabel = makeLabel(ClientArea, "HSTLabel", "High Score", {Large.hsTLeft, 176, 69, 16}, false);
    HSLabel = makeLabel(ClientArea, "HSLabel", "0", {value, 200, 81, 16}, true);
    NextLabel = makeLabel(ClientArea, "NextLabel", "Next", {Large.next, QSize(29, 16)}, false);

    for (int k = 0; k < 7; ++k) {
        const QString kind = QString::number(k + 1);
        PImage[k] = makePicture(ClientArea, "PImage" + kind, ":/pieces/piece" + kind + "_20.png",
            SmallPlaces[k].left, SmallPlaces[k].top);
        PImageb[k] = makePicture(ClientArea, "PImage" + kind + "b",
            ":/pieces/piece" + kind + "_25.png", NormalPlaces[k].left, NormalPlaces[k].top);
        PImagex[k] = makePicture(ClientArea, "PImage" + kind + "x",
            ":/pieces/piece" + kind + "_40.png", LargePlaces[k].left, LargePlaces[k].top);
    }
    OverImage = makePicture(ClientArea, QStringLiteral("OverImage"),
        QStringLiteral(":/pictures/over.png"), Large.over.x(), Large.over.y());
    OverImage->resize(67, 42);
    PauseImage = makePicture(ClientArea, QStringLiteral("PauseImage"),
        QStringLiteral(":/pictures/pause.png"), Large.pause.x(), Large.pause.y());
    PauseImage->resize(86, 18);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TMainForm::Timer1Timer);
    Timer1->start();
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
    MMContentsItem = item(MMHelpItem, "MMContentsItem", "&Contents", none);
    MMUpdatesItem = item(MMHelpItem, "MMUpdatesItem", "Check for &Updates", none);
    MMHelpItem->addSeparator()->setObjectName(QStringLiteral("N1"));
    MMAboutItem = item(MMHelpItem, "MMAboutItem", "&About Stakko", none);

    TrayPopupMenu = new QMenu(this);
    TrayPopupMenu->setObjectName(QStringLiteral("TrayPopupMenu"));
    Open1 = item(TrayPopupMenu, "Open1", "&Open Stakko", &TMainForm::StakkoTrayIconDblClick);
    TrayPopupMenu->setDefaultAction(Open1);
    QFont bold = Open1->font();
    bold.setBold(true);
    Open1->setFont(bold);
    Exit1 = item(TrayPopupMenu, "Exit1", "E&xit", &TMainForm::MMExitItemClick);
    buildTrayIcon();
}

void TMainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!m_centred) {
        m_centred = true;
        centreOnScreen();
        centreWhenFramed();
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
    // Help windows belong to the help viewer; nothing of ours is open beside the window.
}

void TMainForm::FormDestroy()
{
    try {
        SaveToRegistry();
    } catch (const std::exception &error) {
        ShowException(error);
    }
}
