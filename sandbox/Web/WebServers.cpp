/*
 * Runs two HTTP servers over one state, one for the game's web API and one for the maker's. Each
 * request goes to Inspect first, with the log of the API it was sent to, and reaches that API only
 * when Inspect returns no page. The APIs are built from the stored options, and the game's API
 * learns both base addresses once the servers are started.
 */
#include "sandbox/Web/WebServers.h"

#include "sandbox/Web/Inspection.h"

#include "Platform/Host/Settings.h"

namespace Sandbox {

WebServerOptions PackagedServerOptions(const std::filesystem::path& settingsFolder)
{
    Platform::Settings packaged;
    packaged.MergeFolder(settingsFolder);
    WebServerOptions web;
    web.Game.LoginHashSalt = packaged.GetString("LoginHashSalt", "");
    web.Game.PaymentInfoSalt = packaged.GetString("PaymentInfoSalt", "");
    web.Game.GiftLinkSalt = packaged.GetString("GiftLinkSalt", "");
    web.Game.PartnerSalt = packaged.GetString("FizzoHash", "");
    web.Game.FeedbackSalt = packaged.GetString("FeedbackSalt", "");
    web.Game.ReportSalt = packaged.GetString("ReportSalt", "");
    // Text that does not begin with a number makes std::stoll throw. Both APIs get the same id.
    const auto appId = std::stoll(packaged.GetString("ProdCorvaneAppId", "1"));
    web.Game.MakerAppId = appId;
    web.Maker.AppId = appId;
    return web;
}

// The handlers capture `this`, so the object must stay at its address while they can be called.
WebServers::WebServers(State& state, WebServerOptions options) :
    _options(std::move(options)), _game(state, _options.Game), _maker(state, _options.Maker),
    _gameServer("game web API",
                [this](HttpRequest& request) {
                    if (auto page = Inspect(request, _game.Received(), _maker))
                        return *page;
                    return _game.Handle(request);
                }),
    _makerServer("maker API", [this](HttpRequest& request) {
        if (auto page = Inspect(request, _maker.Received(), _maker))
            return *page;
        return _maker.Handle(request);
    })
{}

void WebServers::Start()
{
    _gameServer.Start(_options.GamePort);
    _makerServer.Start(_options.MakerPort);
    // Set after both servers start: a port given as 0 becomes a real number only on binding.
    _game.SetBaseUrl(GameBaseUrl());
    _game.SetMakerBaseUrl(MakerBaseUrl());
}

void WebServers::Stop()
{
    _gameServer.Stop();
    _makerServer.Stop();
}

std::string WebServers::GameBaseUrl() const
{
    return "http://127.0.0.1:" + std::to_string(GamePort());
}

std::string WebServers::MakerBaseUrl() const
{
    return "http://127.0.0.1:" + std::to_string(MakerPort()) + "/";
}

} // namespace Sandbox
