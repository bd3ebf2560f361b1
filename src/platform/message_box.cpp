// Modal message boxes shown as plain text.
#include "message_box.h"

#include <QApplication>
#include <QMessageBox>

QString ApplicationTitle()
{
    return QGuiApplication::applicationDisplayName();
}

void SetApplicationTitle(const QString &title)
{
    QGuiApplication::setApplicationDisplayName(title);
}

void ShowMessage(const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::Ok,
        QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
