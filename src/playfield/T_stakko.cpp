// SPDX-License-Identifier: GPL-3.0-or-later
// TSTAKKO: construction, the piece catalogue, game start and the published properties.
#include "playfield/T_stakko.h"

#include "core/random.h"
#include "playfield/next_piece_box.h"
#include "widgets/message_box.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

using namespace Catalogue;

const TColor COLORI[2 * KindsInPlay]
    = {PieceColours[0], PieceColours[1], PieceColours[2], PieceColours[3], PieceColours[4],
        PieceColours[5], PieceColours[6], PieceColours[0], PieceColours[1], PieceColours[2],
        PieceColours[3], PieceColours[4], PieceColours[5], PieceColours[6]};
// The initializer names indices 0 to 6 explicitly, so another number of kinds in play stops the
// build here instead of leaving the table misfilled.
static_assert(KindsInPlay == 7, "COLORI lists each piece colour twice");

namespace {
// Only marked for translation under the TSTAKKO context; each use passes it through tr().
constexpr char ReadOnlyMessage[] = QT_TRANSLATE_NOOP("TSTAKKO", "This is a Read-Only Property...");
} // namespace

TSTAKKO::TSTAKKO(QWidget *AOwner) : QWidget(AOwner)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    FCanvas.setSurface(&FSurface);
    // Every drawing call on the canvas reports the rectangle it changed, and markDirty decides
    // when that reaches the screen.
    FCanvas.setDirtyHandler([this](const QRect &r) { markDirty(r); });

    FCurrentPiece = 1;
    FNextPiece = 1;
    FNumberOfType = 8;
    FSquareDimension = 15;
    // One cell short of the well each way, until SquareDimension is next set.
    resize((WellColumns - 1) * FSquareDimension, (WellRows - 1) * FSquareDimension);
    FBackGroundColor = clBlack;
    FBlocktype = btNormal;
    for (auto &column : FGrid)
        column.fill(FBackGroundColor);
    FNumberOfPieces = 0;
    FScreenNumber = 0;

    // Created before SET_P_SIZE, which resizes it; FPreviewSize is still 0, so 40 passes the check
    // and the window becomes BoxSide × 40 pixels square.
    FPreviewForm = new NextPieceBox(this, FBackGroundColor);
    SET_P_SIZE(40);
    FPreviewForm->setWindowTitle(tr("Next"));
}

QWidget *TSTAKKO::PreviewForm() const
{
    return FPreviewForm;
}

// Outside the well it reads as an empty cell instead of failing.
TColor TSTAKKO::CellAt(int column, int row) const
{
    if (column < 0 || column >= WellColumns || row < 0 || row >= WellRows)
        return FBackGroundColor;
    return FGrid[column][row];
}

TColor TSTAKKO::PieceCellAt(int i, int j) const
{
    if (i < 0 || i >= BoxSide || j < 0 || j >= BoxSide)
        return FBackGroundColor;
    return FPieceCells[i][j];
}

void TSTAKKO::MakeObj(const int kind)
{
    // The colour is drawn before the kind is looked at, so every call uses one random draw
    // whatever the kind.
    const TColor drawn = COLORI[Random(int(std::size(COLORI)))];
    for (auto &column : FPieceCells)
        std::fill(std::begin(column), std::end(column), FBackGroundColor);
    // Kind 0 or 20 becomes LastKind, as does LastKind itself.
    const int shape = (kind >= 1 && kind < LastKind) ? kind : LastKind;
    // Kind 3 gets PieceColours[2]; kind 9 gets the drawn colour.
    const TColor colour = shape <= KindsInPlay ? PieceColours[shape - 1] : drawn;
    for (int j = 0; j < BoxSide; ++j)
        for (int i = 0; i < BoxSide; ++i)
            if (IsFilled(shape, i, j))
                FPieceCells[i][j] = colour;
}

void TSTAKKO::NEW_GAME()
{
    FPieceX = EntryColumn;
    FPieceY = -2;
    FCurrentPiece = 1 + Random(FNumberOfType - 1);
    FNextPiece = 1 + Random(FNumberOfType - 1);
    // The piece box is shared: it is first built as the next piece for the preview, then rebuilt
    // below as the falling piece. The order matters, because the box must end up holding the
    // falling piece.
    if (FShowNextpiece) {
        MakeObj(FNextPiece);
        SHOW_NEXT();
    }
    MakeObj(FCurrentPiece);
    FNumberOfPieces = 0;
    MAKE_SCREEN();
}

// The value is never stored; a different one only brings the message.
void TSTAKKO::NOT_PIECE_COUNT(int value)
{
    if (value != FNumberOfPieces)
        ShowMessage(tr(ReadOnlyMessage));
}

void TSTAKKO::NOT_DELETED_COUNT(int value)
{
    if (value != FLastDeletedLine)
        ShowMessage(tr(ReadOnlyMessage));
}

void TSTAKKO::SET_NEXT_PIECE(int value)
{
    if (value < 1 || value > LastKind) {
        ShowMessage(tr("There is only 15 [1..15] kind of pieces...") + QString::number(value));
        return;
    }
    if (value == FNextPiece)
        return;
    FNextPiece = value;
    if (FShowNextpiece) {
        MakeObj(value);
        SHOW_NEXT();
    }
    // Restores the box to the falling piece after it was used for the preview.
    MakeObj(FCurrentPiece);
}

void TSTAKKO::SET_N_TYPE(int value)
{
    // Random kinds are 1 to value - 1: at least the kinds in play, at most all but the last.
    if (value < KindsInPlay + 1 || value > LastKind) {
        ShowMessage(tr(OutOfRangeMessage));
        return;
    }
    FNumberOfType = value;
}

void TSTAKKO::SET_SCREEN(int value)
{
    // The generator is reseeded before the range check, so even a rejected value reseeds it.
    Randomize();
    if (value < 0 || value > 5) {
        ShowMessage(tr(OutOfRangeMessage));
        return;
    }
    FScreenNumber = value;
    FCanvas.setPenColour(FBackGroundColor);
    FCanvas.setBrushColour(FBackGroundColor);
    syncSurface();
    // Blanks the whole control on the surface before the grid is emptied and the screen laid over
    // it.
    FCanvas.Rectangle(0, 0, width(), height());
    for (auto &column : FGrid)
        column.fill(FBackGroundColor);
    MAKE_SCREEN();
}

void TSTAKKO::SET_BK_COLOR(TColor value)
{
    if (value == FBackGroundColor)
        return;
    // Empty cells are those equal to the background, so they are recoloured to stay empty; this
    // must happen while FBackGroundColor still holds the old colour. A filled cell already in the
    // new colour counts as empty afterwards.
    for (auto &column : FGrid)
        std::replace(column.begin(), column.end(), FBackGroundColor, value);
    for (auto &column : FPieceCells)
        std::replace(std::begin(column), std::end(column), FBackGroundColor, value);
    FBackGroundColor = value;
    Paint();
}

void TSTAKKO::SET_SQUARE_DIM(int value)
{
    // The value is stored unchecked; a negative size clamps to 0. With 15 the control becomes
    // WellColumns × 15 by WellRows × 15.
    FSquareDimension = value;
    // Sizes beyond what a widget can take are clamped rather than overflowed.
    auto side = [](long long cells, int v) {
        return int(std::clamp(cells * v, 0LL, (long long)QWIDGETSIZE_MAX));
    };
    resize(side(WellColumns, value), side(WellRows, value));
}

void TSTAKKO::SET_SIL(bool value)
{
    FShowBorderColor = value;
    // Border and fill are never both off; turning one off turns the other on.
    if (!value)
        FShowFillColor = true;
    Paint();
}

void TSTAKKO::SET_SFC(bool value)
{
    FShowFillColor = value;
    if (!value)
        FShowBorderColor = true;
    // Unlike SET_SIL, the repaint is left to the next paint cycle.
    FPaintPending = true;
    update();
}

void TSTAKKO::SET_SNP(bool value)
{
    FShowNextpiece = value;
    if (value)
        FPreviewForm->show();
    else
        FPreviewForm->close();
}

void TSTAKKO::SET_P_SIZE(int value)
{
    // Sizes of 2 or less and an unchanged value are ignored.
    if (value <= 2 || value == FPreviewSize)
        return;
    FPreviewSize = value;
    const int side = int(std::min((long long)BoxSide * value, (long long)QWIDGETSIZE_MAX));
    FPreviewForm->resize(side, side);
}

void TSTAKKO::SET_CAPTION(const QString &value)
{
    FPreviewCaption = value;
    FPreviewForm->setWindowTitle(value);
}

void TSTAKKO::SET_BLOCK_TYPE(TBlockType value)
{
    FBlocktype = value;
    Paint();
}

void TSTAKKO::MOVE_PREVIEW(int left, int top)
{
    FPreviewForm->move(FPreviewForm->x(), top);
    FPreviewForm->move(left, top);
}
