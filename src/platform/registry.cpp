// The key store in registry-export text files: reading, writing and the atomic save.
#include "registry.h"

#include "xor_codec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>
#include <optional>

namespace {
// The root that every section this code writes or looks for starts with, so the key "A\B" lives in
// the section [HKEY_CURRENT_USER\A\B].
const QString RootName = QStringLiteral("HKEY_CURRENT_USER");
const QString Header4 = QStringLiteral("REGEDIT4");
const QString Header5 = QStringLiteral("Windows Registry Editor Version 5.00");

// Our own file is a few kilobytes; a larger one is read only this far, and the cut last line
// simply does not count.
constexpr qint64 MaxFileBytes = 32 * 1024 * 1024;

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
    // Empty parts are dropped before joining, so "\A\\B\" and "A\B" give the same section,
    // HKEY_CURRENT_USER\A\B.
    return RootName + u'\\' + keyParts(key).join(u'\\');
}

bool sameSection(QStringView a, const QString &b)
{
    // a is the text between the brackets and b a full section from sectionOf; doubled backslashes
    // in a and any difference of case still match.
    return keyParts(a).join(u'\\').compare(b, Qt::CaseInsensitive) == 0;
}

QString quoted(const QString &text)
{
    // Escapes only backslash, double quote, newline and carriage return, which unquote reverses:
    // the text a"b becomes "a\"b".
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
    // Fails when the closing quote is missing or the text ends right after a backslash; pos is
    // then left where parsing stopped.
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
    return HexDigitValue(c);
}

std::optional<qint32> parseDword(QStringView digits)
{
    // Reads one to eight hex digits, surrounding spaces allowed, as an unsigned number and keeps
    // its bits: "ffffffff" gives -1 and "10" gives 16.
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
    // Starts past the three letters "hex", which the caller has already matched; parseValue passes
    // the text in lower case.
    qsizetype pos = 3; // after "hex"
    int type = 3;
    if (pos < rhs.size() && rhs[pos] == u'(') {
        const qsizetype close = rhs.indexOf(u')', pos);
        // The type between the parentheses must be one to eight characters and read as hex, so
        // "hex(2):" gives type 2 and "hex():" fails.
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
    // "hex:" with nothing after it is an empty value of type 3.
    if (list.isEmpty())
        return std::pair {type, bytes};
    for (QStringView item : list.split(u',')) {
        item = item.trimmed();
        if (item.size() < 1 || item.size() > 2)
            return std::nullopt;
        // An item of one digit is its low half: "a" gives 0x0a, and "1,a" gives the bytes 01 0a.
        const int high = item.size() == 2 ? hexValue(item[0]) : 0;
        const int low = hexValue(item[item.size() - 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes += char(high * 16 + low);
    }
    return std::pair {type, bytes};
}

QString hexText(const QByteArray &bytes, bool utf16)
{
    // Data of types 1 and 2 is stored with its terminator, so the text stops at the first NUL.
    QString text = utf16 ? QStringDecoder(QStringDecoder::Utf16LE)(bytes)
                         : QStringDecoder(QStringDecoder::Utf8)(bytes);
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.left(nul);
}

QString upToNul(const QString &text)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.left(nul);
}

// Replaces the file as a whole: the bytes go to a temporary file in the same folder, which is
// renamed over the old one only once everything is on disk. Returns why it failed, or "".
QString saveWhole(const QString &path, const QByteArray &bytes)
{
    // QSaveFile writes a temporary file beside path and renames it over path only on commit, so a
    // failed save leaves the old file whole.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // QSaveFile::commit() does not notice a buffered write that fails when flushed (a full disk),
    // so the flush is checked here, before the rename.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = qt_error_string();
        file.cancelWriting();
        return reason;
    }
    return file.commit() ? QString() : file.errorString();
}

QString decodeFile(const QByteArray &bytes)
{
    // A byte-order mark picks the encoding, as in UTF-16 exports; with no mark the bytes are read
    // as UTF-8.
    const auto encoding = QStringConverter::encodingForData(bytes);
    QStringDecoder decoder(encoding.value_or(QStringConverter::Utf8));
    return decoder(bytes); // the decoder drops a byte-order mark
}
} // namespace

ERegistryException::ERegistryException(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

TRegistry::TRegistry() = default;

TRegistry::~TRegistry()
{
    // Pending writes are saved here through CloseKey; its result is not checked, and a failed save
    // leaves its reason in m_lastError.
    CloseKey();
}

QString TRegistry::ConfigFolder()
{
    // A relative XDG_CONFIG_HOME is not used; the fallback is ~/.config.
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return QDir::cleanPath(xdg);
    return QDir::homePath() + QStringLiteral("/.config");
}

QString TRegistry::KeyFilePath(const QString &key)
{
    // "Software\A\B" maps to <config>/A/B.reg, but "Software" alone is kept and maps to
    // <config>/Software.reg.
    QStringList parts = keyParts(key);
    if (parts.size() > 1 && parts.first().compare(u"Software", Qt::CaseInsensitive) == 0)
        parts.removeFirst();
    if (parts.isEmpty())
        return {};
    // A part of ".", "..", or one holding '/' or NUL gives no path, so a key can only name files
    // below the config folder.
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
    // Closing first saves any changes to the key that was open, even when opening the new one
    // fails.
    CloseKey();
    if (canCreate) {
        try {
            CreateKey(key);
        } catch (const ERegistryException &) {
            return false;
        }
    }
    const QString path = KeyFilePath(key);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Only the first MaxFileBytes are read; load then works on that prefix.
    const QByteArray bytes = file.read(MaxFileBytes);
    // The key is kept with its empty parts dropped, the form sectionOf and sameSection compare.
    m_key = keyParts(key).join(u'\\');
    m_path = path;
    load(bytes);
    m_open = true;
    m_dirty = false;
    return true;
}

bool TRegistry::CreateKey(const QString &key)
{
    // Failures throw instead of returning false; an existing key file is left untouched, while a
    // folder or other non-file at its path is a failure.
    const auto fail
        = [&key] { return ERegistryException(QStringLiteral("Failed to create key %1").arg(key)); };
    const QString path = KeyFilePath(key);
    if (path.isEmpty())
        throw fail();
    const QFileInfo info(path);
    if (info.isFile())
        return true;
    if (info.exists() || !QDir().mkpath(info.absolutePath()))
        throw fail();
    // A new key is a REGEDIT4 header and its empty section, so OpenKey finds a file it can read.
    const QByteArray empty
        = (Header4 + QStringLiteral("\n\n[") + sectionOf(key) + QStringLiteral("]\n")).toUtf8();
    if (!saveWhole(path, empty).isEmpty())
        throw fail();
    return true;
}

std::optional<TRegistry::Value> TRegistry::parseValue(QStringView line, Lines &more, bool utf16Hex)
{
    // A value line has the form "name"=data, with spaces allowed around '='; more supplies the
    // lines that follow, for hex data that continues on them.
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
    value.name = upToNul(*name);
    if (rhs.startsWith(u'"')) {
        qsizetype at = 0;
        const auto text = unquote(rhs, at);
        // Text after the closing quote of a string value makes the whole line invalid, so it is
        // skipped.
        if (!text || !QStringView(rhs).mid(at).trimmed().isEmpty())
            return std::nullopt;
        value.kind = Kind::String;
        value.text = *text;
    } else if (rhs == u"-") {
        // "-" marks a deleted value: find then hides it and serialize leaves it out.
        value.kind = Kind::Deleted;
    } else if (rhs.startsWith(u"dword:", Qt::CaseInsensitive)) {
        const auto n = parseDword(QStringView(rhs).mid(6));
        if (!n)
            return std::nullopt;
        value.kind = Kind::DWord;
        value.number = *n;
    } else if (rhs.startsWith(u"hex", Qt::CaseInsensitive)) {
        // A trailing backslash continues the hex list on the next line: "hex:01,\" followed by
        // "02" becomes "hex:01,02".
        while (rhs.endsWith(u'\\') && !more.atEnd()) {
            rhs.chop(1);
            rhs += more.next().trimmed();
        }
        const auto hex = parseHex(rhs.toLower());
        if (!hex)
            return std::nullopt;
        const auto &[type, data] = *hex;
        // Types 1 and 2 become text, and type 4 with exactly four bytes a little-endian number
        // (04,01,00,00 gives 260); anything else keeps its original data text as Other, so saving
        // writes it back unchanged.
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

void TRegistry::load(const QByteArray &bytes)
{
    m_values.clear();
    m_index.clear();
    const QString text = decodeFile(bytes);
    const QString wanted = sectionOf(m_key);

    // Only the first line that is neither blank nor a comment can be the header; any other first
    // line is read as ordinary content.
    bool headerSeen = false;
    bool utf16Hex = false; // hex(2) data of version 5 files is UTF-16
    bool inSection = false;
    Lines lines(text);
    while (!lines.atEnd()) {
        const QStringView t = lines.next().trimmed();
        if (t.isEmpty() || t.startsWith(u';'))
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
        if (t.startsWith(u'[')) {
            // A line that is not a whole section name is damage, not the start of a section.
            if (t.endsWith(u']'))
                inSection = sameSection(t.mid(1, t.size() - 2), wanted);
            continue;
        }
        // Lines outside the wanted section are skipped; serialize writes only this section, so
        // other sections are not kept when the file is saved.
        if (!inSection || !t.startsWith(u'"'))
            continue;
        if (const auto value = parseValue(t, lines, utf16Hex)) {
            // When a name appears twice, the later data wins but the value keeps its first
            // position and spelling.
            Value &stored = slot(value->name);
            stored.kind = value->kind;
            stored.text = value->text;
            stored.number = value->number;
        }
    }
}

const TRegistry::Value *TRegistry::find(const QString &name) const
{
    if (!m_open)
        return nullptr;
    // Names match regardless of case, through the case-folded index.
    const auto it = m_index.constFind(name.toCaseFolded());
    if (it == m_index.cend() || m_values[*it].kind == Kind::Deleted)
        return nullptr;
    return &m_values[*it];
}

TRegistry::Value &TRegistry::slot(const QString &name)
{
    // m_index maps each case-folded name to its position in m_values; a new name is appended at
    // the end, so values are saved in the order they were first seen.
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
    // A missing value or one that is not a number throws; ReadString instead returns an empty
    // string for a missing value.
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
    // Writes only change memory and mark the key dirty; the file is written when the key is
    // closed.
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

QByteArray TRegistry::serialize() const
{
    // A version 5 file is always rewritten with the REGEDIT4 header, which is why type 2 data
    // below is written as UTF-8 and read back as UTF-8.
    QString out = Header4 + QStringLiteral("\n\n[") + sectionOf(m_key) + QStringLiteral("]\n");
    for (const Value &value : m_values) {
        switch (value.kind) {
        case Kind::Deleted:
            continue;
        case Kind::String:
            out += quoted(value.name) + u'=' + quoted(value.text);
            break;
        case Kind::DWord:
            // Numbers are written as eight lowercase hex digits: -1 becomes dword:ffffffff.
            out += quoted(value.name) + QStringLiteral("=dword:")
                + QStringLiteral("%1").arg(quint32(value.number), 8, 16, QLatin1Char('0'));
            break;
        case Kind::ExpandString: {
            out += quoted(value.name) + QStringLiteral("=hex(2):");
            // Text plus its terminator as hex bytes: "ab" becomes hex(2):61,62,00.
            const QByteArray bytes = value.text.toUtf8() + '\0';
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
        out += u'\n';
    }
    return out.toUtf8();
}

bool TRegistry::commit()
{
    // On failure the reason is kept in m_lastError and the values stay in memory until CloseKey
    // clears them.
    const QString error = saveWhole(m_path, serialize());
    if (error.isEmpty())
        return true;
    m_lastError
        = QStringLiteral("Failed to write %1: %2").arg(QDir::toNativeSeparators(m_path), error);
    return false;
}

bool TRegistry::CloseKey()
{
    if (!m_open)
        return true;
    // Only a changed key is saved; the key closes and its values are dropped even when saving
    // fails, and false then tells the caller that the changes were lost.
    const bool saved = !m_dirty || commit();
    m_open = false;
    m_dirty = false;
    m_values.clear();
    m_index.clear();
    return saved;
}
