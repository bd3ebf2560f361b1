// SPDX-License-Identifier: GPL-3.0-or-later
// The text scrambling used for stored scores: each character is combined by XOR with the key,
// cycling through it, and written as two lower-case hexadecimal digits.
#pragma once

#include <QString>

// Text here is 8-bit: each character counts as one byte, its Latin-1 code (a character beyond
// Latin-1 counts as '?'). An empty key leaves every byte as it is.

// Byte i of text XOR byte (i mod key length) of key, each written as two lower-case hex digits.
QString XorEncode(const QString &key, const QString &text);

// The reverse: pair p (characters 2p and 2p+1) read as a hexadecimal byte, digits in either case;
// a pair that is not two hex digits gives the byte 0x20. Each byte is XORed with byte
// (p mod key length) of key. A single character left over at the end is ignored.
QString XorDecode(const QString &key, const QString &text);
