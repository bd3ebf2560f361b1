// SPDX-License-Identifier: GPL-3.0-or-later
// The playfield's state: construction, the piece catalogue, the choice of kinds, game start and
// the published properties with their messages.
#include "modal_helper.h"
#include "playfield/T_stakko.h"
#include "test_registry.h"
#include "well_fixture.h"
#include "widgets/message_box.h"

#include <QSet>
#include <QTest>
#include <functional>

using namespace WellFixture;

// Each slot builds its own well, through TSTAKKO's constructor or makeWell, so no property written
// in one case carries into another; the _data slots supply one row per case to the slot of the
// same name.
class PlayfieldModelTest : public QObject
{
    Q_OBJECT

private slots:
    // A new control is 135 x 285 with the documented property values and an empty well and box.
    void constructionDefaults()
    {
        // Built with no parent and never shown: only sizes, properties and cell colours are read,
        // never pixels.
        TSTAKKO well(nullptr);
        // The size is not ten by twenty cells of SquareDimension's 15 pixels; cellGeometry in the
        // drawing test finds cells of 13 by 14 here, which leaves 5 pixels of background at the
        // right and at the bottom.
        QCOMPARE(well.size(), QSize(135, 285));
        QCOMPARE(well.SquareDimension(), 15);
        QCOMPARE(well.NumberOfPieces(), 0);
        QCOMPARE(well.NextPiece(), 1);
        QCOMPARE(well.LastDeletedLine(), 0);
        QCOMPARE(well.BackGroundColor(), clBlack);
        QCOMPARE(well.ScreenNumber(), 0);
        QVERIFY(!well.ShowBorderColor());
        QVERIFY(!well.ShowFillColor());
        QVERIFY(!well.ShowNextpiece());
        QCOMPARE(well.NumberOfType(), 8);
        QCOMPARE(well.PreviewSize(), 40);
        QCOMPARE(well.PreviewCaption(), QString());
        QCOMPARE(well.Blocktype(), btNormal);
        // bottomRows pictures rows top to bottom, '/' between rows, '.' for an empty cell:
        // nineteen "........../" and a last row with no separator make the twenty empty rows.
        QCOMPARE(bottomRows(well, 20), QString("........../").repeated(19) + "..........");
        // The piece box uses the same picture format, four rows of four, and is empty before any
        // piece is built.
        QCOMPARE(box(well), QString("..../..../..../...."));
        // The preview form exists from construction with the caption "Next" even though
        // PreviewCaption reads empty; it stays hidden until ShowNextpiece is set.
        QCOMPARE(well.PreviewForm()->windowTitle(), QString("Next"));
        QVERIFY(!well.PreviewForm()->isVisible());
    }

    // Every kind builds its base orientation; kinds 1..7 in their fixed colours.
    void catalogue_data()
    {
        // kind is the value passed to MakeObj, and picture is the expected 4 x 4 box in box()'s
        // format.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<int>("fixedColour"); // index into COLORI, -1 for a drawn colour
        // Kind 1's square takes box cells (1,1) to (2,2); once the box sits at column 4, these are
        // well columns 5 and 6.
        QTest::newRow("1 square") << 1 << "..../.XX./.XX./...." << 0;
        QTest::newRow("2 L") << 2 << ".X../.X../.XX./...." << 1;
        QTest::newRow("3 J") << 3 << "..X./..X./.XX./...." << 2;
        QTest::newRow("4 bar") << 4 << ".X../.X../.X../.X.." << 3;
        QTest::newRow("5 Z") << 5 << "..../XX../.XX./...." << 4;
        QTest::newRow("6 S") << 6 << "..../.XX./XX../...." << 5;
        QTest::newRow("7 T") << 7 << "..../.X../XXX./...." << 6;
        QTest::newRow("8 U") << 8 << "..../X.X./XXX./...." << -1;
        QTest::newRow("9 H") << 9 << "..../X.X./XXX./X.X." << -1;
        QTest::newRow("10") << 10 << "..../X.X./XXX./.X.." << -1;
        QTest::newRow("11 two bars") << 11 << "X.X./X.X./X.X./X.X." << -1;
        QTest::newRow("12 frame") << 12 << "XXXX/X..X/X..X/XXXX" << -1;
        QTest::newRow("13 plus") << 13 << "..../.X../XXX./.X.." << -1;
        QTest::newRow("14 cross") << 14 << "..../X.X./.X../X.X." << -1;
        QTest::newRow("15 scattered") << 15 << "X.X./...X/X.../.X.X" << -1;
        // Kinds outside 1..15 are not refused: 0, 16 and -7 all build the same box as kind 15.
        QTest::newRow("0 builds 15") << 0 << "X.X./...X/X.../.X.X" << -1;
        QTest::newRow("16 builds 15") << 16 << "X.X./...X/X.../.X.X" << -1;
        QTest::newRow("-7 builds 15") << -7 << "X.X./...X/X.../.X.X" << -1;
    }
    void catalogue()
    {
        QFETCH(int, kind);
        QFETCH(QString, picture);
        QFETCH(int, fixedColour);
        TSTAKKO well(nullptr);
        // MakeObj fills only the piece box; the well's cells and the next-piece value are not read
        // here.
        well.MakeObj(kind);
        QCOMPARE(box(well), picture);
        // Collects every distinct colour among the non-background box cells, so a piece drawn in
        // two colours gives a set of two and fails the next check.
        const QSet<TColor> piece = [&] {
            QSet<TColor> colours;
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j)
                    if (well.PieceCellAt(i, j) != well.BackGroundColor())
                        colours << well.PieceCellAt(i, j);
            return colours;
        }();
        QCOMPARE(piece.size(), 1);
        // Kinds 1..7 must carry their own COLORI entry; a drawn colour only has to be one of the
        // COLORI entries.
        if (fixedColour >= 0)
            QCOMPARE(*piece.begin(), COLORI[fixedColour]);
        else
            QVERIFY(std::find(std::begin(COLORI), std::end(COLORI), *piece.begin())
                != std::end(COLORI));
    }

    // Kinds 8..15 take a colour drawn anew at each build.
    void drawnColoursVary()
    {
        // Kind 12 is the frame, whose box cell (0,0) is always filled, so PieceCellAt(0, 0) reads
        // the colour of each build.
        TSTAKKO well(nullptr);
        QSet<TColor> seen;
        for (int n = 0; n < 200; ++n) {
            well.MakeObj(12);
            seen << well.PieceCellAt(0, 0);
        }
        // Two hundred builds must show seven distinct colours, the seven COLORI entries the fixed
        // kinds use; fewer would mean the drawn colour is not picked afresh or comes from fewer
        // colours.
        QCOMPARE(seen.size(), 7);
    }

    // Random kinds are 1 to NumberOfType - 1, all of them, never kind 15.
    void randomKinds_data()
    {
        // 8 and 15 are the two ends of the range SET_N_TYPE accepts, as the setterMessages rows
        // for 7, 15 and 16 show.
        QTest::addColumn<int>("numberOfType");
        QTest::newRow("8") << 8;
        QTest::newRow("15") << 15;
    }
    void randomKinds()
    {
        QFETCH(int, numberOfType);
        auto well = makeWell();
        well->SET_N_TYPE(numberOfType);
        QMap<int, int> counts;
        // Each NEW_GAME draws both a current and a next kind, so 3000 games give 6000 samples.
        for (int n = 0; n < 3000; ++n) {
            well->NEW_GAME();
            counts[well->CurrentPiece()]++;
            counts[well->NextPiece()]++;
        }
        // The smallest kind seen is 1, the largest is NumberOfType - 1 and every kind between
        // appears, so kind NumberOfType itself is never drawn; at 15 this leaves out the scattered
        // kind.
        QCOMPARE(counts.firstKey(), 1);
        QCOMPARE(counts.lastKey(), numberOfType - 1);
        QCOMPARE(counts.size(), numberOfType - 1);
        // For NumberOfType 8: 6000 / 7 = 857, so each count must lie strictly between 428 and
        // 1285; for 15: 6000 / 14 = 428, bounds 214 and 642.
        const int expected = 6000 / (numberOfType - 1);
        for (int count : counts)
            QVERIFY2(count > expected / 2 && count < expected * 3 / 2, "kinds not uniform");
    }

    // NEW_GAME keeps the rows in the well, resets the piece count and places the box at 4, -2.
    void newGameKeepsRows()
    {
        auto well = makeWell();
        // Row 18 is left open at column 4 and row 19 at column 6, so a square in columns 5 and 6
        // stops on row 18's cell in column 5.
        lay(*well, "XXXX.XXXXX/XXXXXX.XXX");
        start(*well, 1);
        play(*well, "BD"); // drop and lock one square
        QCOMPARE(well->NumberOfPieces(), 1);
        well->NEW_GAME();
        QCOMPARE(well->NumberOfPieces(), 0);
        QCOMPARE(well->PieceX(), 4);
        QCOMPARE(well->PieceY(), -2);
        // The square sits on rows 16 and 17 above row 18's cell in column 5; NEW_GAME leaves it
        // and both laid rows in place.
        QCOMPARE(bottomRows(*well, 4), QString(".....XX.../.....XX.../XXXX.XXXXX/XXXXXX.XXX"));
    }

    // Writing 15 to NextPiece makes the scattered kind the next one; an equal value does nothing.
    void nextPieceSetter()
    {
        TSTAKKO well(nullptr);
        // The construction default is 1, so writing 15 is a change; GET_PIECE reads the same value
        // as NextPiece.
        well.SET_NEXT_PIECE(15);
        QCOMPARE(well.NextPiece(), 15);
        QCOMPARE(well.GET_PIECE(), 15);
        // A write of the value already held shows no message; messageFrom returns an empty string
        // when no box appears.
        QCOMPARE(ModalHelper::messageFrom([&] { well.SET_NEXT_PIECE(15); }), QString());
    }

    // Invalid property writes show their message and change nothing; valid ones are silent.
    void setterMessages_data()
    {
        using Write = std::function<void(TSTAKKO &)>;
        using Read = std::function<int(const TSTAKKO &)>;
        // write changes one property, read fetches the value afterwards, expected is that value
        // and message is the text of the box, empty when none is shown.
        QTest::addColumn<Write>("write");
        QTest::addColumn<Read>("read");
        QTest::addColumn<int>("expected");
        QTest::addColumn<QString>("message");
        const QString readOnly = "This is a Read-Only Property...";
        const QString range = "Value out of range...";
        auto pieces = Read([](const TSTAKKO &w) { return w.NumberOfPieces(); });
        auto deleted = Read([](const TSTAKKO &w) { return w.LastDeletedLine(); });
        auto types = Read([](const TSTAKKO &w) { return w.NumberOfType(); });
        auto next = Read([](const TSTAKKO &w) { return w.NextPiece(); });
        auto screen = Read([](const TSTAKKO &w) { return w.ScreenNumber(); });
        auto preview = Read([](const TSTAKKO &w) { return w.PreviewSize(); });
        // The read-only counts accept a write of their current value silently; any other value
        // shows readOnly and leaves the count as it was.
        QTest::newRow("pieces same")
            << Write([](TSTAKKO &w) { w.NOT_PIECE_COUNT(0); }) << pieces << 0 << "";
        QTest::newRow("pieces other")
            << Write([](TSTAKKO &w) { w.NOT_PIECE_COUNT(3); }) << pieces << 0 << readOnly;
        QTest::newRow("deleted same")
            << Write([](TSTAKKO &w) { w.NOT_DELETED_COUNT(0); }) << deleted << 0 << "";
        QTest::newRow("deleted other")
            << Write([](TSTAKKO &w) { w.NOT_DELETED_COUNT(-1); }) << deleted << 0 << readOnly;
        // NumberOfType takes 8 to 15: 7 and 16 are refused with range and the default of 8 stays.
        QTest::newRow("types 7") << Write([](TSTAKKO &w) { w.SET_N_TYPE(7); }) << types << 8
                                 << range;
        QTest::newRow("types 16") << Write([](TSTAKKO &w) { w.SET_N_TYPE(16); }) << types << 8
                                  << range;
        QTest::newRow("types 15") << Write([](TSTAKKO &w) { w.SET_N_TYPE(15); }) << types << 15
                                  << "";
        // The message ends with the refused value itself, so 0, 16 and -3 each give their own
        // text.
        QTest::newRow("next 0") << Write([](TSTAKKO &w) { w.SET_NEXT_PIECE(0); }) << next << 1
                                << "There is only 15 [1..15] kind of pieces...0";
        QTest::newRow("next 16") << Write([](TSTAKKO &w) { w.SET_NEXT_PIECE(16); }) << next << 1
                                 << "There is only 15 [1..15] kind of pieces...16";
        QTest::newRow("next -3") << Write([](TSTAKKO &w) { w.SET_NEXT_PIECE(-3); }) << next << 1
                                 << "There is only 15 [1..15] kind of pieces...-3";
        // Screens run from 0 to 5 (see screens_data); 6 and -1 are refused and ScreenNumber stays
        // 0.
        QTest::newRow("screen 6") << Write([](TSTAKKO &w) { w.SET_SCREEN(6); }) << screen << 0
                                  << range;
        QTest::newRow("screen -1")
            << Write([](TSTAKKO &w) { w.SET_SCREEN(-1); }) << screen << 0 << range;
        // A preview size of 2 is dropped with no message at all, and the size stays 40, unlike the
        // other setters, which report a refused value.
        QTest::newRow("preview 2")
            << Write([](TSTAKKO &w) { w.SET_P_SIZE(2); }) << preview << 40 << "";
        QTest::newRow("preview 30")
            << Write([](TSTAKKO &w) { w.SET_P_SIZE(30); }) << preview << 30 << "";
    }
    void setterMessages()
    {
        QFETCH(std::function<void(TSTAKKO &)>, write);
        QFETCH(std::function<int(const TSTAKKO &)>, read);
        QFETCH(int, expected);
        QFETCH(QString, message);
        TSTAKKO well(nullptr);
        QString caption;
        // The lambda is run inside messageFrom, which also hands back the box's caption through
        // the pointer.
        QCOMPARE(ModalHelper::messageFrom([&] { write(well); }, &caption), message);
        QCOMPARE(read(well), expected);
        // A caption is only there to check when a box was shown; it is then the application title.
        if (!message.isEmpty())
            QCOMPARE(caption, ApplicationTitle());
    }

    // A rejected screen number leaves the cells in the well.
    void badScreenKeepsCells()
    {
        auto well = makeWell();
        // A row with cells in columns 0 and 9 shows whether the refused screen emptied the well.
        lay(*well, "X........X");
        ModalHelper::messageFrom([&] { well->SET_SCREEN(6); });
        QCOMPARE(bottomRows(*well, 1), QString("X........X"));
    }

    // The switches can never both be off once a setter has run.
    void switchesNeverBothOff()
    {
        TSTAKKO well(nullptr);
        // Turning the outline off turns the fill on even though the fill was off from
        // construction.
        well.SET_SIL(false);
        QVERIFY(!well.ShowBorderColor());
        QVERIFY(well.ShowFillColor());
        // Turning the fill off then turns the outline back on, so one switch is always on.
        well.SET_SFC(false);
        QVERIFY(!well.ShowFillColor());
        QVERIFY(well.ShowBorderColor());
    }

    // The next-piece box follows its size and caption, and shows or hides with ShowNextpiece.
    void previewBox()
    {
        TSTAKKO well(nullptr);
        QWidget *box = well.PreviewForm();
        // The box is four preview cells a side: 4 x 40 = 160 at construction and 4 x 30 = 120
        // after SET_P_SIZE(30).
        QCOMPARE(box->size(), QSize(160, 160));
        well.SET_P_SIZE(30);
        QCOMPARE(box->size(), QSize(120, 120));
        well.SET_CAPTION("Preview");
        QCOMPARE(box->windowTitle(), QString("Preview"));
        QCOMPARE(well.PreviewCaption(), QString("Preview"));
        well.SET_SNP(true);
        QVERIFY(box->isVisible());
        // Closing the box hides it but leaves ShowNextpiece true, so a further SET_SNP(true) shows
        // it again even though the property value is unchanged.
        box->close(); // its own close button only hides it
        QVERIFY(!box->isVisible());
        QVERIFY(well.ShowNextpiece());
        well.SET_SNP(true);
        QVERIFY(box->isVisible());
        well.SET_SNP(false);
        QVERIFY(!box->isVisible());
    }

    // The next-piece box goes where it is placed, before it shows and while it is up, and keeps
    // its size.
    void previewBoxMoves()
    {
        TSTAKKO well(nullptr);
        QWidget *box = well.PreviewForm();
        // The position is taken while the box is hidden and kept when it is shown.
        well.MOVE_PREVIEW(40, 75);
        QCOMPARE(box->pos(), QPoint(40, 75));
        well.SET_SNP(true);
        QCOMPARE(box->pos(), QPoint(40, 75));
        well.MOVE_PREVIEW(310, 12);
        QCOMPARE(box->pos(), QPoint(310, 12));
        // Moving leaves the size at 4 x 40 pixels, as PreviewSize is still 40.
        QCOMPARE(box->size(), QSize(160, 160));
        well.SET_SNP(false);
    }
};

STAKKO_TEST(PlayfieldModelTest)
#include "tst_playfield_model.moc"
