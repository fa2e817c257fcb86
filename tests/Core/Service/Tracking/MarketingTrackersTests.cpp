/*
 * Exercises three trackers against recording fakes: the login funnel, app analytics and
 * attribution. Funnel records go into a vector through the callback given to the constructor. App
 * analytics events queue until the SDK has answered its dependency check on a later frame, so
 * those tests must step the loop between starting and checking. Marks for events sent once live in
 * MemoryPrefs, which service instances can share.
 */
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Service/Corvane/CorvaneService.h"
#include "Core/Service/Tracking/AppsFlyerTrackService.h"
#include "Core/Service/Tracking/FirebaseTrackService.h"
#include "Core/Service/Tracking/SumoLogicService.h"
#include "Packages/CorvaneCore/Device/DeviceInfoDefault.h"
#include "Runtime/MainLoop.h"
#include "Support/PlatformTest.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

/// Available unless told otherwise, on the next frame; records events and consent.
class RecordingAppAnalytics final : public Platform::IAppAnalyticsSdk
{
public:
    struct LoggedEvent
    {
        std::string Name;
        std::vector<Parameter> Parameters;
    };

    void CheckDependencies(std::function<void(bool, std::string)> done) override
    {
        // The status is copied when the check is made, so changing UnavailableStatus afterwards
        // does not alter an answer already posted. No status means success, reported as
        // "Available".
        Runtime::MainLoop::Post([done, status = UnavailableStatus] { done(!status, status.value_or("Available")); });
    }
    // Replaces the whole map, so Consent shows the last call alone.
    void SetConsent(const std::map<ConsentType, ConsentStatus>& consent) override { Consent = consent; }
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override
    {
        Events.push_back({name, parameters});
    }

    std::optional<std::string> UnavailableStatus;
    std::map<ConsentType, ConsentStatus> Consent;
    std::vector<LoggedEvent> Events;
};

class SumoLogicServiceTest : public LoopTest
{
protected:
    // Must stay above _funnel, whose callback writes here: members are built in this order and
    // destroyed in reverse.
    std::vector<LoginFunnelRecord> _posted;
    SumoLogicService _funnel{[this](LoginFunnelRecord record) { _posted.push_back(std::move(record)); },
                             Runtime::New<Corvane::Core::DeviceInfoDefault>(), "412"};
};

TEST_F(SumoLogicServiceTest, EveryStepFromTheFirstSecondOnCarriesTheTimeSinceTheColdStart)
{
    // Sets the zero point for every cumulative time below; the flag true is what the records
    // report as user_type "new".
    _funnel.OnAppStarted(DateTime::UtcNow(), true);
    struct Case
    {
        TimeSpan After;
        std::optional<std::string> Cumulative;
    };
    // 60.5 s has a seconds component of 0: the span counts, not that component.
    const std::vector<Case> cases{{TimeSpan::FromMilliseconds(500), std::nullopt},
                                  {TimeSpan::FromMilliseconds(60'000), "60.5"},
                                  {TimeSpan::FromSeconds(5), "65.5"}};
    // Each advance adds to the ones before: 0.5 s, then 60.5 s, then 65.5 s since the start. Below
    // one second the field is absent rather than zero, which Find reports as a null pointer.
    for (const auto& [after, cumulative] : cases) {
        _clock->Advance(after);
        _funnel.OnInteractive();
        const auto* found = _posted.back().Find("cumulative_ts");
        EXPECT_EQ(found ? std::optional(*found) : std::nullopt, cumulative);
    }
    EXPECT_EQ(*_posted.front().Find("user_type"), "new");
    EXPECT_EQ(*_posted.front().Find("counter"), "game_launch");

    // Reaching the main view ends the funnel, so the login step after it must post nothing.
    _funnel.OnMainView();
    const auto sent = _posted.size();
    _funnel.OnSuccessfulLogin();
    EXPECT_EQ(_posted.size(), sent) << "nothing after the lobby was seen";
}

class MarketingTrackersTest : public PlatformTest
{
protected:
    std::shared_ptr<MemoryPrefs> _prefs = New<MemoryPrefs>();
    std::shared_ptr<RecordingAppAnalytics> _sdk = New<RecordingAppAnalytics>();
};

TEST_F(MarketingTrackersTest, AppAnalyticsEventsWaitForTheSdkAndGoOutInOrder)
{
    // Not started yet, so the three events below stay in its queue and the SDK sees none of them.
    FirebaseTrackService firebase({.Prefs = _prefs, .Sdk = _sdk});
    firebase.TrackUserAuth("7001");
    firebase.TrackLevel("level3_reach");
    firebase.TrackAdMonetization("rewarded", "net", "unit-1", 0.02, "USD");
    EXPECT_EQ(firebase.QueuedEvents(), 3U);
    EXPECT_TRUE(_sdk->Events.empty());

    firebase.StartFirebase();
    // The answer to the dependency check is posted to the main loop, so frames must run before the
    // queue can empty.
    Step(2);
    std::vector<std::string> names;
    for (const auto& event : _sdk->Events)
        names.push_back(event.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"login", "level3_reach", "ad_impression"}));
    EXPECT_EQ(_sdk->Events[2].Parameters.front().first, "ad_platform");
    EXPECT_EQ(firebase.QueuedEvents(), 0U);

    // No frame runs after these calls and yet the event is counted below: once started, the
    // tracker hands events to the SDK directly.
    firebase.TrackFirstGameEnd();
    firebase.TrackFirstGameEnd();
    FirebaseTrackService later({.Prefs = _prefs, .Sdk = _sdk});
    later.TrackUserAuth("7001");
    later.TrackFirstGameEnd();
    EXPECT_EQ(std::count_if(_sdk->Events.begin(), _sdk->Events.end(),
                            [](const auto& event) { return event.Name == "first_game_end"; }),
              1)
        << "once per player and install";
}

TEST_F(MarketingTrackersTest, TheComplianceSettingsSwitchTheAppAnalyticsConsent)
{
    using Sdk = Platform::IAppAnalyticsSdk;
    FirebaseTrackService firebase({.Prefs = _prefs, .Sdk = _sdk});
    // The first flag tells whether consent management applies at all; while it is false the SDK is
    // not called. With it true, a second flag of true denies and false grants.
    firebase.SetFirebaseConsentState(false, true);
    EXPECT_TRUE(_sdk->Consent.empty()) << "without consent management nothing changes";
    firebase.SetFirebaseConsentState(true, true);
    // The size is checked before the lookups because operator[] on a map inserts a missing key and
    // would change the count.
    EXPECT_EQ(_sdk->Consent.size(), 4U);
    EXPECT_EQ(_sdk->Consent[Sdk::ConsentType::AdPersonalization], Sdk::ConsentStatus::Denied);
    firebase.SetFirebaseConsentState(true, false);
    EXPECT_EQ(_sdk->Consent[Sdk::ConsentType::AnalyticsStorage], Sdk::ConsentStatus::Granted);

    // From here on the dependency check fails, so the new tracker stays unstarted and keeps its
    // event queued instead of dropping it.
    _sdk->UnavailableStatus = "MissingDependencies";
    FirebaseTrackService unavailable({.Prefs = _prefs, .Sdk = _sdk});
    unavailable.StartFirebase();
    Step(2);
    EXPECT_FALSE(unavailable.IsStarted()) << "a later start may try again";
    unavailable.TrackEvent("login");
    EXPECT_EQ(unavailable.QueuedEvents(), 1U);
}

TEST_F(MarketingTrackersTest, AnAttributionDeepLinkBecomesTheGamesLinkAndOnceEventsStayOnce)
{
    const auto corvane =
        New<CorvaneService>(CorvaneServiceOptions{.Environment = Environment::Test, .Version = "1.0.0"});
    AppsFlyerTrackService appsFlyer({.Corvane = corvane, .Prefs = _prefs});
    std::vector<std::string> links;
    appsFlyer.OnAppsflyerLinkReceived().AddForEventLifetime(
        [&](std::string link) { links.push_back(std::move(link)); });

    Corvane::Metrics::UserAcquisition::AttributionDeepLinkEventArgs found;
    found.LinkStatus = Corvane::Metrics::UserAcquisition::AttributionDeepLinkEventArgs::Status::Found;
    found.DeepLink.Set("deep_link_sub1", "12&3");
    // A complete promotion beside the referrer: the referrer must still win, and a single link
    // must come out for this event.
    found.DeepLink.Set("af_sub1", R"({"type":"gift","event_id":4,"token":"t"})");
    corvane->OnDeeplinkReceivedHandler().Raise(found);
    Corvane::Metrics::UserAcquisition::AttributionDeepLinkEventArgs promotion;
    // LinkStatus keeps its default here, and the link is made all the same.
    promotion.DeepLink.Set("af_sub2", R"({"type":"gift","event_id":4,"token":"a&b"})");
    corvane->OnDeeplinkReceivedHandler().Raise(promotion);
    EXPECT_EQ(links, (std::vector<std::string>{"merrowin-quadrel://invitation_by_link?deep_link_sub1=12%263",
                                               "merrowin-quadrel://gift_by_link?eventId=4&token=a%26b"}));

    appsFlyer.TrackEventOnce("first_game_end", "7001");
    // The mark is stored under the user id followed directly by the event name, so another player
    // on the same install has a key of their own.
    EXPECT_TRUE(_prefs->GetBool("7001first_game_end", false));
}

} // namespace
