/*
 * Checks the callbacks that CommonContextInitializer builds from a locator to tie the sign-in to
 * other services: the US privacy answer, the web login's account, the purchase flow's reload of
 * the reward center and the start of the analytics. Each test asks for a callback, calls it
 * directly and reads the result from a small fake, so no context is ever switched. The fakes
 * record or answer only what these callbacks reach and return null, false or nothing elsewhere.
 * What is bound in the locator, and when, decides what a callback finds.
 */
#include "Core/Contexts/CommonContextInitializer.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Remote/Web/Login/LoginResponses.h"
#include "Core/Service/Corvane/ICorvaneService.h"
#include "Core/Service/Login/ExtendedLoginData.h"
#include "Core/Service/RewardCenter/IRewardCenterService.h"
#include "Core/Service/TapJoy/TapJoyService.h"
#include "Core/Service/Tracking/IFirebaseTrackService.h"
#include "Core/ServiceLocating/ContextBoundServiceLocator.h"
#include "Core/ServiceLocating/IServiceLocatorOf.h"
#include "Packages/CorvaneCore/Storage/InMemoryPreferences.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"
#include "Packages/CorvaneUserAcquisition/UAComplianceRemoteConfig.h"
#include "Runtime/Handle.h"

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
    // Returns a task that is already completed, so a caller can check its success without settling
    // anything first.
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

    // Stays empty until an account arrives, which lets a test tell a missing call from one with
    // default values.
    std::optional<ExtendedLoginData> LoginData;
    int Loads = 0;

private:
    Event<> _event;
};

// Counts the starts and ignores all tracking calls.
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

/// The experiments service, answering every request with the privacy-compliance experiment's variables.
class ComplianceExperiment final : public Corvane::Services::DravexServiceBase
{
public:
    explicit ComplianceExperiment(Corvane::Services::StringMap variables) : _variables(std::move(variables)) {}

    // Gives every experiment named in the query the same variables, so the test need not know the
    // name the provider asks for.
    Task<Corvane::Services::AssignmentsResult> Assignments(Corvane::Services::DravexAssignmentsQuery query) override
    {
        Corvane::Services::AssignmentsResult::Map answer;
        for (const std::string& experiment : query.Experiments)
            answer.emplace(experiment, Corvane::Services::DravexAssignmentResult(experiment, "on", _variables, {}));
        return Task<Corvane::Services::AssignmentsResult>::FromResult(
            Corvane::Services::AssignmentsResult(std::move(answer)));
    }
    Task<Corvane::Services::LogEventsResult> LogEvents(std::vector<std::optional<Corvane::Services::DravexEvent>>,
                                                       std::optional<Corvane::Services::Vyid>,
                                                       Corvane::Services::DravexEnvironment,
                                                       std::optional<std::string>) override
    {
        // The log call always ends as cancelled, so the privacy answer must not depend on it.
        return Task<Corvane::Services::LogEventsResult>::Canceled();
    }

private:
    Corvane::Services::StringMap _variables;
};

/// The maker's kit as far as the offer wall's privacy state reaches it.
class ComplianceOnlyKit final : public ICorvaneService
{
public:
    explicit ComplianceOnlyKit(std::shared_ptr<Corvane::Metrics::UserAcquisition::UAComplianceRemoteConfigProvider> c) :
        _compliance(std::move(c))
    {}

    void Login(std::int64_t, std::string, std::int64_t) override {}
    void GameServerLogin() override {}
    const std::string& AppId() const override { return _appId; }
    std::shared_ptr<Corvane::Services::ServiceClientBase> ServicesCommon() const override { return nullptr; }
    std::shared_ptr<Corvane::Services::ServicesSettings> ServicesSettings() const override { return nullptr; }
    std::shared_ptr<Corvane::Core::PreferencesBase> Preferences() const override { return nullptr; }
    std::shared_ptr<Corvane::Services::LogServiceBase> LogService() const override { return nullptr; }
    std::shared_ptr<Corvane::Services::LogServiceAppender> LogServiceAppender() const override { return nullptr; }
    Event<const Corvane::Metrics::UserAcquisition::AttributionDeepLinkEventArgs&>& OnDeeplinkReceivedHandler() override
    {
        return _deepLinks;
    }
    void EnableUAPackage() override {}
    std::shared_ptr<Corvane::Metrics::UserAcquisition::UAComplianceRemoteConfigProvider>
    ComplianceRemoteConfigProvider() const override
    {
        // The only service this kit hands out; the other getters return null.
        return _compliance;
    }
    std::shared_ptr<Corvane::Metrics::UserAcquisition::UATrackerBase> UATracker() const override { return nullptr; }

private:
    std::shared_ptr<Corvane::Metrics::UserAcquisition::UAComplianceRemoteConfigProvider> _compliance;
    // AppId returns a reference, so the string has to live as long as the kit; the same holds for
    // the event below.
    std::string _appId;
    Event<const Corvane::Metrics::UserAcquisition::AttributionDeepLinkEventArgs&> _deepLinks;
};

using SignInWiringTest = ShellTest;

TEST_F(SignInWiringTest, TheOfferWallHearsTheUsPrivacyChoiceOfTheComplianceConfiguration)
{
    // UsPrivacyOf returns a function, which is called at once. No kit is bound here, and the task
    // is already completed, with an empty result instead of an error.
    const auto none = CommonContextInitializer::UsPrivacyOf(MasterBound)();
    ASSERT_TRUE(none.IsSucceeded());
    EXPECT_FALSE(none.Result()) << "without the kit the player is no US privacy user";

    // The player is a US privacy user in both rounds and only the status differs: "1" must be read
    // as opted out and "2" as not opted out.
    for (const auto& [status, optedOut] : {std::pair{"1", true}, std::pair{"2", false}}) {
        // Each round gets its own provider with empty preferences, so nothing stored for the first
        // status can answer for the second.
        const auto compliance = New<Corvane::Metrics::UserAcquisition::UAComplianceRemoteConfigProvider>(
            New<ComplianceExperiment>(Corvane::Services::StringMap{{"isCcpaUser", "true"}, {"ccpaStatus", status}}),
            New<Corvane::Core::InMemoryPreferences>(), Corvane::Services::DravexEnvironment::Production, nullptr,
            "1.0.0");
        // A locator of its own for each round keeps the two kits apart and leaves MasterBound
        // without one.
        const auto master = New<Master>();
        const auto common = New<Pellacor::ServiceLocating::ContextBoundServiceLocator<ContextInitializerType>>(
            ContextInitializerType::Master,
            Handle<Pellacor::ServiceLocating::IServiceLocatorOf<ContextInitializerType>>(master));
        common->Add<ICorvaneService>(New<ComplianceOnlyKit>(compliance));
        // With a kit the answer comes through the provider's own requests, so it is awaited,
        // unlike the immediate one above.
        const auto answer = Await(CommonContextInitializer::UsPrivacyOf(common)());
        // The answer is dereferenced below, so an empty one has to end the test here.
        ASSERT_TRUE(answer) << status;
        EXPECT_TRUE(answer->IsCcpaUser);
        EXPECT_EQ(answer->IsOptedOut, optedOut) << status;
    }
}

TEST_F(SignInWiringTest, TheWebLoginsAccountReachesTheRewardCenterWhichAPurchaseReloads)
{
    const auto rewardCenter = New<RecordingRewardCenter>();
    // The center is bound before the callback is made and called, so the login finds it there.
    MasterBound->Add<IRewardCenterService>(rewardCenter);

    WebLoginResponse response;
    response.User.Uid = 4711;
    response.IsNewUser = true;
    CommonContextInitializer::OnWebLogin(MasterBound)(response);
    // Both the user id and the new-user flag of the response must arrive; the test stops here if
    // nothing did, as the optional is read next.
    ASSERT_TRUE(rewardCenter->LoginData);
    EXPECT_EQ(rewardCenter->LoginData->UserInfo.Uid, 4711);
    EXPECT_TRUE(rewardCenter->LoginData->IsNewUser);

    const StoreServices store = CommonContextInitializer::StoreServicesOf(MasterBound);
    // Calling an empty function would throw, so its presence is checked first.
    ASSERT_TRUE(store.InitializeRewardCenter) << "the purchase flow's last step reloads the reward center";
    EXPECT_TRUE(store.InitializeRewardCenter().IsSucceeded());
    // The count covers the whole test, so exactly one load also shows that the web login hands
    // over the account without loading the center.
    EXPECT_EQ(rewardCenter->Loads, 1);
}

TEST_F(SignInWiringTest, SettledConsentsStartTheAppAnalytics)
{
    const auto analytics = New<CountingAnalytics>();
    // The callback is made once, before any analytics are bound, and the same one is called twice
    // below.
    const auto cleared = CommonContextInitializer::OnPrivacyCleared(MasterBound);
    // With no analytics in the locator the call does nothing and does not fail.
    cleared();
    EXPECT_EQ(analytics->Starts, 0);
    MasterBound->Add<IFirebaseTrackService>(analytics);
    // The service bound in the meantime is now found, which would not work if the callback had
    // kept the result of a lookup at its creation.
    cleared();
    EXPECT_EQ(analytics->Starts, 1) << "looked up when the waits are settled, as it is made after the sign-in";
}

} // namespace
