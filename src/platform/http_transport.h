// The network side of THttpClient. The program's own libraries never link Qt Network: a small
// module built beside the game implements this and is loaded at run time, on the first request,
// so that none of the network stack is read before it is needed and none of it delays the first
// frame.
#pragma once

#include <QByteArray>
#include <QUrl>
#include <optional>

class QObject;

class HttpTransport
{
public:
    virtual ~HttpTransport() = default;
    // One GET as THttpClient::get() describes it, with the given connect time-out.
    virtual std::optional<QByteArray> get(const QUrl &url, int connectTimeoutMs) = 0;
    // Closes the connections kept open for reuse.
    virtual void disconnectFromHost() = 0;
};

// The module's one entry point, looked up by this name: a new transport whose network objects,
// made on its first request, are children of `owner`. The caller owns the transport and deletes
// it before `owner` goes.
using MakeHttpTransport = HttpTransport *(*)(QObject *owner);
inline constexpr char MakeHttpTransportSymbol[] = "stakkoMakeHttpTransport";
