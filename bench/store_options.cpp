// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the settings file of a fresh start with some options changed, through the game's own
// store, so that the game reads it whole: store_options [level index] [sound 0|1]. The file goes
// where the game looks ($XDG_CONFIG_HOME/Venmoor/Stakko.reg).
#include "scores/high_score_table.h"
#include "scores/settings_store.h"
#include "store/registry.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    GameSettings settings;
    settings.Level = argc > 1 ? std::atoi(argv[1]) : 0;
    settings.Sound = argc > 2 && std::atoi(argv[2]) != 0;
    HighScoreTable table;
    try {
        SaveSettingsAndScores(settings, table);
    } catch (const ERegistryException &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
