/*
 * `Connect` and `Read` hand out tasks that the test's calls complete later. New bytes, the far
 * end's close and a failure are each stored first and then passed to `SettleRead`, which finishes
 * a waiting read as soon as there is something to give it.
 */
#include "Support/FakeTcpClient.h"

#include "Runtime/MainLoop.h"

using namespace Platform;

Task<> FakeTcpClient::Connect(std::string host, int port)
{
    Host = std::move(host);
    Port = port;
    if (AutoAccept) {
        MainLoop::Post(Weak(this, [this] { Accept(); }));
    }
    return _connect.GetTask();
}

Task<std::string> FakeTcpClient::Read(std::size_t maxSize)
{
    _readSize = maxSize;
    // The task is taken before settling because `SettleRead` may finish the read at once and empty
    // `_read`. A new read replaces the one held, so keep one pending at a time.
    auto task = _read.emplace().GetTask();
    SettleRead();
    return task;
}

Task<> FakeTcpClient::Write(std::string bytes)
{
    if (!_connected) {
        return Task<>::FromException(SocketException(SocketError::NotConnected, "Not connected"));
    }
    Written.push_back(std::move(bytes));
    return Task<>::Completed();
}

void FakeTcpClient::Close()
{
    IsClosed = true;
    _connected = false;
    // Pending tasks end from the loop, not inside `Close`. Unread bytes go first, so a waiting
    // read gets an empty result; `Fail` then ends a connect still pending.
    MainLoop::Post([self = Self(this)] {
        self->_incoming.clear();
        self->CloseFromPeer();
        self->Fail(SocketError::OperationAborted);
    });
}

void FakeTcpClient::Accept()
{
    // Keeps an accept posted by `Connect` from reviving a connection that was closed or failed
    // meanwhile.
    if (!IsClosed && !_failure) {
        _connected = true;
        _connect.TrySetResult();
    }
}

void FakeTcpClient::Fail(SocketError error)
{
    _connected = false;
    _failure = std::make_exception_ptr(SocketException(error, "Scripted failure"));
    _connect.TrySetException(_failure);
    SettleRead();
}

void FakeTcpClient::Receive(std::string_view bytes)
{
    _incoming += bytes;
    SettleRead();
}

void FakeTcpClient::CloseFromPeer()
{
    _ended = true;
    SettleRead();
}

void FakeTcpClient::SettleRead()
{
    if (!_read || (_incoming.empty() && !_ended && !_failure)) {
        return;
    }
    auto read = *std::exchange(_read, std::nullopt);
    // Bytes go out before the end, and the end before a failure. With "abcde" held and a size of
    // 2, reads give "ab", "cd", "e", then empty strings once the peer has closed.
    if (_incoming.empty() && !_ended) {
        read.TrySetException(_failure);
        return;
    }
    std::string chunk = _incoming.substr(0, _readSize);
    _incoming.erase(0, chunk.size());
    read.TrySetResult(std::move(chunk));
}
