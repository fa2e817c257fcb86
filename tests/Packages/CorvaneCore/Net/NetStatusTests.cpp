/*
 * Moves a connectivity status by hand, by the outcomes of requests and by a periodic check, then
 * reads back its online and lag flags and the events it raised. The fixture puts a fake HTTP
 * client in place of the host's one, so the tests script each answer, and time passes through
 * helpers such as AdvanceSeconds. A status built on the fixture's web client learns from the
 * requests of that client without being told. A status built on a reachability flag reads the flag
 * through a callback instead.
 */
#include "Packages/CorvaneCore/Net/NetStatus.h"
#include "Packages/CorvaneCore/Net/NovumWebClient.h"
#include "Packages/CorvaneCore/Net/ReachabilityNetStatus.h"
#include "Packages/CorvaneCore/Threading/NovumThreadDispatcher.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"
#include "Platform/Net/IHttpClient.h"
#include "Support/FakeHttpClient.h"
#include "Support/LoopTest.h"

using namespace Corvane::Core;

namespace {

class NetStatusTest : public LoopTest
{
protected:
    // Member initializers run before this body, so the web client already exists when the fake is
    // provided. The tests count on its requests reaching the fake all the same.
    NetStatusTest() { Platform::Provide<Platform::IHttpClient>(_http); }

    std::shared_ptr<NetStatus> Make()
    {
        return New<NetStatus>(_client, _dispatcher, NetSettings::Builder().ActiveCheckUrl("status.test").Build());
    }

    std::shared_ptr<FakeHttpClient> _http = New<FakeHttpClient>();
    std::shared_ptr<NovumThreadDispatcher> _dispatcher = New<NovumThreadDispatcher>();
    // Declared after the dispatcher because its initializer uses it; members are built in
    // declaration order.
    std::shared_ptr<NovumWebClient> _client = New<NovumWebClient>(NetSettings::Builder().Build(), _dispatcher);
};

TEST_F(NetStatusTest, StartsOfflineAndAnnouncesTheFirstAnswerOnce)
{
    const auto status = Make();
    EXPECT_FALSE(status->IsOnline());
    // Taken before any answer is known, so that the first SetIsOnline has a pending task to
    // complete.
    const Task<> firstCheck = status->WaitForFirstCheck();
    int updated = 0, first = 0, online = 0, changed = 0;
    status->ConnectionUpdated.AddForEventLifetime([&] { ++updated; });
    status->FirstCheckPerformed.AddForEventLifetime([&] { ++first; });
    status->WentOnline.AddForEventLifetime([&] { ++online; });
    status->StatusChanged.AddForEventLifetime([&] { ++changed; });
    status->SetIsOnline(true);
    status->SetIsOnline(true);
    EXPECT_TRUE(firstCheck.IsCompleted());
    // Two equal answers count as two updates but only one change: ConnectionUpdated fires 2 times,
    // the other three events once.
    EXPECT_EQ(std::tuple(updated, first, online, changed), std::tuple(2, 1, 1, 1));
}

TEST_F(NetStatusTest, LearnsFromTheOutcomesOfRequests)
{
    const auto status = Make();
    _http->On("/down", Platform::HttpError::CannotResolveHost);
    _http->On("/error", "oops", 500);
    _http->On("file.txt", "local");
    Await(_client->CreateRequest(WebMethod::Get, "https://api.test/down", {})->Send());
    EXPECT_FALSE(status->IsOnline());
    // A 500 is still an answer from a server, so it proves the connection and turns the status
    // online.
    Await(_client->CreateRequest(WebMethod::Get, "https://api.test/error", {})->Send());
    EXPECT_TRUE(status->IsOnline());
    status->SetIsOnline(false);
    // A file address is answered without the network, so its success must not turn an offline
    // status online.
    status->NotifyRequestSuccess(WebRequestEventArgs{_client->CreateRequest(WebMethod::Get, "file:///x/file.txt", {})});
    EXPECT_FALSE(status->IsOnline());
}

TEST_F(NetStatusTest, CallsALateRequestLagging)
{
    const auto status = Make();
    status->NotifyRequestStarted(TimeSpan::FromSeconds(15));
    // With a timeout of 15 seconds, 8 seconds without an answer count as lagging and 7 do not, as
    // the second half of the test shows.
    AdvanceSeconds(8);
    EXPECT_TRUE(status->IsLagging());
    status->NotifyRequestSuccess();
    // The late answer itself does not clear the flag; it takes a later request that ends in time.
    EXPECT_TRUE(status->IsLagging());
    status->NotifyRequestStarted(TimeSpan::FromSeconds(15));
    AdvanceSeconds(7);
    status->NotifyRequestSuccess();
    EXPECT_FALSE(status->IsLagging());
}

TEST_F(NetStatusTest, RunsAnActionWhenOnlineOrWhenTheWaitEnds)
{
    const auto status = Make();
    std::vector<bool> calls;
    status->RunWhenOnline([&](bool online) { calls.push_back(online); }, TimeSpan::FromSeconds(5));
    // The wait of 5 seconds has run out at 5.1, so the first action is called with false. The
    // second is still waiting after 2 seconds when the status goes online, and gets true.
    AdvanceSeconds(5.1);
    status->RunWhenOnline([&](bool online) { calls.push_back(online); }, TimeSpan::FromSeconds(5));
    AdvanceSeconds(2);
    status->SetIsOnline(true);
    Step();
    EXPECT_EQ(calls, (std::vector{false, true}));
}

TEST_F(NetStatusTest, ChecksTheServiceHostPeriodically)
{
    _http->On("/", "");
    const auto status = Make();
    status->StartPeriodicCheck();
    ASSERT_TRUE(RunUntil([&] { return _http->Count() == 1; }));
    EXPECT_EQ(_http->Last().Url, "https://status.test/");
    EXPECT_TRUE(RunUntil([&] { return status->IsOnline(); }));
    // The next check still sends its request, which raises the count to 2, but is taken as failed
    // whatever the answer.
    status->ForceFailPeriodicCheck = true;
    AdvanceSeconds(10.5);
    EXPECT_EQ(_http->Count(), 2);
    EXPECT_FALSE(status->IsOnline());
    status->StopPeriodicCheck();
    // Thirty seconds would hold further checks if the timer were still running, since one came
    // within 10.5 seconds before.
    AdvanceSeconds(30);
    EXPECT_EQ(_http->Count(), 2);
}

TEST_F(NetStatusTest, FollowsTheReachabilityFlag)
{
    NetworkReachability flag = NetworkReachability::ReachableViaLocalAreaNetwork;
    // The callback captures the flag by reference, so a later assignment to the flag is what the
    // next poll reads.
    const auto status = New<ReachabilityNetStatus>([&] { return flag; }, NetSettings::Builder().Build(), _dispatcher);
    std::vector<std::string> events;
    status->GainedCarrierDataNet.AddForEventLifetime([&] { events.push_back("carrier"); });
    status->LostReachability.AddForEventLifetime([&] { events.push_back("lost"); });
    status->WentOffline.AddForEventLifetime([&] { events.push_back("offline"); });
    EXPECT_TRUE(status->GetLatestOnlineStatus());
    // Repeating the current reachability raises none of the three events; losing it reports
    // offline before lost.
    status->SetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    status->SetReachability(NetworkReachability::ReachableViaCarrierDataNetwork);
    status->SetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(events, (std::vector<std::string>{"carrier", "offline", "lost"}));

    status->StartPeriodicCheck();
    // Nobody tells the status about this change; the periodic check has to find it.
    flag = NetworkReachability::ReachableViaCarrierDataNetwork;
    AdvanceSeconds(10.5);
    EXPECT_EQ(status->Reachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    status->Dispose();
    EXPECT_FALSE(status->IsOnline());
    // Disposal releases those who wait for a connection although the status is offline, so they do
    // not hang.
    EXPECT_TRUE(status->WaitUntilOnline().IsCompleted());
}

} // namespace

namespace {

TEST(NetSettings, TakesTheCheckedHostFromThePackagedSettings)
{
    Platform::Settings settings;
    // Without the setting the checked host falls back to localhost.
    EXPECT_EQ(NetSettings::FromSettings(settings).ActiveCheckUrl(), "localhost");
    settings.Set("ActiveCheckUrl", std::string("services.test"));
    const NetSettings fromSettings = NetSettings::FromSettings(settings);
    EXPECT_EQ(fromSettings.ActiveCheckUrl(), "services.test");
    EXPECT_EQ(fromSettings.DefaultTimeoutTimeSpan(), TimeSpan::FromSeconds(15));
    // A builder started from existing settings keeps the values that are not set again.
    EXPECT_EQ(NetSettings::Builder(fromSettings).MaxConcurrentRequests(2).Build().ActiveCheckUrl(), "services.test");
}

} // namespace
