#include "Packages/CorvaneAuthentication/AccountStoreFixture.h"

namespace {

TEST(SsoTokenStores, WithTheSharedSignInOffNothingIsKept)
{
    SsoTokenStoreFactory factory;
    const auto preferences = New<InMemoryPreferences>();
    const auto off = factory.CreateTokenStore(preferences, "1", true);
    off->Save(SsoInfo(11, 100));
    EXPECT_TRUE(off->Get().empty());
    EXPECT_FALSE(preferences->HasKey("corvane_sso_tokens_v2_1"));

    const auto on = factory.CreateTokenStore(preferences, "1", false);
    on->Save(SsoInfo(11, 100));
    EXPECT_EQ(on->Get().size(), 1U);
}

} // namespace
