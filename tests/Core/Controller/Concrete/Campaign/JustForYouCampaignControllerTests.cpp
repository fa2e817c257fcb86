/*
 * Checks the gift popup from its gate to its claim. Claiming closes the popup before the server
 * has answered, while the claimed flag and the flying chips wait for the answer. The test answers
 * the recorded web calls itself, once with success and once with an error.
 */
#include "Core/Controller/Concrete/Campaign/CampaignOfferTest.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

TEST_F(CampaignOfferTest, TheGiftClosesAtOnceAndFliesInOnlyWhatTheServerGranted)
{
    const auto locator = BoundTo(ContextInitializerType::Menu);
    // The user is at level 5, so a gift for level 6 is held back and one for level 5 passes.
    User->Level = 5;
    EXPECT_FALSE(
        New<JustForYouCampaignController>(locator, New<Queue>(), New<JustForYouCampaign>(6, 5'000, false))->CanShow())
        << "below the gift's level";
    // The level fits here; the prize of 0 is what stops it.
    EXPECT_FALSE(
        New<JustForYouCampaignController>(locator, New<Queue>(), New<JustForYouCampaign>(5, 0, false))->CanShow());

    const auto gift = New<JustForYouCampaign>(5, 5'000, false);
    const auto popup = New<JustForYouCampaignController>(locator, New<Queue>(), gift);
    ASSERT_TRUE(popup->CanShow());
    popup->Show().Forget();
    Settle();
    const auto view = Views->Last<FakeGiftView>(ViewName::JustForYouCampaign);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Prize, 5'000);
    view->Listener.Lock()->OnClaimButtonClicked();
    view->Listener.Lock()->OnClaimButtonClicked();
    Settle();
    EXPECT_FALSE(popup->IsActive()) << "it does not wait for the answer";
    ASSERT_EQ(Web->Calls.size(), 1u) << "one claim";
    Web->AnswerEmpty();
    EXPECT_TRUE(gift->IsClaimed);
    EXPECT_THAT(FlyIns->Played, ElementsAre(std::pair{Currency::Chip, std::int64_t{5'000}}));

    const auto refused = New<JustForYouCampaign>(5, 5'000, false);
    const auto second = New<JustForYouCampaignController>(locator, New<Queue>(), refused);
    second->Show().Forget();
    Settle();
    Views->Last<FakeGiftView>(ViewName::JustForYouCampaign)->Listener.Lock()->OnClaimButtonClicked();
    Web->Fail(WebError());
    EXPECT_FALSE(refused->IsClaimed) << "offered again later";
    ASSERT_EQ(Popups->Popups.size(), 1u);
    // Still the one entry from the first gift, so the refused claim flew nothing in.
    EXPECT_EQ(FlyIns->Played.size(), 1u);
}

} // namespace
