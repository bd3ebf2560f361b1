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

#include <array>
#include <cstdint>

class QAction;
class QMenu;
class QScreen;
class QWidget;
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

// What WindowSizes needs of the window. TMainForm is one; a test can make another.
class SizedWindow
{
public:
    // The top-level window: its screen, frame, place and size.
    virtual QWidget &topLevel() = 0;
    // The client area's height: the rest of the window's is its menu bar.
    virtual int clientHeight() const = 0;
    // The size on show, as FSizeMode holds it (also any value loaded that names no size).
    virtual std::int32_t &sizeMode() = 0;
    // The components placed in a size, the window laid out at its new size.
    virtual void placeInSize(const SizeLayout &layout) = 0;
    // Whether the next-piece picture on show stays on show in a new size: the preview is on and
    // a game is on.
    virtual bool keepsNextPiecePicture() const = 0;
    // The handler of a size's item, which the item runs when chosen.
    virtual void runSizeHandler(SizeMode size) = 0;

protected:
    ~SizedWindow() = default;
};

using SizeItemSet = std::array<QAction *, SizeLayouts.size()>;

class WindowSizes
{
public:
    WindowSizes(SizedWindow &window, NextPiecePictures &pictures);

    // The items of Options > Size in `menu`, in the order of the sizes, the first run's size
    // marked. Only the handlers set their marks.
    SizeItemSet buildItems(QMenu *menu);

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

    // The size stored as "Large": FSizeMode, or the size loaded or chosen before a screen too
    // small for it opened a smaller one.
    int storedSize() const;

    // Enables the Size items whose framed window fits the usable area of the window's screen,
    // Small always; a size that does not fit stays disabled while it does not.
    void enableFittingItems();

    // The size whose layout is on show: FSizeMode, or the first run's for a value that names
    // none.
    SizeMode sizeInUse() const;

private:
    // Follows the window to its screen, and that screen's usable area and scale.
    void watchScreen();
    bool fits(SizeMode size) const;
    void fitToScreen();
    void centreOnScreen();
    QRect centredFrame() const;
    void markItem(QAction *item);

    SizedWindow &m_window;
    NextPiecePictures &m_pictures;
    SizeItemSet m_items {};
    bool m_shown = false;
    bool m_chosenSinceShown = false; // a size chosen from the menu is kept, fitting or not
    std::optional<int> m_sizeBeforeFit;
    QAction *m_itemChecked = nullptr; // the size item the handlers (or the layout) checked
    QScreen *m_watchedScreen = nullptr;
};
