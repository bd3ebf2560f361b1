// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and saving the options and the table through the key store, in a fixed order of values.
#include "settings_store.h"

#include "registry.h"
#include "stakko_config.h"
#include "xor_codec.h"

#include <QDir>
#include <charconv>

namespace {
QString rowValue(const char *word, int row)
{
    return QLatin1String(word) + QString::number(row);
}

void writeRowsAndOptions(
    TRegistry &registry, const GameSettings &settings, const HighScoreTable &table, bool firstRun)
{
    registry.WriteInteger(QStringLiteral("Preview"), settings.Preview);
    registry.WriteInteger(QStringLiteral("Level"), settings.Level);
    registry.WriteInteger(QStringLiteral("Rows"), settings.Rows);
    registry.WriteBool(QStringLiteral("Sound"), settings.Sound);
    registry.WriteBool(QStringLiteral("Tray"), settings.Tray);
    registry.WriteInteger(QStringLiteral("Large"), settings.Large);
    for (int k = 0; k < HighScoreRows; ++k) {
        registry.WriteString(rowValue("Name", k), table.Names[k]);
        // The first run writes the score before the line count, a save the other way round;
        // the order decides where new values stand in the file.
        if (firstRun) {
            registry.WriteString(rowValue("Score", k), ScrambleScore(table.Scores[k]));
            registry.WriteInteger(rowValue("Lines", k), table.Lines[k]);
        } else {
            registry.WriteInteger(rowValue("Lines", k), table.Lines[k]);
            registry.WriteString(rowValue("Score", k), ScrambleScore(table.Scores[k]));
        }
        registry.WriteInteger(rowValue("Start", k), table.StartLevels[k]);
        registry.WriteInteger(rowValue("End", k), table.EndLevels[k]);
    }
}

// The 56 values in the order loading reads them.
QStringList readingOrder()
{
    QStringList names {QStringLiteral("Preview"), QStringLiteral("Level"), QStringLiteral("Rows"),
        QStringLiteral("Sound"), QStringLiteral("Tray"), QStringLiteral("Large")};
    for (int k = 0; k < HighScoreRows; ++k) {
        for (const char *word : {"Name", "Score", "Lines", "Start", "End"})
            names << rowValue(word, k);
    }
    return names;
}

// Reads in readingOrder(); `reading` names the value being read when a read fails.
void readRowsAndOptions(
    const TRegistry &registry, GameSettings &settings, HighScoreTable &table, QString &reading)
{
    const auto integer = [&](const QString &name) {
        reading = name;
        return registry.ReadInteger(name);
    };
    settings.Preview = integer(QStringLiteral("Preview"));
    settings.Level = integer(QStringLiteral("Level"));
    settings.Rows = integer(QStringLiteral("Rows"));
    settings.Sound = integer(QStringLiteral("Sound")) != 0;
    settings.Tray = integer(QStringLiteral("Tray")) != 0;
    settings.Large = integer(QStringLiteral("Large"));
    for (int k = 0; k < HighScoreRows; ++k) {
        reading = rowValue("Name", k);
        table.Names[k] = registry.ReadString(reading);
        reading = rowValue("Score", k);
        const auto score = UnscrambleScore(registry.ReadString(reading));
        if (!score)
            throw ERegistryException(QStringLiteral("Invalid score in '%1'").arg(reading));
        table.Scores[k] = *score;
        try {
            table.Lines[k] = integer(rowValue("Lines", k));
        } catch (const ERegistryException &) {
            // A row without its line count keeps the count it had; loading goes on.
        }
        table.StartLevels[k] = integer(rowValue("Start", k));
        table.EndLevels[k] = integer(rowValue("End", k));
    }
}
// Keeps the file that loading did not read whole beside itself, and says so; when no copy can be
// made, the save at the end must leave the file alone.
StoreLoad keepAside(TRegistry &registry, const QString &file)
{
    StoreLoad result;
    const QString what = registry.HasSection()
        ? QStringLiteral("Some of the options and high scores in %1 could not be read.").arg(file)
        : QStringLiteral("No options or high scores could be read from %1.").arg(file);
    const QString copy = registry.KeepCopy();
    if (copy.isEmpty()) {
        result.canSave = false;
        result.notice = what.chopped(1)
            + QStringLiteral(", and the file could not be kept aside (%1). It is left as it is: "
                             "options and scores cannot be kept this time.")
                  .arg(registry.LastError());
        return result;
    }
    result.notice = what
        + QStringLiteral(" The file is kept as it was in %1.").arg(QDir::toNativeSeparators(copy));
    if (registry.FileCut()) {
        result.notice += QStringLiteral(" It is larger than %1 MiB: only its first %1 MiB were "
                                        "read, and only they are in the copy.")
                             .arg(TRegistry::ReadingLimit / (1024 * 1024));
    }
    return result;
}

// The settings file is a link to a file that is not one: that file is never written.
QString linkReplacedNotice(const TRegistry &registry, const QString &file)
{
    return QStringLiteral("%1 is a link to %2, which holds no options or high scores of the game. "
                          "That file is left as it is; when the game ends, its options and scores "
                          "are kept in a file of their own in place of the link.")
        .arg(file, QDir::toNativeSeparators(registry.FilePath()));
}
} // namespace

QString SettingsFilePath()
{
    return TRegistry::KeyFilePath(QLatin1String(SettingsKey));
}

QString ScrambleScore(qint32 score)
{
    return XorEncode(QLatin1String(StakkoConfig::ScoreKey), QString::number(score));
}

std::optional<qint32> UnscrambleScore(const QString &stored)
{
    const QByteArray text = XorDecode(QLatin1String(StakkoConfig::ScoreKey), stored).toLatin1();
    qint32 score = 0;
    const char *first = text.constData();
    const char *last = first + text.size();
    const auto [end, error] = std::from_chars(first, last, score, 10);
    if (text.isEmpty() || error != std::errc() || end != last)
        return std::nullopt;
    return score;
}

StoreLoad LoadSettingsAndScores(GameSettings &settings, HighScoreTable &table)
{
    const QString key = QLatin1String(SettingsKey);
    const QString file = QDir::toNativeSeparators(SettingsFilePath());
    StoreLoad result;
    TRegistry registry;
    if (registry.OpenKey(key, false)) {
        QString reading;
        bool unread = false;
        try {
            readRowsAndOptions(registry, settings, table, reading);
        } catch (const ERegistryException &) {
            // The first value that cannot be read ends the loading; the rest keep their
            // initial values. The save at the end writes what was loaded over every value of
            // ours, so those the file holds but loading did not take must survive elsewhere.
            const QStringList order = readingOrder();
            for (const QString &name : order.mid(order.indexOf(reading)))
                unread = unread || registry.ValueExists(name);
        }
        // So must a file that held more than the reading found: lines that look like values
        // but could not be read, no section of ours, or more than is ever read. A file that a
        // link leads to and that holds nothing of ours is not replaced at all.
        unread = unread || (!registry.ReadWhole() && registry.SavesOverFile());
        if (unread)
            result = keepAside(registry, file);
        else if (!registry.SavesOverFile())
            result.notice = linkReplacedNotice(registry, file);
    } else if (!registry.LastError().isEmpty()) {
        result.canSave = false;
        result.notice = QStringLiteral("%1. Options and scores cannot be kept this time.")
                            .arg(registry.LastError());
    } else {
        registry.CreateKey(key);
        try {
            registry.OpenKey(key, false);
            writeRowsAndOptions(registry, settings, table, true);
        } catch (const ERegistryException &) {
            // Starting goes on with what is in memory; the save at the end tries again.
        }
    }
    registry.CloseKey();
    return result;
}

void SaveSettingsAndScores(const GameSettings &settings, const HighScoreTable &table)
{
    const QString key = QLatin1String(SettingsKey);
    TRegistry registry;
    if (!registry.OpenKey(key, false)) {
        registry.CreateKey(key);
        if (!registry.OpenKey(key, false))
            throw ERegistryException(QStringLiteral("Failed to open key %1 (%2)")
                                         .arg(key, QDir::toNativeSeparators(SettingsFilePath())));
    }
    // A file that changed since loading into one that is not read whole is kept first (the
    // copy made at start-up serves when it is the same).
    if (!registry.ReadWhole() && registry.SavesOverFile() && registry.KeepCopy().isEmpty())
        throw ERegistryException(registry.LastError());
    writeRowsAndOptions(registry, settings, table, false);
    if (!registry.CloseKey())
        throw ERegistryException(registry.LastError());
}
