// SPDX-License-Identifier: GPL-3.0-or-later
// The components beside the well whose places change with the window's size, as the tables the
// layout builds them from and the sizes move them by.
#pragma once

#include "core/size_layouts.h"
#include "shell/main_form.h"

#include <QtGlobal>
#include <array>

// A heading beside the well with the number under it.
struct HeadingRow
{
    QLabel *TMainForm::*heading;
    ValueLabel *TMainForm::*value;
    const char *headingName;
    const char *valueName;
    const char *caption; // translated in the context "TMainForm", as is the description
    int top; // of the heading; its number stands ValueDrop pixels lower
    int width; // of the heading
    int SizeLayout::*left; // of the heading, in each size; the numbers' is valueLeft
    const char *description; // of the number, for assistive technology
};

inline constexpr int ValueDrop = 24;
inline constexpr LayoutSize ValueSize {81, 16};
inline constexpr int HeadingHeight = 16;

inline constexpr std::array<HeadingRow, 4> Headings {{
    {&TMainForm::ScoreTLabel, &TMainForm::ScoreLabel, "ScoreTLabel", "ScoreLabel",
        //: The headings beside the well each have a fixed width, about that of the English
        //: word in the game's bold font: a longer word is cut off.
        QT_TRANSLATE_NOOP("TMainForm", "Score"), 8, 37, &SizeLayout::scoreTLeft,
        QT_TRANSLATE_NOOP("TMainForm", "Points scored in this game")},
    {&TMainForm::LevelTLabel, &TMainForm::LevelLabel, "LevelTLabel", "LevelLabel",
        QT_TRANSLATE_NOOP("TMainForm", "Level"), 64, 34, &SizeLayout::levelTLeft,
        QT_TRANSLATE_NOOP(
            "TMainForm", "Level of this game, 1 to 10: the higher, the faster the pieces fall")},
    {&TMainForm::LinesTLabel, &TMainForm::LinesLabel, "LinesTLabel", "LinesLabel",
        QT_TRANSLATE_NOOP("TMainForm", "Lines"), 120, 33, &SizeLayout::linesTLeft,
        QT_TRANSLATE_NOOP("TMainForm", "Rows cleared in this game")},
    {&TMainForm::HSTLabel, &TMainForm::HSLabel, "HSTLabel", "HSLabel",
        QT_TRANSLATE_NOOP("TMainForm", "High Score"), 176, 69, &SizeLayout::hsTLeft,
        QT_TRANSLATE_NOOP("TMainForm", "Best score in the table of the ten best games")},
}};

// The signs over the well: the game-over and the pause pictures.
struct SignRow
{
    TImage *TMainForm::*sign;
    const char *name;
    const char *resource;
    LayoutPoint SizeLayout::*place;
    LayoutSize size;
    const char *accessibleName; // translated in the context "TMainForm", as is the description
    const char *description;
};

inline constexpr std::array<SignRow, 2> Signs {{
    {&TMainForm::OverImage, "OverImage", ":/pictures/over.png", &SizeLayout::over, {67, 42},
        QT_TRANSLATE_NOOP("TMainForm", "Game Over"),
        QT_TRANSLATE_NOOP("TMainForm", "The game has ended: F2 starts a new one")},
    {&TMainForm::PauseImage, "PauseImage", ":/pictures/pause.png", &SizeLayout::pause, {86, 18},
        QT_TRANSLATE_NOOP("TMainForm", "Paused"),
        QT_TRANSLATE_NOOP("TMainForm", "The game is paused: F3 goes on")},
}};
