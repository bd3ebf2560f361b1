// SPDX-License-Identifier: GPL-3.0-or-later
// The three window sizes of Options > Size (WindowSizes) and their handlers on TMainForm. The
// item captioned "&Small" is MMNormalItem, "&Normal" is MMLargeItem and "&Large" is
// MMXLargeItem; the handlers follow the item names. A screen too small for the size loaded opens
// the largest that fits, and the window is centred on the screen without its title bar or its
// left edge leaving the usable area. A size too large for the window's screen is disabled in the
// menu while it is.
#include "shell/window_sizes.h"

#include "playfield/T_stakko.h"
#include "shell/main_form.h"
#include "shell/next_piece_pictures.h"
#include "shell/window_layout.h"
#include "shell/window_menus.h"
#include "widgets/es_gradient.h"
#include "widgets/image.h"
#include "widgets/shape.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QWindow>

namespace {
using Handler = void (TMainForm::*)();

// The items in the order of the sizes.
struct SizeItem
{
    QAction *TMainForm::*item;
    const char *name;
    const char *caption;
    Handler handler;
};
const SizeItem SizeItems[] = {
    {&TMainForm::MMNormalItem, "MMNormalItem", QT_TRANSLATE_NOOP("SizeMenu", "&Small"),
        &TMainForm::MMNormalItemClick},
    {&TMainForm::MMLargeItem, "MMLargeItem", QT_TRANSLATE_NOOP("SizeMenu", "&Normal"),
        &TMainForm::MMLargeItemClick},
    {&TMainForm::MMXLargeItem, "MMXLargeItem", QT_TRANSLATE_NOOP("SizeMenu", "&Large"),
        &TMainForm::MMXLargeItemClick},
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

WindowSizes::WindowSizes(TMainForm &window, NextPiecePictures &pictures)
    : m_window(window), m_pictures(pictures)
{
}

void WindowSizes::buildItems()
{
    TMainForm &form = m_window;
    QList<QAction *> items;
    for (const SizeItem &row : SizeItems) {
        form.*row.item = AddMenuItem(
            form.MMSizeSubItem, row.name, QCoreApplication::translate("SizeMenu", row.caption));
        items << form.*row.item;
    }
    MakeRadioItems(&form, items);
    markItem(form.*SizeItems[FirstRunSize].item);
    for (const SizeItem &row : SizeItems) {
        // Qt ticks the item (and unticks the others) before the handler runs; only the handler
        // sets the marks, so they are put back as it left them first.
        QObject::connect(form.*row.item, &QAction::triggered, &form, [this, handler = row.handler] {
            markItem(m_itemChecked);
            (m_window.*handler)();
        });
    }
}

void WindowSizes::markItem(QAction *item)
{
    m_itemChecked = item;
    for (const SizeItem &row : SizeItems)
        (m_window.*row.item)->setChecked(m_window.*row.item == item);
}

void WindowSizes::chooseFromMenu(SizeMode size)
{
    m_chosenSinceShown = m_shown;
    m_sizeBeforeFit.reset();
    chooseSize(size);
}

void WindowSizes::applyStored()
{
    TMainForm &form = m_window;
    if (form.FSizeMode != FirstRunSize && namesSize(form.FSizeMode)) {
        const SizeMode stored = SizeMode(form.FSizeMode);
        form.FSizeMode = FirstRunSize; // the layout as built
        chooseFromMenu(stored);
    }
    m_pictures.useSize(sizeInUse(), false);
}

SizeMode WindowSizes::sizeInUse() const
{
    return namesSize(m_window.FSizeMode) ? SizeMode(m_window.FSizeMode) : FirstRunSize;
}

int WindowSizes::storedSize() const
{
    return m_sizeBeforeFit.value_or(m_window.FSizeMode);
}

void WindowSizes::chooseSize(SizeMode size)
{
    TMainForm &form = m_window;
    if (form.FSizeMode == size)
        return;
    const SizeLayout &layout = SizeLayouts[size];

    // The marks and the size.
    markItem(form.*SizeItems[size].item);
    form.FSizeMode = size;

    // Client area, side bars, and the window centred at its new size once it has been shown
    // (before that, the first show centres it).
    form.ClientArea->setFixedSize(toQSize(layout.client));
    placeSideBars();
    form.layout()->activate();
    if (m_shown)
        centreOnScreen();

    // The playfield repaints its grid at the new cell size; the falling piece is no cell of the
    // grid, so it is drawn again at once rather than at its next move (never, while paused). The
    // frame follows.
    form.STAKKO->SET_SQUARE_DIM(layout.cell);
    if (form.FGameOver != GameStopped)
        form.STAKKO->DISEGNA_PEZZO(form.STAKKO->PieceX(), form.STAKKO->PieceY(), true);
    form.StakkoShape->resize(toQSize(layout.frame));

    // Labels and signs.
    for (const HeadingRow &row : Headings)
        PlaceHeading(form.*row.heading, row, layout);
    for (const HeadingRow &row : Headings) {
        QLabel *value = form.*row.value;
        value->move(layout.valueLeft, value->y());
    }
    PlaceNextHeading(form.NextLabel, layout);
    for (const SignRow &row : Signs)
        (form.*row.sign)->move(toQPoint(layout.*row.place));

    // The kind on show shown again in the new size while a game is on; when none is on show
    // (the preview was turned back on and no lock has shown a picture since), none is either.
    m_pictures.useSize(size, form.FNoPreview == 0 && form.FGameOver != GameStopped);
}

void WindowSizes::placeSideBars()
{
    TMainForm &form = m_window;
    const QSize client = form.ClientArea->size();
    form.EsGradientLeft->setGeometry(0, 0, SideBarWidth, client.height());
    form.EsGradientRight->setGeometry(
        client.width() - SideBarWidth, 0, SideBarWidth, client.height());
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
    QWindow *window = m_window.windowHandle();
    if (!window)
        return;
    if (!m_watchedScreen)
        QObject::connect(window, &QWindow::screenChanged, &m_window, [this] { watchScreen(); });
    QScreen *screen = window->screen();
    if (screen != m_watchedScreen) {
        if (m_watchedScreen)
            QObject::disconnect(m_watchedScreen, nullptr, &m_window, nullptr);
        m_watchedScreen = screen;
        if (screen) {
            const auto follow = [this] { enableFittingItems(); };
            QObject::connect(screen, &QScreen::availableGeometryChanged, &m_window, follow);
            QObject::connect(screen, &QScreen::logicalDotsPerInchChanged, &m_window, follow);
            QObject::connect(
                screen, &QScreen::destroyed, &m_window, [this] { m_watchedScreen = nullptr; });
        }
    }
    enableFittingItems();
}

bool WindowSizes::fits(SizeMode size) const
{
    TMainForm &form = m_window;
    const QScreen *screen = form.screen();
    if (!screen || size == SmallSize)
        return true;
    form.layout()->activate();
    const int menuBar = form.minimumSize().height() - form.ClientArea->height();
    const QWindow *window = form.windowHandle();
    const QMargins frame = window ? window->frameMargins() : QMargins();
    return LargestFittingSize(size, screen->availableGeometry().size(), frame, menuBar) == size;
}

void WindowSizes::enableFittingItems()
{
    for (SizeMode size : AllSizes)
        (m_window.*SizeItems[size].item)->setEnabled(fits(size));
}

void WindowSizes::centreOnceFramed()
{
    // A window manager frames the window before it maps it, so the first centring, made when the
    // window was shown, could not count the frame. Once the window is on screen the frame is
    // known: fit and centre again, placing the client area itself, since a position that
    // includes the frame is not reliable while the frame is new. However late a busy desktop
    // maps the window, this waits for it; without a window manager there is no frame and the
    // first centring stands.
    QWindow *window = m_window.windowHandle();
    const QMargins margins = window ? window->frameMargins() : QMargins();
    if (margins.isNull())
        return;
    fitToScreen();
    enableFittingItems();
    window->setPosition(centredFrame().topLeft() + QPoint(margins.left(), margins.top()));
}

void WindowSizes::centreOnScreen()
{
    m_window.move(centredFrame().topLeft());
}

QRect WindowSizes::centredFrame() const
{
    // The frame keeps its margins; the window's own size is already its new fixed size.
    const QWindow *window = m_window.windowHandle();
    const QMargins margins = window ? window->frameMargins() : QMargins();
    QRect frame(QPoint(), m_window.minimumSize().grownBy(margins));
    if (const QScreen *screen = m_window.screen()) {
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
    if (!m_window.screen() || m_chosenSinceShown)
        return;
    const SizeMode inUse = sizeInUse();
    SizeMode fitting = inUse;
    while (!fits(fitting))
        fitting = SizeMode(fitting - 1);
    if (fitting == inUse)
        return;
    // The size loaded stays the one stored unless the player chooses another.
    TMainForm &form = m_window;
    if (!m_sizeBeforeFit)
        m_sizeBeforeFit = form.FSizeMode;
    chooseSize(fitting);
}
