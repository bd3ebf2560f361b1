// SPDX-License-Identifier: GPL-3.0-or-later
// OptionItems: the window's room for the Options menu's choices of a new game. The starting
// levels and the starting rows are each one table (the item's name, caption and value) that
// builds the items and answers their handlers; with them the preview and sound switches, and the
// marks that show the options as loaded.
#pragma once

#include <array>
#include <cstdint>

class QAction;
class QMenu;
class TMainForm;
class NextPiecePictures;

// The window's fields of the options, which the store also loads and saves.
struct OptionFields
{
    std::int32_t &menuLevel; // FMenuLevel: the level the next game starts at
    std::int32_t &startLevel; // FStartLevel: the level as loaded
    std::int32_t &startRows; // FStartRows
    std::int32_t &noPreview; // FNoPreview
    bool &soundOn; // FSoundOn
};

// The items OptionItems builds, in the order of their tables: MM1 .. MM10, and MMSR0, MMSR1,
// MMSR3, MMSR5, MMSR7, MMSR9.
struct OptionItemSet
{
    std::array<QAction *, 10> levels {};
    std::array<QAction *, 6> rows {};
};

// What OptionItems needs of the window. TMainForm is one; a test can make another.
class OptionsWindow
{
public:
    using Handler = void (TMainForm::*)();

    virtual OptionFields optionFields() = 0;
    // The switches' items: Piece Preview and Sound.
    virtual QAction *previewItem() = 0;
    virtual QAction *soundItem() = 0;
    // An item's handler, which the item runs when chosen.
    virtual void runOptionHandler(Handler handler) = 0;

protected:
    ~OptionsWindow() = default;
};

class OptionItems
{
public:
    using Handler = OptionsWindow::Handler;

    OptionItems(OptionsWindow &window, NextPiecePictures &pictures);

    // The items of Starting Level (in `levels`, the first marked) and Starting Rows (in `rows`),
    // each connected to its handler.
    OptionItemSet buildItems(QMenu *levels, QMenu *rows);

    // The level or number of rows of the item whose handler this is becomes the choice for the
    // next game, and its item is marked.
    void chooseLevel(Handler handler);
    void chooseRows(Handler handler);

    // Preview and sound on or off.
    void togglePreview();
    void toggleSound();

    // The marks of the options as loaded: sound, preview, starting rows and level. A stored
    // value that no item has leaves those marks as they are.
    void markStored();

private:
    OptionsWindow &m_window;
    NextPiecePictures &m_pictures;
    OptionItemSet m_items;
};
