// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any bytes as an HTTP reply, read by the update check's reply reader as they would
// arrive: whole, and in pieces as long as the input's first byte says. The reading must not
// depend on where the pieces were cut; it never keeps more than its limit; a reply read whole has
// a 2xx status line; the end of the connection never makes a reply
// whole, and ends every reply still read.
#include "services/net/http_reply.h"

#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

// A small limit, so that inputs reach it.
constexpr qint64 Limit = 512;

HttpReplyReader read(QByteArrayView reply, qsizetype piece)
{
    HttpReplyReader reader(Limit);
    for (qsizetype at = 0; at < reply.size() && reader.state() == HttpReplyReader::State::Reading;
         at += piece)
        reader.feed(reply.sliced(at, qMin(piece, reply.size() - at)));
    return reader;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const qsizetype piece = 1 + data[0] % 17;
    const QByteArrayView reply(reinterpret_cast<const char *>(data) + 1, qsizetype(size) - 1);

    HttpReplyReader whole = read(reply, qMax<qsizetype>(reply.size(), 1));
    HttpReplyReader cut = read(reply, piece);
    if (whole.state() != cut.state())
        fail("the state depends on where the reply was cut");
    if (whole.state() == HttpReplyReader::State::Done && whole.body() != cut.body())
        fail("the body depends on where the reply was cut");
    if (whole.body().size() > Limit)
        fail("more than the limit was kept");
    if (whole.state() == HttpReplyReader::State::Done) {
        // The status line after any interim replies.
        bool success = false;
        for (qsizetype at = 0; at >= 0 && !success; at = reply.indexOf('\n', at), at += at >= 0) {
            const QByteArrayView line = reply.sliced(at);
            success = line.startsWith("HTTP/1.") && line.size() >= 12 && line[9] == '2';
        }
        if (!success)
            fail("a reply without a 2xx status line was read whole");
    }
    const HttpReplyReader::State before = whole.state();
    whole.end();
    if (whole.state() == HttpReplyReader::State::Done && before != HttpReplyReader::State::Done)
        fail("the end of the connection made a reply whole");
    if (whole.state() == HttpReplyReader::State::Reading)
        fail("a reply is still read after the connection ended");
    return 0;
}
