// SPDX-License-Identifier: GPL-3.0-or-later
// The table's insertion, qualification and clearing. Tables are written as one line: each entry a
// letter and its score ("A5000"), rows 0 to 9 then the candidate after '|'. Every entry's other
// fields are derived from its letter, so a test sees whole entries move, never half of one.
#include "scores/high_score_table.h"
#include "test_registry.h"

#include <QStringList>
#include <QTest>

namespace {
HighScoreEntry entry(const QString &token)
{
    const int tag = token.isEmpty() ? 0 : token.at(0).unicode();
    return {token.left(1), token.mid(1).toInt(), tag % 10 + 1, tag % 7 + 1, tag};
}

HighScoreTable tableOf(const QString &picture)
{
    const QStringList halves = picture.split(u'|');
    const QStringList rows = halves.at(0).split(u' ', Qt::SkipEmptyParts);
    HighScoreTable table;
    for (int row = 0; row < rows.size(); ++row)
        SetEntry(table, row, entry(rows.at(row)));
    SetEntry(table, CandidateSlot, entry(halves.value(1).trimmed()));
    return table;
}

// The picture of a table, with a check that each entry is still whole.
QString pictureOf(const HighScoreTable &table)
{
    QStringList rows;
    for (int row = 0; row <= CandidateSlot; ++row) {
        const HighScoreEntry e = EntryAt(table, row);
        const QString token = e.Name + QString::number(e.Score);
        if (e != entry(token))
            return QStringLiteral("entry split at row %1").arg(row);
        rows << token;
    }
    return rows.mid(0, HighScoreRows).join(u' ') + QStringLiteral(" | ") + rows.last();
}
} // namespace

class HighScoreTableTest : public QObject
{
    Q_OBJECT

private slots:
    // The candidate climbs until the row above has a score at least its own; the rows below move
    // down and the former row 9 ends in the candidate slot.
    void insert_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("newEntryRow");

        QTest::newRow("empty table, 700 goes to the top")
            << "A0 B0 C0 D0 E0 F0 G0 H0 I0 J0 | N700"
            << "N700 A0 B0 C0 D0 E0 F0 G0 H0 I0 | J0" << 0;
        QTest::newRow("equal scores: older entries stay above")
            << "A5000 B4000 C3000 D3000 E2000 F1000 G900 H800 I700 J600 | N3000"
            << "A5000 B4000 C3000 D3000 N3000 E2000 F1000 G900 H800 I700 | J600" << 4;
        QTest::newRow("above row 0: every row moves down")
            << "A500 B400 C300 D200 E100 F90 G80 H70 I60 J50 | N501"
            << "N501 A500 B400 C300 D200 E100 F90 G80 H70 I60 | J50" << 0;
        QTest::newRow("just above row 9")
            << "A500 B400 C300 D200 E100 F90 G80 H70 I60 J50 | N51"
            << "A500 B400 C300 D200 E100 F90 G80 H70 I60 N51 | J50" << 9;
        QTest::newRow("equal to row 9 stays in the slot")
            << "A500 B400 C300 D200 E100 F90 G80 H70 I60 J50 | N50"
            << "A500 B400 C300 D200 E100 F90 G80 H70 I60 J50 | N50" << 10;
        QTest::newRow("all equal: stays in the slot") << "A9 B9 C9 D9 E9 F9 G9 H9 I9 J9 | N9"
                                                      << "A9 B9 C9 D9 E9 F9 G9 H9 I9 J9 | N9" << 10;
        QTest::newRow("signed comparison") << "A5 B0 C-1 D-2 E-3 F-4 G-5 H-6 I-7 J-8 | N-1"
                                           << "A5 B0 C-1 N-1 D-2 E-3 F-4 G-5 H-6 I-7 | J-8" << 3;
        QTest::newRow("a stored table out of order is sorted on the way")
            << "A100 B500 C0 D0 E0 F0 G0 H0 I0 J0 | N300"
            << "B500 N300 A100 C0 D0 E0 F0 G0 H0 I0 | J0" << 1;
    }
    void insert()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, newEntryRow);
        HighScoreTable table = tableOf(before);
        qint32 row = NoNewEntry;
        InsertHighScore(table, row);
        QCOMPARE(pictureOf(table), after);
        QCOMPARE(row, newEntryRow);
    }

    // A game enters only with a score greater than row 9's (0 never enters an empty table), and
    // is a new best only with one greater than row 0's.
    void qualifies_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("score");
        QTest::addColumn<bool>("enters");
        QTest::addColumn<bool>("best");
        const QString empty = QStringLiteral("A0 B0 C0 D0 E0 F0 G0 H0 I0 J0");
        const QString full = QStringLiteral("A9 B9 C9 D9 E9 F9 G9 H9 I9 J7");
        QTest::newRow("0 on an empty table") << empty << 0 << false << false;
        QTest::newRow("1 on an empty table") << empty << 1 << true << true;
        QTest::newRow("equal to row 9") << full << 7 << false << false;
        QTest::newRow("above row 9") << full << 8 << true << false;
        QTest::newRow("equal to row 0") << full << 9 << true << false;
        QTest::newRow("above row 0") << full << 10 << true << true;
    }
    void qualifies()
    {
        QFETCH(QString, table);
        QFETCH(int, score);
        QFETCH(bool, enters);
        QFETCH(bool, best);
        QCOMPARE(EntersHighScores(tableOf(table), score), enters);
        QCOMPARE(IsNewBestScore(tableOf(table), score), best);
    }

    // Clearing empties rows 0 to 9 (the best-score text becomes "0") and leaves the candidate.
    void clear()
    {
        HighScoreTable table = tableOf("A9 B9 C9 D9 E9 F9 G9 H9 I9 J7 | N3");
        QCOMPARE(BestScoreText(table), QStringLiteral("9"));
        ClearHighScores(table);
        for (int row = 0; row < HighScoreRows; ++row)
            QCOMPARE(EntryAt(table, row), HighScoreEntry {});
        QCOMPARE(EntryAt(table, CandidateSlot), entry("N3"));
        QCOMPARE(BestScoreText(table), QStringLiteral("0"));
        QVERIFY(EntersHighScores(table, 1));
    }
};

STAKKO_TEST(HighScoreTableTest)
#include "tst_high_score_table.moc"
