#pragma once

#include "Platform/Net/ITcpClient.h"

#include <optional>
#include <vector>

/// A connection whose far end the test plays. What the test does takes effect at once.
class FakeTcpClient : public Platform::ITcpClient
{
public:
    Runtime::Task<> Connect(std::string host, int port) override;
    Runtime::Task<std::string> Read(std::size_t maxSize) override;
    Runtime::Task<> Write(std::string bytes) override;
    bool Connected() const override { return _connected; }
    void Close() override;

    void Accept();
    /// Fails the pending connect or read, and every later operation.
    void Fail(Platform::SocketError error = Platform::SocketError::ConnectionRefused);
    void Receive(std::string_view bytes);
    void CloseFromPeer();

    Platform::TcpOptions Options;
    std::string Host;
    int Port = 0;
    /// Accepts in the frame after `Connect`.
    bool AutoAccept = false;
    bool IsClosed = false;
    /// One entry for each write.
    std::vector<std::string> Written;

private:
    void SettleRead();

    Runtime::TaskCompletionSource<> _connect;
    std::optional<Runtime::TaskCompletionSource<std::string>> _read;
    std::size_t _readSize = 0;
    std::string _incoming;
    std::exception_ptr _failure;
    bool _connected = false;
    bool _ended = false;
};
