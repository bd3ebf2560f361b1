// SPDX-License-Identifier: GPL-3.0-or-later
// Layout and behaviour of the About box.
#include "shell/about_form.h"

#include "core/game_title.h"
#include "desktop/games_page.h"
#include "scores/dialog_look.h"
#include "services/input/virtual_keys.h"
#include "widgets/fonts.h"
#include "widgets/grad_btn.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

TAboutForm *AboutForm = nullptr;

namespace {
constexpr int BoxWidth = 400;
constexpr int BoxHeight = 325;
constexpr int LineHeight = 13;

// A plain-text label whose lines stand LineHeight pixels apart whatever the font's own spacing,
// so that the link lands on its line. Each line sits on the layouts' baseline, as the text of
// every other label does: its top margin (SetLabelFont) moves them all down alike.
class SpacedLinesLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setFont(font());
        painter.setPen(palette().color(QPalette::WindowText));
        const QRect area = contentsRect();
        const QStringList lines = text().split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i)
            painter.drawText(
                QRect(area.left(), area.top() + int(i) * LineHeight, area.width(), LineHeight),
                Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, lines[i]);
    }
};

// The box's seven lines of 13 pixels: the game's title and version, then the maker's notices;
// the link stands over the third, which is left empty for it.
QStringList aboutLines()
{
    return {QLatin1String(GameTitle) + QLatin1Char(' ') + QLatin1String(StakkoConfig::VersionText),
        TAboutForm::tr("Copyright \u00a9 Venmoor. All rights reserved."), QString(), QString(),
        //: The first of two lines of one sentence in the About box; each line must fit the box.
        QString(), TAboutForm::tr("Built on the classic game of falling"),
        //: The second line of the sentence.
        TAboutForm::tr("blocks that fill and clear whole rows.")};
}
} // namespace

TAboutForm::TAboutForm(QWidget *Owner, const QString &gamesPage)
    : QDialog(Owner), m_gamesPage(gamesPage)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(BoxWidth, BoxHeight);
    RegisterGameFonts();
    setFont(TahomaFont(10));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);

    Image1 = DialogLook::background(
        this, QStringLiteral("Image1"), QStringLiteral(":/pictures/about.png"));
    Image1->setAutoFillBackground(true);

    const QStringList lines = aboutLines();
    AboutLabel = new SpacedLinesLabel(this);
    AboutLabel->setObjectName(QStringLiteral("AboutLabel"));
    AboutLabel->setTextFormat(Qt::PlainText);
    SetLabelFont(AboutLabel, TahomaFont(11, true));
    DialogLook::setTextColour(AboutLabel, clWhite);
    AboutLabel->setText(lines.join(QLatin1Char('\n')));
    AboutLabel->setGeometry(24, 210, 229, int(lines.size()) * LineHeight);

    // The link stands over the third line of the text, which is left empty for it.
    QFont linkFont = TahomaFont(11, true, true);
    MailMeLabel = DialogLook::label(this, QStringLiteral("MailMeLabel"), {24, 237, 0, LineHeight},
        Qt::AlignLeft, linkFont, rgbColour(66, 107, 239), m_gamesPage.host());
    MailMeLabel->resize(
        MailMeLabel->fontMetrics().horizontalAdvance(MailMeLabel->text()), LineHeight);
    MailMeLabel->setCursor(Qt::PointingHandCursor);
    MailMeLabel->installEventFilter(this);

    AboutOKButton = new TGradBtn(tr("OK"), this);
    AboutOKButton->setObjectName(QStringLiteral("AboutOKButton"));
    AboutOKButton->setGeometry(304, 283, 75, 23);
    connect(AboutOKButton, &QPushButton::clicked, this, &TAboutForm::AboutOKButtonClick);
    AboutOKButton->setFocus();

    QScreen *screen = Owner ? Owner->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - BoxWidth) / 2, area.y() + (area.height() - BoxHeight) / 2);
    }
}

void TAboutForm::MailMeLabelClick()
{
    OpenGamesPage(m_gamesPage);
}

void TAboutForm::AboutOKButtonClick()
{
    close();
}

void TAboutForm::FormKeyDown(const std::uint16_t &Key, Qt::KeyboardModifiers)
{
    if (Key == VK_ESCAPE)
        close();
}

void TAboutForm::keyPressEvent(QKeyEvent *event)
{
    const std::uint16_t key = VirtualKeyFromQt(*event);
    if (key == VK_ESCAPE) {
        FormKeyDown(key, event->modifiers());
        return;
    }
    QDialog::keyPressEvent(event);
}

bool TAboutForm::eventFilter(QObject *watched, QEvent *event)
{
    // A click is a press and a release of the left button over the link.
    if (watched == MailMeLabel && event->type() == QEvent::MouseButtonRelease) {
        const auto mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton
            && MailMeLabel->rect().contains(mouse->position().toPoint()))
            MailMeLabelClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
