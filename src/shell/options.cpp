// TMainForm: the Options menu (starting level, starting rows, preview, sound), the starting rows
// of a new game, and the menu marks set from the stored options at start-up.
#include "main_form.h"

#include "T_stakko.h"
#include "picture_image.h"
#include "starting_rows.h"

#include <QAction>
#include <QLabel>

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
    for (QAction *item : {MMSR0, MMSR1, MMSR3, MMSR5, MMSR7, MMSR9})
        if (item->objectName() == QStringLiteral("MMSR%1").arg(rows))
            item->setChecked(true);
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
        for (int k = 0; k < 7; ++k) {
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
    HSLabel->setText(QString::number(HighScoreTable.Scores[0]));
    if (FSoundOn)
        MMSoundItem->setChecked(true);
    if (FNoPreview == 0)
        MMPreviewItem->setChecked(true);
    for (QAction *item : {MMSR0, MMSR1, MMSR3, MMSR5, MMSR7, MMSR9})
        if (item->objectName() == QStringLiteral("MMSR%1").arg(FStartRows))
            item->setChecked(true);
    if (FStartLevel >= 0 && FStartLevel <= 9)
        MMLevel[FStartLevel]->setChecked(true);
}
