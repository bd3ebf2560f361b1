// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing and installing the game's language.
#include "desktop/translations.h"

#include "desktop/qm_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QSet>
#include <QTranslator>

namespace {
// Far above any language's file, Qt's own included (a few hundred kilobytes).
constexpr qint64 MaxTranslationBytes = 16 * 1024 * 1024;

// A translator that reads a file's bytes only once they check out whole, and keeps them: Qt's
// translator reads them where they lie, and they cannot change under it as a mapped file could.
class CheckedTranslator : public QTranslator
{
public:
    using QTranslator::QTranslator;
    // Out of use before the bytes go.
    ~CheckedTranslator() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::removeTranslator(this);
    }

    // Loads the file when it is there; one that is there but damaged or unreadable says so,
    // once, on standard error (before any translation is installed, so in English) and loads
    // nothing.
    bool loadChecked(const QString &file)
    {
        if (!QFileInfo(file).isFile())
            return false;
        QFile input(file);
        bool read = input.open(QIODevice::ReadOnly);
        if (read)
            m_bytes = input.read(MaxTranslationBytes + 1);
        read = read && input.error() == QFileDevice::NoError;
        if (read && m_bytes.size() <= MaxTranslationBytes && IsWholeQmFile(m_bytes)
            && load(reinterpret_cast<const uchar *>(m_bytes.constData()), int(m_bytes.size())))
            return true;
        m_bytes.clear();
        static QSet<QString> told;
        if (!told.contains(file)) {
            told.insert(file);
            qWarning("%s: the translation file %s %s and is not used.",
                qUtf8Printable(QFileInfo(QCoreApplication::applicationFilePath()).fileName()),
                qUtf8Printable(file), read ? "is damaged" : "cannot be read");
        }
        return false;
    }

private:
    QByteArray m_bytes;
};

QString languageInUse;
QPointer<QTranslator> gameTranslator;
QPointer<QTranslator> qtTranslator;

QString fileOf(const QString &folder, const QString &language)
{
    return QDir(folder).filePath(QStringLiteral("stakko_%1.qm").arg(language));
}

// Whether the file holds translations: one with none, as lrelease makes of a language not yet
// translated, does not count.
bool holdsTranslations(const QString &file)
{
    CheckedTranslator translator;
    return translator.loadChecked(file) && !translator.isEmpty();
}

void removeTranslator(QPointer<QTranslator> &translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
}
} // namespace

QString ChooseLanguage(const QStringList &languages, const QStringList &folders)
{
    for (const QString &wanted : languages) {
        QStringList parts = QString(wanted).replace(u'-', u'_').split(u'_', Qt::SkipEmptyParts);
        if (parts.isEmpty())
            continue;
        const QString first = parts.first().toLower();
        if (first == u"en" || first == u"c" || first == u"posix")
            return {};
        for (; !parts.isEmpty(); parts.removeLast()) {
            const QString language = parts.join(u'_');
            for (const QString &folder : folders)
                if (holdsTranslations(fileOf(folder, language)))
                    return language;
        }
    }
    return {};
}

bool UseLanguage(const QString &language, const QStringList &folders)
{
    removeTranslator(gameTranslator);
    removeTranslator(qtTranslator);
    languageInUse.clear();
    if (language.isEmpty())
        return false;

    auto *game = new CheckedTranslator(QCoreApplication::instance());
    bool loaded = false;
    for (const QString &folder : folders) {
        if (game->loadChecked(fileOf(folder, language)) && !game->isEmpty()) {
            loaded = true;
            break;
        }
    }
    if (!loaded) {
        delete game;
        return false;
    }
    QCoreApplication::installTranslator(game);
    gameTranslator = game;
    languageInUse = language;

    // Qt's own texts: missing (no qt6-translations-l10n) or damaged leaves them in English.
    // As Qt's translator looks for them: "qtbase_pt_BR.qm", else "qtbase_pt.qm".
    auto *qt = new CheckedTranslator(QCoreApplication::instance());
    const QDir qtFolder(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    QString qtFile;
    for (QString name = language; !name.isEmpty() && qtFile.isEmpty();
         name.truncate(qMax(0, name.lastIndexOf(u'_')))) {
        const QString file = qtFolder.filePath(QStringLiteral("qtbase_%1.qm").arg(name));
        if (QFileInfo(file).isFile())
            qtFile = file;
    }
    if (qt->loadChecked(qtFile)) {
        QCoreApplication::installTranslator(qt);
        qtTranslator = qt;
    } else {
        delete qt;
    }
    return true;
}

QString GameLanguage()
{
    return languageInUse;
}

QStringList TranslationFolders()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    QStringList folders {programDir.filePath(QStringLiteral("translations"))};
#ifdef STAKKO_INSTALLED_TRANSLATIONS_FROM_PROGRAM
    folders << QDir::cleanPath(
        programDir.filePath(QStringLiteral(STAKKO_INSTALLED_TRANSLATIONS_FROM_PROGRAM)));
#endif
    return folders;
}

void LoadTranslations()
{
    const QStringList folders = TranslationFolders();
    UseLanguage(ChooseLanguage(QLocale::system().uiLanguages(), folders), folders);
}
