// SPDX-License-Identifier: GPL-3.0-or-later
// TMainForm: the three window sizes of Options > Size. The item captioned "&Small" is
// MMNormalItem, "&Normal" is MMLargeItem and "&Large" is MMXLargeItem; the handlers follow the
// item names. A screen too small for the size loaded opens the largest that fits, and the window
// is centred on the screen without its title bar or its left edge leaving the usable area.
#include "main_form.h"

#include "T_stakko.h"
#include "es_gradient.h"
#include "image.h"
#include "shape.h"
#include "size_layouts.h"

#include <QAction>
#include <QLabel>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <QWindow>

void TMainForm::MMNormalItemClick()
{
    chooseSizeFromMenu(SmallSize);
}

void TMainForm::MMLargeItemClick()
{
    chooseSizeFromMenu(NormalSize);
}

void TMainForm::MMXLargeItemClick()
{
    chooseSizeFromMenu(LargeSize);
}

void TMainForm::chooseSizeFromMenu(int mode)
{
    // Once the window is on screen, a size chosen is the player's: kept, and stored, as it is.
    m_sizeChosenSinceShown = m_centred;
    m_sizeBeforeFit.reset();
    chooseSize(mode);
}

void TMainForm::wireSizeItems()
{
    using Handler = void (TMainForm::*)();
    const std::array<std::pair<QAction *, Handler>, 3> items {{
        {MMNormalItem, &TMainForm::MMNormalItemClick},
        {MMLargeItem, &TMainForm::MMLargeItemClick},
        {MMXLargeItem, &TMainForm::MMXLargeItemClick},
    }};
    m_sizeItemChecked = MMXLargeItem;
    for (const auto &[action, handler] : items) {
        // Qt ticks the item (and unticks the others) before the handler runs; only the handler
        // sets the marks, so they are put back as it left them first.
        connect(action, &QAction::triggered, this, [this, handler = handler] {
            for (QAction *item : {MMNormalItem, MMLargeItem, MMXLargeItem})
                item->setChecked(item == m_sizeItemChecked);
            (this->*handler)();
        });
    }
}

void TMainForm::chooseSize(int mode)
{
    // The current size chosen again changes nothing.
    if (FSizeMode == mode)
        return;
    const SizeLayout &size = SizeLayouts[mode];

    // The marks and the size.
    const std::array<QAction *, 3> items {MMNormalItem, MMLargeItem, MMXLargeItem};
    m_sizeItemChecked = items[mode];
    for (QAction *item : items)
        item->setChecked(item == m_sizeItemChecked);
    FSizeMode = mode;

    // Client area, side bars, and the window centred at its new size once it has been shown
    // (before that, the first show centres it).
    ClientArea->setFixedSize(size.client);
    placeSideBars();
    layout()->activate();
    if (m_centred)
        centreOnScreen();

    // The playfield repaints its grid at the new cell size; the frame follows.
    STAKKO->SET_SQUARE_DIM(size.cell);
    StakkoShape->resize(size.frame);

    // Labels and signs.
    ScoreTLabel->move(size.scoreTLeft, ScoreTLabel->y());
    LevelTLabel->move(size.levelTLeft, LevelTLabel->y());
    LinesTLabel->move(size.linesTLeft, LinesTLabel->y());
    HSTLabel->move(size.hsTLeft, HSTLabel->y());
    for (QLabel *value : {ScoreLabel, LevelLabel, LinesLabel, HSLabel})
        value->move(size.valueLeft, value->y());
    NextLabel->move(size.next);
    PauseImage->move(size.pause);
    OverImage->move(size.over);

    // The kind on show: the highest visible picture of the current set. When none is
    // visible (the preview was turned back on and no lock has shown a picture since), the new
    // size shows none either.
    const bool previewShown = FNoPreview == 0 && FGameOver != GameStopped;
    int shown = -1;
    if (previewShown)
        for (int k = 0; k < 7; ++k)
            if (!FPreviewImages[k]->isHidden())
                shown = k;

    // The other two sets hidden, the old picture with them; the new set in use.
    const std::array<const std::array<TImage *, 7> *, 3> sets {&PImage, &PImageb, &PImagex};
    for (int other = 0; other < 3; ++other)
        if (other != mode)
            for (TImage *picture : *sets[other])
                picture->hide();
    FPreviewImages = *sets[mode];

    // The same kind shown again in the new size.
    if (previewShown && shown >= 0)
        FPreviewImages[shown]->show();
}

void TMainForm::placeSideBars()
{
    const QSize client = ClientArea->size();
    EsGradientLeft->setGeometry(0, 0, SideBarWidth, client.height());
    EsGradientRight->setGeometry(client.width() - SideBarWidth, 0, SideBarWidth, client.height());
}

void TMainForm::centreOnceFramed()
{
    // A window manager frames the window before it maps it, so the first centring, made when the
    // window was shown, could not count the frame. Once the window is on screen the frame is
    // known: fit and centre again, placing the client area itself, since a position that
    // includes the frame is not reliable while the frame is new. However late a busy desktop
    // maps the window, this waits for it; without a window manager there is no frame and the
    // first centring stands.
    QWindow *window = windowHandle();
    const QMargins margins = window ? window->frameMargins() : QMargins();
    if (margins.isNull())
        return;
    fitToScreen();
    window->setPosition(centredFrame().topLeft() + QPoint(margins.left(), margins.top()));
}

void TMainForm::centreOnScreen()
{
    move(centredFrame().topLeft());
}

QRect TMainForm::centredFrame() const
{
    // The frame keeps its margins; the window's own size is already its new fixed size.
    const QMargins margins = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    QRect frame(QPoint(), minimumSize().grownBy(margins));
    if (const QScreen *screen = this->screen()) {
        // A window taller or wider than the screen keeps its title bar and its left edge on it.
        const QRect available = screen->availableGeometry();
        frame.moveCenter(available.center());
        frame.moveTop(qMax(frame.top(), available.top()));
        frame.moveLeft(qMax(frame.left(), available.left()));
    }
    return frame;
}

void TMainForm::fitToScreen()
{
    // Only the size the window opened in is fitted: a size the player chooses is kept as chosen.
    const QScreen *screen = this->screen();
    if (!screen || m_sizeChosenSinceShown)
        return;
    const int inUse = FSizeMode == SmallSize || FSizeMode == NormalSize ? FSizeMode : LargeSize;
    layout()->activate();
    const int menuBar = minimumSize().height() - ClientArea->height();
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const int fitting
        = LargestFittingSize(inUse, screen->availableGeometry().size(), frame, menuBar);
    if (fitting == inUse)
        return;
    // The size loaded stays the one stored unless the player chooses another.
    if (!m_sizeBeforeFit)
        m_sizeBeforeFit = FSizeMode;
    chooseSize(fitting);
}
