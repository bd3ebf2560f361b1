// SPDX-License-Identifier: GPL-3.0-or-later
// The three window sizes of Options > Size (WindowSizes) and their handlers on TMainForm. The
// item captioned "&Small" is MMNormalItem, "&Normal" is MMLargeItem and "&Large" is
// MMXLargeItem; the handlers follow the item names. A screen too small for the size loaded opens
// the largest that fits, and the window is centred on the screen without its title bar or its
// left edge leaving the usable area. A size too large for the window's screen is disabled in the
// menu while it is.
#include "shell/window_sizes.h"

#include "shell/main_form.h"
#include "shell/next_piece_pictures.h"
#include "shell/window_menus.h"

#include <QAction>
#include <QCoreApplication>
#include <QLayout>
#include <QScreen>
#include <QWindow>

namespace {
using Handler = void (TMainForm::*)();

// The items in the order of the sizes.
struct SizeItem
{
    const char *name;
    const char *caption;
    Handler handler;
};
const SizeItem SizeItems[] = {
    {"MMNormalItem", QT_TRANSLATE_NOOP("SizeMenu", "&Small"), &TMainForm::MMNormalItemClick},
    {"MMLargeItem", QT_TRANSLATE_NOOP("SizeMenu", "&Normal"), &TMainForm::MMLargeItemClick},
    {"MMXLargeItem", QT_TRANSLATE_NOOP("SizeMenu", "&Large"), &TMainForm::MMXLargeItemClick},
};
static_assert(std::size(SizeItems) == std::size(SizeLayouts));

bool namesSize(int value)
{
    return value >= SmallSize && value <= LargeSize;
}
} // namespace

void TMainForm::MMNormalItemClick()
{
    m_sizes->chooseFromMenu(SmallSize);
}

void TMainForm::MMLargeItemClick()
{
    m_sizes->chooseFromMenu(NormalSize);
}

void TMainForm::MMXLargeItemClick()
{
    m_sizes->chooseFromMenu(LargeSize);
}

void TMainForm::runSizeHandler(SizeMode size)
{
    const SizeItem &item = SizeItems[size];
    (this->*item.handler)();
}

WindowSizes::WindowSizes(SizedWindow &window, NextPiecePictures &pictures)
    : m_window(window), m_pictures(pictures)
{
}

SizeItemSet WindowSizes::buildItems(QMenu *menu)
{
    QWidget &window = m_window.topLevel();
    QList<QAction *> items;
    for (SizeMode size : AllSizes) {
        const SizeItem &row = SizeItems[size];
        m_items[size]
            = AddMenuItem(menu, row.name, QCoreApplication::translate("SizeMenu", row.caption));
        items << m_items[size];
    }
    MakeRadioItems(&window, items);
    markItem(m_items[FirstRunSize]);
    for (SizeMode size : AllSizes) {
        // Qt ticks the item (and unticks the others) before the handler runs; only the handler
        // sets the marks, so they are put back as it left them first.
        QObject::connect(m_items[size], &QAction::triggered, &window, [this, size] {
            markItem(m_itemChecked);
            m_window.runSizeHandler(size);
        });
    }
    return m_items;
}

void WindowSizes::markItem(QAction *item)
{
    m_itemChecked = item;
    for (QAction *sizeItem : m_items)
        sizeItem->setChecked(sizeItem == item);
}

void WindowSizes::chooseFromMenu(SizeMode size)
{
    m_chosenSinceShown = m_shown;
    m_sizeBeforeFit.reset();
    chooseSize(size);
}

void WindowSizes::applyStored()
{
    std::int32_t &sizeMode = m_window.sizeMode();
    if (sizeMode != FirstRunSize && namesSize(sizeMode)) {
        const SizeMode stored = SizeMode(sizeMode);
        sizeMode = FirstRunSize; // the layout as built
        chooseFromMenu(stored);
    }
    m_pictures.useSize(sizeInUse(), false);
}

SizeMode WindowSizes::sizeInUse() const
{
    const std::int32_t sizeMode = m_window.sizeMode();
    return namesSize(sizeMode) ? SizeMode(sizeMode) : FirstRunSize;
}

int WindowSizes::storedSize() const
{
    return m_sizeBeforeFit.value_or(m_window.sizeMode());
}

void WindowSizes::chooseSize(SizeMode size)
{
    if (m_window.sizeMode() == size)
        return;
    markItem(m_items[size]);
    m_window.sizeMode() = size;
    m_window.placeInSize(SizeLayouts[size]);
    // Centred at its new size once it has been shown (before that, the first show centres it).
    if (m_shown)
        centreOnScreen();
    // The kind on show shown again in the new size while a game is on; when none is on show
    // (the preview was turned back on and no lock has shown a picture since), none is either.
    m_pictures.useSize(size, m_window.keepsNextPiecePicture());
}

void WindowSizes::firstShow()
{
    fitToScreen();
    m_shown = true;
    centreOnScreen();
    watchScreen();
}

void WindowSizes::watchScreen()
{
    QWidget &topLevel = m_window.topLevel();
    QWindow *window = topLevel.windowHandle();
    if (!window)
        return;
    if (!m_watchedScreen)
        QObject::connect(window, &QWindow::screenChanged, &topLevel, [this] { watchScreen(); });
    QScreen *screen = window->screen();
    if (screen != m_watchedScreen) {
        if (m_watchedScreen)
            QObject::disconnect(m_watchedScreen, nullptr, &topLevel, nullptr);
        m_watchedScreen = screen;
        if (screen) {
            const auto follow = [this] { enableFittingItems(); };
            QObject::connect(screen, &QScreen::availableGeometryChanged, &topLevel, follow);
            QObject::connect(screen, &QScreen::logicalDotsPerInchChanged, &topLevel, follow);
            QObject::connect(
                screen, &QScreen::destroyed, &topLevel, [this] { m_watchedScreen = nullptr; });
        }
    }
    enableFittingItems();
}

bool WindowSizes::fits(SizeMode size) const
{
    QWidget &topLevel = m_window.topLevel();
    const QScreen *screen = topLevel.screen();
    if (!screen || size == SmallSize)
        return true;
    topLevel.layout()->activate();
    const int menuBar = topLevel.minimumSize().height() - m_window.clientHeight();
    const QWindow *window = topLevel.windowHandle();
    const QMargins frame = window ? window->frameMargins() : QMargins();
    return LargestFittingSize(size, screen->availableGeometry().size(), frame, menuBar) == size;
}

void WindowSizes::enableFittingItems()
{
    for (SizeMode size : AllSizes)
        m_items[size]->setEnabled(fits(size));
}

void WindowSizes::centreOnceFramed()
{
    // A window manager frames the window before it maps it, so the first centring, made when the
    // window was shown, could not count the frame. Once the window is on screen the frame is
    // known: fit and centre again, placing the client area itself, since a position that
    // includes the frame is not reliable while the frame is new. However late a busy desktop
    // maps the window, this waits for it; without a window manager there is no frame and the
    // first centring stands.
    QWindow *window = m_window.topLevel().windowHandle();
    const QMargins margins = window ? window->frameMargins() : QMargins();
    if (margins.isNull())
        return;
    fitToScreen();
    enableFittingItems();
    window->setPosition(centredFrame().topLeft() + QPoint(margins.left(), margins.top()));
}

void WindowSizes::centreOnScreen()
{
    m_window.topLevel().move(centredFrame().topLeft());
}

QRect WindowSizes::centredFrame() const
{
    // The frame keeps its margins; the window's own size is already its new fixed size.
    const QWidget &topLevel = m_window.topLevel();
    const QWindow *window = topLevel.windowHandle();
    const QMargins margins = window ? window->frameMargins() : QMargins();
    QRect frame(QPoint(), topLevel.minimumSize().grownBy(margins));
    if (const QScreen *screen = topLevel.screen()) {
        // A window taller or wider than the screen keeps its title bar and its left edge on it.
        const QRect available = screen->availableGeometry();
        frame.moveCenter(available.center());
        frame.moveTop(qMax(frame.top(), available.top()));
        frame.moveLeft(qMax(frame.left(), available.left()));
    }
    return frame;
}

void WindowSizes::fitToScreen()
{
    // Only the size the window opened in is fitted: a size the player chooses is kept as chosen.
    if (!m_window.topLevel().screen() || m_chosenSinceShown)
        return;
    const SizeMode inUse = sizeInUse();
    SizeMode fitting = inUse;
    while (!fits(fitting))
        fitting = SizeMode(fitting - 1);
    if (fitting == inUse)
        return;
    // The size loaded stays the one stored unless the player chooses another.
    if (!m_sizeBeforeFit)
        m_sizeBeforeFit = m_window.sizeMode();
    chooseSize(fitting);
}
