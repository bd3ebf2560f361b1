// SPDX-License-Identifier: GPL-3.0-or-later
// AfterFirstFrame: an event filter on the window's native window waits for its first expose.
#include "desktop/first_frame.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace {
class FirstExposeWatcher : public QObject
{
public:
    FirstExposeWatcher(QWidget *window, std::function<void()> action)
        : QObject(window), m_window(window), m_action(std::move(action))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            // Queued, so it runs after this expose has been handled and the frame painted.
            QTimer::singleShot(0, m_window, [action = std::move(m_action)] { action(); });
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> m_window;
    std::function<void()> m_action;
};
} // namespace

void AfterFirstFrame(QWidget *window, std::function<void()> action)
{
    if (!window || !action)
        return;
    QWindow *handle = window->windowHandle();
    if (!handle || handle->isExposed()) {
        QTimer::singleShot(0, window, std::move(action));
        return;
    }
    handle->installEventFilter(new FirstExposeWatcher(window, std::move(action)));
}
