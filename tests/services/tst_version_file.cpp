// SPDX-License-Identifier: GPL-3.0-or-later
// The version file's lines and the byte-wise version comparison.
#include "services/net/version_file.h"
#include "test_registry.h"

#include <QTest>

class VersionFileTest : public QObject
{
    Q_OBJECT

    // The running version of these rules.
    const QByteArray current = "3.57";

private slots:
    // Lines end at CR LF, lone LF or lone CR; a NUL ends the text; a final line end adds nothing.
    void split_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArrayList>("lines");
        QTest::newRow("empty") << QByteArray() << QByteArrayList {};
        QTest::newRow("one line") << QByteArray("3.57") << QByteArrayList {"3.57"};
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QByteArrayList {"a", "b"};
        QTest::newRow("LF") << QByteArray("a\nb") << QByteArrayList {"a", "b"};
        QTest::newRow("CR") << QByteArray("a\rb\r") << QByteArrayList {"a", "b"};
        QTest::newRow("LF CR is two ends") << QByteArray("a\n\rb") << QByteArrayList {"a", "", "b"};
        QTest::newRow("empty lines") << QByteArray("\r\n\n\r") << QByteArrayList {"", "", ""};
        QTest::newRow("NUL ends") << QByteArray("a\nb\0c\nd", 7) << QByteArrayList {"a", "b"};
        QTest::newRow("NUL first") << QByteArray("\0a\n", 3) << QByteArrayList {};
        QTest::newRow("bytes kept")
            << QByteArray("\xff \t3.57 ") << QByteArrayList {"\xff \t3.57 "};
    }
    void split()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArrayList, lines);
        QCOMPARE(SplitVersionFileLines(text), lines);
    }

    // With a limit only the first lines are kept, and the text after them is not looked at: a
    // reply of many lines costs no more than its first ones.
    void splitKeepsFirstLines()
    {
        const QByteArray text = "a\nb\rc\r\nd\ne";
        QCOMPARE(SplitVersionFileLines(text, 3), QByteArrayList({"a", "b", "c"}));
        QCOMPARE(SplitVersionFileLines(text, 0), QByteArrayList());
        QCOMPARE(SplitVersionFileLines(text, 9), SplitVersionFileLines(text));
        QByteArray many = QByteArray("0.1\n").repeated(12) + "3.58\n";
        many += QByteArray("\n").repeated(60 * 1024);
        QCOMPARE(SplitVersionFileLines(many, VersionLineIndex + 1).size(), VersionLineIndex + 1);
        QCOMPARE(int(OutcomeOfVersionFile(many, current)), int(UpdateOutcome::UpdateAvailable));
    }

    // Bytes compared unsigned from the start; a prefix is smaller; only greater is newer. The
    // running version here is a sample (`current`), so that the rule does not change with the
    // game's own.
    void newer_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("newer");
        QTest::newRow("equal") << QByteArray("3.57") << false;
        QTest::newRow("3.58") << QByteArray("3.58") << true;
        QTest::newRow("3.6") << QByteArray("3.6") << true;
        QTest::newRow("4.0") << QByteArray("4.0") << true;
        QTest::newRow("3.100") << QByteArray("3.100") << false;
        QTest::newRow("trailing blank") << QByteArray("3.57 ") << true;
        QTest::newRow("prefix") << QByteArray("3.5") << false;
        QTest::newRow("empty") << QByteArray("") << false;
        QTest::newRow("high byte") << QByteArray("\x80") << true;
        QTest::newRow("high byte after the same start") << QByteArray("3.5\xff") << true;
        QTest::newRow("NUL after the same start") << QByteArray("3.57\0", 5) << true;
        QTest::newRow("NUL in place of a digit") << QByteArray("3.\0"
                                                               "7",
            4) << false;
        QTest::newRow("upper case not folded") << QByteArray("3.57A") << true;
        QTest::newRow("leading blank") << QByteArray(" 3.58") << false;
    }
    void newer()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, newer);
        QCOMPARE(IsNewerVersion(line, current), newer);
    }

    // The outcome of a whole file: no line is up to date, 1 to 12 lines fail, line 12 decides.
    void outcome_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("outcome");
        const QByteArray twelve = QByteArray("x\n").repeated(12);
        QTest::newRow("empty") << QByteArray() << int(UpdateOutcome::UpToDate);
        QTest::newRow("one line") << QByteArray("3.58") << int(UpdateOutcome::Failure);
        QTest::newRow("12 lines") << twelve << int(UpdateOutcome::Failure);
        QTest::newRow("13 lines, 3.57") << twelve + "3.57" << int(UpdateOutcome::UpToDate);
        QTest::newRow("13 lines, 3.58") << twelve + "3.58\n" << int(UpdateOutcome::UpdateAvailable);
        QTest::newRow("line 13 ignored") << twelve + "3.57\n9.9" << int(UpdateOutcome::UpToDate);
    }
    void outcome()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, outcome);
        QCOMPARE(int(OutcomeOfVersionFile(body, current)), outcome);
    }
};

STAKKO_TEST(VersionFileTest)
#include "tst_version_file.moc"
