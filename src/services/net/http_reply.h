// SPDX-License-Identifier: GPL-3.0-or-later
// HttpReplyReader: one HTTP/1.1 reply read from its bytes as they arrive, keeping no more than a
// limit: the status line and headers, then a body framed by its length or in chunks. It is whole
// only when its framing says so; a body that runs to the end of the connection never is, since
// Qt's sockets report a reset as they report the peer's orderly close. Free of the network, so
// that the fuzz target reads replies through it too.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <utility>

// Interim 1xx replies are passed over; a status other than 2xx is a failure.
class HttpReplyReader
{
public:
    enum class State { Reading, Done, Failed };

    explicit HttpReplyReader(qint64 limit) : m_limit(limit) { }

    State state() const { return m_state; }
    QByteArray body() const { return m_body; }

    // Reads the next bytes of the reply. Bytes past the limit fail a reply that has not ended
    // within it, however the bytes were cut into pieces.
    void feed(QByteArrayView bytes)
    {
        if (m_state != State::Reading)
            return;
        const bool over = bytes.size() > m_limit - m_received;
        if (over)
            bytes = bytes.first(m_limit - m_received);
        m_received += bytes.size();
        m_pending += bytes;
        while (m_state == State::Reading && step()) { }
        if (over && m_state == State::Reading)
            fail();
    }

    // The connection ended, in an orderly way or not: a reply its framing has not ended yet is
    // cut.
    void end()
    {
        if (m_state == State::Reading)
            fail();
    }

private:
    enum class Part { Head, Length, ChunkSize, ChunkData, ChunkEnd, Trailer };

    void fail() { m_state = State::Failed; }
    void done() { m_state = State::Done; }

    // Takes one line (without its CR LF or LF) from what is pending, when a whole one is there.
    bool takeLine(QByteArray &line)
    {
        const qsizetype end = m_pending.indexOf('\n');
        if (end < 0)
            return false;
        line = m_pending.left(end);
        if (line.endsWith('\r'))
            line.chop(1);
        m_pending.remove(0, end + 1);
        return true;
    }

    // One step of reading; false when it needs more bytes.
    bool step()
    {
        QByteArray line;
        switch (m_part) {
        case Part::Head:
            if (!takeLine(line))
                return false;
            if (!line.isEmpty()) {
                m_head.append(line);
                return true;
            }
            if (!m_head.isEmpty())
                readHead();
            return true;
        case Part::Length: {
            const qint64 take = qMin<qint64>(m_left, m_pending.size());
            m_body += m_pending.left(take);
            m_pending.remove(0, take);
            m_left -= take;
            if (m_left == 0)
                done();
            return false;
        }
        case Part::ChunkSize: {
            if (!takeLine(line))
                return false;
            const qsizetype extension = line.indexOf(';');
            const QByteArray digits = (extension < 0 ? line : line.left(extension)).trimmed();
            bool ok = false;
            m_left = digits.size() <= 8 ? digits.toLongLong(&ok, 16) : -1;
            if (!ok || m_left < 0 || digits.startsWith('+') || digits.startsWith('-'))
                fail();
            else
                m_part = m_left == 0 ? Part::Trailer : Part::ChunkData;
            return true;
        }
        case Part::ChunkData: {
            const qint64 take = qMin<qint64>(m_left, m_pending.size());
            m_body += m_pending.left(take);
            m_pending.remove(0, take);
            m_left -= take;
            if (m_left > 0)
                return false;
            m_part = Part::ChunkEnd;
            return true;
        }
        case Part::ChunkEnd:
            if (!takeLine(line))
                return false;
            if (!line.isEmpty())
                fail();
            m_part = Part::ChunkSize;
            return true;
        case Part::Trailer:
            if (!takeLine(line))
                return false;
            if (line.isEmpty())
                done();
            return true;
        }
        return false;
    }

    // The status line and headers are in: what follows them.
    void readHead()
    {
        const QByteArray status = m_head.takeFirst();
        const QList<QByteArray> headers = std::exchange(m_head, {});
        // "HTTP/1.x NNN reason"
        if (!status.startsWith("HTTP/1.") || status.size() < 12 || status[8] != ' '
            || (status.size() > 12 && status[12] != ' '))
            return fail();
        bool ok = false;
        const int code = status.mid(9, 3).toInt(&ok);
        if (!ok || code < 100 || code > 599)
            return fail();
        if (code >= 100 && code < 200 && code != 101)
            return; // an interim reply: the real one follows
        if (code < 200 || code > 299)
            return fail();

        bool chunked = false, encoded = false;
        qint64 length = -1;
        for (const QByteArray &header : headers) {
            const qsizetype colon = header.indexOf(':');
            if (colon <= 0)
                continue;
            const QByteArray name = header.left(colon).trimmed().toLower();
            const QByteArray value = header.mid(colon + 1).trimmed();
            if (name == "transfer-encoding") {
                encoded = true;
                chunked = value.toLower().split(',').last().trimmed() == "chunked";
            } else if (name == "content-length") {
                const qint64 n = value.toLongLong(&ok);
                if (!ok || n < 0 || value.startsWith('+') || (length >= 0 && n != length))
                    return fail();
                length = n;
            }
        }
        if (code == 204)
            return done();
        // A body with neither a length nor chunks runs to the end of the connection, which cannot
        // be told from a cut.
        if (encoded) {
            if (!chunked)
                return fail();
            m_part = Part::ChunkSize;
        } else if (length >= 0) {
            if (length > m_limit)
                return fail();
            m_left = length;
            m_part = Part::Length;
            if (length == 0)
                done();
        } else {
            fail();
        }
    }

    const qint64 m_limit;
    qint64 m_received = 0;
    State m_state = State::Reading;
    Part m_part = Part::Head;
    QByteArray m_pending; // received, not yet read
    QList<QByteArray> m_head; // the lines of the head read so far
    QByteArray m_body;
    qint64 m_left = 0; // bytes left of the body or of the chunk
};
