// SPDX-License-Identifier: GPL-3.0-or-later
// Runs every registered test class of the area. "tst_area Class [qtest args]" runs only Class.
//
// The run works in scratch folders of its own. A watchdog keeps one fault from stalling the
// whole run: a modal dialog that opens while no test claimed it (tests/common/modal_helper) is
// rejected and fails the test that opened it, and a test function that runs past its time limit
// fails and has its modal dialogs closed, so that the run goes on with the next test. A function
// waiting in a modal dialog or in QTestEventLoop returns at once; one stuck in an event loop of
// its own is ended by Qt Test's limit (QTEST_FUNCTION_TIMEOUT), which names it with a stack trace.
#include "app/application.h"
#include "modal_helper.h"
#include "test_registry.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <cstring>

namespace {
// What one test function may take, counted while it lets events through; far above any test's
// need, far below the run's own time-out. STAKKO_TEST_TIME_LIMIT_MS sets another (the runner's
// own check uses a short one).
qint64 functionTimeLimitMs()
{
    bool ok = false;
    const qint64 ms = qEnvironmentVariableIntValue("STAKKO_TEST_TIME_LIMIT_MS", &ok);
    return ok && ms > 0 ? ms : 30'000;
}
// Qt Test's own limit, which ends the process, for a function that never lets events through.
constexpr char QtFunctionTimeoutMs[] = "120000";

void closeModalWidgets()
{
    while (QWidget *modal = QApplication::activeModalWidget()) {
        if (auto dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
        if (QApplication::activeModalWidget() == modal) {
            modal->hide(); // a dialog that refuses to close still stops blocking the test
            break;
        }
    }
}

void fail(const QString &message)
{
    if (QTest::currentTestFunction())
        QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    else
        qWarning("%s", qPrintable(message));
}

class Watchdog : public QObject
{
public:
    Watchdog()
    {
        m_poll.setInterval(50);
        connect(&m_poll, &QTimer::timeout, this, &Watchdog::check);
        m_poll.start();
    }

    // A new test class starts: its first function gets a fresh clock.
    void restart() { m_function.clear(); }

private:
    void check()
    {
        const QString function = QString::fromLatin1(QTest::currentTestFunction()) + u'/'
            + QString::fromLatin1(QTest::currentDataTag());
        if (function != m_function) {
            m_function = function;
            m_clock.start();
            m_timedOut = false;
        }

        // A dialog blocks in exec() inside a nested event loop; a dialog a test only shows
        // does not, and is left alone.
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && QThread::currentThread()->loopLevel() > 0 && !ModalHelper::claimPending()) {
            const QString name = modal->objectName().isEmpty()
                ? QString::fromLatin1(modal->metaObject()->className())
                : modal->objectName();
            fail(QStringLiteral("Unexpected modal dialog %1 (\"%2\"), rejected")
                     .arg(name, modal->windowTitle()));
            closeModalWidgets();
        }

        if (!m_timedOut && m_clock.isValid() && m_clock.elapsed() > m_limitMs) {
            m_timedOut = true;
            fail(QStringLiteral("Test function ran longer than %1 ms").arg(m_limitMs));
            closeModalWidgets();
        }
    }

    const qint64 m_limitMs = functionTimeLimitMs();
    QTimer m_poll;
    QString m_function;
    QElapsedTimer m_clock;
    bool m_timedOut = false;
};
} // namespace

std::vector<TestRegistry::Entry> &TestRegistry::entries()
{
    static std::vector<Entry> list;
    return list;
}

int main(int argc, char **argv)
{
    // The run never touches the user's own settings: it gets a scratch config folder (tests that
    // store files still make their own), and a private runtime folder when there is none.
    QTemporaryDir scratch;
    if (scratch.isValid()) {
        QDir(scratch.path()).mkpath(QStringLiteral("config"));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratch.filePath(QStringLiteral("config"))));
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(scratch.path()));
    }
    if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QtFunctionTimeoutMs);
    TApplication app(argc, argv); // the game's own application object, error box included
    QApplication::setApplicationName(QStringLiteral("Stakko"));

    const char *only = nullptr;
    std::vector<char *> args(argv, argv + argc);
    if (argc > 1) {
        for (const auto &entry : TestRegistry::entries()) {
            if (std::strcmp(entry.name, argv[1]) == 0) {
                only = argv[1];
                args.erase(args.begin() + 1);
                break;
            }
        }
    }

    Watchdog watchdog;
    int failures = 0;
    for (const auto &entry : TestRegistry::entries()) {
        if (only && std::strcmp(entry.name, only) != 0)
            continue;
        auto test = entry.make();
        watchdog.restart();
        failures += QTest::qExec(test.get(), int(args.size()), args.data());
    }
    return failures == 0 ? 0 : 1;
}
