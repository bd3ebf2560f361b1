// Wells written as ASCII pictures: one string per row, top row first, 'X' filled and '.' empty.
#pragma once

#include <QString>
#include <QStringList>

namespace WellPicture {
// Joins rows with '/' so that a picture fits on one line of a _data() table.
inline QStringList rows(const QString &picture)
{
    return picture.split(QLatin1Char('/'));
}
} // namespace WellPicture
