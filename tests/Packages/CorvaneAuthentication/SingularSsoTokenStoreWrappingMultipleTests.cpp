#include "Packages/CorvaneAuthentication/AccountStoreFixture.h"

namespace {

TEST(SsoTokenStores, TheSingularWrapperKeepsOneTokenAndAnswersTheLatest)
{
    const auto multiple = New<SsoTokenStorePreferences>(New<InMemoryPreferences>(), "1");
    multiple->Save(SsoInfo(11, 100));
    multiple->Save(SsoInfo(12, 300));
    multiple->Save(SsoInfo(13, 200));
    SingularSsoTokenStoreWrappingMultiple singular(multiple);
    EXPECT_EQ(singular.Get()->User->Id, Vyid(12));

    singular.Save(SsoInfo(14, 50));
    ASSERT_EQ(multiple->Get().size(), 1U);
    EXPECT_EQ(singular.Get(), SsoInfo(14, 50));
    singular.Delete();
    EXPECT_EQ(singular.Get(), std::nullopt);
}

} // namespace
