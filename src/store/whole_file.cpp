// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and safely replacing whole files of the settings folder.
#include "store/whole_file.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
int systemSync(int fd)
{
    return ::fdatasync(fd);
}
FileSyncFunction syncFunction = systemSync;

// Temporary files of a save are named <file>.<process id>.stakko-temp: a name that only a save
// makes, and one that says whose it is.
const QByteArray TemporarySuffix = ".stakko-temp";
constexpr qint64 StaleTemporaryAgeSecs = 60;

QByteArray temporaryName(const QByteArray &path)
{
    return path + '.' + QByteArray::number(qint64(::getpid())) + TemporarySuffix;
}

// The process that made a temporary file of that name; 0 when the name is not one of ours.
pid_t ownerOfTemporary(const QString &name)
{
    const QByteArray bytes = QFile::encodeName(name);
    if (!bytes.endsWith(TemporarySuffix))
        return 0;
    const QByteArray stem = bytes.chopped(TemporarySuffix.size());
    const qsizetype dot = stem.lastIndexOf('.');
    const QByteArray digits = stem.mid(dot + 1);
    if (dot <= 0 || digits.isEmpty() || digits.size() > 9 || digits.startsWith('0'))
        return 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return 0;
    }
    return pid_t(digits.toLong());
}

bool writeAll(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, std::size_t(qMin<qint64>(size, 1 << 20)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

// Creates the temporary file of a save of path for writing, with the permissions that creating
// the file itself would give; -1 with errno set when it cannot. A file of that name can only be
// left by an earlier process that had our process id: it goes.
int createTemporary(const QString &path, QByteArray &name)
{
    name = temporaryName(QFile::encodeName(path));
    int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno == EEXIST && ::unlink(name.constData()) == 0)
        fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    return fd;
}
} // namespace

QString ErrorText(int error)
{
    return qt_error_string(error);
}

QString FinalLinkTarget(const QString &path, int &error)
{
    QByteArray current = QFile::encodeName(path);
    for (int level = 0; level < 40; ++level) {
        char target[PATH_MAX];
        const ssize_t n = ::readlink(current.constData(), target, sizeof target);
        if (n < 0) {
            if (errno == EINVAL || errno == ENOENT || errno == ENOTDIR)
                return QFile::decodeName(current); // not a link, or nothing there
            error = errno;
            return {};
        }
        if (n == qsizetype(sizeof target)) {
            error = ENAMETOOLONG;
            return {};
        }
        const QByteArray link(target, n);
        if (link.startsWith('/')) {
            current = link;
        } else {
            const qsizetype slash = current.lastIndexOf('/');
            current = (slash < 0 ? QByteArray() : current.left(slash + 1)) + link;
        }
    }
    error = ELOOP;
    return {};
}

void RemoveStaleTemporaries(const QString &folder)
{
    QDir dir(folder);
    const QStringList names
        = dir.entryList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString &name : names) {
        const pid_t owner = ownerOfTemporary(name);
        if (owner <= 0 || ::kill(owner, 0) == 0 || errno != ESRCH)
            continue;
        struct stat info;
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        if (::lstat(path.constData(), &info) != 0 || !S_ISREG(info.st_mode)
            || ::time(nullptr) - info.st_mtime < StaleTemporaryAgeSecs)
            continue;
        ::unlink(path.constData());
    }
}

QString SaveWhole(const QString &path, QIODevice &source, qint64 limit)
{
    QByteArray temporary;
    const int fd = createTemporary(path, temporary);
    if (fd < 0)
        return ErrorText(errno);
    const auto fail = [&](int error) {
        ::close(fd);
        ::unlink(temporary.constData());
        return ErrorText(error);
    };
    struct stat old;
    if (::stat(QFile::encodeName(path).constData(), &old) == 0)
        ::fchmod(fd, old.st_mode & 07777);
    QByteArray chunk;
    qint64 written = 0;
    bool endsInHole = false;
    while (written < limit && !source.atEnd()) {
        chunk = source.read(qMin<qint64>(1 << 16, limit - written));
        if (chunk.isEmpty())
            return fail(EIO);
        endsInHole = std::all_of(chunk.cbegin(), chunk.cend(), [](char c) { return c == 0; });
        if (endsInHole) {
            if (::lseek(fd, chunk.size(), SEEK_CUR) < 0)
                return fail(errno);
        } else if (!writeAll(fd, chunk.constData(), chunk.size())) {
            return fail(errno);
        }
        written += chunk.size();
    }
    if (endsInHole && ::ftruncate(fd, written) != 0)
        return fail(errno);
    // The data must be on the disk before the rename makes it the file; a sync that fails
    // (an I/O error) keeps the old file.
    if (syncFunction(fd) != 0)
        return fail(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return ErrorText(error);
    }
    if (::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return ErrorText(error);
    }
    // The rename itself reaches the disk with the folder; the file is whole either way.
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
        O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return {};
}

QString SaveWhole(const QString &path, const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return SaveWhole(path, buffer);
}

bool SameContents(const QString &a, const QString &b, qint64 limit)
{
    QFile first(a), second(b);
    if (qMin(first.size(), limit) != second.size() || !first.open(QIODevice::ReadOnly)
        || !second.open(QIODevice::ReadOnly))
        return false;
    for (qint64 left = second.size(); left > 0;) {
        const QByteArray x = first.read(qMin<qint64>(left, 1 << 16));
        if (x.isEmpty() || x != second.read(x.size()))
            return false;
        left -= x.size();
    }
    return true;
}

QByteArray DigestOf(const QByteArray &bytes, qint64 size)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256) + QByteArray::number(size);
}

QByteArray ReadUpToLimit(QFile &file, qint64 limit, bool &cut)
{
    QByteArray bytes;
    const qint64 size = file.size();
    if (size > 0)
        bytes = file.read(qMin(size, limit));
    // A file that reports no size (a pipe, a file of the kernel) is read in small steps.
    while (bytes.size() < limit && !file.atEnd()) {
        const QByteArray more = file.read(qMin<qint64>(1 << 16, limit - bytes.size()));
        if (more.isEmpty())
            break;
        bytes += more;
    }
    cut = bytes.size() >= limit && (file.size() > limit || !file.atEnd());
    return bytes;
}

FileSyncFunction SetFileSyncFunction(FileSyncFunction sync)
{
    const FileSyncFunction previous = syncFunction;
    syncFunction = sync ? sync : systemSync;
    return previous;
}
