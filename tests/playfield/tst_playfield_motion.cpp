// SPDX-License-Identifier: GPL-3.0-or-later
// The playfield's rules of motion: falls, moves, turns, drops, locks, line clears, and the cells
// put into the well from outside. Wells are drawn as ASCII pictures.
#include "modal_helper.h"
#include "playfield/T_stakko.h"
#include "test_registry.h"
#include "well_fixture.h"

#include <QTest>
#include <climits>

using namespace WellFixture;

namespace {
// A picture of the whole well: the given bottom rows under empty ones.
QString wholeWell(const QString &bottom)
{
    // Fills the rows above the given bottom ones with empty rows, twenty rows in all: "X........."
    // gives nineteen "..........", then it.
    QStringList rows(20 - rowCountOf(bottom), QStringLiteral(".........."));
    // An empty bottom is not appended: joining it would add a trailing '/' and an empty
    // twenty-first row.
    if (!bottom.isEmpty())
        rows << bottom;
    return rows.join(QLatin1Char('/'));
}
} // namespace

// The wells come from makeWell with 10-pixel cells; lay fills the bottom rows from a picture,
// start brings in a piece of the given kind, and play runs moves given as letters and returns the
// result of the last step.
class PlayfieldMotionTest : public QObject
{
    Q_OBJECT

private slots:
    // A piece steered and dropped locks where it lands; full rows among its four rows go,
    // adjacent or not, and the rows above them move down.
    void locks_data()
    {
        // before holds the laid bottom rows, moves the letters play runs, after the expected
        // bottom rows, and cleared the expected LastDeletedLine.
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("cleared");
        // The square starts in columns 5 and 6 and lands on rows 18 and 19.
        QTest::newRow("square on the floor") << "" << 1 << "BD"
                                             << "........../.....XX.../.....XX..." << 0;
        // Only five of the seven left moves fit, from columns 5 and 6 down to 0 and 1; the refused
        // ones change nothing.
        QTest::newRow("square against the left wall") << "" << 1 << "LLLLLLLBD"
                                                      << "XX......../XX........" << 0;
        // Three right moves take the square to columns 8 and 9; the other three are refused.
        QTest::newRow("square against the right wall") << "" << 1 << "RRRRRRBD"
                                                       << "........XX/........XX" << 0;
        // The first drop rests the square on row 19's cells in columns 5 and 6 (rows 17 and 18);
        // moved two columns right over the gap, the second drop sinks it to rows 18 and 19,
        // leaving row 19 with nine cells and no clear.
        QTest::newRow("slid after a hard drop") << "XXXXXXX..." << 1 << "BRRBD"
                                                << "........../.......XX./XXXXXXXXX." << 0;
        // The bar drops down column 5 into all four gaps at once, so four rows go and
        // LastDeletedLine is 4.
        QTest::newRow("bar clears four rows")
            << "XXXXX.XXXX/XXXXX.XXXX/XXXXX.XXXX/XXXXX.XXXX" << 4 << "BD"
            << "........../........../........../.........." << 4;
        // The bar fills column 5 in rows 16 to 19; rows 17 and 19 become full and go, while row 18
        // still lacks column 4, so rows 16 and 18 drop onto rows 18 and 19.
        QTest::newRow("rows 17 and 19, not 18")
            << "X........./XXXXX.XXXX/XXXX..XXXX/XXXXX.XXXX" << 4 << "BD"
            << "........../........../X....X..../XXXX.XXXXX" << 2;
        // Turned right and moved left, the T fills column 4 on rows 17 to 19 and column 5 on row
        // 18; rows 18 and 19 become full, and the cell left on row 17 falls to row 19.
        QTest::newRow("T turned into a slot") << "XXXX..XXXX/XXXX.XXXXX" << 7 << "CLBD"
                                              << "........../........../....X....." << 2;
    }
    void locks()
    {
        QFETCH(QString, before);
        QFETCH(int, kind);
        QFETCH(QString, moves);
        QFETCH(QString, after);
        QFETCH(int, cleared);
        auto well = makeWell();
        lay(*well, before);
        start(*well, kind);
        // The last move D is the step that locks; a move before it that locks early would make
        // play return another value.
        QCOMPARE(play(*well, moves), int(DropLocked));
        QCOMPARE(bottomRows(*well, rowCountOf(after)), after);
        QCOMPARE(well->LastDeletedLine(), cleared);
        // After the lock the box is back at column 4 but at row -1, not the -2 NEW_GAME places it
        // at.
        QCOMPARE(well->NumberOfPieces(), 1);
        QCOMPARE(well->PieceX(), 4);
        QCOMPARE(well->PieceY(), -1);
    }

    // Each step reports whether the piece can fall further; the step after resting locks it.
    void fallOnEmptyWell()
    {
        auto well = makeWell();
        lay(*well, "");
        start(*well, 1);
        // The square's cells are on box rows 1 and 2, so from box row -2 eighteen steps reach box
        // row 16 and each could fall further.
        for (int step = 0; step < 18; ++step)
            QCOMPARE(well->MOVE_DOWN(), int(DropMoved));
        // The nineteenth step puts the box at row 17, its cells on rows 18 and 19, and reports
        // that it can fall no more; SEND_BOTTOM then finds no row to fall.
        QCOMPARE(well->MOVE_DOWN(), int(DropResting));
        QCOMPARE(well->SEND_BOTTOM(), 0);
        // Only the step after resting locks the piece and counts it.
        QCOMPARE(well->MOVE_DOWN(), int(DropLocked));
        QCOMPARE(well->NumberOfPieces(), 1);
        QCOMPARE(well->LastDeletedLine(), 0);
    }

    // A hard drop counts the rows fallen and does not lock.
    void hardDropCountsRows()
    {
        auto well = makeWell();
        lay(*well, "XXXXXXXXX.");
        start(*well, 1);
        QCOMPARE(well->SEND_BOTTOM(), 18); // box from row -2 to 16: cells on rows 17 and 18
        QCOMPARE(well->PieceY(), 16);
        // The piece count is still 0: only a MOVE_DOWN that fails to fall locks a piece.
        QCOMPARE(well->NumberOfPieces(), 0);
    }

    // Sideways moves report whether the piece moved.
    void sidewaysResults()
    {
        auto well = makeWell();
        lay(*well, "");
        start(*well, 4); // the bar in column 5
        // The bar is on box column 1, so from column 5 five left moves bring it to column 0 with
        // the box at x = -1.
        for (int n = 0; n < 5; ++n)
            QVERIFY(well->MOVE_LEFT());
        QVERIFY(!well->MOVE_LEFT());
        QCOMPARE(well->PieceX(), -1);
        // Nine right moves take it to column 9, box at x = 8; the tenth is refused.
        for (int n = 0; n < 9; ++n)
            QVERIFY(well->MOVE_RIGHT());
        QVERIFY(!well->MOVE_RIGHT());
        QCOMPARE(well->PieceX(), 8);
    }

    // Turns about the box's centre, refused without adjustment where they do not fit.
    void turns_data()
    {
        // box is the expected piece box after the moves, in box()'s picture format.
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("moves");
        QTest::addColumn<QString>("box");
        // The box starts at row -2, and the turn is allowed although its row 2 is still above the
        // well.
        QTest::newRow("bar, left turn above the well") << "" << 4 << "A"
                                                       << "..../..../XXXX/....";
        QTest::newRow("bar, right turn") << "" << 4 << "C"
                                         << "..../XXXX/..../....";
        QTest::newRow("bar, two left turns") << "" << 4 << "AA"
                                             << "..X./..X./..X./..X.";
        QTest::newRow("bar, three left turns") << "" << 4 << "AAA"
                                               << "..../XXXX/..../....";
        QTest::newRow("bar, four left turns") << "" << 4 << "AAAA"
                                              << ".X../.X../.X../.X..";
        QTest::newRow("square turns into itself") << "" << 1 << "A"
                                                  << "..../.XX./.XX./....";
        // Four right moves put the bar in column 9; lying flat it would need columns 8 to 11, so
        // the turn is refused and the box keeps its upright shape.
        QTest::newRow("bar in column 9 cannot turn left") << "" << 4 << "RRRRA"
                                                          << ".X../.X../.X../.X..";
        // In column 0 the box is at x = -1, and either flat position would need column -1, so both
        // turns are refused.
        QTest::newRow("bar in column 0 cannot turn either way") << "" << 4 << "LLLLLAC"
                                                                << ".X../.X../.X../.X..";
        QTest::newRow("bar on the floor turns") << "" << 4 << "BA"
                                                << "..../..../XXXX/....";
        // The laid cell sits in row 18, column 7; with the bar on the floor, the flat bar would
        // lie across row 18 in columns 4 to 7, so the turn is refused.
        QTest::newRow("bar beside the stack cannot turn") << ".......X../.........." << 4 << "BA"
                                                          << ".X../.X../.X../.X..";
        QTest::newRow("T on the floor cannot turn into it") << "" << 7 << "BA"
                                                            << "..../.X../XXX./....";
        QTest::newRow("T turned right") << "" << 7 << "C"
                                        << ".X../.XX./.X../....";
    }
    void turns()
    {
        QFETCH(QString, before);
        QFETCH(int, kind);
        QFETCH(QString, moves);
        QFETCH(QString, box);
        auto well = makeWell();
        lay(*well, before);
        start(*well, kind);
        play(*well, moves);
        // Qualified because the QString named box fetched above hides the fixture's function.
        QCOMPARE(WellFixture::box(*well), box);
    }

    // SET_PIECE puts one cell in: row -1 lets it fall down its column; a full row is removed.
    void setPiece_data()
    {
        // column and row are the SET_PIECE arguments; after and cleared are checked as in locks.
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("cleared");
        QTest::newRow("falls to row 19") << "" << 3 << -1 << "...X......" << 0;
        // The eight laid rows put their cell in row 12; the new cell in column 3 falls from the
        // top and stops in row 11, on top of it.
        QTest::newRow("falls onto row 12")
            << "...X....../........../........../........../........../........../"
               "........../.........."
            << 3 << -1
            << "...X....../...X....../........../........../........../........../"
               "........../........../.........."
            << 0;
        // An explicit row leaves the cell where it is, with empty rows below it.
        QTest::newRow("explicit row floats")
            << "" << 2 << 15 << "..X......./........../........../........../.........." << 0;
        // The cell fills row 18's only gap; that row goes and row 19 stays.
        QTest::newRow("completes a row")
            << "XXX.XXXXXX/X........." << 3 << 18 << "........../X........." << 1;
        // Given row -1, the cell falls past row 18's cell in column 0 into row 19's gap in column
        // 3; row 19 goes and row 18 moves down to it.
        QTest::newRow("falls to complete a row")
            << "X........./XXX.XXXXXX" << 3 << -1 << "........../X........." << 1;
    }
    void setPiece()
    {
        QFETCH(QString, before);
        QFETCH(int, column);
        QFETCH(int, row);
        QFETCH(QString, after);
        QFETCH(int, cleared);
        auto well = makeWell();
        lay(*well, before);
        well->SET_PIECE(column, row, Junk);
        QCOMPARE(bottomRows(*well, rowCountOf(after)), after);
        QCOMPARE(well->LastDeletedLine(), cleared);
    }

    void setPieceOutOfRange_data()
    {
        // Valid arguments are columns 0 to 9 and rows -1 to 19; these rows fall just outside, and
        // the last one uses the int limits at both ends.
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("row");
        QTest::newRow("column -1") << -1 << 0;
        QTest::newRow("column 10") << 10 << 0;
        QTest::newRow("row -2") << 0 << -2;
        QTest::newRow("row 20") << 0 << 20;
        QTest::newRow("extremes") << INT_MIN << INT_MAX;
    }
    void setPieceOutOfRange()
    {
        QFETCH(int, column);
        QFETCH(int, row);
        auto well = makeWell();
        lay(*well, "X.........");
        QCOMPARE(ModalHelper::messageFrom([&] { well->SET_PIECE(column, row, Junk); }),
            QString("Value out of range..."));
        QCOMPARE(bottomRows(*well, 20), wholeWell("X........."));
    }

    // A junk row pushes the well up by one; the top row is lost and no row is cleared.
    void insertLine()
    {
        auto well = makeWell();
        lay(*well, "X........./.XXXXXXXXX");
        // A cell in the top row, which the inserted row must push out of the well.
        well->P(7, 0, Junk);
        start(*well, 1);
        const int pieceY = well->PieceY();
        // The new bottom row is filled with Junk except for column 3.
        well->INSERT_LINE(3, Junk);
        // The laid rows each move up one and the top-row cell is gone; the new row has nine cells
        // and is not cleared.
        QCOMPARE(bottomRows(*well, 20), wholeWell("X........./.XXXXXXXXX/XXX.XXXXXX"));
        // The falling piece's row is not moved with the well.
        QCOMPARE(well->PieceY(), pieceY);
    }

    void insertLineMessages_data()
    {
        // hole is the INSERT_LINE column left empty; background makes the colour of the inserted
        // row the background colour.
        QTest::addColumn<int>("hole");
        QTest::addColumn<bool>("background");
        QTest::addColumn<QString>("message");
        QTest::newRow("hole 10") << 10 << false << "Value out of range...";
        QTest::newRow("hole -1") << -1 << false << "Value out of range...";
        QTest::newRow("background colour")
            << 0 << true << "The color line must be different than BackGroundColor...";
        // With both arguments bad, the range message is the one shown.
        QTest::newRow("both bad") << 10 << true << "Value out of range...";
    }
    void insertLineMessages()
    {
        QFETCH(int, hole);
        QFETCH(bool, background);
        QFETCH(QString, message);
        auto well = makeWell();
        lay(*well, "X.........");
        const TColor colour = background ? well->BackGroundColor() : Junk;
        QCOMPARE(ModalHelper::messageFrom([&] { well->INSERT_LINE(hole, colour); }), message);
        // A refused insert leaves the whole well unchanged.
        QCOMPARE(bottomRows(*well, 20), wholeWell("X........."));
    }

    // The predefined screens lay their patterns on an emptied well.
    void screens_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("bottom");
        // Eight rows with cells at both walls; chopped(1) removes the '/' after the last row.
        const QString walls = QString("X........X/").repeated(8).chopped(1);
        QTest::newRow("0") << 0 << "";
        QTest::newRow("1") << 1 << walls;
        // Screen 2 is two wall rows over six rows with posts in columns 0, 3, 6 and 9.
        QTest::newRow("2") << 2
                           << QString("X........X/X........X/")
                + QString("X..X..X..X/").repeated(6).chopped(1);
        QTest::newRow("4") << 4
                           << "X........X/.X......X./..X....X../...X..X.../....XX..../"
                              "....XX..../...X..X.../..X....X../.X......X./X........X";
        // Six rows of alternating cells, each row shifted one column from the one above.
        QTest::newRow("5") << 5 << QString("X.X.X.X.X./.X.X.X.X.X/").repeated(3).chopped(1);
    }
    void screens()
    {
        QFETCH(int, screen);
        QFETCH(QString, bottom);
        auto well = makeWell();
        // The laid row is not part of any expected picture, so the screen must empty the well
        // before laying its pattern.
        lay(*well, "XXXXXXXXX.");
        well->SET_SCREEN(screen);
        QCOMPARE(well->ScreenNumber(), screen);
        QCOMPARE(bottomRows(*well, 20), wholeWell(bottom));
    }

    // Screen 3 scatters up to 21 cells over rows 15 to 19, never in column 9.
    void randomScreen()
    {
        auto well = makeWell();
        well->SET_SCREEN(3);
        int cells = 0;
        for (int c = 0; c < 10; ++c) {
            for (int r = 0; r < 20; ++r) {
                // Only cells that differ from the background are counted and placed.
                if (well->CellAt(c, r) == well->BackGroundColor())
                    continue;
                ++cells;
                // Every cell lies in rows 15 to 19 and columns 0 to 8.
                QVERIFY(r >= 15 && c <= 8);
            }
        }
        // Five to twenty-one cells over the five rows.
        QVERIFY(cells >= 5 && cells <= 21);
    }

    // The free-row count is one more than the lowest empty row.
    void freeLines_data()
    {
        QTest::addColumn<QString>("bottom");
        QTest::addColumn<int>("free");
        // No row used: the lowest empty row is 19, giving 20.
        QTest::newRow("empty well") << "" << 20;
        QTest::newRow("bottom row used") << "X........." << 19;
        // Row 18 is the lowest empty row, so the count is 19 even though row 17 above it has a
        // cell.
        QTest::newRow("a gap at row 18") << "..X......./........../X........." << 19;
        // With a cell in every row there is no empty row and the count is 0.
        QTest::newRow("every row used") << QString(".........X/").repeated(20).chopped(1) << 0;
    }
    void freeLines()
    {
        QFETCH(QString, bottom);
        QFETCH(int, free);
        auto well = makeWell();
        lay(*well, bottom);
        // The flag only chooses whether the rows are highlighted (see freeRowHighlight in the
        // drawing test); the count and the cells are the same either way.
        QCOMPARE(well->GET_FREE_LINES(false), free);
        QCOMPARE(well->GET_FREE_LINES(true), free);
        QCOMPARE(bottomRows(*well, 20), wholeWell(bottom));
    }

    // A piece locked with cells above the well ends the game: those cells are dropped.
    void lockAboveTheWellEndsTheGame()
    {
        auto well = makeWell();
        // Rows 2 to 19 have cells in columns 0 and 1, which leaves rows 0 and 1 empty.
        lay(*well, QString("XX......../").repeated(18).chopped(1));
        start(*well, 4); // the bar, box at row -2: cells on rows -2 to 1
        // Four left moves take the bar from column 5 to column 1, where row 2 blocks any fall.
        play(*well, "LLLL");
        QCOMPARE(well->MOVE_DOWN(), int(DropBlocked));
        // The bar's cells on rows 0 and 1 stay in the well; those on rows -2 and -1 are lost.
        QCOMPARE(bottomRows(*well, 20),
            QString(".X......../.X......../") + QString("XX......../").repeated(18).chopped(1));
        // The piece that ended the game still counts.
        QCOMPARE(well->NumberOfPieces(), 1);
    }

    // After the game is blocked, further steps keep reporting the end and stay inside the well.
    void stepsAfterBlocked()
    {
        auto well = makeWell();
        // Twenty rows, each full but for column 9, so the bar in column 5 cannot fall at all.
        lay(*well, QString("XXXXXXXXX./").repeated(19) + "XXXXXXXXX.");
        start(*well, 4);
        QCOMPARE(well->MOVE_DOWN(), int(DropBlocked));
        for (int n = 0; n < 10; ++n)
            QCOMPARE(well->MOVE_DOWN(), int(DropBlocked));
        // Column 9 is the only empty column, so any cell the repeated steps wrote into the well
        // would show there.
        for (int r = 0; r < 20; ++r)
            QCOMPARE(well->CellAt(9, r), well->BackGroundColor());
    }

    // Before the first game the box is empty: every step moves and nothing is drawn or stored.
    void stepsBeforeFirstGame()
    {
        // No start here: the piece box is still empty as built.
        auto well = makeWell();
        const QImage before = well->grab().toImage();
        for (int n = 0; n < 40; ++n)
            QCOMPARE(well->MOVE_DOWN(), int(DropMoved));
        // The box starts at row 0 and moves one row each step, with no limit at the floor.
        QCOMPARE(well->PieceY(), 40);
        QCOMPARE(well->grab().toImage(), before);
        QCOMPARE(well->NumberOfPieces(), 0);
    }

    // Any integers given to the public operations stay inside the arrays and the well.
    void extremeArguments()
    {
        // Kind 12 is the frame, whose box has cells on all four edges, so each call below has
        // cells in each direction to place or test.
        auto well = makeWell();
        lay(*well, "X.........");
        start(*well, 12);
        const int values[]
            = {INT_MIN, INT_MIN + 1, -100, -4, -1, 0, 3, 9, 10, 19, 20, 100, INT_MAX - 1, INT_MAX};
        TColor box[4][4];
        // Every box cell starts as Junk, ready for RUOTA_PEZZO to write a turned copy into it.
        std::fill(&box[0][0], &box[0][0] + 16, Junk);
        for (int a : values) {
            // The only laid row is not full, so every row number, in range or not, gives 0.
            QCOMPARE(well->FULL_LINES(a), 0);
            for (int b : values) {
                well->CAN_MOVE(0, a, b);
                well->CAN_MOVE(1, a, b);
                well->CAN_MOVE(2, a, b);
                well->CAN_MOVE(a, a, b);
                well->POSI(a, b, a, b);
                well->POSI(a, b, 1, 1);
                well->RUOTA_PEZZO(2, a, b, box);
                well->DISEGNA_PEZZO(a, b, true);
                well->DISEGNA_PEZZO(a, b, false);
                well->QUADRATO(a, b, Junk);
                // The box spans columns a to a + 3 and rows b to b + 3; a and b are widened before
                // adding 3 so that INT_MAX does not overflow.
                const bool outside
                    = (long long)a + 3 < 0 || a > 9 || (long long)b + 3 < 0 || b > 19;
                if (outside) // a box wholly outside the well stores nothing
                    well->SALVA_PEZZO(a, b);
            }
        }
        // Drawing, testing and turning with any of these values leave the stored well as it was
        // laid.
        QCOMPARE(bottomRows(*well, 20), wholeWell("X........."));
    }
};

STAKKO_TEST(PlayfieldMotionTest)
#include "tst_playfield_motion.moc"
