/*
 * Checks two ways of inviting friends. The mobile service hands a localized text and the current
 * link to the device's share sheet and turns the result into an outcome. The web service opens a
 * request dialog through the Facebook service, and only once the scripted SDK is signed in.
 * Results that come through the loop are checked after a Step.
 */
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Service/Facebook/FacebookService.h"
#include "Core/Service/Facebook/ScriptedSocialNetworkSdk.h"
#include "Core/Service/Invite/MobileInviteService.h"
#include "Core/Service/Invite/WebGlInviteService.h"
#include "Core/Service/Tracking/IAppsFlyerTrackService.h"
#include "Core/Utils/Util.h"
#include "Support/PlatformTest.h"

using namespace Quadrel::Core;

namespace {

// Only the link matters here. It starts empty, as before a link is made, and a test can set it at
// any time.
class FakeAttribution final : public IAppsFlyerTrackService
{
public:
    void TrackEvent(std::string_view) override {}
    std::string InviteURL() const override { return Url; }
    Event<std::string>& OnAppsflyerLinkReceived() override { return _links; }
    void TrackEventOnce(std::string_view, std::string_view) override {}
    void TrackPurchase(std::string_view, std::string_view, std::string_view, std::string_view) override {}
    void TrackAdMonetization(std::string_view, std::string_view) override {}
    void OnUserAuthenticated(std::string_view, std::string_view, std::string_view) override {}

    std::string Url;

private:
    Event<std::string> _links;
};

class MobileInviteServiceTest : public PlatformTest
{
protected:
    std::shared_ptr<FakeAttribution> _attribution = New<FakeAttribution>();
    std::shared_ptr<MobileInviteService> _invites = New<MobileInviteService>(_attribution, Device);
};

TEST_F(MobileInviteServiceTest, SharesTheTextWithWhateverLinkThereIs)
{
    _invites->Invite({});
    // The link changes after the service was built and used once, so the second share proves that
    // it is read anew on each invite.
    _attribution->Url = "https://invite.example/abc";
    _invites->Invite({});
    ASSERT_EQ(Device->Shared.size(), 2u);
    EXPECT_EQ(Device->Shared[0].Text, Util::Localized("invite_friends_text"));
    EXPECT_EQ(Device->Shared[0].Url, "") << "before the link is made";
    EXPECT_EQ(Device->Shared[1].Url, "https://invite.example/abc");
}

TEST_F(MobileInviteServiceTest, TellsWhetherTheSheetSharedTheInvitationOrCopiedItForPasting)
{
    std::vector<InviteOutcome> outcomes;
    const auto record = [&](InviteOutcome outcome) { outcomes.push_back(outcome); };
    _invites->Invite(record);
    // Sharing to the clipboard target succeeds too, but is reported as Copied because the player
    // still has to paste the text.
    Device->ShareTarget = std::string(Platform::ClipboardShareTarget);
    _invites->Invite(record);
    // An ordinary target again, so that NotShared comes from the result alone.
    Device->ShareTarget = "test";
    Device->ShareOutcome = Platform::ShareResult::NotShared;
    _invites->Invite(record);
    // One Step serves all three invites, so each outcome has to reflect the device settings at the
    // time of its own call.
    Step();
    EXPECT_EQ(outcomes,
              (std::vector<InviteOutcome>{InviteOutcome::Shared, InviteOutcome::Copied, InviteOutcome::NotShared}));
}

TEST_F(MobileInviteServiceTest, KeepsTheLastReward)
{
    _invites->SetInviteReward(500);
    // A later reward replaces the earlier one: the result is 750, not the sum of 1250.
    _invites->SetInviteReward(750);
    EXPECT_EQ(_invites->InviteRewardAmount(), 750);
}

class WebGlInviteServiceTest : public PlatformTest
{
protected:
    std::shared_ptr<ScriptedSocialNetworkSdk> _sdk = New<ScriptedSocialNetworkSdk>();
    std::shared_ptr<FacebookService> _facebook =
        New<FacebookService>(_sdk, New<Testing::MemoryPrefs>(), FacebookService::Options{});
    std::shared_ptr<WebGlInviteService> _invites = New<WebGlInviteService>(_facebook);
};

TEST_F(WebGlInviteServiceTest, OpensTheDialogOnlyWithTheFriendListPermission)
{
    _invites->Invite({});
    Step();
    EXPECT_TRUE(std::ranges::find(_sdk->Calls, "app request") == _sdk->Calls.end()) << "not signed in";

    // Puts the SDK straight into the signed-in state instead of running a login.
    _sdk->Initialized = true;
    _sdk->Token = _sdk->TokenOnLogin;
    _invites->Invite({});
    Step();
    // The count covers both invites, so the one made before signing in added nothing.
    EXPECT_EQ(std::ranges::count(_sdk->Calls, "app request"), 1);
    EXPECT_EQ(_invites->InviteUrl(), "");
    // The web service has no link and keeps no reward: 500 goes in and 0 is read back.
    _invites->SetInviteReward(500);
    EXPECT_EQ(_invites->InviteRewardAmount(), 0);
}

} // namespace
