// SPDX-License-Identifier: GPL-3.0-or-later
// A main window built as the program builds it, with its own empty settings folder, and helpers
// that arrange the well so that the next tick locks or ends the game in a known way.
#pragma once

#include "playfield/T_stakko.h"
#include "scores/new_score_form.h"
#include "shell/main_form.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <limits>
#include <memory>

class MainFormFixture
{
public:
    MainFormFixture()
    {
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        form = std::make_unique<TMainForm>();
    }

    // Shows the window and makes it the active one, as keys and shortcuts need.
    // Also waits for the work that follows the first frame (the window's icon, the first run's
    // file), as a player's first key comes after it.
    bool showActive()
    {
        form->show();
        form->activateWindow();
        return QTest::qWaitForWindowActive(form.get())
            && QTest::qWaitFor([this] { return form->testAttribute(Qt::WA_SetWindowIcon); });
    }

    // Empties the well, lays `rows` rows full but for column 5 at its bottom and makes the
    // falling piece the upright bar over that column; the next tick locks it and clears them.
    void prepareClear(int rows)
    {
        form->STAKKO->SET_SCREEN(0);
        for (int r = Catalogue::WellRows - rows; r < Catalogue::WellRows; ++r)
            for (int c = 0; c < Catalogue::WellColumns; ++c)
                if (c != 5)
                    form->STAKKO->P(c, r, COLORI[3]);
        form->STAKKO->MakeObj(4);
        form->STAKKO->SEND_BOTTOM();
    }

    // One lock that clears `rows` rows.
    void lockClearing(int rows)
    {
        prepareClear(rows);
        form->Timer1Timer();
    }

    // Steps the fall until the piece locks; returns the number of ticks.
    int tickUntilLocked()
    {
        const int before = form->STAKKO->NumberOfPieces();
        int ticks = 0;
        while (form->STAKKO->NumberOfPieces() == before && ticks < 100) {
            form->Timer1Timer();
            ++ticks;
        }
        return ticks;
    }

    // Fills the well (no row full) so that the next tick locks and blocks: game over.
    void prepareGameOver()
    {
        form->STAKKO->SET_SCREEN(0);
        for (int r = 0; r < Catalogue::WellRows; ++r)
            for (int c = 1; c < Catalogue::WellColumns; ++c)
                form->STAKKO->P(c, r, COLORI[6]);
    }

    QTemporaryDir config;
    std::unique_ptr<TMainForm> form;
};

// Types `text` into the name dialog as a player does once the dialog's first moment is over
// (keys that reach it earlier began before it opened, and are ignored).
inline void TypeName(QWidget *nameDialog, const QString &text)
{
    static_cast<TNewScoreForm *>(nameDialog)->setClock([] {
        return std::numeric_limits<qint64>::max();
    });
    QTest::keyClicks(nameDialog->findChild<QLineEdit *>("NameEdit"), text);
}
