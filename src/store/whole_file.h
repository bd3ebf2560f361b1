// SPDX-License-Identifier: GPL-3.0-or-later
// Files of the settings folder read and replaced as a whole: the chain of symbolic links to a
// file, reading no more than a limit, the safe replacement (a temporary file beside it, synced,
// then renamed over it) and the temporary files a killed save left behind.
#pragma once

#include <QByteArray>
#include <QString>
#include <limits>

class QFile;
class QIODevice;

// Follows the chain of symbolic links that starts at path, through every level, to the name at
// its end, which need not exist. Each link's target is read as the kernel reads it (relative to
// the link's folder, ".." included), so the name is not tidied. Empty text, with error set to an
// errno value, when the chain loops or is too long.
QString FinalLinkTarget(const QString &path, int &error);

// The file's bytes: what it holds, but no more than limit. `cut` tells whether there was more.
QByteArray ReadUpToLimit(QFile &file, qint64 limit, bool &cut);

// What tells one file's contents from another's: a hash of the bytes read and the file's size.
QByteArray DigestOf(const QByteArray &bytes, qint64 size);

// Whether the file at b holds exactly the first `limit` bytes of the file at a (all of it when it
// is smaller).
bool SameContents(const QString &a, const QString &b, qint64 limit);

// Replaces the file at path (not following a link there) as a whole: at most `limit` bytes from
// `source` go to a temporary file <path>.<process id>.stakko-temp in the same folder, which is
// synced and renamed over the old file only when every step succeeded, so a failed or
// interrupted save leaves the old file whole. Blocks of zeros are skipped rather than written, so
// that a copy of a sparse file stays sparse. Returns why it failed, or "".
QString SaveWhole(
    const QString &path, QIODevice &source, qint64 limit = std::numeric_limits<qint64>::max());
QString SaveWhole(const QString &path, const QByteArray &bytes);

// A save that was killed before its rename leaves its temporary file behind. This removes such
// files from the folder, and only there: files of the temporary files' name whose process no
// longer runs and that have not changed for a minute (a save in progress in another copy keeps
// its file).
void RemoveStaleTemporaries(const QString &folder);

// The text of an errno value.
QString ErrorText(int error);

// The call that puts a new file's data on the disk before the rename (fdatasync by default); it
// returns 0, or -1 with errno set. Returns the one it replaces; nullptr restores fdatasync.
using FileSyncFunction = int (*)(int fd);
FileSyncFunction SetFileSyncFunction(FileSyncFunction sync);
