// SPDX-License-Identifier: GPL-3.0-or-later
// The check a translation file passes before Qt's translator reads it. The translator trusts the
// file: it takes its tables where their lengths say and follows every offset in them, so that a
// damaged byte can send a lookup far outside the file.
#pragma once

#include <QByteArrayView>

// Whether bytes are a whole translation file (.qm) as lrelease writes it, which the translator
// reads without reaching outside it: after the file's mark, a run of blocks (a tag byte, a 32-bit
// big-endian length, that many bytes) that ends where the file ends, each of a kind the
// translator reads and none twice, and none naming other files to load; messages, each a run of
// records (a tag byte, a length, that many bytes) that ends with its end mark inside the block;
// hashes in order, each leading to the start of a message; contexts, whose every chain of names
// ends inside its block. A file of the mark alone (a language with nothing translated) is whole.
// The plural rules are the translator's own to check.
bool IsWholeQmFile(QByteArrayView bytes);
