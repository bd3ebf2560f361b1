// SPDX-License-Identifier: GPL-3.0-or-later
// The starting rows: which draws fill which cells, and how many rows a count gives.
#include "game/starting_rows.h"
#include "playfield/T_stakko.h"
#include "test_registry.h"

#include <QSet>
#include <QTest>
#include <algorithm>

namespace {
constexpr int wellColumns = Catalogue::WellColumns;
constexpr int wellRows = Catalogue::WellRows;

// The well's rows from the bottom up, empty rows above the highest filled one left out: '.' is an
// empty cell, '1'..'7' a cell in the colour the playfield gives that piece kind (COLORI), '?' a
// colour not among them, as a copy of the colours that drifted would give.
QStringList pictureFromTheBottom(const std::vector<CellToSet> &cells)
{
    QStringList rows(wellRows, QString(wellColumns, QLatin1Char('.')));
    for (const CellToSet &cell : cells) {
        if (cell.column < 0 || cell.column >= wellColumns || cell.row < 0 || cell.row >= wellRows)
            return {QStringLiteral("cell outside the well: %1,%2").arg(cell.column).arg(cell.row)};
        QChar &place = rows[wellRows - 1 - cell.row][cell.column];
        if (place != QLatin1Char('.'))
            return {QStringLiteral("cell set twice: %1,%2").arg(cell.column).arg(cell.row)};
        const TColor *kinds = COLORI;
        const TColor *end = COLORI + Catalogue::KindsInPlay;
        const TColor *kind = std::find(kinds, end, cell.colour);
        place = kind == end ? QLatin1Char('?') : QChar(u'1' + char16_t(kind - kinds));
    }
    while (!rows.isEmpty() && rows.last() == QString(wellColumns, QLatin1Char('.')))
        rows.removeLast();
    return rows;
}
} // namespace

class StartingRowsTest : public QObject
{
    Q_OBJECT

private slots:
    // A scripted generator, replayed in a loop, fixes every draw: the hole first, then per column
    // other than the hole a fill draw (odd fills) and, only for a filled cell, a colour draw.
    void scriptedDraws_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<quint32>>("script");
        QTest::addColumn<QStringList>("fromTheBottom");
        QTest::addColumn<int>("draws");

        QTest::newRow("odd fill draws, colour from the following draw")
            << 1 << QList<quint32> {3, 1, 0, 1, 1, 1, 2, 1, 3, 1, 4, 1, 5, 1, 6, 1, 7, 1, 13}
            << QStringList {"123.456717"} << 19;
        QTest::newRow("even fill draws leave the cell empty and draw no colour")
            << 1 << QList<quint32> {10, 2, 3, 4, 0, 5, 8, 4, 7, 6, 100, 9, 0, 8}
            << QStringList {"..5.2.7.1."} << 14;
        QTest::newRow("the largest draws")
            << 1 << QList<quint32> {0xFFFFFFFFu} << QStringList {"44444.4444"} << 19;
        QTest::newRow("the first row drawn is the bottom one")
            << 2
            << QList<quint32> {9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 6, 1, 6, 1, 6, 1, 6, 1, 6, 1, 6,
                   1, 6, 1, 6, 1, 6}
            << QStringList {"..........", ".777777777"} << 29;
        QTest::newRow("count -1: nothing") << -1 << QList<quint32> {1} << QStringList {} << 0;
        QTest::newRow("count 0: nothing") << 0 << QList<quint32> {1} << QStringList {} << 0;
        QTest::newRow("count 9: the nine bottom rows")
            << 9 << QList<quint32> {1} << QStringList(9, "2.22222222") << 9 * 19;
        QTest::newRow("count 25: the whole well, no more")
            << 25 << QList<quint32> {1} << QStringList(wellRows, "2.22222222") << wellRows * 19;
    }
    void scriptedDraws()
    {
        QFETCH(int, count);
        QFETCH(QList<quint32>, script);
        QFETCH(QStringList, fromTheBottom);
        QFETCH(int, draws);

        int drawn = 0;
        const auto cells = startingRowCells(count, [&] { return script[drawn++ % script.size()]; });
        QCOMPARE(pictureFromTheBottom(cells), fromTheBottom);
        QCOMPARE(drawn, draws);
    }

    // With the clock-seeded generator: only the bottom rows asked for, each with a hole, and
    // colours of the piece kinds; two games in a row get different rows.
    void clockSeededRows()
    {
        const auto cells = buildStartingRowCells(9);
        const QStringList rows = pictureFromTheBottom(cells);
        QVERIFY2(rows.size() <= 9, qPrintable(rows.join(u'|')));
        for (const QString &row : rows) {
            QVERIFY2(row.contains(u'.'), qPrintable(row));
            QVERIFY2(!row.contains(u'?'), qPrintable(row));
        }
        QCOMPARE_GT(cells.size(), std::size_t(9 * 9 / 4)); // about half of 81 cells, never this few

        QVERIFY(buildStartingRowCells(9) != buildStartingRowCells(9));
        QVERIFY(buildStartingRowCells(0).empty());
        QCOMPARE_LE(pictureFromTheBottom(buildStartingRowCells(25)).size(), wellRows);
    }
};

STAKKO_TEST(StartingRowsTest)
#include "tst_starting_rows.moc"
