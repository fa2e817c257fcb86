#include "JourneyTest.h"

#include "Core/Model/UserModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Service/DailyBonus/IDailyBonusService.h"
#include "Core/Service/DeviceId/IDeviceIdProviderService.h"
#include "Core/Service/FortuneWheel/IFortuneWheelService.h"
#include "Core/Service/Friends/IFriendsManager.h"
#include "Core/Service/Level/ILevelService.h"
#include "Core/Service/Profile/IProfileService.h"
#include "Core/Service/RewardCenter/IRewardCenterService.h"
#include "Core/Service/Rooms/IRoomsService.h"
#include "Core/Service/Session/ISessionService.h"
#include "Core/Service/Vedozo/IVedozoService.h"
#include "Core/Service/Vip/IVipService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Constants.h"

#include <QQuickItem>

#include <utility>
#include <vector>

using namespace Quadrel::Core;

namespace {

/// The second player's installation, whose account the sandbox holds before the app ever signs it in.
constexpr std::string_view SecondDevice = "5ec0dde71ce0f7e5";

} // namespace

TEST_F(JourneyTest, AfterASignOutAnotherGuestSeesOnlyHisOwnAccountInTheModels)
{
    // The second guest's account differs from a new one in every figure the models show.
    const auto second = Accounts().SignIn(Sandbox::AccountKind::Guest, SecondDevice).Account;
    ASSERT_TRUE(Accounts().Update(second.Uid, [](Sandbox::Account& account) {
        account.Chips = 777'777;
        account.VipPoints = 250;
        account.TotalExperience = 4'000;
        account.GameCount = 31;
    }));
    const auto expected = *Accounts().Find(second.Uid);

    SignInAsNewGuest();
    const auto first = PlayerUid();
    ASSERT_NE(first, second.Uid);
    const auto services = Services();
    ASSERT_TRUE(services) << "the composition root cannot be reached";
    const auto user = services->Get<UserModel>();
    const auto vip = services->Get<IVipService>();
    const auto friends = services->Get<IFriendsManager>();
    ASSERT_TRUE(user && vip && friends) << "the composition root registers no user model, VIP or friends service";
    const std::vector<std::pair<const char*, bool>> registered{
        {"rooms", services->Get<IRoomsService>() != nullptr},
        {"session", services->Get<ISessionService>() != nullptr},
        {"level", services->Get<ILevelService>() != nullptr},
        {"profile", services->Get<IProfileService>() != nullptr},
        {"daily bonus", services->Get<IDailyBonusService>() != nullptr},
        {"wheel", services->Get<IFortuneWheelService>() != nullptr},
        {"reward center", services->Get<IRewardCenterService>() != nullptr},
        {"race", services->Get<IVedozoService>() != nullptr},
    };
    for (const auto& [name, present] : registered)
        EXPECT_TRUE(present) << "the composition root registers no " << name << " service";
    ASSERT_TRUE(WaitUntil([&] { return user->UserId == std::to_string(first); }));
    const auto firstChips = user->Chips();
    ASSERT_NE(firstChips, expected.Chips);

    EnterTableList();
    Tap("settingsButton");
    Tap("logoutButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("guestButton") != nullptr; })) << Keep("signedout");
    ASSERT_TRUE(WaitUntil([&] { return PlayerUid() == 0; }));
    // Another installation's id, as a second player on this device would have, read as the login screen reads it.
    services->Get<IPrefs>()->SetString(Constants::PrefKeyCachedDeviceId, std::string(SecondDevice));
    services->Get<IDeviceIdFetcherService>()->FetchDeviceId();

    Tap("guestButton");
    ASSERT_TRUE(WaitUntil([&] { return PlayerUid() != 0; })) << Keep("second");
    EXPECT_EQ(PlayerUid(), second.Uid) << "the second sign-in did not use the other installation's id";
    ASSERT_TRUE(WaitUntil([&] { return Shown("playNowButton") != nullptr; })) << Keep("second-main");
    ASSERT_EQ(Services(), services) << "the composition root was built anew";

    EXPECT_EQ(user->UserId, std::to_string(second.Uid));
    EXPECT_EQ(user->Chips(), expected.Chips) << "the user model keeps the first guest's chips";
    EXPECT_EQ(user->TotalExperience, expected.TotalExperience);
    EXPECT_EQ(user->GameCount, expected.GameCount);
    EXPECT_EQ(user->CurrentVipPoint, expected.VipPoints);
    EXPECT_EQ(user->Username.value_or(""), expected.Name);
    EXPECT_TRUE(WaitUntil([&] { return vip->GetCurrentVipInfo().has_value(); })) << "no VIP state after sign-in";
    if (const auto info = vip->GetCurrentVipInfo())
        EXPECT_EQ(info->Point, expected.VipPoints) << "the VIP service keeps the first guest's points";
    EXPECT_FALSE(friends->IsMyFriend(first));
}
