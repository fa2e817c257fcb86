#include "Packages/CorvaneCore/Json/Json.h"
#include "Packages/CorvaneServices/Identity/IdentityCredentials.h"

#include <gtest/gtest.h>

using namespace Corvane::Services;
using Corvane::Core::Json;
using Corvane::Core::Snid;

namespace {

TEST(IdentityCredentialsTest, LoginNamesAreWrittenForEveryMethodButAnonIsNeverRead)
{
    EXPECT_EQ(ToServiceString(AuthenticationMethod::LegacyAnon), "ANON");
    EXPECT_FALSE(ReadAuthenticationMethod("ANON").has_value());
    EXPECT_EQ(ReadAuthenticationMethod("FB"), AuthenticationMethod::Facebook);
    EXPECT_EQ(ToServiceString(static_cast<AuthenticationMethod>(40)), "");
    EXPECT_EQ(ToSnid(AuthenticationMethod::GooglePlayGames), Snid::GoogleGames);
    EXPECT_EQ(ToSnid(AuthenticationMethod::CorvaneEmailPassword), Snid::CorvaneLogin);
}

TEST(IdentityCredentialsTest, AGameAccountReadsOnlyWholeLoginsAndRoundTrips)
{
    EXPECT_TRUE(GameAccount::Parse(std::string(R"({"logins":[{"sn_id":1}]})"))->Logins.empty());
    const auto account = GameAccount::Parse(std::string(
        R"({"app_id":7,"player_id":"99","active":true,"type":"MULTI","logins":[{"sn_id":1,"vyid":"12"}],"x":{}})"));
    ASSERT_TRUE(account.has_value());
    EXPECT_EQ(account->Logins.at(Snid::Facebook), Vyid(12));
    EXPECT_EQ(account->Type, AccountType::MultiType);
    EXPECT_EQ(account->ToString(), R"({"app_id":7,"player_id":"99","active":true,"created":false,"type":"MULTI",)"
                                   R"("logins":[{"sn_id":1,"vyid":"12"}]})");
    EXPECT_EQ(GameAccount::Parse(account->ToString()), account);

    EXPECT_ANY_THROW(GameAccount::Parse(std::string(R"({"type":"TRIPLE"})")));
    EXPECT_ANY_THROW(GameAccount::Parse(std::string(R"({"type":1})")));
    EXPECT_EQ(GameAccount::Parse(std::string(R"({"type":null})"))->Type, GameAccount().Type);
    EXPECT_ANY_THROW(GameAccount::Parse(std::string(R"({"logins":[{"sn_id":1,"vyid":"1"},{"sn_id":1,"vyid":"2"}]})")));
}

TEST(IdentityCredentialsTest, InstallCredentialsWriteTheirIdAsTextAndAMissingSecretAsNull)
{
    const InstallCredentials credentials{42, std::nullopt};
    EXPECT_EQ(Json::Serialize(credentials.ToJson()), R"({"id":"42","secret":null})");
    EXPECT_EQ(InstallCredentials::Parse(std::string(R"({"id":"42","secret":null})")), credentials);
    EXPECT_FALSE(InstallCredentials::Parse(std::string(R"({"id":"4x2"})"))->Identifier.has_value());
}

} // namespace
