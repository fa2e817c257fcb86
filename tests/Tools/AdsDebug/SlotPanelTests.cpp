/*
 * Opens one slot of each kind in the debug menu and works its panel: create, precache, show, hide
 * and dispose. Opening a leaf usually creates the ad through the running manager, and the tests
 * then look at three places: the manager for which ads exist, the recorded SDK calls for what was
 * asked and in which order, and the panel's looks for labels and enabled buttons. SDK events are
 * imitated by raising the manager's own events with an ad or a surface name, which shows how a
 * panel tells its own events from those of others.
 */
#include "AdsDebugMenuFixture.h"

#include "Packages/CorvaneAds/Formats/CustomContentBase.h"
#include "Packages/CorvaneAds/Formats/CustomContentLoader.h"
#include "Packages/CorvaneAds/Formats/NativeBannerAd.h"
#include "Platform/Host/Application.h"
#include "Platform/Scene/Camera.h"
#include "Tools/AdsDebug/FullScreenPanel.h"
#include "Tools/AdsDebug/ZuvaUIBannerManager.h"
#include "Tools/AdsDebug/ZuvaUICustomContentManager.h"
#include "Tools/AdsDebug/ZuvaUIDAPManager.h"
#include "Tools/AdsDebug/ZuvaUIInterstitialManager.h"
#include "Tools/AdsDebug/ZuvaUIPrestitialManager.h"
#include "Tools/AdsDebug/ZuvaUIRewardedManager.h"
#include "Tools/AdsDebug/ZuvaUIRewardedMultipleAdSlotManager.h"

#include <QBuffer>

using namespace Corvane::Ads;
using namespace Corvane::Ads::DebugMenu;

namespace {

class SlotPanelTest : public AdsDebugMenuTest
{
protected:
    // Started in the constructor, so the manager is running before any test opens a slot. Opening
    // a panel may create its ad at once.
    SlotPanelTest() { StartManager(); }

    /// Opens the leaf at `path` (category, then entry).
    ZuvaUIManager& OpenSlot(const char* category, const char* entry)
    {
        ZuvaUIManager& menu = OpenMenu();
        menu.Press(category);
        menu.Press(entry);
        return menu;
    }
};

TEST_F(SlotPanelTest, ARewardedShowReportsPromptAcceptAndSurfaceClickOnItsSurfaceBeforeTheShow)
{
    ZuvaUIManager& menu = OpenSlot("Rewarded", "Free chips");
    auto* panel = menu.Panel<ZuvaUIRewardedManager>("rewardedAdPanel");
    ASSERT_TRUE(_manager->IsRewardedAdExists("rwd_chips"));
    panel->Precache();
    EXPECT_TRUE(Called("precacheRewardedAd"));
    // Drops the calls made by opening and precaching, so the order checked below comes from Show
    // alone.
    _sdk.ClearCalls();
    panel->Show();
    std::vector<std::string> methods = SdkMethods();
    // Gives the place of a method's first call. All results point into the same list, so comparing
    // two of them compares the order of the calls.
    const auto at = [&](const char* method) { return std::find(methods.begin(), methods.end(), method); };
    ASSERT_NE(at("didPromptAccept"), methods.end());
    EXPECT_LT(at("didPromptAccept"), at("didSurfaceClick"));
    EXPECT_LT(at("didSurfaceClick"), at("showRewardedAd"));
    // The panel's surface is the slot name with "_SHOW_BUTTON" added, and it goes to the SDK as
    // the last argument.
    EXPECT_EQ(_sdk.CallsOf("didSurfaceClick").front().Arguments.back().AsString(), "rwd_chips_SHOW_BUTTON");
    EXPECT_TRUE(panel->Looks().IsInteractable("disposeButton"));
    // A show uses the ad up as far as the buttons go: showing is barred and disposing is what
    // remains.
    EXPECT_FALSE(panel->Looks().IsInteractable("showButton"));
    panel->Dispose();
    EXPECT_FALSE(_manager->IsRewardedAdExists("rwd_chips"));
    // Disposing also resets the reward text, so an old reward is not taken for that of the next
    // ad.
    EXPECT_EQ(panel->Looks().Text("rewardLabel"), "Reward: None");
}

TEST_F(SlotPanelTest, ACreditOnThePanelsOwnSurfaceUpdatesTheRewardAndOnAnyOtherLeavesIt)
{
    ZuvaUIManager& menu = OpenSlot("Rewarded", "Free chips");
    auto* panel = menu.Panel<ZuvaUIRewardedManager>("rewardedAdPanel");
    // The slot is the right one but the surface is not, which shows that the slot name alone is
    // not enough for a match.
    _manager->OnCreditValidationSuccess.Raise({"rwd_chips", "elsewhere", "chips", "100", "1d", "sig"});
    EXPECT_EQ(panel->Looks().Text("rewardLabel"), "Reward: None");
    // The same credit on the panel's own surface. One event changes three things: the short label,
    // the full text in CurrentReward and the dialog of the menu.
    _manager->OnCreditValidationSuccess.Raise({"rwd_chips", "rwd_chips_SHOW_BUTTON", "chips", "100", "1d", "sig"});
    EXPECT_EQ(panel->Looks().Text("rewardLabel"), "Reward: chips = 100");
    EXPECT_EQ(panel->CurrentReward,
              "chips, 100; Validity: 1d; ValiditySignature: sig at slotname: rwd_chips surface:rwd_chips_SHOW_BUTTON");
    EXPECT_EQ(menu.Looks().Text("dialogLabel"), "Credit Validation adSlot rwd_chips for surface rwd_chips_SHOW_BUTTON "
                                                "Success: chips = 100");
    // A failure overwrites the reward label with its code and message, so the label holds the
    // latest outcome and not the last success.
    _manager->OnCreditValidationFailure.Raise({"rwd_chips", "rwd_chips_SHOW_BUTTON", "40964", "claimed"});
    EXPECT_EQ(panel->Looks().Text("rewardLabel"), "40964 - claimed");
}

// The panel answers this event in two parts. The buttons change whichever interstitial failed,
// while the dialog appears only if the ad is the panel's own.
TEST_F(SlotPanelTest, AFailureOfAnotherInterstitialStillLeavesOnlyDisposeButShowsNothing)
{
    ZuvaUIManager& menu = OpenSlot("Interstitials", "Table exit");
    auto* panel = menu.Panel<ZuvaUIInterstitialManager>("interstitialAdPanel");
    // A second interstitial that no panel is open for. It serves only as the sender of the foreign
    // event.
    const auto other = _manager->CreateInterstitialAdIfNotExists("i12_other");
    Step();
    _manager->OnInterstitialAdFailedToLoad.Raise(*other);
    EXPECT_FALSE(panel->Looks().IsInteractable("showButton"));
    EXPECT_TRUE(panel->Looks().IsInteractable("disposeButton"));
    EXPECT_FALSE(menu.Looks().IsShown("dialogPanel"));
    _manager->OnInterstitialAdFailedToLoad.Raise(*_manager->GetInterstitialAd("i12_exit"));
    EXPECT_EQ(menu.Looks().Text("dialogLabel"), "Ad failed to load.");
}

TEST_F(SlotPanelTest, TheMultiplePanelLabelsRowsFromItsListAndDrivesEachRowsSlot)
{
    ZuvaUIManager& menu = OpenSlot("Rewarded", "Several");
    auto* panel = menu.Panel<ZuvaUIRewardedMultipleAdSlotManager>("rewardedAdMultiplePanel");
    // There are three rows but only two names in the list, so the last row keeps an empty label.
    ASSERT_EQ(panel->Rows(), 3);
    EXPECT_EQ(panel->Row(0).Text("adSlotLabel"), "rwd_a");
    EXPECT_EQ(panel->Row(1).Text("adSlotLabel"), "rwd_b");
    EXPECT_EQ(panel->Row(2).Text("adSlotLabel"), "");
    EXPECT_FALSE(_manager->IsRewardedAdExists("rwd_a")) << "this panel creates nothing by itself";
    panel->CreateRewardAd(1);
    EXPECT_TRUE(_manager->IsRewardedAdExists("rwd_b"));
    // Index 7 lies beyond the three rows. The call has to be harmless, and the checks that follow
    // go on with row 1.
    panel->CreateRewardAd(7);
    // The event carries the ad and no row number. The panel finds the row by slot, so "rwd_b"
    // changes row 1.
    _manager->OnRewardedAdLoaded.Raise(*_manager->GetRewardedAd("rwd_b"), RewardedAdEventArgs("s", std::nullopt));
    EXPECT_EQ(panel->Row(1).Text("showButton"), "Show (Loaded)");
    EXPECT_TRUE(panel->Row(1).IsInteractable("showButton"));
    panel->DisposeRewardedAd(1);
    EXPECT_FALSE(_manager->IsRewardedAdExists("rwd_b"));
    // The loaded mark belongs to the ad, so it goes from the button when the ad does.
    EXPECT_EQ(panel->Row(1).Text("showButton"), "Show");
}

TEST_F(SlotPanelTest, ThePrestitialPanelCreatesPrecachesShowsAndDisposesItsAd)
{
    ZuvaUIManager& menu = OpenSlot("Prestitials", "Start");
    auto* panel = menu.Panel<ZuvaUIPrestitialManager>("prestitialAdPanel");
    EXPECT_TRUE(_manager->IsPrestitialAdExists("pre_start"));
    panel->Precache();
    EXPECT_TRUE(Called("precachePrestitialAd"));
    panel->Show();
    EXPECT_TRUE(panel->Looks().IsInteractable("disposeButton"));
    EXPECT_FALSE(panel->Looks().IsInteractable("showButton"));
    panel->Dispose();
    // With the ad gone the buttons turn round: creating is open again, which the press below makes
    // use of.
    EXPECT_FALSE(_manager->IsPrestitialAdExists("pre_start"));
    EXPECT_TRUE(panel->Looks().IsInteractable("createButton"));
    // A press on the button in the looks runs the operation.
    QMetaObject::invokeMethod(panel->Looks().Part("createButton"), "activated");
    EXPECT_TRUE(_manager->IsPrestitialAdExists("pre_start"));
}

/// A PNG of the given size, as a web server sends it.
std::string Png(int width, int height)
{
    // The image goes through a real PNG encoding, so the panel has to decode it as it would a
    // download. QImage::save opens the buffer for writing by itself.
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

TEST_F(SlotPanelTest, TheHudImageIsFetchedOnlyFromTheWebAndResizedToTheIconUnlessASideIsZero)
{
    ZuvaUIManager& menu = OpenSlot("Rewarded", "Free chips");
    auto* panel = menu.Panel<ZuvaUIRewardedManager>("rewardedAdPanel");
    // The loader is handed the four items it may change, so the same routine can serve any panel
    // that has such parts.
    const BrandedHudParts hud{panel->Looks().Part("brandedHud"), panel->Looks().Part("brandedHudTitle"),
                              panel->Looks().Part("brandedHudSubtext"), panel->Looks().Part("dismissHudButton")};
    // The number of requests so far. Comparing with it later shows that the local address caused
    // none.
    const int before = _http->Count();
    BrandedHudIcon local{.url = "file:///etc/passwd", .title = "T", .height = 10, .width = 10};
    panel->StartRoutine(LoadBrandedHud(local, hud, true));
    Step(2);
    EXPECT_EQ(_http->Count(), before) << "a local file is never read";
    EXPECT_EQ(ToastText(menu), "Retrieve Image URL file:///etc/passwd. Error: not an http or https address");
    EXPECT_FALSE(panel->Looks().IsShown("brandedHud"));

    _http->On("/hud.png", Png(8, 4));
    // The picture is 8 by 4 and the icon asks for 30.2 by 20.7. Fractions are cut off and not
    // rounded, which gives 30 by 20.
    panel->StartRoutine(LoadBrandedHud(
        {.url = "https://cdn.test/hud.png", .title = "Bonus", .height = 20.7f, .width = 30.2f}, hud, true));
    // The download takes a number of frames that the test does not fix, so it waits for the
    // picture itself to appear.
    ASSERT_TRUE(RunUntil([&] { return panel->Looks().IsShown("brandedHud"); }));
    Step(2);
    EXPECT_EQ(panel->Looks().Part("brandedHud")->property("sourceSize").toSize(), QSize(30, 20));
    EXPECT_TRUE(panel->Looks().IsShown("brandedHudTitle"));
    EXPECT_FALSE(panel->Looks().IsShown("brandedHudSubtext")) << "an empty subtext stays hidden";
    EXPECT_TRUE(panel->Looks().IsInteractable("dismissHudButton"));

    // A width of zero turns resizing off altogether, though the height is 20, and the picture
    // keeps its own 8 by 4.
    panel->StartRoutine(LoadBrandedHud({.url = "https://cdn.test/hud.png", .height = 20, .width = 0}, hud, true));
    Step(3);
    EXPECT_EQ(panel->Looks().Part("brandedHud")->property("sourceSize").toSize(), QSize(8, 4));
    panel->DismissBrandedHUD();
    EXPECT_FALSE(panel->Looks().IsShown("brandedHud"));
}

TEST_F(SlotPanelTest, TheBannerPanelPlacesTheBannerAsItsFieldsSayAndShowsHidesAndDisposesIt)
{
    // The reference screen at a phone's density is under seven inches across; at the desktop's it is a tablet's.
    auto application = std::make_shared<Platform::Application>(_folder.Path(), QUADREL_ASSETS_DIR);
    // Provided before the slot is opened, because the panel fills its size fields from the
    // screen's density.
    Platform::Provide<Platform::Application>(application);
    application->Screen.Dpi = 96;
    EXPECT_EQ(ZuvaUIBannerManager::GetDefaultAdSize(), AdSize::Medium) << "a tablet in landscape";
    application->Screen.Dpi = 326;
    // Full-width banners are as high as asked only where the SDK lays banners out adaptively.
    _sdk.ScriptAdaptiveBanners(true);
    ZuvaUIManager& menu = OpenSlot("Banners", "Top");
    auto* panel = menu.Panel<ZuvaUIBannerManager>("bannerAdPanel");
    EXPECT_EQ(panel->Looks().Text("adWidthInputField"), "320") << "a phone's banner";
    EXPECT_EQ(panel->Looks().Text("adHeightInputField"), "50");
    ASSERT_TRUE(_manager->IsBannerAdExists("ban_top")) << "made at once, anchored";
    EXPECT_TRUE(panel->Looks().IsInteractable("showButton"));
    EXPECT_FALSE(panel->Looks().IsInteractable("createButton"));

    panel->Looks().SetChecked("enableMaxWidthBannerToggle", true);
    // Setting the check mark changes only the looks. The handler has to be called as well for the
    // panel to lock the width field.
    panel->OnEnableMaxWidthBannerToggleClicked();
    EXPECT_FALSE(panel->Looks().IsEditable("adWidthInputField"));
    // Create reads its fields at the moment it is called, so they are set first. The Y position is
    // taken as typed, and "tall" is no number, so the height falls back to the default.
    panel->Looks().SetText("positionYInputField", "120");
    panel->Looks().SetText("maxWidthHeightValInputField", "tall");
    panel->Create();
    // The position and height are fields of the native banner, so the general ad is cast down to
    // it. A null result would mean that another kind was made.
    const auto banner = std::dynamic_pointer_cast<NativeBannerAd>(_manager->GetBannerAd("ban_top"));
    ASSERT_TRUE(banner);
    // A full-width banner starts at the left edge, so X is 0 and only Y follows its field.
    EXPECT_EQ(banner->X, 0);
    EXPECT_EQ(banner->Y, 120);
    EXPECT_EQ(banner->BannerHeight, AdSize::MAX_BANNER_DEFAULT_HEIGHT_IN_DP) << "no number reads as 90 dp";
    EXPECT_NE(panel->Looks().Text("screenWidthLabel"), "");

    panel->Show();
    EXPECT_TRUE(panel->Looks().IsInteractable("hideButton"));
    panel->Hide();
    EXPECT_TRUE(panel->Looks().IsInteractable("showButton"));
    panel->Dispose();
    EXPECT_FALSE(_manager->IsBannerAdExists("ban_top"));
    EXPECT_TRUE(panel->Looks().IsInteractable("createButton"));
}

TEST_F(SlotPanelTest, TurningTheScreenMakesAShowingBannerAgainWithinATenthOfASecondAndLeavesAHiddenOneAlone)
{
    ZuvaUIManager& menu = OpenSlot("Banners", "Top");
    auto* panel = menu.Panel<ZuvaUIBannerManager>("bannerAdPanel");
    // The banner shows as soon as the slot opens, so it is hidden first to test the case where a
    // turn changes nothing.
    panel->Hide();
    _sdk.ClearCalls();
    Platform::Camera& camera = Platform::Scene::Current().MainCamera();
    camera.SetScreen({750, 1334});
    // The turn is noticed within a tenth of a second, and 0.15 seconds is enough to cover one such
    // check.
    AdvanceSeconds(0.15);
    EXPECT_FALSE(Called("createBannerView")) << "a banner that was not showing stays as it is";

    panel->Show();
    camera.SetScreen({1334, 750});
    AdvanceSeconds(0.15);
    std::vector<std::string> banner = SdkMethods();
    // Keeps only the calls about banners, so that other SDK traffic cannot upset the exact
    // comparison below.
    std::erase_if(banner, [](const std::string& method) {
        return !method.ends_with("BannerAd") && method != "createBannerView";
    });
    // The first call comes from Show itself. The other three are the turn: the old banner is
    // destroyed, a new one is made for the new width and shown again.
    EXPECT_EQ(banner,
              (std::vector<std::string>{"showBannerAd", "destroyBannerAd", "createBannerView", "showBannerAd"}));
    EXPECT_TRUE(_manager->IsBannerAdExists("ban_top"));
}

TEST_F(SlotPanelTest, ReCreatingAPlacementKeepsItsSurfaceAndEventsOfOtherSurfacesAreNotShown)
{
    ZuvaUIManager& menu = OpenSlot("Placements", "Store");
    auto* panel = menu.Panel<ZuvaUIDAPManager>("dynamicAdPlacementPanel");
    EXPECT_EQ(ToastText(menu), "Surface name is null or empty.") << "the first create has no surface yet";
    panel->Looks().SetText("surfaceNameInputField", "lobby");
    panel->Create();
    ASSERT_TRUE(_manager->IsDAPExists("dap_store", "lobby"));
    // The surface is part of what identifies the placement, so its field is locked for as long as
    // the placement exists.
    EXPECT_FALSE(panel->Looks().IsEditable("surfaceNameInputField"));

    // Disposing empties the field; the placement must be made again on the same surface, not on none.
    panel->Create();
    EXPECT_TRUE(_manager->IsDAPExists("dap_store", "lobby"));
    EXPECT_EQ(panel->SurfaceName(), "lobby");

    const auto dap = _manager->GetDAP("dap_store", "lobby");
    // The same slot on another surface, "table", which makes the surface the only difference
    // between the two placements.
    const auto elsewhere = _manager->CreateDAPIfNotExists("dap_store", "table");
    // A click on the other surface opens no dialog, since the panel compares the surface with its
    // own.
    _manager->OnDAPIconClicked.Raise(*elsewhere, DAPEventArgs(OptionalText("table")));
    EXPECT_FALSE(menu.Looks().IsShown("dialogPanel"));
    // This event is the exception: a loaded full-screen ad is reported whatever its surface. The
    // missing details are written as "NULL" and the true flag as "Yes".
    _manager->OnFullScreenAdLoaded.Raise(*elsewhere, DAPEventArgs("table", std::nullopt, true));
    EXPECT_EQ(menu.Looks().Text("dialogLabel"),
              "FullScreen Ad loaded at table onLoadedDetails NULL DAP Ad is of type Rewarded: Yes");

    panel->Precache();
    EXPECT_TRUE(Called("precacheDAP"));
    panel->Show();
    EXPECT_TRUE(Called("showDAPIcon"));
    // This button follows the icon: it appears with Show and goes with Hide or Dispose.
    EXPECT_TRUE(panel->Looks().IsShown("belowDapViewButton"));
    panel->Hide();
    EXPECT_TRUE(Called("hideDAPIcon"));
    EXPECT_FALSE(panel->Looks().IsShown("belowDapViewButton"));
    panel->Dispose();
    EXPECT_FALSE(_manager->IsDAPExists("dap_store", "lobby"));
    EXPECT_EQ(panel->SurfaceName(), "");
    EXPECT_FALSE(panel->Looks().IsShown("belowDapViewButton"));
}

/// An item of custom content that records how its clicks were reported.
class RecordedContent final : public CustomContentBase
{
public:
    // A missing address is recorded as empty text. The first word of each entry tells which of the
    // two ways of reporting was used.
    void TrackClicked(const OptionalText& url) override { Calls.push_back("track " + url.value_or("")); }
    void TrackAndHandleClicked(const OptionalText& url) override { Calls.push_back("handle " + url.value_or("")); }
    void TrackDisplayed() override {}
    void TrackFailedToDisplay(const OptionalText&) override {}
    // The reports in the order they came in.
    std::vector<std::string> Calls;

protected:
    // This item holds nothing that needs releasing.
    void Dispose(bool) override {}
};

TEST_F(SlotPanelTest, TheCustomContentPanelListsTheLoadedItemsShowsOnesPayloadAndReportsItsClicks)
{
    ZuvaUIManager& menu = OpenSlot("Content", "News");
    auto* panel = menu.Panel<ZuvaUICustomContentManager>("customContentPanel");
    ASSERT_TRUE(_manager->IsCustomContentExists("cc_news"));
    panel->Load();
    EXPECT_TRUE(Called("loadCustomContent"));
    const auto loader = _manager->GetCustomContentLoader("cc_news");

    // A load without items still opens the list. The back button then has no name to show and
    // reads "(Unknown)", and there are no cells.
    _manager->OnCustomContentLoaded.Raise(*loader, ContentLoadedEventArgs{{}, std::nullopt, "cc_news"});
    EXPECT_TRUE(panel->Looks().IsShown("slotsItemPanel"));
    EXPECT_EQ(panel->Looks().Text("itemsBackButton"), "< (Unknown)");
    EXPECT_TRUE(panel->LineItemCells().empty());

    auto item = New<RecordedContent>();
    item->lineItemId = "77";
    item->slotName = "cc_news";
    item->JSONPayloadString = R"({"title":"Weekend cup"})";
    // The event shares the item with the panel, so the test can read from its own pointer what the
    // panel later reports on it.
    _manager->OnCustomContentLoaded.Raise(*loader, ContentLoadedEventArgs{{item}, std::nullopt, "cc_news"});
    ASSERT_EQ(panel->LineItemCells().size(), 1u);
    EXPECT_EQ(panel->LineItemCells().front()->PrimaryLabel, "Line item: 77");
    // Pressing a cell makes its item the active one. The payload label and both URL buttons work
    // on that item.
    panel->LineItemCells().front()->OnCellSelectionButtonPushed();
    EXPECT_EQ(panel->Looks().Text("jsonLabel"), R"({"title":"Weekend cup"})");
    panel->Looks().SetText("urlInputField", "https://quadrel.test/cup");
    panel->URLHandleButtonPushed();
    panel->URLTrackButtonPushed();
    // Each button reports in its own way and exactly once, with the address as typed.
    EXPECT_EQ(item->Calls,
              (std::vector<std::string>{"handle https://quadrel.test/cup", "track https://quadrel.test/cup"}));
    // Going back from the payload lets go of the active item, while the loader stays until the
    // menu closes the panel.
    panel->LineItemJSONPanelBackButtonPushed();
    EXPECT_FALSE(panel->ActiveItem());

    menu.OnBackButtonPressed();
    EXPECT_FALSE(_manager->IsCustomContentExists("cc_news")) << "a closed panel always destroys its loader";
}

} // namespace
