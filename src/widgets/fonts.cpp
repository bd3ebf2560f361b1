// SPDX-License-Identifier: GPL-3.0-or-later
// Font registration, the game's Tahoma, and the baseline of label text.
#include "widgets/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QRawFont>
#include <QStandardPaths>
#include <QtEndian>

namespace {
const QString Family = QStringLiteral("Tahoma");
} // namespace

void RegisterGameFonts()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    // A font of the family among the system's (fontconfig's): it serves as it is. Only the
    // families of installed fonts count, not the names fontconfig stands another font in for.
    if (QFontDatabase::families().contains(Family, Qt::CaseInsensitive))
        return;
    // Else Wine's compatible files, which distributions put in Wine's own folder of a data folder
    // (Debian's fonts-wine: /usr/share/wine/fonts), where fontconfig does not look.
    const QStringList wineFolders = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
        QStringLiteral("wine/fonts"), QStandardPaths::LocateDirectory);
    for (const QString &folder : wineFolders) {
        const QString regular = folder + QStringLiteral("/tahoma.ttf");
        if (!QFile::exists(regular))
            continue;
        QFontDatabase::addApplicationFont(regular);
        const QString bold = folder + QStringLiteral("/tahomabd.ttf");
        if (QFile::exists(bold))
            QFontDatabase::addApplicationFont(bold);
        return;
    }
}

QFont TahomaFont(int pixelSize, bool bold, bool underline)
{
    RegisterGameFonts();
    QFont font(Family);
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

namespace {
int baselineOffsetOf(const QFont &font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    if (!raw.isValid())
        return 0;
    const int unitsPerEm = tableField(raw.fontTable("head"), 18);
    const int windowsAscent = tableField(raw.fontTable("OS/2"), 74); // usWinAscent
    if (unitsPerEm <= 0 || windowsAscent <= 0)
        return 0;
    return qRound(windowsAscent * raw.pixelSize() / unitsPerEm) - QFontMetrics(font).ascent();
}
} // namespace

int LayoutBaselineOffset(const QFont &font)
{
    // Reading the font's tables takes a raw font of its own: each font is read once, the labels
    // that share it take the offset found.
    static QHash<QString, int> offsets;
    const QString key = font.key();
    const auto found = offsets.constFind(key);
    if (found != offsets.constEnd())
        return *found;
    const int offset = baselineOffsetOf(font);
    offsets.insert(key, offset);
    return offset;
}

void SetLabelFont(QLabel *label, const QFont &font)
{
    label->setFont(font);
    label->setContentsMargins(0, qMax(0, LayoutBaselineOffset(font)), 0, 0);
}
