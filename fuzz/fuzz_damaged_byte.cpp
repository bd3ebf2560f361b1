// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: one damaged byte in a settings file of ten rows as the game saves it. The input's
// first four bytes choose the byte (its offset modulo the file's size) and the fifth its new
// value. No value may be lost without a word: apart from the one the damage touched, every value
// comes back after the save at the end, or the player is told and the backup holds the file; the
// saved file then loads whole, as it was saved.
#include "damaged_byte.h"
#include "fuzz_support.h"

#include <cstdint>

using namespace FuzzSupport;

namespace {
QByteArray &validFile()
{
    static QByteArray bytes;
    return bytes;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    setUp();
    SaveSettingsAndScores(DamagedByte::savedSettings(), DamagedByte::savedTable());
    validFile() = readFile(SettingsFilePath());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 5)
        return 0;
    QByteArray file = validFile();
    const quint32 offset = quint32(data[0]) | quint32(data[1]) << 8 | quint32(data[2]) << 16
        | quint32(data[3]) << 24;
    const qsizetype at = qsizetype(offset % quint32(file.size()));
    if (file[at] == char(data[4]))
        return 0;
    file[at] = char(data[4]);

    clearSettings();
    writeFile(SettingsFilePath(), file);
    const DamagedByte::Outcome outcome
        = DamagedByte::loadAndSave(file, DamagedByte::valueAt(validFile(), at));
    if (!outcome.failure.isEmpty())
        fail(qPrintable(outcome.failure));
    if (!outcome.lost.isEmpty()) {
        std::fprintf(stderr, "lost without a word: %s\n", qPrintable(outcome.lost.join(u' ')));
        fail("a value was lost without a word");
    }
    return 0;
}
