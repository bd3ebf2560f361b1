// SPDX-License-Identifier: GPL-3.0-or-later
// HttpClient: the request it writes, the reading of the reply as it arrives, the connect
// time-out and the local wait; the connection itself is the network module's.
#include "http_client.h"

#include "http_transport.h"
#include "run_time_module.h"
#include "stakko_config.h"

#include <QEventLoop>
#include <QScopedValueRollback>
#include <QTimer>

namespace {
QString &networkModule()
{
    static QString fileName;
    return fileName;
}

// GET <path> HTTP/1.1 with Host, which HTTP/1.1 requires, and the game's two fixed headers.
QByteArray requestFor(const QUrl &url)
{
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (target.isEmpty())
        target = "/";
    if (url.hasQuery())
        target += '?' + url.query(QUrl::FullyEncoded).toLatin1();
    QByteArray host = url.host(QUrl::FullyEncoded).toLatin1();
    if (host.contains(':'))
        host = '[' + host + ']';
    if (url.port(80) != 80)
        host += ':' + QByteArray::number(url.port());
    return "GET " + target + " HTTP/1.1\r\nHost: " + host + "\r\nUser-Agent: "
        + HttpClient::UserAgent + "\r\nAccept: " + HttpClient::Accept + "\r\n\r\n";
}

// Reads one HTTP/1.1 reply from its bytes as they arrive, keeping no more than the limit: the
// status line and headers, then a body framed by its length, in chunks, or by the end of the
// connection. Interim 1xx replies are passed over.
class ReplyReader
{
public:
    enum class State { Reading, Done, Failed };

    explicit ReplyReader(qint64 limit) : m_limit(limit) { }

    State state() const { return m_state; }
    QByteArray body() const { return m_body; }

    void feed(QByteArrayView bytes)
    {
        if (m_state != State::Reading)
            return;
        m_received += bytes.size();
        if (m_received > m_limit)
            return fail();
        m_pending += bytes;
        while (m_state == State::Reading && step()) { }
    }

    // The connection ended: a body that runs to the end of the connection is then whole.
    void end(bool broken)
    {
        if (m_state == State::Reading)
            m_state = !broken && m_part == Part::ToEnd ? State::Done : State::Failed;
    }

private:
    enum class Part { Head, Length, ToEnd, ChunkSize, ChunkData, ChunkEnd, Trailer };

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
        case Part::ToEnd:
            m_body += m_pending;
            m_pending.clear();
            return false;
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
        if (encoded) {
            m_part = chunked ? Part::ChunkSize : Part::ToEnd;
        } else if (length >= 0) {
            if (length > m_limit)
                return fail();
            m_left = length;
            m_part = Part::Length;
            if (length == 0)
                done();
        } else {
            m_part = Part::ToEnd;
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
} // namespace

void SetNetworkModule(const QString &fileName)
{
    networkModule() = fileName;
}

HttpClient::HttpClient(QObject *parent) : QObject(parent) { }

// The transport goes first; the network objects it made are children and go with this object.
HttpClient::~HttpClient() = default;

std::optional<QByteArray> HttpClient::get(const QUrl &url)
{
    const QScopedValueRollback busy(m_busy, true);
    if (!m_transport) {
        const auto make = reinterpret_cast<MakeHttpTransport>(
            ResolveModuleEntry(QString::fromLatin1(StakkoConfig::NetworkModuleFile),
                MakeHttpTransportSymbol, networkModule()));
        if (make)
            m_transport.reset(make(this));
        if (!m_transport)
            return std::nullopt;
    }
    if (url.scheme() != u"http" || url.host().isEmpty())
        return std::nullopt;

    ReplyReader reader(MaxReplyBytes);
    QEventLoop loop;
    // The connect time-out counts until the request is on its way; the reply may then take as
    // long as the server needs.
    QTimer connectTimer;
    connectTimer.setSingleShot(true);
    connectTimer.setTimerType(Qt::PreciseTimer);
    bool timedOut = false;
    QObject::connect(&connectTimer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    HttpTransport::Events events;
    events.sent = [&connectTimer] { connectTimer.stop(); };
    events.received = [&reader, &loop](QByteArrayView bytes) {
        reader.feed(bytes);
        if (reader.state() != ReplyReader::State::Reading)
            loop.quit();
    };
    events.closed = [&reader, &loop](bool broken) {
        reader.end(broken);
        loop.quit();
    };
    m_transport->open(
        url.host(QUrl::FullyEncoded), quint16(url.port(80)), requestFor(url), std::move(events));
    connectTimer.start(m_connectTimeoutMs);
    // The loop also ends when the application quits; an unfinished reply is then a failure.
    if (reader.state() == ReplyReader::State::Reading)
        loop.exec();
    m_transport->close();
    if (timedOut || reader.state() != ReplyReader::State::Done)
        return std::nullopt;
    return reader.body();
}

void HttpClient::disconnectFromHost()
{
    if (m_transport)
        m_transport->close();
}
