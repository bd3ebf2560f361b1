// SPDX-License-Identifier: GPL-3.0-or-later
// Modal message boxes shown as plain text.
#include "widgets/message_box.h"

#include "core/game_title.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTextBoundaryFinder>
#include <QWidget>
#include <cstdio>

namespace {
// Kept here rather than as Qt's application display name, which Qt would append to the title
// of every window whose caption differs from it.
QString &applicationTitle()
{
    // Built from GameTitle on the first call only; SetApplicationTitle replaces this one shared
    // string.
    static QString title = QString::fromLatin1(GameTitle);
    return title;
}
} // namespace

QString ApplicationTitle()
{
    return applicationTitle();
}

void SetApplicationTitle(const QString &title)
{
    // Only boxes opened after this call take the new caption.
    applicationTitle() = title;
}

void ShowMessage(const QString &text)
{
    // The box sits over whichever window is active; with none active, it opens with no parent.
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::Ok,
        QApplication::activeWindow());
    // Plain text keeps markup-like characters in the message from being treated as rich text.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void ShowErrorMessage(const QString &message)
{
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), message, QMessageBox::Ok,
        QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

namespace {
void writeFinalLine(const QString &message)
{
    // Writes "applicationName: message" in UTF-8, flushed at once so the line is out before the
    // modal box blocks.
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(QCoreApplication::applicationName()),
        qUtf8Printable(message));
    std::fflush(stderr);
}
} // namespace

void ShowFinalError(const QString &message)
{
    writeFinalLine(message);
    ShowErrorMessage(message);
}

QString KeepPathsWhole(const QString &text)
{
    // The word joiner has no width and forbids a line break between the characters on either side
    // of it.
    constexpr char16_t wordJoiner = u'\u2060';
    QString kept;
    // Leaves room for about one joiner per four characters, so most texts need no second
    // allocation.
    kept.reserve(text.size() + text.size() / 4);
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype wordStart = 0;
    bool inPath = false;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const QChar c = text.at(at);
        // A blank ends any path word, and the next character starts a new word.
        if (c.isSpace()) {
            inPath = false;
            wordStart = at + 1;
        } else if (at == wordStart) {
            // A word holds a path when a '/' comes before its next blank.
            qsizetype end = at;
            // Scans ahead to the next blank or the end of the text. This happens once per word, at
            // its first character.
            while (end < text.size() && !text.at(end).isSpace())
                ++end;
            inPath = text.mid(at, end - at).contains(u'/');
        }
        // No joiner goes before a word's first character, so the break at the blank before a path
        // stays allowed.
        if (inPath && at > wordStart) {
            // The line-break finder reports whether a break may fall just before position at; if
            // so, a joiner goes in before that character is appended.
            breaks.setPosition(at);
            if (breaks.isAtBoundary())
                kept += QChar(wordJoiner);
        }
        kept += c;
    }
    return kept;
}

void ShowWarningMessage(const QString &message, QWidget *parent)
{
    ShowNotice(message, QMessageBox::Warning, parent);
}

void ShowNotice(const QString &message, QMessageBox::Icon icon, QWidget *parent)
{
    // Unlike ShowMessage, the parent is the caller's, and the message has its paths kept whole.
    QMessageBox box(icon, ApplicationTitle(), KeepPathsWhole(message), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    // Without a parent, the box takes the application's icon.
    box.setWindowIcon(parent ? parent->windowIcon() : QApplication::windowIcon());
    box.exec();
}

void ShowFinalWarning(const QString &message, QWidget *parent)
{
    writeFinalLine(message);
    ShowWarningMessage(message, parent);
}

void ShowException(const std::exception &error)
{
    // The exception text is read as UTF-8.
    ShowErrorMessage(QString::fromUtf8(error.what()));
}
