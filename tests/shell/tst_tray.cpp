// SPDX-License-Identifier: GPL-3.0-or-later
// Minimising to the tray: the icon component, the option, the minimise handler with and without
// a tray, the click that restores on each kind of tray, the dialogs open meanwhile, and Exit
// while the window is hidden.
#include "app/application.h"
#include "desktop/tray_icon.h"
#include "main_form_fixture.h"
#include "modal_helper.h"
#include "saved_form.h"
#include "scores/settings_store.h"
#include "test_registry.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>

Q_DECLARE_METATYPE(TrayKind)

namespace {
QString storedSettings(const MainFormFixture &f)
{
    QFile file(f.config.path() + "/Venmoor/Stakko.reg");
    return file.open(QIODevice::ReadOnly) ? SavedForm::text(file.readAll()) : QString();
}

// The desktop's tray as the icon finds it, for the tests to set: an XEmbed tray unless changed.
struct FakeTray
{
    TrayKind kind = TrayKind::XEmbed;
    int looks = 0;
};

// Shows the window with "Minimize to Tray" on, the icon looking for `tray`.
bool showWithTrayOption(MainFormFixture &f, FakeTray &tray)
{
    f.form->StakkoTrayIcon->setTrayProbe([&tray] {
        ++tray.looks;
        return tray.kind;
    });
    f.form->MMToTrayItemClick();
    return f.showActive();
}

void minimise(TMainForm &form)
{
    form.setWindowState(form.windowState() | Qt::WindowMinimized);
}
} // namespace

class TrayTest : public QObject
{
    Q_OBJECT

private slots:
    // The icon: inactive, tooltip "Stakko", the tray menu, and a picture drawn for the tray's
    // sizes.
    void icon()
    {
        MainFormFixture f;
        TrayIcon *icon = f.form->StakkoTrayIcon;
        QVERIFY(icon);
        QCOMPARE(f.form->findChild<TrayIcon *>("StakkoTrayIcon"), icon);
        QVERIFY(!icon->isVisible());
        QCOMPARE(icon->toolTip(), QString("Stakko"));
        QCOMPARE(icon->contextMenu(), f.form->TrayPopupMenu);
        QCOMPARE(f.form->TrayPopupMenu->actions().first(), f.form->Open1);
        QCOMPARE(f.form->TrayPopupMenu->defaultAction(), f.form->Open1);
        const QList<QSize> sizes = icon->icon().availableSizes();
        for (int side : {16, 22, 24})
            QVERIFY(sizes.contains(QSize(side, side)));
    }

    // The option flips with each choice, its mark follows it, and it shows no icon by itself.
    void option()
    {
        MainFormFixture f;
        QVERIFY(f.showActive());
        QVERIFY(!f.form->FTrayOn);
        f.form->MMToTrayItem->trigger();
        QVERIFY(f.form->FTrayOn);
        QVERIFY(f.form->MMToTrayItem->isChecked());
        QVERIFY(!f.form->StakkoTrayIcon->isVisible());
        f.form->MMToTrayItem->trigger();
        QVERIFY(!f.form->FTrayOn);
        QVERIFY(!f.form->MMToTrayItem->isChecked());
        f.form->MMToTrayItemClick();
        QVERIFY(f.form->FTrayOn);
        QVERIFY(f.form->MMToTrayItem->isChecked());
        QVERIFY(f.form->isVisible());
        QVERIFY(!f.form->StakkoTrayIcon->isVisible());
    }

    // Minimising runs ApplicationMinimize once: with the option on and a tray on the desktop the
    // window hides and the icon becomes active; with the option off, or with no tray to go to,
    // the window just stays minimised, where the taskbar shows it.
    void minimise_data()
    {
        QTest::addColumn<bool>("trayOn");
        QTest::addColumn<TrayKind>("tray");
        QTest::addColumn<bool>("toTray");
        QTest::newRow("option on, XEmbed tray") << true << TrayKind::XEmbed << true;
        QTest::newRow("option on, StatusNotifier tray") << true << TrayKind::StatusNotifier << true;
        QTest::newRow("option on, no tray") << true << TrayKind::None << false;
        QTest::newRow("option off") << false << TrayKind::XEmbed << false;
    }
    void minimise()
    {
        QFETCH(bool, trayOn);
        QFETCH(TrayKind, tray);
        QFETCH(bool, toTray);
        MainFormFixture f;
        FakeTray desktop {tray};
        QVERIFY(showWithTrayOption(f, desktop));
        if (!trayOn)
            f.form->MMToTrayItemClick();
        ::minimise(*f.form);
        QCOMPARE(f.form->isVisible(), !toTray);
        QCOMPARE(f.form->StakkoTrayIcon->isVisible(), toTray);
        QVERIFY(f.form->windowState() & Qt::WindowMinimized);
        QCOMPARE(desktop.looks, trayOn ? 1 : 0);

        // A further state change while still minimised is not a second minimise.
        f.form->StakkoTrayIcon->hide();
        f.form->setWindowState(Qt::WindowMinimized | Qt::WindowMaximized);
        QVERIFY(!f.form->StakkoTrayIcon->isVisible());
        QCOMPARE(desktop.looks, trayOn ? 1 : 0);
    }

    // A tray that comes up after the game is found at the next minimise, and the kind of the
    // first tray found is kept.
    void trayStartsLater()
    {
        MainFormFixture f;
        FakeTray desktop {TrayKind::None};
        QVERIFY(showWithTrayOption(f, desktop));
        ::minimise(*f.form);
        QVERIFY(f.form->isVisible());
        QCOMPARE(f.form->StakkoTrayIcon->kind(), TrayKind::None);
        f.form->showNormal();

        desktop.kind = TrayKind::StatusNotifier;
        ::minimise(*f.form);
        QVERIFY(!f.form->isVisible());
        QVERIFY(f.form->StakkoTrayIcon->isVisible());
        QCOMPARE(f.form->StakkoTrayIcon->kind(), TrayKind::StatusNotifier);

        f.form->StakkoTrayIcon->activate(QSystemTrayIcon::Trigger);
        QVERIFY(f.form->isVisible());
        desktop.kind = TrayKind::XEmbed;
        ::minimise(*f.form);
        QCOMPARE(f.form->StakkoTrayIcon->kind(), TrayKind::StatusNotifier);
    }

    // The opening click of each kind of tray (through the menu's default item "&Open Stakko")
    // brings the window back in its normal state and makes the icon inactive; the other clicks
    // leave it in the tray. On an XEmbed tray a double-click reports a click first, so only the
    // double-click opens; a StatusNotifier tray reports a click alone.
    void restore_data()
    {
        QTest::addColumn<TrayKind>("tray");
        QTest::addColumn<QSystemTrayIcon::ActivationReason>("reason");
        QTest::addColumn<bool>("opens");
        const QList<std::pair<const char *, QSystemTrayIcon::ActivationReason>> reasons {
            {"click", QSystemTrayIcon::Trigger}, {"double-click", QSystemTrayIcon::DoubleClick},
            {"right click", QSystemTrayIcon::Context},
            {"middle click", QSystemTrayIcon::MiddleClick}};
        for (const auto &[name, reason] : reasons) {
            QTest::addRow("XEmbed, %s", name)
                << TrayKind::XEmbed << reason << (reason == QSystemTrayIcon::DoubleClick);
            QTest::addRow("StatusNotifier, %s", name)
                << TrayKind::StatusNotifier << reason << (reason == QSystemTrayIcon::Trigger);
        }
    }
    void restore()
    {
        QFETCH(TrayKind, tray);
        QFETCH(QSystemTrayIcon::ActivationReason, reason);
        QFETCH(bool, opens);
        MainFormFixture f;
        FakeTray desktop {tray};
        QVERIFY(showWithTrayOption(f, desktop));
        ::minimise(*f.form);
        QVERIFY(!f.form->isVisible());
        QSignalSpy opened(f.form->Open1, &QAction::triggered);
        f.form->StakkoTrayIcon->activate(reason);
        QCOMPARE(opened.size(), opens ? 1 : 0);
        QCOMPARE(f.form->isVisible(), opens);
        QCOMPARE(f.form->StakkoTrayIcon->isVisible(), !opens);
        if (opens)
            QVERIFY(!(f.form->windowState() & Qt::WindowMinimized));
    }

    // With the window shown, "&Open Stakko" does nothing.
    void openWhileShown()
    {
        MainFormFixture f;
        QVERIFY(f.showActive());
        f.form->StakkoTrayIcon->show();
        f.form->StakkoTrayIconDblClick();
        QVERIFY(f.form->StakkoTrayIcon->isVisible());
        QVERIFY(f.form->isVisible());
    }

    // A dialog open while the window goes to the tray is modal to the window only, so the icon
    // still takes clicks; it goes down with the window and comes back in front of it, ready for
    // the keyboard.
    void dialogOpenInTheTray()
    {
        MainFormFixture f;
        FakeTray desktop;
        QVERIFY(showWithTrayOption(f, desktop));
        bool checked = false;
        ModalHelper::whenModal([&](QWidget *dialog) {
            QCOMPARE(dialog->objectName(), QStringLiteral("THSForm"));
            QCOMPARE(dialog->windowModality(), Qt::WindowModal);
            ::minimise(*f.form);
            QVERIFY(!f.form->isVisible());
            QVERIFY(dialog->isMinimized());
            QVERIFY(f.form->StakkoTrayIcon->isVisible());

            f.form->StakkoTrayIcon->activate(QSystemTrayIcon::DoubleClick);
            QVERIFY(f.form->isVisible());
            QVERIFY(!dialog->isMinimized());
            QVERIFY(dialog->isVisible());
            QCOMPARE(QApplication::activeModalWidget(), dialog);
            QTRY_COMPARE(QApplication::activeWindow(), dialog);
            checked = true;
        });
        f.form->MMHiscoresItemClick();
        QVERIFY(checked);
    }

    // A box the window shows, or one shown with no owner, is modal to the window only; one
    // owned by another window of the program stays modal to the whole program.
    void boxModality()
    {
        MainFormFixture f;
        QVERIFY(f.showActive());
        QWidget other;
        other.show();
        auto modalityOf = [](QDialog &&box) {
            Qt::WindowModality modality = Qt::NonModal;
            ModalHelper::whenModal([&](QWidget *shown) { modality = shown->windowModality(); });
            box.exec();
            return modality;
        };
        QCOMPARE(modalityOf(QDialog(f.form.get())), Qt::WindowModal);
        QCOMPARE(modalityOf(QDialog()), Qt::WindowModal);
        QCOMPARE(modalityOf(QDialog(&other)), Qt::ApplicationModal);
    }

    // "E&xit" in the tray menu while the window is hidden ends the message loop, and the
    // options are saved when the window goes.
    void exitWhileHidden()
    {
        MainFormFixture f;
        FakeTray desktop;
        QVERIFY(showWithTrayOption(f, desktop));
        ::minimise(*f.form);
        QVERIFY(!f.form->isVisible());
        auto *application = qobject_cast<TApplication *>(QCoreApplication::instance());
        QVERIFY(application);
        QTimer::singleShot(0, f.form->Exit1, &QAction::trigger);
        QTimer deadline; // ends the loop if Exit does not, and goes with the test
        deadline.setSingleShot(true);
        connect(&deadline, &QTimer::timeout, application, &QCoreApplication::quit);
        deadline.start(5000);
        application->exec();
        QVERIFY(deadline.isActive());
        QVERIFY(!f.form->isVisible());
        f.form.reset();
        QVERIFY(storedSettings(f).contains("\"Tray\"=dword:00000001"));
    }

    // "E&xit" from the tray while the name dialog is open ends the program as Game > Exit does:
    // the game that entered the table is entered with the name typed so far, and saved.
    void exitWithNameDialogOpen()
    {
        MainFormFixture f;
        FakeTray desktop;
        QVERIFY(showWithTrayOption(f, desktop));
        f.form->MMNewItemClick();
        f.form->FScore = 700;
        f.prepareGameOver();
        auto *application = qobject_cast<TApplication *>(QCoreApplication::instance());
        QVERIFY(application);
        ModalHelper::whenModal([&](QWidget *nameDialog) {
            QCOMPARE(nameDialog->objectName(), QStringLiteral("TNewScoreForm"));
            TypeName(nameDialog, "Ada");
            ::minimise(*f.form);
            QVERIFY(!f.form->isVisible());
            f.form->Exit1->trigger();
        });
        QTimer::singleShot(0, f.form.get(), [&] { f.form->Timer1Timer(); });
        QTimer deadline; // ends the loop if Exit does not, and goes with the test
        deadline.setSingleShot(true);
        connect(&deadline, &QTimer::timeout, application, &QCoreApplication::quit);
        deadline.start(5000);
        application->exec();
        QVERIFY(deadline.isActive());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        f.form.reset();
        GameSettings settings;
        HighScoreTable table;
        LoadSettingsAndScores(settings, table);
        QCOMPARE(table.Names[0], QStringLiteral("Ada"));
        QCOMPARE(table.Scores[0], 700);
    }

    // Where the desktop never reports a minimise (Wayland), the option cannot act: its item is
    // greyed out, and elsewhere it is not.
    void optionWhereMinimiseIsReported()
    {
        MainFormFixture f;
        QCOMPARE(f.form->MMToTrayItem->isEnabled(),
            !QGuiApplication::platformName().startsWith(QLatin1String("wayland")));
    }

    // The option is stored as "Tray" and checked at the next start; the window opens normally.
    void optionStored()
    {
        MainFormFixture f;
        f.form->MMToTrayItemClick();
        f.form.reset();
        f.form = std::make_unique<TMainForm>();
        QVERIFY(f.form->FTrayOn);
        QVERIFY(f.form->MMToTrayItem->isChecked());
        QVERIFY(!f.form->StakkoTrayIcon->isVisible());
        QVERIFY(f.showActive());
    }
};

STAKKO_TEST(TrayTest)
#include "tst_tray.moc"
