// SPDX-License-Identifier: GPL-3.0-or-later
// KeepPathsWhole: no line may break inside a word that holds a path, while the rest of the text
// breaks as before and reads the same.
#include "widgets/message_box.h"
#include "test_registry.h"

#include <QTest>
#include <QTextBoundaryFinder>

namespace {
// The positions where a line may break, in `text`.
QList<qsizetype> breakOpportunities(const QString &text)
{
    QList<qsizetype> breaks;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    // The loop ends when the finder returns -1 or reaches the end of the text, so neither the
    // start nor the end of the text counts as a break. For "a b" the boundaries are 2 and 3, and
    // only 2 is listed.
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size();
         at = finder.toNextBoundary())
        breaks << at;
    return breaks;
}
} // namespace

class MessageBoxesTest : public QObject
{
    Q_OBJECT

private slots:
    void pathsKeptWhole_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("paths");
        QTest::newRow("no path") << "Some of the options could not be read." << QStringList();
        QTest::newRow("a path in a sentence")
            << "The file is kept as it was in /home/kim/.config/Venmoor/Stakko.reg.bak."
            << QStringList {"/home/kim/.config/Venmoor/Stakko.reg.bak."};
        QTest::newRow("hyphens, digits and brackets")
            << "Could not keep it (Failed to write /tmp/my-folder-2/x_y/Stakko.reg.2.bak: No "
               "space)."
            << QStringList {"/tmp/my-folder-2/x_y/Stakko.reg.2.bak:"};
        // indexOf finds the first path at 0, where the text begins, before the second path that
        // starts with the same characters.
        QTest::newRow("two paths, one first")
            << "/a-b/c-d/e was changed. It is kept as it was in /a-b/c-d/e.bak, and saved."
            << QStringList {"/a-b/c-d/e", "/a-b/c-d/e.bak,"};
        QTest::newRow("Cyrillic around a path")
            << QString::fromUtf8("Файл сохранён в /дом/кира/Stakko.reg.bak — без изменений.")
            << QStringList {QString::fromUtf8("/дом/кира/Stakko.reg.bak")};
    }
    void pathsKeptWhole()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, paths);
        const QString kept = KeepPathsWhole(text);
        // Taking out every U+2060 (word joiner) must give back the text exactly, so KeepPathsWhole
        // may only insert that character.
        QCOMPARE(QString(kept).remove(QChar(0x2060)), text);
        // Each path: no break inside it; every break outside the paths is kept.
        QList<qsizetype> outside = breakOpportunities(text);
        for (const QString &path : paths) {
            const qsizetype start = text.indexOf(path);
            QVERIFY(start >= 0);
            // Only breaks strictly inside a path are dropped; a break at its first or last edge
            // must still survive.
            outside.removeIf([&](qsizetype at) { return at > start && at < start + path.size(); });
            // Joiners are only ever inserted, so the path cannot begin in kept before its place in
            // text.
            const qsizetype keptStart = kept.indexOf(path.front(), start);
            qsizetype keptEnd = keptStart;
            // Walks past joiners until path.size() other characters are counted, leaving keptEnd
            // one past the path's end. For "/a" kept as "/", U+2060, "a", keptEnd is keptStart +
            // 3.
            for (qsizetype matched = 0; matched < path.size(); ++keptEnd)
                if (kept.at(keptEnd) != QChar(0x2060))
                    ++matched;
            for (qsizetype at : breakOpportunities(kept))
                QVERIFY2(at <= keptStart || at >= keptEnd,
                    qPrintable(QStringLiteral("a break at %1 in %2").arg(at).arg(path)));
        }
        QList<qsizetype> keptOutside;
        for (qsizetype at : breakOpportunities(kept))
            keptOutside << at - kept.left(at).count(QChar(0x2060));
        for (qsizetype at : outside)
            QVERIFY2(keptOutside.contains(at),
                qPrintable(QStringLiteral("lost the break at %1").arg(at)));
    }
};

STAKKO_TEST(MessageBoxesTest)
#include "tst_message_boxes.moc"
