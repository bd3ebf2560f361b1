// SPDX-License-Identifier: GPL-3.0-or-later
// The game in each language it ships: every text of the window (its menus, the tray's menu, the
// headings, the names and descriptions for assistive technology) and of its dialogs is the
// language's translation of the English text, access keys are unique within each menu, and
// every text with a fixed place fits it in its font in all three window sizes. A language whose
// translation holds no texts yet is skipped; one that holds some but not all fails.
#include "desktop/help_viewer.h"
#include "desktop/translations.h"
#include "shell/about_form.h"
#include "scores/hs_form.h"
#include "widgets/image.h"
#include "main_form_fixture.h"
#include "scores/hs_form.h"
#include "scores/new_score_form.h"
#include "shell/about_form.h"
#include "test_registry.h"
#include "desktop/translations.h"
#include "shell/window_layout.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <functional>
#include <memory>

namespace {
// The languages the game ships: one for each translation file.
QStringList shippedLanguages()
{
    QStringList languages;
    for (const QString &file : QDir(QStringLiteral(STAKKO_TS_DIR)).entryList({"stakko_*.ts"}))
        languages << file.mid(7).chopped(3);
    return languages;
}

// A text as the player sees it: where it is, and for one in a place of fixed width, its font
// and that width.
struct ShownText
{
    QString where;
    QString text;
    QFont font;
    int width = 0; // 0: the text takes the room it needs
};

// Texts that are the same in every language: numbers, the game's name, the letters that name
// pieces by their shape and the games page's host name.
bool sameInEveryLanguage(const QString &text)
{
    static const QRegularExpression same(
        "^(&?[0-9]+|Stakko|Stakko [0-9.]+|[LJZST]|[a-z0-9.-]+\\.[a-z]+)$");
    return text.isEmpty() || same.match(text).hasMatch();
}

// Every text of `root` and the widgets and menus in it, under names made from their object
// names.
QList<ShownText> shownTexts(QWidget *root)
{
    QList<ShownText> texts;
    const auto add = [&](const QString &where, const QString &text, const QFont &font, int width) {
        if (!text.isEmpty())
            texts.append({where, text, font, width});
    };
    QList<QWidget *> widgets {root};
    widgets += root->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        const QString name = widget->objectName();
        add(name + " (accessible name)", widget->accessibleName(), widget->font(), 0);
        add(name + " (accessible description)", widget->accessibleDescription(), widget->font(), 0);
        if (widget->isWindow())
            add(name + " (title)", widget->windowTitle(), widget->font(), 0);
        if (auto label = qobject_cast<QLabel *>(widget)) {
            // Each line of a label on its own.
            const QStringList lines = label->text().split(u'\n');
            for (qsizetype i = 0; i < lines.size(); ++i)
                add(name + " line " + QString::number(i), lines[i], label->font(),
                    label->contentsRect().width());
        } else if (auto button = qobject_cast<QAbstractButton *>(widget)) {
            // Within the bevels and the text's shadow, a pixel each on either side.
            add(name, button->text(), button->font(),
                button->width() > 0 ? button->width() - 4 : 0);
        } else if (auto menu = qobject_cast<QMenu *>(widget)) {
            const QList<QAction *> actions = menu->actions();
            for (qsizetype i = 0; i < actions.size(); ++i)
                add(name + "/" + QString::number(i), actions[i]->text(), menu->font(), 0);
        } else if (auto bar = qobject_cast<QMenuBar *>(widget)) {
            const QList<QAction *> actions = bar->actions();
            for (qsizetype i = 0; i < actions.size(); ++i)
                add(name + "/" + QString::number(i), actions[i]->text(), bar->font(), 0);
        }
    }
    return texts;
}

// The contexts in which each source text of a .ts file is translated.
QMultiHash<QString, QString> contextsOfSources(const QString &tsFile)
{
    QMultiHash<QString, QString> contexts;
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return contexts;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"source")
            contexts.insert(xml.readElementText(), context);
    }
    return contexts;
}

// The menus of the window: the menu bar, each of its menus and submenus, the tray's menu.
QList<QWidget *> menusOf(TMainForm &form)
{
    QList<QWidget *> menus {form.menuBar()};
    for (QMenu *menu : form.menuBar()->findChildren<QMenu *>())
        menus << menu;
    menus << form.TrayPopupMenu;
    return menus;
}

// The window in each size, then the three dialogs, each as `check` sees it.
void forEachLayout(const std::function<void(QWidget *, const QString &)> &check)
{
    MainFormFixture f;
    const std::pair<void (TMainForm::*)(), const char *> sizes[] = {
        {&TMainForm::MMNormalItemClick, "Small"},
        {&TMainForm::MMLargeItemClick, "Normal"},
        {&TMainForm::MMXLargeItemClick, "Large"},
    };
    for (const auto &[choose, size] : sizes) {
        (f.form.get()->*choose)();
        check(f.form.get(), QString::fromLatin1(size));
        if (QTest::currentTestFailed())
            return;
    }
    HighScoreTable table;
    const std::unique_ptr<QWidget> dialogs[] = {
        std::make_unique<THSForm>(f.form.get(), table, -1, nullptr),
        std::make_unique<TNewScoreForm>(f.form.get(), false),
        std::make_unique<TAboutForm>(f.form.get()),
    };
    for (const auto &dialog : dialogs) {
        check(dialog.get(), dialog->objectName());
        if (QTest::currentTestFailed())
            return;
    }
}

// The texts of every layout, by layout and place.
QHash<QString, ShownText> textsOfEveryLayout()
{
    QHash<QString, ShownText> texts;
    forEachLayout([&texts](QWidget *root, const QString &layout) {
        for (const ShownText &shown : shownTexts(root)) {
            const QString where = layout + ": " + shown.where;
            QVERIFY2(!texts.contains(where), qPrintable(where + " twice"));
            texts.insert(where, shown);
        }
    });
    return texts;
}
} // namespace

class TranslatedWindowTest : public QObject
{
    Q_OBJECT

    QTranslator m_translation; // the language's .qm, read on its own

    // Installs the language, or skips the test when its translation holds no texts yet.
    bool useLanguage(const QString &language)
    {
        const QString file = QStringLiteral(STAKKO_QM_DIR "/stakko_%1.qm").arg(language);
        if (!m_translation.load(file)) {
            QTest::qFail(qPrintable("cannot read " + file), __FILE__, __LINE__);
            return false;
        }
        if (m_translation.isEmpty()) {
            QTest::qSkip(qPrintable(language + " is not translated yet"), __FILE__, __LINE__);
            return false;
        }
        if (!UseLanguage(language, {QStringLiteral(STAKKO_QM_DIR)})) {
            QTest::qFail(qPrintable("cannot install " + file), __FILE__, __LINE__);
            return false;
        }
        return true;
    }

    // The language's translations of an English text, one for each context it has; a text
    // made from a text with "%1" in it is the translation of that text made with the translation
    // of what stands in place of the "%1". Empty for a text that is not translatable.
    QStringList translationsOf(
        const QString &source, const QMultiHash<QString, QString> &contexts) const
    {
        QStringList translations;
        for (const QString &context : contexts.values(source))
            translations << m_translation.translate(qPrintable(context), qPrintable(source));
        for (auto it = contexts.cbegin(); translations.isEmpty() && it != contexts.cend(); ++it) {
            const QStringList parts = it.key().split(QStringLiteral("%1"));
            if (parts.size() != 2 || !source.startsWith(parts[0]) || !source.endsWith(parts[1])
                || source.size() <= parts[0].size() + parts[1].size())
                continue;
            const QString argument
                = source.mid(parts[0].size(), source.size() - parts[0].size() - parts[1].size());
            const QString made
                = m_translation.translate(qPrintable(it.value()), qPrintable(it.key()));
            const QString madeArgument
                = m_translation.translate(qPrintable(it.value()), qPrintable(argument));
            translations << (made.isEmpty()
                    ? QString()
                    : made.arg(madeArgument.isEmpty() ? argument : madeArgument));
        }
        return translations;
    }

    static void languages()
    {
        QTest::addColumn<QString>("language");
        const QStringList shipped = shippedLanguages();
        QVERIFY(!shipped.isEmpty());
        for (const QString &language : shipped)
            QTest::newRow(qPrintable(language)) << language;
    }

private slots:
    void cleanup() { UseLanguage(QString(), {}); }

    // Every text of the window and the dialogs is the language's translation of the English
    // text in one of the contexts the English text has; none is left out of the translation
    // files, and none is left untranslated.
    void textsTranslated_data() { languages(); }
    void textsTranslated()
    {
        QFETCH(QString, language);
        const QMultiHash<QString, QString> contexts
            = contextsOfSources(QStringLiteral(STAKKO_TS_DIR "/stakko_%1.ts").arg(language));
        QVERIFY(!contexts.isEmpty());
        const QHash<QString, ShownText> english = textsOfEveryLayout();
        if (!useLanguage(language))
            return;
        const QHash<QString, ShownText> translated = textsOfEveryLayout();
        QCOMPARE(translated.size(), english.size());
        int checked = 0;
        for (auto it = english.cbegin(); it != english.cend(); ++it) {
            const QString source = it->text;
            if (sameInEveryLanguage(source))
                continue;
            const QString shown = translated.value(it.key()).text;
            const QString where = it.key() + ": \"" + source + "\"";
            const QStringList translations = translationsOf(source, contexts);
            QVERIFY2(!translations.isEmpty(), qPrintable(where + " is not translatable"));
            QVERIFY2(!translations.contains(QString()), qPrintable(where + " is not translated"));
            const bool found = translations.contains(shown);
            QVERIFY2(found, qPrintable(where + " shows \"" + shown + "\", not its translation"));
            ++checked;
        }
        QVERIFY(checked > 100);
    }

    // Help > Contents opens the help's main page in the language.
    void helpInLanguage_data() { languages(); }
    void helpInLanguage()
    {
        QFETCH(QString, language);
        if (!useLanguage(language))
            return;
        MainFormFixture f;
        f.form->MMContentsItemClick();
        HelpViewer *viewer = HelpViewer::instance();
        QVERIFY(viewer);
        const QString page = viewer->currentPage().toLocalFile();
        HtmlHelp(nullptr, QString(), HH_CLOSE_ALL, 0);
        QCOMPARE(page,
            QFileInfo(QCoreApplication::applicationDirPath() + "/help/" + language + "/stakko.html")
                .canonicalFilePath());
    }

    // Within each menu, and among the menu bar's titles, no two items share an access key,
    // and an item has one exactly when its English text has one.
    void accessKeysUnique_data()
    {
        languages();
        QTest::newRow("English") << QString();
    }
    void accessKeysUnique()
    {
        QFETCH(QString, language);
        if (!language.isEmpty() && !useLanguage(language))
            return;
        MainFormFixture f;
        for (QWidget *menu : menusOf(*f.form)) {
            QHash<QKeySequence, QString> taken;
            for (QAction *action : menu->actions()) {
                if (action->isSeparator())
                    continue;
                const QString text = action->text();
                const QKeySequence key = QKeySequence::mnemonic(text);
                QVERIFY2(!key.isEmpty(),
                    qPrintable(menu->objectName() + ": \"" + text + "\" has no access key"));
                QVERIFY2(!taken.contains(key),
                    qPrintable(menu->objectName() + ": \"" + text + "\" and \"" + taken.value(key)
                        + "\" share " + key.toString()));
                taken.insert(key, text);
            }
        }
    }

    // Beside the well, in every size: each heading ends where its number ends, its word whole
    // in its box; the heading over the next piece is centred where the English one is; the
    // signs stand where the English ones do and show the language's words, not the English.
    void panelInLanguage_data() { languages(); }
    void panelInLanguage()
    {
        QFETCH(QString, language);
        struct Place
        {
            QRect box;
            QImage sign;
        };
        QHash<QString, Place> english;
        const auto panel = [](QHash<QString, Place> &places) {
            forEachLayout([&places](QWidget *root, const QString &layout) {
                auto *form = qobject_cast<TMainForm *>(root);
                if (!form)
                    return;
                for (const SignRow &row : Signs) {
                    TImage *sign = form->*row.sign;
                    places.insert(layout + row.name, {sign->geometry(), sign->grab().toImage()});
                }
                places.insert(layout + "NextLabel", {form->NextLabel->geometry(), {}});
            });
        };
        panel(english);
        if (!useLanguage(language))
            return;
        QHash<QString, Place> translated;
        panel(translated);
        forEachLayout([&](QWidget *root, const QString &layout) {
            auto *form = qobject_cast<TMainForm *>(root);
            if (!form)
                return;
            for (const HeadingRow &row : Headings) {
                const QLabel *heading = form->*row.heading;
                const QLabel *value = form->*row.value;
                const QString where = layout + ": " + row.headingName;
                QVERIFY2(heading->geometry().right() == value->geometry().right(),
                    qPrintable(where + " does not end where its number ends"));
                // A word the language shares with English ("Level") keeps the English box.
                if (heading->text() != QLatin1String(row.caption)) {
                    QCOMPARE(heading->geometry().left(), value->geometry().left());
                    QVERIFY2(heading->alignment() & Qt::AlignRight, qPrintable(where));
                }
                QVERIFY2(QFontMetrics(heading->font()).horizontalAdvance(heading->text())
                        <= heading->contentsRect().width(),
                    qPrintable(where + ": \"" + heading->text() + "\" is cut off"));
            }
            const QRect next = form->NextLabel->geometry();
            const QRect englishNext = english.value(layout + "NextLabel").box;
            QCOMPARE(next.width(), ValueSize.width);
            QVERIFY2(qAbs(2 * next.center().x() - 2 * englishNext.center().x()) <= 1,
                qPrintable(layout + ": the heading over the next piece is off its centre"));
            QVERIFY(form->NextLabel->alignment() & Qt::AlignHCenter);
        });
        for (const SignRow &row : Signs) {
            for (const QString layout : {"Small", "Normal", "Large"}) {
                const Place shown = translated.value(layout + row.name);
                const Place englishSign = english.value(layout + row.name);
                QCOMPARE(shown.box, englishSign.box);
                QVERIFY2(shown.sign != englishSign.sign,
                    qPrintable(layout + ": " + row.name + " is the English picture"));
            }
            QCOMPARE(
                QImage(SignResource(row, language)).size(), QSize(row.size.width, row.size.height));
            QVERIFY(SignResource(row, language) != QLatin1String(row.resource));
        }
    }

    // Every text in a place of fixed width (the headings beside the well in each size, the
    // dialogs' labels, lines and buttons) fits it in its font: it is no wider than its place,
    // or than the English text in that place already is.
    void textsFit_data() { languages(); }
    void textsFit()
    {
        QFETCH(QString, language);
        const QHash<QString, ShownText> english = textsOfEveryLayout();
        if (!useLanguage(language))
            return;
        int checked = 0;
        forEachLayout([&](QWidget *root, const QString &layout) {
            for (const ShownText &shown : shownTexts(root)) {
                if (shown.width <= 0)
                    continue;
                const QFontMetrics metrics(shown.font);
                const QString englishText = english.value(layout + ": " + shown.where).text;
                const int room = qMax(shown.width, metrics.horizontalAdvance(englishText));
                const int needs = metrics.horizontalAdvance(shown.text);
                QVERIFY2(needs <= room,
                    qPrintable(QStringLiteral("%1: %2: \"%3\" needs %4 pixels, has %5")
                                   .arg(layout, shown.where, shown.text)
                                   .arg(needs)
                                   .arg(room)));
                ++checked;
            }
        });
        QVERIFY(checked > 20);
    }
};

STAKKO_TEST(TranslatedWindowTest)
#include "tst_translations.moc"
