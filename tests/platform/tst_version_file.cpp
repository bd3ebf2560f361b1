// SPDX-License-Identifier: GPL-3.0-or-later
// The version file's lines and the byte-wise version comparison.
#include "test_registry.h"
#include "version_file.h"

#include <QTest>

class VersionFileTest : public QObject
{
    Q_OBJECT

private slots:
    // Lines end at CR LF, lone LF or lone CR; a NUL ends the text; a final line end adds nothing.
    void split_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArrayList>("lines");
        QTest::newRow("empty") << QByteArray() << QByteArrayList {};
        QTest::newRow("one line") << QByteArray("1.68") << QByteArrayList {"1.68"};
        QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QByteArrayList {"a", "b"};
        QTest::newRow("LF") << QByteArray("a\nb") << QByteArrayList {"a", "b"};
        QTest::newRow("CR") << QByteArray("a\rb\r") << QByteArrayList {"a", "b"};
        QTest::newRow("LF CR is two ends") << QByteArray("a\n\rb") << QByteArrayList {"a", "", "b"};
        QTest::newRow("empty lines") << QByteArray("\r\n\n\r") << QByteArrayList {"", "", ""};
        QTest::newRow("NUL ends") << QByteArray("a\nb\0c\nd", 7) << QByteArrayList {"a", "b"};
        QTest::newRow("NUL first") << QByteArray("\0a\n", 3) << QByteArrayList {};
        QTest::newRow("bytes kept")
            << QByteArray("\xff \t1.68 ") << QByteArrayList {"\xff \t1.68 "};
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
        QByteArray many = QByteArray("0.1\n").repeated(12) + "1.69\n";
        many += QByteArray("\n").repeated(60 * 1024);
        QCOMPARE(SplitVersionFileLines(many, VersionLineIndex + 1).size(), VersionLineIndex + 1);
        QCOMPARE(int(OutcomeOfVersionFile(many, "1.68")), int(UpdateOutcome::UpdateAvailable));
    }

    // Bytes compared unsigned from the start; a prefix is smaller; only greater is newer.
    void newer_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("newer");
        QTest::newRow("equal") << QByteArray("1.68") << false;
        QTest::newRow("1.69") << QByteArray("1.69") << true;
        QTest::newRow("1.7") << QByteArray("1.7") << true;
        QTest::newRow("2.0") << QByteArray("2.0") << true;
        QTest::newRow("1.100") << QByteArray("1.100") << false;
        QTest::newRow("trailing blank") << QByteArray("1.68 ") << true;
        QTest::newRow("prefix") << QByteArray("1.6") << false;
        QTest::newRow("empty") << QByteArray("") << false;
        QTest::newRow("high byte") << QByteArray("\x80") << true;
        QTest::newRow("upper case not folded") << QByteArray("1.68A") << true;
        QTest::newRow("leading blank") << QByteArray(" 1.69") << false;
    }
    void newer()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, newer);
        QCOMPARE(IsNewerVersion(line, "1.68"), newer);
    }

    // The outcome of a whole file: no line is up to date, 1 to 12 lines fail, line 12 decides.
    void outcome_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("outcome");
        const QByteArray twelve = QByteArray("x\n").repeated(12);
        QTest::newRow("empty") << QByteArray() << int(UpdateOutcome::UpToDate);
        QTest::newRow("one line") << QByteArray("1.69") << int(UpdateOutcome::Failure);
        QTest::newRow("12 lines") << twelve << int(UpdateOutcome::Failure);
        QTest::newRow("13 lines, 1.68") << twelve + "1.68" << int(UpdateOutcome::UpToDate);
        QTest::newRow("13 lines, 1.69") << twelve + "1.69\n" << int(UpdateOutcome::UpdateAvailable);
        QTest::newRow("line 13 ignored") << twelve + "1.68\n9.9" << int(UpdateOutcome::UpToDate);
    }
    void outcome()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, outcome);
        QCOMPARE(int(OutcomeOfVersionFile(body, "1.68")), outcome);
    }
};

STAKKO_TEST(VersionFileTest)
#include "tst_version_file.moc"
