// SPDX-License-Identifier: GPL-3.0-or-later
// The game's help viewer: a window of its own, with no owner, that shows HTML help pages, and the
// HtmlHelp entry through which the game asks for it.
//
// A help file is the main page of a folder of HTML pages; beside it, "contexts.map" maps context
// numbers to pages, one "<number> <page>" per line ('#' starts a comment). The viewer shows only
// files of that folder (no name, link or picture leads out of it), each at most 1 MiB, and
// pictures at most 4096 pixels a side, of 64 MiB decoded for the pictures of a page together;
// each picture file once for a page, however many names it shows under. A picture it does not
// show is a small picture of its own in its place (HelpViewer::refusedPicture()). A folder of the
// help folder named for a language ("de", "pt_BR") holds that language's pages under the English
// pages' names: in the game's language (GameLanguage()), each page shows from there when the
// language has it, and in English when not.
//
// The viewer wears the game window's icon and opens beside that window where the screen has room
// (HelpViewer::setGameWindow()). Bold text in the game's Tahoma is its regular face made bold:
// the bold face that comes with it is of another design, which reads as another font.
#pragma once

#include <QImage>
#include <QRect>
#include <QString>
#include <QUrl>
#include <QWidget>

class QTextBrowser;
class QToolButton;

// The application's help command that asks for the topic of a context number.
inline constexpr unsigned HELP_CONTEXT = 1;

// Requests of HtmlHelp.
inline constexpr unsigned HH_HELP_CONTEXT = 15;
inline constexpr unsigned HH_CLOSE_ALL = 18;

// HH_HELP_CONTEXT: opens the viewer, or raises the one that is open, at the page mapped to the
// context number data in the help file. A missing help file or a number with no page shows the
// viewer's own message in its window. HH_CLOSE_ALL: closes the viewer. Other commands do nothing.
// The owner is not used: the viewer belongs to no window. There is one viewer at most.
void HtmlHelp(QWidget *owner, const QString &file, unsigned command, qintptr data);

// The signature of HtmlHelp, for callers that keep the entry in a variable.
using HtmlHelpProc = void (*)(QWidget *owner, const QString &file, unsigned command, qintptr data);

// Where a help viewer's frame of `frame` pixels goes (its top left), all in screen coordinates:
// beside the game window's frame `window`, to its right or else to its left, level with its top
// as far as the available area `available` allows, where that area has room for it; otherwise
// inside the area where it covers the least of the well `well`, and of those places the nearest
// to the one right of the window.
QPoint HelpViewerPlace(QSize frame, const QRect &available, const QRect &window, const QRect &well);

class HelpViewer : public QWidget
{
    Q_OBJECT

public:
    // The open viewer, or null.
    static HelpViewer *instance();

    // The game's window, whose icon a new viewer wears and beside which it opens (see
    // HelpViewerPlace()); `well` is the part of it the viewer keeps clear of first. While the
    // window is not on screen, the window system places the viewer.
    static void setGameWindow(QWidget *window, QWidget *well);

    // Shows the page of a context number of the help file, or the reason why it cannot.
    void showContext(const QString &file, qintptr context);

    // The page shown, or an empty URL while a message shows.
    QUrl currentPage() const;
    // The text of the message shown instead of a page, or "" while a page shows.
    QString message() const { return m_message; }

    QTextBrowser *browser() const { return m_browser; }

    // What a page shows in place of a picture the viewer does not show.
    static QImage refusedPicture();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    HelpViewer();
    // Its icon and place from the game's window, when it first shows.
    void followGameWindow();
    void showMessage(const QString &text);
    void showContents();
    void updateButtons();

    QTextBrowser *m_browser = nullptr;
    QToolButton *m_back = nullptr;
    QToolButton *m_forward = nullptr;
    QToolButton *m_contents = nullptr;
    QString m_file;
    QString m_message;

    friend void HtmlHelp(QWidget *, const QString &, unsigned, qintptr);
};
