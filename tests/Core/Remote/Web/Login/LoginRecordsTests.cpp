/*
 * Checks the sign-in requests and replies as plain records, without a server: requests are filled
 * through their setters and compared as path, hash or JSON, and replies are parsed from literals.
 * The replies are then converted to the types the rest of the client uses, PreLoginResult and
 * ExtendedLoginData. Much of the weight lies on absent fields, since a refused login and a
 * successful one share the same record type.
 */
#include "Core/Model/PreLoginResult.h"
#include "Core/Remote/Web/Login/FPTRefreshRequest.h"
#include "Core/Remote/Web/Login/FPTRequest.h"
#include "Core/Remote/Web/Login/LoginResponses.h"
#include "Core/Remote/Web/Login/WebLoginRequest.h"
#include "Core/Service/Login/ExtendedLoginData.h"
#include "Platform/Json/Json.h"

#include <gmock/gmock.h>

using namespace Quadrel::Core;

namespace {

// The path is not fixed per class but follows the kind of token set last, so the order of the
// setter calls decides where the request goes.
TEST(LoginRequestsTest, FptPathFollowsTheLastTokenSetAndCredentialsStayOutOfTheLog)
{
    FPTRequest request;
    EXPECT_EQ(request.EndPoint(), "fpt/token/facebook");
    request.SetAuthToken("auth");
    EXPECT_EQ(request.EndPoint(), "fpt/token/facebook-limited");
    request.SetAccessToken("access");
    // Setting the address alone leaves the path as it was; only the email token moves it to the
    // email end point.
    request.SetEmail("a@b.c");
    EXPECT_EQ(request.EndPoint(), "fpt/token/facebook");
    request.SetEmailToken("mail-token");
    EXPECT_EQ(request.EndPoint(), "fpt/token/email");
    // A later token changes the path but does not clear the earlier ones, so all four values are
    // in the body. Use a new request for each sign-in to send one kind only.
    EXPECT_EQ(request.ToJsonString(),
              R"({"auth_token":"auth","access_token":"access","email":"a@b.c","email_token":"mail-token"})");

    const WebLoginRequest login;
    const FPTRefreshRequest refresh;
    // The pointers refer to the local objects above and own nothing; they let the three types be
    // checked through their base class.
    for (const WebRequest* each : std::vector<const WebRequest*>{&request, &login, &refresh}) {
        EXPECT_FALSE(each->ShouldLogRequest()) << each->EndPoint();
        EXPECT_FALSE(each->ShouldLogResponse()) << each->EndPoint();
        EXPECT_EQ(each->Method(), HttpMethod::Post);
    }
}

TEST(LoginRequestsTest, TheLoginHashIsTheDigestOfTheIdFollowedByTheSalt)
{
    // The expected digest is a literal, so a change of algorithm, letter case or order of id and
    // salt is caught. Building it with the same helper would hide such a change.
    EXPECT_EQ(WebLoginRequest::HashOf("abc", "salt"), "1e21f6da01c5047e4bf45b0496bd6937");
    // A field of the login form can be set once only: the second SetUid throws instead of
    // replacing the first value.
    EXPECT_THROW(
        {
            WebLoginRequest twice;
            twice.SetUid("1");
            twice.SetUid("2");
        },
        Runtime::ArgumentException);
}

TEST(LoginResponsesTest, PreLoginWithoutAnUpdateHasNone)
{
    const auto plain =
        Platform::FromJson<PreLoginResponse>(R"({"facebook_status":true,"client_info":{"ip":"1.2.3.4"}})");
    EXPECT_TRUE(plain.FacebookStatus);
    // An absent version_update stays an empty optional, and is not a record filled with zeros that
    // could pass for an update.
    EXPECT_FALSE(plain.VersionUpdate);
    EXPECT_EQ(plain.Client.IpAddress, "1.2.3.4");
    const auto update = Platform::FromJson<PreLoginResponse>(
        R"({"version_update":{"app_version":130,"force_update":false,"store_url":"market://x"}})");
    ASSERT_TRUE(update.VersionUpdate);
    EXPECT_EQ(update.VersionUpdate->AppVersion, 130);
    EXPECT_FALSE(update.VersionUpdate->ForcedUpdate);

    // Without an announced update the result carries the version passed in, 120, and neither
    // update flag is set.
    const PreLoginResult own = plain.ToResult(120);
    EXPECT_EQ(own.Version, 120);
    EXPECT_FALSE(own.HasForcedUpdate || own.HasOptionalUpdate);
    EXPECT_EQ(own.IpAddress, "1.2.3.4");
    // The announced version equals the one passed in, 130, and the update is still reported: the
    // flags follow the presence of the record and its force_update value, not a comparison of
    // versions.
    const PreLoginResult announced = update.ToResult(130);
    EXPECT_TRUE(announced.HasOptionalUpdate);
    EXPECT_FALSE(announced.HasForcedUpdate);
    EXPECT_EQ(announced.StoreUrl, "market://x");
}

TEST(LoginResponsesTest, WebLoginReadsItsRecordsAndDefaults)
{
    const auto reply = Platform::FromJson<WebLoginResponse>(R"({
        "status":true,"servers":[{"host":"127.0.0.1","port":7000,"tls":false}],"hash":"h","web_token":"w",
        "user":{"uid":1001},"corvane":{"app_id":1,"vyid":1001,"vtoken":"v"},
        "linked_email":{"is_enabled":true,"email":"a@b.c"},"dravex":{"attributes":[{"key":"k","val":"v"}]}})");
    EXPECT_TRUE(reply.Success());
    ASSERT_EQ(reply.Servers.size(), 1U);
    EXPECT_EQ(reply.Servers[0].Port, 7000);
    // Neither flag is in the JSON, and their defaults differ: RateUsActive is on when absent,
    // ForYouPopup is off.
    EXPECT_TRUE(reply.RateUsActive);
    EXPECT_FALSE(reply.ForYouPopup);
    // An empty list here means that the dravex block came without experiments. The refused reply
    // below has no block at all and gives an empty optional, so the two cases must stay distinct.
    EXPECT_EQ(reply.GetDravexExperiments(), std::vector<std::string>{});
    EXPECT_EQ(reply.GetDravexAttributes(), (std::vector<std::pair<std::string, std::string>>{{"k", "v"}}));
    const ExtendedLoginData data = reply.ToLoginData();
    EXPECT_EQ(data.UserInfo.Uid, 1001);
    EXPECT_EQ(data.CorvaneInfo.VToken, "v");
    ASSERT_TRUE(data.LinkedEmail);
    EXPECT_EQ(data.LinkedEmail->Email, "a@b.c");

    const auto refused =
        Platform::FromJson<WebLoginResponse>(R"({"status":false,"code":12,"error":"E","message":"M"})");
    EXPECT_FALSE(refused.GetDravexExperiments());
    ASSERT_TRUE(refused.GetWebError());
    // The title is built from the code, and the message joins error and message with a comma: "E"
    // and "M" become "E, M".
    EXPECT_EQ(refused.GetWebError()->ErrorTitle(), "ErrorCode: 12");
    EXPECT_EQ(refused.GetWebError()->ErrorMessage(), "E, M");
}

// A reply counts as failed when it has an error object. An unlisted code maps to UNKNOWN, but the
// raw number, such as 42, stays readable through ErrorCode().
TEST(LoginResponsesTest, FptErrorKindsFallBackToUnknown)
{
    const auto ok = Platform::FromJson<FPTResponse>(R"({"uid":5,"secret":"s","token":"t"})");
    EXPECT_TRUE(ok.Success());
    EXPECT_EQ(ok.ErrorCode(), 0);
    const auto known = Platform::FromJson<FPTResponse>(R"({"error":{"error_code":5,"message":"m","trace_id":"x"}})");
    EXPECT_FALSE(known.Success());
    EXPECT_EQ(known.ErrorType(), FPTResponseErrorType::INVALID_SECRET);
    EXPECT_EQ(known.TraceId(), "x");
    const auto unknown = Platform::FromJson<FPTResponse>(R"({"error":{"error_code":42}})");
    EXPECT_EQ(unknown.ErrorType(), FPTResponseErrorType::UNKNOWN);
    EXPECT_EQ(unknown.ErrorCode(), 42);
}

} // namespace
