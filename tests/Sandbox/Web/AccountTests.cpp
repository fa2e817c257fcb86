#include "WebFixture.h"

#include "Platform/Crypto/Crypto.h"
#include "Platform/Crypto/Encoding.h"

using Platform::JsonValue;

namespace {

std::string Md5(const std::string& text)
{
    return Platform::ToHex(Platform::Md5(text));
}

class AccountTest : public WebFixture
{
protected:
    void SetUp() override
    {
        WebFixture::SetUp();
        const auto login = GuestLogin("device-1");
        _uid = At(At(login, "user"), "uid").AsInt64();
        _token = At(login, "web_token").AsString();
        _makerHeaders = {{"authorization", "token " + At(At(login, "corvane"), "vtoken").AsString()},
                         {"auth-type", "user"}};
    }

    /// The e-mail token that the code sent to the address buys.
    std::string EmailToken(const std::string& email)
    {
        MakerPost("mellic/v1/app/1/send_auth_code", R"({"email":")" + email + R"(","locale":"en"})", _makerHeaders);
        const auto code = _servers->Maker().LastEmailCode(email).value_or("");
        const auto verified =
            MakerPost("mellic/v1/app/1/verify_auth_code",
                      R"({"email":")" + email + R"(","auth_code":")" + code + R"(","locale":"en"})", _makerHeaders);
        return At(At(verified.Json(), "data"), "email_token").AsString();
    }

    std::int64_t _uid = 0;
    std::string _token;
    Form _makerHeaders;
};

TEST_F(AccountTest, ALinkedAddressIsRewardedOnceAndSignsInToTheSameAccount)
{
    const std::string email = "guest@example.com";
    EXPECT_EQ(ErrorOf(GameGet("link_email/check", {{"email", "not an address"}}, _token).Json()), 3);
    EXPECT_EQ(ErrorOf(GameGet("link_email/check", {{"email", email}}, _token).Json()), 0);
    EXPECT_EQ(ErrorOf(GamePost("link_email/register", {{"email_token", "x"}}, _token).Json()), 1);
    EXPECT_EQ(ErrorOf(GamePost("link_email/initiate", {{"email", email}}, _token).Json()), 0);
    EXPECT_EQ(ErrorOf(GamePost("link_email/register", {{"email_token", "x"}}, _token).Json()), 1);

    const auto before = _state->Find(_uid)->Chips;
    EXPECT_EQ(ErrorOf(GamePost("link_email/register", {{"email_token", EmailToken(email)}}, _token).Json()), 0);
    EXPECT_TRUE(_state->Find(_uid)->EmailVerified);
    EXPECT_EQ(_state->Find(_uid)->Chips, before + 5'000);
    GamePost("link_email/initiate", {{"email", email}}, _token);
    GamePost("link_email/register", {{"email_token", EmailToken(email)}}, _token);
    EXPECT_EQ(_state->Find(_uid)->Chips, before + 5'000);

    const auto devices = GameGet("link_email/device/emails", {{"device_id", "device-1"}}).Json();
    EXPECT_EQ(At(devices, "emails").AsArray().at(0).AsString(), email);
    const auto other = At(GuestLogin("device-2"), "web_token").AsString();
    EXPECT_EQ(ErrorOf(GameGet("link_email/check", {{"email", email}}, other).Json()), 5);

    const auto set = GamePost("fpt/token/email", {{"email", email}, {"email_token", EmailToken(email)}}).Json();
    EXPECT_EQ(At(set, "uid").AsInt64(), _uid);
}

TEST_F(AccountTest, FeedbackIsSignedLimitedAndGetsItsUploads)
{
    const auto uid = std::to_string(_uid);
    const auto time = std::to_string(_clock.UtcNow().ToUnixSeconds());
    auto feedback = [&](const std::string& who, const std::string& salt, const std::string& token) {
        return GamePost("feedback",
                        {{"uid", who},
                         {"time", time},
                         {"hash", Md5(who + time + salt)},
                         {"email", ""},
                         {"user_message", "The tiles are lovely"},
                         {"client_app_version", "1.0.0"},
                         {"origin", "settings"}},
                        token)
            .Json();
    };
    EXPECT_EQ(At(feedback(uid, "wrong", _token), "status").AsInt64(), 0);
    EXPECT_EQ(At(feedback(uid, FeedbackSalt, ""), "status").AsInt64(), 0);
    const auto anonymous = feedback("-1", FeedbackSalt, "");
    EXPECT_EQ(At(anonymous, "status").AsInt64(), 1);

    const auto accepted = feedback(uid, FeedbackSalt, _token);
    ASSERT_EQ(At(accepted, "status").AsInt64(), 1);
    const auto logs = At(accepted, "log_upload_url").AsString();
    const auto prefix = _servers->GameBaseUrl() + "/";
    ASSERT_TRUE(logs.starts_with(prefix));
    const auto upload = GameRaw("PUT", logs.substr(prefix.size()), "log lines", "text/plain; charset=utf-8");
    EXPECT_EQ(upload.Status, 200);
    EXPECT_EQ(upload.Body, "true");
    EXPECT_EQ(_servers->Game().Received().Matching("upload/").back().Body, "log lines");
    EXPECT_EQ(GameRaw("PUT", "upload/unknown/logs", "x", "text/plain").Status, 403);

    // Five a day are taken.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(At(feedback(uid, FeedbackSalt, _token), "status").AsInt64(), 1);
    EXPECT_EQ(At(feedback(uid, FeedbackSalt, _token), "error_code").AsInt64(), 102);
}

TEST_F(AccountTest, ReportsComplaintsAndPagesAreAnswered)
{
    const auto uid = std::to_string(_uid);
    const auto t = std::to_string(_clock.UtcNow().ToUnixSeconds());
    auto report = [&](const std::string& hash) {
        return GamePost("feedback/report/profile",
                        {{"myUserId", uid},
                         {"userId", "1002"},
                         {"categoryId", "2"},
                         {"messageTxt", "rude"},
                         {"chatStr", ""},
                         {"t", t},
                         {"hash", hash}},
                        _token)
            .Body;
    };
    EXPECT_EQ(report(Md5(uid + ReportSalt + t)), "1");
    EXPECT_EQ(report("bad"), "0");

    const auto complaint = GamePost("dsa/complaint",
                                    {{"email", "a@example.com"},
                                     {"report_type", "chat"},
                                     {"category_ids", "1,3"},
                                     {"user_complaint", "spam"},
                                     {"data", "77"}},
                                    _token)
                               .Json();
    EXPECT_TRUE(At(complaint, "success").AsBool());
    EXPECT_FALSE(At(GamePost("dsa/complaint", {{"report_type", "chat"}}, _token).Json(), "success").AsBool());

    const auto terms = GameGet("legal/redirect", {{"type", "tos"}, {"lang", "tr"}});
    EXPECT_EQ(terms.Status, 200);
    EXPECT_NE(terms.Body.find("Kullanım Koşulları"), std::string::npos);

    const auto picture = GameGet(uid + "/picture", {{"width", "128"}, {"height", "128"}, {"fields", "picture"}});
    ASSERT_EQ(picture.Status, 200);
    EXPECT_EQ(picture.Body.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(picture.Body, GameGet(uid + "/picture", {{"width", "128"}}).Body);

    EXPECT_EQ(GameRaw("POST", "receiver/v1/http/" + std::string(FunnelToken), R"({"step":"login"})", "application/json")
                  .Status,
              200);
    EXPECT_EQ(GameRaw("POST", "receiver/v1/http/guess", "{}", "application/json").Status, 404);
}

} // namespace
