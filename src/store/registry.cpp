// SPDX-License-Identifier: GPL-3.0-or-later
// The key store on export files: opening a key's file, its values, and saving it whole.
#include "store/registry.h"

#include "store/text_decoding.h"
#include "store/whole_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>

// Holds one key's values in memory, read from its export file and written back whole. OpenKey and
// OpenNewKey turn the key into a file path with KeyFilePath and follow any links to the file they
// lead to. OpenKey reads at most ReadingLimit bytes, and load decodes and parses them into
// m_values, with m_index mapping case-folded names to positions. Reads go through find and writes
// through slot, which sets m_dirty. CloseKey calls commit, which writes WriteExportFile's output
// to m_savePath through SaveWhole. Writes need an open key, and every open first closes and saves
// the previous one.
ERegistryException::ERegistryException(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

TRegistry::TRegistry() = default;

TRegistry::~TRegistry()
{
    CloseKey();
}

// A relative $XDG_CONFIG_HOME is ignored; cleanPath turns "/home/u/cfg/" into "/home/u/cfg".
QString TRegistry::ConfigFolder()
{
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return QDir::cleanPath(xdg);
    return QDir::homePath() + QStringLiteral("/.config");
}

QString TRegistry::KeyFilePath(const QString &key)
{
    QStringList parts = KeyPathParts(key);
    // "\Software\Maker\Product" gives [Software, Maker, Product] and then
    // <config>/Maker/Product.reg. "Software" alone is kept, so it gives <config>/Software.reg.
    if (parts.size() > 1 && parts.first().compare(u"Software", Qt::CaseInsensitive) == 0)
        parts.removeFirst();
    if (parts.isEmpty())
        return {};
    for (const QString &part : parts) {
        // A part that climbs out of the folder or holds a slash or NUL makes the path empty, and
        // every caller then fails.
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
    // The previous key is saved here; whether that save worked is not reported.
    CloseKey();
    if (canCreate) {
        try {
            CreateKey(key);
        } catch (const ERegistryException &) {
            return false;
        }
    }
    // Cleared after CreateKey, so OpenKey starts with no error and no digest. An empty digest
    // means no file was read.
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
    const QString target = FinalLinkTarget(path, error);
    if (target.isEmpty())
        return failed(ErrorText(error));
    const QFileInfo info(target);
    if (!info.isFile()) {
        // A missing file is not an error: the result is false and LastError stays empty.
        if (!info.exists())
            return false;
        return failed(info.isDir()
                ? ErrorText(EISDIR)
                : QCoreApplication::translate("TRegistry", "Not a regular file"));
    }
    QFile file(target);
    if (!file.open(QIODevice::ReadOnly))
        return failed(file.errorString());
    bool cut = false;
    const QByteArray bytes = ReadUpToLimit(file, ReadingLimit, cut);
    if (file.error() != QFileDevice::NoError)
        return failed(file.errorString());
    // The key is stored in its normalised form: "\Software\\X\" becomes "Software\X".
    m_key = KeyPathParts(key).join(u'\\');
    m_path = path;
    m_target = target;
    m_cut = cut;
    // For a cut file the size part uses the file's full size, not only the bytes read.
    m_digest = DigestOf(bytes, qMax(file.size(), qint64(bytes.size())));
    load(bytes);
    // A file the link leads to that holds nothing of ours is not a settings file: saves replace
    // the link in the settings folder instead, and that file stays as it is.
    m_savePath = m_target != m_path && !m_sectionFound && !m_blank ? m_path : m_target;
    m_open = true;
    // A key that is only read is never rewritten at CloseKey.
    m_dirty = false;
    return true;
}

bool TRegistry::CreateKey(const QString &key)
{
    // An empty key, made as a new key is: nothing there, or a link that leads nowhere yet (the
    // file is made where the link leads).
    if (OpenNewKey(key) && !CloseKey())
        throw ERegistryException(
            QCoreApplication::translate("TRegistry", "Failed to create key %1").arg(key));
    // True also when the key already existed; no key is left open either way.
    return true;
}

bool TRegistry::OpenNewKey(const QString &key)
{
    CloseKey();
    m_lastError.clear();
    m_digest.clear();
    const auto fail = [&key] {
        return ERegistryException(
            QCoreApplication::translate("TRegistry", "Failed to create key %1").arg(key));
    };
    const QString path = KeyFilePath(key);
    if (path.isEmpty())
        throw fail();
    const QFileInfo info(path);
    // An existing file means the key exists: nothing is opened and the result is false.
    if (info.isFile())
        return false;
    // Nothing there, or a link that leads nowhere yet: the file is made where the link leads.
    int error = 0;
    const QString target = FinalLinkTarget(path, error);
    // If the name still exists here, something other than a file holds it. mkpath makes the folder
    // of the path in the settings folder.
    if (target.isEmpty() || info.exists() || !QDir().mkpath(info.absolutePath()))
        throw fail();
    // No bytes to read, so the key holds no values and counts as blank.
    load({});
    m_key = KeyPathParts(key).join(u'\\');
    m_path = path;
    m_target = target;
    m_savePath = target;
    m_cut = false;
    m_open = true;
    m_dirty = true; // the file is made at CloseKey even with no value written
    return true;
}

void TRegistry::load(const QByteArray &bytes)
{
    // Reset first, because DecodeSettingsText only ever turns it false.
    m_decodedWhole = true;
    ExportFileContents contents = ReadExportFile(DecodeSettingsText(bytes, m_decodedWhole), m_key);
    m_values = std::move(contents.values);
    m_index.clear();
    for (std::size_t i = 0; i < m_values.size(); ++i)
        m_index.insert(m_values[i].name.toCaseFolded(), i);
    m_sectionFound = contents.sectionFound;
    m_blank = contents.blank;
    m_unreadLines = contents.unreadLines;
    m_repeatedValues = contents.repeatedValues;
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
        // Deleted entries keep their place in m_values but are not listed.
        if (value.kind != Kind::Deleted)
            names << value.name;
    }
    return names;
}

const TRegistry::Value *TRegistry::find(const QString &name) const
{
    if (!m_open)
        return nullptr;
    // Lookup ignores case: "Name0" and "NAME0" find the same value.
    const auto it = m_index.constFind(name.toCaseFolded());
    if (it == m_index.cend() || m_values[*it].kind == Kind::Deleted)
        return nullptr;
    return &m_values[*it];
}

TRegistry::Value &TRegistry::slot(const QString &name)
{
    const QString folded = name.toCaseFolded();
    const auto it = m_index.constFind(folded);
    // An existing slot is reused, even a Deleted one. It keeps its place and its first spelling of
    // the name.
    if (it != m_index.cend())
        return m_values[*it];
    // The position is taken before push_back, so it equals the new element's index.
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
    return UpToNul(value->text);
}

void TRegistry::WriteInteger(const QString &name, qint32 number)
{
    if (!m_open)
        throw ERegistryException(QStringLiteral("Failed to set data for '%1'").arg(name));
    // The name is cut at NUL, so "a\0b" writes the value "a".
    Value &value = slot(UpToNul(name));
    value.kind = Kind::DWord;
    // Clears any text left from an earlier String value in the same slot.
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
    Value &value = slot(UpToNul(name));
    value.kind = Kind::String;
    value.text = UpToNul(text);
    value.number = 0;
    m_dirty = true;
}

bool TRegistry::DeleteValue(const QString &name)
{
    const Value *value = find(name);
    if (!value)
        return false;
    // Marked rather than erased, so the positions in m_index stay valid. WriteExportFile leaves
    // Deleted values out of the file.
    m_values[m_index.value(name.toCaseFolded())].kind = Kind::Deleted;
    m_dirty = true;
    return true;
}

bool TRegistry::commit()
{
    // Clears temporary files left by killed saves from the key's folder before writing a new one.
    RemoveStaleTemporaries(QFileInfo(m_path).absolutePath());
    const QByteArray bytes = WriteExportFile(m_key, m_values);
    const QString error = SaveWhole(m_savePath, bytes);
    if (error.isEmpty()) {
        // The digest now describes the bytes just written, so it matches the file on disk.
        m_digest = DigestOf(bytes, bytes.size());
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
    // The key is closed whether or not the save worked; m_lastError and m_digest remain.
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
    RemoveStaleTemporaries(QFileInfo(m_path).absolutePath());
    for (int n = 1;; ++n) {
        const QString copy
            = n == 1 ? m_path + QStringLiteral(".bak") : m_path + QStringLiteral(".%1.bak").arg(n);
        const QFileInfo info(copy);
        if (info.isSymLink())
            continue;
        if (info.exists()) {
            if (info.isFile() && SameContents(m_target, copy, ReadingLimit))
                return copy;
            continue;
        }
        QFile source(m_target);
        // The copy comes from the file read, m_target, up to ReadingLimit bytes.
        QString error = source.open(QIODevice::ReadOnly) ? SaveWhole(copy, source, ReadingLimit)
                                                         : source.errorString();
        // A read error on the source counts as a failure even when SaveWhole reported none.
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
    // Returns the function it replaces, so a test can put it back afterwards.
    return SetFileSyncFunction(sync);
}
