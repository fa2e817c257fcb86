#pragma once

#include "sandbox/Web/GameWebApi.h"
#include "sandbox/Web/HttpServer.h"
#include "sandbox/Web/MakerApi.h"

#include <filesystem>
#include <string>

namespace Sandbox {

struct WebServerOptions
{
    GameWebOptions Game;
    MakerApiOptions Maker;
    /// 0 takes free ports.
    int GamePort = 0;
    int MakerPort = 0;
};

/// Options whose salts and app id are those of the game's packaged settings in `settingsFolder`, which the servers
/// must share with the client; a missing one is empty, and the app id 1.
WebServerOptions PackagedServerOptions(const std::filesystem::path& settingsFolder);

/// The game's web API and the maker's API, each on its own loopback port, over one shared state.
class WebServers
{
public:
    WebServers(State& state, WebServerOptions options);

    /// Binds both; throws `IoException` when a port is taken.
    void Start();
    void Stop();

    GameWebApi& Game() { return _game; }
    MakerApi& Maker() { return _maker; }
    int GamePort() const { return _gameServer.Port(); }
    int MakerPort() const { return _makerServer.Port(); }
    /// Whole base addresses, as the client's settings take them: without and with the closing "/".
    std::string GameBaseUrl() const;
    std::string MakerBaseUrl() const;

private:
    WebServerOptions _options;
    GameWebApi _game;
    MakerApi _maker;
    HttpServer _gameServer;
    HttpServer _makerServer;
};

} // namespace Sandbox
