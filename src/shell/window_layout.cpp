// SPDX-License-Identifier: GPL-3.0-or-later
// TMainForm: the window's layout, built in the first run's size from the table of sizes and the
// tables of headings and signs (window_layout.h), component by component in the stored layout's
// order, which is also their order on top of each other.
#include "shell/main_form.h"

#include "core/game_title.h"
#include "desktop/translations.h"
#include "playfield/T_stakko.h"
#include "services/net/http_client.h"
#include "shell/window_layout.h"
#include "shell/window_sizes.h"
#include "widgets/es_gradient.h"
#include "widgets/fonts.h"
#include "widgets/image.h"
#include "widgets/shape.h"
#include "widgets/value_label.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QTimer>

namespace {
const SizeLayout &FirstLayout = SizeLayouts[FirstRunSize];
const QColor Silver(192, 192, 192);
const QColor SideBarGrey(128, 128, 128);

void styleLabel(QLabel *label, const char *name, const QRect &geometry, bool valueStyle)
{
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    SetLabelFont(label, TahomaFont(13, true));
    label->setAlignment((valueStyle ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, valueStyle ? QColor(Qt::white) : Silver);
    label->setPalette(palette);
    label->setFocusPolicy(Qt::NoFocus);
}

QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    styleLabel(label, name, geometry, false);
    return label;
}

// A number in value style, read by assistive technology under its heading's caption.
ValueLabel *makeValueLabel(QWidget *parent, const char *name, const QRect &geometry,
    const QLabel *heading, const QString &description)
{
    auto *label = new ValueLabel(heading->text(), description, QStringLiteral("0"), parent);
    styleLabel(label, name, geometry, true);
    return label;
}

// Whether a heading shows its English word: the layout of today, box and alignment as they are.
bool showsEnglish(const QLabel *heading, const char *english)
{
    return heading->text() == QLatin1String(english);
}

// The side bars along the client area's edges.
void placeSideBars(TMainForm &form)
{
    const QSize client = form.ClientArea->size();
    form.EsGradientLeft->setGeometry(0, 0, SideBarWidth, client.height());
    form.EsGradientRight->setGeometry(
        client.width() - SideBarWidth, 0, SideBarWidth, client.height());
}

TImage *makePicture(QWidget *parent, const QString &name, const QString &resource,
    LayoutPoint place, const QString &accessibleName, const QString &description)
{
    auto *image = new TImage(parent);
    image->setObjectName(name);
    image->setAccessibleName(accessibleName);
    image->setAccessibleDescription(description);
    image->setPictureFile(resource);
    image->move(toQPoint(place));
    image->hide();
    return image;
}
} // namespace

void PlaceHeading(QLabel *heading, const HeadingRow &row, const SizeLayout &layout)
{
    if (showsEnglish(heading, row.caption)) {
        heading->setGeometry(layout.*row.left, row.top, row.width, HeadingHeight);
        heading->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    } else {
        heading->setGeometry(layout.valueLeft, row.top, ValueSize.width, HeadingHeight);
        heading->setAlignment(Qt::AlignRight | Qt::AlignTop);
    }
}

void PlaceNextHeading(QLabel *heading, const SizeLayout &layout)
{
    if (showsEnglish(heading, NextCaption)) {
        heading->setGeometry(layout.next.x, layout.next.y, NextWidth, HeadingHeight);
        heading->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    } else {
        // Centred on the English box's centre: left edges NextWidth / 2 and the column's
        // half apart (rounded alike, so the centres meet to the half pixel).
        const int left = layout.next.x + NextWidth / 2 - ValueSize.width / 2;
        heading->setGeometry(left, layout.next.y, ValueSize.width, HeadingHeight);
        heading->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
}

QString SignResource(const SignRow &row, const QString &language)
{
    const QString english = QString::fromLatin1(row.resource);
    if (language.isEmpty())
        return english;
    QString translated = english;
    translated.insert(english.lastIndexOf(u'.'), u'_' + language);
    return QFile::exists(translated) ? translated : english;
}

void TMainForm::wearIcon()
{
    // The sizes a window manager and a panel ask of the window itself; larger ones come from the
    // desktop entry's icon in the icon theme.
    if (testAttribute(Qt::WA_SetWindowIcon))
        return;
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/icons/mainicon_%1.png").arg(size), QSize(size, size));
    setWindowIcon(icon);
}

int TMainForm::clientHeight() const
{
    return ClientArea->height();
}

void TMainForm::placeInSize(const SizeLayout &layout)
{
    ClientArea->setFixedSize(toQSize(layout.client));
    placeSideBars(*this);
    this->layout()->activate();

    // The playfield repaints its grid at the new cell size; the falling piece is no cell of the
    // grid, so it is drawn again at once rather than at its next move (never, while paused). The
    // frame follows.
    STAKKO->SET_SQUARE_DIM(layout.cell);
    if (FGameOver != GameStopped)
        STAKKO->DISEGNA_PEZZO(STAKKO->PieceX(), STAKKO->PieceY(), true);
    StakkoShape->resize(toQSize(layout.frame));

    for (const HeadingRow &row : Headings)
        PlaceHeading(this->*row.heading, row, layout);
    for (const HeadingRow &row : Headings) {
        QLabel *value = this->*row.value;
        value->move(layout.valueLeft, value->y());
    }
    PlaceNextHeading(NextLabel, layout);
    for (const SignRow &row : Signs)
        (this->*row.sign)->move(toQPoint(layout.*row.place));
}

bool TMainForm::keepsNextPiecePicture() const
{
    return FNoPreview == 0 && FGameOver != GameStopped;
}

void TMainForm::buildLayout()
{
    setWindowTitle(QString::fromLatin1(GameTitle));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(TahomaFont(11));
    setFocusPolicy(Qt::StrongFocus);

    ClientArea = new QWidget(this);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    ClientArea->setFixedSize(toQSize(FirstLayout.client));
    ClientArea->setAutoFillBackground(true);
    QPalette palette = ClientArea->palette();
    palette.setColor(QPalette::Window, Qt::black);
    ClientArea->setPalette(palette);
    ClientArea->setFocusPolicy(Qt::NoFocus);
    setCentralWidget(ClientArea);

    buildWell();
    buildSideBars();
    buildLabels();
    buildPictures();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TMainForm::Timer1Timer);
    Timer1->start();

    HTTPUpdate = new HttpClient(this);
    HTTPUpdate->setObjectName(QStringLiteral("HTTPUpdate"));
}

void TMainForm::buildWell()
{
    StakkoShape = new TShape(ClientArea);
    StakkoShape->setObjectName(QStringLiteral("StakkoShape"));
    StakkoShape->setGeometry(QRect(toQPoint(FramePlace), toQSize(FirstLayout.frame)));
    StakkoShape->setBrush(Qt::black);
    StakkoShape->setPen(Silver, 2);

    // The playfield as the stored layout sets it, property by property in published order.
    STAKKO = new TSTAKKO(ClientArea);
    STAKKO->setObjectName(QStringLiteral("STAKKO"));
    STAKKO->move(toQPoint(PlayfieldPlace));
    STAKKO->NOT_PIECE_COUNT(0);
    STAKKO->SET_NEXT_PIECE(1);
    STAKKO->NOT_DELETED_COUNT(0);
    STAKKO->SET_BK_COLOR(clBlack);
    STAKKO->SET_SCREEN(0);
    STAKKO->SET_SQUARE_DIM(FirstLayout.cell);
    STAKKO->SET_SIL(true);
    STAKKO->SET_SFC(true);
    STAKKO->SET_SNP(false);
    STAKKO->SET_N_TYPE(8);
    STAKKO->SET_P_SIZE(20);
    STAKKO->SET_CAPTION(tr("Preview"));
    STAKKO->SET_BLOCK_TYPE(btButton);
}

void TMainForm::buildSideBars()
{
    EsGradientLeft = new TEsGradient(ClientArea);
    EsGradientLeft->setObjectName(QStringLiteral("EsGradientLeft"));
    EsGradientLeft->setGradient(TEsGradient::Direction::Horizontal, SideBarGrey, Qt::black, 128);
    EsGradientRight = new TEsGradient(ClientArea);
    EsGradientRight->setObjectName(QStringLiteral("EsGradientRight"));
    EsGradientRight->setGradient(TEsGradient::Direction::Horizontal, Qt::black, SideBarGrey, 128);
    placeSideBars(*this);
}

void TMainForm::buildLabels()
{
    for (const HeadingRow &row : Headings) {
        QLabel *heading = makeLabel(ClientArea, row.headingName, tr(row.caption),
            {FirstLayout.*row.left, row.top, row.width, HeadingHeight});
        PlaceHeading(heading, row, FirstLayout);
        this->*row.heading = heading;
        this->*row.value = makeValueLabel(ClientArea, row.valueName,
            {{FirstLayout.valueLeft, row.top + ValueDrop}, toQSize(ValueSize)}, heading,
            tr(row.description));
    }
    NextLabel = makeLabel(ClientArea, "NextLabel", tr(NextCaption),
        {toQPoint(FirstLayout.next), QSize(NextWidth, HeadingHeight)});
    PlaceNextHeading(NextLabel, FirstLayout);
}

void TMainForm::buildPictures()
{
    m_pictures->build(ClientArea);

    for (const SignRow &row : Signs) {
        TImage *sign = makePicture(ClientArea, QString::fromLatin1(row.name),
            SignResource(row, GameLanguage()), FirstLayout.*row.place, tr(row.accessibleName),
            tr(row.description));
        sign->resize(toQSize(row.size));
        this->*row.sign = sign;
    }
}
