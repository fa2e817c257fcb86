/*
 * Checks how the welcome popup picks its message and what a claim does to the gift, the popup and
 * the fly-in. Both claim tests press the button while Answer is still open and then settle it:
 * true removes the gift and leaves the popup's post-close task waiting on the coins, false keeps
 * the gift and ends without any.
 */
#include "Core/Controller/Concrete/Announcement/AnnouncementTest.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

TEST(WelcomeMessage, IsInThePlayersLanguageElseInTurkishElseEmpty)
{
    WelcomeAnnouncementModel both;
    both.Messages = {{"tr", "Merhaba"}, {"en", "Hello"}};
    WelcomeAnnouncementModel turkishOnly;
    turkishOnly.Messages = {{"tr", "Merhaba"}};
    WelcomeAnnouncementModel germanOnly;
    germanOnly.Messages = {{"de", "Hallo"}};
    EXPECT_EQ(WelcomeToNovumController::MessageFor(both, "en"), "Hello");
    EXPECT_EQ(WelcomeToNovumController::MessageFor(turkishOnly, "en"), "Merhaba");
    // An empty language matches no entry, so the Turkish text is used although English is there
    // too.
    EXPECT_EQ(WelcomeToNovumController::MessageFor(both, ""), "Merhaba");
    EXPECT_EQ(WelcomeToNovumController::MessageFor(germanOnly, "en"), "");
}

TEST_F(AnnouncementTest, AWonWelcomeClaimRemovesTheGiftAndClosesBehindItsFlyIn)
{
    List->Fill(std::vector<AnnouncementPtr>{Gift<WelcomeAnnouncementModel>("WELCOME_TO_NOVUM", 5'000)});
    const auto popup = New<WelcomeToNovumController>(BoundTo(ContextInitializerType::Menu), nullptr, HeldClaim());
    ASSERT_TRUE(popup->CanShow());
    popup->Show().Forget();
    Settle();
    const auto view = Views->Last<FakeWelcomeView>(ViewName::WelcomeToNovumView);
    ASSERT_TRUE(view);
    // The fixture's settings are built with "en", so of the gift's two messages the English one is
    // shown.
    EXPECT_EQ(view->Message, "Welcome");
    EXPECT_EQ(view->Amount, 5'000);

    view->Listener->OnClaimButtonPressed();
    // Checked before Settle: loading must be up as soon as the press returns, while the claim is
    // still unanswered.
    EXPECT_TRUE(Loading->IsActive());
    EXPECT_EQ(Claimed, std::vector<std::string>{"ev-1/tok"});
    Answer.TrySetResult(true);
    Settle();
    EXPECT_FALSE(Loading->IsActive());
    EXPECT_TRUE(List->AnnouncementList().empty());
    ASSERT_EQ(FlyIns->Played.size(), 1U);
    EXPECT_EQ(FlyIns->Played[0], std::make_pair(Currency::Chip, std::int64_t{5'000}));
    // Landed is still open here, so the view is already gone while the task after closing is not
    // done.
    EXPECT_FALSE(popup->ViewLoaded());
    EXPECT_FALSE(popup->PostCloseTask().IsCompleted()) << "the queue waits for the coins";
}

TEST_F(AnnouncementTest, AFailedWelcomeClaimClosesWithoutCoinsAndKeepsTheGiftForTheNextArrival)
{
    List->Fill(std::vector<AnnouncementPtr>{Gift<WelcomeAnnouncementModel>("WELCOME_TO_NOVUM", 5'000)});
    const auto popup = New<WelcomeToNovumController>(BoundTo(ContextInitializerType::Menu), nullptr, HeldClaim());
    ASSERT_TRUE(popup->CanShow());
    popup->Show().Forget();
    Settle();
    Views->Last<FakeWelcomeView>(ViewName::WelcomeToNovumView)->Listener->OnClaimButtonPressed();
    Answer.TrySetResult(false);
    Settle();
    EXPECT_FALSE(Loading->IsActive());
    EXPECT_FALSE(popup->ViewLoaded()) << "the popup closes";
    EXPECT_TRUE(FlyIns->Played.empty()) << "nothing was granted, so nothing flies";
    EXPECT_TRUE(popup->PostCloseTask().IsCompleted());
    EXPECT_EQ(List->AnnouncementList().size(), 1U);
    // A fresh controller stands for the next arrival; the kept gift makes it showable.
    EXPECT_TRUE(New<WelcomeToNovumController>(BoundTo(ContextInitializerType::Menu), nullptr, HeldClaim())->CanShow());
}

} // namespace
