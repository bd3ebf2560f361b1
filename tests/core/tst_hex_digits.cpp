// SPDX-License-Identifier: GPL-3.0-or-later
// Hexadecimal digits as the stored file and the scrambled scores write them.
#include "core/hex_digits.h"
#include "test_registry.h"

#include <QTest>
#include <string_view>

class HexDigitsTest : public QObject
{
    Q_OBJECT

private slots:
    // Hex digits in either case; anything else, letters past f and non-ASCII digits included, is
    // not one.
    void hexDigitValue()
    {
        const char32_t digits[] = U"0123456789abcdefABCDEF";
        for (int i = 0; i < 22; ++i)
            QCOMPARE(HexDigitValue(digits[i]), i < 16 ? i : i - 6);
        for (char32_t c : std::u32string_view(U" gG/:@`x\u00e9\u0660\uff10\U0001F600"))
            QCOMPARE(HexDigitValue(c), -1);
    }
};

STAKKO_TEST(HexDigitsTest)
#include "tst_hex_digits.moc"
