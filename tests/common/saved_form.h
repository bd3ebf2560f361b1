// SPDX-License-Identifier: GPL-3.0-or-later
// The form in which the key store writes its files, for tests that write their expectations as
// plain text: "REGEDIT4" files in UTF-8 with LF line ends, turned into what a save produces.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

namespace SavedForm {

// The file as saved: the version 5 header in place of "REGEDIT4", CRLF line ends, UTF-16LE
// with a byte-order mark.
inline QByteArray of(const QByteArray &regedit4)
{
    QString text = QString::fromUtf8(regedit4);
    if (text.startsWith(QLatin1String("REGEDIT4")))
        text.replace(0, 8, QStringLiteral("Windows Registry Editor Version 5.00"));
    text.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    return encoder.encode(text);
}

// The text of a saved file, its byte-order mark dropped.
inline QString text(const QByteArray &saved)
{
    return QStringDecoder(QStringDecoder::Utf16LE)(saved);
}

} // namespace SavedForm
