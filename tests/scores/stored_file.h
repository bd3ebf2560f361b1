// SPDX-License-Identifier: GPL-3.0-or-later
// Key files for the store's tests, written as text: a stored table of ten known rows that a test
// can edit line by line before the bytes go to disk.
#pragma once

#include "core/stakko_config.h"
#include "store/xor_codec.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

namespace StoredFile {

inline const QByteArray Head = "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Venmoor\\Stakko]\n";
inline const QStringList Names {
    "Ann", "Bob", "Cid", "Dee", "Eve", "Fay", "Gus", "Hal", "Ivy", "Jon"};

inline QString scrambled(const QString &decimal)
{
    return XorEncode(QLatin1String(StakkoConfig::ScoreKey), decimal);
}

inline QString dword(qint32 n)
{
    return QStringLiteral("dword:%1").arg(quint32(n), 8, 16, QLatin1Char('0'));
}

// The value lines of a full key: options Preview 1, Level 5, Rows 3, Sound 1, Tray 1, Large 0;
// row k: name Names[k], score 1000 - 100k, start k + 1, end k + 2, lines 10(k + 1).
inline QStringList fullTable()
{
    QStringList lines {"\"Preview\"=" + dword(1), "\"Level\"=" + dword(5), "\"Rows\"=" + dword(3),
        "\"Sound\"=" + dword(1), "\"Tray\"=" + dword(1), "\"Large\"=" + dword(0)};
    for (int k = 0; k < 10; ++k) {
        const QString n = QString::number(k);
        lines << "\"Name" + n + "\"=\"" + Names[k] + "\""
              << "\"Score" + n + "\"=\"" + scrambled(QString::number(1000 - 100 * k)) + "\""
              << "\"Lines" + n + "\"=" + dword(10 * (k + 1)) << "\"Start" + n + "\"=" + dword(k + 1)
              << "\"End" + n + "\"=" + dword(k + 2);
    }
    return lines;
}

// The lines without the value of that name.
inline QStringList without(QStringList lines, const QString &name)
{
    lines.removeIf([&](const QString &line) { return line.startsWith('"' + name + "\"="); });
    return lines;
}

// The lines with the value of that name given another right-hand side.
inline QStringList with(QStringList lines, const QString &name, const QString &rhs)
{
    for (QString &line : lines) {
        if (line.startsWith('"' + name + "\"="))
            line = '"' + name + "\"=" + rhs;
    }
    return lines;
}

inline QByteArray keyFile(const QStringList &lines)
{
    return Head + (lines.join(u'\n') + u'\n').toUtf8();
}

inline bool write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace StoredFile
