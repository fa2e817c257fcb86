#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneServices/Identity/IdentityAccounts.h"
#include "Packages/CorvaneServices/Identity/IdentityErrors.h"

#include <gtest/gtest.h>

using namespace Corvane::Services;
using Corvane::Core::Json;
using Category = IdentityServiceErrorCategory;

namespace {

IdentityServiceError ReadError(std::string_view text)
{
    return IdentityServiceError::Parse(Json::Deserialize(text)).value();
}

TEST(IdentityErrorTest, CategoriesComeFromTheWireTableOrTheGatewayRoute)
{
    const std::pair<std::string_view, Category> cases[] = {
        {R"({"category":"vyis.account.accountNotFound"})", Category::NotFound},
        {R"({"category":"vyis.auth.securityChallenge"})", Category::SecurityChallenge},
        {R"({})", Category::RequestParseException},
        {R"({"category":null})", Category::RequestParseException},
        {R"({"category":""})", Category::RequestParseException},
        {R"({"category":"pbr.something.unknown"})", Category::PbrError},
        {R"({"category":"other.text"})", Category::Unknown},
    };
    for (const auto& [text, category] : cases)
        EXPECT_EQ(ReadError(text).Category, category) << text;
    EXPECT_EQ(IdentityServiceErrors().size(), 97U);
}

TEST(IdentityErrorTest, WritesTheCategorysFirstCodeAndKeepsAnObjectDetailAsJson)
{
    const IdentityServiceError error =
        ReadError(R"({"code":404,"category":"vyis.account.accountNotFound","message":"no","detail":{"a":[1]}})");
    EXPECT_EQ(error.Code, 404);
    EXPECT_EQ(error.Detail, R"({"a":[1]})");
    EXPECT_EQ(error.ToString(),
              R"({"code":404,"category":"vyis.gdpr.account.accountNotFound","message":"no","detail":"{\"a\":[1]}"})");
    EXPECT_EQ(IdentityErrorCode(Category::Timeout), "unknown");
    EXPECT_FALSE(IdentityServiceError::Parse(Json::Deserialize("null")).has_value());
}

TEST(IdentityErrorTest, OnlyConnectionProblemsAreRetryable)
{
    EXPECT_TRUE(IsRetryable(Category::NoConnection));
    EXPECT_TRUE(IsRetryable(Category::Timeout));
    EXPECT_TRUE(IsRetryable(Category::ServiceUnavailable));
    EXPECT_FALSE(IsRetryable(Category::ServerInternal));
    EXPECT_FALSE(IsRetryable(Category::ExternalServiceFailure));
    EXPECT_EQ(ToIdentityServiceError(PbrError::AuthExpired), Category::SessionExpired);
    EXPECT_EQ(ToIdentityServiceError(PbrError::None), Category::Unknown);
}

TEST(UserAccountTest, AStoredAccountReadsBackWhole)
{
    UserAccount account;
    account.Id = Vyid(12);
    account.Created = true;
    account.Email = EmailState{"p@x.io", true, false, true};
    account.Siwa = SiwaState{true, Vyid(5), std::nullopt, "access", std::nullopt};
    account.Password = EmailPassword{true, true, PasswordType::RUK_CUSTOM};
    const auto read = UserAccount::Parse(account.ToString());
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, account);
    EXPECT_TRUE(read->Email->Attributed);
    EXPECT_EQ(Json::Serialize(account.Siwa->ToJson()), R"({"vyid":"5","verified":true,"access_token":"access"})");
}

TEST(UserAccountTest, UnknownKeysNullsAndBadIdentifiersLeaveTheRestIntact)
{
    const auto account = UserAccount::Parse(std::string(
        R"({"id":"x12","name":null,"google":{"verified":true,"extra":{"deep":[1,2]},"vyid":"7","name":"G"},)"
        R"("password":{"matched_password":"NOPE","connected":true},"created":true})"));
    ASSERT_TRUE(account.has_value());
    EXPECT_FALSE(account->Id.has_value());
    EXPECT_FALSE(account->Name.has_value());
    EXPECT_EQ(account->Google, (GoogleState{true, Vyid(7), "G"}));
    EXPECT_FALSE(account->Password->MatchedPassword.has_value());
    EXPECT_TRUE(account->Password->Connected);
    EXPECT_TRUE(account->Created);
    EXPECT_FALSE(UserAccount::Parse(std::string()).has_value());
    EXPECT_FALSE(EmailState::Parse(Json::Deserialize("[1]")).has_value());
}

} // namespace
