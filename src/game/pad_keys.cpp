// SPDX-License-Identifier: GPL-3.0-or-later
// The gamepad's buttons looked up in their table.
#include "game/pad_keys.h"

std::optional<PadKey> PadKeyFor(PadButton button, PadContext where)
{
    for (const PadBinding &binding : PadBindings) {
        if (binding.button != button)
            continue;
        // Only the button's first binding counts; one with no key for this place ends the search
        // with none.
        const std::optional<QKeyCombination> key
            = where == PadContext::Game ? binding.inGame : binding.inDialog;
        if (!key)
            return std::nullopt;
        // Held moves repeat only in the game's window.
        return PadKey {*key, binding.repeats && where == PadContext::Game};
    }
    return std::nullopt;
}
