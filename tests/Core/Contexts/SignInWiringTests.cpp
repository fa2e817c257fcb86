#include "Core/Contexts/CommonContextInitializer.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Remote/Web/Login/LoginResponses.h"
#include "Core/Service/Login/ExtendedLoginData.h"
#include "Core/Service/RewardCenter/IRewardCenterService.h"
#include "Core/Service/Tracking/IFirebaseTrackService.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

/// Keeps which account the reward center was told of and how often it was loaded.
class RecordingRewardCenter final : public IRewardCenterService
{
public:
    Event<>& OnStepUpdated() override { return _event; }
    Event<>& OnExpBoostUpdated() override { return _event; }
    Event<>& OnStageCountdownFinished() override { return _event; }
    Event<>& OnStickyItemCountdownFinished() override { return _event; }
    std::shared_ptr<RewardCenterModel> GetRewardCenterModel() const override { return nullptr; }
    void SetLoginData(const ExtendedLoginData& loginData) override { LoginData = loginData; }
    Task<bool> InitializeDataAsync() override
    {
        ++Loads;
        return Task<bool>::FromResult(true);
    }
    Task<bool> SendCompleteStickyRewardRequest() override { return Task<bool>::FromResult(false); }
    Task<bool> SendCompleteStepAndGetRewardRequest() override { return Task<bool>::FromResult(false); }
    Task<bool> SendProceedToNextStageRequest() override { return Task<bool>::FromResult(false); }
    bool HasAnyClaimableReward() const override { return false; }
    bool IsInitialized() const override { return false; }
    void SetInitialized(bool) override {}

    std::optional<ExtendedLoginData> LoginData;
    int Loads = 0;

private:
    Event<> _event;
};

class CountingAnalytics final : public IFirebaseTrackService
{
public:
    void StartFirebase() override { ++Starts; }
    void TrackAdMonetization(std::string_view, std::string_view, std::string_view, double, std::string_view) override {}
    void TrackFirstGameEnd() override {}
    void TrackLevel(std::string_view) override {}
    void TrackUserAuth(std::string_view) override {}
    void TrackEvent(std::string_view) override {}

    int Starts = 0;
};

using SignInWiringTest = ShellTest;

TEST_F(SignInWiringTest, TheWebLoginsAccountReachesTheRewardCenterWhichAPurchaseReloads)
{
    const auto rewardCenter = New<RecordingRewardCenter>();
    MasterBound->Add<IRewardCenterService>(rewardCenter);

    WebLoginResponse response;
    response.User.Uid = 4711;
    response.IsNewUser = true;
    CommonContextInitializer::OnWebLogin(MasterBound)(response);
    ASSERT_TRUE(rewardCenter->LoginData);
    EXPECT_EQ(rewardCenter->LoginData->UserInfo.Uid, 4711);
    EXPECT_TRUE(rewardCenter->LoginData->IsNewUser);

    const StoreServices store = CommonContextInitializer::StoreServicesOf(MasterBound);
    ASSERT_TRUE(store.InitializeRewardCenter) << "the purchase flow's last step reloads the reward center";
    EXPECT_TRUE(store.InitializeRewardCenter().IsSucceeded());
    EXPECT_EQ(rewardCenter->Loads, 1);
}

TEST_F(SignInWiringTest, SettledConsentsStartTheAppAnalytics)
{
    const auto analytics = New<CountingAnalytics>();
    const auto cleared = CommonContextInitializer::OnPrivacyCleared(MasterBound);
    cleared();
    EXPECT_EQ(analytics->Starts, 0);
    MasterBound->Add<IFirebaseTrackService>(analytics);
    cleared();
    EXPECT_EQ(analytics->Starts, 1) << "looked up when the waits are settled, as it is made after the sign-in";
}

} // namespace
