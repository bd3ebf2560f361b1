// SPDX-License-Identifier: GPL-3.0-or-later
// The name dialog at the end of a game that entered the top ten.
#pragma once

#include "scores/fresh_keys.h"
#include "scores/player_name.h"

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;
class QTimer;
class TGradBtn;

class TNewScoreForm : public QDialog
{
    Q_OBJECT
public:
    // Plays "SND_SCORE" when soundOn. The dialog is accepted (OK) by the OK button or by Enter
    // from any control, and rejected (Cancel) by the Cancel button, Escape or the close box.
    // It opens as a game ends, perhaps under a player still pressing or holding a key of the
    // game: the keys FreshKeys does not count are ignored, and until its first moment is over the
    // edit shows no caret.
    TNewScoreForm(QWidget *owner, bool soundOn);

    // The steady clock, in milliseconds, that times the first moment; tests step their own.
    using Clock = std::function<qint64()>;
    void setClock(Clock clock);

    // The name the typed text enters the table as (NameAsEntered): as typed, up to a NUL, without
    // blanks at either end, whole characters only; the table stores and shows exactly this.
    QString name() const;

    static constexpr int MaxNameLength = ::MaxNameLength;
    // The dialog's results: OK is QDialog::Accepted; Cancel (button, Escape, close box) is 2.
    static constexpr int mrOk = 1;
    static constexpr int mrCancel = 2;

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void OKButtonClick();
    void CancelButtonClick();

private:
    QLineEdit *NameEdit = nullptr;
    TGradBtn *OKButton = nullptr;
    TGradBtn *CancelButton = nullptr;
    QPushButton *DefOKButton = nullptr;

    // Makes the edit take text once the first moment is over; until then it is read-only.
    void settleWhenDue();

    Clock m_clock;
    FreshKeys m_keys;
    QTimer *m_settleTimer = nullptr;
};
