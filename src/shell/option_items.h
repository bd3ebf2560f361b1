// SPDX-License-Identifier: GPL-3.0-or-later
// OptionItems: the window's room for the Options menu's choices of a new game. The starting
// levels and the starting rows are each one table (the item's name, caption and value) that
// builds the items and answers their handlers; with them the preview and sound switches, and the
// marks that show the options as loaded.
#pragma once

class QAction;
class TMainForm;
class NextPiecePictures;

class OptionItems
{
public:
    using Handler = void (TMainForm::*)();

    OptionItems(TMainForm &window, NextPiecePictures &pictures);

    // The items of Starting Level (MM1 .. MM10, the first marked) and Starting Rows (MMSR0 ..
    // MMSR9), each connected to its handler.
    void buildItems();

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
    TMainForm &m_window;
    NextPiecePictures &m_pictures;
};
