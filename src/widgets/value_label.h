// SPDX-License-Identifier: GPL-3.0-or-later
// ValueLabel: a label that shows one of the game's numbers beside its caption. Assistive
// technology reads it as "<caption>: <number>" with a description, and hears of every change:
// QLabel reports a new text as a change of name (its accessible name is made from the caption and
// the text, never set), and the label reports its number as a changed value.
#pragma once

#include <QLabel>
#include <functional>

class QAccessibleEvent;

class ValueLabel : public QLabel
{
    Q_OBJECT

public:
    ValueLabel(const QString &caption, const QString &description, const QString &text,
        QWidget *parent = nullptr);

    QString caption() const { return m_caption; }
    // Shows the text; a different one is reported to assistive technology as the new value.
    void setText(const QString &text);

private:
    QString m_caption;
};

// Test hook: hears every value change the labels report (nullptr removes it).
void SetValueLabelObserver(std::function<void(QAccessibleEvent *)> observer);
