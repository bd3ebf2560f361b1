// SPDX-License-Identifier: GPL-3.0-or-later
// Which key presses a dialog that opens in the middle of play takes as meant for it.
#pragma once

#include <QSet>
#include <QtGlobal>
#include <optional>

// A player still pressing the game's keys, or holding one, as a dialog opens did not mean those
// keys for the dialog. The dialog takes no key press that reaches it within SettleMs after it
// shows, and no auto-repeat or release of a key whose own press it did not take (one held since
// before it showed, or pressed in that first moment). Times are milliseconds of a steady clock.
// Ask once for each key event, where it first arrives.
class FreshKeys
{
public:
    static constexpr qint64 SettleMs = 300;

    // The dialog shows at this time; no press counts before it.
    void shown(qint64 nowMs);
    // Whether the first moment after shown() is over.
    bool settled(qint64 nowMs) const;

    // Whether a key press counts: a new press once settled, an auto-repeat only of a key whose
    // press counted.
    bool press(int key, bool autoRepeat, qint64 nowMs);
    // Whether a key release counts: only that of a key whose press counted. The last release
    // (not an auto-repeat's) ends the key's press.
    bool release(int key, bool autoRepeat);

private:
    std::optional<qint64> m_shownAt;
    QSet<int> m_down; // keys whose press counted, not yet released
};
