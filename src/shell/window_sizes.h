// SPDX-License-Identifier: GPL-3.0-or-later
// WindowSizes: the window's room for its three sizes (Options > Size), for fitting the size it
// opens in to the screen and for centring it; with the table of sizes in Qt's types and the rule
// of which size fits a screen.
#pragma once

#include "core/size_layouts.h"

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

class QAction;
class QScreen;
class TMainForm;
class NextPiecePictures;

inline QSize toQSize(LayoutSize size)
{
    return {size.width, size.height};
}
inline QPoint toQPoint(LayoutPoint point)
{
    return {point.x, point.y};
}

// The largest size, up to `wanted`, whose window fits into `available` with its menu bar and the
// window manager's frame; Small when none does.
inline SizeMode LargestFittingSize(
    SizeMode wanted, const QSize &available, const QMargins &frame, int menuBar)
{
    int mode = wanted;
    while (mode > SmallSize) {
        const QSize client = toQSize(SizeLayouts[mode].client);
        const QSize framed = QSize(client.width(), client.height() + menuBar).grownBy(frame);
        if (framed.width() <= available.width() && framed.height() <= available.height())
            break;
        --mode;
    }
    return SizeMode(mode);
}

class WindowSizes
{
public:
    WindowSizes(TMainForm &window, NextPiecePictures &pictures);

    // The items of Options > Size, the first run's size marked. Only the handlers set their
    // marks.
    void buildItems();

    // A size chosen from the menu: once the window is on screen it is the player's, kept and
    // stored as chosen, fitting or not.
    void chooseFromMenu(SizeMode size);
    // Lays the window out in a size; the current size chosen again changes nothing.
    void chooseSize(SizeMode size);
    // The size loaded from the store, applied to the window built in the first run's size. Any
    // value that names no other size keeps that layout, and FSizeMode as loaded. Either way the
    // next-piece pictures of the size on show are then in use.
    void applyStored();

    // The first show: the size opened in fitted to the screen, and the window centred.
    void firstShow();
    bool shown() const { return m_shown; }
    // Once the window is on screen and the window manager's frame is known: fitted and centred
    // again with it.
    void centreOnceFramed();

    // The side bars along the client area's edges.
    void placeSideBars();

    // The size stored as "Large": FSizeMode, or the size loaded or chosen before a screen too
    // small for it opened a smaller one.
    int storedSize() const;

    // Enables the Size items whose framed window fits the usable area of the window's screen,
    // Small always; a size that does not fit stays disabled while it does not.
    void enableFittingItems();

private:
    // Follows the window to its screen, and that screen's usable area and scale.
    void watchScreen();
    bool fits(SizeMode size) const;
    // The size whose layout is on show: FSizeMode, or the first run's for a value that names
    // none.
    SizeMode sizeInUse() const;
    void fitToScreen();
    void centreOnScreen();
    QRect centredFrame() const;
    void markItem(QAction *item);

    TMainForm &m_window;
    NextPiecePictures &m_pictures;
    bool m_shown = false;
    bool m_chosenSinceShown = false; // a size chosen from the menu is kept, fitting or not
    std::optional<int> m_sizeBeforeFit;
    QAction *m_itemChecked = nullptr; // the size item the handlers (or the layout) checked
    QScreen *m_watchedScreen = nullptr;
};
