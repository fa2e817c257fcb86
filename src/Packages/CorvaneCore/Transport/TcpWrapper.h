/*
 * Passes each call of a TCP transport straight to a host client, adding no state, checks or error
 * handling, so exceptions and failed tasks reach the transport unchanged.
 */
#pragma once

#include "Packages/CorvaneCore/Transport/TcpWrapperBase.h"

#include "Platform/Net/ITcpClient.h"

#include "Runtime/Task.h"

#include <cstddef>
#include <memory>
#include <string>

namespace Corvane::Core {

/// A wrapper over one of the host's TCP clients.
class TcpWrapper final : public TcpWrapperBase
{
public:
    // The client must not be null, since every method dereferences it without a check.
    explicit TcpWrapper(std::shared_ptr<Platform::ITcpClient> tcpClient) : _tcpClient(std::move(tcpClient)) {}

    bool Connected() const override { return _tcpClient->Connected(); }
    Task<> Connect(std::string host, int port) override { return _tcpClient->Connect(std::move(host), port); }
    Task<std::string> Read(std::size_t maxSize) override { return _tcpClient->Read(maxSize); }
    Task<> Write(std::string bytes) override { return _tcpClient->Write(std::move(bytes)); }
    void Close() override { _tcpClient->Close(); }

private:
    std::shared_ptr<Platform::ITcpClient> _tcpClient;
};

} // namespace Corvane::Core
