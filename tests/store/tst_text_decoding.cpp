// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding a settings file's 8-bit text: every byte of the Windows-1252 code page as the
// registry's files of that page have always been read, the five bytes the page leaves undefined
// included.
#include "store/text_decoding.h"
#include "test_registry.h"

#include <QTest>

namespace {
// Windows-1252 from 0x80 to 0x9F; every other byte is the character of the same number, as in
// Latin-1. 0x81, 0x8D, 0x8F, 0x90 and 0x9D, undefined in the page, are the control codes of the
// same numbers.
constexpr char16_t High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C,
    0x201D, 0x2022, 0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char16_t windows1252(int byte)
{
    return byte >= 0x80 && byte < 0xA0 ? High[byte - 0x80] : char16_t(byte);
}
} // namespace

class TextDecodingTest : public QObject
{
    Q_OBJECT

private slots:
    // Each byte alone: ASCII is UTF-8 and the page alike; a byte from 0x80 on is no UTF-8, so the
    // text is the page's, and read whole.
    void everyByteAlone()
    {
        for (int byte = 0; byte < 256; ++byte) {
            const char c = char(byte);
            bool whole = true;
            const QString text = DecodeEightBitText(QByteArrayView(&c, 1), whole);
            QVERIFY2(whole, qPrintable(QString::number(byte, 16)));
            QCOMPARE(text.size(), 1);
            QCOMPARE(text[0].unicode(), windows1252(byte));
        }
    }

    // All 256 bytes in one text, which holds no UTF-8 sequence, and a text of the page with the
    // bytes 0x80 to 0xFF again in reverse order around the ASCII.
    void wholeTexts()
    {
        QByteArray bytes;
        QString expected;
        for (int byte = 0; byte < 256; ++byte) {
            bytes += char(byte);
            expected += QChar(windows1252(byte));
        }
        for (int byte = 255; byte >= 0x80; --byte) {
            bytes += char(byte);
            expected += QChar(windows1252(byte));
        }
        bool whole = true;
        QCOMPARE(DecodeEightBitText(bytes, whole), expected);
        QVERIFY(whole);
    }
};

STAKKO_TEST(TextDecodingTest)
#include "tst_text_decoding.moc"
