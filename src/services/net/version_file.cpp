// SPDX-License-Identifier: GPL-3.0-or-later
// Line split and version comparison of the update check.
#include "services/net/version_file.h"

QList<QByteArray> SplitVersionFileLines(QByteArrayView text, qsizetype maxLines)
{
    QList<QByteArray> lines;
    const char *p = text.data();
    const char *const end = p + text.size();
    while (p != end && *p != '\0' && lines.size() != maxLines) {
        const char *start = p;
        while (p != end && *p != '\0' && *p != '\n' && *p != '\r')
            ++p;
        lines.append(QByteArray(start, p - start));
        if (p != end && *p == '\r')
            ++p;
        if (p != end && *p == '\n')
            ++p;
    }
    return lines;
}

bool IsNewerVersion(QByteArrayView candidate, QByteArrayView current)
{
    const qsizetype common = qMin(candidate.size(), current.size());
    for (qsizetype i = 0; i < common; ++i) {
        const auto a = static_cast<unsigned char>(candidate[i]);
        const auto b = static_cast<unsigned char>(current[i]);
        if (a != b)
            return a > b;
    }
    return candidate.size() > current.size();
}

UpdateOutcome OutcomeOfVersionFile(QByteArrayView body, QByteArrayView currentVersion)
{
    const QList<QByteArray> lines = SplitVersionFileLines(body, VersionLineIndex + 1);
    if (lines.isEmpty())
        return UpdateOutcome::UpToDate;
    if (lines.size() <= VersionLineIndex)
        return UpdateOutcome::Failure;
    return IsNewerVersion(lines[VersionLineIndex], currentVersion) ? UpdateOutcome::UpdateAvailable
                                                                   : UpdateOutcome::UpToDate;
}
