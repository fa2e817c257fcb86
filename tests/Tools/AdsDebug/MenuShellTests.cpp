/*
 * Drives the debug menu's shell through its button handlers and entry labels, then reads the
 * outcome from the looks, the ads manager and the preferences. The tests go down the tree by
 * pressing labels and come back up one press of the back button at a time, so each check depends
 * on the presses before it. Tests that ask whether an ad exists start the manager before the menu;
 * the others run the menu without it. Custom slots travel through the preferences, which lets a
 * second menu show that they were stored.
 */
#include "AdsDebugMenuFixture.h"
#include "Tools/AdsDebug/ZuvaUIImpressionDataManager.h"
#include "Tools/AdsDebug/ZuvaUIInterstitialManager.h"
#include "Tools/Developer/DebugOptionsAds.h"
#include "Tools/Developer/GameTester.h"

using namespace Corvane::Ads;
using namespace Corvane::Ads::DebugMenu;

namespace {

class MenuShellTest : public AdsDebugMenuTest
{};

// Each press adds one step to the path, and the title shows that path without its root: nothing at
// the root, then "Interstitials", then "Interstitials/Table exit". Three presses of the back
// button undo this and end with the menu closed.
TEST_F(MenuShellTest, TheTreeIsWalkedDownToASlotWhosePanelDrivesTheManagerAndBackUpToClosed)
{
    // The manager has to run before the leaf is pressed, because opening the panel creates the ad
    // that is looked up in it further down.
    StartManager();
    ZuvaUIManager& menu = OpenMenu();
    EXPECT_EQ(Labels(menu), (std::vector<std::string>{"Interstitials", "Rewarded", "Prestitials", "Banners",
                                                      "Placements", "Content", "Custom"}))
        << "a key with ios in any letter case is never listed";
    EXPECT_TRUE(menu.Looks().IsShown("layoutPanel"));
    EXPECT_EQ(menu.Looks().Text("titleLabel"), "");

    ASSERT_TRUE(menu.Press("Interstitials"));
    EXPECT_EQ(menu.Looks().Text("titleLabel"), "Interstitials");
    EXPECT_EQ(Labels(menu), std::vector<std::string>{"Table exit"});
    ASSERT_TRUE(menu.Press("Table exit"));
    EXPECT_EQ(menu.Looks().Text("titleLabel"), "Interstitials/Table exit");
    // At a leaf the list of entries gives way to the panel of the slot's own kind, so the two are
    // not shown together.
    EXPECT_TRUE(menu.AtLeaf());
    EXPECT_FALSE(menu.Looks().IsShown("selectionsPanel"));
    ASSERT_TRUE(menu.IsHolderShown("interstitialAdPanel"));
    auto* panel = menu.Panel<ZuvaUIInterstitialManager>("interstitialAdPanel");
    EXPECT_EQ(panel->Looks().Text("slotNameLabel"), "i12_exit");
    EXPECT_TRUE(_manager->IsInterstitialAdExists("i12_exit")) << "setting the slot creates the ad";
    EXPECT_TRUE(Called("setZuvaAppLoadId")) << "the placeholder load id goes first";
    // The ad already exists once the slot is set, so creating is barred and precaching is open.
    EXPECT_FALSE(panel->Looks().IsInteractable("createButton"));
    EXPECT_TRUE(panel->Looks().IsInteractable("precacheButton"));

    // One press at a leaf does two things: it closes the panel and drops the last step of the
    // path, so the parent's list is back at once.
    menu.OnBackButtonPressed();
    EXPECT_FALSE(menu.IsHolderShown("interstitialAdPanel"));
    EXPECT_FALSE(_manager->IsInterstitialAdExists("i12_exit")) << "closing the panel disposes its ad";
    EXPECT_EQ(Labels(menu), std::vector<std::string>{"Table exit"});
    EXPECT_EQ(menu.Looks().Text("titleLabel"), "Interstitials");
    menu.OnBackButtonPressed();
    EXPECT_EQ(menu.Looks().Text("titleLabel"), "");
    // The root's title is already empty, so this third press has no step left to drop and closes
    // the menu itself, taking the back button away too.
    menu.OnBackButtonPressed();
    EXPECT_TRUE(menu.Depth().empty());
    EXPECT_FALSE(menu.Looks().IsShown("layoutPanel"));
    EXPECT_FALSE(menu.Looks().IsShown("backButton"));

    // Showing the menu again starts from the root, "ad_slots", whose seven entries are the ones
    // listed at the start.
    menu.ShowMenu();
    EXPECT_EQ(menu.Depth(), std::vector<std::string>{"ad_slots"});
    EXPECT_EQ(Labels(menu).size(), 7u);
}

TEST_F(MenuShellTest, InfoPanelsOpenOverAnySlotAndBackClosesThemFirst)
{
    ZuvaUIManager& menu = OpenMenu();
    menu.Press("Banners");
    // The order of opening matters for what follows: both panels stay open, and each press of the
    // back button closes one of them, without touching the path underneath.
    menu.OnSettingsButtonPressed();
    menu.OnPrivacyDataButtonPressed();
    ASSERT_TRUE(menu.IsHolderShown("settingsPanel"));
    menu.OnBackButtonPressed();
    EXPECT_FALSE(menu.IsHolderShown("privacyDataPanel")) << "with privacy over settings, privacy goes first";
    EXPECT_TRUE(menu.IsHolderShown("settingsPanel"));
    menu.OnBackButtonPressed();
    EXPECT_FALSE(menu.IsHolderShown("settingsPanel"));
    // This panel takes the place of the version panel, which must return when the back button
    // closes it.
    menu.OnImpressionDataButtonPressed();
    EXPECT_FALSE(menu.Looks().IsShown("versionPanel"));
    menu.OnBackButtonPressed();
    EXPECT_FALSE(menu.IsHolderShown("impressionDataPanel"));
    EXPECT_TRUE(menu.Looks().IsShown("versionPanel"));
    EXPECT_EQ(menu.Looks().Text("titleLabel"), "Banners") << "the list stays where it was";
}

// Follows a custom slot from the form to the preferences and back into a new menu. No kind is
// picked in the form, so the names land under "BAN", the first option.
TEST_F(MenuShellTest, CustomSlotsAreListedUnderCustomStoredJoinedWithColonsAndLoadedAgain)
{
    ZuvaUIManager& menu = OpenMenu();
    menu.Press("Custom");
    EXPECT_EQ(Labels(menu), std::vector<std::string>{ZuvaUIManager::CUSTOM_ADD_SLOT_KEY});
    EXPECT_EQ(menu.Cells().front()->LabelColor, QColor(0, 0, 255));
    menu.Press(ZuvaUIManager::CUSTOM_ADD_SLOT_KEY);
    ASSERT_TRUE(menu.IsHolderShown("customAdSlotsPanel"));
    EXPECT_EQ(Labels(menu), std::vector<std::string>{ZuvaUIManager::CUSTOM_ADD_SLOT_KEY})
        << "the entry joins the path, which no configuration map holds";

    const PanelLooks panel(menu.Looks().Part("customAdSlotsPanel"));
    EXPECT_EQ(panel.Options("customAdSlotType"),
              (std::vector<std::string>{"BAN", "PRE", "I12", "RWD", "DAP_DAP", "CC"}));
    // The name is still empty here. The refusal leaves the form open, which is why the next lines
    // can fill it in and press again.
    menu.OnCustomAdSlotAddButtonPressed();
    EXPECT_EQ(ToastText(menu), "Ad slot cannot be empty.");
    panel.SetText("customAdSlotName", "ban_one");
    menu.OnCustomAdSlotAddButtonPressed();
    // Each name is stored with a colon in front of it, so adding is a plain append: ":ban_one"
    // becomes ":ban_one:ban_two".
    EXPECT_EQ(_prefs->GetString("BAN"), ":ban_one");
    // A name that is accepted closes the form and returns to the Custom list, where the new slot
    // follows the add entry.
    EXPECT_FALSE(menu.IsHolderShown("customAdSlotsPanel"));
    EXPECT_EQ(Labels(menu), (std::vector<std::string>{ZuvaUIManager::CUSTOM_ADD_SLOT_KEY, "ban_one"}));
    menu.Press(ZuvaUIManager::CUSTOM_ADD_SLOT_KEY);
    panel.SetText("customAdSlotName", "ban_two");
    menu.OnCustomAdSlotAddButtonPressed();
    EXPECT_EQ(_prefs->GetString("BAN"), ":ban_one:ban_two");

    // A colon inside a name would split it in two when the list is read back: it is refused and nothing is stored.
    menu.Press(ZuvaUIManager::CUSTOM_ADD_SLOT_KEY);
    panel.SetText("customAdSlotName", "ban:three");
    menu.OnCustomAdSlotAddButtonPressed();
    EXPECT_EQ(_prefs->GetString("BAN"), ":ban_one:ban_two");
    EXPECT_TRUE(menu.IsHolderShown("customAdSlotsPanel"));
    EXPECT_NE(ToastText(menu), "");

    // A second menu on its own node shares only the stored preferences with the first. After one
    // step it must have split ":ban_one:ban_two" into two pairs of name and kind.
    const auto again = Platform::Node::Create("Again");
    auto& reloaded = again->Add<ZuvaUIManager>(TestSlots);
    Step();
    EXPECT_EQ(reloaded.CustomConfig(),
              (std::vector<std::pair<std::string, std::string>>{{"ban_one", "BAN"}, {"ban_two", "BAN"}}));
}

TEST_F(MenuShellTest, ACustomMultiplePlacementOpensOnePanelPerNameAndBackClearsThem)
{
    // Colons part the stored entries and semicolons part the names inside one entry, so this text
    // is a single entry that opens two panels. It is written before the menu opens, as the menu
    // takes its custom slots from the preferences.
    _prefs->SetString("DAP_DAP", ":dap_x;dap_y");
    ZuvaUIManager& menu = OpenMenu();
    menu.Press("Custom");
    ASSERT_TRUE(menu.Press("dap_x;dap_y"));
    // The size is asserted, not just expected, because the next line indexes the second panel.
    ASSERT_EQ(menu.DapDapPanel().LoadedPanels().size(), 2u);
    EXPECT_EQ(menu.DapDapPanel().LoadedPanels()[1]->SlotName(), "dap_y");
    EXPECT_TRUE(ZuvaUIImpressionDataManager::isBanner);
    menu.OnBackButtonPressed();
    EXPECT_TRUE(menu.DapDapPanel().LoadedPanels().empty());
}

// The "Set" entry names an interstitial and a placement but no rewarded slot, so two shared panels
// open and the rewarded one stays hidden.
TEST_F(MenuShellTest, ASharedSetSetsTheSlotOfEachKindItLists)
{
    StartManager();
    ZuvaUIManager& menu = OpenMenu();
    menu.Press("Placements");
    menu.Press("Set");
    EXPECT_TRUE(menu.IsHolderShown("sharedInterstitialAdPanel"));
    EXPECT_TRUE(menu.IsHolderShown("sharedDAPPanel"));
    EXPECT_FALSE(menu.IsHolderShown("sharedRewardedAdPanel"));
    EXPECT_EQ(menu.Panel<ZuvaUIInterstitialManager>("sharedInterstitialAdPanel")->SlotName(), "i12_set");
    EXPECT_TRUE(_manager->IsInterstitialAdExists("i12_set"));
}

TEST_F(MenuShellTest, ThePauseButtonPausesAndResumesTheRunnerAndWithoutOneOnlyShowsPlay)
{
    ZuvaUIManager& menu = OpenMenu();
    // No runner exists yet, so the press has nothing to pause and changes only the sprite.
    menu.OnPauseButtonPressed();
    EXPECT_EQ(menu.Looks().Text("managerControlButton"), ZuvaUIManager::PlaySprite);
    StartManager();
    // Asserted because the button toggles: from a paused start, both checks below would come out
    // the other way round.
    ASSERT_FALSE(_manager->IsPaused());
    menu.OnPauseButtonPressed();
    EXPECT_TRUE(_manager->IsPaused());
    EXPECT_EQ(menu.Looks().Text("managerControlButton"), ZuvaUIManager::PauseSprite);
    menu.OnPauseButtonPressed();
    EXPECT_FALSE(_manager->IsPaused());
}

TEST_F(MenuShellTest, TheDeveloperOverlaysAdsEntryClosesTheTesterPanelAndOpensTheMenu)
{
    // The menu comes up through the tester here and not through OpenMenu, so the test points the
    // QML engine at the assets itself.
    Platform::QmlEngine::SetAssets(QUADREL_ASSETS_DIR);
    const auto tester = New<Quadrel::Tools::GameTester>();
    tester->Open();
    Quadrel::Tools::DebugOptionsAds ads(*tester);
    ASSERT_EQ(ads.Operations().size(), 1u);
    ads.Operations().front().Run();
    EXPECT_FALSE(tester->IsActive());
    // Running the entry need not produce the menu within the same frame, so the test runs frames
    // until the scene holds one.
    ASSERT_TRUE(RunUntil([] { return Platform::Scene::Current().FindFirst<ZuvaUIManager>() != nullptr; }));
    const ZuvaUIManager* menu = Platform::Scene::Current().FindFirst<ZuvaUIManager>();
    EXPECT_TRUE(menu->Looks().IsShown("layoutPanel"));
}

} // namespace
