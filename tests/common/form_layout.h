// SPDX-License-Identifier: GPL-3.0-or-later
// The layout tests of the dialogs: a component's place and the text it shows.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRect>
#include <QTest>

// Checks that the component called name is there, in that box, showing that text (a label's, a
// button's or an edit's). A failure ends the calling test function once this returns.
inline void ComparePlacedComponent(
    const QWidget *w, const QString &name, const QRect &box, const QString &text)
{
    QVERIFY2(w, qPrintable(name));
    QCOMPARE(w->geometry(), box);
    if (auto label = qobject_cast<const QLabel *>(w))
        QCOMPARE(label->text(), text);
    if (auto button = qobject_cast<const QPushButton *>(w))
        QCOMPARE(button->text(), text);
    if (auto edit = qobject_cast<const QLineEdit *>(w))
        QCOMPARE(edit->text(), text);
}
