// SPDX-License-Identifier: GPL-3.0-or-later
// The game's language: its translations and Qt's own, chosen at start-up from the languages the
// player's system asks for. The game's texts are written in English; a language is one whose
// translation file ("stakko_<language>.qm", as "stakko_de.qm" or "stakko_pt_BR.qm") holds
// translations.
#pragma once

#include <QString>
#include <QStringList>

// The first of `languages` (most wanted first, as QLocale::uiLanguages() gives them: "de-DE",
// "pt-BR", "de") that the game speaks, by the translation files in `folders`: the language as
// named in its file ("de", "pt_BR"), or "" for English. A language is tried as given, then with
// its last parts taken off ("de-Latn-DE", "de-Latn", "de"). English, the language of the texts
// themselves, ends the search, and so does "C".
QString ChooseLanguage(const QStringList &languages, const QStringList &folders);

// Installs the game's translation of `language` from the first of `folders` that has one, and
// Qt's own translation for it (its standard buttons, the command line's errors), in place of
// any installed before. "" installs none: English. Gives whether the game's translation loaded;
// when it did not, the game stays in English.
bool UseLanguage(const QString &language, const QStringList &folders);

// The language in use, as UseLanguage installed it; "" for English.
QString GameLanguage();

// The folders of the game's translations: "translations" beside the program, then the installed
// game's, when the program was built with one (STAKKO_INSTALLED_TRANSLATIONS_FROM_PROGRAM).
QStringList TranslationFolders();

// Chooses and installs the language for the system's languages (QLocale::system(), which
// follows LANGUAGE, LC_ALL, LC_MESSAGES and LANG). Needs the application object.
void LoadTranslations();
