// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the lines of registry export files.
#include "store/export_file.h"

#include "core/hex_digits.h"
#include "store/text_decoding.h"

#include <QHash>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <optional>

namespace {
// Every section written or sought is under this root: sectionOf puts it before the key's path.
const QString RootName = QStringLiteral("HKEY_CURRENT_USER");
const QString Header4 = QStringLiteral("REGEDIT4");
const QString Header5 = QStringLiteral("Windows Registry Editor Version 5.00");

// The key's parts, empty ones dropped, rejoined with single backslashes after the root: the key
// "\Software\Game\" gives "HKEY_CURRENT_USER\Software\Game".
QString sectionOf(const QString &key)
{
    return RootName + u'\\' + KeyPathParts(key).join(u'\\');
}

// A header such as "HKEY_CURRENT_USER\\Software\Game\" matches its section, since empty parts are
// dropped on both sides; letters are compared without regard to case.
bool sameSection(QStringView a, const QString &b)
{
    return KeyPathParts(a).join(u'\\').compare(b, Qt::CaseInsensitive) == 0;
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
    // Nothing when s[pos] is not a quote; also nothing when the text ends just after a backslash
    // or no closing quote comes (the return at the end of the loop).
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

// One to eight hex digits, read unsigned and then cast, so "ffffffff" gives -1 and "00000001"
// gives 1; a ninth digit, an empty text or any character that is not a hex digit gives nothing, so
// the value never overflows.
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
    // The caller has checked that rhs starts with "hex" and has lowered it, so the type and digits
    // are read in lower case.
    qsizetype pos = 3; // after "hex"
    int type = 3;
    if (pos < rhs.size() && rhs[pos] == u'(') {
        const qsizetype close = rhs.indexOf(u')', pos);
        // One to eight characters between the parentheses: "hex():" fails, and "hex(2):" reads
        // type 2 with pos moved past the ')'.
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
    // "hex:" with no bytes is still read: the type and empty data.
    if (list.isEmpty())
        return std::pair {type, bytes};
    for (QStringView item : list.split(u',')) {
        item = item.trimmed();
        // A single digit is the low half of its byte, so "a" gives 0x0a; an empty item, as a
        // trailing comma leaves, fails the whole value.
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

// Version 5 files hold hex text as UTF-16LE, others as eight-bit text; the text stops at its first
// NUL, the terminator WriteExportFile appends.
QString hexText(const QByteArray &bytes, bool utf16)
{
    return UpToNul(
        utf16 ? QStringDecoder(QStringDecoder::Utf16LE)(bytes) : DecodeEightBitText(bytes));
}

// The lines of a file's text, one at a time (a value may continue over several).
class Lines
{
public:
    // Splits at '\n' only: a '\r' left at a line's end is removed by the callers' trimmed(). A
    // text ending in '\n' is at its end after its last line, with no empty line after it.
    explicit Lines(QStringView text) : m_rest(text) { }
    bool atEnd() const { return m_rest.isEmpty(); }
    QStringView next()
    {
        const qsizetype end = m_rest.indexOf(u'\n');
        const QStringView line = m_rest.left(end < 0 ? m_rest.size() : end);
        m_rest = end < 0 ? QStringView() : m_rest.mid(end + 1);
        return line;
    }

private:
    QStringView m_rest;
};

// A value line of the key's section; nothing when the line cannot be read.
std::optional<ExportValue> parseValue(QStringView line, Lines &more, bool utf16Hex)
{
    // The name must be quoted; a default value ("@=") is never passed here. Spaces are allowed on
    // both sides of the '='.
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

    ExportValue value;
    value.name = *name;
    if (rhs.startsWith(u'"')) {
        qsizetype at = 0;
        const auto text = unquote(rhs, at);
        // Anything but spaces after the closing quote makes the line unread.
        if (!text || !QStringView(rhs).mid(at).trimmed().isEmpty())
            return std::nullopt;
        value.kind = ExportValueKind::String;
        value.text = *text;
    } else if (rhs == u"-") {
        value.kind = ExportValueKind::Deleted;
    } else if (rhs.startsWith(u"dword:", Qt::CaseInsensitive)) {
        const auto n = parseDword(QStringView(rhs).mid(6));
        if (!n)
            return std::nullopt;
        value.kind = ExportValueKind::DWord;
        value.number = *n;
    } else if (rhs.startsWith(u"hex", Qt::CaseInsensitive)) {
        // A hex list ending in a backslash goes on over the next lines, each trimmed and joined
        // without the backslash. They are taken from the reader's own Lines, so ReadExportFile
        // does not see them again as lines of their own.
        while (rhs.endsWith(u'\\') && !more.atEnd()) {
            rhs.chop(1);
            rhs += more.next().trimmed();
        }
        const auto hex = parseHex(rhs.toLower());
        if (!hex)
            return std::nullopt;
        const auto &[type, data] = *hex;
        // Types 1 and 2 are texts; type 4 with exactly four bytes is a little-endian number,
        // 01,00,00,00 giving 1. Any other type or length keeps its hex as read, joined on one
        // line, so a save writes it back.
        if (type == 1 || type == 2) {
            value.kind = type == 1 ? ExportValueKind::String : ExportValueKind::ExpandString;
            value.text = hexText(data, utf16Hex);
        } else if (type == 4 && data.size() == 4) {
            value.kind = ExportValueKind::DWord;
            value.number = qint32(quint32(quint8(data[0])) | quint32(quint8(data[1])) << 8
                | quint32(quint8(data[2])) << 16 | quint32(quint8(data[3])) << 24);
        } else {
            value.kind = ExportValueKind::Other;
            value.text = rhs;
        }
    } else {
        return std::nullopt;
    }
    return value;
}

// Blank: nothing but white space, or NUL characters (the holes of a sparse file, padding).
bool blankLine(QStringView line)
{
    // An empty line is blank too, as is an empty file (ReadExportFile sets blank on the whole
    // text).
    return std::all_of(line.begin(), line.end(), [](QChar c) { return c.isSpace() || c.isNull(); });
}
} // namespace

QStringList KeyPathParts(QStringView path)
{
    QStringList parts;
    for (QStringView part : path.split(u'\\', Qt::SkipEmptyParts))
        parts << part.toString();
    return parts;
}

QString UpToNul(const QString &text)
{
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    return nul < 0 ? text : text.left(nul);
}

// Reads only the values of the key's section; everything else is counted, not kept.
ExportFileContents ReadExportFile(QStringView text, const QString &key)
{
    ExportFileContents contents;
    QHash<QString, std::size_t> index; // case-folded name -> position in contents.values
    const QString wanted = sectionOf(key);
    // Judged on the whole text before any line is read.
    contents.blank = blankLine(text);

    bool headerSeen = false;
    bool utf16Hex = false; // hex(2) data of version 5 files is UTF-16
    bool inSection = false;
    Lines lines(text);
    while (!lines.atEnd()) {
        const QStringView t = lines.next().trimmed();
        if (blankLine(t) || t.startsWith(u';'))
            continue;
        // Only the first line that is neither blank nor a comment is checked as a header; any
        // other line falls through and is read as a section or a value.
        if (!headerSeen) {
            headerSeen = true;
            if (t == Header4)
                continue;
            if (t == Header5) {
                utf16Hex = true;
                continue;
            }
        }
        // A header for another key ends the key's section; the key's section may come back later,
        // and sectionFound is set if any header matches.
        if (t.startsWith(u'[') && t.endsWith(u']')) {
            inSection = sameSection(t.mid(1, t.size() - 2), wanted);
            contents.sectionFound = contents.sectionFound || inSection;
            continue;
        }
        // Outside the key's section only lines that look like values (a named value or a key's
        // default value, "@=") count as unread: a save keeps nothing but the key's values.
        // Inside it every line that is not read as a value is unread: damage, or a line a save
        // would drop.
        if (!inSection) {
            // Adds one for each such line.
            contents.unreadLines += t.startsWith(u'"') || t.startsWith(u'@');
            continue;
        }
        // An "@=" line inside the section is not read, so it counts as unread.
        const auto value = t.startsWith(u'"') ? parseValue(t, lines, utf16Hex) : std::nullopt;
        if (!value) {
            ++contents.unreadLines;
            continue;
        }
        // A NUL in a name or a text ends what is read of it: the rest is not read.
        if (value->name.contains(QChar(u'\0')) || value->text.contains(QChar(u'\0')))
            ++contents.unreadLines;
        // Names are folded so that "Score" and "SCORE" are one value: the first spelling's name is
        // kept, and each later line's kind and data replace the stored ones.
        const QString name = UpToNul(value->name);
        const QString folded = name.toCaseFolded();
        // Stored twice: the last one wins, as a registry import would have it.
        const auto it = index.constFind(folded);
        if (it != index.cend()) {
            ++contents.repeatedValues;
        } else {
            index.insert(folded, contents.values.size());
            ExportValue fresh;
            fresh.name = name;
            contents.values.push_back(fresh);
        }
        ExportValue &stored = contents.values[index.value(folded)];
        stored.kind = value->kind;
        stored.text = value->text;
        stored.number = value->number;
    }
    return contents;
}

// Always a version 5 file: CRLF line ends, UTF-16LE with its byte order mark, so ReadExportFile
// reads its hex(2) data as UTF-16.
QByteArray WriteExportFile(const QString &key, const std::vector<ExportValue> &values)
{
    QString out
        = Header5 + QStringLiteral("\r\n\r\n") + u'[' + sectionOf(key) + QStringLiteral("]\r\n");
    for (const ExportValue &value : values) {
        switch (value.kind) {
        // A deleted value is left out of the file: no line is written for it, not even "-".
        case ExportValueKind::Deleted:
            continue;
        case ExportValueKind::String:
            out += quoted(value.name) + u'=' + quoted(value.text);
            break;
        case ExportValueKind::DWord:
            // Eight lowercase hex digits of the value's unsigned bits: -1 gives ffffffff, 1 gives
            // 00000001.
            out += quoted(value.name) + QStringLiteral("=dword:")
                + QStringLiteral("%1").arg(quint32(value.number), 8, 16, QLatin1Char('0'));
            break;
        case ExportValueKind::ExpandString: {
            out += quoted(value.name) + QStringLiteral("=hex(2):");
            QStringEncoder utf16(QStringEncoder::Utf16LE);
            // The text and its NUL terminator in UTF-16LE, byte by byte: "a" gives 61,00,00,00.
            const QByteArray bytes = utf16.encode(value.text + QChar(u'\0'));
            for (qsizetype i = 0; i < bytes.size(); ++i) {
                if (i > 0)
                    out += u',';
                out += QStringLiteral("%1").arg(quint8(bytes[i]), 2, 16, QLatin1Char('0'));
            }
            break;
        }
        case ExportValueKind::Other:
            // Written back with its hex text as it was read.
            out += quoted(value.name) + u'=' + value.text;
            break;
        }
        out += QStringLiteral("\r\n");
    }
    QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    return encoder.encode(out);
}
