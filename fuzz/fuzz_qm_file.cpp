// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any bytes as a translation file. What the check lets through, Qt's translator
// loads from bytes that end where an unreadable page starts, and every text the file's own
// messages name is looked up in it, with and without its context and comment: a table or an
// offset that leads outside the file faults.
#include "desktop/qm_file.h"

#include <QTranslator>
#include <QtEndian>
#include <array>
#include <cstdint>
#include <cstring>
#include <sys/mman.h>
#include <unistd.h>

namespace {
// The texts of a whole file's messages (context, source and comment of each), read as the check
// knows them to be laid out.
QList<std::array<QByteArray, 3>> textsOf(QByteArrayView file)
{
    QList<std::array<QByteArray, 3>> texts;
    auto be32 = [&file](qsizetype at) { return qFromBigEndian<quint32>(file.data() + at); };
    for (qsizetype at = 16; at < file.size(); at += 5 + be32(at + 1)) {
        if (file[at] != 0x69)
            continue;
        std::array<QByteArray, 3> text;
        for (qsizetype record = at + 5; record < at + 5 + be32(at + 1);) {
            const char tag = file[record++];
            if (tag == 1) {
                texts << text;
                text = {};
                continue;
            }
            if (tag == 5) {
                record += 4;
                continue;
            }
            const quint32 length = be32(record) == 0xffffffff ? 0 : be32(record);
            const QByteArray bytes = file.sliced(record + 4, length).toByteArray();
            record += 4 + length;
            if (tag == 7)
                text[0] = bytes;
            else if (tag == 6)
                text[1] = bytes;
            else if (tag == 8)
                text[2] = bytes;
        }
    }
    return texts;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    if (!IsWholeQmFile(bytes))
        return 0;
    const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE));
    const std::size_t pages = (size + page - 1) / page;
    void *map = mmap(
        nullptr, (pages + 1) * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (map == MAP_FAILED)
        return 0;
    auto *guard = static_cast<std::uint8_t *>(map) + pages * page;
    mprotect(guard, page, PROT_NONE);
    std::memcpy(guard - size, data, size);
    {
        QTranslator translator;
        if (translator.load(guard - size, int(size))) {
            for (const auto &[context, source, comment] : textsOf(bytes)) {
                translator.translate(context.constData(), source.constData(), comment.constData());
                translator.translate(context.constData(), source.constData(), nullptr, 2);
                translator.translate("", source.constData());
            }
        }
    }
    munmap(map, (pages + 1) * page);
    return 0;
}
