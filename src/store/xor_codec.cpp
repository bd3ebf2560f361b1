// SPDX-License-Identifier: GPL-3.0-or-later
// Score scrambling: XOR with a cycling key, in hexadecimal text.
#include "store/xor_codec.h"

#include "core/hex_digits.h"

#include <QByteArray>

namespace {
// The position runs through the key cyclically, for example position 5 of a 3-byte key takes key
// byte 2; an empty key gives 0, which leaves the text byte unchanged and avoids a division by
// zero.
unsigned char keyByte(const QByteArray &key, qsizetype position)
{
    return key.isEmpty() ? 0 : static_cast<unsigned char>(key.at(position % key.size()));
}
} // namespace

QString XorEncode(const QString &key, const QString &text)
{
    static constexpr char digits[] = "0123456789abcdef";
    const QByteArray k = key.toLatin1();
    const QByteArray bytes = text.toLatin1();
    QString out;
    out.reserve(bytes.size() * 2);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // For example 'A' (0x41) XOR key byte 'a' (0x61) gives 0x20, which is written as "20"; the
        // high nibble comes first.
        const unsigned byte = static_cast<unsigned char>(bytes.at(i)) ^ keyByte(k, i);
        out += QLatin1Char(digits[byte >> 4]);
        out += QLatin1Char(digits[byte & 0xF]);
    }
    return out;
}

QString XorDecode(const QString &key, const QString &text)
{
    const QByteArray k = key.toLatin1();
    const QByteArray hex = text.toLatin1();
    QByteArray out;
    out.reserve(hex.size() / 2);
    // The loop reads only whole pairs, so a 5-character text gives pairs 0 and 1, and its last
    // character is dropped.
    for (qsizetype p = 0; 2 * p + 1 < hex.size(); ++p) {
        const int high = HexDigitValue(QLatin1Char(hex.at(2 * p)).unicode());
        const int low = HexDigitValue(QLatin1Char(hex.at(2 * p + 1)).unicode());
        // HexDigitValue gives a negative value for a non-hex character, and the substitute byte
        // 0x20 is still XORed with the key like any other byte.
        const unsigned byte = (high < 0 || low < 0) ? 0x20u : unsigned(high * 16 + low);
        out += char(byte ^ keyByte(k, p));
    }
    return QString::fromLatin1(out);
}
