/*
 * Plays the store as a player does, with presses and typed codes, and compares the sandbox
 * account, the text of the top bar and the billing's counts of consumed and unconsumed purchases.
 * WatchTheBar installs a frame callback that records fly-ins and overshoots in the fixture's
 * fields. ExpectCreditedOnce then runs one purchase and judges it by those fields, so WatchTheBar
 * has to come first: without it no fly-in is counted and the wait for one runs out. The later
 * fixtures reuse these helpers for purchases cut off at a given step and for a gift popup lying
 * over the open store.
 */
#include "JourneyTest.h"
#include "Screen/JourneyScreen.h"

#include "Core/Contexts/TransitionManager.h"
#include "Core/Controller/Concrete/Store/IStoreController.h"
#include "Core/Model/Announcement/AnnouncementFactory.h"
#include "Core/Model/Announcement/AnnouncementModel.h"
#include "Core/Model/Announcement/Announcements.h"
#include "Core/Model/Campaign/CampaignBase.h"
#include "Core/Service/Campaign/ICampaignService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/Util.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"

#include <QQuickItem>

using Runtime::TimeSpan;
using Sandbox::BillingOutcome;

namespace {

/// What the sandbox's first two chip products, its first ticket product and its partners give.
constexpr std::int64_t FirstChips = 20'000;
// What chipButton1 sells. It differs from FirstChips, so a press that buys the neighbouring
// product shows up as a wrong amount.
constexpr std::int64_t SecondChips = 120'000;
constexpr std::int64_t FirstTickets = 10;
// Partner prizes are credited without a billing purchase, so they add nothing to
// Billing().ConsumedCount().
constexpr std::int64_t FizzoChips = 10'000;
constexpr std::int64_t VelmoraTickets = 5;
/// The VIP points that the sandbox's first chip product adds.
constexpr std::int64_t FirstChipsVipPoints = 10;

// Accepts null, so the result of Shown() can be passed straight in. An empty result therefore
// means either that the item is absent or that it has no text.
std::string TextOfItem(const QQuickItem* item)
{
    return item ? item->property("text").toString().toStdString() : std::string();
}

/// The digits of a balance as the top bar writes it, whatever the group separator.
std::string Digits(const std::string& text)
{
    // "20,000" and "20.000" both become "20000", and a text without digits becomes empty. Signs
    // and unit letters are dropped too, so this suits amounts that are written out in full.
    std::string digits;
    for (const char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    return digits;
}

std::string Translated(std::string_view term)
{
    // Without the localization service, or for an unknown term, the term itself comes back. A
    // comparison then fails with the key in its output and nothing is dereferenced.
    const auto texts = Platform::Find<Platform::Localization>();
    return texts ? texts->TryTranslate(term).value_or(std::string(term)) : std::string(term);
}

// Picks the account's field and the top bar's field together, so that a check cannot compare chips
// with tickets.
enum class Balance { Chips, Tickets };

class StoreJourney : public JourneyTest
{
protected:
    // Looks the account up anew at each call and returns a copy, so a stored result is a snapshot
    // that later purchases do not change. An account that is not found reads as a
    // default-constructed one.
    Sandbox::Account Account() { return Accounts().Find(PlayerUid()).value_or(Sandbox::Account{}); }
    std::int64_t ServerChips() { return Account().Chips; }
    std::int64_t ServerTickets() { return Account().Tickets; }
    std::int64_t Server(Balance balance) { return balance == Balance::Chips ? ServerChips() : ServerTickets(); }
    static const char* BarField(Balance balance) { return balance == Balance::Chips ? "playerChips" : "playerTickets"; }
    // Either product is enough, because the store can open on the chip tab or on the ticket tab,
    // and the ticket tab does not show chipButton0.
    bool StoreShown() const { return Shown("chipButton0") != nullptr || Shown("ticketButton0") != nullptr; }
    /// The top bar's count once no fly-in moves it, against what the server holds.
    bool BarShowsServer(Balance balance)
    {
        // A missing counter reads as an empty string, which equals no number, so a hidden bar
        // counts as not matching. The comparison is by text: "20,000" on the bar matches a server
        // balance of 20000.
        return Shown("storeButton") && Digits(TextOfItem(Shown(BarField(balance)))) == std::to_string(Server(balance));
    }
    bool BarShowsServerChips() { return BarShowsServer(Balance::Chips); }

    /// From now on counts the fly-ins that start (a seat's burst at the table), and remembers any frame of a
    /// purchase in which the top bar shows more than the server holds: a purchase counted twice on the way.
    void WatchTheBar()
    {
        // Runs for each frame and keeps its findings in the fixture's fields, because a short
        // fly-in or a wrong number seen for one frame could slip between two looks of a WaitUntil.
        WatchFrames([this] {
            // The bought currency's fly-in (chips fly as chips, tickets glow on their counter), not the VIP points'.
            bool flying = false;
            // The properties that tell the currencies apart sit on the parent of the particles
            // item. Several fly-ins on screen in the same frame still make one flying state.
            for (const QQuickItem* particles : ShownAll("particles")) {
                const QQuickItem* flyIn = particles->parentItem();
                flying |= flyIn && (flyIn->property("particleArt").toString().contains("Chip") ||
                                    flyIn->property("overlayImage").isValid());
            }
            // At the table the player's seat bursts with the bought amount instead.
            flying |= Shown("gainCoin") != nullptr || Shown("gainTicket") != nullptr;
            // Counts the change from not flying to flying. Frames that read no, yes, yes, no, yes
            // add 0, 1, 0, 0, 1, which makes two fly-ins. _flying has to be updated after this
            // line, or no start would be seen.
            _flyIns += flying && !_flying;
            _flying = flying;
            // Only while a purchase with the top bar runs: a seat at a table takes its stake on the server first.
            for (const Balance balance : {Balance::Chips, Balance::Tickets}) {
                if (!_barWatched)
                    break;
                const std::string shown = Digits(TextOfItem(Shown(BarField(balance))));
                // std::stoll throws on an empty string and on numbers beyond 64 bits; up to 18
                // digits fit for certain. A bar below the server's balance is fine, since it may
                // lag behind the credit. The first overshoot is kept, for example "playerChips
                // showed 40000 of 20000".
                if (!shown.empty() && shown.size() < 19 && std::stoll(shown) > Server(balance) && _overshoot.empty())
                    _overshoot =
                        std::string(BarField(balance)) + " showed " + shown + " of " + std::to_string(Server(balance));
            }
        });
    }

    /// Runs `buy`, which ends a purchase by pointer, and checks that the server credits `amount` once, that the store
    /// closes with a fly-in, and that the top bar, when there is one, comes to rest at the server's balance.
    void ExpectCreditedOnce(const std::string& what, Balance balance, std::int64_t amount,
                            const std::function<void()>& buy, bool withBar = true)
    {
        // The balance and the fly-in count are read before `buy` runs, so the whole purchase has
        // to happen inside `buy`. Anything credited earlier becomes part of the starting point.
        const std::int64_t before = Server(balance);
        const int flyIns = _flyIns;
        _barWatched = withBar;
        buy();
        // An ASSERT that fails inside `buy` leaves just that callback or helper. Without this
        // check the waits below would run on after a purchase that was not made.
        if (testing::Test::HasFatalFailure())
            return;
        // Asks for the exact sum. If 20'000 chips were credited twice between two looks, the
        // difference would be 40'000, the wait would run out and the message would show that
        // number.
        ASSERT_TRUE(WaitUntil([&] { return Server(balance) == before + amount; }))
            << what << ": the server credited " << Server(balance) - before << Keep(what);
        // The fly-in has to have started since the call and also have ended. The bar is compared
        // after that, when no fly-in is moving its count.
        ASSERT_TRUE(WaitUntil([&] { return !StoreShown() && _flyIns > flyIns && !_flying; }))
            << what << ": no fly-in after the purchase" << Keep(what + "-fly-in");
        if (withBar)
            EXPECT_TRUE(WaitUntil([&] { return BarShowsServer(balance); }))
                << what << ": the top bar shows " << TextOfItem(Shown(BarField(balance))) << " of " << Server(balance)
                << Keep(what + "-bar");
        // Leaves time for a late second credit or a second fly-in, which the waits above would
        // miss because they stop at the first match. The same values are then read again.
        Wait(TimeSpan::FromSeconds(3));
        EXPECT_EQ(Server(balance), before + amount) << what << ": credited more than once";
        // The wait above accepts any higher count, so a fly-in that played twice passes there and
        // is caught by this exact comparison.
        EXPECT_EQ(_flyIns, flyIns + 1) << what << ": the fly-in played more than once";
        if (withBar)
            EXPECT_TRUE(BarShowsServer(balance)) << what << ": " << TextOfItem(Shown(BarField(balance)));
        // _overshoot is not cleared between purchases, so one overshoot also fails the later calls
        // in the same test. The text names the counter and both numbers.
        EXPECT_EQ(_overshoot, "") << what << ": the top bar counted the purchase twice";
        _barWatched = false;
    }

    /// Opens the store's partner tab and sends a code; the partner's success popup is confirmed.
    void RedeemPartnerCode(const char* tab, const std::string& code)
    {
        Tap("storeButton");
        Tap(tab);
        Tap("inputField");
        TypeText(code);
        Tap("sendButton");
        // Any message with a right button ends this wait, a refusal as well. Whether the code was
        // accepted is left to the caller's check of the balance.
        ASSERT_TRUE(WaitUntil([&] { return Shown("messageLabel") && Shown("rightButton"); }))
            << tab << ": no answer to the code" << Keep(tab);
        Tap("rightButton");
    }

    /// The texts of the chip tab's product buttons, as a player reads them.
    std::vector<std::string> ChipProductTexts() const
    {
        // Each product becomes its three labels, each followed by "|", so text that moves from one
        // label to another is noticed. A missing button gives "|||", which keeps the list at three
        // entries and still differs from a drawn product.
        std::vector<std::string> texts;
        for (const char* field : {"chipButton0", "chipButton1", "chipButton2"}) {
            const QQuickItem* button = Shown(field);
            std::string text;
            for (const char* label : {"chipAmountText", "priceText", "vipText"})
                text += TextOfItem(button ? button->property(label).value<QQuickItem*>() : nullptr) + "|";
            texts.push_back(text);
        }
        return texts;
    }

    // Grows over the whole test and is not reset, so a check compares it with a value read
    // earlier.
    int _flyIns = 0;
    // What the last watched frame saw. It serves to recognise the start of a fly-in and to wait
    // for its end.
    bool _flying = false;
    bool _barWatched = false;
    // Empty as long as no overshoot was recorded.
    std::string _overshoot;
};

// The five purchases run in one session on one account, so each starts from the balance the last
// one left. Together they add 20'000 + 120'000 + 10'000 = 150'000 chips and 10 + 5 = 15 tickets.
TEST_F(StoreJourney, EveryTabOfTheTopBarsStoreSellsOnceWithItsFlyInAndTheBalanceRightOnce)
{
    SignInAsNewGuest();
    ASSERT_TRUE(WaitUntil([&] { return Shown("storeButton") != nullptr; })) << Keep("no-store-button");
    WatchTheBar();

    ExpectCreditedOnce("store button", Balance::Chips, FirstChips, [&] {
        Tap("storeButton");
        Tap("chipButton0");
    });
    ExpectCreditedOnce("chips plus", Balance::Chips, SecondChips, [&] {
        Tap("chipsPlusButton");
        Tap("chipButton1");
    });
    ExpectCreditedOnce("tickets plus", Balance::Tickets, FirstTickets, [&] {
        Tap("ticketsPlusButton");
        // The absence of chipButton0 shows that the store opened on the ticket tab. A failure here
        // leaves the lambda, and ExpectCreditedOnce stops on it.
        ASSERT_TRUE(WaitUntil([&] { return Shown("ticketButton0") && !Shown("chipButton0"); }))
            << "the tickets plus opened another tab" << Keep("tickets-tab");
        Tap("ticketButton0");
    });
    ExpectCreditedOnce("chips partner", Balance::Chips, FizzoChips,
                       [&] { RedeemPartnerCode("fizzoTab", "FIZZO12345"); });
    ExpectCreditedOnce("tickets partner", Balance::Tickets, VelmoraTickets,
                       [&] { RedeemPartnerCode("velmoraTab", "VELMORA777"); });
    // Five credits but three consumed purchases: the two partner codes do not pass through
    // billing.
    EXPECT_EQ(Billing().ConsumedCount(), 3);
    EXPECT_TRUE(Billing().Unconsumed().empty());
}

TEST_F(StoreJourney, APartnerCodeTypedTooLongIsRefusedWholeAndAnAcceptedOneNamesItsPrizeAsItReads)
{
    SignInAsNewGuest();
    ASSERT_TRUE(WaitUntil([&] { return Shown("storeButton") != nullptr; })) << Keep("no-store-button");
    const std::int64_t before = ServerChips();
    Tap("storeButton");
    Tap("fizzoTab");
    Tap("inputField");
    // Eleven characters, one more than the accepted code FIZZO12345 has. A field that shortened
    // the text would hide from the player that another code was sent.
    TypeText("FIZZO2026AB");
    EXPECT_EQ(TextOfItem(Shown("inputField")), "FIZZO2026AB") << "the field cut the code silently";
    Keep("partner-code-typed-long");
    Tap("sendButton");
    // Waits for the refusal's own text, since a message about anything else would not show that
    // the length was the reason.
    ASSERT_TRUE(WaitUntil([&] {
        return Shown("messageLabel") && TextOfItem(Shown("messageLabel")) == Translated("partner_not_acceptable_code");
    })) << "the long code was not refused: "
        << TextOfItem(Shown("messageLabel")) << Keep("long-code");
    // The popup may have two buttons or just the right one. The left one is preferred when it is
    // there.
    Shown("leftButton") ? Tap("leftButton") : Tap("rightButton");
    EXPECT_EQ(ServerChips(), before) << "a code too long was sent cut";

    // The second code is typed after the popup has gone and the field is back, so that the press
    // meets the field and not the popup.
    ASSERT_TRUE(WaitUntil([&] { return Shown("messageLabel") == nullptr && Shown("inputField"); }));
    Tap("inputField");
    TypeText("FIZZO12345");
    Tap("sendButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("messageLabel") && Shown("rightButton"); })) << Keep("code-answer");
    // The prize as the store and the top bar write amounts, with what it is.
    const std::string prize =
        Quadrel::Core::Util::NumberToString(FizzoChips) + " " + Translated("partner_reward_chips");
    // The prize has to appear somewhere in the message; the wording around it is free to change.
    EXPECT_NE(TextOfItem(Shown("messageLabel")).find(prize), std::string::npos)
        << TextOfItem(Shown("messageLabel")) << Keep("code-accepted");
    Wait(TimeSpan::FromSeconds(1));
    Keep("partner-code-accepted");
    Tap("rightButton");
    EXPECT_TRUE(WaitUntil([&] { return ServerChips() == before + FizzoChips; }));
}

TEST_F(StoreJourney, TheLobbysAndTheTablesStoreEntriesSellOnceWithTheirFlyIn)
{
    SignInAsNewGuest();
    ASSERT_TRUE(WaitUntil([&] { return Shown("storeButton") != nullptr; }));
    WatchTheBar();

    // The room selection offers the store for a room that the player's chips do not open.
    TapIn("classicCard", "joinButton");
    // The top bar has a storeButton too, so a plain search by that name could find the wrong one.
    // This climbs from the room's warning to the nearest parent that has a storeButton property,
    // and gives null when there is no such parent or the button is hidden.
    const auto roomStoreButton = [&]() -> QQuickItem* {
        QQuickItem* view = Shown("warningContent");
        while (view && !view->property("storeButton").isValid())
            view = view->parentItem();
        auto* button = view ? view->property("storeButton").value<QQuickItem*>() : nullptr;
        return button && button->isVisible() ? button : nullptr;
    };
    // Looks for up to two seconds at each room and moves on at most five times. After a fifth
    // press the loop does not look again; TapWhenFree then has to find the button.
    for (int next = 0; next < 5 && !WaitUntil([&] { return roomStoreButton() != nullptr; }, TimeSpan::FromSeconds(2));
         ++next)
        Tap("nextButton");
    ExpectCreditedOnce(
        "room selection", Balance::Chips, FirstChips,
        [&] {
            TapWhenFree(roomStoreButton, "the room's store button");
            Tap("chipButton0");
        },
        false);
    // The purchase above ran without checks of the bar, so the bar is compared here, once the
    // player is back from the store.
    EXPECT_TRUE(WaitUntil([&] { return BarShowsServerChips(); }))
        << "back from the store: " << TextOfItem(Shown("playerChips")) << Keep("room-selection-bar");

    if (Shown("closeButton"))
        Tap("closeButton");
    SitDownByPlayNow();
    ExpectCreditedOnce(
        "table menu", Balance::Chips, FirstChips,
        [&] {
            Tap("menuButton");
            Tap("buyButton");
            Tap("chipButton0");
        },
        false);
    // Both purchases are of the same first product, so the second one also shows that the first
    // left it free to be bought again.
    EXPECT_EQ(Billing().ConsumedCount(), 2);
    EXPECT_TRUE(Billing().Unconsumed().empty());
}

TEST_F(StoreJourney, ATableTheChipsDoNotCoverOffersTheStoreWhoseChipsSeatThePlayer)
{
    SignInAsNewGuest();
    ASSERT_TRUE(WaitUntil([&] { return Shown("storeButton") != nullptr; }));
    ASSERT_TRUE(Accounts().Update(PlayerUid(), [](Sandbox::Account& account) { account.Chips = 50; }));
    // The balance was changed directly on the server. Starting again makes the game load it, and
    // the next wait confirms that the bar shows the 50 chips before the table is tried.
    StartAgainAfterACut();
    ASSERT_TRUE(WaitUntil([&] { return BarShowsServerChips(); })) << Keep("poor");
    WatchTheBar();
    EnterTableList();
    TapAFreeSeatOnceSeated(0);
    ASSERT_TRUE(WaitUntil([&] { return Shown("messageLabel") && Shown("rightButton"); }))
        << "no shortfall popup at a table the chips do not cover" << Keep("shortfall");
    ExpectCreditedOnce("table list", Balance::Chips, FirstChips, [&] {
        Tap("rightButton");
        Tap("chipButton0");
    });
    // The purchase adds chips and nothing more: the player now has 50 + 20'000 = 20'050 and still
    // stands in the table list. The seat is taken by the tap that follows.
    EXPECT_FALSE(PlayerTable()) << "the purchase seated the player by itself";
    TapAFreeSeatOnceSeated(0);
    EXPECT_TRUE(WaitUntil([&] { return PlayerTable() && PlayerTable()->SeatOf(PlayerUid()); }))
        << "the bought chips did not seat the player" << Keep("seated-after");
}

TEST_F(StoreJourney, ACancelledARefusedAndAFailedPurchaseChangeNothingAndSaySo)
{
    SignInAsNewGuest();
    ASSERT_TRUE(WaitUntil([&] { return Shown("storeButton") != nullptr; }));
    // A copy taken before the first purchase, against which each failed purchase below is
    // measured.
    const Sandbox::Account before = Account();
    Tap("storeButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("chipButton2") != nullptr; }));
    // The product texts are compared with this reading several times, so the tab gets a moment to
    // settle before they are read.
    Wait(TimeSpan::FromSeconds(1));
    const auto products = ChipProductTexts();
    // Fits purchases that end before anything is consumed, with the store still open: it asks for
    // a consumed count of zero and for visible products.
    const auto unchanged = [&](const std::string& what) {
        const Sandbox::Account now = Account();
        EXPECT_EQ(now.Chips, before.Chips) << what;
        EXPECT_EQ(now.Tickets, before.Tickets) << what;
        EXPECT_EQ(now.VipPoints, before.VipPoints) << what;
        EXPECT_EQ(Billing().ConsumedCount(), 0) << what;
        EXPECT_TRUE(StoreShown()) << what << " closed the store";
        EXPECT_EQ(ChipProductTexts(), products) << what << " changed the products";
    };

    // The outcomes are used in order: the first press is cancelled and the second fails. The third
    // press has no scripted outcome, so that purchase gets as far as the web API, whose reply is
    // scripted separately.
    Billing().ScriptPurchases({BillingOutcome::Cancelled, BillingOutcome::Error});
    Tap("chipButton1");
    ASSERT_TRUE(WaitUntil([&] { return ShownIn("storePurchaseCancelledPopupView", "closeButton") != nullptr; }))
        << "no hint after the cancelled purchase" << Keep("cancelled");
    EXPECT_FALSE(Shown("messageLabel")) << "a cancelled purchase is no failure: " << TextOfItem(Shown("messageLabel"));
    TapIn("storePurchaseCancelledPopupView", "closeButton");
    ASSERT_TRUE(WaitUntil([&] { return !ShownIn("storePurchaseCancelledPopupView", "closeButton"); }));
    unchanged("the cancelled purchase");

    // The same product as the cancelled one, which now meets the second scripted outcome.
    Tap("chipButton1");
    ASSERT_TRUE(WaitUntil([&] { return Shown("messageLabel") != nullptr; })) << Keep("failed");
    EXPECT_EQ(TextOfItem(Shown("messageLabel")), Translated("purchase_failed"));
    Shown("leftButton") ? Tap("leftButton") : Tap("rightButton");
    ASSERT_TRUE(WaitUntil([&] { return !Shown("messageLabel"); }));
    Wait(TimeSpan::FromSeconds(3));
    unchanged("the store's error");

    // The web API finds the receipt invalid.
    WebApi().Script("purchase/mobile/callback", Sandbox::HttpReply::Json(Platform::JsonValue::Members{
                                                    {"status", 0}, {"message", "The receipt is not valid"}}));
    Tap("chipButton0");
    ASSERT_TRUE(WaitUntil([&] { return Shown("messageLabel") != nullptr; })) << Keep("refused");
    EXPECT_EQ(TextOfItem(Shown("messageLabel")), Translated("purchase_failed"));
    Shown("leftButton") ? Tap("leftButton") : Tap("rightButton");
    ASSERT_TRUE(WaitUntil([&] { return !Shown("messageLabel"); }));
    Wait(TimeSpan::FromSeconds(5));
    // Checked one by one and not through `unchanged`, which would also require that no purchase
    // was consumed. Nothing is claimed here about that count after a refused receipt.
    EXPECT_EQ(Account().Chips, before.Chips) << "a refused receipt was credited";
    EXPECT_EQ(Account().VipPoints, before.VipPoints) << "a refused receipt added VIP points";
    EXPECT_TRUE(StoreShown()) << "the refused purchase closed the store";
    EXPECT_EQ(ChipProductTexts(), products) << "the refused purchase changed the products";
    // The scripted refusal has to go before the last purchase, whose receipt is meant to be
    // accepted.
    WebApi().ClearScripts();

    PressBack();
    ASSERT_TRUE(WaitUntil([&] { return !StoreShown(); }));
    // Read at once, without a wait: none of the three attempts changed the balance, so the bar has
    // nothing to catch up with.
    EXPECT_TRUE(BarShowsServerChips()) << TextOfItem(Shown("playerChips"));

    // The cancelled and the failed purchase do not stand in the way of the next purchase of their product.
    Tap("storeButton");
    Tap("chipButton1");
    ASSERT_TRUE(WaitUntil([&] { return !StoreShown() && ServerChips() == before.Chips + SecondChips; }))
        << "the product could not be bought again: " << ServerChips() - before.Chips << Keep("bought-after");
    Wait(TimeSpan::FromSeconds(3));
    EXPECT_EQ(ServerChips(), before.Chips + SecondChips);
    EXPECT_TRUE(WaitUntil([&] { return BarShowsServerChips(); })) << TextOfItem(Shown("playerChips"));
}

TEST_F(StoreJourney, AfterACancelledPurchaseAndItsHintEveryProductIsWhereItWasDrawnAndBuysItself)
{
    SignInAsNewGuest();
    WatchTheBar();
    Tap("storeButton");
    const char* const buttons[] = {"chipButton0", "chipButton1", "chipButton2", "chipButton3", "chipButton4"};
    ASSERT_TRUE(WaitUntil([&] { return Shown("chipButton4") != nullptr; })) << Keep("store");
    Wait(TimeSpan::FromSeconds(1));
    // Where the player sees each product before anything happens.
    std::vector<QPointF> drawn;
    // Keeps points and not items. The later presses go to where the player saw a product, even if
    // its button has moved or another one lies there.
    for (const char* button : buttons)
        drawn.push_back(Journeys::Middle(*Shown(button)));

    Billing().ScriptPurchases({BillingOutcome::Cancelled});
    TapAt(drawn[0]);
    ASSERT_TRUE(WaitUntil([&] { return ShownIn("storePurchaseCancelledPopupView", "closeButton") != nullptr; }))
        << "no hint after the cancelled purchase" << Keep("cancelled");
    Keep("cancelled-hint");
    TapIn("storePurchaseCancelledPopupView", "closeButton");
    ASSERT_TRUE(WaitUntil([&] { return !ShownIn("storePurchaseCancelledPopupView", "closeButton"); }));
    Wait(TimeSpan::FromSeconds(1));
    // A layout that shifted after the hint fails here with the button's name. The purchase that
    // follows then shows the effect: if the press bought the cancelled first product, 20'000 chips
    // would arrive and not 800'000.
    for (std::size_t index = 0; index < std::size(buttons); ++index)
        EXPECT_EQ(Journeys::Middle(*Shown(buttons[index])), drawn[index])
            << buttons[index] << " moved after the hint" << Keep("after-hint");

    // A press where the 800,000 chips are drawn buys those, not the product cancelled before.
    ExpectCreditedOnce("the fourth product", Balance::Chips, 800'000, [&] { TapAt(drawn[3]); });
}

TEST_F(StoreJourney, APurchaseRaisesTheVipPointsAndTheCenterAndItsQuestionsOpenFromTheTopBarAndTheStore)
{
    SignInAsNewGuest();
    ASSERT_TRUE(WaitUntil([&] { return Shown("storeButton") != nullptr; }));
    const std::int64_t points = Account().VipPoints;
    // The top bar's VIP bar says the points of the grade, a slash and the points that the grade needs.
    const auto barPoints = [&] {
        const QQuickItem* bar = Shown("vipProgress");
        const std::string text = TextOfItem(bar ? bar->property("label").value<QQuickItem*>() : nullptr);
        // Cuts at the slash first: "30/100" gives 30, while the digits of the whole text would
        // give 30100. Without a slash the whole text is used.
        const std::string digits = Digits(text.substr(0, text.find('/')));
        // -1 stands for a bar that is absent or has no number yet, which keeps it apart from a bar
        // that shows 0 points.
        return digits.empty() ? std::int64_t{-1} : std::stoll(digits);
    };
    ASSERT_TRUE(WaitUntil([&] { return barPoints() >= 0; })) << "no VIP bar" << Keep("vip-bar");
    // The bar counts the points within the grade and the account holds its own total, so the two
    // need not be equal. Each is compared with its own earlier value, and both have to rise by 10.
    const std::int64_t shownPoints = barPoints();
    Tap("storeButton");
    Tap("chipButton0");
    ASSERT_TRUE(WaitUntil([&] { return !StoreShown() && Account().VipPoints > points; })) << Keep("vip-points");
    EXPECT_TRUE(WaitUntil([&] { return barPoints() == shownPoints + FirstChipsVipPoints; }))
        << "the VIP bar shows " << barPoints() << " after " << shownPoints << Keep("vip-bar-after");
    Wait(TimeSpan::FromSeconds(3));
    EXPECT_EQ(Account().VipPoints, points + FirstChipsVipPoints) << "the VIP points were added more than once";
    EXPECT_EQ(barPoints(), shownPoints + FirstChipsVipPoints) << "the VIP bar counted the points twice";

    Tap("vipButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("faqButton") != nullptr; })) << "no VIP center" << Keep("vip-center");
    Tap("faqButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("scrollDownButton") != nullptr; })) << Keep("vip-faq");
    PressBack();
    // Back closes one screen at a time: the questions go first and the VIP center has to be there
    // again, then the second press returns to the main screen.
    ASSERT_TRUE(WaitUntil([&] { return !Shown("scrollDownButton") && Shown("faqButton"); }));
    PressBack();
    ASSERT_TRUE(WaitUntil([&] { return !Shown("faqButton") && Shown("playNowButton"); })) << Keep("vip-back");

    Tap("storeButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("chipButton0") != nullptr; }));
    Tap("vipButton");
    EXPECT_TRUE(WaitUntil([&] { return Shown("faqButton") != nullptr; }))
        << "the store's VIP button opened nothing" << Keep("store-vip");
}

TEST_F(StoreJourney, AReceiptThatTheServerChecksAgainIsCreditedOnceAndTheBarShowsIt)
{
    SignInAsNewGuest();
    ASSERT_TRUE(WaitUntil([&] { return Shown("storeButton") != nullptr; }));
    const std::int64_t chips = ServerChips();
    WatchTheBar();
    Tap("storeButton");
    WebApi().Script("purchase/mobile/callback", Sandbox::HttpReply::Json(Platform::JsonValue::Members{
                                                    {"status", -1}, {"message", "Try again later"}}));
    Tap("chipButton0");
    // The scripted answer has to stay until the first check has reached the web API. Cleared
    // earlier, that check would succeed at once and no second one would be needed.
    ASSERT_TRUE(WaitUntil([&] { return !WebApi().Received().Matching("purchase/mobile/callback").empty(); }));
    Wait(TimeSpan::FromSeconds(2));
    WebApi().ClearScripts();
    // The game chooses when to check again, so this wait gets 300 seconds.
    ASSERT_TRUE(WaitUntil([&] { return ServerChips() == chips + FirstChips; }, TimeSpan::FromSeconds(300)))
        << "the receipt was never checked again" << Keep("checked-again");
    // The store may still be open or may have closed with the late credit; both are accepted.
    if (StoreShown())
        PressBack();
    EXPECT_TRUE(WaitUntil([&] { return !StoreShown() && BarShowsServerChips(); }))
        << "the top bar shows " << TextOfItem(Shown("playerChips")) << " of " << ServerChips() << Keep("bar");
    Wait(TimeSpan::FromSeconds(5));
    EXPECT_EQ(ServerChips(), chips + FirstChips);
    EXPECT_EQ(Billing().ConsumedCount(), 1);
    EXPECT_EQ(_overshoot, "");
}

// The parameter is the step at which the purchase is cut off, so the same test body runs once for
// each step.
class InterruptedStorePurchase : public StoreJourney, public testing::WithParamInterface<PurchaseStop>
{};

TEST_P(InterruptedStorePurchase, IsCreditedAndConsumedExactlyOnceAfterAStartAgain)
{
    SignInAsNewGuest();
    ASSERT_TRUE(WaitUntil([&] { return Shown("storeButton") != nullptr; }));
    const std::int64_t chips = ServerChips();
    const std::int64_t points = Account().VipPoints;
    Tap("storeButton");
    // The condition tells BuyUntil when the server has credited the chips, for a stop that lies
    // after the credit.
    BuyUntil(GetParam(), "chipButton0", [&] { return ServerChips() != chips; });
    if (HasFatalFailure())
        return;
    StartAgainAfterACut();
    ASSERT_TRUE(WaitUntil([&] { return Shown("storeButton") != nullptr; })) << Keep("restarted");
    // Credit and consumption have to be complete together. A purchase cut after its credit must
    // not be credited again: the chips rise by 20'000 and not by 40'000, whichever step was cut.
    ASSERT_TRUE(WaitUntil([&] { return ServerChips() == chips + FirstChips && Billing().Unconsumed().empty(); }))
        << "the cut purchase was not completed after the start: " << ServerChips() - chips << " chips, "
        << Billing().Unconsumed().size() << " unconsumed" << Keep("completed");
    Wait(TimeSpan::FromSeconds(5));
    EXPECT_EQ(ServerChips(), chips + FirstChips);
    EXPECT_EQ(Account().VipPoints, points + FirstChipsVipPoints);
    EXPECT_EQ(Billing().ConsumedCount(), 1) << "the store keeps its count across the start";
    EXPECT_TRUE(WaitUntil([&] { return BarShowsServerChips(); })) << TextOfItem(Shown("playerChips"));
}

// Takes its cases from EveryPurchaseStop, so a step added there is tested without a change here.
INSTANTIATE_TEST_SUITE_P(EveryStep, InterruptedStorePurchase, testing::ValuesIn(EveryPurchaseStop));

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
        // The event, the token and the prize of 2'500 are repeated in the announcement that
        // OpenTheWelcomeGift builds. Change them in both places.
        WebApi().AddGiftLinkEvent(
            {.EventId = std::string(WelcomeEvent), .Token = "journey", .Prize = 2'500, .Count = 10});
        Tap("storeButton");
        ASSERT_TRUE(WaitUntil([&] { return StoreShown(); })) << Keep("store");
    }

    /// The welcome gift arrives as the web API announces it, and is opened over what is on screen.
    void OpenTheWelcomeGift()
    {
        using namespace Quadrel::Core;
        // Needs OpenTheStore first, which signs the player in and registers the event that this
        // announcement names.
        const auto services = Services();
        auto welcome = std::make_shared<WelcomeAnnouncementModel>();
        welcome->Type = AnnouncementFactory::WelcomeToNovum;
        welcome->Messages = {{"en", "Welcome to the tables!"}, {"tr", "Masalara hoş geldin!"}};
        welcome->EventId = std::string(WelcomeEvent);
        welcome->Token = "journey";
        welcome->RewardAmount = 2'500;
        // The announcement is filled in before the campaign is requested, so that it is there when
        // the campaign opens.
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
        // CurrentContext() is reached through the concrete TransitionManager, hence the cast from
        // the interface. A failed cast or a missing context ends the helper before anything is
        // closed.
        const auto manager = As<Quadrel::Core::TransitionManager>(Services()->Get<Quadrel::Core::ITransitionManager>());
        ASSERT_TRUE(manager && manager->CurrentContext());
        // Closes the store through its controller, because the gift lies over it and a press would
        // meet the gift.
        manager->CurrentContext()->Close<Quadrel::Core::IStoreController>();
    }
};

TEST_F(PopupsOverTheStoreJourney, TheWelcomeGiftOpensOverTheStoreAndClosingItLeavesTheStoreOpen)
{
    OpenTheStore();
    OpenTheWelcomeGift();
    EXPECT_TRUE(StoreShown()) << "the store stays under the gift";
    // Read before the claim, so that the 2'500 chips can be told from what the player already had.
    const std::int64_t chips = ServerChips();
    Tap("claimButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("claimButton") == nullptr; })) << Keep("welcome-open");
    EXPECT_TRUE(WaitUntil([&] { return ServerChips() == chips + 2'500; })) << "the gift was paid once";
    Wait(TimeSpan::FromSeconds(2));
    EXPECT_TRUE(StoreShown()) << Keep("store-gone");
    const QQuickItem* chipButton = Shown("chipButton0");
    // Being shown is not enough: a cover left behind by the gift could leave the products visible
    // and still take the presses.
    EXPECT_TRUE(chipButton && Reaches(*chipButton)) << "the store takes presses again" << Keep("store-covered");
}

TEST_F(PopupsOverTheStoreJourney, TheStoreClosedUnderTheWelcomeGiftLeavesTheGiftAndThenNothingOpen)
{
    OpenTheStore();
    OpenTheWelcomeGift();
    CloseTheStore();
    ASSERT_TRUE(WaitUntil([&] { return !StoreShown(); })) << Keep("store-stays");
    // Looked up again after the store has closed, because the gift has to outlive the store it was
    // opened over.
    const QQuickItem* claim = Shown("claimButton");
    ASSERT_TRUE(claim && Reaches(*claim)) << "the gift went with the store" << Keep("gift-gone");
    Tap("claimButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("claimButton") == nullptr; })) << Keep("welcome-open");
    // Gives a store that would come back after the gift closes the time to do so, before its
    // absence is checked.
    Wait(TimeSpan::FromSeconds(2));
    EXPECT_FALSE(StoreShown());
    const QQuickItem* play = Shown("playNowButton");
    EXPECT_TRUE(play && Reaches(*play)) << "the main screen takes presses again" << Keep("main-covered");
}
