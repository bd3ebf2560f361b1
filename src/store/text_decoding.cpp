// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding a settings file's bytes into text.
#include "store/text_decoding.h"

#include <QStringDecoder>
#include <QtEndian>
#include <optional>

namespace {
// Whether the bytes hold a sequence that UTF-8 would read as one character beyond ASCII (a lead
// byte and its continuation bytes).
bool holdsUtf8Sequence(QByteArrayView bytes)
{
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto lead = quint8(bytes[i]);
        const int more = lead >= 0xc2 && lead <= 0xdf ? 1
            : lead >= 0xe0 && lead <= 0xef            ? 2
            : lead >= 0xf0 && lead <= 0xf4            ? 3
                                                      : 0;
        if (more == 0 || i + more >= bytes.size())
            continue;
        bool sequence = true;
        for (int k = 1; k <= more && sequence; ++k)
            sequence = (quint8(bytes[i + k]) & 0xc0) == 0x80;
        if (sequence)
            return true;
    }
    return false;
}

// UTF-16 code units in the given byte order: a plain copy, byte-swapped where the order is not
// the machine's (far quicker than a decoder on a file of megabytes). Unpaired surrogates are
// replaced; they, and an odd byte left at the end, turn `whole` false.
QString fromUtf16(QByteArrayView bytes, QStringDecoder::Encoding order, bool &whole)
{
    QString text(bytes.size() / 2, Qt::Uninitialized);
    if (order == QStringDecoder::Utf16LE)
        qFromLittleEndian<char16_t>(bytes.data(), text.size(), text.data());
    else
        qFromBigEndian<char16_t>(bytes.data(), text.size(), text.data());
    whole = whole && bytes.size() % 2 == 0;
    if (text.isValidUtf16())
        return text;
    whole = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair
            = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        if (pair)
            ++i;
        else if (text[i].isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

// UTF-16 shows in where its NUL bytes fall: a registry file is mostly ASCII, and in UTF-16 each
// such character has one NUL byte, the second of its pair in little-endian order, the first in
// big-endian. The pattern is taken from the start of the file; it settles the order even when the
// byte-order mark is missing (as iconv and editors write UTF-16LE or BE) or damaged.
std::optional<QStringDecoder::Encoding> utf16ByPattern(QByteArrayView bytes)
{
    // Pairs of two NUL bytes (padding, a sparse file's holes) say nothing either way.
    const qsizetype pairs = qMin<qsizetype>(bytes.size(), 8192) / 2;
    qsizetype little = 0, big = 0, telling = 0;
    for (qsizetype i = 0; i < pairs; ++i) {
        const bool firstNul = bytes[2 * i] == 0, secondNul = bytes[2 * i + 1] == 0;
        little += !firstNul && secondNul;
        big += firstNul && !secondNul;
        telling += !firstNul || !secondNul;
    }
    if (telling < 4)
        return std::nullopt;
    if (little >= telling / 2 && little > 8 * big)
        return QStringDecoder::Utf16LE;
    if (big >= telling / 2 && big > 8 * little)
        return QStringDecoder::Utf16BE;
    return std::nullopt;
}
} // namespace

QString DecodeEightBitText(QByteArrayView bytes, bool &whole)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    if (!holdsUtf8Sequence(bytes)) {
        // Qt's decoder gives every byte a character: the five the code page leaves undefined
        // (0x81, 0x8D, 0x8F, 0x90, 0x9D) are the control codes of the same numbers.
        QStringDecoder windows1252("windows-1252", QStringDecoder::Flag::Stateless);
        return windows1252(bytes);
    }
    whole = false;
    return text;
}

QString DecodeEightBitText(QByteArrayView bytes)
{
    bool whole = true;
    return DecodeEightBitText(bytes, whole);
}

QString DecodeSettingsText(const QByteArray &bytes, bool &whole)
{
    const QByteArrayView view(bytes);
    const bool utf16Mark = view.startsWith("\xff\xfe") || view.startsWith("\xfe\xff");
    if (const auto order = utf16ByPattern(view)) {
        // A first pair that holds a byte of a byte-order mark (0xff or 0xfe), or that breaks the
        // pattern, is the mark, whole or damaged: not text.
        const bool littleEndian = *order == QStringDecoder::Utf16LE;
        const bool fitsPattern = (view[0] != 0) == littleEndian && (view[1] != 0) != littleEndian;
        const auto markByte = [](char c) { return quint8(c) == 0xff || quint8(c) == 0xfe; };
        const bool mark = markByte(view[0]) || markByte(view[1]) || !fitsPattern;
        return fromUtf16(view.sliced(mark ? 2 : 0), *order, whole);
    }
    if (utf16Mark) {
        return fromUtf16(view.sliced(2),
            view.startsWith("\xff\xfe") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE, whole);
    }
    if (view.startsWith("\xef\xbb\xbf")) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8(view.sliced(3));
        whole = whole && !utf8.hasError();
        return text;
    }
    return DecodeEightBitText(view, whole);
}
