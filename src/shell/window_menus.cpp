// SPDX-License-Identifier: GPL-3.0-or-later
// TMainForm: the menu bar and the tray icon's menu, built from tables of items. The Options
// menu's choices come from the rooms that answer them: the starting levels and rows
// (OptionItems), the sizes (WindowSizes) and the tray option (TrayMode).
#include "shell/main_form.h"

#include "shell/option_items.h"
#include "shell/tray_mode.h"
#include "shell/window_menus.h"
#include "shell/window_sizes.h"
#include "widgets/main_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <span>

namespace {
using Handler = void (TMainForm::*)();

// An item of a menu; one with no caption is a separator of that name. Captions are translated
// in the context of their menu, named after it, so that each menu's access keys can be told
// apart in every language.
struct ItemRow
{
    QAction *TMainForm::*item;
    const char *name;
    const char *caption;
    Handler handler; // none: the room that answers the item connects it
    Qt::Key shortcut = Qt::Key(0);
    bool checkable = false;
};

const ItemRow GameItems[] = {
    {&TMainForm::MMNewItem, "MMNewItem", QT_TRANSLATE_NOOP("GameMenu", "&New"),
        &TMainForm::MMNewItemClick, Qt::Key_F2},
    {&TMainForm::MMPauseItem, "MMPauseItem", QT_TRANSLATE_NOOP("GameMenu", "&Pause"),
        &TMainForm::MMPauseItemClick, Qt::Key_F3, true},
    {&TMainForm::MMHiscoresItem, "MMHiscoresItem", QT_TRANSLATE_NOOP("GameMenu", "&High Scores..."),
        &TMainForm::MMHiscoresItemClick},
    {nullptr, "N2", nullptr, nullptr},
    {&TMainForm::MMExitItem, "MMExitItem", QT_TRANSLATE_NOOP("GameMenu", "E&xit"),
        &TMainForm::MMExitItemClick},
};

// After the submenus of starting level, starting rows and size.
const ItemRow OptionToggles[] = {
    {&TMainForm::MMSoundItem, "MMSoundItem", QT_TRANSLATE_NOOP("OptionsMenu", "&Sound"),
        &TMainForm::MMSoundItemClick, {}, true},
    {&TMainForm::MMPreviewItem, "MMPreviewItem", QT_TRANSLATE_NOOP("OptionsMenu", "Piece Pre&view"),
        &TMainForm::MMPreviewItemClick, {}, true},
    {&TMainForm::MMToTrayItem, "MMToTrayItem",
        QT_TRANSLATE_NOOP("OptionsMenu", "&Minimize to Tray"), nullptr, {}, true},
};

const ItemRow HelpItems[] = {
    {&TMainForm::MMContentsItem, "MMContentsItem", QT_TRANSLATE_NOOP("HelpMenu", "&Contents"),
        &TMainForm::MMContentsItemClick},
    {&TMainForm::MMUpdatesItem, "MMUpdatesItem",
        QT_TRANSLATE_NOOP("HelpMenu", "Check for &Updates"), &TMainForm::MMUpdatesItemClick},
    {nullptr, "N1", nullptr, nullptr},
    {&TMainForm::MMAboutItem, "MMAboutItem", QT_TRANSLATE_NOOP("HelpMenu", "&About Stakko"),
        &TMainForm::MMAboutItemClick},
};

const ItemRow TrayItems[] = {
    {&TMainForm::Open1, "Open1", QT_TRANSLATE_NOOP("TrayMenu", "&Open Stakko"),
        &TMainForm::StakkoTrayIconDblClick},
    {&TMainForm::Exit1, "Exit1", QT_TRANSLATE_NOOP("TrayMenu", "E&xit"), nullptr},
};

// The items of `rows` at the end of `menu`, their captions translated in `context`.
void addItems(TMainForm &window, QMenu *menu, const char *context, std::span<const ItemRow> rows)
{
    for (const ItemRow &row : rows) {
        if (!row.caption) {
            menu->addSeparator()->setObjectName(QString::fromLatin1(row.name));
            continue;
        }
        QAction *action
            = AddMenuItem(menu, row.name, QCoreApplication::translate(context, row.caption));
        if (row.handler)
            QObject::connect(action, &QAction::triggered, &window, row.handler);
        if (row.shortcut)
            action->setShortcut(row.shortcut);
        action->setCheckable(row.checkable);
        window.*row.item = action;
    }
}

// A submenu, its caption translated in the context of the menu that holds it.
QMenu *addMenu(QMenu *menu, const char *name, const char *context, const char *caption)
{
    QMenu *submenu = menu->addMenu(QCoreApplication::translate(context, caption));
    submenu->setObjectName(QString::fromLatin1(name));
    return submenu;
}

QMenu *addMenu(QMenuBar *bar, const char *name, const char *caption)
{
    QMenu *menu = bar->addMenu(QCoreApplication::translate("MenuBar", caption));
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}
} // namespace

QAction *AddMenuItem(QMenu *menu, const char *name, const QString &caption)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

void MakeRadioItems(QObject *owner, const QList<QAction *> &items)
{
    auto *group = new QActionGroup(owner);
    group->setExclusive(true);
    for (QAction *item : items) {
        item->setCheckable(true);
        group->addAction(item);
    }
}

void TMainForm::buildMenus()
{
    auto *bar = new TMainMenu(this);
    setMenuBar(bar);
    bar->setObjectName(QStringLiteral("MainMenu1"));
    bar->setFocusPolicy(Qt::NoFocus);

    MMGameItem = addMenu(bar, "MMGameItem", QT_TRANSLATE_NOOP("MenuBar", "&Game"));
    addItems(*this, MMGameItem, "GameMenu", GameItems);
    // Pause has nothing to do before the first game.
    MMPauseItem->setEnabled(false);

    MMOptionsItem = addMenu(bar, "MMOptionsItem", QT_TRANSLATE_NOOP("MenuBar", "&Options"));
    MMStartLevelItem = addMenu(MMOptionsItem, "MMStartLevelItem", "OptionsMenu",
        QT_TRANSLATE_NOOP("OptionsMenu", "Starting &Level"));
    MMStartingRowsItem = addMenu(MMOptionsItem, "MMStartingRowsItem", "OptionsMenu",
        QT_TRANSLATE_NOOP("OptionsMenu", "Starting &Rows"));
    const OptionItemSet optionItems = m_options->buildItems(MMStartLevelItem, MMStartingRowsItem);
    MMLevel = optionItems.levels;
    const std::array rowItems {&MMSR0, &MMSR1, &MMSR3, &MMSR5, &MMSR7, &MMSR9};
    for (std::size_t i = 0; i < rowItems.size(); ++i)
        *rowItems[i] = optionItems.rows[i];
    MMSizeSubItem = addMenu(
        MMOptionsItem, "MMSizeSubItem", "OptionsMenu", QT_TRANSLATE_NOOP("OptionsMenu", "Si&ze"));
    const SizeItemSet sizeItems = m_sizes->buildItems(MMSizeSubItem);
    MMNormalItem = sizeItems[SmallSize];
    MMLargeItem = sizeItems[NormalSize];
    MMXLargeItem = sizeItems[LargeSize];
    addItems(*this, MMOptionsItem, "OptionsMenu", OptionToggles);

    MMHelpItem = addMenu(bar, "MMHelpItem", QT_TRANSLATE_NOOP("MenuBar", "&Help"));
    addItems(*this, MMHelpItem, "HelpMenu", HelpItems);

    TrayPopupMenu = new QMenu(this);
    TrayPopupMenu->setObjectName(QStringLiteral("TrayPopupMenu"));
    addItems(*this, TrayPopupMenu, "TrayMenu", TrayItems);
    TrayPopupMenu->setDefaultAction(Open1);
    QFont bold = Open1->font();
    bold.setBold(true);
    Open1->setFont(bold);
    StakkoTrayIcon = m_tray->build();
}
