#include "WebFixture.h"

#include "Platform/Crypto/Crypto.h"
#include "Platform/Crypto/Encoding.h"

#include <httplib.h>

namespace {

constexpr std::chrono::seconds ClientTimeout{5};

std::string Encode(const WebFixture::Form& pairs)
{
    std::string text;
    for (const auto& [name, value] : pairs)
        text += (text.empty() ? "" : "&") + httplib::detail::encode_query_param(name) + "=" +
                httplib::detail::encode_query_param(value);
    return text;
}

httplib::Client ClientFor(int port)
{
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(ClientTimeout);
    client.set_connection_timeout(ClientTimeout);
    return client;
}

} // namespace

std::string Md5(const std::string& text)
{
    return Platform::ToHex(Platform::Md5(text));
}

std::string WebFixture::Reply::Header(const std::string& name) const
{
    for (const auto& [key, value] : Headers)
        if (key == name)
            return value;
    return {};
}

void WebFixture::Open(const std::filesystem::path& dataFolder, const Sandbox::OfferOptions& offers)
{
    Close();
    _state =
        std::make_unique<Sandbox::State>(Sandbox::StateOptions{.DataFolder = dataFolder, .Seed = 7, .Clock = &_clock});
    Sandbox::WebServerOptions options;
    options.Game.LoginHashSalt = Salt;
    options.Game.PaymentInfoSalt = PaymentSalt;
    options.Game.SocialTokenKey = SocialKey;
    options.Game.GiftLinkSalt = GiftLinkSalt;
    options.Game.PartnerSalt = PartnerSalt;
    options.Game.FeedbackSalt = FeedbackSalt;
    options.Game.ReportSalt = ReportSalt;
    options.Game.FunnelToken = FunnelToken;
    options.Game.WelcomeEventId = WelcomeEvent;
    options.Game.AnnouncedBuild = Build + 1;
    options.Game.Offers = offers;
    Configure(options);
    _servers = std::make_unique<Sandbox::WebServers>(*_state, options);
    _servers->Game().SetGameServers({{"127.0.0.1", 7000, false}});
    _servers->Start();
}

void WebFixture::Close()
{
    _servers.reset();
    _state.reset();
}

namespace {

WebFixture::Reply Convert(const httplib::Result& result)
{
    WebFixture::Reply reply;
    if (!result)
        return reply;
    reply.Status = result->status;
    reply.Body = result->body;
    for (const auto& [name, value] : result->headers)
        reply.Headers.emplace_back(name, value);
    return reply;
}

std::string CommonQuery()
{
    return "novum=1&client_platform=android&client_version=120";
}

} // namespace

WebFixture::Reply WebFixture::GameGet(const std::string& path, const Form& query, const std::string& token)
{
    auto client = ClientFor(_servers->GamePort());
    httplib::Headers headers;
    if (!token.empty())
        headers.emplace("token", token);
    const auto extra = Encode(query);
    return Convert(client.Get("/" + path + "?" + CommonQuery() + (extra.empty() ? "" : "&" + extra), headers));
}

WebFixture::Reply WebFixture::GamePost(const std::string& path, const Form& form, const std::string& token)
{
    return GameRaw("POST", path, Encode(form), "application/x-www-form-urlencoded", token);
}

WebFixture::Reply WebFixture::GameRaw(const std::string& method, const std::string& path, const std::string& body,
                                      const std::string& contentType, const std::string& token)
{
    auto client = ClientFor(_servers->GamePort());
    httplib::Headers headers;
    if (!token.empty())
        headers.emplace("token", token);
    const auto target = "/" + path + "?" + CommonQuery();
    if (method == "PUT")
        return Convert(client.Put(target, headers, body, contentType));
    return Convert(client.Post(target, headers, body, contentType));
}

WebFixture::Reply WebFixture::MakerPost(const std::string& path, const std::string& body, const Form& headers)
{
    auto client = ClientFor(_servers->MakerPort());
    httplib::Headers sent;
    for (const auto& [name, value] : headers)
        sent.emplace(name, value);
    return Convert(client.Post("/" + path, sent, body, "application/json"));
}

WebFixture::Reply WebFixture::MakerGet(const std::string& path, const Form& headers)
{
    auto client = ClientFor(_servers->MakerPort());
    httplib::Headers sent;
    for (const auto& [name, value] : headers)
        sent.emplace(name, value);
    return Convert(client.Get("/" + path, sent));
}

Platform::JsonValue WebFixture::GuestLogin(const std::string& deviceId)
{
    const auto reply = GamePost("login", {{"device_id", deviceId},
                                          {"hash", Platform::ToHex(Platform::Md5(deviceId + Salt))},
                                          {"device_type", "android"},
                                          {"version", std::to_string(Build)},
                                          {"onesignal_player_id", ""},
                                          {"login_type", "guest"},
                                          {"device_token", ""},
                                          {"uid", ""}});
    EXPECT_EQ(reply.Status, 200);
    return reply.Json();
}
