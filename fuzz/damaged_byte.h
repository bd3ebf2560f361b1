// SPDX-License-Identifier: GPL-3.0-or-later
// One damaged byte in a settings file of ten rows as the game saves it, loaded and saved at the
// end as the game does: shared by the fuzz target and the sweep over every byte of the file.
//
// A silent loss is a stored value that differs after the save while the player was told nothing
// (no notice at loading, none at the save) and no backup holds the damaged file's bytes. The
// value whose line holds the damaged byte is what the file now says it is: it may come back
// changed (a letter of a name, a digit of a number). Every other value must come back as saved.
#pragma once

#include "scores/high_score_table.h"
#include "scores/settings_store.h"
#include "store/registry.h"

#include <QByteArray>
#include <QFile>
#include <QStringDecoder>
#include <QStringList>
#include <vector>

namespace DamagedByte {

inline GameSettings savedSettings()
{
    return GameSettings {1, 6, 3, true, false, 1};
}

inline HighScoreTable savedTable()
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

// The 56 stored values of settings and table, each as its name and its value as text.
inline std::vector<std::pair<QString, QString>> storedValues(
    const GameSettings &s, const HighScoreTable &t)
{
    std::vector<std::pair<QString, QString>> values {{"Preview", QString::number(s.Preview)},
        {"Level", QString::number(s.Level)}, {"Rows", QString::number(s.Rows)},
        {"Sound", QString::number(s.Sound)}, {"Tray", QString::number(s.Tray)},
        {"Large", QString::number(s.Large)}};
    for (int k = 0; k < HighScoreRows; ++k) {
        const QString n = QString::number(k);
        values.push_back({"Name" + n, t.Names[k]});
        values.push_back({"Score" + n, QString::number(t.Scores[k])});
        values.push_back({"Lines" + n, QString::number(t.Lines[k])});
        values.push_back({"Start" + n, QString::number(t.StartLevels[k])});
        values.push_back({"End" + n, QString::number(t.EndLevels[k])});
    }
    return values;
}

// The name of the value whose line (with its line end) holds byte `at` of the saved file, which
// is UTF-16LE; empty text for the header, the section line and the byte-order mark.
inline QString valueAt(const QByteArray &saved, qsizetype at)
{
    const QByteArray lineEnd("\r\0\n\0", 4);
    qsizetype start = 2;
    while (start < saved.size()) {
        const qsizetype end = saved.indexOf(lineEnd, start);
        const qsizetype next = end < 0 ? saved.size() : end + lineEnd.size();
        if (at < next) {
            const QString line = QStringDecoder(QStringDecoder::Utf16LE)(
                QByteArrayView(saved).sliced(start, (end < 0 ? saved.size() : end) - start));
            if (!line.startsWith(u'"'))
                return {};
            return line.mid(1, line.indexOf(QStringLiteral("\"=")) - 1);
        }
        start = next;
    }
    return {};
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
}

// What one damaged file came to.
struct Outcome
{
    bool told = false; // a notice at loading or at the save
    bool backupHoldsFile = false; // <file>.bak holds the damaged file's bytes
    QStringList lost; // values other than the one hit that came back changed, untold
    QString failure; // a check that failed, if any
};

// Loads `damaged` from the settings file (in a settings folder of its own, emptied before), saves
// it at the end as the game does, and loads the saved file again. `hit` is the value the damage
// touched, if any.
inline Outcome loadAndSave(const QByteArray &damaged, const QString &hit)
{
    Outcome outcome;
    const QString path = SettingsFilePath();
    QFile::remove(path + QStringLiteral(".bak"));
    if (!writeFile(path, damaged)) {
        outcome.failure = QStringLiteral("the damaged file could not be written");
        return outcome;
    }
    GameSettings settings;
    HighScoreTable table;
    StoreLoad loaded = LoadSettingsAndScores(settings, table);
    if (!loaded.canSave) {
        outcome.failure = QStringLiteral("a damaged file could not be kept aside");
        return outcome;
    }
    outcome.told = !loaded.notice.isEmpty();
    outcome.backupHoldsFile = readFile(path + QStringLiteral(".bak")) == damaged;
    if (outcome.told && !outcome.backupHoldsFile) {
        outcome.failure
            = QStringLiteral("the player was told of a backup that does not hold the file");
        return outcome;
    }
    try {
        outcome.told = !SaveSettingsAndScores(settings, table, loaded).isEmpty() || outcome.told;
    } catch (const ERegistryException &error) {
        outcome.failure = QString::fromUtf8(error.what());
        return outcome;
    }

    GameSettings settingsAgain;
    HighScoreTable tableAgain;
    if (!LoadSettingsAndScores(settingsAgain, tableAgain).notice.isEmpty())
        outcome.failure = QStringLiteral("a saved file did not load whole");
    const auto before = storedValues(savedSettings(), savedTable());
    const auto after = storedValues(settingsAgain, tableAgain);
    const auto loadedValues = storedValues(settings, table);
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (after[i] != loadedValues[i])
            outcome.failure = QStringLiteral("what was saved did not load back");
        if (after[i] != before[i] && before[i].first.compare(hit, Qt::CaseInsensitive) != 0
            && !outcome.told && !outcome.backupHoldsFile)
            outcome.lost << before[i].first;
    }
    return outcome;
}

} // namespace DamagedByte
