#pragma once

#include "Runtime/Exception.h"
#include "Runtime/Object.h"
#include "Runtime/Task.h"

#include <cstddef>
#include <string>

namespace Platform {

/// Why a socket operation failed. The values are the conventional socket error numbers.
enum class SocketError {
    Unknown = -1,
    OperationAborted = 995,
    AccessDenied = 10013,
    AddressFamilyNotSupported = 10047,
    NetworkUnreachable = 10051,
    ConnectionReset = 10054,
    NotConnected = 10057,
    TimedOut = 10060,
    ConnectionRefused = 10061,
    HostNotFound = 11001,
};

class SocketException : public Exception
{
public:
    SocketException(SocketError code, std::string message) : Exception(std::move(message)), Code(code) {}

    SocketError Code;
};

/// The TLS handshake failed, most often because the certificate is untrusted or names another host.
QUADREL_EXCEPTION(TlsException, Exception);

enum class AddressFamily { DualMode, IPv4, IPv6 };

struct TcpOptions
{
    /// The certificate chain and host name are always checked.
    bool Tls = false;
    AddressFamily Family = AddressFamily::DualMode;
};

/// One TCP connection, used once. Call it on the main thread; its tasks complete there too, and fail with
/// `SocketException` or `TlsException`. It has no time-outs of its own. Bytes travel in `std::string`.
class ITcpClient : public virtual Object
{
public:
    /// Completes when the connection, TLS handshake included, is ready for use.
    virtual Task<> Connect(std::string host, int port) = 0;
    /// The next 1 to `maxSize` bytes, or none once the peer has closed the stream. One read at a time.
    virtual Task<std::string> Read(std::size_t maxSize) = 0;
    /// Writes leave in call order.
    virtual Task<> Write(std::string bytes) = 0;
    /// True from a successful connect until `Close` or a failure; an orderly close by the peer shows only in `Read`.
    virtual bool Connected() const = 0;
    /// A pending read ends with no bytes and a pending connect with `OperationAborted`.
    virtual void Close() = 0;
};

} // namespace Platform
