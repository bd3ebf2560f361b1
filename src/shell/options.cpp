// SPDX-License-Identifier: GPL-3.0-or-later
// TMainForm: the Options menu (starting level, starting rows, preview, sound), the starting rows
// of a new game, and the menu marks set from the stored options at start-up.
#include "main_form.h"

#include "T_stakko.h"
#include "image.h"
#include "sound.h"
#include "starting_rows.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>

namespace {
// Marks the Starting Rows item of that many rows; with no such item the marks stay as they are.
void markStartRows(const TMainForm &form, int rows)
{
    for (QAction *item : form.MMSR0->actionGroup()->actions())
        if (item->data().toInt() == rows)
            item->setChecked(true);
}
} // namespace

void TMainForm::chooseStartLevel(int index)
{
    FMenuLevel = index;
    MMLevel[index]->setChecked(true);
}

void TMainForm::MM1Click()
{
    chooseStartLevel(0);
}
void TMainForm::MM2Click()
{
    chooseStartLevel(1);
}
void TMainForm::MM3Click()
{
    chooseStartLevel(2);
}
void TMainForm::MM4Click()
{
    chooseStartLevel(3);
}
void TMainForm::MM5Click()
{
    chooseStartLevel(4);
}
void TMainForm::MM6Click()
{
    chooseStartLevel(5);
}
void TMainForm::MM7Click()
{
    chooseStartLevel(6);
}
void TMainForm::MM8Click()
{
    chooseStartLevel(7);
}
void TMainForm::MM9Click()
{
    chooseStartLevel(8);
}
void TMainForm::MM10Click()
{
    chooseStartLevel(9);
}

void TMainForm::chooseStartRows(int rows)
{
    FStartRows = rows;
    markStartRows(*this, rows);
}

void TMainForm::MMSR0Click()
{
    chooseStartRows(0);
}
void TMainForm::MMSR1Click()
{
    chooseStartRows(1);
}
void TMainForm::MMSR3Click()
{
    chooseStartRows(3);
}
void TMainForm::MMSR5Click()
{
    chooseStartRows(5);
}
void TMainForm::MMSR7Click()
{
    chooseStartRows(7);
}
void TMainForm::MMSR9Click()
{
    chooseStartRows(9);
}

void TMainForm::MMPreviewItemClick()
{
    if (FNoPreview != 0) {
        FNoPreview = 0;
        MMPreviewItem->setChecked(true);
        // No picture here: the next lock that brings a new kind shows one. Showing it at once
        // would let a player keep the preview's view and the bonus of playing without it by
        // turning the preview off before each lock and on again after it.
    } else {
        FNoPreview = 1;
        MMPreviewItem->setChecked(false);
        for (std::size_t k = 0; k < PImage.size(); ++k) {
            PImage[k]->hide();
            PImageb[k]->hide();
            PImagex[k]->hide();
        }
    }
}

void TMainForm::MMSoundItemClick()
{
    FSoundOn = !FSoundOn;
    MMSoundItem->setChecked(FSoundOn);
    if (FSoundOn)
        PreloadSounds();
}

void TMainForm::BuildStartingRows(int count)
{
    for (const CellToSet &cell : buildStartingRowCells(count))
        STAKKO->SET_PIECE(cell.column, cell.row, cell.colour);
}

void TMainForm::applyStoredOptions()
{
    if (FTrayOn)
        MMToTrayItem->setChecked(true);
    FMenuLevel = FStartLevel;
    HSLabel->setText(BestScoreText(HighScoreTable));
    if (FSoundOn)
        MMSoundItem->setChecked(true);
    if (FNoPreview == 0)
        MMPreviewItem->setChecked(true);
    markStartRows(*this, FStartRows);
    if (FStartLevel >= 0 && FStartLevel <= 9)
        MMLevel[FStartLevel]->setChecked(true);
}
