// The name dialog at the end of a game that entered the top ten.
#pragma once

#include "player_name.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class TGradBtn;

class TNewScoreForm : public QDialog
{
    Q_OBJECT
public:
    // Plays "SND_SCORE" when soundOn. The dialog is accepted (OK) by the OK button or by Enter
    // from any control, and rejected (Cancel) by the Cancel button, Escape or the close box.
    TNewScoreForm(QWidget *owner, bool soundOn);

    // The name the typed text enters the table as (NameAsEntered): as typed, up to a NUL, whole
    // characters only; the table stores and shows exactly this.
    QString name() const;

    static constexpr int MaxNameLength = ::MaxNameLength;
    // The dialog's results: OK is QDialog::Accepted; Cancel (button, Escape, close box) is 2.
    static constexpr int mrOk = 1;
    static constexpr int mrCancel = 2;

    void reject() override;

public slots:
    void OKButtonClick();
    void CancelButtonClick();

private:
    QLineEdit *NameEdit = nullptr;
    TGradBtn *OKButton = nullptr;
    TGradBtn *CancelButton = nullptr;
    QPushButton *DefOKButton = nullptr;
};
