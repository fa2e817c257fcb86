#pragma once

#include "Runtime/SystemClock.h"
#include "sandbox/GameServer/GameServer.h"

#include <atomic>
#include <thread>

namespace Sandbox {

/// Runs a game server on a thread of its own, for a program without a main loop: the sandbox program runs it beside
/// the web servers. The account store must be safe to use from any thread.
class GameServerThread
{
public:
    GameServerThread(GameServerOptions options, IAccountStore& accounts);
    ~GameServerThread();
    GameServerThread(const GameServerThread&) = delete;
    GameServerThread& operator=(const GameServerThread&) = delete;

    /// Opens the socket on the caller's thread, so that a port in use fails here, and then serves on its own.
    void Start();
    void Stop();
    int Port() const { return _server.Port(); }
    /// What the client must trust when the server speaks TLS.
    const std::string& CertificatePem() const { return _server.CertificatePem(); }

private:
    Runtime::SystemClock _clock;
    GameServer _server;
    std::thread _thread;
    std::atomic<bool> _running = false;
};

} // namespace Sandbox
