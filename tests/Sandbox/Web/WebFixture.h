#pragma once

#include "Platform/Json/JsonValue.h"
#include "Runtime/SteppedClock.h"
#include "sandbox/State/State.h"
#include "sandbox/Web/WebServers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

/// The member of a reply; throws when it is missing, so that the test fails there.
inline const Platform::JsonValue& At(const Platform::JsonValue& json, std::string_view name)
{
    const auto* member = json.Find(name);
    if (!member)
        throw std::runtime_error("no member " + std::string(name));
    return *member;
}

/// The "error_code" of a reply's nested error record; 0 without one.
inline std::int64_t ErrorOf(const Platform::JsonValue& reply)
{
    const auto* error = reply.Find("error");
    return error ? At(*error, "error_code").AsInt64() : 0;
}

/// The lower-case hexadecimal MD5 digest by which the client signs its requests.
std::string Md5(const std::string& text);

/// Both web servers on free loopback ports over a seeded state, spoken to over real HTTP.
class WebFixture : public ::testing::Test
{
public:
    static constexpr const char* Salt = "a1b2c3d4e5f6g7h";
    static constexpr const char* PaymentSalt = "k9m8n7p";
    static constexpr const char* SocialKey = "social-test-key";
    static constexpr const char* GiftLinkSalt = "g1f2l3i4n5k6s7a8l";
    static constexpr const char* PartnerSalt = "p1a2r3t4";
    static constexpr const char* FeedbackSalt = "f1e2e3d4b5a6c7k8s9a0";
    static constexpr const char* ReportSalt = "r1e2p3o4r5t6s7a";
    static constexpr const char* FunnelToken = "funnel-token";
    static constexpr const char* WelcomeEvent = "welcome";
    static constexpr int Build = 120;

    struct Reply
    {
        int Status = 0;
        std::string Body;
        std::vector<std::pair<std::string, std::string>> Headers;
        Platform::JsonValue Json() const { return Platform::JsonValue::Parse(Body); }
        std::string Header(const std::string& name) const;
    };

    using Form = std::vector<std::pair<std::string, std::string>>;

protected:
    void SetUp() override { Open(); }
    void TearDown() override { Close(); }

    /// Starts the servers anew over a state read from `dataFolder` (in memory when empty), with those offers on.
    void Open(const std::filesystem::path& dataFolder = {}, const Sandbox::OfferOptions& offers = {});
    void Close();
    /// Changes the servers' options before `Open` starts them.
    virtual void Configure(Sandbox::WebServerOptions& /*options*/) {}

    /// The client's common query comes first, as it does on every request of the game.
    Reply GameGet(const std::string& path, const Form& query = {}, const std::string& token = {});
    Reply GamePost(const std::string& path, const Form& form, const std::string& token = {});
    Reply GameRaw(const std::string& method, const std::string& path, const std::string& body,
                  const std::string& contentType, const std::string& token = {});
    Reply MakerPost(const std::string& path, const std::string& body, const Form& headers = {});
    Reply MakerGet(const std::string& path, const Form& headers = {});

    /// A guest's web login with a right hash; the reply as JSON.
    Platform::JsonValue GuestLogin(const std::string& deviceId);

    Runtime::SteppedClock _clock;
    std::unique_ptr<Sandbox::State> _state;
    std::unique_ptr<Sandbox::WebServers> _servers;
};
