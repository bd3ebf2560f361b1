// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and saving the options and the table through the key store, in the one order of values
// that the reader and the writer share.
#include "scores/settings_store.h"

#include "core/stakko_config.h"
#include "store/registry.h"
#include "store/xor_codec.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <charconv>
#include <utility>

// The store's notices are translated in its own context.
struct SettingsStore
{
    Q_DECLARE_TR_FUNCTIONS(SettingsStore)
};

namespace {
// The stored values, in the order loading reads them and the first run writes them: the six
// options, then five values for each row of the table, named with the row's number after them.
// Both the writer and the reader walk these tables.
struct OptionValue
{
    const char *name;
    qint32 GameSettings::*number; // a number, or
    bool GameSettings::*flag; // a flag, stored as a number and read as "not 0"
};
const OptionValue OptionValues[] = {
    {"Preview", &GameSettings::Preview, nullptr},
    {"Level", &GameSettings::Level, nullptr},
    {"Rows", &GameSettings::Rows, nullptr},
    {"Sound", nullptr, &GameSettings::Sound},
    {"Tray", nullptr, &GameSettings::Tray},
    {"Large", &GameSettings::Large, nullptr},
};

enum class RowKind {
    Name, // text
    Score, // scrambled text of the number; one that does not unscramble ends the reading
    Number,
    NumberOrKept, // a row without it keeps the number it had, and loading goes on
};
struct RowValue
{
    const char *word;
    RowKind kind;
    std::array<qint32, HighScoreRows + 1> HighScoreTable::*numbers; // none for the name
    // Where a save writes it among the row's values: a save writes the line count before the
    // score, the first run the other way round. The order decides where values new to the file
    // stand in it.
    int savePlace;
};
const RowValue RowValues[] = {
    {"Name", RowKind::Name, nullptr, 0},
    {"Score", RowKind::Score, &HighScoreTable::Scores, 2},
    {"Lines", RowKind::NumberOrKept, &HighScoreTable::Lines, 1},
    {"Start", RowKind::Number, &HighScoreTable::StartLevels, 3},
    {"End", RowKind::Number, &HighScoreTable::EndLevels, 4},
};
static_assert(std::size(OptionValues) + std::size(RowValues) * HighScoreRows == 56,
    "the store holds 56 values");

QString rowValueName(const RowValue &value, int row)
{
    return QLatin1String(value.word) + QString::number(row);
}

void writeValues(
    TRegistry &registry, const GameSettings &settings, const HighScoreTable &table, bool firstRun)
{
    for (const OptionValue &value : OptionValues) {
        const QString name = QLatin1String(value.name);
        if (value.number)
            registry.WriteInteger(name, settings.*value.number);
        else
            registry.WriteBool(name, settings.*value.flag);
    }
    std::array<const RowValue *, std::size(RowValues)> order;
    for (const RowValue &value : RowValues)
        order[firstRun ? std::size_t(&value - RowValues) : std::size_t(value.savePlace)] = &value;
    for (int k = 0; k < HighScoreRows; ++k) {
        for (const RowValue *value : order) {
            const QString name = rowValueName(*value, k);
            switch (value->kind) {
            case RowKind::Name:
                registry.WriteString(name, table.Names[k]);
                break;
            case RowKind::Score:
                registry.WriteString(name, ScrambleScore((table.*value->numbers)[k]));
                break;
            case RowKind::Number:
            case RowKind::NumberOrKept:
                registry.WriteInteger(name, (table.*value->numbers)[k]);
                break;
            }
        }
    }
}

// Reads in the order of the tables, as far as the first value that cannot be read, which ends
// the reading (a missing name reads as empty; a line count that cannot be read leaves the row's
// count as it was). True when every value was there and read as of its kind.
bool readValues(const TRegistry &registry, GameSettings &settings, HighScoreTable &table)
{
    bool everyValue = true;
    try {
        for (const OptionValue &value : OptionValues) {
            const qint32 number = registry.ReadInteger(QLatin1String(value.name));
            if (value.number)
                settings.*value.number = number;
            else
                settings.*value.flag = number != 0;
        }
        for (int k = 0; k < HighScoreRows; ++k) {
            for (const RowValue &value : RowValues) {
                const QString name = rowValueName(value, k);
                switch (value.kind) {
                case RowKind::Name:
                    everyValue = everyValue && registry.ValueExists(name);
                    table.Names[k] = registry.ReadString(name);
                    break;
                case RowKind::Score:
                    if (const auto score = UnscrambleScore(registry.ReadString(name)))
                        (table.*value.numbers)[k] = *score;
                    else
                        return false;
                    break;
                case RowKind::Number:
                    (table.*value.numbers)[k] = registry.ReadInteger(name);
                    break;
                case RowKind::NumberOrKept:
                    try {
                        (table.*value.numbers)[k] = registry.ReadInteger(name);
                    } catch (const ERegistryException &) {
                        // The row keeps the number it had; loading goes on.
                        everyValue = false;
                    }
                    break;
                }
            }
        }
    } catch (const ERegistryException &) {
        // The first value that cannot be read ends the loading; the rest keep their values.
        return false;
    }
    return everyValue;
}

// The values of the key that are not the game's: another program's, or a name damaged.
QStringList foreignValues(const TRegistry &registry)
{
    QSet<QString> known;
    for (const OptionValue &value : OptionValues)
        known.insert(QString::fromLatin1(value.name).toCaseFolded());
    for (int k = 0; k < HighScoreRows; ++k)
        for (const RowValue &value : RowValues)
            known.insert(rowValueName(value, k).toCaseFolded());
    QStringList others = registry.GetValueNames();
    others.removeIf([&](const QString &name) { return known.contains(name.toCaseFolded()); });
    return others;
}

// Reads the open key into settings and table; true when the file was read whole: it held the
// values a save writes, each of its kind, once, and nothing else (or it is an empty key, as the
// first run leaves it when its writing fails), so that a save loses and changes nothing of it.
bool loadWhole(const TRegistry &registry, GameSettings &settings, HighScoreTable &table)
{
    const bool everyValue = readValues(registry, settings, table);
    const bool noValues = registry.GetValueNames().isEmpty();
    return registry.ReadWhole() && (noValues || (everyValue && foreignValues(registry).isEmpty()));
}

// Keeps the file that loading did not read whole beside itself, and says so; when no copy can be
// made, the save at the end must leave the file alone.
StoreLoad keepAside(TRegistry &registry, const QString &file)
{
    StoreLoad result;
    const QString what = registry.HasSection()
        ? SettingsStore::tr("Some of the options and high scores in %1 could not be read.")
              .arg(file)
        : SettingsStore::tr("No options or high scores could be read from %1.").arg(file);
    const QString copy = registry.KeepCopy();
    if (copy.isEmpty()) {
        result.canSave = false;
        //: Follows "Some of the options and high scores in %1 could not be read." or "No
        //: options or high scores could be read from %1.", whose full stop is taken off.
        result.notice = what.chopped(1)
            + SettingsStore::tr(", and the file could not be kept aside (%1). It is left as it is: "
                                "options and scores cannot be kept this time.")
                  .arg(registry.LastError());
        return result;
    }
    result.notice = what
        + SettingsStore::tr(" The file is kept as it was in %1.")
              .arg(QDir::toNativeSeparators(copy));
    if (registry.FileCut()) {
        result.notice += SettingsStore::tr(" It is larger than %1 MiB: only its first %1 MiB were "
                                           "read, and only they are in the copy.")
                             .arg(TRegistry::ReadingLimit / (1024 * 1024));
    }
    return result;
}

// The first run's values into the key just made, then the file written whole. A write that fails
// is not told: starting goes on with what is in memory, and the save at the end tries again.
void writeFirstRun(TRegistry &registry, const GameSettings &settings, const HighScoreTable &table)
{
    try {
        registry.OpenKey(QLatin1String(SettingsKey), false);
        writeValues(registry, settings, table, true);
    } catch (const ERegistryException &) {
    }
    registry.CloseKey();
}

// Whether the settings file can be made where it belongs: its folder is there (or made now) and
// this user may write in it, and nothing stands in the file's place. Cheap: nothing is written.
bool keyCanBeMade()
{
    const QFileInfo file(SettingsFilePath());
    if (file.fileName().isEmpty() || file.exists() || file.isSymLink())
        return false;
    const QString folder = file.absolutePath();
    return QDir().mkpath(folder) && QFileInfo(folder).isWritable();
}

// The settings file is a link to a file that is not one: that file is never written.
QString linkReplacedNotice(const TRegistry &registry, const QString &file)
{
    return SettingsStore::tr(
        "%1 is a link to %2, which holds no options or high scores of the game. "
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
        // The save at the end writes what was loaded over every value of ours: a file that held
        // anything loading did not take as it stands must survive elsewhere first. A file that
        // a link leads to and that holds nothing of ours is not replaced at all.
        const bool whole = loadWhole(registry, settings, table);
        if (!registry.SavesOverFile())
            result.notice = linkReplacedNotice(registry, file);
        else if (!whole)
            result = keepAside(registry, file);
    } else if (!registry.LastError().isEmpty()) {
        result.canSave = false;
        //: %1 is the reason the file could not be read, without its full stop.
        result.notice = SettingsStore::tr("%1. Options and scores cannot be kept this time.")
                            .arg(registry.LastError());
    } else if (keyCanBeMade()) {
        // The first run's values are written once the window is up (SaveFirstRun).
        result.firstRun = true;
    } else {
        registry.CreateKey(key); // raises the reason the key cannot be made
        writeFirstRun(registry, settings, table);
    }
    registry.CloseKey();
    result.fileSeen = registry.FileDigest();
    return result;
}

void SaveFirstRun(const GameSettings &settings, const HighScoreTable &table, StoreLoad &load)
{
    if (!std::exchange(load.firstRun, false))
        return;
    TRegistry registry;
    const QString key = QLatin1String(SettingsKey);
    // A file that came meanwhile is left as it is: the save at the end keeps it aside first.
    if (registry.OpenKey(key, false) || !registry.LastError().isEmpty())
        return;
    // The key and its values in one whole file: a game killed at any moment leaves either no
    // file or the whole first-run file.
    if (!registry.OpenNewKey(key))
        return;
    try {
        writeValues(registry, settings, table, true);
    } catch (const ERegistryException &) {
    }
    if (!registry.CloseKey())
        throw ERegistryException(
            QCoreApplication::translate("TRegistry", "Failed to create key %1").arg(key));
    load.fileSeen = registry.FileDigest();
}

namespace {
// The save; with `seen`, what this copy last loaded or saved, which the file must still be.
QString save(const GameSettings &settings, const HighScoreTable &table, QByteArray *seen)
{
    const QString key = QLatin1String(SettingsKey);
    TRegistry registry;
    const bool existed = registry.OpenKey(key, false);
    if (!existed) {
        registry.CreateKey(key);
        if (!registry.OpenKey(key, false))
            throw ERegistryException(SettingsStore::tr("Failed to open key %1 (%2)")
                                         .arg(key, QDir::toNativeSeparators(SettingsFilePath())));
    }
    // A file replaced or edited since this copy loaded or saved it, or (when that is not known)
    // one that is not read whole, is kept first; a copy with the same bytes, such as the one
    // made at start-up, serves.
    QString notice;
    if (existed && registry.SavesOverFile()) {
        GameSettings settingsThere;
        HighScoreTable tableThere;
        const bool changed = seen && registry.FileDigest() != *seen;
        if (changed || (!seen && !loadWhole(registry, settingsThere, tableThere))) {
            const QString copy = registry.KeepCopy();
            if (copy.isEmpty())
                throw ERegistryException(registry.LastError());
            if (changed) {
                notice = SettingsStore::tr(
                    "%1 was changed while the game was running. It is kept as it was in %2, and "
                    "the options and high scores of this game are saved in its place.")
                             .arg(QDir::toNativeSeparators(SettingsFilePath()),
                                 QDir::toNativeSeparators(copy));
            }
        }
    }
    // The file saved holds the game's values only, so that it loads whole: any other is kept in
    // the backup made when the file was loaded or here.
    for (const QString &name : foreignValues(registry))
        registry.DeleteValue(name);
    writeValues(registry, settings, table, false);
    if (!registry.CloseKey())
        throw ERegistryException(registry.LastError());
    if (seen)
        *seen = registry.FileDigest();
    return notice;
}
} // namespace

void SaveSettingsAndScores(const GameSettings &settings, const HighScoreTable &table)
{
    save(settings, table, nullptr);
}

QString SaveSettingsAndScores(
    const GameSettings &settings, const HighScoreTable &table, StoreLoad &load)
{
    return save(settings, table, &load.fileSeen);
}
