// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's three sizes: what each one sets in the layout, with the cell of the well and
// of the next-piece pictures. Places are client coordinates in pixels; everything not listed
// keeps its place in every size. Free of Qt, as the asset generator draws the pictures at these
// cells; assets/CMakeLists.txt reads the `.cell` lines below for the names of those pictures.
#pragma once

#include "core/piece_catalogue.h"

#include <array>

enum SizeMode : int { SmallSize = 0, NormalSize = 1, LargeSize = 2 };

// The size of the first run. The window is built in it, before any stored size applies.
inline constexpr SizeMode FirstRunSize = LargeSize;

struct LayoutPoint
{
    int x, y;
};

struct LayoutSize
{
    int width, height;
};

struct SizeLayout
{
    LayoutSize client; // the client area; the side bars are as tall
    int cell; // SquareDimension of the playfield, and the cell of the next-piece pictures
    LayoutSize frame; // StakkoShape
    int scoreTLeft, levelTLeft, linesTLeft, hsTLeft;
    int valueLeft; // ScoreLabel, LevelLabel, LinesLabel and HSLabel
    LayoutPoint next; // NextLabel
    LayoutPoint pause; // PauseImage
    LayoutPoint over; // OverImage
    // The next-piece pictures of the size, kinds 1 to 7: PImage1 to PImage7 with this suffix,
    // and where each stands.
    const char *pictureSuffix;
    std::array<LayoutPoint, Catalogue::KindsInPlay> pictures;
};

// Indexed by SizeMode.
inline constexpr std::array<SizeLayout, 3> SizeLayouts {{
    {
        .client = {336, 412},
        .cell = 20,
        .frame = {204, 397},
        .scoreTLeft = 277,
        .levelTLeft = 280,
        .linesTLeft = 281,
        .hsTLeft = 245,
        .valueLeft = 233,
        .next = {269, 232},
        .pause = {243, 364},
        .over = {252, 352},
        .pictureSuffix = "",
        .pictures
        = {{{264, 272}, {264, 264}, {264, 264}, {273, 256}, {254, 272}, {254, 272}, {254, 272}}},
    },
    {
        .client = {386, 512},
        .cell = 25,
        .frame = {254, 497},
        .scoreTLeft = 327,
        .levelTLeft = 330,
        .linesTLeft = 331,
        .hsTLeft = 295,
        .valueLeft = 283,
        .next = {319, 322},
        .pause = {293, 464},
        .over = {302, 452},
        .pictureSuffix = "b",
        .pictures
        = {{{308, 360}, {308, 348}, {308, 348}, {320, 335}, {295, 360}, {295, 360}, {295, 360}}},
    },
    {
        .client = {589, 812},
        .cell = 40,
        .frame = {404, 797},
        .scoreTLeft = 529,
        .levelTLeft = 532,
        .linesTLeft = 533,
        .hsTLeft = 497,
        .valueLeft = 485,
        .next = {495, 517},
        .pause = {466, 764},
        .over = {476, 752},
        .pictureSuffix = "x",
        .pictures
        = {{{467, 594}, {488, 554}, {448, 554}, {488, 554}, {448, 594}, {448, 594}, {448, 594}}},
    },
}};

// Every size, in the order of SizeLayouts: each walk over the sizes goes through it.
inline constexpr auto AllSizes = [] {
    std::array<SizeMode, SizeLayouts.size()> sizes {};
    for (std::size_t i = 0; i < sizes.size(); ++i)
        sizes[i] = SizeMode(i);
    return sizes;
}();

// The playfield and its frame stand at these places in every size.
inline constexpr LayoutPoint PlayfieldPlace {30, 0};
inline constexpr LayoutPoint FramePlace {28, 5};
// Width of each side bar.
inline constexpr int SideBarWidth = 28;
