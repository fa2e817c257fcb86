#include "Packages/CorvaneAuthentication/AccountStoreFixture.h"

namespace {

TEST(SsoTokenStoreAndroid, LeavesOutEmptyEntriesOfThePlatformStore)
{
    ScriptedSsoController controller;
    controller.Stored = {"", SsoInfo(21, 100).ToString(), ""};
    const auto store = New<SsoTokenStoreAndroid>();
    ASSERT_EQ(store->Get().size(), 1U);

    SingularSsoTokenStoreWrappingMultiple singular(store);
    EXPECT_EQ(singular.Get(), SsoInfo(21, 100));
    singular.Save(SsoInfo(22, 200));
    store->Delete(Vyid(22));
    singular.Dispose();
    EXPECT_THAT(controller.Calls, testing::ElementsAre("deleteAll", "save", "delete 22", "close"));
    EXPECT_TRUE(store->Get().empty());
}

} // namespace
