// SPDX-License-Identifier: GPL-3.0-or-later
// The game's pictures, icons and sounds as the program finds them among its resources. This
// executable only links stakko_assets and never calls Q_INIT_RESOURCE, so every check here also
// shows that linking is enough to register them.
#include "core/piece_catalogue.h"
#include "test_registry.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QTest>
#include <QtEndian>
#include <cmath>

namespace {
bool isGrey(QRgb c)
{
    return qRed(c) == qGreen(c) && qGreen(c) == qBlue(c);
}

// Hue in degrees of a saturated pixel, or -1 for greys and dark pixels.
int hueOf(QRgb c)
{
    const QColor colour = QColor::fromRgb(c);
    return colour.hsvSaturation() > 100 && colour.value() > 100 ? colour.hsvHue() : -1;
}
} // namespace

class AssetsTest : public QObject
{
    Q_OBJECT

private slots:
    // Every next-piece picture: its size from the kind's cells, its background where the cells
    // are not (bottom-left included, as the game keys transparency on it), and cells in the
    // kind's colour with darker edges, none of whose pixels is the background colour.
    void piecePictures_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QRgb>("colour");
        QTest::addColumn<QRgb>("background");
        struct Kind
        {
            QStringList cells;
            QRgb colour;
        };
        const QRgb white = qRgb(255, 255, 255);
        const Kind kinds[] = {
            {{"##", "##"}, qRgb(0x00, 0xAF, 0xAF)},
            {{"#.", "#.", "##"}, qRgb(0xAF, 0xAF, 0x09)},
            {{".#", ".#", "##"}, qRgb(0xAF, 0x00, 0xAF)},
            {{"#", "#", "#", "#"}, qRgb(0xAF, 0x00, 0x00)},
            {{"##.", ".##"}, qRgb(0x00, 0xAF, 0x00)},
            {{".##", "##."}, qRgb(0x00, 0x00, 0xAF)},
            {{".#.", "###"}, qRgb(0xAF, 0xAF, 0xAF)},
        };
        for (int kind = 1; kind <= Catalogue::KindsInPlay; ++kind)
            for (int cell : {20, 25, 40})
                QTest::addRow("kind %d, cell %d", kind, cell)
                    << kind << cell << kinds[kind - 1].cells << kinds[kind - 1].colour
                    << (kind == 7 ? qRgb(255, 0, 255) : white);
    }

    void piecePictures()
    {
        QFETCH(int, kind);
        QFETCH(int, cell);
        QFETCH(QStringList, cells);
        QFETCH(QRgb, colour);
        QFETCH(QRgb, background);
        const QImage image(QStringLiteral(":/pieces/piece%1_%2.png").arg(kind).arg(cell));
        const int columns = int(cells.first().size()), rows = int(cells.size());
        QCOMPARE(image.size(), QSize(columns * cell + 3, rows * cell + 3));
        QCOMPARE(image.pixel(0, image.height() - 1), background);

        auto occupied = [&](int x, int y) {
            // A cell's square includes the frame lines it shares with its neighbours.
            for (int r = 0; r < rows; ++r)
                for (int c = 0; c < columns; ++c)
                    if (cells[r][c] == QLatin1Char('#') && x >= 1 + c * cell
                        && x <= 1 + (c + 1) * cell && y >= 1 + r * cell && y <= 1 + (r + 1) * cell)
                        return true;
            return false;
        };
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (occupied(x, y) == (image.pixel(x, y) == background))
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));

        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < columns; ++c) {
                if (cells[r][c] != QLatin1Char('#'))
                    continue;
                QCOMPARE(image.pixel(1 + c * cell + cell / 2, 1 + r * cell + cell / 2), colour);
                const QRgb edge = image.pixel(1 + c * cell, 1 + r * cell + cell / 2);
                QVERIFY(qRed(edge) <= qRed(colour) && qGreen(edge) <= qGreen(colour)
                    && qBlue(edge) <= qBlue(colour) && edge != colour);
            }
        }
    }

    // The signs: grey letters no lighter than silver on white, with a dark edge wherever a
    // letter meets the background, so no light fringe shows once the white is left out.
    void signs_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("lines");
        QTest::newRow("game over") << ":/pictures/over.png" << QSize(67, 42) << 2;
        QTest::newRow("paused") << ":/pictures/pause.png" << QSize(86, 18) << 1;
    }

    void signs()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(int, lines);
        const QImage image(path);
        QCOMPARE(image.size(), size);
        const QRgb white = qRgb(255, 255, 255);
        QCOMPARE(image.pixel(0, size.height() - 1), white);

        bool silver = false;
        QList<int> letterPixelsPerLine(lines, 0);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                if (c == white)
                    continue;
                QVERIFY2(
                    isGrey(c) && qRed(c) <= 192, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                silver |= c == qRgb(192, 192, 192);
                ++letterPixelsPerLine[y * lines / size.height()];
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint n = QPoint(x, y) + d;
                    if (image.rect().contains(n) && image.pixel(n) == white)
                        QVERIFY2(qRed(c) <= 112, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
                }
            }
        }
        QVERIFY(silver);
        for (int count : letterPixelsPerLine)
            QVERIFY(count > size.width() * size.height() / lines / 5);
    }

    // Backgrounds of the two score dialogs: 256 colours, and dark everywhere so that white,
    // yellow and silver text reads over them.
    void dialogBackgrounds_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::newRow("high scores") << ":/pictures/highscores.png" << QSize(497, 332);
        QTest::newRow("new score") << ":/pictures/newscore.png" << QSize(381, 107);
    }

    void dialogBackgrounds()
    {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        const QImage image(path);
        QCOMPARE(image.size(), size);
        QCOMPARE(image.format(), QImage::Format_Indexed8);
        QVERIFY(image.colorCount() <= 256);
        double sum = 0;
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width(); ++x) {
                const int lightness = QColor::fromRgb(image.pixel(x, y)).lightness();
                QVERIFY(lightness <= 100);
                sum += lightness;
            }
        }
        QVERIFY(sum / (size.width() * size.height()) < 40);
    }

    // The About picture leaves black room for the text and the OK button drawn over it, and
    // has a blue frame line just inside each edge.
    void aboutPicture()
    {
        const QImage image(QStringLiteral(":/pictures/about.png"));
        QCOMPARE(image.size(), QSize(400, 325));
        for (const QRect &clear : {QRect(24, 210, 229, 91), QRect(304, 283, 75, 23)})
            for (int y = clear.top(); y <= clear.bottom(); ++y)
                for (int x = clear.left(); x <= clear.right(); ++x)
                    QCOMPARE(image.pixel(x, y), qRgb(0, 0, 0));

        auto blue = [](QRgb c) {
            return qBlue(c) > 120 && qBlue(c) > 2 * qRed(c) && qBlue(c) > 2 * qGreen(c);
        };
        const QList<QList<QPoint>> edges = {
            {QPoint(200, 0), QPoint(0, 1)}, // top
            {QPoint(200, 324), QPoint(0, -1)}, // bottom
            {QPoint(0, 160), QPoint(1, 0)}, // left
            {QPoint(399, 160), QPoint(-1, 0)}, // right
        };
        for (const auto &edge : edges) {
            QVERIFY(!blue(image.pixel(edge[0])));
            bool found = false;
            for (int step = 1; step <= 6; ++step)
                found |= blue(image.pixel(edge[0] + step * edge[1]));
            QVERIFY(found);
        }
    }

    // The program icon and the tray picture at each size: three pieces, yellow, magenta and
    // green, on a transparent ground, with hard edges (every pixel opaque or clear) so that they
    // stay crisp.
    void icons_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("size");
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
            QTest::addRow("main icon %d", size)
                << QStringLiteral(":/icons/mainicon_%1.png").arg(size) << size;
        for (int size : {16, 22, 24, 32, 44, 48})
            QTest::addRow("tray picture %d", size)
                << QStringLiteral(":/icons/tray_%1.png").arg(size) << size;
    }

    void icons()
    {
        QFETCH(QString, path);
        QFETCH(int, size);
        const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(size, size));
        bool transparent = false, partial = false, yellow = false, magenta = false, green = false;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const QRgb c = image.pixel(x, y);
                transparent |= qAlpha(c) == 0;
                partial |= qAlpha(c) > 0 && qAlpha(c) < 255;
                if (qAlpha(c) < 255)
                    continue;
                const int hue = hueOf(c);
                yellow |= hue >= 40 && hue <= 60;
                green |= hue >= 100 && hue <= 140;
                magenta |= hue >= 290 && hue <= 320;
            }
        }
        QVERIFY(transparent);
        QVERIFY(!partial);
        QVERIFY(yellow);
        QVERIFY(magenta);
        QVERIFY(green);
    }

    // Each picture's sharper file for screens of twice the pixels: exactly twice each side, with
    // the same background colour in the bottom-left pixel (the game keys transparency on it),
    // the same drawing (most 2 x 2 blocks hold their 1x pixel's colour; the rest are edges of
    // the lettering, drawn finer) and the see-through area as large.
    void sharperPictures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("keyed");
        for (const char *name : {"over", "pause"})
            QTest::addRow("%s", name) << QStringLiteral(":/pictures/%1.png").arg(name) << true;
        for (const char *name : {"highscores", "newscore", "about"})
            QTest::addRow("%s", name) << QStringLiteral(":/pictures/%1.png").arg(name) << false;
        for (int kind = 1; kind <= 7; ++kind)
            for (int cell : {20, 25, 40})
                QTest::addRow("kind %d, cell %d", kind, cell)
                    << QStringLiteral(":/pieces/piece%1_%2.png").arg(kind).arg(cell) << true;
    }

    void sharperPictures()
    {
        QFETCH(QString, path);
        QFETCH(bool, keyed);
        const QImage one = QImage(path).convertToFormat(QImage::Format_RGB32);
        const QImage two = QImage(QString(path).replace(".png", "@2x.png"))
                               .convertToFormat(QImage::Format_RGB32);
        QVERIFY(!one.isNull());
        QCOMPARE(two.size(), one.size() * 2);
        QCOMPARE(two.pixel(0, two.height() - 1), one.pixel(0, one.height() - 1));
        const QRgb key = one.pixel(0, one.height() - 1);
        int same = 0, keys = 0, keysTwo = 0;
        for (int y = 0; y < one.height(); ++y) {
            for (int x = 0; x < one.width(); ++x) {
                const QRgb c = one.pixel(x, y);
                bool found = false;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx) {
                        found |= two.pixel(2 * x + dx, 2 * y + dy) == c;
                        keysTwo += two.pixel(2 * x + dx, 2 * y + dy) == key;
                    }
                same += found;
                keys += c == key;
            }
        }
        QVERIFY2(same >= one.width() * one.height() * 7 / 10,
            qPrintable(QStringLiteral("%1 of %2 pixels drawn alike")
                           .arg(same)
                           .arg(one.width() * one.height())));
        if (keyed) // the see-through area about as large, four screen pixels to each
            QVERIFY(std::abs(keysTwo - 4 * keys) <= keys / 10 + 8);
    }

    // The cues: PCM WAV, mono, 22 050 samples per second, 8 bits, of their set lengths; loud
    // enough to hear, never at the limits of the range, and ending in silence.
    void sounds_data()
    {
        QTest::addColumn<QString>("cue");
        QTest::addColumn<double>("seconds");
        QTest::newRow("landing") << "SND_DOWN" << 0.50;
        QTest::newRow("rows cleared") << "SND_LINE" << 0.99;
        QTest::newRow("high score") << "SND_SCORE" << 1.40;
    }

    void sounds()
    {
        QFETCH(QString, cue);
        QFETCH(double, seconds);
        QFile file(QStringLiteral(":/sounds/%1.wav").arg(cue));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray wav = file.readAll();
        QVERIFY(wav.size() > 44);
        const char *d = wav.constData();
        auto u16 = [d](int at) { return qFromLittleEndian<quint16>(d + at); };
        auto u32 = [d](int at) { return qFromLittleEndian<quint32>(d + at); };
        QCOMPARE(wav.left(4), QByteArray("RIFF"));
        QCOMPARE(u32(4), quint32(wav.size() - 8));
        QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
        QCOMPARE(u32(16), 16u);
        QCOMPARE(u16(20), 1); // PCM
        QCOMPARE(u16(22), 1); // mono
        QCOMPARE(u32(24), 22050u);
        QCOMPARE(u32(28), 22050u);
        QCOMPARE(u16(32), 1);
        QCOMPARE(u16(34), 8);
        QCOMPARE(wav.mid(36, 4), QByteArray("data"));
        const quint32 samples = u32(40);
        QCOMPARE(samples, quint32(std::lround(seconds * 22050)));
        QCOMPARE(quint32(wav.size()), 44 + samples + (samples & 1));

        int low = 255, high = 0;
        for (quint32 i = 0; i < samples; ++i) {
            const int s = quint8(d[44 + i]);
            low = std::min(low, s);
            high = std::max(high, s);
        }
        QVERIFY2(low > 0 && high < 255, "clipped");
        QVERIFY2(high - low >= 128, "too quiet");
        QVERIFY(std::abs(quint8(d[44 + samples - 1]) - 128) <= 2);
    }
};

STAKKO_TEST(AssetsTest)
#include "tst_assets.moc"
