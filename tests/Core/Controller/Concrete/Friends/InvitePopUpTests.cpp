/*
 * Checks when the invite popup may be offered, that the kick message comes before its panel, and
 * that inviting reaches the invite service and closes the popup. The fixture puts real models and
 * real Facebook and partner services into MasterBound, next to fakes for the invites, popups and
 * tracking. Its constructor leaves the state in which the offer is allowed, so a test changes just
 * the part it wants to break. A test calls Show, lets it run with Settle, and then acts through
 * the listener that the fake view has stored.
 */
#include "Core/Controller/Concrete/Friends/InvitePopUpController.h"
#include "Core/Fakes/KeptPopups.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/RecordedTracks.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Facebook/FacebookService.h"
#include "Core/Service/Facebook/ScriptedSocialNetworkSdk.h"
#include "Core/Service/Invite/IInviteService.h"
#include "Core/Service/Partner/PartnerService.h"
#include "Runtime/Handle.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

class FakeInvitePopUpView final : public FakeView, public IInvitePopUpView
{
public:
    void SetListener(Handle<IInvitePopUpListener> listener) override { Listener = std::move(listener); }
    void SetPrizeAmount(std::int64_t amount) override { Prize = amount; }
    void SetPopupActive(bool active) override { PanelShown = active; }

    Handle<IInvitePopUpListener> Listener;
    // Starts at -1, so a controller that does not set the amount cannot pass for one that set
    // 25,000.
    std::int64_t Prize = -1;
    // Starts true, so finding it false while the kick message is up proves that the controller hid
    // the panel.
    bool PanelShown = true;
};

class CountingInvites final : public IInviteService
{
public:
    std::string InviteUrl() const override { return ""; }
    std::int64_t InviteRewardAmount() const override { return 25'000; }
    // Counts the call and drops the callback, so no outcome is ever reported; the popup has to
    // close without waiting for one.
    void Invite(std::function<void(InviteOutcome)>) override { ++Invites; }
    void SetInviteReward(std::int64_t) override {}

    int Invites = 0;
};

class InvitePopUpTest : public ShellTest
{
protected:
    InvitePopUpTest()
    {
        Sdk->Initialized = true;
        Sdk->Token = Sdk->TokenOnLogin;
        User->UserId = "42";
        Game->KickReason = KickReason::NotEnoughChip;
        Partners->SetFriendGiftChipStatus(true);
        MasterBound->Add<ActiveGameModel>(Game);
        MasterBound->Add<UserModel>(User);
        MasterBound->Add<IFacebookService>(SocialNetwork);
        MasterBound->Add<IPartnerService>(Partners);
        MasterBound->Add<IInviteService>(Invites);
        MasterBound->Add<IBasicPopupManager>(Popups);
        MasterBound->Add<ITrackService>(Tracks);
        Views->Makers[ViewName::SharePopUp] = [] { return New<FakeInvitePopUpView>(); };
    }

    // Builds a new controller over the same shared models on each call, so a test can ask CanShow
    // again after an earlier popup has changed them.
    std::shared_ptr<InvitePopUpController> Make() const
    {
        return New<InvitePopUpController>(BoundTo(ContextInitializerType::Menu), nullptr, nullptr);
    }
    std::shared_ptr<FakeInvitePopUpView> View() const { return Views->Last<FakeInvitePopUpView>(ViewName::SharePopUp); }

    // Sdk must stay above SocialNetwork: members are initialised in the order of their
    // declaration, and the service's initialiser uses Sdk.
    std::shared_ptr<ScriptedSocialNetworkSdk> Sdk = New<ScriptedSocialNetworkSdk>();
    std::shared_ptr<FacebookService> SocialNetwork =
        New<FacebookService>(Sdk, std::make_shared<MemoryPrefs>(), FacebookService::Options{});
    std::shared_ptr<PartnerService> Partners = New<PartnerService>(PartnerService::Services{});
    std::shared_ptr<ActiveGameModel> Game = New<ActiveGameModel>();
    std::shared_ptr<UserModel> User = New<UserModel>();
    std::shared_ptr<CountingInvites> Invites = New<CountingInvites>();
    std::shared_ptr<KeptPopups> Popups = New<KeptPopups>();
    std::shared_ptr<RecordedTracks> Tracks = New<RecordedTracks>();
};

TEST_F(InvitePopUpTest, OffersOnlyAfterAChipKickToASocialPlayerWhoSharesFriendsWhileGiftsAreOn)
{
    EXPECT_TRUE(Make()->CanShow());
    // Each entry breaks one of the four conditions and leaves the other three met, so a refusal
    // can be put down to that one.
    const std::vector<std::function<void()>> spoilers{
        [this] { Game->KickReason = KickReason::None; },
        [this] { Partners->SetFriendGiftChipStatus(false); },
        [this] { User->UserId = "-7"; }, // a device guest
        [this] { Sdk->Token->Permissions = {"public_profile"}; },
    };
    for (std::size_t index = 0; index < spoilers.size(); ++index) {
        // The allowed state is restored before each spoiler; otherwise case 1 would still be
        // refused for the kick reason that case 0 cleared.
        Game->KickReason = KickReason::NotEnoughChip;
        Partners->SetFriendGiftChipStatus(true);
        User->UserId = "42";
        Sdk->Token = Sdk->TokenOnLogin;
        spoilers[index]();
        EXPECT_FALSE(Make()->CanShow()) << "case " << index;
    }
}

TEST_F(InvitePopUpTest, TheKickMessageComesFirstAndSpendsTheReason)
{
    Game->LastWinnerName = "winner";
    const auto popup = Make();
    popup->Show().Forget();
    Settle();
    ASSERT_TRUE(View());
    EXPECT_FALSE(View()->PanelShown);
    EXPECT_EQ(View()->Prize, 25'000);
    ASSERT_EQ(Popups->Popups.size(), 1U);
    // Showing uses up the reason and the winner's name, so one kick cannot lead to a second offer,
    // even from a new controller.
    EXPECT_EQ(Game->KickReason, KickReason::None);
    EXPECT_TRUE(Game->LastWinnerName.empty());
    EXPECT_FALSE(Make()->CanShow());

    Popups->PressRight();
    EXPECT_TRUE(View()->PanelShown);
    View()->Listener.Lock()->OnCloseButtonPressed();
    Settle();
    EXPECT_EQ(Invites->Invites, 0);
    ASSERT_EQ(Tracks->Lines.size(), 2U);
    EXPECT_TRUE(Tracks->Lines[0].starts_with("view"));
    // The line still names NotEnoughChip although the model's reason was reset to None above, so
    // the popup has to keep the reason from before the reset.
    EXPECT_NE(Tracks->Lines[1].find("invite_popup close NotEnoughChip"), std::string::npos);
}

TEST_F(InvitePopUpTest, InvitingRunsTheInviteServiceAndCloses)
{
    const auto popup = Make();
    popup->Show().Forget();
    Settle();
    Popups->PressRight();
    View()->Listener.Lock()->OnInviteButtonPressed();
    // The second press comes before Settle, like a double tap; the count of 1 shows that it is
    // ignored.
    View()->Listener.Lock()->OnInviteButtonPressed();
    Settle();
    EXPECT_EQ(Invites->Invites, 1);
    EXPECT_FALSE(popup->IsActive());
    EXPECT_NE(Tracks->Lines.back().find("invite_popup invite NotEnoughChip"), std::string::npos);
}

} // namespace
