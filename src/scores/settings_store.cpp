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

void readRowsAndOptions(const TRegistry &registry, GameSettings &settings, HighScoreTable &table)
{
    settings.Preview = registry.ReadInteger(QStringLiteral("Preview"));
    settings.Level = registry.ReadInteger(QStringLiteral("Level"));
    settings.Rows = registry.ReadInteger(QStringLiteral("Rows"));
    settings.Sound = registry.ReadBool(QStringLiteral("Sound"));
    settings.Tray = registry.ReadBool(QStringLiteral("Tray"));
    settings.Large = registry.ReadInteger(QStringLiteral("Large"));
    for (int k = 0; k < HighScoreRows; ++k) {
        table.Names[k] = registry.ReadString(rowValue("Name", k));
        const QString name = rowValue("Score", k);
        const auto score = UnscrambleScore(registry.ReadString(name));
        if (!score)
            throw ERegistryException(QStringLiteral("Invalid score in '%1'").arg(name));
        table.Scores[k] = *score;
        try {
            table.Lines[k] = registry.ReadInteger(rowValue("Lines", k));
        } catch (const ERegistryException &) {
            // A row without its line count keeps the count it had; loading goes on.
        }
        table.StartLevels[k] = registry.ReadInteger(rowValue("Start", k));
        table.EndLevels[k] = registry.ReadInteger(rowValue("End", k));
    }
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

void LoadSettingsAndScores(GameSettings &settings, HighScoreTable &table)
{
    const QString key = QLatin1String(SettingsKey);
    TRegistry registry;
    if (registry.OpenKey(key, false)) {
        try {
            readRowsAndOptions(registry, settings, table);
        } catch (const ERegistryException &) {
            // The first value that cannot be read ends the loading; the rest keep their
            // initial values.
        }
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
    writeRowsAndOptions(registry, settings, table, false);
    if (!registry.CloseKey())
        throw ERegistryException(registry.LastError());
}
