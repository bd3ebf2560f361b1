// TSTAKKO: the well of 10 x 20 coloured cells with its falling piece, the piece catalogue, the
// moves, turns, locks and line clears, and all drawing of the well and of the next-piece box.
//
// A cell is empty exactly when it equals BackGroundColor; there is no other occupancy flag. The
// control draws straight onto a persistent surface as each operation changes the well, and its
// paintEvent only shows that surface.
#pragma once

#include "canvas.h"
#include "colors.h"

#include <QImage>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>

class TNextPieceBox;

// The seven piece colours of kinds 1 to 7, given twice.
extern const TColor COLORI[14];

enum TBlockType : uint8_t { btNormal, btRound, btButton };

enum DropResult { DropMoved = 0, DropLocked = 1, DropBlocked = 2, DropResting = 3 };

class TSTAKKO : public QWidget
{
    Q_OBJECT

public:
    explicit TSTAKKO(QWidget *AOwner);

    // Catalogue and game start.
    void MakeObj(const int kind);
    void NEW_GAME();
    int GET_PIECE() const { return FNextPiece; }

    // Motion.
    int MOVE_DOWN();
    bool MOVE_LEFT();
    bool MOVE_RIGHT();
    void ROTATE_LEFT();
    void ROTATE_RIGHT();
    int SEND_BOTTOM();
    bool CAN_MOVE(const int direction, const int column, const int row) const;
    bool POSI(int column, int row, int i, int j) const;
    void RUOTA_PEZZO(const int turn, const int column, const int row, TColor box[4][4]) const;
    void SALVA_PEZZO(int column, int row);
    int FULL_LINES(int row);

    // Cells from outside.
    void SET_PIECE(int column, int row, TColor colour);
    void INSERT_LINE(int hole, TColor colour);
    int GET_FREE_LINES(bool highlight);
    void MAKE_SCREEN();
    void P(int column, int row, TColor colour);

    // Drawing.
    void Paint();
    void QUADRATO(int column, int row, TColor colour);
    void DISEGNA_PEZZO(const int column, const int row, const bool show);
    void SHOW_NEXT();
    void MOVE_PREVIEW(int left, int top);

    // Published properties: getters.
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

    // Published properties: setters.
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
    bool filled(TColor c) const { return c != FBackGroundColor; }
    void syncSurface();
    void markDirty(const QRect &rect);
    bool lockOut() const;

    QString FPreviewCaption;
    TNextPieceBox *FPreviewForm = nullptr;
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
    std::array<std::array<TColor, 20>, 10> FGrid {};
    TColor FPieceCells[4][4] {};
    TColor FBackGroundColor = clBlack;
    TBlockType FBlocktype = btNormal;

    // The surface the well is drawn on, and the drawing state over it.
    QImage FSurface;
    QSize FSurfaceSize {-1, -1}; // the control's size the surface was made for
    TCanvas FCanvas;
    bool FBatching = false; // inside Paint: one update for the whole control at the end
    bool FPaintPending = false; // a full repaint is due at the next paint cycle
    bool FInPaintEvent = false;
};
