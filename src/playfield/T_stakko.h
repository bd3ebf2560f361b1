// SPDX-License-Identifier: GPL-3.0-or-later
// TSTAKKO: the well of coloured cells with its falling piece, the pieces built from the
// catalogue, the moves, turns, locks and line clears, and all drawing of the well and of the
// next-piece box.
//
// A cell is empty exactly when it equals BackGroundColor; there is no other occupancy flag. The
// control draws straight onto a persistent surface as each operation changes the well, and its
// paintEvent only shows that surface.
#pragma once

#include "core/piece_catalogue.h"
#include "widgets/canvas.h"
#include "widgets/tcolor_qt.h"

#include <QImage>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

class NextPieceBox;

// The seven piece colours of kinds 1 to 7 (Catalogue::PieceColours), given twice, so that a
// draw of COLORI[Random(14)] gives each colour with the same chance.
extern const TColor COLORI[2 * Catalogue::KindsInPlay];

enum TBlockType : uint8_t { btNormal, btRound, btButton };

enum DropResult { DropMoved = 0, DropLocked = 1, DropBlocked = 2, DropResting = 3 };

class TSTAKKO : public QWidget
{
    Q_OBJECT

public:
    explicit TSTAKKO(QWidget *AOwner);

    // Catalogue and game start.
    // Rebuilds the piece box as a kind in its base orientation: kinds 1 to 7 in their own colour,
    // 8 to 14 in a colour drawn from COLORI, any other value as kind 15 in a drawn colour. Draws a
    // colour every time.
    void MakeObj(const int kind);
    // Chooses the falling and the next kind, puts the box at column 4, row -2, zeroes
    // NumberOfPieces and lays screen ScreenNumber over the grid as it is.
    void NEW_GAME();
    // The kind of the next piece.
    int GET_PIECE() const { return FNextPiece; }

    // Motion.
    // One step down; at the bottom the piece locks, full rows go and the next piece enters.
    // Returns a DropResult.
    int MOVE_DOWN();
    // One column left or right, when the piece fits there; whether it moved.
    bool MOVE_LEFT();
    bool MOVE_RIGHT();
    // A quarter turn anticlockwise (left) or clockwise (right), when the turned piece fits.
    void ROTATE_LEFT();
    void ROTATE_RIGHT();
    // Drops the piece as far as it fits without locking it; the number of rows it fell.
    int SEND_BOTTOM();
    // Whether the box, placed at (column, row) and moved one step in a direction, fits:
    // 0 down, 1 right, 2 left; any other code tests it where it stands.
    bool CAN_MOVE(const int direction, const int column, const int row) const;
    // Whether box cell (i, j) fits with the box at (column, row): empty box cells always do,
    // walls and floor never, and above the well every place is free.
    bool POSI(int column, int row, int i, int j) const;
    // Turns `box` a quarter when the turned box fits at (column, row): turn code 2 clockwise,
    // any other code anticlockwise. A box that does not fit stays as it was.
    void RUOTA_PEZZO(const int turn, const int column, const int row,
        TColor box[Catalogue::BoxSide][Catalogue::BoxSide]) const;
    // Copies the filled cells of the box, placed at (column, row), into the grid.
    void SALVA_PEZZO(int column, int row);
    // Removes the full rows among row to row + 3 and repaints if any went; how many went.
    int FULL_LINES(int row);

    // Cells from outside.
    // Sets one grid cell and removes its row when that fills it. Row -1 takes the cell on top of
    // the column's cells (the bottom cell of an empty column). Out of range: a message, no change.
    void SET_PIECE(int column, int row, TColor colour);
    // Pushes the grid up one row and brings in a bottom row of `colour` with a hole at `hole`.
    void INSERT_LINE(int hole, TColor colour);
    // 1 + the number of the bottom-most row with no filled cell: 0 when every row holds one, the
    // number of rows on an empty grid. `highlight` outlines each free row in white.
    int GET_FREE_LINES(bool highlight);
    // Lays the cells of screen ScreenNumber over the grid in random colours and repaints.
    void MAKE_SCREEN();
    // Sets one grid cell and draws it, with no check for a full row.
    void P(int column, int row, TColor colour);

    // Drawing.
    // Repaints the whole well from the grid; the falling piece is left out until it next moves.
    void Paint();
    // Draws one cell of the grid in a colour, in the block style of Blocktype.
    void QUADRATO(int column, int row, TColor colour);
    // Draws (show) or erases the falling piece with its box at (column, row).
    void DISEGNA_PEZZO(const int column, const int row, const bool show);
    // Draws the piece box into the next-piece window.
    void SHOW_NEXT();
    // Places the next-piece window at screen position (left, top), shown or not, keeping its
    // size.
    void MOVE_PREVIEW(int left, int top);

    // The published properties. Each setter does the drawing or sizing its value needs.
    int NumberOfPieces() const { return FNumberOfPieces; }
    int NextPiece() const { return FNextPiece; }
    int LastDeletedLine() const { return FLastDeletedLine; }
    TColor BackGroundColor() const { return FBackGroundColor; }
    int ScreenNumber() const { return FScreenNumber; }
    int SquareDimension() const { return FSquareDimension; }
    bool ShowBorderColor() const { return FShowBorderColor; }
    bool ShowFillColor() const { return FShowFillColor; }
    bool ShowNextpiece() const { return FShowNextpiece; }
    int NumberOfType() const { return FNumberOfType; }
    int PreviewSize() const { return FPreviewSize; }
    QString PreviewCaption() const { return FPreviewCaption; }
    TBlockType Blocktype() const { return FBlocktype; }

    void NOT_PIECE_COUNT(int value);
    void SET_NEXT_PIECE(int value);
    void NOT_DELETED_COUNT(int value);
    void SET_BK_COLOR(TColor value);
    void SET_SCREEN(int value);
    void SET_SQUARE_DIM(int value);
    void SET_SIL(bool value);
    void SET_SFC(bool value);
    void SET_SNP(bool value);
    void SET_N_TYPE(int value);
    void SET_P_SIZE(int value);
    void SET_CAPTION(const QString &value);
    void SET_BLOCK_TYPE(TBlockType value);

    // Read-only views of the state, for the game's tools and tests.
    TColor CellAt(int column, int row) const;
    TColor PieceCellAt(int i, int j) const;
    int CurrentPiece() const { return FCurrentPiece; }
    int PieceX() const { return FPieceX; }
    int PieceY() const { return FPieceY; }
    int CellWidth() const { return FCellWidth; }
    int CellHeight() const { return FCellHeight; }
    QWidget *PreviewForm() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The column of the box's left edge where every piece enters the well.
    static constexpr int EntryColumn = 4;
    // The message of a value outside what a setter or a cell operation takes.
    static constexpr char OutOfRangeMessage[] = QT_TR_NOOP("Value out of range...");

    bool filled(TColor c) const { return c != FBackGroundColor; }
    // POSI's rule for any box: whether its cell (i, j) fits with the box at (column, row).
    bool cellFits(const TColor box[Catalogue::BoxSide][Catalogue::BoxSide], int column, int row,
        int i, int j) const;
    // The surface at the control's size, with the whole well drawn on it if that is due.
    void syncSurface();
    void drawWell();
    void markDirty(const QRect &rect);
    bool lockOut() const;

    QString FPreviewCaption;
    NextPieceBox *FPreviewForm = nullptr;
    int FPreviewSize = 0;
    int FCurrentPiece = 0;
    int FNextPiece = 0;
    int FNumberOfType = 0;
    bool FShowNextpiece = false;
    bool FShowBorderColor = false;
    bool FShowFillColor = false;
    int FNumberOfPieces = 0;
    int FCellWidth = 0;
    int FCellHeight = 0;
    int FScreenNumber = 0;
    int FLastDeletedLine = 0;
    int FSquareDimension = 0;
    int FPieceX = 0;
    int FPieceY = 0;
    std::array<std::array<TColor, Catalogue::WellRows>, Catalogue::WellColumns> FGrid {};
    TColor FPieceCells[Catalogue::BoxSide][Catalogue::BoxSide] {};
    TColor FBackGroundColor = clBlack;
    TBlockType FBlocktype = btNormal;

    // The surface the well is drawn on, and the drawing state over it.
    QImage FSurface;
    QSize FSurfaceSize {-1, -1}; // the control's size the surface was made for
    TCanvas FCanvas;
    bool FBatching = false; // inside Paint: one update for the whole control at the end
    bool FPaintPending = false; // a full repaint is due at the next paint cycle
    bool FWellDue = false; // the whole well is to be drawn before the surface is shown or drawn on
    bool FInPaintEvent = false;
};
