// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user store of named, typed values under a key path, kept where the desktop registry is
// not: each key is a text file in the user's configuration folder, in the syntax of registry
// export files, so that a person can read and edit it and an exported key loads as it is.
//
// Key "Software\Maker\Product" is the file <config>/Maker/Product.reg, where <config> is
// $XDG_CONFIG_HOME when it holds an absolute path, otherwise ~/.config. The file is what the
// registry editor itself exports: UTF-16LE with a byte-order mark, CRLF line ends, and
//
//     Windows Registry Editor Version 5.00
//
//     [HKEY_CURRENT_USER\Software\Maker\Product]
//     "Name0"="text"
//     "Lines0"=dword:0000002a
//
// one value a line. Inside quotes \\ is a backslash and \" a quote, as in export files; our own
// escapes \n and \r stand for line feed and carriage return, so that no text can break a line and
// change the file's structure. A backslash before any other character is kept as it stands.
//
// Reading accepts every form such a file takes: UTF-16 in either byte order, with or without a
// byte-order mark (the pattern of NUL bytes in ASCII text tells the order); UTF-8 with or without
// a mark (the header "REGEDIT4" or the version 5 one); and a file without a mark that is not
// valid UTF-8 as Windows-1252, the 8-bit code page of "REGEDIT4" exports. It also takes LF or CRLF
// line ends, blank lines, ';' comments, "dword:" with 1 to 8 hex digits, hex(2): (REG_EXPAND_SZ:
// UTF-16 in version 5 files, 8-bit text in others, continued over lines ending in '\') and
// "name"=- (deleted). Lines of other sections and lines that cannot be read are skipped: such a
// value is missing. A file without a header is still read (its section and value lines count);
// when a value appears twice the last one wins, as a registry import would have it. At most the
// first ReadingLimit bytes of a file are read (ours holds a few kilobytes). ReadWhole() tells
// whether anything the file holds was left unread, or read in a way a save would change.
//
// Writes are made in memory; CloseKey writes the whole file at once into a temporary file
// <file>.<process id>.stakko-temp beside it, syncs it to the disk and only then renames it over
// the old one, so an interrupted or failed save leaves the previous file whole. A temporary file
// that a killed save left in the settings folder is removed by a later save once its process has
// ended and it is a minute old. The file it writes holds the key's values only: comments and
// other sections are not kept. A symbolic link in the file's place stays, through any number of
// links: the file at the end of the chain is replaced, provided it is a settings file (it holds
// the key's section, or nothing); when it holds something else, the save replaces the link in
// the settings folder instead and leaves that file alone.
#pragma once

#include "store/export_file.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

class ERegistryException : public std::runtime_error
{
public:
    explicit ERegistryException(const QString &message);
};

class TRegistry
{
public:
    TRegistry(); // root HKEY_CURRENT_USER, read and write access
    ~TRegistry(); // closes the open key, keeping what was written
    TRegistry(const TRegistry &) = delete;
    TRegistry &operator=(const TRegistry &) = delete;

    // The folder that holds the keys: $XDG_CONFIG_HOME if absolute, else ~/.config.
    static QString ConfigFolder();
    // The file of a key path (relative to the root; a leading backslash is allowed), or empty
    // text when the path cannot name a file.
    static QString KeyFilePath(const QString &key);

    // Opens an existing key (reading its file, through any links); false, without raising, when
    // it does not exist or cannot be read. When its file exists but cannot be read (no
    // permission, a folder in its place, links that loop) LastError() then says so and why. With
    // canCreate the key is created first. Closes any key already open.
    bool OpenKey(const QString &key, bool canCreate);
    // Creates the key (an empty key: header and section, no values) unless it exists; raises
    // ERegistryException "Failed to create key <key>" when it cannot. Closes any key already open.
    bool CreateKey(const QString &key);
    // Opens a key that does not exist yet as an empty one, whose file is made only at CloseKey,
    // with what was written meanwhile: a new key and its first values in one whole file. Raises
    // as CreateKey does when the file could not be made there; false when the key exists.
    bool OpenNewKey(const QString &key);
    bool KeyExists(const QString &key) const;

    bool ValueExists(const QString &name) const;
    // The names of the open key's values, as the file spells them, in the file's order.
    QStringList GetValueNames() const;
    // A REG_DWORD value; raises when the value is missing or of another type.
    qint32 ReadInteger(const QString &name) const;
    bool ReadBool(const QString &name) const; // ReadInteger(name) != 0
    // A REG_SZ or REG_EXPAND_SZ text up to its first NUL; empty text when the value is missing;
    // raises when the value has another type.
    QString ReadString(const QString &name) const;

    // Set a value of the open key; raise when no key is open.
    void WriteInteger(const QString &name, qint32 value);
    void WriteBool(const QString &name, bool value); // a REG_DWORD 0 or 1
    void WriteString(const QString &name, const QString &value); // text up to its first NUL
    // Removes a value of the open key; false when there is no such value.
    bool DeleteValue(const QString &name);

    // Closes the key. If anything was written, the key's file is replaced as a whole; false when
    // that failed (LastError() says why), and the file then keeps its previous contents.
    bool CloseKey();
    QString LastError() const { return m_lastError; }

    // What opening read of the key's file. ReadWhole: the file was read to its end and decoded
    // whole (no odd byte of UTF-16, no invalid sequence), holds the key's section (or nothing but
    // blanks), every line of that section that is not blank or a comment was read as a value of
    // the key, with no NUL cutting its name or text short and no value stored twice, and no line
    // of another section looks like a value (starts with a quote or '@'); otherwise a save would
    // lose or change what was not read. FileCut: the file is larger than ReadingLimit.
    bool ReadWhole() const;
    bool HasSection() const { return m_open && m_sectionFound; }
    bool FileCut() const { return m_open && m_cut; }
    // The file read: the key's file, or the file at the end of the links in its place.
    QString FilePath() const { return m_target; }
    // Whether a save replaces FilePath() (false: it replaces the link to a file that is not a
    // settings file).
    bool SavesOverFile() const { return m_open && m_savePath == m_target; }

    // What tells the contents of the key's file apart (a hash of its bytes and its size) as the
    // last OpenKey read it or the last CloseKey wrote it; empty when OpenKey found no file. It
    // stays after CloseKey.
    QByteArray FileDigest() const { return m_digest; }

    // Keeps a copy of the open key's file as it is now (its first ReadingLimit bytes) in the
    // settings folder, as <file>.bak or, when that name holds something else, <file>.2.bak,
    // <file>.3.bak, ...; no save ever writes to these. Returns the copy's path (an existing copy
    // with the same bytes serves), or empty text when no copy could be made (LastError() says
    // why).
    QString KeepCopy();

    // How much of a key's file is read, at most.
    static constexpr qint64 ReadingLimit = 16 * 1024 * 1024;

    // The call that puts a new file's data on the disk before the rename (fdatasync by
    // default); it returns 0, or -1 with errno set. Returns the one it replaces. For tests that
    // make the disk fail; nullptr restores fdatasync.
    using SyncFunction = int (*)(int fd);
    static SyncFunction SetSyncFunction(SyncFunction sync);

private:
    using Kind = ExportValueKind;
    using Value = ExportValue;

    const Value *find(const QString &name) const;
    Value &slot(const QString &name);
    void load(const QByteArray &bytes);
    bool commit();

    bool m_open = false;
    bool m_dirty = false;
    QString m_key;
    QString m_path; // the key's file in the settings folder
    QString m_target; // the file read: m_path, or where the links in its place lead
    QString m_savePath; // the name a save renames its file to: m_target, or m_path
    bool m_cut = false;
    bool m_sectionFound = false;
    bool m_blank = false;
    bool m_decodedWhole = true;
    qsizetype m_unreadLines = 0;
    qsizetype m_repeatedValues = 0;
    QByteArray m_digest;
    QString m_lastError;
    std::vector<Value> m_values;
    QHash<QString, std::size_t> m_index; // case-folded name -> position in m_values
};
