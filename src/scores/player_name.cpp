// SPDX-License-Identifier: GPL-3.0-or-later
// Entering and drawing a player's name.
#include "scores/player_name.h"

QString NameAsEntered(const QString &typed)
{
    const qsizetype nul = typed.indexOf(QChar(u'\0'));
    const QStringView upToNul = nul < 0 ? QStringView(typed) : QStringView(typed).left(nul);
    // Whole characters only: a half of a pair is dropped.
    QString whole;
    whole.reserve(upToNul.size());
    for (qsizetype i = 0; i < upToNul.size(); ++i) {
        const QChar c = upToNul[i];
        if (c.isHighSurrogate() && i + 1 < upToNul.size() && upToNul[i + 1].isLowSurrogate()) {
            whole += c;
            whole += upToNul[++i];
        } else if (!c.isSurrogate()) {
            whole += c;
        }
    }
    // Blanks at the ends are no part of the name, and take no room of it; a cut at the limit
    // may leave one at its end.
    const QStringView text = QStringView(whole).trimmed();
    qsizetype length = 0;
    while (length < text.size()) {
        const qsizetype next = text[length].isHighSurrogate() ? 2 : 1;
        if (length + next > MaxNameLength)
            break;
        length += next;
    }
    return text.left(length).trimmed().toString();
}

QString NameAsShown(const QString &name)
{
    QString shown = name;
    for (QChar &c : shown) {
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            c = QChar(QChar::ReplacementCharacter);
            break;
        default:
            break;
        }
    }
    return shown;
}
