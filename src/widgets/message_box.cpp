// SPDX-License-Identifier: GPL-3.0-or-later
// Modal message boxes shown as plain text.
#include "widgets/message_box.h"

#include "core/game_title.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

namespace {
// Kept here rather than as Qt's application display name, which Qt would append to the title
// of every window whose caption differs from it.
QString &applicationTitle()
{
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
    applicationTitle() = title;
}

void ShowMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::Ok,
        QApplication::activeWindow());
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

void ShowFinalError(const QString &message)
{
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(QCoreApplication::applicationName()),
        qUtf8Printable(message));
    std::fflush(stderr);
    ShowErrorMessage(message);
}

void ShowException(const std::exception &error)
{
    ShowErrorMessage(QString::fromUtf8(error.what()));
}
