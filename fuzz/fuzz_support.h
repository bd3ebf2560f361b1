// SPDX-License-Identifier: GPL-3.0-or-later
// Shared set-up of the fuzz targets: a private settings folder on the fastest disk there is, no
// syncing to the disk (its speed is not under test), and a failure that stops the fuzzer.
#pragma once

#include "scores/high_score_table.h"
#include "scores/settings_store.h"
#include "store/registry.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace FuzzSupport {

inline QString &settingsFolder()
{
    static QString folder;
    return folder;
}

// Points XDG_CONFIG_HOME at a new folder of this process.
inline void setUp()
{
    QByteArray base = QDir("/dev/shm").exists() ? "/dev/shm" : "/tmp";
    QByteArray name = base + "/stakko-fuzz-XXXXXX";
    if (!::mkdtemp(name.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    settingsFolder() = QString::fromLocal8Bit(name);
    qputenv("XDG_CONFIG_HOME", name);
    TRegistry::SetSyncFunction([](int) { return 0; });
    std::atexit([] { QDir(settingsFolder()).removeRecursively(); });
}

// Empties the settings folder: no file, no backups.
inline void clearSettings()
{
    QDir(settingsFolder() + QStringLiteral("/Venmoor")).removeRecursively();
}

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(path.section(u'/', 0, -2));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    return file.readAll();
}

[[noreturn]] inline void fail(const char *what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

inline bool sameRows(const HighScoreTable &a, const HighScoreTable &b)
{
    for (int k = 0; k < HighScoreRows; ++k) {
        if (a.Names[k] != b.Names[k] || a.Scores[k] != b.Scores[k]
            || a.StartLevels[k] != b.StartLevels[k] || a.EndLevels[k] != b.EndLevels[k]
            || a.Lines[k] != b.Lines[k])
            return false;
    }
    return true;
}

inline bool sameSettings(const GameSettings &a, const GameSettings &b)
{
    return a.Preview == b.Preview && a.Level == b.Level && a.Rows == b.Rows && a.Sound == b.Sound
        && a.Tray == b.Tray && a.Large == b.Large;
}

} // namespace FuzzSupport
