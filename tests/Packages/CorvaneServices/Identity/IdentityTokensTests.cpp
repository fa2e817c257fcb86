#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneServices/Identity/IdentityAnswers.h"
#include "Packages/CorvaneServices/Identity/IdentityTokens.h"

#include <gtest/gtest.h>

using namespace Corvane::Services;
using Corvane::TimeSpan;
using Corvane::Core::Json;

namespace {

TEST(IdentityTokensTest, TokensKeepWholeSecondsAndDropUnknownLogins)
{
    const auto token = VyisToken::Parse(std::string(
        R"({"token":"t","issued_at":"1700000000","expires_at":"1700003600","auth_context":["FB","NOPE","ANON"]})"));
    ASSERT_TRUE(token.has_value());
    EXPECT_EQ(token->AuthenticationContexts, std::set{AuthenticationMethod::Facebook});
    EXPECT_EQ(Json::Serialize(token->ToJson()),
              R"({"token":"t","issued_at":"1700000000","expires_at":"1700003600","auth_context":["FB"]})");
    EXPECT_EQ(VyisToken::Parse(Json::Serialize(token->ToJson())), token);

    VyisToken later = *token;
    later.ExpiresAt = later.ExpiresAt + TimeSpan::FromMilliseconds(800);
    EXPECT_EQ(later, *token);
    later.ExpiresAt = later.ExpiresAt + TimeSpan::FromSeconds(2);
    EXPECT_NE(later, *token);
}

TEST(IdentityTokensTest, AnAnonLoginIsWrittenButReadsBackAsSso)
{
    const LoginCredentials anon{AuthenticationMethod::LegacyAnon, "5", std::nullopt, std::nullopt};
    EXPECT_EQ(Json::Serialize(anon.ToJson()), R"({"type":"ANON","id":"5"})");
    EXPECT_EQ(LoginCredentials::Parse(anon.ToJson())->Type, AuthenticationMethod::CorvaneSso);
    EXPECT_EQ(LoginCredentials::Parse(Json::Deserialize(R"({"type":"GPG","extra":{"k":[1]}})"))->ExtraMetaData,
              (Corvane::Core::VariantMap{{"k", Corvane::Core::VariantList{1}}}));
}

TEST(IdentityTokensTest, AnAccountAnswerKeepsItsPartsButNotTheVerificationMethod)
{
    const auto answer = AccountCreated::Parse(Json::Deserialize(
        R"({"install_credentials":{"id":"3","secret":"s"},"user_account":{"id":"12","email":{"id":"p@x.io",)"
        R"("attributed":true}},"verification_method":"link","other":1})"));
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->Verification, VerificationMethod::Link);
    EXPECT_TRUE(answer->User->Email->Attributed);
    const auto stored = AccountCreated::Parse(answer->ToJson());
    EXPECT_FALSE(stored->Verification.has_value());
    EXPECT_EQ(stored->User, answer->User);
    EXPECT_EQ(stored->Credentials, answer->Credentials);
    EXPECT_EQ(StringToVerificationMethod("LINK"), VerificationMethod::Code);
}

TEST(IdentityTokensTest, TheLegacyAccountWritesItsIdAsANumber)
{
    const Brelin5Account legacy{"t", "u", Vyid(9), std::nullopt};
    EXPECT_EQ(Json::Serialize(legacy.ToJson()), R"({"token":"t","userId":"u","vyid":9,"password":null})");
    EXPECT_EQ(Brelin5Account::Parse(legacy.ToJson()), legacy);
    EXPECT_EQ(LinkingCodeDetails::Parse(Json::Deserialize(R"({"linking_code":"AB12","session_id":7})"))->SessionId,
              std::nullopt);
    EXPECT_EQ(InitEmailAuthResult::Parse(Json::Deserialize(R"({"verification_required":true,"method":"link"})"))
                  ->Verification,
              VerificationMethod::Link);
}

TEST(IdentityTokensTest, ChallengeOptionsAndConflictsAreReadFromAnErrorsDetail)
{
    const auto detail = Json::Deserialize(
        R"({"other":1,"security_challenge_options":{"captcha":{"id":"c1"},"facebook":{"id":"f","label":"F"},)"
        R"("email_password":null,"unknown":{"id":"x"}}})");
    const auto info = SecurityChallengeInfo::ParseUnwrapping(detail);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(Json::Serialize(info->ToJson()), R"({"facebook":{"id":"f","label":"F"},"captcha":{"id":"c1"}})");
    EXPECT_EQ(SecurityChallengeInfo::Parse(info->ToJson()), info);
    EXPECT_FALSE(SecurityChallengeInfo::ParseUnwrapping(Json::Deserialize(R"({"captcha":{"id":"c1"}})")));

    const std::pair<const char*, std::optional<Corvane::Services::Pid>> conflicts[]{
        {R"({"game_account_id":"42"})", Corvane::Services::Pid(42)},
        {R"({"game_account_id":42})", std::nullopt},
        {R"({"game_account_id":"4x"})", std::nullopt},
        {R"({})", std::nullopt},
    };
    for (const auto& [json, expected] : conflicts)
        EXPECT_EQ(AttachConflictDetails::Parse(Json::Deserialize(json))->RemotePlayerId, expected) << json;
}

TEST(IdentityTokensTest, SignInAnswersWriteWhatTheyRead)
{
    const WebAuthDetails web{"https://w", std::nullopt, "a"};
    EXPECT_EQ(Json::Serialize(web.ToJson()), R"({"url":"https://w","auth_code":"a"})");
    EXPECT_EQ(WebAuthDetails::Parse(web.ToJson()), web);
    EXPECT_EQ(Json::Serialize(InitEmailAuthResult{true, VerificationMethod::Link}.ToJson()),
              R"({"verification_required":true,"method":"link"})");
    EXPECT_EQ(Json::Serialize(VerifyEmailAuthResult{}.ToJson()), R"({"email_token":null})");
    EXPECT_EQ(GoogleState::Parse(std::string(R"({"vyid":"3","name":"g"})"))->Id, Vyid(3));
    EXPECT_FALSE(SiwaState::Parse(std::string()).has_value());
}

} // namespace
