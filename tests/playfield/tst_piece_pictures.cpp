// SPDX-License-Identifier: GPL-3.0-or-later
// The next-piece pictures among the resources against the pieces the playfield builds: each kind
// in play, at each picture size, shows exactly the cells of its box in the kind's colour, so a
// picture drawn from a drifted copy of a shape or a colour fails here.
#include "playfield/T_stakko.h"
#include "test_registry.h"

#include <QImage>
#include <QTest>
#include <algorithm>

class PiecePicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void matchTheGame_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("cell");
        for (int kind = 1; kind <= Catalogue::KindsInPlay; ++kind)
            for (int cell : {20, 25, 40})
                QTest::addRow("kind %d, cell %d", kind, cell) << kind << cell;
    }
    void matchTheGame()
    {
        QFETCH(int, kind);
        QFETCH(int, cell);
        TSTAKKO well(nullptr);
        well.MakeObj(kind);
        const TColor empty = well.BackGroundColor();
        int left = Catalogue::BoxSide, top = Catalogue::BoxSide, right = -1, bottom = -1;
        for (int i = 0; i < Catalogue::BoxSide; ++i) {
            for (int j = 0; j < Catalogue::BoxSide; ++j) {
                if (well.PieceCellAt(i, j) == empty)
                    continue;
                left = std::min(left, i);
                right = std::max(right, i);
                top = std::min(top, j);
                bottom = std::max(bottom, j);
            }
        }

        const QImage image = QImage(QStringLiteral(":/pieces/piece%1_%2.png").arg(kind).arg(cell))
                                 .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(image.size(), QSize((right - left + 1) * cell + 3, (bottom - top + 1) * cell + 3));
        const QRgb background = image.pixel(0, image.height() - 1);
        for (int i = left; i <= right; ++i) {
            for (int j = top; j <= bottom; ++j) {
                const QRgb centre = image.pixel(
                    1 + (i - left) * cell + cell / 2, 1 + (j - top) * cell + cell / 2);
                const TColor piece = well.PieceCellAt(i, j);
                QCOMPARE(fromQRgb(centre), piece == empty ? fromQRgb(background) : piece);
            }
        }
    }
};

STAKKO_TEST(PiecePicturesTest)
#include "tst_piece_pictures.moc"
