// SPDX-License-Identifier: GPL-3.0-or-later
// Which buttons each pad holds, from the events the gamepad module reports.
#pragma once

#include "services/input/gamepad_source.h"

#include <map>
#include <set>
#include <vector>

// The left stick counts as a button held to one side while it is out past half its travel, and
// lets go once back within three eighths, so that a stick resting near half way does not chatter.
// A pad that goes lets go of everything it held. Events of a pad not yet reported as added count
// as its coming.
class PadState
{
public:
    struct Change
    {
        int pad = 0;
        PadButton button = PadButton::A;
        bool down = false;

        bool operator==(const Change &) const = default;
    };

    static constexpr int StickOut = PadEvent::StickTravel / 2;
    static constexpr int StickBack = PadEvent::StickTravel * 3 / 8;

    // The buttons the event presses or lets go of, in order.
    std::vector<Change> apply(const PadEvent &event);

    int padCount() const { return int(m_pads.size()); }

private:
    std::vector<Change> press(int pad, PadButton button);
    std::vector<Change> letGo(int pad, PadButton button);
    std::vector<Change> stick(int pad, int value);

    std::map<int, std::set<PadButton>> m_pads;
};
