#pragma once

#include "Packages/CorvaneCore/Transport/TcpWrapperBase.h"
#include "Packages/CorvaneCore/Transport/TcpWrapperFactoryBase.h"
#include "Packages/CorvaneCore/Transport/TransportBase.h"
#include "Packages/CorvaneCore/Transport/TransportReadResult.h"

#include "Runtime/Task.h"

#include <atomic>
#include <memory>
#include <string>
#include <string_view>

namespace Corvane::Core {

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

} // namespace Corvane::Core
