// Minimising to the tray: the icon component, the option, the minimise handler, the restore from
// the icon, and Exit while the window is hidden.
#include "application.h"
#include "main_form_fixture.h"
#include "saved_form.h"
#include "test_registry.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTimer>

namespace {
QString storedSettings(const MainFormFixture &f)
{
    QFile file(f.config.path() + "/Venmoor/Stakko.reg");
    return file.open(QIODevice::ReadOnly) ? SavedForm::text(file.readAll()) : QString();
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
        QSystemTrayIcon *icon = f.form->StakkoTrayIcon;
        QVERIFY(icon);
        QCOMPARE(f.form->findChild<QSystemTrayIcon *>("StakkoTrayIcon"), icon);
        QVERIFY(!icon->isVisible());
        QCOMPARE(icon->toolTip(), QString("Stakko"));
        QCOMPARE(icon->contextMenu(), f.form->TrayPopupMenu);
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

    // Minimising runs ApplicationMinimize once: with the option on the window hides and the
    // icon becomes active; with it off the window just stays minimised.
    void minimise_data()
    {
        QTest::addColumn<bool>("trayOn");
        QTest::newRow("option on") << true;
        QTest::newRow("option off") << false;
    }
    void minimise()
    {
        QFETCH(bool, trayOn);
        MainFormFixture f;
        QVERIFY(f.showActive());
        if (trayOn)
            f.form->MMToTrayItemClick();
        f.form->setWindowState(Qt::WindowMinimized);
        QCOMPARE(f.form->isVisible(), !trayOn);
        QCOMPARE(f.form->StakkoTrayIcon->isVisible(), trayOn);
        QVERIFY(f.form->windowState() & Qt::WindowMinimized);

        // A further state change while still minimised is not a second minimise.
        f.form->StakkoTrayIcon->hide();
        f.form->setWindowState(Qt::WindowMinimized | Qt::WindowMaximized);
        QVERIFY(!f.form->StakkoTrayIcon->isVisible());
    }

    // A double-click on the icon (through the menu's default item "&Open Stakko") brings the
    // window back in its normal state and makes the icon inactive; with the window shown it
    // does nothing.
    void restore()
    {
        MainFormFixture f;
        QVERIFY(f.showActive());
        f.form->MMToTrayItemClick();
        f.form->setWindowState(Qt::WindowMinimized);
        QVERIFY(!f.form->isVisible());
        QSignalSpy opened(f.form->Open1, &QAction::triggered);
        emit f.form->StakkoTrayIcon->activated(QSystemTrayIcon::DoubleClick);
        QCOMPARE(opened.size(), 1);
        QVERIFY(f.form->isVisible());
        QVERIFY(!(f.form->windowState() & Qt::WindowMinimized));
        QVERIFY(!f.form->StakkoTrayIcon->isVisible());

        // The window shown: nothing changes.
        f.form->StakkoTrayIcon->show();
        f.form->StakkoTrayIconDblClick();
        QVERIFY(f.form->StakkoTrayIcon->isVisible());
        QVERIFY(f.form->isVisible());
    }

    // Only a double-click opens the window; other clicks on the icon leave it in the tray.
    void otherClicks()
    {
        MainFormFixture f;
        QVERIFY(f.showActive());
        f.form->MMToTrayItemClick();
        f.form->setWindowState(Qt::WindowMinimized);
        for (auto reason :
            {QSystemTrayIcon::Trigger, QSystemTrayIcon::Context, QSystemTrayIcon::MiddleClick})
            emit f.form->StakkoTrayIcon->activated(reason);
        QVERIFY(!f.form->isVisible());
        QVERIFY(f.form->StakkoTrayIcon->isVisible());
    }

    // "E&xit" in the tray menu while the window is hidden ends the message loop, and the
    // options are saved when the window goes.
    void exitWhileHidden()
    {
        MainFormFixture f;
        QVERIFY(f.showActive());
        f.form->MMToTrayItemClick();
        f.form->setWindowState(Qt::WindowMinimized);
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
