/*
 * Runs TapJoyService against a scripted SDK plugin and a scripted web service, and at the end
 * checks DummyTapJoyService on its own. The fixture builds the service, counts its connection
 * events and keeps the recorded SDK, web and tracking calls for the asserts. SDK answers arrive in
 * later frames, so a test calls the service, runs Step and then looks at the result. Status
 * fetches wait instead for the test to call Answer or Fail on the web fake. A test that needs an
 * ordinary wall must go through Ready, Connect and Step first.
 */
#include "Core/Fakes/ScriptedWebService.h"
#include "Core/Service/TapJoy/DummyTapJoyService.h"
#include "Core/Service/TapJoy/TapJoyService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Runtime/Format.h"
#include "Support/PlatformTest.h"
#include "sandbox/Plugins/OfferWallPlugin.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using TapJoy::PlacementType;
using testing::ElementsAre;

namespace {

// Flattens an event into one line, its three fields joined by single spaces. An empty middle field
// therefore shows as two spaces, as in "click  :ticket_shop".
class RecordingOfferWallTracking final : public ITrackService
{
public:
    void Track(AnalyticsEvent event) override
    {
        Lines.push_back(event.Kingdom + " " + event.Phylum + " " + event.Class);
    }
    std::vector<std::string> Lines;
};

/// The offer-wall service over the stand-in SDK, whose answers come in later frames.
class TapJoyServiceTest : public PlatformTest
{
protected:
    // This body runs before the members and the base class are destroyed, so whatever the recorded
    // calls still hold is released while the fixture is whole.
    ~TapJoyServiceTest() override { _web->Calls.clear(); }

    // Gives a service whose SDK object is not up yet; a show at this point is refused with 402.
    // Tests that need the SDK use Ready instead.
    std::shared_ptr<TapJoyService> Make()
    {
        auto service = New<TapJoyService>(TapJoyService::Services{.Sdk = _sdk,
                                                                  .Web = _web,
                                                                  .Tracking = _tracking,
                                                                  .MakerId = [] { return std::int64_t(4242); },
                                                                  .SdkKey = "sdk-key"});
        service->OnConnectionSuccess().AddForEventLifetime([this] { ++Connected; });
        service->OnConnectionFailed().AddForEventLifetime([this] { ++Failed; });
        return service;
    }
    /// Brings the SDK object up as the app start-up does once a wall is open.
    std::shared_ptr<TapJoyService> Ready()
    {
        auto service = Make();
        // Neither call connects: a show after both, but before Connect, still ends with 404.
        service->SetTapJoySdkInitialized(true);
        service->OnSdkObjectCreated();
        return service;
    }
    /// Shows a wall and gives what the caller's two callbacks heard.
    std::vector<std::string> Show(TapJoyService& service, PlacementType type)
    {
        std::vector<std::string> heard;
        service.ShowContent(
            type, [&heard](bool shown, int code) { heard.push_back(Format("shown {0} {1}", shown, code)); },
            [&heard] { heard.emplace_back("dismissed"); });
        // The steps give the SDK time to report. A wall that stays open leaves just the "shown"
        // line in the result, because nothing has dismissed it yet.
        Step(3);
        return heard;
    }

    std::shared_ptr<Sandbox::OfferWallPlugin> _sdk = New<Sandbox::OfferWallPlugin>();
    std::shared_ptr<ScriptedWebService> _web = New<ScriptedWebService>();
    std::shared_ptr<RecordingOfferWallTracking> _tracking = New<RecordingOfferWallTracking>();
    int Connected = 0;
    int Failed = 0;
};

TEST_F(TapJoyServiceTest, AConnectionNamesThePlayerMakesThePlacementsAndShowsAWall)
{
    const auto service = Ready();
    service->Connect();
    Step(3);
    EXPECT_EQ(Connected, 1);
    // The order matters here: both placements are made before the player id and the privacy string
    // are sent, and no content is shown until a caller asks.
    EXPECT_THAT(_sdk->Calls, ElementsAre("Connect sdk-key", "CreatePlacement TicketsOfferWall",
                                         "CreatePlacement ChipsOfferWall", "SetUserId 4242", "SetUsPrivacy 1---"));
    auto heard = Show(*service, PlacementType::ChipsOfferWall);
    EXPECT_THAT(heard, ElementsAre("shown True 200"));
    _sdk->Dismiss("ChipsOfferWall");
    Step(2);
    // ShowContent is still the last entry after the dismissal, so closing the wall sends no
    // different request to the SDK.
    EXPECT_EQ(_sdk->Calls.back(), "ShowContent ChipsOfferWall");
}

TEST_F(TapJoyServiceTest, AWallShownOnTheScreenEndsItsVisitWhenThePlayerClosesIt)
{
    std::vector<std::string> onScreen;
    std::function<void()> close;
    // Keeps the dismissal callback instead of running it, which lets the test hold the wall open
    // for as long as it wants.
    _sdk->ShowWallsOn([&](const std::string& placement, std::function<void()> dismissed) {
        onScreen.push_back(placement);
        close = std::move(dismissed);
    });
    const auto service = Ready();
    service->Connect();
    Step(3);
    std::vector<std::string> heard;
    service->ShowContent(
        PlacementType::ChipsOfferWall,
        [&heard](bool shown, int code) { heard.push_back(Format("shown {0} {1}", shown, code)); },
        [&heard] { heard.emplace_back("dismissed"); });
    Step(3);
    EXPECT_THAT(onScreen, ElementsAre("ChipsOfferWall"));
    EXPECT_THAT(heard, ElementsAre("shown True 200")) << "open until the player closes it";
    // Calling an empty std::function throws, so the test stops here if the wall was not handed
    // over.
    ASSERT_TRUE(close);
    close();
    Step(2);
    EXPECT_THAT(heard, ElementsAre("shown True 200", "dismissed"));
}

// Walks through three refusals, each with its own code: 402 before the SDK object exists, 404 once
// it exists but Connect was not called, 401 after a failed connection. The first two also run the
// dismissal callback and the last does not, so a caller can't count on the dismissal for its
// clean-up.
TEST_F(TapJoyServiceTest, AShowRefusedByTheSdkEndsWithTheDismissalAndOneWithoutAConnectionDoesNot)
{
    const auto service = Make();
    EXPECT_THAT(Show(*service, PlacementType::ChipsOfferWall), ElementsAre("shown False 402", "dismissed"));
    service->SetTapJoySdkInitialized(true);
    service->OnSdkObjectCreated();
    EXPECT_THAT(Show(*service, PlacementType::ChipsOfferWall), ElementsAre("shown False 404", "dismissed"));
    service->Connect();
    Step(3);
    // The first connection succeeded; this one is refused, so the show below meets a service that
    // had been connected before.
    _sdk->ScriptConnection(false);
    service->Connect();
    Step(3);
    EXPECT_THAT(Show(*service, PlacementType::TicketsOfferWall), ElementsAre("shown False 401"));
}

TEST_F(TapJoyServiceTest, ARefusedPlayerIdIsAFailedConnectionReportedOncePerConnect)
{
    const auto service = Ready();
    // The SDK still accepts the connection itself. The refused player id alone is enough to raise
    // the failure event and hold back the success event.
    _sdk->ScriptUserId(false);
    service->Connect();
    Step(3);
    EXPECT_EQ(Connected, 0);
    EXPECT_EQ(Failed, 1);
    // The id is accepted again, so the second failure can come from the connection alone.
    _sdk->ScriptUserId(true);
    _sdk->ScriptConnection(false);
    service->Connect();
    Step(3);
    EXPECT_EQ(Failed, 2);
    // Raised by hand with no new Connect before it, so the count must stay at 2.
    _sdk->OnConnectFailure.Raise(1, "again");
    EXPECT_EQ(Failed, 2) << "a repeated report of one connect is ignored";
}

TEST_F(TapJoyServiceTest, TheStatusIsFetchedAtMostOnceAMinuteUnlessForced)
{
    const auto service = Make();
    bool open = false;
    // The event carries a single flag for both walls. The answer below opens chip and leaves
    // ticket closed, and the flag is true, so one open wall is enough.
    service->OnTapJoyServiceStatus().AddForEventLifetime([&](bool status) { open = status; });
    const auto first = service->GetTapJoyStatusData(false);
    // Forcing skips the one-minute limit but does not start a second request while one is running;
    // the same task comes back.
    EXPECT_EQ(service->GetTapJoyStatusData(true), first) << "one in flight is shared";
    _web->Answer(R"({"status":{"chip":true,"ticket":false},"reward":{"chip":0,"ticket":5},)"
                 R"("campaign_status":{"chip":true},"multiplier":{"chip":2}})");
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(open);
    EXPECT_TRUE(service->IsChipOfferActive());
    EXPECT_FALSE(service->IsTicketOfferActive());
    EXPECT_EQ(service->Multiplier(), 2);

    // 30 s is inside the minute, so the next unforced call completes without a request. The web
    // fake still holds one call in all, which also shows that the forced call above sent none.
    AdvanceSeconds(30);
    EXPECT_TRUE(service->GetTapJoyStatusData(false).IsCompleted());
    EXPECT_EQ(_web->Calls.size(), 1u);
    EXPECT_TRUE(service->IsChipOfferActive()) << "the state stays as the first answer left it";

    const auto forced = service->GetTapJoyStatusData(true);
    EXPECT_FALSE(service->IsChipOfferActive()) << "reset while the fetch runs";
    _web->Fail(WebError(ErrorType::RestError, "down"));
    // A failed fetch completes too, and its result is true, so true must not be read as success.
    EXPECT_TRUE(forced.Result());
    EXPECT_EQ(service->PromoCurrencyType(), TapjoyPromoCurrencyType::None);

    // The first answer queued 5 tickets and 0 chips. The reset and the failed fetch clear the open
    // state and the promotion, but a reward already granted must survive until it is claimed.
    EXPECT_TRUE(service->HasUnclaimedReward()) << "the queued rewards stay";
    EXPECT_EQ(service->Rewards().at("T"), 5);
    // The zero chip reward gives no entry, and claiming empties the queue.
    EXPECT_THAT(service->ClaimRewards(), ElementsAre(std::pair(Currency::Ticket, std::int64_t(5))));
    EXPECT_FALSE(service->HasUnclaimedReward());
}

TEST_F(TapJoyServiceTest, APromotionCheckCompletesOnlyAboveOneTime)
{
    const auto service = Make();
    for (const auto& [multiplier, completes] : std::vector<std::pair<int, bool>>{{1, false}, {2, true}}) {
        // Going past the minute makes each pass send its own request. Without it the second check
        // would fall under the limit and there would be no call to answer.
        AdvanceSeconds(61);
        const auto check = service->CheckForTapJoyCampaign();
        // Doubled braces are literal ones for Format and {0} is the multiplier, so the second pass
        // sends "multiplier":{"chip":2}.
        _web->Answer(
            Format(R"({{"status":{{}},"reward":{{}},"campaign_status":{{"chip":true}},"multiplier":{{"chip":{0}}}}})",
                   multiplier));
        ASSERT_TRUE(check.IsCompleted());
        // Both checks end, but a multiplier of 1 ends without success, so Result() is read for 2
        // alone.
        EXPECT_EQ(check.IsSucceeded(), completes) << multiplier;
        if (completes)
            EXPECT_EQ(check.Result(), std::pair(TapjoyPromoCurrencyType::Chip, 2));
    }
}

TEST_F(TapJoyServiceTest, TheShownAndDismissedReportsGoToTheLatestCaller)
{
    const auto service = Ready();
    service->Connect();
    Step(3);
    // No Step follows the first show, so its report is still outstanding when the second caller's
    // callbacks take over.
    _sdk->ScriptContent(false);
    std::vector<std::string> first;
    service->ShowContent(
        PlacementType::TicketsOfferWall, [&](bool, int) { first.emplace_back("shown"); },
        [&] { first.emplace_back("gone"); });
    _sdk->ScriptContent(true);
    const auto second = Show(*service, PlacementType::TicketsOfferWall);
    // The replaced caller hears nothing at all, not even a dismissal.
    EXPECT_TRUE(first.empty());
    EXPECT_THAT(second, ElementsAre("shown True 200"));
}

TEST_F(TapJoyServiceTest, TheVisitIdFollowsTheClickAndSeenNeedsAPlacement)
{
    const auto service = Make();
    service->TrackSeenEvent(PlacementType::None);
    service->TrackSeenEvent(PlacementType::ChipsOfferWall);
    service->TrackClickedEvent(PlacementType::TicketsOfferWall);
    // Three calls leave two lines, because None is dropped. No status was fetched, so the chip
    // wall is reported as inactive.
    EXPECT_THAT(_tracking->Lines, ElementsAre("seen inactive :chip_shop", "click  :ticket_shop"));
}

} // namespace

TEST(DummyTapJoyServiceTest, WithoutTheSdkNoWallOpensAShowNeverCallsBackAndEveryFetchEndsAtOnce)
{
    const auto service = New<DummyTapJoyService>();
    int heard = 0;
    // Both callbacks raise the same counter, so a zero shows that neither ran.
    service->ShowContent(PlacementType::ChipsOfferWall, [&heard](bool, int) { ++heard; }, [&heard] { ++heard; });
    service->AddRewards(100, 5);
    service->SetOpenStatus(true, true);
    service->SetCampaign(TapjoyPromoCurrencyType::Chip, 3);

    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(service->IsChipOfferActive() || service->IsTicketOfferActive() || service->HasUnclaimedReward());
    EXPECT_TRUE(service->Rewards().empty());
    EXPECT_TRUE(service->ClaimRewards().empty());
    EXPECT_EQ(service->Multiplier(), 0);
    const auto check = service->CheckForTapJoyCampaign();
    ASSERT_TRUE(check.IsSucceeded());
    // With no promotion the dummy's check still succeeds, with None and 0, whereas TapJoyService
    // ends its check without success at a multiplier of 1.
    EXPECT_EQ(check.Result(), std::pair(TapjoyPromoCurrencyType::None, 0));
    EXPECT_TRUE(service->GetTapJoyStatusData(true).IsSucceeded());
}
