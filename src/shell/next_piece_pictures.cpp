// SPDX-License-Identifier: GPL-3.0-or-later
// The next-piece pictures (NextPiecePictures): made for every size, decoded per size when it is
// first in use, and shown one at a time.
#include "shell/next_piece_pictures.h"

#include "shell/window_sizes.h"
#include "widgets/image.h"

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>

namespace {
// The next-piece pictures' names for assistive technology, kinds 1 to 7. The letters that name
// pieces by their shape are the same in every language.
const char *const KindNames[Catalogue::KindsInPlay] = {
    //: The piece of 2 by 2 cells, as a screen reader names the next piece.
    QT_TRANSLATE_NOOP("TMainForm", "square"), "L", "J",
    //: The piece of four cells in a row, as a screen reader names the next piece.
    QT_TRANSLATE_NOOP("TMainForm", "bar"), "Z", "S", "T"};

QString pictureResource(int kind, SizeMode size)
{
    return QStringLiteral(":/pieces/piece%1_%2.png").arg(kind + 1).arg(SizeLayouts[size].cell);
}
} // namespace

void NextPiecePictures::build(QWidget *parent)
{
    // Assistive technology names the next piece by its kind.
    const QString description
        = QCoreApplication::translate("TMainForm", "The piece that falls after the current one");
    for (int k = 0; k < Catalogue::KindsInPlay; ++k) {
        const QString kind = QString::number(k + 1);
        //: A screen reader's name of the next-piece picture; %1 is the piece's name.
        const QString next = QCoreApplication::translate("TMainForm", "Next: %1")
                                 .arg(QCoreApplication::translate("TMainForm", KindNames[k]));
        for (SizeMode size : AllSizes) {
            const SizeLayout &layout = SizeLayouts[size];
            auto *image = new TImage(parent);
            image->setObjectName(
                QStringLiteral("PImage") + kind + QLatin1String(layout.pictureSuffix));
            image->setAccessibleName(next);
            image->setAccessibleDescription(description);
            image->resize(QImageReader(pictureResource(k, size)).size());
            image->move(toQPoint(layout.pictures[std::size_t(k)]));
            image->hide();
            m_sets[std::size_t(size)][std::size_t(k)] = image;
        }
    }
}

void NextPiecePictures::decode(SizeMode size)
{
    if (m_decoded[std::size_t(size)])
        return;
    m_decoded[std::size_t(size)] = true;
    for (int k = 0; k < Catalogue::KindsInPlay; ++k)
        // At the screen's pixel ratio: a screen of more pixels reads the pictures made for it.
        m_sets[std::size_t(size)][std::size_t(k)]->setPictureFile(pictureResource(k, size));
}

void NextPiecePictures::show(int kind)
{
    hide();
    m_kind = kind;
    m_onShow = kind >= 0 && kind < int(m_inUse.size()) && m_inUse[std::size_t(kind)];
    if (m_onShow)
        m_inUse[std::size_t(kind)]->show();
}

void NextPiecePictures::hide()
{
    if (m_onShow)
        m_inUse[std::size_t(m_kind)]->hide();
    m_onShow = false;
}

void NextPiecePictures::useSize(SizeMode size, bool keepShowing)
{
    const bool showAgain = m_onShow && keepShowing;
    hide();
    decode(size);
    m_inUse = set(size);
    if (showAgain)
        show(m_kind);
}
