#include "WebFixture.h"

#include "Platform/Crypto/Encoding.h"

using Platform::JsonValue;

namespace {

class MakerApiTest : public WebFixture
{
protected:
    /// Signs a guest in and gives the maker's headers of that user.
    Form SignedIn()
    {
        const auto login = GuestLogin("device-1");
        _uid = At(At(login, "user"), "uid").AsInt64();
        _webToken = At(login, "web_token").AsString();
        return {{"Authorization", "token " + At(At(login, "corvane"), "vtoken").AsString()},
                {"app-id", "1"},
                {"network-id", "48"}};
    }

    std::int64_t _uid = 0;
    std::string _webToken;
};

TEST_F(MakerApiTest, RemoteLogEntriesArriveWithOrWithoutSignIn)
{
    EXPECT_EQ(MakerPost("log/v1/app/1/level/Info", R"({"context":"login","message":"Web Login Success"})").Status, 200);
    const auto headers = SignedIn();
    EXPECT_EQ(MakerPost("log/v1/app/1/level/Error", R"({"message":"Game Server Login Failed"})", headers).Status, 200);
    const auto batch = MakerPost("log/v1/app/1/levels", R"({"data":[{"message":"a"},{"message":"b"}]})", headers);
    ASSERT_EQ(batch.Status, 200);
    ASSERT_EQ(At(batch.Json(), "data").AsArray().size(), 2u);
    EXPECT_EQ(At(At(batch.Json(), "data").AsArray()[1], "status_code").AsInt64(), 0);
    EXPECT_EQ(MakerPost("log/v1/app/2/level/Info", R"({"message":"x"})").Status, 403);

    const auto entries = _servers->Maker().Received().Matching("log/v1/app/1/level/");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(At(*entries[0].Json, "message").AsString(), "Web Login Success");
    EXPECT_TRUE(entries[1].Path.ends_with("/Error"));
    // The maker token is not kept.
    EXPECT_FALSE(Sandbox::Lookup(entries[1].Headers, "authorization"));
}

TEST_F(MakerApiTest, AGzippedTrackingBatchIsReadAndCounted)
{
    std::string events;
    for (int i = 0; i < 20; ++i)
        events += std::string(i ? "," : "") + R"({"vtrackEvent":"count","index":)" + std::to_string(i) +
                  R"(,"kingdom":"account_login"})";
    const auto body = R"({"batches":[{"batchUuid":"b1","records":[)" + events + R"(]}],"appLoadId":5})";
    ASSERT_GE(body.size(), 512u);
    const auto reply = MakerPost("track/events", Platform::Gzip(body), {{"Content-Encoding", "gzip"}});
    ASSERT_EQ(reply.Status, 200);
    EXPECT_EQ(At(reply.Json(), "batches").AsInt64(), 1);
    EXPECT_TRUE(At(reply.Json(), "batchResults").AsArray().empty());

    const auto received = _servers->Maker().Received().Matching("track/events");
    ASSERT_EQ(received.size(), 1u);
    ASSERT_TRUE(received[0].Json);
    EXPECT_EQ(At(At(*received[0].Json, "batches").AsArray()[0], "records").AsArray().size(), 20u);
}

TEST_F(MakerApiTest, AssignmentsAnswerOnlyTheExperimentsThatAreSet)
{
    _servers->Maker().SetAssignment("vedozo_experiment",
                                    {"on", {{"isAnnouncementPopupActive", "true"}, {"EntryFeeType", "T"}}});
    const auto reply = MakerPost(
        "optimize/v3/assignments",
        R"({"assignments":[{"experiment":"vedozo_experiment"},{"experiment":"regional_age_gate"},{"experiment":""}]})",
        SignedIn());
    ASSERT_EQ(reply.Status, 200);
    const auto json = reply.Json();
    const auto& data = At(json, "data").AsArray();
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(At(data[0], "variant").AsString(), "on");
    EXPECT_EQ(At(At(data[0], "variables"), "EntryFeeType").AsString(), "T");
    EXPECT_EQ(At(data[1], "experiment").AsString(), "regional_age_gate");
    EXPECT_EQ(At(At(data[1], "error"), "code").AsString(), "EXPERIMENT_DOES_NOT_EXIST");
    EXPECT_EQ(_servers->Maker().Received().Matching("optimize/v3/assignments").size(), 1u);
}

TEST_F(MakerApiTest, AForeignOrStaleMakerTokenIsRefusedAsTheGatewayDoes)
{
    auto headers = SignedIn();
    const auto path = "compliance/v1/apps/1/players/" + std::to_string(_uid) + "/pin";
    const auto stale = MakerPost(path, "{}", {{"Authorization", "token nope"}});
    EXPECT_EQ(stale.Status, 403);
    EXPECT_EQ(stale.Header("ERROR-CATEGORY"), "pbr.auth.invalidated");
    EXPECT_EQ(MakerPost(path, "{}").Status, 403);
    EXPECT_EQ(MakerPost("compliance/v1/apps/1/players/999999/pin", "{}", headers).Status, 403);

    const auto pin = MakerPost(path, "{}", headers);
    ASSERT_EQ(pin.Status, 200);
    EXPECT_EQ(At(pin.Json(), "status_code").AsInt64(), 0);
    const auto value = At(At(pin.Json(), "data"), "pin").AsString();
    EXPECT_EQ(value.size(), 6u);
    EXPECT_EQ(At(At(MakerPost(path, "{}", headers).Json(), "data"), "pin").AsString(), value);
}

// The addresses of the maker's pages that the web login names lead to this run's server, which serves them: a
// player's California privacy choices open with that player's PIN and no other.
TEST_F(MakerApiTest, ThePagesThatTheWebLoginNamesAreServed)
{
    const auto login = GuestLogin("device-1");
    const auto& account = At(login, "corvane");
    const std::string base = _servers->MakerBaseUrl();
    const auto pathOf = [&](const char* field) {
        const std::string url = At(account, field).AsString();
        EXPECT_TRUE(url.starts_with(base)) << field << " " << url << " is not on " << base;
        return url.starts_with(base) ? url.substr(base.size()) : url;
    };
    EXPECT_EQ(MakerGet(pathOf("cs_site_url")).Status, 200);
    EXPECT_EQ(MakerGet(pathOf("pin_generate_url")).Status, 200);

    const auto uid = std::to_string(At(At(login, "user"), "uid").AsInt64());
    const Form headers{{"Authorization", "token " + At(account, "vtoken").AsString()}};
    const auto pin =
        At(At(MakerPost("compliance/v1/apps/1/players/" + uid + "/pin", "{}", headers).Json(), "data"), "pin")
            .AsString();
    // As the settings screen builds it.
    const auto choices = [&](const std::string& player, const std::string& playerPin) {
        return pathOf("privacy_site_url") + "app/1/player/" + player + "/ccpa?playerPin=" + playerPin + "&locale=en";
    };
    const auto page = MakerGet(choices(uid, pin));
    EXPECT_EQ(page.Status, 200);
    EXPECT_EQ(page.Header("Content-Type"), "text/html");
    EXPECT_EQ(MakerGet(choices(uid, "000000")).Status, 403);
    EXPECT_EQ(MakerGet(choices("999999", pin)).Status, 403);
}

TEST_F(MakerApiTest, TheMarketingOptInIsKeptPerPlayer)
{
    const auto headers = SignedIn();
    const auto path = "messaging/v1/app/1/channel/email/id/" + std::to_string(_uid) + "/optouts_v2";
    const auto optOutOf = [&] {
        return At(At(At(At(MakerGet(path, headers).Json(), "data"), "apps"), "1"), "opt_out").AsInt64();
    };
    EXPECT_EQ(optOutOf(), 1);
    EXPECT_EQ(MakerPost(path, R"({"apps":{"1":{"opt_out":0}},"global":{"opt_out":0}})", headers).Status, 200);
    EXPECT_EQ(optOutOf(), 0);
    const auto consent =
        MakerPost("messaging/v1/app/1/channel/email/consent_v2", R"({"email":"a@example.com"})", headers);
    EXPECT_FALSE(At(At(consent.Json(), "data"), "ask_consent").AsBool());
    EXPECT_EQ(MakerPost("messaging/v1/app/1/channel/email/address/a@example.com/backoff", "", headers).Status, 200);
}

TEST_F(MakerApiTest, AUserSignsInByEmailCode)
{
    const std::string email = "player@example.com";
    EXPECT_EQ(MakerPost("mellic/v1/app/1/send_auth_code", R"({"email":"player@example.com","locale":"en"})").Status,
              200);
    const auto code = _servers->Maker().LastEmailCode(email);
    ASSERT_TRUE(code);

    const auto wrong =
        MakerPost("mellic/v1/app/1/verify_auth_code", R"({"email":"player@example.com","auth_code":"000000"})");
    EXPECT_EQ(At(At(wrong.Json(), "error_data"), "code").AsInt64(), 401);
    const auto verified = MakerPost("mellic/v1/app/1/verify_auth_code",
                                    R"({"email":"player@example.com","auth_code":")" + *code + R"(","locale":"en"})");
    const auto emailToken = At(At(verified.Json(), "data"), "email_token").AsString();
    const auto reused = MakerPost("mellic/v1/app/1/verify_auth_code",
                                  R"({"email":"player@example.com","auth_code":")" + *code + R"("})");
    EXPECT_EQ(At(At(reused.Json(), "error_data"), "message").AsString(), "The code was used already");
    // The code is not recorded, since it is the user's secret.
    EXPECT_TRUE(_servers->Maker().Received().Matching("mellic/v1/app/1/verify_auth_code").back().Body.empty());

    const auto set =
        GamePost("fpt/token/email", {{"uid", ""}, {"device_id", "d"}, {"email", email}, {"email_token", emailToken}})
            .Json();
    ASSERT_FALSE(set.Find("error"));
    const auto login = GamePost("login", {{"login_type", ""},
                                          {"uid", std::to_string(At(set, "uid").AsInt64())},
                                          {"fpt", At(set, "token").AsString()}})
                           .Json();
    ASSERT_TRUE(At(login, "status").AsBool());
    EXPECT_EQ(At(At(login, "linked_email"), "email").AsString(), email);
    EXPECT_EQ(
        At(At(GamePost("fpt/token/email", {{"email", email}, {"email_token", "stale"}}).Json(), "error"), "error_code")
            .AsInt64(),
        9);
}

} // namespace

namespace {

TEST_F(MakerApiTest, TheSingleTrackingCallsAndTheAdEngineAreAnswered)
{
    EXPECT_EQ(MakerPost("track/logCount", R"({"counter":"click"})").Body, "true");
    const auto multi = MakerPost("track/logMulti", R"({"data":[{"a":1},{"b":2}]})").Json();
    EXPECT_EQ(multi.AsArray().size(), 2u);
    EXPECT_EQ(
        At(MakerPost("track/logBatch", R"({"batches":[{"batchUuid":"x","records":[]}]})").Json(), "batches").AsInt64(),
        1);
    EXPECT_EQ(MakerPost("track/unknown", "{}").Status, 404);
    const auto key = MakerPost("track/buildSendKey", R"({"channel":"mail","vyid":"5"})").Body;
    EXPECT_TRUE(key.ends_with("-mail"));
    EXPECT_EQ(MakerPost("track/rebuildSendKey", R"({"sendKeyOld":")" + key + R"("})").Body, key);
    const auto flow = MakerPost("track/getAnalyticsFlow", R"({"appId":"1"})").Json();
    EXPECT_TRUE(At(At(flow, "data"), "isSandbox").AsBool());
    EXPECT_EQ(MakerPost("splunkadmintool-staging/addToAllowplayers", R"({"keys":[{"vyid":"5","gid":"1"}]})").Status,
              200);
    // The events call keeps its own answer.
    EXPECT_TRUE(MakerPost("track/events", R"({"batches":[]})").Json().Find("batchResults"));
    EXPECT_EQ(MakerPost("adEngine/getInitConfig", "{}").Body, "{}");
    // The ad engine takes the ads SDK's own session; anywhere else an unknown token is refused.
    const Form adsSession{{"authorization", std::string(Sandbox::AdsSessionTokenPrefix) + "1"}};
    EXPECT_EQ(MakerPost("adEngine/getInitConfig", "{}", adsSession).Status, 200);
    EXPECT_EQ(MakerPost("track/events", R"({"batches":[]})", adsSession).Status, 403);
}

} // namespace

namespace {

TEST_F(MakerApiTest, AnotherProcessCanReadWhatArrivedAndTheMailbox)
{
    SignedIn();
    MakerPost("log/v1/app/1/level/Warn", R"({"message":"slow"})");
    MakerPost("mellic/v1/app/1/send_auth_code", R"({"email":"p@example.com","locale":"tr"})");

    const auto logs = MakerGet("_sandbox/received?prefix=log/").Json();
    const auto& records = At(logs, "received").AsArray();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(At(At(records[0], "json"), "message").AsString(), "slow");
    EXPECT_EQ(At(records[0], "status").AsInt64(), 200);

    const auto logins = GameGet("_sandbox/received", {{"prefix", "login"}}).Json();
    EXPECT_EQ(At(At(At(logins, "received").AsArray().at(0), "form"), "login_type").AsString(), "guest");

    EXPECT_EQ(At(MakerGet("_sandbox/email-code?email=p@example.com").Json(), "code").AsString(),
              _servers->Maker().LastEmailCode("p@example.com"));
    EXPECT_EQ(MakerGet("_sandbox/email-code?email=nobody@example.com").Status, 404);
}

} // namespace

namespace {

TEST_F(MakerApiTest, TheIdentityServiceMakesInstallAccountsAndKnowsTheirCredentials)
{
    const auto created = MakerPost("vyis/v2/app/1/account/create", R"({"locale":"tr"})");
    ASSERT_EQ(created.Status, 200);
    const JsonValue createdJson = created.Json();
    const auto& data = At(createdJson, "data");
    const auto& install = At(data, "install_credentials");
    EXPECT_EQ(At(At(data, "game_account"), "type").AsString(), "SINGLE");
    EXPECT_FALSE(At(At(data, "vyis_token"), "token").AsString().empty());

    const std::string credentials = R"({"install_credentials":{"id":")" + At(install, "id").AsString() +
                                    R"(","secret":")" + At(install, "secret").AsString() + R"("},"token":null})";
    const JsonValue refreshed = MakerPost("vyis/v2/app/1/token/refresh/v2", credentials).Json();
    EXPECT_EQ(At(At(At(refreshed, "data"), "game_account"), "player_id").AsString(),
              At(At(data, "game_account"), "player_id").AsString());

    const JsonValue refused = MakerPost("vyis/v2/app/1/token/refresh/v2",
                                        R"({"install_credentials":{"id":"1","secret":"guess"},"token":null})")
                                  .Json();
    EXPECT_EQ(At(At(refused, "error_data"), "category").AsString(), "vyis.auth.invalidAccountCredentials");
    const JsonValue foreign = MakerPost("vyis/v2/app/2/account/create", "{}").Json();
    EXPECT_EQ(At(At(foreign, "error_data"), "code").AsInt64(), 2);
}

} // namespace
