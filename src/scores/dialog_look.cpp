// SPDX-License-Identifier: GPL-3.0-or-later
// Shared construction of the high-score dialogs' widgets.
#include "scores/dialog_look.h"

#include "widgets/fonts.h"
#include "widgets/image.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>

namespace DialogLook {

// Gives the dialog a fixed size, a black background and a title bar, and centres it using the same
// width and height that were passed in.
void setUpDialog(
    QDialog *dialog, const QString &name, const QString &caption, int width, int height)
{
    dialog->setObjectName(name);
    dialog->setWindowTitle(caption);
    // CustomizeWindowHint keeps only the buttons listed here, so the title bar shows a system menu
    // and a close box but no minimise or maximise button.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog->setFixedSize(width, height);
    dialog->setFont(TahomaFont(11));
    QPalette colours = dialog->palette();
    colours.setColor(QPalette::Window, Qt::black);
    dialog->setPalette(colours);
    // Without auto-fill the black Window colour set in the palette would never be painted behind
    // the children.
    dialog->setAutoFillBackground(true);

    const QWidget *owner = dialog->parentWidget();
    // The dialog centres on its owner's screen, or on the primary screen when it has no owner;
    // with no screen at all it keeps its position.
    QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        // For example, a 1920 by 1040 available area at the origin and a 497 by 332 dialog give x
        // = 1423 / 2 = 711 and y = 708 / 2 = 354.
        dialog->move(
            area.x() + (area.width() - width) / 2, area.y() + (area.height() - height) / 2);
    }
}

void setTextColour(QLabel *label, TColor colour)
{
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, toQColor(colour));
    label->setPalette(colours);
}

QLabel *label(QWidget *parent, const QString &name, const QRect &box, Qt::Alignment alignment,
    const QFont &font, TColor colour, const QString &text)
{
    auto l = new QLabel(parent);
    l->setObjectName(name);
    // Plain text keeps player names from being read as rich text.
    l->setTextFormat(Qt::PlainText);
    // AlignTop is added to whatever horizontal alignment the caller gives, so every label starts
    // its text at the top of its box.
    l->setAlignment(alignment | Qt::AlignTop);
    SetLabelFont(l, font);
    l->setGeometry(box);
    setTextColour(l, colour);
    l->setText(text);
    return l;
}

namespace {
// A label showing a picture file at its screen's ratio, read again when painted on a screen of
// another ratio.
class ScreenPictureLabel : public QLabel
{
public:
    ScreenPictureLabel(const QString &resource, QWidget *parent) : QLabel(parent)
    {
        m_picture.setResource(resource);
        // Following once here means the label already has a picture before it is first painted.
        follow();
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        // The picture is checked before each paint, so a move to another screen is picked up
        // before drawing.
        follow();
        QLabel::paintEvent(event);
    }

private:
    void follow()
    {
        QPixmap picture;
        if (m_picture.follow(this, picture)) {
            // A null picture clears the label, leaving the dialog's black background visible.
            if (picture.isNull())
                clear();
            else
                setPixmap(picture);
        }
    }

    ScreenPictureCache m_picture;
};
} // namespace

QLabel *background(QWidget *parent, const QString &name, const QString &resource)
{
    auto image = new ScreenPictureLabel(resource, parent);
    image->setObjectName(name);
    // The label fills the parent at its size right now and is not resized afterwards.
    image->setGeometry(0, 0, parent->width(), parent->height());
    image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return image;
}

} // namespace DialogLook
