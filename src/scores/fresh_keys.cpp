// SPDX-License-Identifier: GPL-3.0-or-later
// The keys a dialog takes as meant for it.
#include "scores/fresh_keys.h"

void FreshKeys::shown(qint64 nowMs)
{
    m_shownAt = nowMs;
    m_down.clear();
}

bool FreshKeys::settled(qint64 nowMs) const
{
    // Before any shown() this is false. For example, shown at 1000 means settled from 1300
    // onwards.
    return m_shownAt && nowMs - *m_shownAt >= SettleMs;
}

bool FreshKeys::press(int key, bool autoRepeat, qint64 nowMs)
{
    // An auto-repeat counts only when its own press counted, whether or not the dialog has
    // settled.
    if (autoRepeat)
        return m_down.contains(key);
    if (!settled(nowMs))
        return false;
    m_down.insert(key);
    return true;
}

bool FreshKeys::release(int key, bool autoRepeat)
{
    if (!m_down.contains(key))
        return false;
    // Auto-repeat releases keep the key marked as down.
    if (!autoRepeat)
        m_down.remove(key);
    return true;
}
