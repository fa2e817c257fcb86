/*
 * Follows the lobby's interstitial slot through its three outcomes: not allowed, shown until the
 * ad closes, and allowed but with no ad to display. A fake ad service decides each outcome, and
 * the slot's closed event is counted across them.
 */
#include "Core/Controller/Concrete/Campaign/PromotionTest.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST_F(PromotionTest, TheLobbysInterstitialSlotClosesWithItsAdOrAtOnceWithoutOne)
{
    const auto ads = New<LobbyInterstitial>();
    MasterBound->Add<IInterstitialAdService>(ads);
    const auto make = [&] {
        return New<InterstitialAdController>(BoundTo(ContextInitializerType::Menu), New<Queue>(),
                                             New<CampaignBase>(CampaignId::InterstitialCampaign));
    };
    ads->Allowed = false;
    EXPECT_FALSE(make()->CanShow());
    ads->Allowed = true;

    int closes = 0;
    const auto slot = make();
    ASSERT_TRUE(slot->CanShow());
    slot->OnViewClosed().AddForEventLifetime([&] { ++closes; });
    slot->Show().Forget();
    EXPECT_TRUE(slot->IsActive()) << "the ad is on";
    EXPECT_EQ(closes, 0);
    // The second raise checks that a repeated close signal is ignored.
    ads->Closed.Raise();
    ads->Closed.Raise();
    EXPECT_EQ(closes, 1) << "closed once, with its ad";
    EXPECT_FALSE(slot->IsActive());

    ads->Shows = false;
    const auto none = make();
    none->OnViewClosed().AddForEventLifetime([&] { ++closes; });
    // No Settle follows, so the close has to arrive before this statement ends; closes goes from 1
    // to 2.
    none->Show().Forget();
    EXPECT_EQ(closes, 2) << "no ad could show: the queue goes on at once";
    EXPECT_THAT(ads->Displays,
                ElementsAre(InterstitialPlacement::PlacementType::Lobby, InterstitialPlacement::PlacementType::Lobby));
}

} // namespace
