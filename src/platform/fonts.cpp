// Font registration and lookup.
#include "fonts.h"

#include <QFile>
#include <QFontDatabase>

void RegisterGameFonts()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    for (const char *path :
        {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
        if (QFile::exists(QString::fromLatin1(path)))
            QFontDatabase::addApplicationFont(QString::fromLatin1(path));
}

QFont TahomaFont(int pixelSize, bool bold, bool underline)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}
