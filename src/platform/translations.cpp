// SPDX-License-Identifier: GPL-3.0-or-later
// Choosing and installing the game's language.
#include "translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace {
// Empty whenever no game translator is installed; it is set only after one has been loaded and
// installed.
QString languageInUse;
// QPointer turns null by itself if the translator is destroyed elsewhere, for example with its
// parent, the application object.
QPointer<QTranslator> gameTranslator;
QPointer<QTranslator> qtTranslator;

// For folder "/x/translations" and language "pt_BR" this gives "/x/translations/stakko_pt_BR.qm".
QString fileOf(const QString &folder, const QString &language)
{
    return QDir(folder).filePath(QStringLiteral("stakko_%1.qm").arg(language));
}

// Whether the file holds translations: one with none, as lrelease makes of a language not yet
// translated, does not count.
bool holdsTranslations(const QString &file)
{
    // Only an existing file with exactly this name counts; load is not left to settle on some
    // other name derived from it.
    if (!QFileInfo(file).isFile())
        return false;
    QTranslator translator;
    return translator.load(file) && !translator.isEmpty();
}

// After the delete the QPointer reads null, so a second call just returns.
void removeTranslator(QPointer<QTranslator> &translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
}
} // namespace

// Wanted languages are tried in order. "en", "C" or "POSIX" stop the search with the untranslated
// texts, even when later entries have translations. "pt-BR" tries stakko_pt_BR.qm in every folder,
// then stakko_pt.qm.
QString ChooseLanguage(const QStringList &languages, const QStringList &folders)
{
    for (const QString &wanted : languages) {
        // Works on a copy; only the first part is lowercased, and only for the comparison below.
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
    // Empty means the built-in English texts.
    return {};
}

bool UseLanguage(const QString &language, const QStringList &folders)
{
    // Both old translators go first, so a failed switch leaves the game untranslated and
    // GameLanguage empty.
    removeTranslator(gameTranslator);
    removeTranslator(qtTranslator);
    languageInUse.clear();
    if (language.isEmpty())
        return false;

    auto *game = new QTranslator(QCoreApplication::instance());
    bool loaded = false;
    // The first folder with a non-empty file wins, so the folder order sets precedence.
    for (const QString &folder : folders) {
        if (QFileInfo(fileOf(folder, language)).isFile() && game->load(fileOf(folder, language))
            && !game->isEmpty()) {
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

    // Qt's own texts: missing (no qt6-translations-l10n) leaves them in English.
    auto *qt = new QTranslator(QCoreApplication::instance());
    // A missing Qt translation does not change the result.
    if (qt->load(QStringLiteral("qtbase_") + language,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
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
    // The folder beside the program comes first and so is preferred over the installed one.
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
    // uiLanguages lists the system's languages in order of preference.
    UseLanguage(ChooseLanguage(QLocale::system().uiLanguages(), folders), folders);
}
