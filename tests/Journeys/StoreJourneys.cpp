#include "JourneyTest.h"

#include "Core/Contexts/TransitionManager.h"
#include "Core/Controller/Concrete/Store/IStoreController.h"
#include "Core/Model/Announcement/Announcements.h"
#include "Core/Model/Campaign/Campaigns.h"
#include "Core/Service/Campaign/ICampaignService.h"
#include "Core/ServiceLocating/IServiceLocator.h"

#include <QQuickItem>

using Runtime::TimeSpan;
using Sandbox::BillingOutcome;

namespace {

/// What the sandbox's first chip and ticket products give.
constexpr std::int64_t FirstChips = 20'000;
constexpr std::int64_t FirstTickets = 10;

std::string TextOfItem(const QQuickItem* item)
{
    return item ? item->property("text").toString().toStdString() : std::string();
}

/// The digits of a balance as the top bar writes it, whatever the group separator.
std::string Digits(const std::string& text)
{
    std::string digits;
    for (const char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    return digits;
}

class StoreJourney : public JourneyTest
{
protected:
    std::int64_t ServerChips() { return Accounts().Find(PlayerUid())->Chips; }
    std::int64_t ServerTickets() { return Accounts().Find(PlayerUid())->Tickets; }
    bool StoreShown() const { return Shown("chipButton0") != nullptr || Shown("ticketButton0") != nullptr; }
    /// The top bar's chips once no fly-in moves them, against what the server holds.
    bool BarShowsServerChips()
    {
        return Shown("storeButton") && Digits(TextOfItem(Shown("playerChips"))) == std::to_string(ServerChips());
    }
};

TEST_F(StoreJourney, ChipsAndTicketsBoughtFromTheTopBarAndTheTableAreCreditedOnceAndShownOnce)
{
    SignInAsNewGuest();
    ASSERT_TRUE(WaitUntil([&] { return Shown("storeButton") != nullptr; })) << Keep("no-store-button");
    const std::int64_t chips = ServerChips();
    const std::int64_t tickets = ServerTickets();

    Tap("storeButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("chipButton0") != nullptr; })) << Keep("store");
    Tap("chipButton0");
    ASSERT_TRUE(WaitUntil([&] { return !StoreShown() && ServerChips() == chips + FirstChips; }))
        << "the purchase never closed the store with the chips credited" << Keep("bought");
    EXPECT_TRUE(WaitUntil([&] {
        return BarShowsServerChips() && Digits(TextOfItem(Shown("playerChips"))) != std::to_string(chips);
    })) << "the top bar never showed the bought chips: "
        << TextOfItem(Shown("playerChips")) << Keep("bar");
    Wait(TimeSpan::FromSeconds(5));
    EXPECT_EQ(ServerChips(), chips + FirstChips) << "credited more than once";
    EXPECT_TRUE(BarShowsServerChips()) << "the fly-in counted the chips twice: " << TextOfItem(Shown("playerChips"));

    Tap("ticketsPlusButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("ticketButton0") != nullptr; }))
        << "not on the tickets tab" << Keep("tickets");
    Tap("ticketButton0");
    ASSERT_TRUE(WaitUntil([&] { return !StoreShown() && ServerTickets() == tickets + FirstTickets; }))
        << Keep("tickets-bought");

    SitDownByPlayNow();
    const std::int64_t atTable = ServerChips();
    Tap("menuButton");
    Tap("buyButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("chipButton0") != nullptr; })) << Keep("table-store");
    Tap("chipButton0");
    ASSERT_TRUE(WaitUntil([&] { return !StoreShown() && ServerChips() == atTable + FirstChips; }))
        << Keep("table-bought");
    EXPECT_EQ(Billing().ConsumedCount(), 3);
    EXPECT_TRUE(Billing().Unconsumed().empty());
}

TEST_F(StoreJourney, ACancelledAndAFailedPurchaseChangeNothing)
{
    SignInAsNewGuest();
    ASSERT_TRUE(WaitUntil([&] { return Shown("storeButton") != nullptr; }));
    const std::int64_t chips = ServerChips();
    Billing().ScriptPurchases({BillingOutcome::Cancelled, BillingOutcome::Error});
    Tap("storeButton");
    Tap("chipButton1");
    ASSERT_TRUE(WaitUntil([&] { return ShownIn("storePurchaseCancelledPopupView", "closeButton") != nullptr; }))
        << "no hint after the cancelled purchase" << Keep("cancelled");
    TapIn("storePurchaseCancelledPopupView", "closeButton");
    ASSERT_TRUE(WaitUntil([&] { return !ShownIn("storePurchaseCancelledPopupView", "closeButton"); }));

    Tap("chipButton1");
    ASSERT_TRUE(WaitUntil([&] { return Shown("messageLabel") != nullptr; })) << Keep("failed");
    Shown("leftButton") ? Tap("leftButton") : Tap("rightButton");
    Wait(TimeSpan::FromSeconds(3));
    EXPECT_TRUE(StoreShown()) << "a failed purchase closed the store";
    EXPECT_EQ(ServerChips(), chips);
    EXPECT_EQ(Billing().ConsumedCount(), 0);
    PressBack();
    ASSERT_TRUE(WaitUntil([&] { return !StoreShown(); }));
    EXPECT_TRUE(BarShowsServerChips());
}

TEST_F(StoreJourney, APurchaseRaisesTheVipPointsAndTheCenterAndItsQuestionsOpenFromTheTopBarAndTheStore)
{
    SignInAsNewGuest();
    ASSERT_TRUE(WaitUntil([&] { return Shown("storeButton") != nullptr; }));
    const std::int64_t points = Accounts().Find(PlayerUid())->VipPoints;
    Tap("storeButton");
    Tap("chipButton0");
    ASSERT_TRUE(WaitUntil([&] { return !StoreShown() && Accounts().Find(PlayerUid())->VipPoints > points; }))
        << Keep("vip-points");

    Tap("vipButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("faqButton") != nullptr; })) << "no VIP center" << Keep("vip-center");
    Tap("faqButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("scrollDownButton") != nullptr; })) << Keep("vip-faq");
    PressBack();
    ASSERT_TRUE(WaitUntil([&] { return !Shown("scrollDownButton") && Shown("faqButton"); }));
    PressBack();
    ASSERT_TRUE(WaitUntil([&] { return !Shown("faqButton") && Shown("playNowButton"); })) << Keep("vip-back");

    Tap("storeButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("chipButton0") != nullptr; }));
    Tap("vipButton");
    EXPECT_TRUE(WaitUntil([&] { return Shown("faqButton") != nullptr; }))
        << "the store's VIP button opened nothing" << Keep("store-vip");
}

class InterruptedStorePurchase : public StoreJourney, public testing::WithParamInterface<PurchaseStop>
{};

TEST_P(InterruptedStorePurchase, IsCreditedAndConsumedExactlyOnceAfterAStartAgain)
{
    SignInAsNewGuest();
    ASSERT_TRUE(WaitUntil([&] { return Shown("storeButton") != nullptr; }));
    const std::int64_t chips = ServerChips();
    Tap("storeButton");
    BuyUntil(GetParam(), "chipButton0", [&] { return ServerChips() != chips; });
    if (HasFatalFailure())
        return;
    Quit();
    Launch();
    Tap("guestButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("storeButton") != nullptr; })) << Keep("restarted");
    ASSERT_TRUE(WaitUntil([&] { return ServerChips() == chips + FirstChips && Billing().Unconsumed().empty(); }))
        << "the cut purchase was not completed after the start: " << ServerChips() - chips << " chips, "
        << Billing().Unconsumed().size() << " unconsumed" << Keep("completed");
    Wait(TimeSpan::FromSeconds(5));
    EXPECT_EQ(ServerChips(), chips + FirstChips);
    EXPECT_EQ(Billing().ConsumedCount(), 1) << "the store keeps its count across the start";
    EXPECT_TRUE(WaitUntil([&] { return BarShowsServerChips(); })) << TextOfItem(Shown("playerChips"));
}

INSTANTIATE_TEST_SUITE_P(EveryStep, InterruptedStorePurchase,
                         testing::Values(PurchaseStop::BeforeTheStoreAnswers, PurchaseStop::AfterTheServerCredited,
                                         PurchaseStop::AfterTheStoreConsumed));

} // namespace

/// Popups that open over the store: the welcome gift asked for while the store is open, as the player's own tap on
/// an announcement would.
class PopupsOverTheStoreJourney : public StoreJourney
{
protected:
    /// Signs a newcomer in whose welcome gift the web API offers from now on, and opens the store from the top bar.
    void OpenTheStore()
    {
        SignInAsNewGuest();
        WebApi().AddGiftLinkEvent(
            {.EventId = std::string(WelcomeEvent), .Token = "journey", .Prize = 2'500, .Count = 10});
        Tap("storeButton");
        ASSERT_TRUE(WaitUntil([&] { return StoreShown(); })) << Keep("store");
    }

    /// The welcome gift arrives as the web API announces it, and is opened over what is on screen.
    void OpenTheWelcomeGift()
    {
        using namespace Quadrel::Core;
        const auto services = Services();
        auto welcome = std::make_shared<WelcomeAnnouncementModel>();
        welcome->Type = AnnouncementFactory::WelcomeToNovum;
        welcome->Messages = {{"en", "Welcome to the tables!"}, {"tr", "Masalara hoş geldin!"}};
        welcome->EventId = std::string(WelcomeEvent);
        welcome->Token = "journey";
        welcome->RewardAmount = 2'500;
        services->Get<Announcements>()->Fill(std::vector<AnnouncementPtr>{welcome});
        services->Get<ICampaignService>()->PlayerRequestsCampaignOpen(CampaignId::WelcomeToNovumCampaign, false);
        ASSERT_TRUE(WaitUntil([&] {
            const QQuickItem* claim = Shown("claimButton");
            return claim && Reaches(*claim);
        })) << "the welcome gift never came over the store"
            << Keep("welcome");
    }

    void CloseTheStore()
    {
        const auto manager = As<Quadrel::Core::TransitionManager>(Services()->Get<Quadrel::Core::ITransitionManager>());
        ASSERT_TRUE(manager && manager->CurrentContext());
        manager->CurrentContext()->Close<Quadrel::Core::IStoreController>();
    }
};

TEST_F(PopupsOverTheStoreJourney, TheWelcomeGiftOpensOverTheStoreAndClosingItLeavesTheStoreOpen)
{
    OpenTheStore();
    OpenTheWelcomeGift();
    EXPECT_TRUE(StoreShown()) << "the store stays under the gift";
    const std::int64_t chips = ServerChips();
    Tap("claimButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("claimButton") == nullptr; })) << Keep("welcome-open");
    EXPECT_TRUE(WaitUntil([&] { return ServerChips() == chips + 2'500; })) << "the gift was paid once";
    Wait(TimeSpan::FromSeconds(2));
    EXPECT_TRUE(StoreShown()) << Keep("store-gone");
    const QQuickItem* chipButton = Shown("chipButton0");
    EXPECT_TRUE(chipButton && Reaches(*chipButton)) << "the store takes presses again" << Keep("store-covered");
}

TEST_F(PopupsOverTheStoreJourney, TheStoreClosedUnderTheWelcomeGiftLeavesTheGiftAndThenNothingOpen)
{
    OpenTheStore();
    OpenTheWelcomeGift();
    CloseTheStore();
    ASSERT_TRUE(WaitUntil([&] { return !StoreShown(); })) << Keep("store-stays");
    const QQuickItem* claim = Shown("claimButton");
    ASSERT_TRUE(claim && Reaches(*claim)) << "the gift went with the store" << Keep("gift-gone");
    Tap("claimButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("claimButton") == nullptr; })) << Keep("welcome-open");
    Wait(TimeSpan::FromSeconds(2));
    EXPECT_FALSE(StoreShown());
    const QQuickItem* play = Shown("playNowButton");
    EXPECT_TRUE(play && Reaches(*play)) << "the main screen takes presses again" << Keep("main-covered");
}
