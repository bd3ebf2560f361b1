// SPDX-License-Identifier: GPL-3.0-or-later
// The piece catalogue against the game's facts written out once more by hand: the well, every
// kind's shape, the piece colours with their bevels, the quarter turns. Everything else reads the
// catalogue, so only this test sees a slip in it.
#include "core/piece_catalogue.h"
#include "test_registry.h"

#include <QTest>

using namespace Catalogue;

namespace {
// The rows of a kind's box in its base orientation, top row first, 'X' a filled cell.
QStringList shapeOf(int kind)
{
    QStringList rows;
    for (int row = 0; row < BoxSide; ++row) {
        QString text;
        for (int column = 0; column < BoxSide; ++column)
            text += IsFilled(kind, column, row) ? QLatin1Char('X') : QLatin1Char('.');
        rows << text;
    }
    return rows;
}
} // namespace

class PieceCatalogueTest : public QObject
{
    Q_OBJECT

private slots:
    // A well of 10 columns and 20 rows, pieces in a 4 x 4 box, 15 kinds of which 7 are in play.
    void sizes()
    {
        QCOMPARE(WellColumns, 10);
        QCOMPARE(WellRows, 20);
        QCOMPARE(BoxSide, 4);
        QCOMPARE(LastKind, 15);
        QCOMPARE(KindsInPlay, 7);
    }

    void shapes_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("1 square") << 1 << QStringList {"....", ".XX.", ".XX.", "...."};
        QTest::newRow("2 L") << 2 << QStringList {".X..", ".X..", ".XX.", "...."};
        QTest::newRow("3 J") << 3 << QStringList {"..X.", "..X.", ".XX.", "...."};
        QTest::newRow("4 bar") << 4 << QStringList {".X..", ".X..", ".X..", ".X.."};
        QTest::newRow("5 Z") << 5 << QStringList {"....", "XX..", ".XX.", "...."};
        QTest::newRow("6 S") << 6 << QStringList {"....", ".XX.", "XX..", "...."};
        QTest::newRow("7 T") << 7 << QStringList {"....", ".X..", "XXX.", "...."};
        QTest::newRow("8 U") << 8 << QStringList {"....", "X.X.", "XXX.", "...."};
        QTest::newRow("9 H") << 9 << QStringList {"....", "X.X.", "XXX.", "X.X."};
        QTest::newRow("10 six cells") << 10 << QStringList {"....", "X.X.", "XXX.", ".X.."};
        QTest::newRow("11 two bars") << 11 << QStringList {"X.X.", "X.X.", "X.X.", "X.X."};
        QTest::newRow("12 hollow frame") << 12 << QStringList {"XXXX", "X..X", "X..X", "XXXX"};
        QTest::newRow("13 plus") << 13 << QStringList {"....", ".X..", "XXX.", ".X.."};
        QTest::newRow("14 diagonal cross") << 14 << QStringList {"....", "X.X.", ".X..", "X.X."};
        QTest::newRow("15 scattered") << 15 << QStringList {"X.X.", "...X", "X...", ".X.X"};
    }
    void shapes()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, rows);
        QCOMPARE(shapeOf(kind), rows);
    }

    // Each piece colour (0x00BBGGRR) with the highlight and the shadow of its bevelled cells.
    void colours_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<TColor>("colour");
        QTest::addColumn<TColor>("highlight");
        QTest::addColumn<TColor>("shadow");
        QTest::newRow("1 dark cyan")
            << 1 << TColor(0xAFAF00) << TColor(0xFFFF00) << TColor(0x8F8F00);
        QTest::newRow("2 dark yellow")
            << 2 << TColor(0x09AFAF) << TColor(0x00FFFF) << TColor(0x008F8F);
        QTest::newRow("3 dark magenta")
            << 3 << TColor(0xAF00AF) << TColor(0xFF00FF) << TColor(0x8F008F);
        QTest::newRow("4 dark red")
            << 4 << TColor(0x0000AF) << TColor(0x0000FF) << TColor(0x00008F);
        QTest::newRow("5 dark green")
            << 5 << TColor(0x00AF00) << TColor(0x00FF00) << TColor(0x008F00);
        QTest::newRow("6 dark blue")
            << 6 << TColor(0xAF0000) << TColor(0xFF0000) << TColor(0x8F0000);
        QTest::newRow("7 grey") << 7 << TColor(0xAFAFAF) << TColor(0xFFFFFF) << TColor(0x848484);
    }
    void colours()
    {
        QFETCH(int, kind);
        QFETCH(TColor, colour);
        QFETCH(TColor, highlight);
        QFETCH(TColor, shadow);
        QCOMPARE(PieceColours[std::size_t(kind - 1)], colour);
        QCOMPARE(PieceBevels[std::size_t(kind - 1)].highlight, highlight);
        QCOMPARE(PieceBevels[std::size_t(kind - 1)].shadow, shadow);
    }

    // A turn to the left takes the top-right corner to the top left; a turn to the right takes
    // it to the bottom right; four turns either way come back.
    void turns()
    {
        QCOMPARE(TurnedLeft({3, 0}), (BoxCell {0, 0}));
        QCOMPARE(TurnedLeft({1, 2}), (BoxCell {2, 2}));
        QCOMPARE(TurnedRight({3, 0}), (BoxCell {3, 3}));
        QCOMPARE(TurnedRight({1, 2}), (BoxCell {1, 1}));
        for (int column = 0; column < BoxSide; ++column) {
            for (int row = 0; row < BoxSide; ++row) {
                const BoxCell c {column, row};
                QCOMPARE(TurnedRight(TurnedLeft(c)), c);
                QCOMPARE(TurnedLeft(TurnedLeft(TurnedLeft(TurnedLeft(c)))), c);
            }
        }
    }
};

STAKKO_TEST(PieceCatalogueTest)
#include "tst_piece_catalogue.moc"
