// TSTAKKO: construction, the piece catalogue, game start and the published properties.
#include "T_stakko.h"

#include "message_box.h"
#include "next_piece_box.h"
#include "random.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

const TColor COLORI[14] = {0xAFAF00, 0x09AFAF, 0xAF00AF, 0x0000AF, 0x00AF00, 0xAF0000, 0xAFAFAF,
    0xAFAF00, 0x09AFAF, 0xAF00AF, 0x0000AF, 0x00AF00, 0xAF0000, 0xAFAFAF};

namespace {
const QString ReadOnlyMessage = QStringLiteral("This is a Read-Only Property...");
const QString OutOfRangeMessage = QStringLiteral("Value out of range...");

// Each kind as four rows of the 4 x 4 box, top row first ('X' filled).
constexpr const char *Catalogue[16][4] = {
    {"....", "....", "....", "...."}, // unused: kind 0 builds kind 15
    {"....", ".XX.", ".XX.", "...."}, // 1 square
    {".X..", ".X..", ".XX.", "...."}, // 2 L
    {"..X.", "..X.", ".XX.", "...."}, // 3 J
    {".X..", ".X..", ".X..", ".X.."}, // 4 bar
    {"....", "XX..", ".XX.", "...."}, // 5 Z
    {"....", ".XX.", "XX..", "...."}, // 6 S
    {"....", ".X..", "XXX.", "...."}, // 7 T
    {"....", "X.X.", "XXX.", "...."}, // 8 U
    {"....", "X.X.", "XXX.", "X.X."}, // 9 H
    {"....", "X.X.", "XXX.", ".X.."}, // 10
    {"X.X.", "X.X.", "X.X.", "X.X."}, // 11 two bars
    {"XXXX", "X..X", "X..X", "XXXX"}, // 12 frame
    {"....", ".X..", "XXX.", ".X.."}, // 13 plus
    {"....", "X.X.", ".X..", "X.X."}, // 14 diagonal cross
    {"X.X.", "...X", "X...", ".X.X"}, // 15 scattered
};
} // namespace

TSTAKKO::TSTAKKO(QWidget *AOwner) : QWidget(AOwner)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    FCanvas.setSurface(&FSurface);
    FCanvas.setDirtyHandler([this](const QRect &r) { markDirty(r); });

    FCurrentPiece = 1;
    FNextPiece = 1;
    FNumberOfType = 8;
    FSquareDimension = 15;
    resize(9 * FSquareDimension, 19 * FSquareDimension);
    FBackGroundColor = clBlack;
    FBlocktype = btNormal;
    for (auto &column : FGrid)
        column.fill(FBackGroundColor);
    FNumberOfPieces = 0;
    FScreenNumber = 0;

    FPreviewForm = new TNextPieceBox(this, FBackGroundColor);
    SET_P_SIZE(40);
    FPreviewForm->setWindowTitle(QStringLiteral("Next"));
}

QWidget *TSTAKKO::PreviewForm() const
{
    return FPreviewForm;
}

TColor TSTAKKO::CellAt(int column, int row) const
{
    if (column < 0 || column > 9 || row < 0 || row > 19)
        return FBackGroundColor;
    return FGrid[column][row];
}

TColor TSTAKKO::PieceCellAt(int i, int j) const
{
    if (i < 0 || i > 3 || j < 0 || j > 3)
        return FBackGroundColor;
    return FPieceCells[i][j];
}

void TSTAKKO::MakeObj(const int kind)
{
    const TColor drawn = COLORI[Random(14)];
    for (auto &column : FPieceCells)
        std::fill(std::begin(column), std::end(column), FBackGroundColor);
    const int shape = (kind >= 1 && kind <= 14) ? kind : 15;
    const TColor colour = shape <= 7 ? COLORI[shape - 1] : drawn;
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
            if (Catalogue[shape][j][i] == 'X')
                FPieceCells[i][j] = colour;
}

void TSTAKKO::NEW_GAME()
{
    FPieceX = 4;
    FPieceY = -2;
    FCurrentPiece = 1 + Random(FNumberOfType - 1);
    FNextPiece = 1 + Random(FNumberOfType - 1);
    if (FShowNextpiece) {
        MakeObj(FNextPiece);
        SHOW_NEXT();
    }
    MakeObj(FCurrentPiece);
    FNumberOfPieces = 0;
    MAKE_SCREEN();
}

void TSTAKKO::NOT_PIECE_COUNT(int value)
{
    if (value != FNumberOfPieces)
        ShowMessage(ReadOnlyMessage);
}

void TSTAKKO::NOT_DELETED_COUNT(int value)
{
    if (value != FLastDeletedLine)
        ShowMessage(ReadOnlyMessage);
}

void TSTAKKO::SET_NEXT_PIECE(int value)
{
    if (value < 1 || value > 15) {
        ShowMessage(
            QStringLiteral("There is only 15 [1..15] kind of pieces...") + QString::number(value));
        return;
    }
    if (value == FNextPiece)
        return;
    FNextPiece = value;
    if (FShowNextpiece) {
        MakeObj(value);
        SHOW_NEXT();
    }
    MakeObj(FCurrentPiece);
}

void TSTAKKO::SET_N_TYPE(int value)
{
    if (value < 8 || value > 15) {
        ShowMessage(OutOfRangeMessage);
        return;
    }
    FNumberOfType = value;
}

void TSTAKKO::SET_SCREEN(int value)
{
    Randomize();
    if (value < 0 || value > 5) {
        ShowMessage(OutOfRangeMessage);
        return;
    }
    FScreenNumber = value;
    FCanvas.setPenColor(FBackGroundColor);
    FCanvas.setBrushColor(FBackGroundColor);
    syncSurface();
    FCanvas.Rectangle(0, 0, width(), height());
    for (auto &column : FGrid)
        column.fill(FBackGroundColor);
    MAKE_SCREEN();
}

void TSTAKKO::SET_BK_COLOR(TColor value)
{
    if (value == FBackGroundColor)
        return;
    for (auto &column : FGrid)
        std::replace(column.begin(), column.end(), FBackGroundColor, value);
    for (auto &column : FPieceCells)
        std::replace(std::begin(column), std::end(column), FBackGroundColor, value);
    FBackGroundColor = value;
    Paint();
}

void TSTAKKO::SET_SQUARE_DIM(int value)
{
    FSquareDimension = value;
    // Sizes beyond what a widget can take are clamped rather than overflowed.
    auto side = [](long long cells, int v) {
        return int(std::clamp(cells * v, 0LL, (long long)QWIDGETSIZE_MAX));
    };
    resize(side(10, value), side(20, value));
}

void TSTAKKO::SET_SIL(bool value)
{
    FShowBorderColor = value;
    if (!value)
        FShowFillColor = true;
    Paint();
}

void TSTAKKO::SET_SFC(bool value)
{
    FShowFillColor = value;
    if (!value)
        FShowBorderColor = true;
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
    if (value <= 2 || value == FPreviewSize)
        return;
    FPreviewSize = value;
    const int side = int(std::min(4LL * value, (long long)QWIDGETSIZE_MAX));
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
