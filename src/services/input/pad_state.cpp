// SPDX-License-Identifier: GPL-3.0-or-later
// The buttons the pads hold.
#include "services/input/pad_state.h"

std::vector<PadState::Change> PadState::apply(const PadEvent &event)
{
    switch (event.kind) {
    case PadEvent::Added:
        // Indexing makes an empty set for a new pad; a pad already known keeps what it holds, and
        // no change is reported either way.
        m_pads[event.pad];
        return {};
    case PadEvent::Removed: {
        std::vector<Change> changes;
        if (const auto it = m_pads.find(event.pad); it != m_pads.end()) {
            // Each held button is reported let go, in the set's order, before the pad is
            // forgotten; an unknown pad gives no changes.
            for (PadButton button : it->second)
                changes.push_back({event.pad, button, false});
            m_pads.erase(it);
        }
        return changes;
    }
    case PadEvent::ButtonDown:
        return press(event.pad, event.button);
    case PadEvent::ButtonUp:
        return letGo(event.pad, event.button);
    case PadEvent::StickX:
        return stick(event.pad, event.value);
    }
    return {};
}

std::vector<PadState::Change> PadState::press(int pad, PadButton button)
{
    // insert fails for a button already held, so a repeated press reports nothing.
    if (!m_pads[pad].insert(button).second)
        return {};
    return {{pad, button, true}};
}

std::vector<PadState::Change> PadState::letGo(int pad, PadButton button)
{
    // Letting go of a button not held erases nothing and reports nothing.
    if (m_pads[pad].erase(button) == 0)
        return {};
    return {{pad, button, false}};
}

std::vector<PadState::Change> PadState::stick(int pad, int value)
{
    // Indexing adds a pad not yet reported, which counts as its coming.
    const std::set<PadButton> &held = m_pads[pad];
    // A held side lets go at a looser bound. With a travel of 800, left presses below -400 and
    // lets go above -300.
    const bool left = held.count(PadButton::StickLeft) ? value <= -StickBack : value < -StickOut;
    const bool right = held.count(PadButton::StickRight) ? value >= StickBack : value > StickOut;
    std::vector<Change> changes;
    // Letting go first, so that a stick thrown from one side to the other never holds both.
    for (const auto &[button, out] :
        {std::pair {PadButton::StickLeft, left}, std::pair {PadButton::StickRight, right}}) {
        // letGo reports only sides that were held, so a resting stick gives no changes.
        if (!out)
            for (const Change &change : letGo(pad, button))
                changes.push_back(change);
    }
    for (const auto &[button, out] :
        {std::pair {PadButton::StickLeft, left}, std::pair {PadButton::StickRight, right}}) {
        if (out)
            for (const Change &change : press(pad, button))
                changes.push_back(change);
    }
    return changes;
}
