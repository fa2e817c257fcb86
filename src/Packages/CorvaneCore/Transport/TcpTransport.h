#pragma once

#include "Packages/CorvaneCore/ErrorHandling/Result.h"
#include "Platform/Net/Tcp.h"
#include "Runtime/Task.h"

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

namespace Corvane::Core {

/// The outcome of one read: the number of bytes read (0 once the peer has closed the stream), or a failure.
class TransportReadResult : public Result<>
{
public:
    explicit TransportReadResult(int bytesRead) : _bytesRead(bytesRead) {}
    explicit TransportReadResult(ErrorInfoPtr error) : Result<>(std::move(error)) {}

    int BytesRead() const { return _bytesRead; }

private:
    int _bytesRead = 0;
};

/// A connected byte stream whose operations report their outcome as results and never throw. No framing, time-outs,
/// buffering or reconnection: each operation is one operation of the stream, and the caller owns buffers and timing.
/// One read and one write may be outstanding at a time.
class TransportBase : public IDisposable
{
public:
    virtual bool Connected() const = 0;
    virtual bool IsDisposed() const = 0;
    virtual Task<Result<>> Connect(std::string host, int port) = 0;
    /// Reads at most `size` bytes into `readBuffer` from `offset` (the buffer grows to fit).
    virtual Task<TransportReadResult> Read(std::shared_ptr<std::string> readBuffer, std::size_t offset,
                                           std::size_t size) = 0;
    virtual Task<Result<>> Write(std::string_view bytes, std::size_t offset, std::size_t size) = 0;
    /// The text's UTF-8 bytes, all of them.
    Task<Result<>> Write(std::string_view message) { return Write(message, 0, message.size()); }
};

/// The connection under a TCP transport, so that a caller can supply its own (with TLS, or another address family).
class TcpWrapperBase : public virtual Object
{
public:
    virtual bool Connected() const = 0;
    virtual Task<> Connect(std::string host, int port) = 0;
    virtual Task<std::string> Read(std::size_t maxSize) = 0;
    virtual Task<> Write(std::string bytes) = 0;
    virtual void Close() = 0;
};

/// A wrapper over one of the host's TCP clients.
class TcpWrapper final : public TcpWrapperBase
{
public:
    explicit TcpWrapper(std::shared_ptr<Platform::ITcpClient> tcpClient) : _tcpClient(std::move(tcpClient)) {}

    bool Connected() const override { return _tcpClient->Connected(); }
    Task<> Connect(std::string host, int port) override { return _tcpClient->Connect(std::move(host), port); }
    Task<std::string> Read(std::size_t maxSize) override { return _tcpClient->Read(maxSize); }
    Task<> Write(std::string bytes) override { return _tcpClient->Write(std::move(bytes)); }
    void Close() override { _tcpClient->Close(); }

private:
    std::shared_ptr<Platform::ITcpClient> _tcpClient;
};

class TcpWrapperFactoryBase : public IDisposable
{
public:
    virtual std::shared_ptr<TcpWrapperBase> CreateNewTcpClient() = 0;
    void Dispose() override {}
};

/// Plain TCP on an IPv6 socket in dual mode, which reaches IPv4 hosts as well.
class TcpWrapperFactory final : public TcpWrapperFactoryBase
{
public:
    std::shared_ptr<TcpWrapperBase> CreateNewTcpClient() override;
};

/// A byte-stream transport over a TCP connection made by a wrapper factory. Serves one connection; once disposed,
/// every operation answers at once with "TcpTransport is disposed".
class TcpTransport final : public TransportBase
{
public:
    explicit TcpTransport(std::shared_ptr<TcpWrapperFactoryBase> tcpWrapperFactory = nullptr);

    bool Connected() const override;
    bool IsDisposed() const override { return _disposed; }
    Task<Result<>> Connect(std::string host, int port) override;
    Task<TransportReadResult> Read(std::shared_ptr<std::string> readBuffer, std::size_t offset,
                                   std::size_t size) override;
    using TransportBase::Write;
    Task<Result<>> Write(std::string_view bytes, std::size_t offset, std::size_t size) override;
    void Dispose() override;

private:
    std::shared_ptr<TcpWrapperBase> _client;
    std::atomic<bool> _disposed = false;
};

class TransportFactoryBase : public virtual Object
{
public:
    virtual std::shared_ptr<TransportBase> CreateTransport() = 0;
};

class TcpTransportFactory final : public TransportFactoryBase
{
public:
    std::shared_ptr<TransportBase> CreateTransport() override { return New<TcpTransport>(); }
    static std::shared_ptr<TransportBase> CreateTransport(std::shared_ptr<TcpWrapperFactoryBase> tcpWrapperFactory)
    {
        return New<TcpTransport>(std::move(tcpWrapperFactory));
    }
};

} // namespace Corvane::Core
