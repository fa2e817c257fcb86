/*
 * Walks the offer wall promotion through its gate, two walls that fail to show, a failed
 * connection and a wall that is shown and dismissed. The fake wall keeps the callbacks it is
 * handed, and the test calls them in the order to be checked. The loading cover comes up with a
 * button press and goes when the attempt ends, while the popup closes only after a wall that was
 * really shown.
 */
#include "Core/Controller/Concrete/Campaign/PromotionTest.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST_F(PromotionTest, ThePromotionOpensItsCurrencysWallAndAWallThatCannotBeShownFreesTheScreenAtOnce)
{
    const auto make = [&] {
        return New<OfferWallPromoPopUpController>(BoundTo(ContextInitializerType::Menu), New<Queue>(),
                                                  New<CampaignBase>(CampaignId::TapjoyPromoCampaign));
    };
    Wall->Times = 1;
    EXPECT_FALSE(make()->CanShow()) << "a multiplier of 1 is no promotion";
    Wall->Times = 3;
    Wall->Currency = TapjoyPromoCurrencyType::None;
    EXPECT_FALSE(make()->CanShow());
    Wall->Currency = TapjoyPromoCurrencyType::Ticket;

    const auto popup = make();
    ASSERT_TRUE(popup->CanShow());
    popup->Show().Forget();
    Settle();
    const auto view = Views->Last<FakePromoView>(ViewName::OfferWallPromoView);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Placement, TapJoy::PlacementType::TicketsOfferWall);
    EXPECT_EQ(view->Multiplier, 3);

    view->Listener.Lock()->OnPromoButtonClicked();
    EXPECT_TRUE(Loading->IsActive());
    ASSERT_THAT(Wall->Shown, ElementsAre(TapJoy::PlacementType::TicketsOfferWall));
    // This failure comes without a dismissal, so the loading cover has to go on the shown callback
    // alone.
    Wall->OnShown(false, static_cast<int>(TapJoyStatusCode::NotConnected));
    EXPECT_FALSE(Loading->IsActive()) << "no dismissal follows a wall that was not shown";
    EXPECT_TRUE(popup->IsActive()) << "the button answers again";
    view->Listener.Lock()->OnPromoButtonClicked();
    Wall->OnShown(false, static_cast<int>(TapJoyStatusCode::SdkNotInitialized));
    Wall->OnDismissed();
    Settle();
    EXPECT_FALSE(Loading->IsActive());
    EXPECT_TRUE(popup->IsActive()) << "the dismissal that ends a wall not shown leaves the popup for another try";

    // Without a connection the press asks for one, and the failure that follows must leave no
    // loading cover behind.
    Wall->Connected = false;
    view->Listener.Lock()->OnPromoButtonClicked();
    EXPECT_EQ(Wall->Connects, 1);
    Wall->OnConnectionFailed().Raise();
    EXPECT_FALSE(Loading->IsActive());
    Wall->Connected = true;
    view->Listener.Lock()->OnPromoButtonClicked();
    Wall->OnShown(true, static_cast<int>(TapJoyStatusCode::Success));
    EXPECT_TRUE(Loading->IsActive()) << "the wall covers the game until it is dismissed";
    Wall->OnDismissed();
    Settle();
    EXPECT_FALSE(Loading->IsActive());
    EXPECT_FALSE(popup->IsActive());

    // The currency picks the placement: chips lead to ChipsOfferWall where tickets led to
    // TicketsOfferWall.
    Wall->Currency = TapjoyPromoCurrencyType::Chip;
    const auto chips = make();
    chips->Show().Forget();
    Settle();
    EXPECT_EQ(Views->Last<FakePromoView>(ViewName::OfferWallPromoView)->Placement,
              TapJoy::PlacementType::ChipsOfferWall);
}

} // namespace
