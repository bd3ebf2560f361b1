// SPDX-License-Identifier: GPL-3.0-or-later
// The "Game Over" and "Paused" signs: silver letters with dark grey edges on white. The game
// drops every pixel of the background colour, so the letters' outer edge is hard (no pixel
// blends into the white) and only the step from edge to face is smoothed.
#include "art.h"
#include "generator.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QXmlStreamReader>
#include <algorithm>
#include <cstdio>

namespace Generator {

namespace {
const QColor silver(192, 192, 192);
const QColor edgeGrey(72, 72, 72);

// Lays the lines out one under the other at one common size, centred in the picture.
QPainterPath stackedLines(const QStringList &lines, QSize size, double margin, double gap)
{
    QList<QPainterPath> paths;
    double widest = 0, tallest = 0;
    for (const QString &line : lines) {
        paths.append(Art::textPath(line, 100));
        widest = std::max(widest, paths.last().boundingRect().width());
        tallest = std::max(tallest, paths.last().boundingRect().height());
    }
    const double rows = double(lines.size());
    const double scale = std::min((size.width() - 2 * margin) / widest,
        (size.height() - 2 * margin - gap * (rows - 1)) / (tallest * rows));
    const double blockHeight = tallest * scale * rows + gap * (rows - 1);
    double top = (size.height() - blockHeight) / 2;
    QPainterPath all;
    for (const QPainterPath &path : paths) {
        const QRectF b = path.boundingRect();
        QTransform t;
        t.translate(size.width() / 2.0, top + tallest * scale / 2);
        t.scale(scale, scale);
        t.translate(-b.center().x(), -(b.top() + tallest / 2));
        all.addPath(t.map(path));
        top += tallest * scale + gap;
    }
    return all;
}

// How each sign looks at scale 1: its English words (the text the game translates for its
// name), its size and lines, the margin round the letters, the gap between lines and the edge.
struct SignLook
{
    const char *file;
    const char *words;
    int lines; // the words are laid out on up to this many lines
    QSize size;
    double margin, gap, edge;
};

const SignLook looks[] = {
    {"over", "Game Over", 2, QSize(67, 42), 2.5, 3, 1.2},
    {"pause", "Paused", 1, QSize(86, 18), 2, 0, 1.2},
};

// The words on as many lines as the sign has: one line, or two split at the space that makes
// the longer line shortest.
QStringList signLines(const QString &words, int lines)
{
    if (lines < 2 || !words.contains(u' '))
        return {words};
    qsizetype best = -1;
    for (qsizetype i = words.indexOf(u' '); i >= 0; i = words.indexOf(u' ', i + 1))
        if (best < 0 || std::max(i, words.size() - i - 1) < std::max(best, words.size() - best - 1))
            best = i;
    return {words.left(best), words.mid(best + 1)};
}

QImage sign(const QStringList &lines, QSize size, double margin, double gap, double edge)
{
    const QPainterPath letters = stackedLines(lines, size, margin, gap);

    QImage outline(size, QImage::Format_ARGB32);
    outline.fill(Qt::transparent);
    {
        QPainter p(&outline);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(Qt::black, 2 * edge, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::black);
        p.drawPath(letters);
    }

    QImage face(size, QImage::Format_RGB32);
    face.fill(edgeGrey);
    {
        QPainter p(&face);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.fillPath(letters, silver);
    }

    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(
                x, y, qAlpha(outline.pixel(x, y)) ? face.pixel(x, y) : qRgb(255, 255, 255));
    return image;
}

// The translations of the signs' words in a translation file, in the context whose texts name
// the signs for assistive technology; a sign with no translation keeps its English words.
QHash<QString, QString> translatedWords(const QString &tsFile, bool &ok)
{
    QHash<QString, QString> words;
    QFile file(tsFile);
    ok = file.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(&file);
    QString context, source;
    while (ok && !xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"source")
            source = xml.readElementText();
        else if (xml.name() == u"translation" && context == u"TMainForm") {
            const QString text = xml.readElementText().simplified();
            if (!text.isEmpty())
                words.insert(source, text);
        }
    }
    ok = ok && !xml.hasError();
    return words;
}
} // namespace

QImage signPicture(const QString &file, const QString &words, double scale)
{
    for (const SignLook &look : looks)
        if (file == QLatin1String(look.file))
            return sign(signLines(words, look.lines), look.size * scale, look.margin * scale,
                look.gap * scale, look.edge * scale);
    return {};
}

bool makeSigns(const QDir &out, const QStringList &translationFiles)
{
    out.mkpath(QStringLiteral("pictures"));
    bool ok = true;
    // Each sign at every ratio the pictures are made for (over.png, over@2x.png), then each
    // language's, named after its translation file: stakko_de.ts gives over_de.png.
    for (int ratio : Art::PictureRatios)
        for (const SignLook &look : looks) {
            const QString file = QLatin1String(look.file);
            const QString english = QLatin1String(look.words);
            ok &= Art::savePng(signPicture(file, english, ratio),
                out.filePath(Art::ratioFile(QStringLiteral("pictures/%1").arg(file), ratio)));
        }
    for (const QString &tsFile : translationFiles) {
        bool read = false;
        const QHash<QString, QString> words = translatedWords(tsFile, read);
        const QString language = QFileInfo(tsFile).completeBaseName().section(u'_', 1);
        if (!read || language.isEmpty()) {
            std::fprintf(stderr, "cannot read the translation file %s\n", qPrintable(tsFile));
            ok = false;
            continue;
        }
        for (int ratio : Art::PictureRatios)
            for (const SignLook &look : looks) {
                const QString file = QLatin1String(look.file);
                const QString english = QLatin1String(look.words);
                ok &= Art::savePng(signPicture(file, words.value(english, english), ratio),
                    out.filePath(Art::ratioFile(
                        QStringLiteral("pictures/%1_%2").arg(file, language), ratio)));
            }
    }
    return ok;
}

} // namespace Generator
