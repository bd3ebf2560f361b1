// SPDX-License-Identifier: GPL-3.0-or-later
// The version file of the update check: its lines, the line that holds the latest version, and
// the byte-wise comparison with the running version. Plain functions of bytes, free of widgets
// and of the network, so that any caller (a test, a fuzzer) can feed them raw replies.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

// The zero-based line of the version file that holds this program's latest version.
inline constexpr qsizetype VersionLineIndex = 12;

// Splits 8-bit text into lines. A line ends at CR LF, at a lone LF or at a lone CR; a NUL byte
// ends the text. A line end at the very end adds no empty line, so "" gives no line at all and
// "\r\n" one empty line. With maxLines, no more than that many lines are kept and the rest of
// the text is not looked at.
QList<QByteArray> SplitVersionFileLines(QByteArrayView text, qsizetype maxLines = -1);

// True when candidate is strictly greater than current as byte strings: bytes compared as
// unsigned values from the start, the first difference decides, and a text that is the start of
// the other is the smaller. Nothing is trimmed and case is not folded.
bool IsNewerVersion(QByteArrayView candidate, QByteArrayView current);

enum class UpdateOutcome { Failure, UpToDate, UpdateAvailable };

// What a version file received in full says about the running version: an empty file (no line)
// is up to date; a file with lines but fewer than VersionLineIndex + 1 is a failure; otherwise
// the line VersionLineIndex decides. Only the lines up to that one are kept.
UpdateOutcome OutcomeOfVersionFile(QByteArrayView body, QByteArrayView currentVersion);
