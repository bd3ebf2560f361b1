// SPDX-License-Identifier: GPL-3.0-or-later
// stakko_assetgen: makes the game's pictures, icons and sounds into a folder at build time.
// Usage: stakko_assetgen <output folder> <lettering font file> [<translation file>...]
#include "art.h"
#include "generator.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char **argv)
{
    // Lettering needs a font database, which needs a platform; none of it is ever shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Build machines often have no runtime folder; a private one keeps Qt from warning about it.
    QTemporaryDir runtimeDir;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtimeDir.isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr,
            "usage: %s <output folder> <lettering font file> [<translation file>...]\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    if (!Art::loadLetteringFont(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "cannot load the lettering font %s\n", argv[2]);
        return 1;
    }

    bool ok = true;
    ok &= Generator::makePiecePictures(out);
    QStringList translationFiles;
    for (int i = 3; i < argc; ++i)
        translationFiles << QString::fromLocal8Bit(argv[i]);
    ok &= Generator::makeSigns(out, translationFiles);
    ok &= Generator::makeDialogBackgrounds(out);
    ok &= Generator::makeAboutPicture(out);
    ok &= Generator::makeIcons(out);
    ok &= Generator::makeSounds(out);
    if (!ok) {
        std::fprintf(stderr, "could not write every asset into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
