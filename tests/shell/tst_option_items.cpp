// SPDX-License-Identifier: GPL-3.0-or-later
// The Options menu's starting levels and starting rows, item by item as the game's documents name
// them: each with its caption chooses its value for the next game, whether clicked or called
// through its handler, is the one marked, is stored as that value and marked again from it at the
// next start.
#include "main_form_fixture.h"
#include "saved_form.h"
#include "shell/next_piece_pictures.h"
#include "shell/option_items.h"
#include "test_registry.h"
#include "widgets/image.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTimer>

namespace {
// The stored file of the fixture's settings folder as text.
QString storedText(const MainFormFixture &f)
{
    QFile file(f.config.path() + "/Venmoor/Stakko.reg");
    return file.open(QIODevice::ReadOnly) ? SavedForm::text(file.readAll()) : QString();
}

// The one item of `items` that is marked, by name; empty when none or several are.
QString markedItem(const QList<QAction *> &items)
{
    QStringList marked;
    for (const QAction *item : items)
        if (item->isChecked())
            marked << item->objectName();
    return marked.size() == 1 ? marked.first() : QString();
}
} // namespace

class OptionItemsTest : public QObject
{
    Q_OBJECT

    enum Way { Clicked, Handler };

private slots:
    void startingLevels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("level"); // the level index; the game shows one more
        QTest::addColumn<int>("way");
        const struct
        {
            const char *name;
            const char *caption;
            int level;
        } items[] = {
            {"MM1", "&1 Baby", 0},
            {"MM2", "&2 Little Fella", 1},
            {"MM3", "&3 Big Child", 2},
            {"MM4", "&4 It's Easy", 3},
            {"MM5", "&5 Never Mind", 4},
            {"MM6", "&6 I'm Powerful !", 5},
            {"MM7", "&7 Insanity Coming", 6},
            {"MM8", "&8 So What ?..", 7},
            {"MM9", "&9 Madness", 8},
            {"MM10", "1&0 Sanitarium", 9},
        };
        for (const auto &item : items) {
            QTest::addRow("%s clicked", item.name)
                << item.name << item.caption << item.level << int(Clicked);
            QTest::addRow("%sClick", item.name)
                << item.name << item.caption << item.level << int(Handler);
        }
    }
    void startingLevels()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(int, level);
        QFETCH(int, way);
        MainFormFixture f;
        auto *item = f.form->MMStartLevelItem->findChild<QAction *>(name);
        QVERIFY2(item, qPrintable(name));
        QCOMPARE(item->text(), caption);
        const QList<QAction *> items(f.form->MMLevel.begin(), f.form->MMLevel.end());
        QCOMPARE(f.form->MMLevel[std::size_t(level)], item);
        // The first level's item is marked before any choice: choose another one first.
        (level == 0 ? f.form->MMLevel[9] : f.form->MMLevel[0])->trigger();

        if (way == Clicked)
            item->trigger();
        else
            QVERIFY(QMetaObject::invokeMethod(f.form.get(), qPrintable(name + "Click")));
        QCOMPARE(f.form->FMenuLevel, level);
        QCOMPARE(markedItem(items), name);
        f.form->MMNewItemClick();
        QCOMPARE(f.form->FStartLevel, level);
        QCOMPARE(f.form->LevelLabel->text(), QString::number(level + 1));

        f.form.reset();
        QVERIFY(storedText(f).contains(
            QStringLiteral("\"Level\"=dword:%1").arg(level, 8, 16, QLatin1Char('0'))));
        f.form = std::make_unique<TMainForm>();
        QCOMPARE(f.form->FMenuLevel, level);
        QCOMPARE(markedItem({f.form->MMLevel.begin(), f.form->MMLevel.end()}), name);
    }

    void startingRows_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("way");
        const struct
        {
            const char *name;
            const char *caption;
            int rows;
        } items[] = {
            {"MMSR0", "&0", 0},
            {"MMSR1", "&1", 1},
            {"MMSR3", "&3", 3},
            {"MMSR5", "&5", 5},
            {"MMSR7", "&7", 7},
            {"MMSR9", "&9", 9},
        };
        for (const auto &item : items) {
            QTest::addRow("%s clicked", item.name)
                << item.name << item.caption << item.rows << int(Clicked);
            QTest::addRow("%sClick", item.name)
                << item.name << item.caption << item.rows << int(Handler);
        }
    }
    void startingRows()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(int, rows);
        QFETCH(int, way);
        MainFormFixture f;
        auto *item = f.form->MMStartingRowsItem->findChild<QAction *>(name);
        QVERIFY2(item, qPrintable(name));
        QCOMPARE(item->text(), caption);
        const QList<QAction *> items = f.form->MMStartingRowsItem->actions();
        QCOMPARE(items.size(), 6);
        // No rows is marked before any choice: choose another number first.
        (rows == 0 ? f.form->MMSR9 : f.form->MMSR0)->trigger();

        if (way == Clicked)
            item->trigger();
        else
            QVERIFY(QMetaObject::invokeMethod(f.form.get(), qPrintable(name + "Click")));
        QCOMPARE(f.form->FStartRows, rows);
        QCOMPARE(markedItem(items), name);

        // A new game starts on that many rows of junk, each with a hole, and no more.
        f.form->MMNewItemClick();
        f.form->Timer1->stop();
        int rowsWithCells = 0;
        for (int r = 0; r < Catalogue::WellRows; ++r) {
            for (int c = 0; c < Catalogue::WellColumns; ++c) {
                if (f.form->STAKKO->CellAt(c, r) != f.form->STAKKO->BackGroundColor()) {
                    QVERIFY2(r >= Catalogue::WellRows - rows, "a cell above the starting rows");
                    ++rowsWithCells;
                    break;
                }
            }
        }
        QVERIFY(rowsWithCells <= rows);

        f.form.reset();
        QVERIFY(storedText(f).contains(
            QStringLiteral("\"Rows\"=dword:%1").arg(rows, 8, 16, QLatin1Char('0'))));
        f.form = std::make_unique<TMainForm>();
        QCOMPARE(f.form->FStartRows, rows);
        QCOMPARE(markedItem(f.form->MMStartingRowsItem->actions()), name);
    }
};

namespace {
// A window of the options' room's own: its fields and switches, and the handlers run.
class FakeOptionsWindow : public OptionsWindow
{
public:
    OptionFields optionFields() override
    {
        return {menuLevel, startLevel, startRows, noPreview, soundOn};
    }
    QAction *previewItem() override { return &preview; }
    QAction *soundItem() override { return &sound; }
    void runOptionHandler(Handler handler) override { handlersRun << handler; }

    std::int32_t menuLevel = 0, startLevel = 4, startRows = 7, noPreview = 0;
    bool soundOn = false;
    QAction preview, sound;
    QList<Handler> handlersRun;
};
} // namespace

// The room of the options on a window of its own: an item runs its handler, a handler sets the
// field, the loaded options mark their items, and the preview turned off hides the picture.
class OptionItemsRoomTest : public QObject
{
    Q_OBJECT

private slots:
    void onAWindowOfItsOwn()
    {
        FakeOptionsWindow window;
        window.preview.setCheckable(true);
        QWidget parent;
        NextPiecePictures pictures;
        pictures.build(&parent);
        pictures.useSize(SmallSize, false);
        OptionItems options(window, pictures);
        QMenu levels, rows;
        const OptionItemSet items = options.buildItems(&levels, &rows);
        QCOMPARE(levels.actions().size(), 10);
        QCOMPARE(rows.actions().size(), 6);
        QVERIFY(items.levels[0]->isChecked());

        items.levels[2]->trigger();
        QCOMPARE(window.handlersRun, QList<OptionsWindow::Handler> {&TMainForm::MM3Click});
        options.chooseLevel(&TMainForm::MM3Click);
        QCOMPARE(window.menuLevel, 2);
        options.chooseRows(&TMainForm::MMSR5Click);
        QCOMPARE(window.startRows, 5);
        QCOMPARE(markedItem(rows.actions()), "MMSR5");

        window.startRows = 7;
        options.markStored();
        QCOMPARE(markedItem(levels.actions()), "MM5");
        QCOMPARE(markedItem(rows.actions()), "MMSR7");
        QVERIFY(window.preview.isChecked());

        pictures.show(1);
        options.togglePreview();
        QCOMPARE(window.noPreview, 1);
        QVERIFY(!window.preview.isChecked());
        QVERIFY(!pictures.onShow());
        QVERIFY(pictures.set(SmallSize)[1]->isHidden());
    }
};

STAKKO_TEST(OptionItemsTest)
STAKKO_TEST(OptionItemsRoomTest)
#include "tst_option_items.moc"
