// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any bytes as the update check's reply. The line splitter and the version
// comparison are checked against their stated rules: lines hold no line end and no NUL and give
// back the text up to its first NUL; the comparison is the unsigned byte order; the outcome
// follows from the two.
#include "core/stakko_config.h"
#include "services/net/version_file.h"

#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

// -1, 0 or 1 as a sorts before, with or after b, bytes unsigned, a prefix first.
int byteOrder(QByteArrayView a, QByteArrayView b)
{
    const qsizetype common = qMin(a.size(), b.size());
    const int c = common ? std::memcmp(a.data(), b.data(), std::size_t(common)) : 0;
    if (c != 0)
        return c < 0 ? -1 : 1;
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView text(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<QByteArray> lines = SplitVersionFileLines(text);

    const qsizetype nul = text.indexOf('\0');
    QByteArray expected = text.first(nul < 0 ? text.size() : nul).toByteArray();
    expected.replace("\r\n", "\n").replace('\r', '\n');
    if (lines.isEmpty() != expected.isEmpty())
        fail("lines found in an empty text, or none in a text");
    if (expected.endsWith('\n'))
        expected.chop(1);
    QByteArray joined;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray &line = lines[i];
        if (line.contains('\n') || line.contains('\r') || line.contains('\0'))
            fail("a line holds a line end or a NUL");
        joined += (i ? "\n" : "") + line;
    }
    if (joined != expected)
        fail("the lines do not give back the text");

    // The comparison, on the two halves of the input and on the version line.
    const QByteArrayView first = text.first(text.size() / 2);
    const QByteArrayView second = text.sliced(text.size() / 2);
    const bool newer = IsNewerVersion(first, second);
    if (newer != (byteOrder(first, second) > 0))
        fail("the comparison is not the byte order");
    if (newer && IsNewerVersion(second, first))
        fail("each of two versions is newer than the other");
    if (IsNewerVersion(first, first))
        fail("a version is newer than itself");

    const QByteArrayView current(StakkoConfig::VersionText);
    const UpdateOutcome outcome = OutcomeOfVersionFile(text, current);
    const UpdateOutcome stated = lines.isEmpty()          ? UpdateOutcome::UpToDate
        : lines.size() <= VersionLineIndex                ? UpdateOutcome::Failure
        : byteOrder(lines[VersionLineIndex], current) > 0 ? UpdateOutcome::UpdateAvailable
                                                          : UpdateOutcome::UpToDate;
    if (outcome != stated)
        fail("the outcome does not follow from the lines and the comparison");
    return 0;
}
