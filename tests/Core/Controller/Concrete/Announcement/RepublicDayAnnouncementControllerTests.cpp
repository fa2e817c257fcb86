/*
 * Takes a special-day gift through a refused claim and then a won one in the same popup, checking
 * that the first leaves it open and the second closes it, plays the fly-in and makes the gift
 * unavailable.
 */
#include "Core/Controller/Concrete/Announcement/AnnouncementTest.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

TEST_F(AnnouncementTest, ASpecialDayGiftStaysOpenAfterAFailedClaimAndIsRefusedOnceClaimed)
{
    List->Fill(std::vector<AnnouncementPtr>{Gift<RepublicDayAnnouncementModel>("OCTOBER_29", 29'000)});
    const auto locator = BoundTo(ContextInitializerType::Menu);
    const auto popup = New<RepublicDayAnnouncementController>(locator, nullptr, HeldClaim());
    ASSERT_TRUE(popup->CanShow());
    popup->Show().Forget();
    Settle();
    const auto view = Views->Last<FakeSpecialDayView>(ViewName::RepublicDay);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Amount, 29'000);

    view->Listener->OnClaimButtonPressed();
    Answer.TrySetResult(false);
    Settle();
    EXPECT_FALSE(Loading->IsActive());
    EXPECT_TRUE(popup->IsActive()) << "the player may try again";
    EXPECT_TRUE(FlyIns->Played.empty());

    // The first source already holds false; the retry needs a fresh one or it would fail again at
    // once.
    Answer = {};
    view->Listener->OnClaimButtonPressed();
    Answer.TrySetResult(true);
    Settle();
    EXPECT_FALSE(popup->ViewLoaded());
    ASSERT_EQ(FlyIns->Played.size(), 1U);
    EXPECT_EQ(FlyIns->Played[0].second, 29'000);
    // A new controller over the same list must find nothing left to show.
    EXPECT_FALSE(New<RepublicDayAnnouncementController>(locator, nullptr, HeldClaim())->CanShow());
}

} // namespace
