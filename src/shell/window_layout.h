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
// The heading over the next piece: its English word's box, in each size at SizeLayout::next.
inline constexpr int NextWidth = 29;
//: The heading over the next piece. It has the same width as the headings beside the well
//: (81 pixels in the game's bold font), centred over the piece.
inline constexpr const char *NextCaption = QT_TRANSLATE_NOOP("TMainForm", "Next");

// A heading's place and alignment in a layout. The English words keep their own boxes, left
// aligned, each word ending on its number's right edge; a translation takes the number's whole
// column and is right aligned in it, so that it ends where the number ends whatever its length.
void PlaceHeading(QLabel *heading, const HeadingRow &row, const SizeLayout &layout);
// The heading over the next piece has no number: a translation takes a box as wide as the
// numbers' column, centred where the English word's box is (over the piece), its word centred.
void PlaceNextHeading(QLabel *heading, const SizeLayout &layout);

inline constexpr std::array<HeadingRow, 4> Headings {{
    {&TMainForm::ScoreTLabel, &TMainForm::ScoreLabel, "ScoreTLabel", "ScoreLabel",
        //: The headings beside the well each stand over their number and end where it ends:
        //: the number's column, 81 pixels in the game's bold font, is their width. Use the
        //: full words where they fit, and the same form (full words, or abbreviations all
        //: with their full stop) for the four headings and "Next".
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
    // Translated in the context "TMainForm", as is the description; the sign's picture shows
    // the words of its translation.
    const char *accessibleName;
    const char *description;
};

inline constexpr std::array<SignRow, 2> Signs {{
    {&TMainForm::OverImage, "OverImage", ":/pictures/over.png", &SizeLayout::over, {67, 42},
        //: The sign over the well when a game ends, and its name for a screen reader. The
        //: sign's picture shows these words on two lines (split at the space that makes the
        //: longer line shortest), the letters as large as the sign's room allows.
        QT_TRANSLATE_NOOP("TMainForm", "Game Over"),
        QT_TRANSLATE_NOOP("TMainForm", "The game has ended: F2 starts a new one")},
    {&TMainForm::PauseImage, "PauseImage", ":/pictures/pause.png", &SizeLayout::pause, {86, 18},
        //: The sign over the well while a game is paused, and its name for a screen reader,
        //: shown on one line: a short word keeps its letters large.
        QT_TRANSLATE_NOOP("TMainForm", "Paused"),
        QT_TRANSLATE_NOOP("TMainForm", "The game is paused: F3 goes on")},
}};

// The sign's picture in a language ("de", "pt_BR"; "" for English): the asset generator draws
// each language's signs with the translations of their names (over_de.png); English where the
// language has none.
QString SignResource(const SignRow &row, const QString &language);
