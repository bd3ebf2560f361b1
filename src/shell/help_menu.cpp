// SPDX-License-Identifier: GPL-3.0-or-later
// TMainForm: the Help menu's Contents and About (Check for Updates is UpdateCheck's), the help
// file, F1 in the window and on its menus, and the help request.
#include "shell/main_form.h"

#include "playfield/T_stakko.h"
#include "shell/about_form.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <functional>
#include <memory>

HtmlHelpProc HtmlHelpFunc = nullptr;

namespace {
// The help window's context: F1 in the main window asks for this topic.
constexpr qintptr MainWindowHelpContext = 1000;

// The help's main page in its folder "help" beside the executable. An installed game keeps its
// help in the shared data folder instead; that one is used when there is none beside it.
QString helpFilePath()
{
    const QDir programDir(QCoreApplication::applicationDirPath());
    const QString beside = programDir.filePath(QStringLiteral("help/stakko.html"));
    if (QFileInfo(beside).isFile())
        return beside;
    const QString installed = QDir::cleanPath(
        programDir.filePath(QStringLiteral(STAKKO_INSTALLED_HELP_FROM_PROGRAM "/stakko.html")));
    return QFileInfo(installed).isFile() ? installed : beside;
}

// F1 on an open menu asks for context 0: the menu items have no help context of their own.
class MenuHelpKey : public QObject
{
public:
    MenuHelpKey(QObject *parent, std::function<void()> onF1)
        : QObject(parent), m_onF1(std::move(onF1))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress
            && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
            m_onF1();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_onF1;
};
} // namespace

void TMainForm::installHelp()
{
    HtmlHelpFunc = &HtmlHelp;
    FHelpFile = helpFilePath();
    // The viewer wears this window's icon and keeps clear of the well where it can.
    HelpViewer::setGameWindow(this, STAKKO);

    auto f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setObjectName(QStringLiteral("HelpShortcut"));
    f1->setContext(Qt::WindowShortcut);
    connect(f1, &QShortcut::activated, this, [this] {
        // The menu bar in keyboard mode (it holds the focus then) has an item open of its own;
        // an item merely under the mouse does not count.
        const bool menuOpen = menuBar()->hasFocus() && menuBar()->activeAction();
        askForHelp(menuOpen ? 0 : MainWindowHelpContext);
    });

    auto menuKey = new MenuHelpKey(this, [this] {
        while (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        askForHelp(0);
    });
    for (QMenu *menu : menuBar()->findChildren<QMenu *>())
        menu->installEventFilter(menuKey);
}

void TMainForm::askForHelp(qintptr context)
{
    bool callHelp = true;
    ApplicationEventsHelp(HELP_CONTEXT, context, callHelp);
}

bool TMainForm::ApplicationEventsHelp(quint16 Command, qintptr Data, bool &CallHelp)
{
    if (Command == HELP_CONTEXT) {
        if (HtmlHelpFunc)
            HtmlHelpFunc(nullptr, FHelpFile, HH_HELP_CONTEXT, Data);
        CallHelp = false;
    }
    return true;
}

void TMainForm::MMContentsItemClick()
{
    pauseIfRunning();
    askForHelp(MainWindowHelpContext);
}

void TMainForm::MMAboutItemClick()
{
    pauseIfRunning();
    const std::unique_ptr<TAboutForm> box(AboutForm = new TAboutForm(this, GamesPageUrl));
    box->exec();
    AboutForm = nullptr;
}
