// SPDX-License-Identifier: GPL-3.0-or-later
// Checking a translation file's tables and the lookups they lead to.
#include "desktop/qm_file.h"

#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <vector>

namespace {
constexpr std::array<uchar, 16> Mark {
    0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95, 0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};

// The blocks the translator reads, but for the one naming other files to load with this one
// (0x96), which it would load unchecked.
enum Block : uchar {
    Contexts = 0x2f,
    Hashes = 0x42,
    Messages = 0x69,
    PluralRules = 0x88,
    Language = 0xa7,
};

// The records of a message; an obsolete one is four bytes with no length.
enum Record : uchar {
    End = 1,
    Translation = 3,
    Obsolete = 5,
    SourceText = 6,
    Context = 7,
    Comment = 8,
};

constexpr quint32 NoTranslation = 0xffffffff;

const uchar *at(QByteArrayView bytes, qsizetype offset)
{
    return reinterpret_cast<const uchar *>(bytes.data()) + offset;
}

// Where each message of the block starts, in order; none when the block is not a run of whole
// messages.
std::optional<std::vector<quint32>> messageStarts(QByteArrayView block)
{
    std::vector<quint32> starts;
    const qsizetype size = block.size();
    qsizetype offset = 0;
    while (offset < size) {
        starts.push_back(quint32(offset));
        for (;;) {
            if (offset >= size)
                return std::nullopt;
            const uchar tag = *at(block, offset++);
            if (tag == End)
                break;
            if (size - offset < 4)
                return std::nullopt;
            if (tag == Obsolete) {
                offset += 4;
                continue;
            }
            if (tag != Translation && tag != SourceText && tag != Context && tag != Comment)
                return std::nullopt;
            quint32 length = qFromBigEndian<quint32>(at(block, offset));
            offset += 4;
            // A translation is UTF-16, or all ones for none (which ends the translator's reading
            // of the message); a record is followed at least by its message's end mark.
            if (tag == Translation && length == NoTranslation)
                length = 0;
            if (qint64(length) >= size - offset || (tag == Translation && length % 2 != 0))
                return std::nullopt;
            offset += length;
        }
    }
    return starts;
}

// Eight bytes an entry, a hash and a message's offset, in the order of the hashes.
bool wholeHashes(QByteArrayView block, const std::vector<quint32> &starts)
{
    if (block.size() % 8 != 0)
        return false;
    quint32 previous = 0;
    for (qsizetype entry = 0; entry < block.size(); entry += 8) {
        const quint32 hash = qFromBigEndian<quint32>(at(block, entry));
        const quint32 message = qFromBigEndian<quint32>(at(block, entry + 4));
        if (hash < previous || !std::binary_search(starts.begin(), starts.end(), message))
            return false;
        previous = hash;
    }
    return true;
}

// A table of buckets, then chains of names (a length byte, that many bytes) that each end with a
// zero length; a bucket holds a chain's place in two-byte steps, or 0 for none.
bool wholeContexts(QByteArrayView block)
{
    if (block.size() < 2)
        return false;
    const qsizetype buckets = qFromBigEndian<quint16>(at(block, 0));
    const qsizetype names = 2 + 2 * buckets;
    if (buckets == 0 || names > block.size())
        return false;
    const QByteArrayView pool = block.sliced(names);
    // Whether the chain read from each place ends inside the block, from the last place back.
    std::vector<bool> ends(size_t(pool.size()));
    for (qsizetype place = pool.size() - 1; place >= 0; --place) {
        const qsizetype next = place + 1 + *at(pool, place);
        ends[size_t(place)] = *at(pool, place) == 0 || (next < pool.size() && ends[size_t(next)]);
    }
    for (qsizetype bucket = 0; bucket < buckets; ++bucket) {
        const qsizetype chain = 2 * qsizetype(qFromBigEndian<quint16>(at(block, 2 + 2 * bucket)));
        if (chain != 0 && (chain >= pool.size() || !ends[size_t(chain)]))
            return false;
    }
    return true;
}
} // namespace

bool IsWholeQmFile(QByteArrayView bytes)
{
    if (bytes.size() < qsizetype(Mark.size())
        || std::memcmp(bytes.data(), Mark.data(), Mark.size()) != 0)
        return false;
    std::array<std::optional<QByteArrayView>, 256> blocks;
    for (qsizetype offset = qsizetype(Mark.size()); offset < bytes.size();) {
        if (bytes.size() - offset < 5)
            return false;
        const uchar tag = *at(bytes, offset);
        const quint32 length = qFromBigEndian<quint32>(at(bytes, offset + 1));
        offset += 5;
        // The translator stops at a zero tag or length and ignores what follows.
        if (length == 0 || qint64(length) > bytes.size() - offset || blocks[tag])
            return false;
        if (tag != Contexts && tag != Hashes && tag != Messages && tag != PluralRules
            && tag != Language)
            return false;
        blocks[tag] = bytes.sliced(offset, length);
        offset += length;
    }
    std::vector<quint32> starts;
    if (blocks[Messages]) {
        auto found = messageStarts(*blocks[Messages]);
        if (!found)
            return false;
        starts = std::move(*found);
    }
    if (blocks[Hashes] && (!blocks[Messages] || !wholeHashes(*blocks[Hashes], starts)))
        return false;
    return !blocks[Contexts] || wholeContexts(*blocks[Contexts]);
}
