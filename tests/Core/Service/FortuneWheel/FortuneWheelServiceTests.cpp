/*
 * Checks the fortune wheel service with a scripted web service, recorded timers and scripted ads,
 * so replies, timers and ad results come only when the test gives them. A refresh asks for the
 * user's state and then for the catalogue if the state's checksum calls for it, so the answers are
 * given in that order. A purchase goes through an ad, a ticket or the store and afterwards
 * refreshes the state until the spin shows up among the unclaimed wheels.
 */
#include "Core/Fakes/PurchaseFakes.h"
#include "Core/Fakes/RecordedVip.h"
#include "Core/Fakes/ScriptedRewardedAds.h"
#include "Core/Model/Store/ProductsData.h"
#include "Core/Service/FortuneWheel/FortuneWheelService.h"
#include "Core/Service/Login/SignInFakes.h"
#include "Core/Service/Timing/ITimingManager.h"
#include "Runtime/IDisposable.h"
#include "Support/LoopTest.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

/// Writes down every repeating call it is asked for; the test fires them.
class RecordingTiming final : public ITimingManager
{
public:
    // Disposal is only noted; the action stays in Actions and can still be called by a test.
    struct Handle final : IDisposable
    {
        void Dispose() override { Disposed = true; }
        bool Disposed = false;
    };
    // Delayed calls are not recorded: the action is dropped and never runs.
    std::shared_ptr<IDisposable> SetDelayed(TimeSpan, Action) override { return New<Handle>(); }
    std::shared_ptr<IDisposable> SetInterval(TimeSpan interval, Action action, IntervalOptions) override
    {
        // The three lists grow together, so the same index in each belongs to one SetInterval
        // call.
        Intervals.push_back(interval);
        Actions.push_back(std::move(action));
        auto handle = New<Handle>();
        Handles.push_back(handle);
        return handle;
    }
    std::vector<TimeSpan> Intervals;
    std::vector<Action> Actions;
    std::vector<std::shared_ptr<Handle>> Handles;
};

// Builds the reply to a state request. The doubled braces come out of Format as single ones, and
// extra is placed right before the closing brace, so it has to begin with a comma.
std::string UserState(const std::string& checksum, int countdown = 0, const std::string& extra = "")
{
    return Format(R"({{"checksum":"{0}","super_wheel_start_countdown":0,"super_wheel_end_countdown":{1}{2}}})",
                  checksum, countdown, extra);
}

// Holds one free wheel at segment 4 and two super wheels, segment 10 with a product and segment 11
// without. A state that names the checksum c1 matches this catalogue.
constexpr const char* Catalogue =
    R"({"checksum":"c1","free_wheels":[{"segment":4,"slots":{"0":{"prize_amount":100}}}],)"
    R"("super_wheels":[{"segment":10,"product_id":"wheel_a"},{"segment":11}]})";

class FortuneWheelServiceTest : public LoopTest
{
protected:
    // Releases whatever the recorded calls still hold while the other members exist, since members
    // are destroyed only after this body has run.
    ~FortuneWheelServiceTest() override { _web->Calls.clear(); }

    std::string PendingPath() const
    {
        // Answered counts the calls replied to so far and is therefore also the index of the
        // oldest open one; "none" means that nothing is waiting.
        return _web->Answered < _web->Calls.size() ? _web->Calls[_web->Answered].Sent->EndPoint() : "none";
    }

    // withCatalogue has to agree with what the state's checksum makes the service do. If it is
    // false while the catalogue is requested, that call stays open and takes the next answer.
    void Refresh(const std::string& state, bool withCatalogue)
    {
        _wheels->GetFreshUserData();
        _web->Answer(state);
        if (withCatalogue)
            _web->Answer(Catalogue);
    }

    std::shared_ptr<ScriptedWebService> _web = New<ScriptedWebService>();
    std::shared_ptr<RecordingTiming> _timing = New<RecordingTiming>();
    std::shared_ptr<ScriptedRewardedAds> _ads = New<ScriptedRewardedAds>();
    // The spread is fixed at 7 seconds to make refresh times predictable. No products, executor or
    // VIP service is given, so the store purchase needs a service of its own.
    std::shared_ptr<FortuneWheelService> _wheels = New<FortuneWheelService>(FortuneWheelService::Services{
        .Web = _web, .RewardedAds = _ads, .Timing = _timing, .RefreshSpread = [] { return 7; }});
};

TEST_F(FortuneWheelServiceTest, ARefreshIsSharedAndFetchesTheCatalogueOnlyWhenItNoLongerMatches)
{
    const auto first = _wheels->GetFreshUserData();
    // While a refresh is open, a second caller gets the same task and no further request goes out.
    EXPECT_EQ(_wheels->GetFreshUserData(), first);
    ASSERT_EQ(_web->Calls.size(), 1u);
    _web->Answer(UserState("c1"));
    // No catalogue is loaded yet, so the first state leads to a request for it, and the shared
    // task completes only after that reply.
    EXPECT_EQ(PendingPath(), "wheel");
    _web->Answer(Catalogue);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_TRUE(first.Result().IsSuccess());
    // Segment 10 names a product, but this service was given no products data, and the wheel is
    // offered for a ticket.
    EXPECT_EQ(_wheels->Catalogue()->SuperWheels[0]->Payment, PriceType::Ticket);

    // Neither of these checksums makes the service ask for the catalogue again, whereas c2 below
    // does.
    for (const char* checksum : {"c1", ""}) {
        _wheels->GetFreshUserData();
        _web->Answer(UserState(checksum));
        EXPECT_EQ(PendingPath(), "none") << checksum;
    }
    _wheels->GetFreshUserData();
    _web->Answer(UserState("c2"));
    EXPECT_EQ(PendingPath(), "wheel");
}

TEST_F(FortuneWheelServiceTest, ACountdownRefreshesTheStateASpreadLater)
{
    Refresh(UserState("c1", 0), true);
    EXPECT_TRUE(_timing->Intervals.empty());
    _wheels->GetFreshUserData();
    _web->Answer(UserState("c1", 120));
    ASSERT_EQ(_timing->Intervals.size(), 1u);
    // The countdown of 120 seconds plus the spread of 7 gives 127.
    EXPECT_EQ(_timing->Intervals[0], TimeSpan::FromSeconds(127));
    // The timer is a repeating one, so it has to be disposed of when it fires; otherwise it would
    // go on asking for the state.
    _timing->Actions[0]();
    EXPECT_TRUE(_timing->Handles[0]->Disposed);
    EXPECT_EQ(PendingPath(), "wheel/user");
}

TEST_F(FortuneWheelServiceTest, TheSuperWheelsTimeLeftFallsWithTheClockAfterTheReply)
{
    Refresh(UserState("c1", 600), true);
    EXPECT_EQ(_wheels->SuperWheelRemainingTime(), TimeSpan::FromSeconds(600));
    // The time left is worked out from the clock without a new request: 600 seconds from the reply
    // less 90 gives 510.
    AdvanceSeconds(90);
    EXPECT_EQ(_wheels->SuperWheelRemainingTime(), TimeSpan::FromSeconds(510));
}

TEST_F(FortuneWheelServiceTest, TheWheelsOnOfferSkipPositionsOutsideTheCatalogue)
{
    // The available segments are positions in the list of super wheels, not segment numbers.
    // Positions -1 and 5 lie outside the two entries, and position 1 is the wheel with segment 11.
    // The ad offer names the free wheel by its segment 4, and that wheel comes first.
    Refresh(UserState("c1", 600,
                      R"(,"ad_data":{"segment":4,"is_double":true,"token":"t"},)"
                      R"("available_segments":[{"segment":-1},{"segment":1,"is_double":true},{"segment":5}])"),
            true);
    const auto wheels = _wheels->GetAvailableWheels();
    ASSERT_EQ(wheels.size(), 2u);
    EXPECT_EQ(wheels[0]->Type, WheelType::Free);
    EXPECT_TRUE(wheels[0]->IsDouble);
    EXPECT_EQ(wheels[1]->Segment, 11);
    EXPECT_EQ(_wheels->FortuneWheelButtonType(), WheelType::Free);
    EXPECT_EQ(_wheels->GetUserSegment(WheelType::Super), 0);
}

TEST_F(FortuneWheelServiceTest, AnAdSpinWithoutAnAdAndUnsupportedPaymentsFailAtOnce)
{
    // The scripted ads have none available at this point, so the task is already complete when it
    // is returned, and the attempt is still recorded as a click.
    const auto noAd = _wheels->PurchaseWheel(WheelType::Free, 4, PriceType::Ad);
    ASSERT_TRUE(noAd.IsCompleted());
    EXPECT_EQ(noAd.Result().Error->Type(), ErrorType::NoAdAvailable);
    EXPECT_EQ(_ads->Clicks, std::vector<std::string>{"FortuneWheel:not_available funnel-1"});
    // Each of these pairs joins a wheel with a payment it does not accept. The result is read
    // without any answer or frame, so the refusal has to be immediate.
    for (const auto& [type, price] :
         {std::pair{WheelType::Super, PriceType::Ad}, {WheelType::Free, PriceType::Ticket}}) {
        const auto refused = _wheels->PurchaseWheel(type, 0, price);
        EXPECT_EQ(refused.Result().Error->ErrorMessage(), "unsupported priceType, wheelType combination");
    }
}

TEST_F(FortuneWheelServiceTest, AWatchedAdSendsTheSpinWithTheOffersToken)
{
    Refresh(UserState("c1", 0, R"(,"ad_data":{"segment":4,"token":"tok","timestamp":55})"), true);
    _ads->Available = true;
    const auto bought = _wheels->PurchaseWheel(WheelType::Free, 4, PriceType::Ad);
    EXPECT_EQ(_ads->Shown, std::vector<std::string>{"FortuneWheel"});
    // Showing the ad sends nothing. The spin is requested only when the ad reports Rewarded, and
    // it carries the token from the state's ad data.
    EXPECT_EQ(PendingPath(), "none");
    _ads->OnVideoStatusChanged().Raise(RewardedVideoType::FortuneWheel, RewardedVideoResult::Rewarded);
    EXPECT_EQ(_web->Parameter(_web->Answered, "ad_token"), "tok");
    // The first answer belongs to the spin itself, the second to the state refresh after it, in
    // which the new wheel with id 9 appears.
    _web->Answer("{}");
    _web->Answer(UserState("c1", 0, R"(,"unclaimed_wheels":[{"id":9,"winning_index":3}])"));
    ASSERT_TRUE(bought.IsCompleted());
    EXPECT_EQ(bought.Result().SuccessValue.Id, 9);
}

TEST_F(FortuneWheelServiceTest, ATicketSpinIsLookedForInThreeRefreshesAtMost)
{
    Refresh(UserState("c1"), true);
    const auto found = _wheels->PurchaseWheel(WheelType::Super, 0, PriceType::Ticket);
    // The empty reply accepts the purchase, and the refreshes then look for the spin. Two states
    // without an unclaimed wheel are passed over and the third brings id 4; a frame is run after
    // each so that the next refresh can go out.
    _web->Answer("{}");
    _web->Answer(UserState("c1"));
    Step();
    _web->Answer(UserState("c1"));
    Step();
    _web->Answer(UserState("c1", 0, R"(,"unclaimed_wheels":[{"id":4}])"));
    Step();
    ASSERT_TRUE(found.IsCompleted());
    EXPECT_EQ(found.Result().SuccessValue.Id, 4);

    const auto lost = _wheels->PurchaseWheel(WheelType::Super, 0, PriceType::Ticket);
    _web->Answer("{}");
    // Once this many states have shown no spin, the purchase ends with an error and leaves no
    // request open.
    for (int refresh = 0; refresh < FortuneWheelService::MaxPurchaseRefreshes; ++refresh) {
        _web->Answer(UserState("c1"));
        Step();
    }
    ASSERT_TRUE(lost.IsCompleted());
    EXPECT_EQ(lost.Result().Error->ErrorMessage(), "user data refresh failed");
    EXPECT_EQ(PendingPath(), "none");
}

TEST_F(FortuneWheelServiceTest, ASpinBoughtInTheStoreBringsItsVipPointsOnceTheStoreHasCharged)
{
    ProductItem product;
    // The id equals the product of segment 10 in the catalogue, which is how the wheel finds its
    // store product and the 20 VIP points.
    product.Id = "wheel_a";
    product.Interval = "1";
    product.VipPoint = 20;
    const auto products = New<ProductsData>();
    products->WheelProducts = std::vector{product};
    const auto flows = New<UnrunFlows>();
    flows->Products = products;
    // The executor keeps the purchase flow without running it, so the test raises the flow's
    // outcome itself.
    const auto executor = New<HeldExecutor>();
    const auto vip = New<RecordedVip>();
    const auto wheels = New<FortuneWheelService>(FortuneWheelService::Services{
        .Web = _web,
        .Products = products,
        .Executor = executor,
        .Timing = _timing,
        .Vip = vip,
        .MakeInAppPurchase = [flows] { return flows->Create(PurchaseLocation::FortuneWheel); },
        .RefreshSpread = [] { return 7; }});
    // This is a new service with nothing loaded, so it needs its own state and catalogue before a
    // wheel can be bought.
    wheels->GetFreshUserData();
    _web->Answer(UserState("c1"));
    _web->Answer(Catalogue);

    // The same service first sees a cancelled purchase and then a charged one: the first adds no
    // points and must not stand in the way of the second.
    for (const bool charged : {false, true}) {
        const auto bought = wheels->PurchaseWheel(WheelType::Super, 10, PriceType::InApp);
        const auto flow = As<PurchaseFlowEvent>(executor->Queued.back());
        ASSERT_NE(flow, nullptr);
        if (!charged) {
            flow->OnFailed.Raise(std::make_shared<Error>(ErrorType::PurchaseCancelled));
            EXPECT_TRUE(vip->Added.empty());
            continue;
        }
        flow->OnPurchaseFlowSucceeded.Raise({.LastPurchaseTransactionId = "GPA.1"});
        _web->Answer(UserState("c1", 0, R"(,"unclaimed_wheels":[{"id":5}])"));
        Step();
        ASSERT_TRUE(bought.IsCompleted());
        EXPECT_EQ(bought.Result().SuccessValue.Id, 5);
    }
    // A single entry shows that the points were added once, for the charged purchase only.
    EXPECT_EQ(vip->Added, std::vector<std::string>{"20 purchase"});
}

TEST_F(FortuneWheelServiceTest, TheAnswerOfAKilledRefreshChangesNothing)
{
    const auto killed = _wheels->GetFreshUserData();
    // Killing the refresh cancels the task, but the web call stays open and is still answered
    // below. That state offers a free wheel and a new checksum, yet neither an offer nor a
    // catalogue request may come of it.
    _wheels->KillUserDataRequest();
    EXPECT_TRUE(killed.IsCanceled());
    _web->Answer(UserState("c9", 0, R"(,"ad_data":{"segment":4})"));
    EXPECT_FALSE(_wheels->HasAnyFreeWheelAvailable());
    EXPECT_EQ(PendingPath(), "none");
}

} // namespace
