// SPDX-License-Identifier: GPL-3.0-or-later
// Entering and drawing a player's name.
#include "scores/player_name.h"

QString NameAsEntered(const QString &typed)
{
    const qsizetype nul = typed.indexOf(QChar(u'\0'));
    const QStringView text
        = (nul < 0 ? QStringView(typed) : QStringView(typed).left(nul)).trimmed();
    QString name;
    name.reserve(qMin<qsizetype>(text.size(), MaxNameLength));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            if (name.size() + 2 > MaxNameLength)
                break;
            name += c;
            name += text[++i];
        } else if (!c.isSurrogate()) {
            if (name.size() + 1 > MaxNameLength)
                break;
            name += c;
        }
    }
    // A cut or a dropped half may leave a blank at an end.
    return name.trimmed();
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
