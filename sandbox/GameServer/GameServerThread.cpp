#include "GameServerThread.h"

#include <chrono>
#include <iostream>

namespace Sandbox {
namespace {

/// How often the thread looks at the sockets and the tables: well inside a frame of the client.
constexpr std::chrono::milliseconds PollInterval{5};

} // namespace

GameServerThread::GameServerThread(GameServerOptions options, IAccountStore& accounts) :
    _server(std::move(options), accounts, _clock)
{}

GameServerThread::~GameServerThread()
{
    Stop();
}

void GameServerThread::Start()
{
    if (_running)
        return;
    _server.Open();
    _running = true;
    _thread = std::thread([this] {
        while (_running) {
            // One bad turn must not end the server for everyone else.
            try {
                _server.Poll();
            } catch (const std::exception& error) {
                std::cerr << "game server: " << error.what() << "\n";
            }
            std::this_thread::sleep_for(PollInterval);
        }
    });
}

void GameServerThread::Stop()
{
    _running = false;
    if (_thread.joinable())
        _thread.join();
    _server.Stop();
}

} // namespace Sandbox
