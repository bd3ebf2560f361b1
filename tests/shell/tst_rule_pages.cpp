// SPDX-License-Identifier: GPL-3.0-or-later
// The rules as the player reads them: the help's pages on scoring and levels and on the keys, in
// English and in every language's folder, and the README's section on playing, state the points,
// the level steps, the keys and the gamepad's buttons that the game's code computes. A change of a
// rule fails here until every document says it.
//
// English is read against the code: its key and button names stand for the codes they name. A
// translated page is read against the code through what does not depend on the language: the
// numbers of each paragraph (in any order within a sentence group, as word order differs), the
// scoring table's cells, and in the keys table each row's number of keys and buttons, its keypad
// digits, function keys and lettered buttons.
#include "core/piece_catalogue.h"
#include "game/game_counters.h"
#include "game/key_map.h"
#include "game/pad_keys.h"
#include "game/scoring.h"
#include "main_form_fixture.h"
#include "services/input/virtual_keys.h"
#include "test_registry.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QShortcut>
#include <QTextDocumentFragment>
#include <map>
#include <set>

namespace {
using Units = QList<QStringList>; // the numbers of a paragraph, one list per sentence group

QDir helpDir()
{
    return QDir(QDir(QCoreApplication::applicationDirPath()).filePath("help"));
}

// The help's languages: English at the top of the help, then each folder that holds pages.
QStringList helpLanguages()
{
    QStringList languages {QString()};
    const QDir help = helpDir();
    for (const QString &folder : help.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (!QDir(help.filePath(folder)).entryList({"*.html"}).isEmpty())
            languages << folder;
    return languages;
}

QString readText(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

QString helpPage(const QString &language, const QString &page)
{
    const QDir help = helpDir();
    return readText(
        language.isEmpty() ? help.filePath(page) : QDir(help.filePath(language)).filePath(page));
}

QString plainText(const QString &html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

// The numbers of a text in the order they stand, a factor written "4×" and a share "50%"; digits
// that are part of a name ("F2") do not count.
QStringList numbersOf(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("(?<![\\p{L}\\d])(\\d+)(?:\\s*([×%]))?"));
    QStringList found;
    for (auto m = number.globalMatch(text); m.hasNext();) {
        const QRegularExpressionMatch match = m.next();
        found << match.captured(1) + match.captured(2);
    }
    return found;
}

// A paragraph's numbers: those of its text outside parentheses, then those of each parenthesis;
// groups without numbers are left out.
Units unitsOf(const QString &text)
{
    static const QRegularExpression bracket(QStringLiteral("\\(([^()]*)\\)"));
    Units units {numbersOf(QString(text).remove(bracket))};
    for (auto m = bracket.globalMatch(text); m.hasNext();)
        units << numbersOf(m.next().captured(1));
    units.removeAll(QStringList());
    return units;
}

// The paragraphs of a page that state numbers.
QList<Units> numberedParagraphs(const QString &html)
{
    static const QRegularExpression paragraph(
        QStringLiteral("<p[^>]*>(.*?)</p>"), QRegularExpression::DotMatchesEverythingOption);
    QList<Units> found;
    for (auto m = paragraph.globalMatch(html); m.hasNext();) {
        const Units units = unitsOf(plainText(m.next().captured(1)));
        if (!units.isEmpty())
            found << units;
    }
    return found;
}

// Each unit's numbers in one order, for pages whose sentences may order them otherwise.
QList<Units> sorted(QList<Units> paragraphs)
{
    for (Units &units : paragraphs)
        for (QStringList &unit : units)
            unit.sort();
    return paragraphs;
}

QString show(const QList<Units> &paragraphs)
{
    QStringList shown;
    for (const Units &units : paragraphs) {
        QStringList groups;
        for (const QStringList &unit : units)
            groups << unit.join(' ');
        shown << groups.join(" | ");
    }
    return shown.join("\n  ");
}

// The cells of each row of a page's first table (header cells included), as HTML.
QList<QStringList> tableRows(const QString &html)
{
    static const QRegularExpression table(QStringLiteral("<table[^>]*>(.*?)</table>"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression row(
        QStringLiteral("<tr[^>]*>(.*?)</tr>"), QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cell(QStringLiteral("<t([dh])[^>]*>(.*?)</t[dh]>"),
        QRegularExpression::DotMatchesEverythingOption);
    QList<QStringList> rows;
    const QString body = table.match(html).captured(1);
    for (auto r = row.globalMatch(body); r.hasNext();) {
        QStringList cells;
        const QString rowHtml = r.next().captured(1);
        for (auto c = cell.globalMatch(rowHtml); c.hasNext();) {
            const QRegularExpressionMatch match = c.next();
            cells << (match.captured(1) == "h" ? "th:" : "") + plainText(match.captured(2));
        }
        rows << cells;
    }
    return rows;
}

// The rows of the README's first table in `section`, header and rule lines left out.
QList<QStringList> markdownRows(const QString &section)
{
    QList<QStringList> rows;
    for (const QString &line : section.split('\n')) {
        if (!line.startsWith('|') || line.startsWith("|---"))
            continue;
        QStringList cells = line.split('|');
        cells = cells.mid(1, cells.size() - 2);
        for (QString &cell : cells)
            cell = cell.trimmed();
        rows << cells;
    }
    if (!rows.isEmpty())
        rows.removeFirst();
    return rows;
}

QStringList items(const QString &cell)
{
    QStringList found;
    for (const QString &item : cell.split(',', Qt::SkipEmptyParts))
        found << item.trimmed();
    return found;
}

// What the code computes, in the numbers the pages state.
struct Rules
{
    qint32 firstReward = 0; // a lock at level 1, preview on
    qint32 firstRewardNoPreview = 0;
    qint32 factor = 0; // a lock at level L is worth factor x L
    qint32 factorNoPreview = 0;
    qint32 moveCostFrom = 0; // the first level at which a move lowers the reward
    qint32 minimum = 0; // the least a lock earns there
    qint32 noPreviewShare = 0; // what a lock earns more without the preview, in per cent
    qint32 firstStepRow = 0; // the row that takes a game started at level 1 to level 2
    qint32 secondStepRow = 0; // ... and one started at level 2 to level 3
    qint32 startFactor = 0; // a game started at level S > 1 steps up after more than this x S rows
    qint32 furtherRows = 0; // after the first step a level takes more than this many rows
    qint32 lastLevel = 0;
    QList<int> bonusRows; // the rows one lock can clear
    QList<qint32> bonuses;
};

// The row of a game started at level index `start`, clearing one row per lock, that raises
// the level, or 0 when none does.
qint32 stepRow(qint32 start)
{
    GameCounters counters = GameCounters::newGame(start);
    for (qint32 row = 1; row <= 10000; ++row)
        if (counters.lock(start, 0, 1))
            return row;
    return 0;
}

// The one value a rule gives at every level from `from` to `to` (shown levels), or -1 when the
// levels disagree.
template<typename Rule> qint32 sameAtEveryLevel(qint32 from, qint32 to, Rule rule)
{
    const qint32 value = rule(from);
    for (qint32 level = from + 1; level <= to; ++level)
        if (rule(level) != value)
            return -1;
    return value;
}

Rules rulesOfTheCode()
{
    Rules r;
    r.lastLevel = qint32(LevelIntervals.size());
    r.firstReward = LockReward(0, 0, 0, 0);
    r.firstRewardNoPreview = LockReward(0, 0, 1, 0);
    const auto factorOf = [](qint32 noPreview) {
        return [noPreview](qint32 level) {
            const qint32 reward = LockReward(0, level - 1, noPreview, 0);
            return reward % level == 0 ? reward / level : -1;
        };
    };
    r.factor = sameAtEveryLevel(2, r.lastLevel, factorOf(0));
    r.factorNoPreview = sameAtEveryLevel(2, r.lastLevel, factorOf(1));
    for (qint32 level = 1; level <= r.lastLevel && !r.moveCostFrom; ++level)
        if (LockReward(0, level - 1, 0, -1) != LockReward(0, level - 1, 0, 0))
            r.moveCostFrom = level;
    r.minimum = sameAtEveryLevel(r.moveCostFrom, r.lastLevel,
        [](qint32 level) { return LockReward(0, level - 1, 0, -100000); });

    r.noPreviewShare = sameAtEveryLevel(1, r.lastLevel, [](qint32 level) {
        const qint32 with = LockReward(0, level - 1, 0, 0);
        const qint32 without = LockReward(0, level - 1, 1, 0);
        return with > 0 && (without - with) * 100 % with == 0 ? (without - with) * 100 / with : -1;
    });

    r.firstStepRow = stepRow(0);
    r.secondStepRow = stepRow(1);
    // A game started at level S below the last first steps up with row factor x S + 1; one
    // started at the last level never does.
    r.startFactor = sameAtEveryLevel(2, r.lastLevel - 1, [](qint32 level) {
        const qint32 row = stepRow(level - 1) - 1;
        return row > 0 && row % level == 0 ? row / level : -1;
    });
    if (stepRow(r.lastLevel - 1) != 0 || levelUpAfterLock(r.lastLevel - 1, 100000, 1).due)
        r.startFactor = -1;
    // After the first step the threshold is the same at every level below the last.
    r.furtherRows = sameAtEveryLevel(1, r.lastLevel - 1, [](qint32 level) {
        qint32 rows = 0;
        while (rows < 100000 && !levelUpAfterLock(level - 1, rows + 1, 1).due)
            ++rows;
        return rows > 0 ? rows : -1;
    });
    // A level step uses up its threshold: what is left over counts toward the next one.
    if (levelUpAfterLock(0, r.furtherRows + 5, 1).levelLines != 5)
        r.furtherRows = -1;

    for (int rows = 1; rows <= Catalogue::BoxSide; ++rows) {
        r.bonusRows << rows;
        r.bonuses << LineClearBonus(rows);
    }
    return r;
}

// The numbers of the scoring page's paragraphs, as its English text orders them.
QList<Units> scoringPageNumbers(const Rules &r)
{
    const QString f = QString::number(r.factor) + QStringLiteral("×");
    const QString fn = QString::number(r.factorNoPreview) + QStringLiteral("×");
    const QString sf = QString::number(r.startFactor) + QStringLiteral("×");
    const auto n = [](qint32 v) { return QString::number(v); };
    return {
        {{n(r.firstReward), "1", n(r.moveCostFrom), f, n(r.minimum)},
            {n(r.firstRewardNoPreview), "1", fn}},
        {{"1", "2", n(r.firstStepRow), sf, n(r.furtherRows), n(r.lastLevel)}},
    };
}

// The numbers of the README's paragraphs on points and levels.
QList<Units> readmeNumbers(const Rules &r)
{
    QStringList bonus;
    for (int rows : r.bonusRows)
        bonus << QString::number(rows);
    for (qint32 points : r.bonuses)
        bonus << QString::number(points);
    const auto n = [](qint32 v) { return QString::number(v); };
    return {
        {bonus},
        {{n(r.firstReward), n(r.factor), n(r.startFactor), n(r.furtherRows), n(r.lastLevel)},
            {"1", n(r.firstStepRow), "2", n(r.secondStepRow)}},
    };
}

// The English names of the keys table. A keypad key stands for itself in both Num Lock states.
std::optional<std::set<quint16>> englishKey(const QString &name)
{
    static const std::map<QString, quint16> keys {
        {"Left arrow", VK_LEFT},
        {"Right arrow", VK_RIGHT},
        {"Up arrow", VK_UP},
        {"Down arrow", VK_DOWN},
        {"Space", VK_SPACE},
        {"Enter", VK_RETURN},
        {"Escape", VK_ESCAPE},
    };
    // What the keypad's digits send with Num Lock off.
    static const std::map<int, int> numLockOff {{0, Qt::Key_Insert}, {1, Qt::Key_End},
        {2, Qt::Key_Down}, {3, Qt::Key_PageDown}, {4, Qt::Key_Left}, {5, Qt::Key_Clear},
        {6, Qt::Key_Right}, {7, Qt::Key_Home}, {8, Qt::Key_Up}, {9, Qt::Key_PageUp}};
    static const QRegularExpression keypad(QStringLiteral("^[Kk]eypad (\\d)$"));
    static const QRegularExpression function(QStringLiteral("^F(\\d+)$"));
    if (auto it = keys.find(name); it != keys.end())
        return std::set<quint16> {it->second};
    if (const auto m = keypad.match(name); m.hasMatch()) {
        const int digit = m.captured(1).toInt();
        return std::set<quint16> {VirtualKeyFromQt(Qt::Key_0 + digit, Qt::KeypadModifier),
            VirtualKeyFromQt(numLockOff.at(digit), Qt::KeypadModifier)};
    }
    if (const auto m = function.match(name); m.hasMatch())
        return std::set<quint16> {VirtualKeyFromQt(Qt::Key_F1 + m.captured(1).toInt() - 1, {})};
    return std::nullopt;
}

std::optional<PadButton> englishButton(const QString &name)
{
    static const std::map<QString, PadButton> buttons {
        {"A", PadButton::A},
        {"B", PadButton::B},
        {"X", PadButton::X},
        {"Y", PadButton::Y},
        {"Start", PadButton::Start},
        {"Back (Select)", PadButton::Back},
        {"D-pad left", PadButton::DPadLeft},
        {"D-pad right", PadButton::DPadRight},
        {"D-pad up", PadButton::DPadUp},
        {"D-pad down", PadButton::DPadDown},
        {"left stick left", PadButton::StickLeft},
        {"left stick right", PadButton::StickRight},
    };
    if (auto it = buttons.find(name); it != buttons.end())
        return it->second;
    return std::nullopt;
}

// What a row of the keys table is about: a move of the piece, a key of the window (the menu's
// New and Pause, the help), or the dialogs' two keys.
enum class RowKind { Piece, Window, Dialog };
struct KeyRow
{
    RowKind kind = RowKind::Piece;
    KeyAction action = KeyAction::None;
    quint16 windowKey = 0;
};

// The English action texts; the README's may say more after them.
std::optional<KeyRow> englishAction(const QString &text, const TMainForm &form)
{
    const auto windowKey = [](const QKeySequence &sequence) {
        return sequence.isEmpty()
            ? quint16(0)
            : VirtualKeyFromQt(sequence[0].key(), sequence[0].keyboardModifiers());
    };
    quint16 helpKey = 0;
    for (const QShortcut *shortcut : form.findChildren<QShortcut *>("HelpShortcut"))
        helpKey = windowKey(shortcut->key());
    const std::pair<QString, KeyRow> actions[] {
        {"move the piece one column left", {RowKind::Piece, KeyAction::MoveLeft}},
        {"move the piece one column right", {RowKind::Piece, KeyAction::MoveRight}},
        {"turn the piece left", {RowKind::Piece, KeyAction::RotateLeft}},
        {"turn the piece right", {RowKind::Piece, KeyAction::RotateRight}},
        {"drop the piece to the bottom", {RowKind::Piece, KeyAction::Drop}},
        {"new game", {RowKind::Window, KeyAction::None, windowKey(form.MMNewItem->shortcut())}},
        {"pause and resume",
            {RowKind::Window, KeyAction::None, windowKey(form.MMPauseItem->shortcut())}},
        {"this help", {RowKind::Window, KeyAction::None, helpKey}},
        {"help", {RowKind::Window, KeyAction::None, helpKey}},
        {"in a dialog: OK, Cancel", {RowKind::Dialog}},
    };
    for (const auto &[start, row] : actions)
        if (text.startsWith(start))
            return row;
    return std::nullopt;
}

std::optional<quint16> keyOf(const std::optional<QKeyCombination> &key)
{
    if (!key)
        return std::nullopt;
    return VirtualKeyFromQt(key->key(), key->keyboardModifiers());
}

// Checks an English keys table (rows of key, button and action cells) against the key map, the
// window's keys and the pad's bindings. Returns the first fault, or an empty string.
QString checkEnglishKeys(const QList<QStringList> &rows, const TMainForm &form)
{
    std::set<KeyAction> actionsSeen;
    std::set<PadButton> buttonsInGame, buttonsInDialog;
    for (const QStringList &row : rows) {
        if (row.size() != 3)
            return "a row without three cells: " + row.join(" | ");
        const std::optional<KeyRow> what = englishAction(row[2], form);
        if (!what)
            return "an action the check does not know: " + row[2];
        std::set<quint16> keys;
        QList<quint16> keyOrder;
        for (const QString &name : items(row[0])) {
            const auto named = englishKey(name);
            if (!named)
                return "a key the check does not know: " + name;
            keys.insert(named->begin(), named->end());
            keyOrder << *named->begin();
        }
        QList<PadButton> buttons;
        for (const QString &name : items(row[1])) {
            const auto button = englishButton(name);
            if (!button)
                return "a button the check does not know: " + name;
            buttons << *button;
        }

        std::set<quint16> expectedKeys;
        switch (what->kind) {
        case RowKind::Piece:
            for (int code = 0; code <= 0xFFFF; ++code)
                if (KeyActionFor(quint16(code)) == what->action)
                    expectedKeys.insert(quint16(code));
            actionsSeen.insert(what->action);
            break;
        case RowKind::Window:
            expectedKeys.insert(what->windowKey);
            break;
        case RowKind::Dialog:
            expectedKeys = keys;
            break;
        }
        if (keys != expectedKeys)
            return "the keys of \"" + row[2] + "\" are not the game's: " + row[0];

        std::set<PadButton> expectedButtons;
        for (const PadBinding &binding : PadBindings) {
            const auto key
                = keyOf(what->kind == RowKind::Dialog ? binding.inDialog : binding.inGame);
            if (key && keys.count(*key))
                expectedButtons.insert(binding.button);
        }
        if (std::set<PadButton>(buttons.begin(), buttons.end()) != expectedButtons)
            return "the buttons of \"" + row[2] + "\" are not the game's: " + row[1];
        if (what->kind == RowKind::Dialog) {
            // Each button stands for the key named in the same place.
            if (buttons.size() != keyOrder.size())
                return "the dialog's buttons do not pair with its keys: " + row[1];
            for (qsizetype i = 0; i < buttons.size(); ++i)
                for (const PadBinding &binding : PadBindings)
                    if (binding.button == buttons[i] && keyOf(binding.inDialog) != keyOrder[i])
                        return "in a dialog " + items(row[1])[i] + " is not " + items(row[0])[i];
            buttonsInDialog.insert(buttons.begin(), buttons.end());
        } else {
            buttonsInGame.insert(buttons.begin(), buttons.end());
        }
    }
    for (KeyAction action : {KeyAction::MoveLeft, KeyAction::MoveRight, KeyAction::RotateLeft,
             KeyAction::RotateRight, KeyAction::Drop})
        if (!actionsSeen.count(action))
            return QString("an action of the piece has no row: %1").arg(int(action));
    for (const PadBinding &binding : PadBindings) {
        if (binding.inGame && !buttonsInGame.count(binding.button))
            return QString("a button that acts in the game has no row: %1")
                .arg(int(binding.button));
        if (binding.inDialog && !buttonsInDialog.count(binding.button))
            return QString("a button that acts in dialogs has no row: %1").arg(int(binding.button));
    }
    return QString();
}

// What a keys table's row says in any language: how many keys and buttons it names, its keypad
// digits, function keys and lettered buttons.
QString languageFreeRow(const QStringList &row)
{
    static const QRegularExpression function(QStringLiteral("(?<!\\p{L})F\\d+(?!\\p{L})"));
    static const QRegularExpression letter(QStringLiteral("(?<!\\p{L})[ABXY](?!\\p{L})"));
    if (row.size() != 3)
        return "cells: " + QString::number(row.size());
    QStringList functions, letters;
    for (auto m = function.globalMatch(row[0]); m.hasNext();)
        functions << m.next().captured(0);
    for (auto m = letter.globalMatch(row[1]); m.hasNext();)
        letters << m.next().captured(0);
    return QString("%1 keys %2 %3, %4 buttons %5")
        .arg(items(row[0]).size())
        .arg(numbersOf(row[0]).join(' '), functions.join(' '))
        .arg(items(row[1]).size())
        .arg(letters.join(' '));
}

QList<QStringList> bodyRows(QList<QStringList> rows)
{
    rows.removeIf([](const QStringList &cells) {
        return std::all_of(
            cells.begin(), cells.end(), [](const QString &c) { return c.startsWith("th:"); });
    });
    return rows;
}

QString readmeSection(const QString &heading)
{
    const QString readme
        = readText(QDir(QStringLiteral(STAKKO_TS_DIR)).filePath("../README.md")); // the root
    const qsizetype start = readme.indexOf("\n## " + heading + "\n");
    if (start < 0)
        return QString();
    const qsizetype end = readme.indexOf("\n## ", start + 1);
    return readme.mid(start, end < 0 ? -1 : end - start);
}

void addLanguageRows()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : helpLanguages())
        QTest::newRow(language.isEmpty() ? "en" : qPrintable(language)) << language;
}
} // namespace

class RulePagesTest : public QObject
{
    Q_OBJECT

private slots:
    // The code's rules have the forms the documents state them in.
    void rulesHaveTheirForm()
    {
        const Rules r = rulesOfTheCode();
        QVERIFY2(r.factor > 0 && r.factor == r.firstReward, "a lock earns factor x level");
        QVERIFY2(r.factorNoPreview > 0 && r.factorNoPreview == r.firstRewardNoPreview,
            "without the preview too");
        // Every page says so in words: "half as much again".
        QVERIFY2(r.noPreviewShare == 50, "without the preview a lock earns half as much again");
        QVERIFY2(r.moveCostFrom > 1, "moves cost nothing at level 1");
        QVERIFY2(r.minimum > 0, "the least reward is the same at every level");
        QVERIFY2(r.startFactor > 0, "a higher start needs more than a multiple of its level");
        QVERIFY2(r.firstStepRow == r.startFactor + 1, "level 1 steps up by the same rule");
        QVERIFY2(r.furtherRows > 0, "after the first step every level needs the same rows");
        QVERIFY2(!r.bonuses.isEmpty(), "rows earn a bonus");
    }

    // The scoring page's table gives the bonus for each number of rows one piece can clear.
    void scoringTable_data() { addLanguageRows(); }
    void scoringTable()
    {
        QFETCH(QString, language);
        const Rules r = rulesOfTheCode();
        const QList<QStringList> rows = tableRows(helpPage(language, "scoring.html"));
        QCOMPARE(rows.size(), 2);
        QStringList rowCells, bonusCells, expectedRows, expectedBonuses;
        for (const QString &cell : rows[0].mid(1))
            rowCells << cell;
        for (const QString &cell : rows[1].mid(1))
            bonusCells << cell;
        for (int n : r.bonusRows)
            expectedRows << QString::number(n);
        for (qint32 points : r.bonuses)
            expectedBonuses << QString::number(points);
        QCOMPARE(rowCells, expectedRows);
        QCOMPARE(bonusCells, expectedBonuses);
    }

    // The scoring page's paragraphs give the lock reward with and without the preview, what a
    // move costs and the least a lock earns, and the rows of each level step.
    void scoringProse_data() { addLanguageRows(); }
    void scoringProse()
    {
        QFETCH(QString, language);
        const Rules rules = rulesOfTheCode();
        QList<Units> found = numberedParagraphs(helpPage(language, "scoring.html"));
        // A language may give the reward without the preview as a share more.
        QStringList shares;
        for (Units &units : found)
            for (QStringList &unit : units) {
                const auto share = [](const QString &number) { return number.endsWith('%'); };
                std::copy_if(unit.begin(), unit.end(), std::back_inserter(shares), share);
                unit.removeIf(share);
            }
        for (const QString &share : shares)
            QCOMPARE(share, QString::number(rules.noPreviewShare) + '%');
        const QList<Units> expected = scoringPageNumbers(rules);
        // English states them in this order; another language may order a sentence otherwise.
        const bool same
            = language.isEmpty() ? found == expected : sorted(found) == sorted(expected);
        QVERIFY2(same,
            qPrintable(
                "the page says\n  " + show(found) + "\nthe game computes\n  " + show(expected)));
    }

    // The keys table names each key of the piece, of the window and of the dialogs, and the
    // gamepad's buttons for them; a language's table has the same rows as the English one.
    void keysTable_data() { addLanguageRows(); }
    void keysTable()
    {
        QFETCH(QString, language);
        MainFormFixture f;
        const QList<QStringList> english = bodyRows(tableRows(helpPage(QString(), "keys.html")));
        const QString fault = checkEnglishKeys(english, *f.form);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        if (language.isEmpty())
            return;
        const QList<QStringList> translated = bodyRows(tableRows(helpPage(language, "keys.html")));
        QCOMPARE(translated.size(), english.size());
        for (qsizetype i = 0; i < english.size(); ++i)
            QCOMPARE(languageFreeRow(translated[i]), languageFreeRow(english[i]));
    }

    // The README's section on playing: its keys table as the keys page's, and its points and
    // levels.
    void readme()
    {
        const QString playing = readmeSection("Playing");
        QVERIFY(!playing.isEmpty());
        MainFormFixture f;
        const QString fault = checkEnglishKeys(markdownRows(playing), *f.form);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));

        QList<Units> found;
        for (const QString &paragraph : playing.split("\n\n")) {
            if (paragraph.startsWith('|') || paragraph.startsWith("\n##"))
                continue;
            const Units units = unitsOf(paragraph.simplified());
            if (paragraph.contains("rows at once") || paragraph.contains("piece that locks"))
                found << units;
        }
        const QList<Units> expected = readmeNumbers(rulesOfTheCode());
        QVERIFY2(found == expected,
            qPrintable(
                "the README says\n  " + show(found) + "\nthe game computes\n  " + show(expected)));
    }
};

STAKKO_TEST(RulePagesTest)
#include "tst_rule_pages.moc"
