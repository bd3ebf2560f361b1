// SPDX-License-Identifier: GPL-3.0-or-later
// The Options menu's choices of a new game (OptionItems), their handlers on TMainForm, and the
// starting rows of a new game.
#include "shell/option_items.h"

#include "game/starting_rows.h"
#include "playfield/T_stakko.h"
#include "services/sound/sound.h"
#include "shell/main_form.h"
#include "shell/next_piece_pictures.h"
#include "shell/window_menus.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

namespace {
using Handler = OptionItems::Handler;

// Starting Level: MM1 to MM10 in the window's MMLevel, in this order; the level is its index,
// 0 for "&1 Baby".
struct LevelItem
{
    const char *name;
    const char *caption;
    int level;
    Handler handler;
};
const LevelItem StartingLevels[] = {
    //: The starting levels, from the slowest to the fastest, each a joke on how hard it is. The
    //: level's number comes first and is its access key.
    {"MM1", QT_TRANSLATE_NOOP("StartingLevelMenu", "&1 Baby"), 0, &TMainForm::MM1Click},
    {"MM2", QT_TRANSLATE_NOOP("StartingLevelMenu", "&2 Little Fella"), 1, &TMainForm::MM2Click},
    {"MM3", QT_TRANSLATE_NOOP("StartingLevelMenu", "&3 Big Child"), 2, &TMainForm::MM3Click},
    {"MM4", QT_TRANSLATE_NOOP("StartingLevelMenu", "&4 It's Easy"), 3, &TMainForm::MM4Click},
    {"MM5", QT_TRANSLATE_NOOP("StartingLevelMenu", "&5 Never Mind"), 4, &TMainForm::MM5Click},
    {"MM6", QT_TRANSLATE_NOOP("StartingLevelMenu", "&6 I'm Powerful !"), 5, &TMainForm::MM6Click},
    {"MM7", QT_TRANSLATE_NOOP("StartingLevelMenu", "&7 Insanity Coming"), 6, &TMainForm::MM7Click},
    {"MM8", QT_TRANSLATE_NOOP("StartingLevelMenu", "&8 So What ?.."), 7, &TMainForm::MM8Click},
    {"MM9", QT_TRANSLATE_NOOP("StartingLevelMenu", "&9 Madness"), 8, &TMainForm::MM9Click},
    {"MM10", QT_TRANSLATE_NOOP("StartingLevelMenu", "1&0 Sanitarium"), 9, &TMainForm::MM10Click},
};
static_assert(std::size(StartingLevels) == std::tuple_size_v<decltype(TMainForm::MMLevel)>);
static_assert(std::size(StartingLevels) == std::tuple_size_v<decltype(OptionItemSet::levels)>);

// Starting Rows: the number of junk rows a new game starts on. The captions are the numbers
// alone, the same in every language.
struct RowsItem
{
    const char *name;
    const char *caption;
    int rows;
    Handler handler;
};
const RowsItem StartingRows[] = {
    {"MMSR0", "&0", 0, &TMainForm::MMSR0Click},
    {"MMSR1", "&1", 1, &TMainForm::MMSR1Click},
    {"MMSR3", "&3", 3, &TMainForm::MMSR3Click},
    {"MMSR5", "&5", 5, &TMainForm::MMSR5Click},
    {"MMSR7", "&7", 7, &TMainForm::MMSR7Click},
    {"MMSR9", "&9", 9, &TMainForm::MMSR9Click},
};
static_assert(std::size(StartingRows) == std::tuple_size_v<decltype(OptionItemSet::rows)>);

// The row of a table whose field `field` holds `value`, or null.
template<typename Row, std::size_t N, typename Field, typename Value>
const Row *findRow(const Row (&rows)[N], Field Row::*field, const Value &value)
{
    for (const Row &row : rows)
        if (row.*field == value)
            return &row;
    return nullptr;
}
} // namespace

OptionItems::OptionItems(OptionsWindow &window, NextPiecePictures &pictures)
    : m_window(window), m_pictures(pictures)
{
}

OptionItemSet OptionItems::buildItems(QMenu *levels, QMenu *rows)
{
    QObject *context = levels;
    QList<QAction *> levelItems;
    for (std::size_t i = 0; i < std::size(StartingLevels); ++i) {
        const LevelItem &row = StartingLevels[i];
        m_items.levels[i] = AddMenuItem(
            levels, row.name, QCoreApplication::translate("StartingLevelMenu", row.caption));
        QObject::connect(m_items.levels[i], &QAction::triggered, context,
            [this, handler = row.handler] { m_window.runOptionHandler(handler); });
        levelItems << m_items.levels[i];
    }
    MakeRadioItems(context, levelItems);
    m_items.levels[0]->setChecked(true);

    QList<QAction *> rowItems;
    for (std::size_t i = 0; i < std::size(StartingRows); ++i) {
        const RowsItem &row = StartingRows[i];
        m_items.rows[i] = AddMenuItem(rows, row.name, QString::fromLatin1(row.caption));
        QObject::connect(m_items.rows[i], &QAction::triggered, context,
            [this, handler = row.handler] { m_window.runOptionHandler(handler); });
        rowItems << m_items.rows[i];
    }
    MakeRadioItems(context, rowItems);
    return m_items;
}

void OptionItems::chooseLevel(Handler handler)
{
    if (const LevelItem *row = findRow(StartingLevels, &LevelItem::handler, handler)) {
        m_window.optionFields().menuLevel = row->level;
        m_items.levels[std::size_t(row - StartingLevels)]->setChecked(true);
    }
}

void OptionItems::chooseRows(Handler handler)
{
    if (const RowsItem *row = findRow(StartingRows, &RowsItem::handler, handler)) {
        m_window.optionFields().startRows = row->rows;
        m_items.rows[std::size_t(row - StartingRows)]->setChecked(true);
    }
}

void OptionItems::togglePreview()
{
    std::int32_t &noPreview = m_window.optionFields().noPreview;
    if (noPreview != 0) {
        noPreview = 0;
        m_window.previewItem()->setChecked(true);
        // No picture here: the next lock that brings a new kind shows one. Showing it at once
        // would let a player keep the preview's view and the bonus of playing without it by
        // turning the preview off before each lock and on again after it.
    } else {
        noPreview = 1;
        m_window.previewItem()->setChecked(false);
        m_pictures.hide();
    }
}

void OptionItems::toggleSound()
{
    bool &soundOn = m_window.optionFields().soundOn;
    soundOn = !soundOn;
    m_window.soundItem()->setChecked(soundOn);
    if (soundOn)
        PreloadSounds();
}

void OptionItems::markStored()
{
    const OptionFields fields = m_window.optionFields();
    if (fields.soundOn)
        m_window.soundItem()->setChecked(true);
    if (fields.noPreview == 0)
        m_window.previewItem()->setChecked(true);
    if (const RowsItem *row = findRow(StartingRows, &RowsItem::rows, fields.startRows))
        m_items.rows[std::size_t(row - StartingRows)]->setChecked(true);
    if (const LevelItem *row = findRow(StartingLevels, &LevelItem::level, fields.startLevel))
        m_items.levels[std::size_t(row - StartingLevels)]->setChecked(true);
}

OptionFields TMainForm::optionFields()
{
    return {FMenuLevel, FStartLevel, FStartRows, FNoPreview, FSoundOn};
}

void TMainForm::runOptionHandler(OptionsWindow::Handler handler)
{
    (this->*handler)();
}

void TMainForm::MM1Click()
{
    m_options->chooseLevel(&TMainForm::MM1Click);
}
void TMainForm::MM2Click()
{
    m_options->chooseLevel(&TMainForm::MM2Click);
}
void TMainForm::MM3Click()
{
    m_options->chooseLevel(&TMainForm::MM3Click);
}
void TMainForm::MM4Click()
{
    m_options->chooseLevel(&TMainForm::MM4Click);
}
void TMainForm::MM5Click()
{
    m_options->chooseLevel(&TMainForm::MM5Click);
}
void TMainForm::MM6Click()
{
    m_options->chooseLevel(&TMainForm::MM6Click);
}
void TMainForm::MM7Click()
{
    m_options->chooseLevel(&TMainForm::MM7Click);
}
void TMainForm::MM8Click()
{
    m_options->chooseLevel(&TMainForm::MM8Click);
}
void TMainForm::MM9Click()
{
    m_options->chooseLevel(&TMainForm::MM9Click);
}
void TMainForm::MM10Click()
{
    m_options->chooseLevel(&TMainForm::MM10Click);
}

void TMainForm::MMSR0Click()
{
    m_options->chooseRows(&TMainForm::MMSR0Click);
}
void TMainForm::MMSR1Click()
{
    m_options->chooseRows(&TMainForm::MMSR1Click);
}
void TMainForm::MMSR3Click()
{
    m_options->chooseRows(&TMainForm::MMSR3Click);
}
void TMainForm::MMSR5Click()
{
    m_options->chooseRows(&TMainForm::MMSR5Click);
}
void TMainForm::MMSR7Click()
{
    m_options->chooseRows(&TMainForm::MMSR7Click);
}
void TMainForm::MMSR9Click()
{
    m_options->chooseRows(&TMainForm::MMSR9Click);
}

void TMainForm::MMPreviewItemClick()
{
    m_options->togglePreview();
}

void TMainForm::MMSoundItemClick()
{
    m_options->toggleSound();
}

void TMainForm::BuildStartingRows(int count)
{
    for (const CellToSet &cell : buildStartingRowCells(count))
        STAKKO->SET_PIECE(cell.column, cell.row, cell.colour);
}
