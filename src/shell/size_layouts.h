// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's three sizes: what each one sets in the layout. Places are client coordinates
// in pixels; everything not listed keeps its place in every size.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QSize>
#include <array>

enum SizeMode : int { SmallSize = 0, NormalSize = 1, LargeSize = 2 };

struct SizeLayout
{
    QSize client; // the client area; the side bars are as tall
    int cell; // SquareDimension of the playfield
    QSize frame; // StakkoShape
    int scoreTLeft, levelTLeft, linesTLeft, hsTLeft;
    int valueLeft; // ScoreLabel, LevelLabel, LinesLabel and HSLabel
    QPoint next; // NextLabel
    QPoint pause; // PauseImage
    QPoint over; // OverImage
};

// Indexed by SizeMode. The window is built in the Large size.
inline constexpr std::array<SizeLayout, 3> SizeLayouts {{
    {{336, 412}, 20, {204, 397}, 277, 280, 281, 245, 233, {269, 232}, {243, 364}, {252, 352}},
    {{386, 512}, 25, {254, 497}, 327, 330, 331, 295, 283, {319, 322}, {293, 464}, {302, 452}},
    {{589, 812}, 40, {404, 797}, 529, 532, 533, 497, 485, {495, 517}, {466, 764}, {476, 752}},
}};

// The playfield and its frame stand at these places in every size.
inline constexpr QPoint PlayfieldPlace {30, 0};
inline constexpr QPoint FramePlace {28, 5};
// Width of each side bar.
inline constexpr int SideBarWidth = 28;

// The largest size, up to `wanted`, whose window fits into `available` with its menu bar and the
// window manager's frame; Small when none does.
inline int LargestFittingSize(
    int wanted, const QSize &available, const QMargins &frame, int menuBar)
{
    int mode = wanted;
    while (mode > SmallSize) {
        const QSize client = SizeLayouts[mode].client;
        const QSize framed = QSize(client.width(), client.height() + menuBar).grownBy(frame);
        if (framed.width() <= available.width() && framed.height() <= available.height())
            break;
        --mode;
    }
    return mode;
}
