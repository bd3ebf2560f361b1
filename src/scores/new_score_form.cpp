// SPDX-License-Identifier: GPL-3.0-or-later
// Layout and behaviour of the name dialog.
#include "scores/new_score_form.h"

#include "core/game_title.h"
#include "scores/dialog_look.h"
#include "scores/player_name.h"
#include "services/sound/sound.h"
#include "widgets/fonts.h"
#include "widgets/grad_btn.h"
#include "widgets/message_box.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QValidator>
#include <chrono>

namespace {
// The edit stops at MaxNameLength units even inside a character: pasting an emoji at the limit
// leaves half of it. Such a half, never a character of its own, goes at once. The first half just
// typed before the cursor stays while its second half can still follow (some input arrives one
// unit at a time).
class WholeCharacters : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &pos) const override
    {
        for (qsizetype i = 0; i < input.size(); ++i) {
            const QChar c = input[i];
            const bool paired = c.isHighSurrogate()
                ? i + 1 < input.size() && input[i + 1].isLowSurrogate()
                : c.isLowSurrogate() && i > 0 && input[i - 1].isHighSurrogate();
            const bool pending
                = c.isHighSurrogate() && i + 1 == pos && input.size() < MaxNameLength;
            if (c.isSurrogate() && !paired && !pending) {
                input.remove(i, 1);
                if (pos > i)
                    --pos;
                --i;
            }
        }
        return Acceptable;
    }
};
} // namespace

TNewScoreForm::TNewScoreForm(QWidget *owner, bool soundOn)
    : QDialog(owner), m_clock([] {
        using namespace std::chrono;
        return qint64(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
    })
{
    DialogLook::setUpDialog(
        this, QStringLiteral("TNewScoreForm"), QString::fromLatin1(GameTitle), 381, 107);
    DialogLook::background(
        this, QStringLiteral("Image1"), QStringLiteral(":/pictures/newscore.png"));

    const QFont bold11 = TahomaFont(11, true);
    DialogLook::label(this, QStringLiteral("TTLabel"), {8, 14, 154, 13}, Qt::AlignLeft, bold11,
        clYellow,
        //: Fits a width of 154 pixels, as "Enter your name" fits 94, in the game's bold font.
        tr("You have entered Top Ten !"));
    const QLabel *nameLabel = DialogLook::label(this, QStringLiteral("NameLabel"), {8, 44, 94, 13},
        Qt::AlignLeft, bold11, clWhite, tr("Enter your name"));

    NameEdit = new QLineEdit(this);
    NameEdit->setObjectName(QStringLiteral("NameEdit"));
    NameEdit->setGeometry(105, 40, 269, 21);
    NameEdit->setMaxLength(MaxNameLength);
    NameEdit->setAccessibleName(nameLabel->text());
    NameEdit->setAccessibleDescription(
        tr("Your name in the table of the ten best games; Enter keeps it"));
    NameEdit->setValidator(new WholeCharacters(NameEdit));
    QFont editFont = TahomaFont(11, true);
    editFont.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Tahoma")});
    NameEdit->setFont(editFont);
    QPalette editColours = NameEdit->palette();
    editColours.setColor(QPalette::Base, Qt::white);
    editColours.setColor(QPalette::Text, Qt::black);
    NameEdit->setPalette(editColours);
    NameEdit->setReadOnly(true);

    // The gradient buttons leave Enter to the hidden default button, so that Enter means OK
    // from every control, the Cancel button included.
    OKButton = new TGradBtn(tr("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setGeometry(218, 74, 75, 23);
    OKButton->setAutoDefault(false);
    CancelButton = new TGradBtn(tr("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setGeometry(299, 74, 75, 23);
    CancelButton->setAutoDefault(false);

    DefOKButton = new QPushButton(tr("OK"), this);
    DefOKButton->setObjectName(QStringLiteral("DefOKButton"));
    DefOKButton->setGeometry(-100, -100, 0, 0);
    DefOKButton->setFocusPolicy(Qt::NoFocus);
    DefOKButton->setDefault(true);

    setTabOrder(NameEdit, OKButton);
    setTabOrder(OKButton, CancelButton);
    NameEdit->setFocus();

    connect(OKButton, &QPushButton::clicked, this, &TNewScoreForm::OKButtonClick);
    connect(CancelButton, &QPushButton::clicked, this, &TNewScoreForm::CancelButtonClick);
    connect(DefOKButton, &QPushButton::clicked, this, &TNewScoreForm::OKButtonClick);

    // Keys reach the control with the focus first, one of these three, and are judged there.
    for (QWidget *control : std::initializer_list<QWidget *> {NameEdit, OKButton, CancelButton})
        control->installEventFilter(this);
    m_settleTimer = new QTimer(this);
    m_settleTimer->setObjectName(QStringLiteral("SettleTimer"));
    m_settleTimer->setSingleShot(true);
    m_settleTimer->setTimerType(Qt::PreciseTimer);
    connect(m_settleTimer, &QTimer::timeout, this, &TNewScoreForm::settleWhenDue);

    if (soundOn)
        PlaySound("SND_SCORE", SND_ASYNC | SND_NODEFAULT | SND_RESOURCE);
}

void TNewScoreForm::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

void TNewScoreForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (event->spontaneous())
        return;
    m_keys.shown(m_clock());
    NameEdit->setReadOnly(true);
    m_settleTimer->start(int(FreshKeys::SettleMs));
}

void TNewScoreForm::settleWhenDue()
{
    if (!NameEdit->isReadOnly())
        return;
    if (m_keys.settled(m_clock()))
        NameEdit->setReadOnly(false);
    else
        m_settleTimer->start(int(FreshKeys::SettleMs));
}

bool TNewScoreForm::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return QDialog::eventFilter(watched, event);
    const auto key = static_cast<QKeyEvent *>(event);
    if (type == QEvent::KeyRelease)
        return !m_keys.release(key->key(), key->isAutoRepeat());
    if (!m_keys.press(key->key(), key->isAutoRepeat(), m_clock()))
        return true;
    // A key that counts may come before the timer: the edit takes it all the same.
    settleWhenDue();
    return QDialog::eventFilter(watched, event);
}

QString TNewScoreForm::name() const
{
    return NameAsEntered(NameEdit->text());
}

void TNewScoreForm::OKButtonClick()
{
    done(mrOk);
}

void TNewScoreForm::CancelButtonClick()
{
    reject();
}

void TNewScoreForm::reject()
{
    done(mrCancel);
}
