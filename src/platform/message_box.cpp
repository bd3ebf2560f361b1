// SPDX-License-Identifier: GPL-3.0-or-later
// Modal message boxes shown as plain text.
#include "message_box.h"

#include "application.h"
#include "game_title.h"

#include <QApplication>
#include <QMessageBox>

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
