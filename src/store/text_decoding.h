// SPDX-License-Identifier: GPL-3.0-or-later
// The text of a settings file from its bytes, in whichever form an editor or an older export
// left it: UTF-16 in either byte order, with or without a byte-order mark; UTF-8 with or without
// a mark; 8-bit text of the Windows-1252 code page. Plain functions of bytes, for the registry
// and its fuzzers.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// The text of a key file: UTF-16 when the pattern of its NUL bytes says so (a registry file is
// mostly ASCII, so in UTF-16 every other byte is NUL, which settles the order even without a
// byte-order mark), then as its byte-order mark says (UTF-16 in either order, UTF-8); without
// one, 8-bit text as DecodeEightBitText reads it. `whole` turns false when some bytes do not
// decode as text of that form (an odd byte of UTF-16, an unpaired surrogate, an invalid
// sequence); it is never turned true.
QString DecodeSettingsText(const QByteArray &bytes, bool &whole);

// 8-bit text: UTF-8 when it is valid UTF-8, otherwise Windows-1252, the code page of "REGEDIT4"
// exports. Bytes that are not valid UTF-8 yet hold UTF-8 characters (a UTF-8 file damaged or cut
// inside a character, a line in UTF-8 added to a Windows-1252 file) are read as UTF-8, what is
// not replaced, and turn `whole` false.
QString DecodeEightBitText(QByteArrayView bytes, bool &whole);
QString DecodeEightBitText(QByteArrayView bytes);
