// SPDX-License-Identifier: GPL-3.0-or-later
// The syntax of registry export files, as the settings store keeps its keys: reading the values
// of one key's section from a file's text, and writing a file that holds them. What each form
// means, and what a save keeps, is described with TRegistry (store/registry.h).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

enum class ExportValueKind { String, ExpandString, DWord, Other, Deleted };

struct ExportValue
{
    QString name;
    ExportValueKind kind = ExportValueKind::Deleted;
    QString text; // String, ExpandString; the text after '=' for Other
    qint32 number = 0; // DWord
};

// The parts of a key path, without empty ones (leading, trailing or doubled backslashes).
QStringList KeyPathParts(QStringView path);

// The text up to its first NUL character.
QString UpToNul(const QString &text);

// What a file's text holds of one key.
struct ExportFileContents
{
    // The key's values in the file's order, each name once (case folded; a value stored twice
    // keeps its first place and its last contents, as a registry import would have it), names
    // and texts up to a NUL. "name"=- is a value of kind Deleted.
    std::vector<ExportValue> values;
    bool sectionFound = false; // the key's section is there
    bool blank = false; // nothing but white space and NUL characters
    // Lines of the key's section that were not read as a value whole (unreadable, or cut at a
    // NUL), and lines of other sections that look like values.
    qsizetype unreadLines = 0;
    qsizetype repeatedValues = 0; // values stored more than once
};

// Reads the values of the key (a path below HKEY_CURRENT_USER) from a file's text: its header,
// if any ("REGEDIT4", or the version 5 one, whose hex(2) data is UTF-16), the key's section and
// its value lines, with LF or CRLF line ends, blank lines and ';' comments.
ExportFileContents ReadExportFile(QStringView text, const QString &key);

// The file that holds the key's section and these values (but those of kind Deleted), as the
// registry editor writes it: the version 5 header, lines ending in CRLF, UTF-16LE with a
// byte-order mark.
QByteArray WriteExportFile(const QString &key, const std::vector<ExportValue> &values);
