// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: one damaged byte in a settings file of ten rows as the game saves it. The input's
// first four bytes choose the byte (its offset modulo the file's size) and the fifth its new
// value. Loading may lose what the damage touched, but never more than two of the 56 values
// without telling the player; when it tells, the file is kept whole in the backup, and the save
// at the end then loads back exactly as it was saved.
#include "fuzz_support.h"

#include <cstdint>

using namespace FuzzSupport;

namespace {
GameSettings savedSettings()
{
    return GameSettings {1, 6, 3, true, false, 1};
}

HighScoreTable savedTable()
{
    static const char *const names[HighScoreRows] = {"Ann", "Bob Lee", "Zo\xc3\xab", "Dee",
        "\xe6\x97\xa5\xe6\x9c\xac", "Fay \"F\" Fox", "Gus\\", "Hal", "Ivy", "Jon-Erik Strand"};
    HighScoreTable table;
    for (int k = 0; k < HighScoreRows; ++k) {
        SetEntry(table, k,
            {QString::fromUtf8(names[k]), 98765 - 9000 * k, k % 10 + 1, (k + 3) % 10 + 1,
                400 - 31 * k});
    }
    return table;
}

// How many of the 56 stored values differ between what was saved and what was loaded.
int valuesLost(const GameSettings &s, const HighScoreTable &t)
{
    const GameSettings a = savedSettings();
    const HighScoreTable b = savedTable();
    int lost = (s.Preview != a.Preview) + (s.Level != a.Level) + (s.Rows != a.Rows)
        + (s.Sound != a.Sound) + (s.Tray != a.Tray) + (s.Large != a.Large);
    for (int k = 0; k < HighScoreRows; ++k) {
        lost += (t.Names[k] != b.Names[k]) + (t.Scores[k] != b.Scores[k])
            + (t.StartLevels[k] != b.StartLevels[k]) + (t.EndLevels[k] != b.EndLevels[k])
            + (t.Lines[k] != b.Lines[k]);
    }
    return lost;
}

QByteArray &validFile()
{
    static QByteArray bytes;
    return bytes;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    setUp();
    SaveSettingsAndScores(savedSettings(), savedTable());
    validFile() = readFile(SettingsFilePath());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 5)
        return 0;
    QByteArray file = validFile();
    const quint32 offset = quint32(data[0]) | quint32(data[1]) << 8 | quint32(data[2]) << 16
        | quint32(data[3]) << 24;
    const qsizetype at = qsizetype(offset % quint32(file.size()));
    if (file[at] == char(data[4]))
        return 0;
    file[at] = char(data[4]);

    clearSettings();
    const QString path = SettingsFilePath();
    writeFile(path, file);
    GameSettings settings;
    HighScoreTable table;
    const StoreLoad loaded = LoadSettingsAndScores(settings, table);
    if (!loaded.canSave)
        fail("a damaged file could not be kept aside");
    if (loaded.notice.isEmpty()) {
        if (valuesLost(settings, table) > 2)
            fail("more than two values were lost without a word");
    } else if (!QFile::exists(path + QStringLiteral(".bak"))
        || readFile(path + QStringLiteral(".bak")) != file) {
        fail("the player was told of a backup that does not hold the file");
    }

    SaveSettingsAndScores(settings, table);
    GameSettings settingsAgain;
    HighScoreTable tableAgain;
    if (!LoadSettingsAndScores(settingsAgain, tableAgain).notice.isEmpty())
        fail("a saved file did not load completely");
    if (!sameSettings(settings, settingsAgain) || !sameRows(table, tableAgain))
        fail("what was saved did not load back");
    return 0;
}
