// SPDX-License-Identifier: GPL-3.0-or-later
// The "High Scores" dialog: the ten rows of the table, the newest entry marked, and Clear.
#pragma once

#include "scores/high_score_table.h"

#include <QDialog>
#include <array>
#include <functional>

class QLabel;
class TGradBtn;

class THSForm : public QDialog
{
    Q_OBJECT
public:
    // Shows the table as it stands now; row newEntryRow (0 to 9) is drawn in lime, other values
    // mark nothing. Clearing empties the table and passes "0" to setBestScoreText.
    THSForm(QWidget *owner, HighScoreTable &table, qint32 newEntryRow,
        std::function<void(const QString &)> setBestScoreText);

public slots:
    void OKButtonClick();
    // Asks "Clear High Scores?", Cancel the default; on OK clears and closes. Once answered, the
    // focus is on OK.
    void ClearButtonClick();

private:
    HighScoreTable &m_table;
    std::function<void(const QString &)> m_setBestScoreText;
    TGradBtn *OKButton = nullptr;
    TGradBtn *ClearButton = nullptr;
};
