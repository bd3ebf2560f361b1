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
    // Qt orders byte strings this way: unsigned bytes from the start, then the longer one last.
    // (A version number's order would not do: it puts 3.100 after 3.57.)
    return candidate > current;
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
