/*
 * Follows an SDK start through consent, the auth session and the fetched configuration to the
 * SDK's own start call, with HTTP answers scripted by the tests. Two tests go through the manager
 * and read its notices; the third drives InitializationAdsRunner directly with a request that
 * fails on each send. All of them wait with RunUntil for the final notice before they look at the
 * recorded calls.
 */
#include "Packages/CorvaneAds/Requests/IGetConfigRequest.h"

#include "Packages/CorvaneAds/Runner/InitializationAdsRunner.h"
#include "Runtime/Subscriptions.h"
#include "StartedManagerFixture.h"

namespace {

using namespace Corvane::Ads;
using testing::ElementsAre;
using testing::HasSubstr;

class InitializationFlow : public StartedManagerTest
{
protected:
    InitializationFlow()
    {
        // Set in the constructor so that the flags are in place before a test calls Initialize.
        ZuvaManager::SetInitializationFlowExperimentation(true, true);
        _manager->OnSDKInitialized.AddForEventLifetime([this](ZuvaConstants::SDK, const std::string& message) {
            // The suffix records whether the manager counted as initialized at the moment of the
            // notice, not at the end of the test.
            _notices.push_back(message + (_manager->IsInitialized() ? " +" : " -"));
        });
    }

    std::vector<std::string> _notices;
};

TEST_F(InitializationFlow, TheSdkStartsWithTheConfigurationOnceConsentHasRun)
{
    _http->On("/adEngine-staging/getInitConfig", R"({"name":"exp","type":"native"})");
    Initialize();
    ASSERT_TRUE(RunUntil([&] { return !_notices.empty(); }));
    // Gives a second notice time to arrive, so that the exact list below would catch it.
    Step(3);
    EXPECT_THAT(_notices, ElementsAre("mediator ready +"));
    const auto methods = MethodsCalledOn("NovumHelper");
    // A method that was not called gets the size of the list as its position. A missing earlier
    // step therefore fails the comparisons, and a missing "start" is caught by the count below.
    const auto position = [&](std::string_view method) { return std::ranges::find(methods, method) - methods.begin(); };
    EXPECT_LT(position("initializeAuthManager"), position("retrieveAuthSession"));
    EXPECT_LT(position("retrieveAuthSession"), position("start"));
    EXPECT_TRUE(_sdk.CallsOf("initializeAuthManager").at(0).Arguments[3].AsBool()) << "anonymous auth forced";
    const auto start = _sdk.CallsOf("start");
    ASSERT_EQ(start.size(), 1u);
    // The fetched body is handed to the SDK as it came.
    EXPECT_EQ(start[0].Arguments[7].AsString(), R"({"name":"exp","type":"native"})");
    EXPECT_TRUE(start[0].Arguments[8].AsBool());
    const auto reports = _sdk.CallsOf("reportEvent");
    EXPECT_TRUE(std::ranges::any_of(
        reports, [](const auto& call) { return call.Arguments[0].AsString() == "initializedConfig"; }));
}

TEST_F(InitializationFlow, AConfigurationThatCannotBeFetchedIsReportedAndTheSdkStaysDown)
{
    _http->On("/adEngine-staging/getInitConfig", "{}", 503);
    Initialize();
    ASSERT_TRUE(RunUntil([&] { return !_notices.empty(); }, TimeSpan::FromSeconds(60)));
    EXPECT_THAT(_notices, ElementsAre(HasSubstr("Error requesting configs: ")));
    EXPECT_THAT(_notices[0], HasSubstr(" -"));
    EXPECT_TRUE(_sdk.CallsOf("start").empty());
}

/// A configuration request that answers every send with an expired auth session, at once.
class ExpiredSessionRequest final : public IGetConfigRequest
{
public:
    void Execute(Success, Failure failure, int retryLimit) override
    {
        Limits.push_back(retryLimit);
        // Fails inside Execute, so the runner may send the next request before this call has
        // returned. The header marks the 401 as an expired session.
        failure(RequestFailedResponse(401, "expired", Platform::HttpHeaders{{"error-category", "pbr.auth.expired"}}));
    }
    std::vector<int> Limits;
};

TEST_F(InitializationFlow, AnExpiredSessionIsRefreshedTwiceThenTheStartGivesUp)
{
    const auto request = std::make_shared<ExpiredSessionRequest>();
    const auto runner = New<InitializationAdsRunner>(false);
    runner->SetGetConfigRequest(request);
    std::vector<std::string> failures;
    // Declared after failures, which its handler writes to: locals are destroyed in reverse order,
    // so the subscriptions go first.
    Subscriptions heard;
    heard.Add(AdsRunnerShared::Current().MediatorSdkInitializationFinished,
              [&failures](ZuvaConstants::SDK, const std::string& message, bool) { failures.push_back(message); });
    runner->Start(New<ZuvaContext>(), "app-1", 42, nullptr, "1.0");
    ASSERT_TRUE(RunUntil([&] { return !failures.empty(); }));

    EXPECT_THAT(request->Limits, ElementsAre(2, 2, 2)) << "the first request and two retries";
    std::vector<bool> forced;
    for (const auto& call : _sdk.CallsOf("retrieveAuthSession"))
        forced.push_back(call.Arguments[0].AsBool());
    // The first session is asked for without force; each of the two retries forces a new one.
    EXPECT_THAT(forced, ElementsAre(false, true, true));
    EXPECT_THAT(failures, ElementsAre("Error requesting configs: expired"));
    EXPECT_TRUE(_sdk.CallsOf("start").empty());
}

} // namespace
