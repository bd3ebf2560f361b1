// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any bytes as the settings file. What the first load finds must survive a save
// and a second load exactly, and saving that again must give the very same bytes.
#include "fuzz_support.h"

#include <cstdint>

using namespace FuzzSupport;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    clearSettings();
    const QString path = SettingsFilePath();
    writeFile(path, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));

    GameSettings settings;
    HighScoreTable table;
    if (!LoadSettingsAndScores(settings, table).canSave)
        fail("a file that could be written could not be read or kept");
    SaveSettingsAndScores(settings, table);
    const QByteArray firstSave = readFile(path);

    GameSettings settingsAgain;
    HighScoreTable tableAgain;
    if (!LoadSettingsAndScores(settingsAgain, tableAgain).notice.isEmpty())
        fail("a saved file did not load completely");
    if (!sameSettings(settings, settingsAgain))
        fail("the options changed through a save and a load");
    if (!sameRows(table, tableAgain))
        fail("the table changed through a save and a load");
    SaveSettingsAndScores(settingsAgain, tableAgain);
    if (readFile(path) != firstSave)
        fail("the second save differs from the first");
    return 0;
}
