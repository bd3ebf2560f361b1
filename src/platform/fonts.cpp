// SPDX-License-Identifier: GPL-3.0-or-later
// Font registration, the game's Tahoma, and the baseline of label text.
#include "fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QRawFont>
#include <QtEndian>

void RegisterGameFonts()
{
    // A function-local flag makes the scan run once per process; it is set before the loop, so
    // missing files are never looked for again.
    static bool done = false;
    if (done)
        return;
    done = true;
    for (const char *path :
        {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
        if (QFile::exists(QString::fromLatin1(path)))
            QFontDatabase::addApplicationFont(QString::fromLatin1(path));
}

QFont TahomaFont(int pixelSize, bool bold, bool underline)
{
    // Registration comes first so "Tahoma" can resolve to a registered file; otherwise the
    // SansSerif hint picks a substitute.
    RegisterGameFonts();
    QFont font(QStringLiteral("Tahoma"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}

namespace {
// An unsigned 16-bit big-endian field of a font table, or 0 when the table is too short.
int tableField(const QByteArray &table, int offset)
{
    if (table.size() < offset + 2)
        return 0;
    return qFromBigEndian<quint16>(table.constData() + offset);
}
} // namespace

int LayoutBaselineOffset(const QFont &font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid())
        return 0;
    // Field offsets follow the OpenType layout of the head and OS/2 tables.
    const int unitsPerEm = tableField(raw.fontTable("head"), 18);
    const int windowsAscent = tableField(raw.fontTable("OS/2"), 74); // usWinAscent
    if (unitsPerEm <= 0 || windowsAscent <= 0)
        return 0;
    // The Windows ascent scaled to pixels, minus Qt's ascent: with windowsAscent 2000, unitsPerEm
    // 2048 and 16 px, 15.625 rounds to 16; against an ascent of 15 this gives 1.
    return qRound(windowsAscent * raw.pixelSize() / unitsPerEm) - QFontMetrics(font).ascent();
}

void SetLabelFont(QLabel *label, const QFont &font)
{
    label->setFont(font);
    // A negative offset is clamped to no margin.
    label->setContentsMargins(0, qMax(0, LayoutBaselineOffset(font)), 0, 0);
}
