// SPDX-License-Identifier: GPL-3.0-or-later
// Every byte of a settings file of ten rows as the game saves it, damaged in turn to each of a few
// values, loaded and saved at the end through the real store: how many files were told (notice
// and backup) and how many lost a value without a word, which must be none. Exits 1 on any loss
// or failed check.
//
// Usage: damaged_byte_sweep [byte value in hex...]   (default: 00 0a 22 30 5c d8)
#include "damaged_byte.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QList<quint8> values {0x00, 0x0a, 0x22, 0x30, 0x5c, 0xd8};
    if (argc > 1) {
        values.clear();
        for (int i = 1; i < argc; ++i)
            values << quint8(QByteArray(argv[i]).toUInt(nullptr, 16));
    }
    QTemporaryDir config(QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm/stakko-sweep-XXXXXX")
                                                   : QDir::tempPath() + "/stakko-sweep-XXXXXX");
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    // The disk's speed is not under test.
    TRegistry::SetSyncFunction([](int) { return 0; });

    SaveSettingsAndScores(DamagedByte::savedSettings(), DamagedByte::savedTable());
    const QByteArray valid = DamagedByte::readFile(SettingsFilePath());

    QElapsedTimer clock;
    clock.start();
    int tried = 0, told = 0, silent = 0, losses = 0, failures = 0, valuesLost = 0;
    for (qsizetype at = 0; at < valid.size(); ++at) {
        for (const quint8 value : values) {
            if (quint8(valid[at]) == value)
                continue;
            QByteArray damaged = valid;
            damaged[at] = char(value);
            ++tried;
            const auto outcome = DamagedByte::loadAndSave(damaged, DamagedByte::valueAt(valid, at));
            told += outcome.told;
            silent += !outcome.told;
            if (!outcome.failure.isEmpty()) {
                ++failures;
                std::printf(
                    "byte %lld = %02x: %s\n", qlonglong(at), value, qPrintable(outcome.failure));
            }
            if (!outcome.lost.isEmpty()) {
                ++losses;
                valuesLost += int(outcome.lost.size());
                std::printf("byte %lld = %02x: lost without a word: %s\n", qlonglong(at), value,
                    qPrintable(outcome.lost.join(u' ')));
            }
        }
    }
    std::printf("file of %lld bytes, byte values", qlonglong(valid.size()));
    for (const quint8 value : values)
        std::printf(" %02x", value);
    std::printf("\nfiles tried: %d\ntold (notice and backup): %d\nloaded and saved without a "
                "word: %d\nfiles with a silent loss: %d (%d values)\nfailed checks: %d\n"
                "time: %.1f s\n",
        tried, told, silent, losses, valuesLost, failures, clock.elapsed() / 1000.0);
    return losses == 0 && failures == 0 ? 0 : 1;
}
