#include "Packages/CorvaneCore/Identifiers/ClientId.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"

#include <gtest/gtest.h>

using namespace Corvane::Core;

namespace {

TEST(Snid, ComparesByNumberAndKeepsTheFirstName)
{
    EXPECT_EQ(Snid::Email, Snid(19, "Mail"));
    EXPECT_EQ(Snid::Email.ToString(), "Email");
    EXPECT_EQ(Snid::CorvaneLogin, Snid::EmailLogin);
    EXPECT_EQ(Snid::CorvaneLogin.ToString(), "EmailLogin");
    EXPECT_LT(Snid::Facebook, Snid::Twitter);
    EXPECT_EQ(static_cast<int>(Snid::SignInWithGoogle), 65);
    EXPECT_EQ(Snid::GetOrCreateSnid(18, "Other").ToString(), "Corvane");
}

TEST(Snid, NamesAnUnnamedNumberOnce)
{
    EXPECT_EQ(Snid::GetOrCreateSnid(990, "").ToString(), "InvalidSnidName");
    EXPECT_EQ(Snid::GetOrCreateSnid(990, "Later").ToString(), "InvalidSnidName");
    EXPECT_EQ(Snid::GetOrCreateSnid(991, "Fresh").ToString(), "Fresh");
}

TEST(ClientId, NamesUnknownNumbers)
{
    EXPECT_EQ(ClientId(7, std::nullopt).ToString(), "Unknown (7)");
    EXPECT_EQ(ClientId(99, "").ToString(), "Unknown (99)");
    EXPECT_EQ(ClientId(3, "Phone"), ClientId::AndroidPhone);
    const int number = ClientId::PC;
    EXPECT_EQ(number, 273);
}

} // namespace
