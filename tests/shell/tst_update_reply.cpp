// SPDX-License-Identifier: GPL-3.0-or-later
// Help > Check for Updates against hostile replies from a server the test starts on 127.0.0.1: a
// reply of 300 MB and an endless chunked one each end in the failure box once the reply passes
// the client's limit, without the rest being read, while the window's events keep flowing. The
// test prints the longest pause of the event loop and the process's peak memory meanwhile.
#include "main_form_fixture.h"
#include "modal_helper.h"
#include "process_memory.h"
#include "services/net/http_client.h"
#include "test_http_server.h"
#include "test_registry.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>

class UpdateReplyTest : public QObject
{
    Q_OBJECT

private slots:
    void hostileReply_data()
    {
        QTest::addColumn<QByteArray>("head");
        QTest::addColumn<QByteArray>("piece");
        QTest::newRow("300 MB") << QByteArray("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\n")
                                << QByteArray("0.1\r\n").repeated(13000);
        QTest::newRow("endless chunks")
            << QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n")
            << "fde8\r\n" + QByteArray("0.1\r\n").repeated(13000) + "\r\n";
    }
    void hostileReply()
    {
        QFETCH(QByteArray, head);
        QFETCH(QByteArray, piece);
        const bool endless = head.contains("chunked");
        const qint64 total = 300 * 1000 * 1000;
        TestHttpServer server;
        server.response = head;
        server.stream = [&](qint64 sent) { return endless || sent < total ? piece : QByteArray(); };
        MainFormFixture f;
        f.form->VersionFileUrl = server.url().toString();

        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        ModalHelper::whenModal([&](QWidget *modal) {
            if (auto box = qobject_cast<QMessageBox *>(modal)) {
                text = box->text();
                icon = box->icon();
            }
        });
        qint64 longestPauseMs = 0;
        QElapsedTimer sinceTick;
        QTimer ticker;
        ticker.setTimerType(Qt::PreciseTimer);
        connect(&ticker, &QTimer::timeout,
            [&] { longestPauseMs = qMax(longestPauseMs, sinceTick.restart()); });
        const qint64 before = StatusKiB("VmRSS:");
        QVERIFY(ResetPeakMemory());
        ticker.start(5);
        sinceTick.start();
        f.form->MMUpdatesItemClick();
        ticker.stop();
        const qint64 peakGrowthKiB = StatusKiB("VmHWM:") - before;
        qInfo("%s: the server sent %lld bytes; longest pause of the event loop %lld ms; peak "
              "memory %lld KiB above the start",
            QTest::currentDataTag(), server.streamed, longestPauseMs, peakGrowthKiB);

        QCOMPARE(text,
            QString("No connection could be established.\n"
                    "Check that you are connected to the Internet."));
        QCOMPARE(icon, QMessageBox::Warning);
        QVERIFY(!server.streamEnded);
        QVERIFY2(server.streamed < total / 10, qPrintable(QString::number(server.streamed)));
        // Far from what reading it all takes (gigabytes, seconds), far above a loaded machine.
        QVERIFY2(peakGrowthKiB < 64 * 1024, qPrintable(QString::number(peakGrowthKiB)));
        QVERIFY2(longestPauseMs < 1000, qPrintable(QString::number(longestPauseMs)));
    }
};

STAKKO_TEST(UpdateReplyTest)
#include "tst_update_reply.moc"
