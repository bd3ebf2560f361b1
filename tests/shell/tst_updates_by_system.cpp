// SPDX-License-Identifier: GPL-3.0-or-later
// Help > Check for Updates as a distribution's build (STAKKO_UPDATE_CHECK OFF) has it, with no
// server and no network: the command pauses a running game and says that the system's package
// manager keeps the game up to date, makes nothing of the network, and in that build never loads
// Qt Network. Built in every build; the tests of the check that asks the site need a local server
// and are built only where the check is.
#include "core/stakko_config.h"
#include "main_form_fixture.h"
#include "modal_helper.h"
#include "services/net/http_client.h"
#include "shell/update_check.h"
#include "test_registry.h"

#include <QFile>
#include <QMessageBox>

class UpdatesBySystemTest : public QObject
{
    Q_OBJECT

private slots:
    void boxWithoutNetwork()
    {
        MainFormFixture f;
        // Nothing listens on the discard port of this machine's own address.
        f.form->VersionFileUrl = QStringLiteral("http://127.0.0.1:9/version.dat");
        f.form->MMNewItemClick();
        UpdateCheck::setAsksSite(false);
        bool shown = false;
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        ModalHelper::whenModal([&](QWidget *modal) {
            auto box = qobject_cast<QMessageBox *>(modal);
            if (!box)
                return;
            shown = true;
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            box->accept();
        });
        f.form->MMUpdatesItemClick();
        UpdateCheck::setAsksSite(StakkoConfig::UpdateCheck);

        QVERIFY(shown);
        QCOMPARE(title, QString("Stakko"));
        QCOMPARE(text, QString("Stakko is kept up to date by the system's package manager."));
        QCOMPARE(icon, QMessageBox::Information);
        QCOMPARE(f.form->FGameOver, GamePaused);
        QVERIFY(!f.form->HTTPUpdate->busy());
        QVERIFY(f.form->HTTPUpdate->findChildren<QObject *>().isEmpty());
        if (StakkoConfig::UpdateCheck)
            return;
        // The build without the check asks nothing of anyone, by default.
        QVERIFY(!UpdateCheck::asksSite());
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY(!mapped.contains("libQt6Network"));
        QVERIFY(!mapped.contains("libstakko_network"));
    }
};

STAKKO_TEST(UpdatesBySystemTest)
#include "tst_updates_by_system.moc"
