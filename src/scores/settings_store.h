// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the options and the high-score table between runs: 56 values under the game's key of
// the per-user store, read once at start-up and written once at the end.
#pragma once

#include "core/size_layouts.h"
#include "scores/high_score_table.h"

#include <QByteArray>
#include <QString>
#include <optional>

// The six stored options, as the main window holds them.
struct GameSettings
{
    qint32 Preview = 0; // 1: next-piece preview off
    qint32 Level = 0; // level index 0 to 9: loaded as the starting level, saved from the menu
    qint32 Rows = 0; // starting rows 0, 1, 3, 5, 7 or 9
    bool Sound = false;
    bool Tray = false;
    qint32 Large = FirstRunSize; // window size mode: 0 Small, 1 Normal, 2 Large
};

inline constexpr char SettingsKey[] = "Software\\Venmoor\\Stakko";

// What loading found that the player must hear of, and what the save at the end needs to know.
struct StoreLoad
{
    QString notice; // for the error box at start-up; empty when all is well
    bool canSave = true; // false: the file could not be read, nor kept aside, so it must stay
    // The settings file as this copy loaded or last saved it (TRegistry::FileDigest): the save at
    // the end tells a file replaced or edited meanwhile by it.
    QByteArray fileSeen;
    // The first run: no file yet, and one can be made. Its values are written by SaveFirstRun,
    // once the window is on screen.
    bool firstRun = false;
};

// Reads what can be read into settings and table, which hold their initial values. The first
// read that fails ends the reading (a missing name reads as empty; a failed line count only keeps
// that row's count); values are taken as stored. On the first run, when the file's folder is
// there (or made) and writable, nothing is written yet: firstRun tells SaveFirstRun to write the
// current (initial) values. Otherwise the key is created and filled with them here, and
// ERegistryException "Failed to create key ..." is thrown when it can be neither opened nor
// created.
//
// Nothing stored is lost for good, nor changed unseen: a file that exists and holds anything is
// replaced only when it was read whole, that is, when it held the 56 values a save writes, each
// once and of its kind, and nothing else in the key's section, in bytes that decode whole (or no
// values at all: an empty key, as a first run leaves it when its writing fails). Any other file
// (a value missing, stored twice, of another kind or not the game's; a line of the section not
// read as a value; no section of ours; an odd byte of UTF-16, an invalid sequence; a file larger
// than the store ever reads) is first kept in the settings folder as a backup that no save
// overwrites (<file>.bak, or <file>.N.bak; of a file larger than the reading limit only what is
// read), and the notice says where. A file that a link in the settings file's place leads to and
// that holds no section of ours is never written: the notice says so, and the save replaces the
// link instead. A file that exists but cannot be read (no permission, a folder in its place) is
// left alone: the notice names it and the reason, and the save at the end must not replace it
// (canSave false), as when no backup could be made.
StoreLoad LoadSettingsAndScores(GameSettings &settings, HighScoreTable &table);

// The first run's file, when load.firstRun: creates the key and writes the 56 values as loading
// would have (unless a file came meanwhile), and clears firstRun. Throws ERegistryException
// "Failed to create key ..." when the key cannot be created; a failed write of the values is not
// told, as at loading (the save at the end tries again). The file on disk is either absent, the
// empty key, or whole: each step replaces it whole.
void SaveFirstRun(const GameSettings &settings, const HighScoreTable &table, StoreLoad &load);

// The save at the end of a run: writes all 56 values (creating the key if needed) and saves the
// file as a whole. A file that is not what this copy loaded or last saved (load.fileSeen: it was
// replaced or edited while the game ran) is kept first as the next backup, and the text returned
// names the file and the backup; otherwise it is empty. load.fileSeen becomes the file saved.
// Throws an ERegistryException with the reason when the key cannot be created, opened, kept or
// saved; the previous file then stays as it was.
QString SaveSettingsAndScores(
    const GameSettings &settings, const HighScoreTable &table, StoreLoad &load);
// A save with nothing known of the file: one that is not read whole is kept first, as at loading.
void SaveSettingsAndScores(const GameSettings &settings, const HighScoreTable &table);

// The file that holds the key: $XDG_CONFIG_HOME/Venmoor/Stakko.reg, or
// ~/.config/Venmoor/Stakko.reg.
QString SettingsFilePath();

// The stored form of a score: its decimal text scrambled with the build's score key.
QString ScrambleScore(qint32 score);
// The score in a stored text; nothing when it does not unscramble to a 32-bit decimal integer
// (an optional minus sign and digits, nothing else, not even spaces).
std::optional<qint32> UnscrambleScore(const QString &stored);
