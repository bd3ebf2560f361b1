// SPDX-License-Identifier: GPL-3.0-or-later
// The score scrambling, checked against values worked out by hand with the key
// "abcdefghijklmnopq" ('a' = 0x61 ... 'q' = 0x71).
#include "test_registry.h"
#include "store/xor_codec.h"

#include <QTest>

namespace {
const QString Key = QStringLiteral("abcdefghijklmnopq");
}

class XorCodecTest : public QObject
{
    Q_OBJECT

private slots:
    // Each character becomes two lower-case hex digits of (character XOR key character), the key
    // starting over after its 17th character.
    void encode_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("zero: two digits") << "0"
                                          << "51"; // 0x30 ^ 0x61
        QTest::newRow("900: six digits") << "900"
                                         << "585253"; // 39^61 30^62 30^63
        QTest::newRow("minus sign") << "-7"
                                    << "4c55"; // 2d^61 37^62
        QTest::newRow("key starts over at 17") << QString(18, u'0')
                                               << "5152535455565758595a5b5c5d5e5f4041"
                                                  "51";
        QTest::newRow("lower-case digits") << QString::fromLatin1("\x8f") << "ee"; // 8f^61
    }
    void encode()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(XorEncode(Key, text), expected);
    }

    // Pairs read in either case; a pair that is not hex gives 0x20 before the XOR; a character
    // left over at the end is ignored.
    void decode_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("900") << "585253"
                             << "900";
        QTest::newRow("upper-case digits") << "4C55"
                                           << "-7";
        QTest::newRow("bad pair gives 0x20") << "zz"
                                             << "A"; // 20^61
        QTest::newRow("half-hex pair is bad") << "5g52"
                                              << "A0"; // 20^61, 52^62
        QTest::newRow("bad pair in the middle") << "58!!53"
                                                << "9B0"; // 20^62 = 'B'
        QTest::newRow("odd character ignored") << "515"
                                               << "0";
        QTest::newRow("single character") << "5"
                                          << "";
        QTest::newRow("key starts over at 17")
            << QStringLiteral("5152535455565758595a5b5c5d5e5f404151") << QString(18, u'0');
    }
    void decode()
    {
        QFETCH(QString, stored);
        QFETCH(QString, expected);
        QCOMPARE(XorDecode(Key, stored), expected);
    }

    // Any 8-bit text comes back from its encoding, and the encoding is twice as long.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("lowest score") << "-2147483648";
        QTest::newRow("long digits") << "12345678901234567890123456789";
        QTest::newRow("key bytes themselves give NUL") << "abc";
        QTest::newRow("latin-1") << QString::fromLatin1("\xe9\xff");
    }
    void roundTrip()
    {
        QFETCH(QString, text);
        const QString stored = XorEncode(Key, text);
        QCOMPARE(stored.size(), 2 * text.size());
        QCOMPARE(XorDecode(Key, stored), text);
    }
};

STAKKO_TEST(XorCodecTest)
#include "tst_xor_codec.moc"
