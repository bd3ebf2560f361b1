// SPDX-License-Identifier: GPL-3.0-or-later
// How the playfield draws: cell geometry, the three block styles, the empty-cell rule, what the
// control shows after moves and repaints, and the next-piece box. Checked on grab() pixels.
#include "playfield/T_stakko.h"
#include "test_registry.h"
#include "well_fixture.h"

#include <QTest>

using namespace WellFixture;

namespace {
constexpr TColor DarkRed = 0x0000AF;

TColor pixelAt(QWidget &widget, int x, int y)
{
    const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    return fromQRgb(image.pixel(x, y));
}
} // namespace

class PlayfieldDrawingTest : public QObject
{
    Q_OBJECT

private slots:
    // Cells follow the control's size; what does not divide evenly stays background.
    void cellGeometry_data()
    {
        QTest::addColumn<int>("squareDimension"); // 0: as constructed
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("cell");
        QTest::newRow("as constructed") << 0 << QSize(135, 285) << QSize(13, 14);
        QTest::newRow("large") << 40 << QSize(400, 800) << QSize(40, 40);
        QTest::newRow("normal") << 25 << QSize(250, 500) << QSize(25, 25);
        QTest::newRow("small") << 20 << QSize(200, 400) << QSize(20, 20);
    }
    void cellGeometry()
    {
        QFETCH(int, squareDimension);
        QFETCH(QSize, size);
        QFETCH(QSize, cell);
        TSTAKKO well(nullptr);
        well.SET_SIL(true);
        well.SET_SFC(true);
        if (squareDimension)
            well.SET_SQUARE_DIM(squareDimension);
        QCOMPARE(well.size(), size);
        for (int c = 0; c < 10; ++c)
            for (int r = 0; r < 20; ++r)
                well.P(c, r, DarkRed);
        well.Paint();
        QCOMPARE(QSize(well.CellWidth(), well.CellHeight()), cell);
        const QImage image = well.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const int gridRight = 10 * cell.width();
        const int gridBottom = 20 * cell.height();
        QCOMPARE(fromQRgb(image.pixel(gridRight - 1, gridBottom - 1)), DarkRed);
        QCOMPARE(fromQRgb(image.pixel(cell.width(), cell.height())), DarkRed);
        if (gridRight < size.width())
            QCOMPARE(fromQRgb(image.pixel(size.width() - 1, 0)), clBlack);
        if (gridBottom < size.height())
            QCOMPARE(fromQRgb(image.pixel(0, size.height() - 1)), clBlack);
    }

    // One cell of colour 0x0000AF at (2, 3) in 40-pixel cells, in each style and switch setting.
    void blockStyles_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<bool>("border");
        QTest::addColumn<bool>("fill");
        QTest::addColumn<QPoint>("offset"); // inside the cell, from its top-left pixel
        QTest::addColumn<uint>("colour");
        const uint face = DarkRed, bg = clBlack;
        QTest::newRow("normal outline") << int(btNormal) << true << true << QPoint(0, 0) << face;
        QTest::newRow("normal face") << int(btNormal) << true << true << QPoint(20, 20) << face;
        QTest::newRow("normal, no border: outline")
            << int(btNormal) << false << true << QPoint(0, 39) << bg;
        QTest::newRow("normal, no border: face")
            << int(btNormal) << false << true << QPoint(1, 38) << face;
        QTest::newRow("normal, no fill: outline")
            << int(btNormal) << true << false << QPoint(39, 39) << face;
        QTest::newRow("normal, no fill: face")
            << int(btNormal) << true << false << QPoint(20, 20) << bg;
        QTest::newRow("round centre") << int(btRound) << true << true << QPoint(20, 20) << face;
        QTest::newRow("round corner") << int(btRound) << true << true << QPoint(0, 0) << bg;
        QTest::newRow("round left edge") << int(btRound) << true << true << QPoint(0, 20) << face;
        QTest::newRow("button outline") << int(btButton) << true << true << QPoint(0, 0) << bg;
        QTest::newRow("button outline bottom-left")
            << int(btButton) << true << true << QPoint(0, 39) << bg;
        QTest::newRow("button outline top-right")
            << int(btButton) << true << true << QPoint(39, 0) << bg;
        QTest::newRow("button face") << int(btButton) << true << true << QPoint(20, 20) << face;
        QTest::newRow("button highlight top-left")
            << int(btButton) << true << true << QPoint(1, 1) << uint(clRed);
        QTest::newRow("button highlight left")
            << int(btButton) << true << true << QPoint(1, 37) << uint(clRed);
        QTest::newRow("button highlight top")
            << int(btButton) << true << true << QPoint(38, 1) << uint(clRed);
        QTest::newRow("button shadow right")
            << int(btButton) << true << true << QPoint(39, 1) << 0x00008Fu;
        QTest::newRow("button shadow corner")
            << int(btButton) << true << true << QPoint(39, 39) << 0x00008Fu;
        QTest::newRow("button shadow bottom")
            << int(btButton) << true << true << QPoint(1, 39) << 0x00008Fu;
        QTest::newRow("button, left of the highlight")
            << int(btButton) << true << true << QPoint(2, 38) << face;
        QTest::newRow("button, no fill") << int(btButton) << true << false << QPoint(20, 20) << bg;
    }
    void blockStyles()
    {
        QFETCH(int, style);
        QFETCH(bool, border);
        QFETCH(bool, fill);
        QFETCH(QPoint, offset);
        QFETCH(uint, colour);
        auto well = makeWell();
        well->SET_SQUARE_DIM(40);
        well->SET_BLOCK_TYPE(TBlockType(style));
        if (border) {
            well->SET_SIL(true);
            well->SET_SFC(fill);
        } else {
            well->SET_SFC(true);
            well->SET_SIL(false);
        }
        well->Paint();
        well->QUADRATO(2, 3, DarkRed);
        QCOMPARE(pixelAt(*well, 80 + offset.x(), 120 + offset.y()), TColor(colour));
    }

    // Each piece colour, as MakeObj gives it, bevels with the catalogue's highlight and shadow.
    void pieceBevels_data()
    {
        QTest::addColumn<int>("kind");
        for (int kind = 1; kind <= Catalogue::KindsInPlay; ++kind)
            QTest::addRow("kind %d", kind) << kind;
    }
    void pieceBevels()
    {
        QFETCH(int, kind);
        auto well = makeWell();
        well->SET_SQUARE_DIM(40);
        well->SET_BLOCK_TYPE(btButton);
        well->MakeObj(kind);
        TColor colour = clBlack;
        for (int i = 0; i < Catalogue::BoxSide; ++i)
            for (int j = 0; j < Catalogue::BoxSide; ++j)
                if (well->PieceCellAt(i, j) != well->BackGroundColor())
                    colour = well->PieceCellAt(i, j);
        well->QUADRATO(0, 0, colour);
        const Catalogue::Bevel bevel = Catalogue::PieceBevels[std::size_t(kind - 1)];
        QCOMPARE(pixelAt(*well, 20, 20), Catalogue::PieceColours[std::size_t(kind - 1)]);
        QCOMPARE(pixelAt(*well, 1, 1), bevel.highlight);
        QCOMPARE(pixelAt(*well, 39, 39), bevel.shadow);
    }

    // Colours outside the seven piece colours bevel with a lighter and a darker shade.
    void buttonBevelOfOtherColours()
    {
        auto well = makeWell();
        well->SET_SQUARE_DIM(40);
        well->SET_BLOCK_TYPE(btButton);
        const TColor colour = rgbColour(40, 90, 160);
        well->QUADRATO(0, 0, colour);
        const QColor highlight = toQColor(pixelAt(*well, 1, 1));
        const QColor shadow = toQColor(pixelAt(*well, 39, 39));
        QCOMPARE(pixelAt(*well, 20, 20), colour);
        QVERIFY(highlight.lightness() > toQColor(colour).lightness());
        QVERIFY(shadow.lightness() < toQColor(colour).lightness());
    }

    // The settings the window makes while it is built (screen, cell size, outline, block style)
    // ask for the whole well each; a well set up before it shows draws it once, and shows the
    // same pixels as one set up on screen, in every block style and after a piece is drawn.
    void setUpBeforeShown_data()
    {
        QTest::addColumn<int>("style");
        QTest::newRow("normal") << int(btNormal);
        QTest::newRow("round") << int(btRound);
        QTest::newRow("button") << int(btButton);
    }
    void setUpBeforeShown()
    {
        QFETCH(int, style);
        const auto setUp = [style](TSTAKKO &well) {
            well.SET_SCREEN(3);
            well.SET_SQUARE_DIM(40);
            well.SET_SIL(true);
            well.SET_BLOCK_TYPE(TBlockType(style));
        };
        TSTAKKO hidden(nullptr);
        setUp(hidden);
        TSTAKKO shown(nullptr);
        shown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        setUp(shown);
        // SET_SCREEN lays random cells: the same grid in both, then drawn by each.
        for (int c = 0; c < 10; ++c)
            for (int r = 0; r < 20; ++r) {
                hidden.P(c, r, shown.CellAt(c, r));
                QCOMPARE(hidden.CellAt(c, r), shown.CellAt(c, r));
            }
        hidden.SET_BLOCK_TYPE(TBlockType(style));
        shown.SET_BLOCK_TYPE(TBlockType(style));
        QCOMPARE(hidden.CellWidth(), 40);
        const auto image = [](TSTAKKO &well) {
            return well.grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        QCOMPARE(image(hidden), image(shown));
        hidden.DISEGNA_PEZZO(3, 2, true);
        shown.DISEGNA_PEZZO(3, 2, true);
        QCOMPARE(image(hidden), image(shown));
        hidden.show();
        QVERIFY(QTest::qWaitForWindowExposed(&hidden));
        QCOMPARE(image(hidden), image(shown));
    }

    // An empty cell is drawn one pixel wider and taller, over its neighbours' first pixels.
    void emptyCellRule()
    {
        auto well = makeWell(); // 10-pixel cells
        well->P(1, 0, DarkRed);
        well->P(0, 1, DarkRed);
        well->QUADRATO(0, 0, clBlack);
        QCOMPARE(pixelAt(*well, 10, 0), clBlack); // first column of the right neighbour
        QCOMPARE(pixelAt(*well, 11, 0), DarkRed);
        QCOMPARE(pixelAt(*well, 0, 10), clBlack); // first row of the cell below
        QCOMPARE(pixelAt(*well, 0, 11), DarkRed);
    }

    // The control shows the falling piece where it was last drawn; a full repaint hides it until
    // its next move.
    void fallingPieceOnScreen()
    {
        auto well = makeWell();
        lay(*well, "X.........");
        start(*well, 4); // the bar, column 5
        play(*well, "DDD"); // box row 1: cells on rows 1 to 4
        QCOMPARE(pixelAt(*well, 55, 25), DarkRed);
        QCOMPARE(pixelAt(*well, 55, 5), clBlack); // erased as it moved
        well->INSERT_LINE(0, Junk);
        QCOMPARE(pixelAt(*well, 55, 25), clBlack);
        well->MOVE_DOWN();
        QCOMPARE(pixelAt(*well, 55, 25), DarkRed);
        QCOMPARE(pixelAt(*well, 55, 15), clBlack);
    }

    // A new background empties the cells that already had its colour.
    void backgroundSwallowsCells()
    {
        auto well = makeWell();
        lay(*well, "");
        well->P(0, 19, COLORI[0]);
        well->P(1, 19, DarkRed);
        well->SET_BK_COLOR(COLORI[0]);
        QCOMPARE(well->CellAt(0, 19), well->BackGroundColor());
        QCOMPARE(bottomRows(*well, 1), QString(".X........"));
        QCOMPARE(pixelAt(*well, 5, 195), COLORI[0]);
        QCOMPARE(pixelAt(*well, 5, 5), COLORI[0]);
        QCOMPARE(pixelAt(*well, 15, 195), DarkRed);
    }

    // Highlighted free rows get a white outline across the grid and the cells stay.
    void freeRowHighlight()
    {
        auto well = makeWell();
        lay(*well, "X.........");
        well->Paint();
        QCOMPARE(well->GET_FREE_LINES(true), 19);
        QCOMPARE(pixelAt(*well, 50, 180), clWhite);
        QCOMPARE(pixelAt(*well, 99, 185), clWhite);
        QCOMPARE(pixelAt(*well, 50, 185), clBlack);
        QCOMPARE(pixelAt(*well, 5, 195), Junk);
    }

    // The next-piece box draws plain squares of PreviewSize, whatever the block style.
    void nextPieceBox()
    {
        auto well = makeWell();
        well->SET_BLOCK_TYPE(btRound);
        well->SET_P_SIZE(20);
        well->SET_SNP(true);
        well->SET_NEXT_PIECE(15);
        well->SET_NEXT_PIECE(1); // the square: box cells (1,1) to (2,2)
        QWidget &box = *well->PreviewForm();
        QCOMPARE(box.size(), QSize(80, 80));
        QCOMPARE(pixelAt(box, 20, 20), COLORI[0]);
        QCOMPARE(pixelAt(box, 59, 59), COLORI[0]);
        QCOMPARE(pixelAt(box, 10, 10), clBlack);
        QCOMPARE(pixelAt(box, 60, 60), clBlack);
        box.close();
        well->SET_SNP(true); // shown again, empty until the next SHOW_NEXT
        QCOMPARE(pixelAt(box, 20, 20), clBlack);
    }
};

STAKKO_TEST(PlayfieldDrawingTest)
#include "tst_playfield_drawing.moc"
