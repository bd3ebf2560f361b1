// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any text typed as a player's name (the input's bytes as UTF-16 units, with the
// first byte choosing the row). The entered name is whole characters, at most the limit, without
// NUL and without blanks at its ends; a save and a load give it back exactly without touching the other rows; it is
// drawn on one line with nothing dropped.
#include "fuzz_support.h"
#include "scores/player_name.h"

#include <cstdint>
#include <cstring>

using namespace FuzzSupport;

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const int row = data[0] % HighScoreRows;
    QString typed(qsizetype((size - 1) / 2), Qt::Uninitialized);
    std::memcpy(typed.data(), data + 1, std::size_t(typed.size()) * 2);

    const QString name = NameAsEntered(typed);
    if (name.size() > MaxNameLength || name.contains(QChar(u'\0')))
        fail("the entered name is too long or holds a NUL");
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c.isHighSurrogate() && (i + 1 == name.size() || !name[i + 1].isLowSurrogate()))
            fail("the entered name holds half a character");
        if (c.isLowSurrogate() && (i == 0 || !name[i - 1].isHighSurrogate()))
            fail("the entered name holds half a character");
    }
    // What the name must be the start of: the typed text up to a NUL, less lone surrogates.
    QString whole;
    for (qsizetype i = 0; i < typed.size() && typed[i] != QChar(u'\0'); ++i) {
        const QChar c = typed[i];
        if (c.isHighSurrogate() && i + 1 < typed.size() && typed[i + 1].isLowSurrogate()) {
            whole += c;
            whole += typed[++i];
        } else if (!c.isSurrogate()) {
            whole += c;
        }
    }
    // Blanks at its ends are not part of the name.
    qsizetype lead = 0;
    while (lead < whole.size() && whole[lead].isSpace())
        ++lead;
    const QString rest = whole.mid(lead);
    if (!name.isEmpty() && (name.front().isSpace() || name.back().isSpace()))
        fail("the entered name keeps a blank at an end");
    if (rest.left(name.size()) != name)
        fail("the entered name is not the start of what was typed, less its leading blanks");
    // Past the name and any blanks after it, whatever is left did not fit.
    qsizetype next = name.size();
    while (next < rest.size() && rest[next].isSpace())
        ++next;
    if (next < rest.size() && next + (rest[next].isHighSurrogate() ? 2 : 1) <= MaxNameLength)
        fail("the entered name was cut before the limit");

    const QString shown = NameAsShown(name);
    if (shown.size() != name.size())
        fail("the shown name lost or gained characters");
    for (QChar c : shown) {
        const auto category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph)
            fail("the shown name can break its line");
    }

    clearSettings();
    GameSettings settings {1, 9, 3, true, false, 1};
    HighScoreTable table;
    for (int k = 0; k < HighScoreRows; ++k)
        SetEntry(table, k, {QStringLiteral("Row %1").arg(k), 900 - k, k + 1, k + 2, 3 * k});
    table.Names[row] = name;
    SaveSettingsAndScores(settings, table);
    GameSettings settingsBack;
    HighScoreTable tableBack;
    LoadSettingsAndScores(settingsBack, tableBack);
    if (!sameSettings(settings, settingsBack) || !sameRows(table, tableBack))
        fail("the name did not come back exactly, or changed another value");
    return 0;
}
