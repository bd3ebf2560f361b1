// SPDX-License-Identifier: GPL-3.0-or-later
// Layout and behaviour of the "High Scores" dialog.
#include "scores/hs_form.h"

#include "scores/dialog_look.h"
#include "scores/player_name.h"
#include "widgets/fonts.h"
#include "widgets/grad_btn.h"
#include "widgets/message_box.h"
#include "widgets/shape.h"

#include <QLabel>
#include <QMessageBox>

namespace {
constexpr TColor HeadingColour = clSilver;
constexpr TColor BestRowColour = clYellow;
constexpr TColor RowColour = clWhite;
constexpr TColor NewEntryColour = clLime;

struct Column
{
    const char *word; // the label of row n is named word + n + "Label"
    int left;
    int width;
    Qt::Alignment alignment;
};
constexpr std::array<Column, 5> Columns {{
    {"Name", 8, 221, Qt::AlignLeft},
    {"Start", 216, 33, Qt::AlignRight},
    {"End", 264, 33, Qt::AlignRight},
    {"Lines", 314, 63, Qt::AlignRight},
    {"Score", 389, 100, Qt::AlignRight},
}};

struct Heading
{
    const char *name;
    const char *text;
    QRect box;
    Qt::Alignment alignment;
};

// A rule across the dialog: a one-pixel rectangle in a white pen over a black brush.
TShape *rule(QWidget *parent, const QString &name, const QRect &box)
{
    auto shape = new TShape(parent);
    shape->setObjectName(name);
    shape->setGeometry(box);
    shape->setPen(Qt::white, 1);
    shape->setBrush(Qt::black);
    return shape;
}
} // namespace

THSForm::THSForm(QWidget *owner, HighScoreTable &table, qint32 newEntryRow,
    std::function<void(const QString &)> setBestScoreText)
    : QDialog(owner), m_table(table), m_setBestScoreText(std::move(setBestScoreText))
{
    DialogLook::setUpDialog(this, QStringLiteral("THSForm"), tr("High Scores"), 497, 332);
    DialogLook::background(
        this, QStringLiteral("HSImage"), QStringLiteral(":/pictures/highscores.png"));

    const QFont bold13 = TahomaFont(13, true);
    const Heading headings[] = {
        //: Headings of the table's columns: the player's name, the starting and the ending
        //: level, the rows cleared and the score. Each has a fixed width, little more than the
        //: English word's.
        {"NameLabel", QT_TR_NOOP("Name"), {8, 8, 57, 18}, Qt::AlignLeft},
        {"StartLabel", QT_TR_NOOP("Start"), {207, 8, 42, 18}, Qt::AlignRight},
        {"EndLabel", QT_TR_NOOP("End"), {261, 8, 36, 18}, Qt::AlignRight},
        {"Label1", QT_TR_NOOP("Lines"), {337, 8, 40, 18}, Qt::AlignRight},
        {"ScoreLabel", QT_TR_NOOP("Score"), {442, 8, 47, 18}, Qt::AlignRight},
    };
    for (const Heading &h : headings) {
        DialogLook::label(
            this, QLatin1String(h.name), h.box, h.alignment, bold13, HeadingColour, tr(h.text));
    }
    rule(this, QStringLiteral("HSLine"), {8, 32, 481, 1});
    rule(this, QStringLiteral("Shape1"), {8, 280, 481, 1});

    for (int n = 1; n <= HighScoreRows; ++n) {
        const int row = n - 1;
        TColor colour = n == 1 ? BestRowColour : RowColour;
        if (newEntryRow == row)
            colour = NewEntryColour;
        const QString texts[] = {NameAsShown(m_table.Names[row]),
            QString::number(m_table.StartLevels[row]), QString::number(m_table.EndLevels[row]),
            QString::number(m_table.Lines[row]), QString::number(m_table.Scores[row])};
        for (std::size_t c = 0; c < Columns.size(); ++c) {
            const Column &column = Columns[c];
            const QString name
                = QLatin1String(column.word) + QString::number(n) + QStringLiteral("Label");
            DialogLook::label(this, name, {column.left, 16 + 24 * n, column.width, 16},
                column.alignment, bold13, colour, texts[c]);
        }
    }

    ClearButton = new TGradBtn(
        //: A button 75 pixels wide, as are the dialogs' OK and Cancel.
        tr("Clear"), this);
    ClearButton->setObjectName(QStringLiteral("ClearButton"));
    ClearButton->setGeometry(8, 298, 75, 23);
    OKButton = new TGradBtn(tr("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(414, 298, 75, 23);
    setAccessibleDescription(
        tr("The ten best games: name, starting level, ending level, rows cleared and score"));
    ClearButton->setAccessibleDescription(tr("Empties the table, after asking"));
    OKButton->setAccessibleDescription(tr("Closes the table"));
    setTabOrder(OKButton, ClearButton);
    OKButton->setFocus();

    connect(OKButton, &QPushButton::clicked, this, &THSForm::OKButtonClick);
    connect(ClearButton, &QPushButton::clicked, this, &THSForm::ClearButtonClick);
}

void THSForm::OKButtonClick()
{
    accept();
}

void THSForm::ClearButtonClick()
{
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), tr("Clear High Scores?"),
        QMessageBox::Ok | QMessageBox::Cancel, this);
    box.setTextFormat(Qt::PlainText);
    // Enter alone never empties the table: clearing takes OK chosen on purpose.
    box.setDefaultButton(QMessageBox::Cancel);
    const int answer = box.exec();
    // Back on OK, whatever the answer, so that the Enter that closes the list never asks again.
    OKButton->setFocus();
    if (answer != QMessageBox::Ok)
        return;
    ClearHighScores(m_table);
    if (m_setBestScoreText)
        m_setBestScoreText(BestScoreText(m_table));
    accept();
}
