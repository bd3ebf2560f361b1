// SPDX-License-Identifier: GPL-3.0-or-later
// The key store in registry-export text files: reading, writing and the atomic save.
#include "store/registry.h"

#include "core/hex_digits.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringList>
#include <QtEndian>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString RootName = QStringLiteral("HKEY_CURRENT_USER");
const QString Header4 = QStringLiteral("REGEDIT4");
const QString Header5 = QStringLiteral("Windows Registry Editor Version 5.00");

constexpr qint64 MaxFileBytes = TRegistry::ReadingLimit;

// The file as the registry editor writes it: this header, lines ending in CRLF, UTF-16LE with a
// byte-order mark.
QByteArray fileBytes(const QString &sectionAndValues)
{
    QString text = Header5 + QStringLiteral("\r\n\r\n") + sectionAndValues;
    QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    return encoder.encode(text);
}

// The parts of a key path, without empty ones (leading, trailing or doubled backslashes).
QStringList keyParts(QStringView path)
{
    QStringList parts;
    for (QStringView part : path.split(u'\\', Qt::SkipEmptyParts))
        parts << part.toString();
    return parts;
}

QString sectionOf(const QString &key)
{
    return RootName + u'\\' + keyParts(key).join(u'\\');
}

bool sameSection(QStringView a, const QString &b)
{
    return keyParts(a).join(u'\\').compare(b, Qt::CaseInsensitive) == 0;
}

QString quoted(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'\\':
            out += QLatin1String("\\\\");
            break;
        case u'"':
            out += QLatin1String("\\\"");
            break;
        case u'\n':
            out += QLatin1String("\\n");
            break;
        case u'\r':
            out += QLatin1String("\\r");
            break;
        default:
            out += c;
        }
    }
    out += u'"';
    return out;
}

// Reads a quoted text starting at s[pos] == '"'; leaves pos after the closing quote.
std::optional<QString> unquote(QStringView s, qsizetype &pos)
{
    if (pos >= s.size() || s[pos] != u'"')
        return std::nullopt;
    QString out;
    for (++pos; pos < s.size(); ++pos) {
        const QChar c = s[pos];
        if (c == u'"') {
            ++pos;
            return out;
        }
        if (c != u'\\') {
            out += c;
            continue;
        }
        if (++pos >= s.size())
            return std::nullopt;
        switch (s[pos].unicode()) {
        case u'\\':
        case u'"':
            out += s[pos];
            break;
        case u'n':
            out += u'\n';
            break;
        case u'r':
            out += u'\r';
            break;
        default: // not an escape: a hand-written path such as C:\Games keeps its backslash
            out += u'\\';
            out += s[pos];
        }
    }
    return std::nullopt;
}

int hexValue(QChar c)
{
    return HexDigitValue(c.unicode());
}

std::optional<qint32> parseDword(QStringView digits)
{
    digits = digits.trimmed();
    if (digits.isEmpty() || digits.size() > 8)
        return std::nullopt;
    quint32 n = 0;
    for (QChar c : digits) {
        const int v = hexValue(c);
        if (v < 0)
            return std::nullopt;
        n = n * 16 + quint32(v);
    }
    return qint32(n);
}

// "hex(t):aa,bb,..." or "hex:..." (type 3): the type and the bytes.
std::optional<std::pair<int, QByteArray>> parseHex(QStringView rhs)
{
    qsizetype pos = 3; // after "hex"
    int type = 3;
    if (pos < rhs.size() && rhs[pos] == u'(') {
        const qsizetype close = rhs.indexOf(u')', pos);
        if (close < 0 || close - pos - 1 < 1 || close - pos - 1 > 8)
            return std::nullopt;
        const auto t = parseDword(rhs.mid(pos + 1, close - pos - 1));
        if (!t)
            return std::nullopt;
        type = *t;
        pos = close + 1;
    }
    if (pos >= rhs.size() || rhs[pos] != u':')
        return std::nullopt;
    QByteArray bytes;
    const QStringView list = rhs.mid(pos + 1).trimmed();
    if (list.isEmpty())
        return std::pair {type, bytes};
    for (QStringView item : list.split(u',')) {
        item = item.trimmed();
        if (item.size() < 1 || item.size() > 2)
            return std::nullopt;
        const int high = item.size() == 2 ? hexValue(item[0]) : 0;
        const int low = hexValue(item[item.size() - 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes += char(high * 16 + low);
    }
    return std::pair {type, bytes};
}

QString from8Bit(QByteArrayView bytes);

QString hexText(const QByteArray &bytes, bool utf16)
{
    QString text = utf16 ? QStringDecoder(QStringDecoder::Utf16LE)(bytes) : from8Bit(bytes);
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.left(nul);
}

QString upToNul(const QString &text)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.left(nul);
}

int systemSync(int fd)
{
    return ::fdatasync(fd);
}
TRegistry::SyncFunction syncFunction = systemSync;

QString errorText(int error)
{
    return qt_error_string(error);
}

// Follows the chain of symbolic links that starts at path, through every level, to the name at
// its end, which need not exist. Each link's target is read as the kernel reads it (relative to
// the link's folder, ".." included), so the name is not tidied. Empty text, with error set, when
// the chain loops or is too long.
QString finalTarget(const QString &path, int &error)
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

// A save that was killed before its rename leaves its temporary file behind. The next save
// removes such files from the settings folder, and only there: files of our own name whose
// process no longer runs and that have not changed for a minute (a save in progress in another
// copy keeps its file).
void removeStaleTemporaries(const QString &folder)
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

// Replaces the file at path (not following a link there) as a whole: at most `limit` bytes from
// `source` go to a temporary file in the same folder, which is synced and renamed over the old
// file only when every step succeeded, so a failed or interrupted save leaves the old file whole.
// Blocks of zeros are skipped rather than written, so that a copy of a sparse file stays sparse.
// Returns why it failed, or "".
QString saveWhole(
    const QString &path, QIODevice &source, qint64 limit = std::numeric_limits<qint64>::max())
{
    QByteArray temporary;
    const int fd = createTemporary(path, temporary);
    if (fd < 0)
        return errorText(errno);
    const auto fail = [&](int error) {
        ::close(fd);
        ::unlink(temporary.constData());
        return errorText(error);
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
        return errorText(error);
    }
    if (::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return errorText(error);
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

QString saveWhole(const QString &path, const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return saveWhole(path, buffer);
}

// Whether the file at b holds exactly the first `limit` bytes of the file at a (all of it when it
// is smaller).
bool sameContents(const QString &a, const QString &b, qint64 limit)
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

// Windows-1252, the 8-bit code page of registry files without a byte-order mark: Latin-1 but
// for 0x80 to 0x9F (the five bytes it leaves undefined stand for the same control codes).
QString fromWindows1252(QByteArrayView bytes)
{
    static constexpr char16_t high[32]
        = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
            0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
            0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (char c : bytes) {
        const auto b = quint8(c);
        *out++ = QChar(b >= 0x80 && b < 0xA0 ? high[b - 0x80] : char16_t(b));
    }
    return text;
}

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

// 8-bit text: UTF-8 when it is valid UTF-8, otherwise Windows-1252. Bytes that are not valid
// UTF-8 yet hold UTF-8 characters (a UTF-8 file damaged or cut inside a character, a line in
// UTF-8 added to a Windows-1252 file) are read as UTF-8, what is not replaced, and turn `whole`
// false.
QString from8Bit(QByteArrayView bytes, bool &whole)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    if (!holdsUtf8Sequence(bytes))
        return fromWindows1252(bytes);
    whole = false;
    return text;
}

QString from8Bit(QByteArrayView bytes)
{
    bool whole = true;
    return from8Bit(bytes, whole);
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

// The text of a key file: UTF-16 when the pattern of its NUL bytes says so, then as its
// byte-order mark says (UTF-16 in either order, UTF-8); without one, 8-bit text. `whole` turns
// false when some bytes do not decode as text of that form.
QString decodeFile(const QByteArray &bytes, bool &whole)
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
    return from8Bit(view, whole);
}

// What tells one file's contents from another's: a hash of the bytes read and the file's size.
QByteArray digestOf(const QByteArray &bytes, qint64 size)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256) + QByteArray::number(size);
}

// The file's bytes: what it holds, but no more than the limit. `cut` tells whether there was more.
QByteArray readUpToLimit(QFile &file, bool &cut)
{
    QByteArray bytes;
    const qint64 size = file.size();
    if (size > 0)
        bytes = file.read(qMin(size, MaxFileBytes));
    // A file that reports no size (a pipe, a file of the kernel) is read in small steps.
    while (bytes.size() < MaxFileBytes && !file.atEnd()) {
        const QByteArray more = file.read(qMin<qint64>(1 << 16, MaxFileBytes - bytes.size()));
        if (more.isEmpty())
            break;
        bytes += more;
    }
    cut = bytes.size() >= MaxFileBytes && (file.size() > MaxFileBytes || !file.atEnd());
    return bytes;
}
} // namespace

ERegistryException::ERegistryException(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

TRegistry::TRegistry() = default;

TRegistry::~TRegistry()
{
    CloseKey();
}

QString TRegistry::ConfigFolder()
{
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return QDir::cleanPath(xdg);
    return QDir::homePath() + QStringLiteral("/.config");
}

QString TRegistry::KeyFilePath(const QString &key)
{
    QStringList parts = keyParts(key);
    if (parts.size() > 1 && parts.first().compare(u"Software", Qt::CaseInsensitive) == 0)
        parts.removeFirst();
    if (parts.isEmpty())
        return {};
    for (const QString &part : parts) {
        if (part == u"." || part == u".." || part.contains(u'/') || part.contains(QChar(u'\0')))
            return {};
    }
    return ConfigFolder() + u'/' + parts.join(u'/') + QStringLiteral(".reg");
}

bool TRegistry::KeyExists(const QString &key) const
{
    const QString path = KeyFilePath(key);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

bool TRegistry::OpenKey(const QString &key, bool canCreate)
{
    CloseKey();
    if (canCreate) {
        try {
            CreateKey(key);
        } catch (const ERegistryException &) {
            return false;
        }
    }
    m_lastError.clear();
    m_digest.clear();
    const QString path = KeyFilePath(key);
    if (path.isEmpty())
        return false;
    const auto failed = [&](const QString &reason) {
        m_lastError = QCoreApplication::translate("TRegistry", "Failed to read %1: %2")
                          .arg(QDir::toNativeSeparators(path), reason);
        return false;
    };
    int error = 0;
    const QString target = finalTarget(path, error);
    if (target.isEmpty())
        return failed(errorText(error));
    const QFileInfo info(target);
    if (!info.isFile()) {
        if (!info.exists())
            return false;
        return failed(info.isDir()
                ? errorText(EISDIR)
                : QCoreApplication::translate("TRegistry", "Not a regular file"));
    }
    QFile file(target);
    if (!file.open(QIODevice::ReadOnly))
        return failed(file.errorString());
    bool cut = false;
    const QByteArray bytes = readUpToLimit(file, cut);
    if (file.error() != QFileDevice::NoError)
        return failed(file.errorString());
    m_key = keyParts(key).join(u'\\');
    m_path = path;
    m_target = target;
    m_cut = cut;
    m_digest = digestOf(bytes, qMax(file.size(), qint64(bytes.size())));
    load(bytes);
    // A file the link leads to that holds nothing of ours is not a settings file: saves replace
    // the link in the settings folder instead, and that file stays as it is.
    m_savePath = m_target != m_path && !m_sectionFound && !m_blank ? m_path : m_target;
    m_open = true;
    m_dirty = false;
    return true;
}

bool TRegistry::CreateKey(const QString &key)
{
    const auto fail = [&key] {
        return ERegistryException(
            QCoreApplication::translate("TRegistry", "Failed to create key %1").arg(key));
    };
    const QString path = KeyFilePath(key);
    if (path.isEmpty())
        throw fail();
    const QFileInfo info(path);
    if (info.isFile())
        return true;
    // Nothing there, or a link that leads nowhere yet: the file is made where the link leads.
    int error = 0;
    const QString target = finalTarget(path, error);
    if (target.isEmpty() || info.exists() || !QDir().mkpath(info.absolutePath()))
        throw fail();
    removeStaleTemporaries(info.absolutePath());
    const QByteArray empty = fileBytes(u'[' + sectionOf(key) + QStringLiteral("]\r\n"));
    if (!saveWhole(target, empty).isEmpty())
        throw fail();
    return true;
}

std::optional<TRegistry::Value> TRegistry::parseValue(QStringView line, Lines &more, bool utf16Hex)
{
    qsizetype pos = 0;
    const auto name = unquote(line, pos);
    if (!name)
        return std::nullopt;
    while (pos < line.size() && line[pos].isSpace())
        ++pos;
    if (pos >= line.size() || line[pos] != u'=')
        return std::nullopt;
    ++pos;
    while (pos < line.size() && line[pos].isSpace())
        ++pos;
    QString rhs = line.mid(pos).toString();

    Value value;
    value.name = *name;
    if (rhs.startsWith(u'"')) {
        qsizetype at = 0;
        const auto text = unquote(rhs, at);
        if (!text || !QStringView(rhs).mid(at).trimmed().isEmpty())
            return std::nullopt;
        value.kind = Kind::String;
        value.text = *text;
    } else if (rhs == u"-") {
        value.kind = Kind::Deleted;
    } else if (rhs.startsWith(u"dword:", Qt::CaseInsensitive)) {
        const auto n = parseDword(QStringView(rhs).mid(6));
        if (!n)
            return std::nullopt;
        value.kind = Kind::DWord;
        value.number = *n;
    } else if (rhs.startsWith(u"hex", Qt::CaseInsensitive)) {
        while (rhs.endsWith(u'\\') && !more.atEnd()) {
            rhs.chop(1);
            rhs += more.next().trimmed();
        }
        const auto hex = parseHex(rhs.toLower());
        if (!hex)
            return std::nullopt;
        const auto &[type, data] = *hex;
        if (type == 1 || type == 2) {
            value.kind = type == 1 ? Kind::String : Kind::ExpandString;
            value.text = hexText(data, utf16Hex);
        } else if (type == 4 && data.size() == 4) {
            value.kind = Kind::DWord;
            value.number = qint32(quint32(quint8(data[0])) | quint32(quint8(data[1])) << 8
                | quint32(quint8(data[2])) << 16 | quint32(quint8(data[3])) << 24);
        } else {
            value.kind = Kind::Other;
            value.text = rhs;
        }
    } else {
        return std::nullopt;
    }
    return value;
}

namespace {
// Blank: nothing but white space, or NUL characters (the holes of a sparse file, padding).
bool blankLine(QStringView line)
{
    return std::all_of(line.begin(), line.end(), [](QChar c) { return c.isSpace() || c.isNull(); });
}
} // namespace

void TRegistry::load(const QByteArray &bytes)
{
    m_values.clear();
    m_index.clear();
    m_sectionFound = false;
    m_unreadLines = 0;
    m_repeatedValues = 0;
    m_decodedWhole = true;
    const QString text = decodeFile(bytes, m_decodedWhole);
    const QString wanted = sectionOf(m_key);
    m_blank = blankLine(text);

    bool headerSeen = false;
    bool utf16Hex = false; // hex(2) data of version 5 files is UTF-16
    bool inSection = false;
    Lines lines(text);
    while (!lines.atEnd()) {
        const QStringView t = lines.next().trimmed();
        if (blankLine(t) || t.startsWith(u';'))
            continue;
        if (!headerSeen) {
            headerSeen = true;
            if (t == Header4)
                continue;
            if (t == Header5) {
                utf16Hex = true;
                continue;
            }
        }
        if (t.startsWith(u'[') && t.endsWith(u']')) {
            inSection = sameSection(t.mid(1, t.size() - 2), wanted);
            m_sectionFound = m_sectionFound || inSection;
            continue;
        }
        // Outside the key's section only lines that look like values (a named value or a key's
        // default value, "@=") count as unread: a save keeps nothing but the key's values.
        // Inside it every line that is not read as a value is unread: damage, or a line a save
        // would drop.
        if (!inSection) {
            m_unreadLines += t.startsWith(u'"') || t.startsWith(u'@');
            continue;
        }
        const auto value = t.startsWith(u'"') ? parseValue(t, lines, utf16Hex) : std::nullopt;
        if (!value) {
            ++m_unreadLines;
            continue;
        }
        // A NUL in a name or a text ends what is read of it: the rest is not read.
        if (value->name.contains(QChar(u'\0')) || value->text.contains(QChar(u'\0')))
            ++m_unreadLines;
        const QString name = upToNul(value->name);
        // Stored twice: the last one wins, as a registry import would have it.
        m_repeatedValues += m_index.contains(name.toCaseFolded());
        Value &stored = slot(name);
        stored.kind = value->kind;
        stored.text = value->text;
        stored.number = value->number;
    }
}

bool TRegistry::ReadWhole() const
{
    return m_open && !m_cut && m_decodedWhole && (m_sectionFound || m_blank) && m_unreadLines == 0
        && m_repeatedValues == 0;
}

QStringList TRegistry::GetValueNames() const
{
    QStringList names;
    if (!m_open)
        return names;
    for (const Value &value : m_values) {
        if (value.kind != Kind::Deleted)
            names << value.name;
    }
    return names;
}

const TRegistry::Value *TRegistry::find(const QString &name) const
{
    if (!m_open)
        return nullptr;
    const auto it = m_index.constFind(name.toCaseFolded());
    if (it == m_index.cend() || m_values[*it].kind == Kind::Deleted)
        return nullptr;
    return &m_values[*it];
}

TRegistry::Value &TRegistry::slot(const QString &name)
{
    const QString folded = name.toCaseFolded();
    const auto it = m_index.constFind(folded);
    if (it != m_index.cend())
        return m_values[*it];
    m_index.insert(folded, m_values.size());
    Value value;
    value.name = name;
    m_values.push_back(value);
    return m_values.back();
}

bool TRegistry::ValueExists(const QString &name) const
{
    return find(name) != nullptr;
}

qint32 TRegistry::ReadInteger(const QString &name) const
{
    const Value *value = find(name);
    if (!value)
        throw ERegistryException(QStringLiteral("Failed to get data for '%1'").arg(name));
    if (value->kind != Kind::DWord)
        throw ERegistryException(QStringLiteral("Invalid data type for '%1'").arg(name));
    return value->number;
}

bool TRegistry::ReadBool(const QString &name) const
{
    return ReadInteger(name) != 0;
}

QString TRegistry::ReadString(const QString &name) const
{
    const Value *value = find(name);
    if (!value)
        return {};
    if (value->kind != Kind::String && value->kind != Kind::ExpandString)
        throw ERegistryException(QStringLiteral("Invalid data type for '%1'").arg(name));
    return upToNul(value->text);
}

void TRegistry::WriteInteger(const QString &name, qint32 number)
{
    if (!m_open)
        throw ERegistryException(QStringLiteral("Failed to set data for '%1'").arg(name));
    Value &value = slot(upToNul(name));
    value.kind = Kind::DWord;
    value.text.clear();
    value.number = number;
    m_dirty = true;
}

void TRegistry::WriteBool(const QString &name, bool value)
{
    WriteInteger(name, value ? 1 : 0);
}

void TRegistry::WriteString(const QString &name, const QString &text)
{
    if (!m_open)
        throw ERegistryException(QStringLiteral("Failed to set data for '%1'").arg(name));
    Value &value = slot(upToNul(name));
    value.kind = Kind::String;
    value.text = upToNul(text);
    value.number = 0;
    m_dirty = true;
}

bool TRegistry::DeleteValue(const QString &name)
{
    const Value *value = find(name);
    if (!value)
        return false;
    m_values[m_index.value(name.toCaseFolded())].kind = Kind::Deleted;
    m_dirty = true;
    return true;
}

QByteArray TRegistry::serialize() const
{
    QString out = u'[' + sectionOf(m_key) + QStringLiteral("]\r\n");
    for (const Value &value : m_values) {
        switch (value.kind) {
        case Kind::Deleted:
            continue;
        case Kind::String:
            out += quoted(value.name) + u'=' + quoted(value.text);
            break;
        case Kind::DWord:
            out += quoted(value.name) + QStringLiteral("=dword:")
                + QStringLiteral("%1").arg(quint32(value.number), 8, 16, QLatin1Char('0'));
            break;
        case Kind::ExpandString: {
            out += quoted(value.name) + QStringLiteral("=hex(2):");
            QStringEncoder utf16(QStringEncoder::Utf16LE);
            const QByteArray bytes = utf16.encode(value.text + QChar(u'\0'));
            for (qsizetype i = 0; i < bytes.size(); ++i) {
                if (i > 0)
                    out += u',';
                out += QStringLiteral("%1").arg(quint8(bytes[i]), 2, 16, QLatin1Char('0'));
            }
            break;
        }
        case Kind::Other:
            out += quoted(value.name) + u'=' + value.text;
            break;
        }
        out += QStringLiteral("\r\n");
    }
    return fileBytes(out);
}

bool TRegistry::commit()
{
    removeStaleTemporaries(QFileInfo(m_path).absolutePath());
    const QByteArray bytes = serialize();
    const QString error = saveWhole(m_savePath, bytes);
    if (error.isEmpty()) {
        m_digest = digestOf(bytes, bytes.size());
        return true;
    }
    m_lastError = QCoreApplication::translate("TRegistry", "Failed to write %1: %2")
                      .arg(QDir::toNativeSeparators(m_savePath), error);
    return false;
}

bool TRegistry::CloseKey()
{
    if (!m_open)
        return true;
    const bool saved = !m_dirty || commit();
    m_open = false;
    m_dirty = false;
    m_values.clear();
    m_index.clear();
    return saved;
}

QString TRegistry::KeepCopy()
{
    m_lastError.clear();
    if (!m_open)
        return {};
    // <file>.bak, else <file>.2.bak, <file>.3.bak, ... in the settings folder: an existing copy
    // is never replaced, and a copy that holds the same bytes already serves. A link there is
    // not a copy.
    removeStaleTemporaries(QFileInfo(m_path).absolutePath());
    for (int n = 1;; ++n) {
        const QString copy
            = n == 1 ? m_path + QStringLiteral(".bak") : m_path + QStringLiteral(".%1.bak").arg(n);
        const QFileInfo info(copy);
        if (info.isSymLink())
            continue;
        if (info.exists()) {
            if (info.isFile() && sameContents(m_target, copy, MaxFileBytes))
                return copy;
            continue;
        }
        QFile source(m_target);
        QString error = source.open(QIODevice::ReadOnly) ? saveWhole(copy, source, MaxFileBytes)
                                                         : source.errorString();
        if (error.isEmpty() && source.error() != QFileDevice::NoError)
            error = source.errorString();
        if (error.isEmpty())
            return copy;
        m_lastError = QCoreApplication::translate("TRegistry", "Failed to write %1: %2")
                          .arg(QDir::toNativeSeparators(copy), error);
        return {};
    }
}

TRegistry::SyncFunction TRegistry::SetSyncFunction(SyncFunction sync)
{
    const SyncFunction previous = syncFunction;
    syncFunction = sync ? sync : systemSync;
    return previous;
}
