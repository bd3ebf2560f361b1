// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers that answer modal dialogs opened by the code under test.
#include "modal_helper.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <memory>

namespace {
int pendingClaims = 0;
} // namespace

bool ModalHelper::claimPending()
{
    return pendingClaims > 0;
}

QPointer<QTimer> ModalHelper::whenModal(std::function<void(QWidget *)> act, int timeoutMs)
{
    auto timer = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    timer->setInterval(10);
    // The claim lasts until the action is done with its dialog, the time is up or the timer is
    // deleted, whichever comes first.
    ++pendingClaims;
    auto claimed = std::make_shared<bool>(true);
    auto release = [claimed] {
        if (*claimed) {
            *claimed = false;
            --pendingClaims;
        }
    };
    const QMetaObject::Connection cancelled = QObject::connect(timer, &QObject::destroyed, release);
    QObject::connect(timer, &QTimer::timeout,
        [timer, clock, act = std::move(act), timeoutMs, release, cancelled] {
            QPointer<QWidget> modal = QApplication::activeModalWidget();
            if (!modal) {
                if (clock->elapsed() > timeoutMs)
                    delete timer;
                return;
            }
            // The timer may go while the action waits on events (QTest::qWait deletes what
            // waits for deletion); the claim lasts until the action is done.
            QObject::disconnect(cancelled);
            timer->stop();
            timer->deleteLater();
            act(modal);
            if (modal && modal->isVisible()) {
                if (auto dialog = qobject_cast<QDialog *>(modal.data()))
                    dialog->reject();
                else
                    modal->close();
            }
            release();
        });
    timer->start();
    return timer;
}

QString ModalHelper::messageFrom(const std::function<void()> &trigger, QString *title)
{
    QString text;
    QString caption;
    QPointer<QTimer> pending = whenModal([&](QWidget *w) {
        if (auto box = qobject_cast<QMessageBox *>(w)) {
            // As the player reads it: without the word joiners that keep paths on one line.
            text = box->text().remove(QChar(0x2060));
            caption = box->windowTitle();
        }
    });
    trigger();
    delete pending.data(); // nothing opened: stop polling so no later dialog is caught
    if (title)
        *title = caption;
    return text;
}
