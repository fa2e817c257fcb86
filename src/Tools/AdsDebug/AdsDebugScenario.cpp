/*
 * Brings the ads debug menu to a chosen screen without a real ad being loaded. ShowAdsDebugScreen
 * creates the ads manager, opens the menu, finds it in the current scene and then presses its
 * entries as a user would. Where a screen needs data, it raises the manager's events with sample
 * values or fills the panel directly. These steps depend on their order: the manager comes before
 * the menu, and a panel is opened before it is looked up or filled.
 */
#include "Tools/AdsDebug/AdsDebugScenario.h"

#include "Packages/CorvaneAds/Formats/CustomContent.h"
#include "Packages/CorvaneAds/Formats/CustomContentBase.h"
#include "Packages/CorvaneAds/Formats/CustomContentLoader.h"
#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Tools/AdsDebug/Commons.h"
#include "Tools/AdsDebug/FullScreenPanel.h"
#include "Tools/AdsDebug/UIDialogManager.h"
#include "Tools/AdsDebug/UIToastManager.h"
#include "Tools/AdsDebug/ZuvaUICustomContentManager.h"
#include "Tools/AdsDebug/ZuvaUIDAPManager.h"
#include "Tools/AdsDebug/ZuvaUIImpressionDataManager.h"
#include "Tools/AdsDebug/ZuvaUIManager.h"

namespace Corvane::Ads::DebugMenu {

namespace {

/// Keeps the ads manager for as long as the scene that shows the menu.
class ManagerKeeper final : public Platform::Component
{
public:
    explicit ManagerKeeper(std::shared_ptr<ZuvaManager> manager) : _manager(std::move(manager)) {}

private:
    // This shared reference keeps the manager alive after ShowAdsDebugScreen has returned and
    // dropped its own.
    std::shared_ptr<ZuvaManager> _manager;
};

// Entries are pressed in the given order, from the outer list inwards, so the category has to come
// before the slot.
void Walk(ZuvaUIManager& menu, std::initializer_list<const char*> entries)
{
    for (const char* entry : entries)
        menu.Press(entry);
}

/// Line items as a custom content slot might deliver them: a title, a text and an address each.
class SampleContent final : public CustomContentBase
{
public:
    // The members belong to the base class, so they are assigned in the body; an initializer list
    // can't name them.
    SampleContent(std::string lineItem, std::string payload)
    {
        lineItemId = std::move(lineItem);
        slotName = "quadrel_cc_lobby_news";
        JSONPayloadString = std::move(payload);
    }
    // The tracking methods are empty, so clicking or displaying a sample item reports nothing.
    void TrackClicked(const OptionalText& /*url*/) override {}
    void TrackAndHandleClicked(const OptionalText& /*url*/) override {}
    void TrackDisplayed() override {}
    void TrackFailedToDisplay(const OptionalText& /*message*/) override {}

protected:
    void Dispose(bool /*disposing*/) override {}
};

/// The loader that delivered them.
class SampleLoader final : public CustomContentLoader
{
public:
    // Nothing is loaded through this class. It only serves as the sender of the event that
    // LoadSampleContent raises itself.
    void loadCustomContent(const OptionalText& /*adSlotName*/) override {}
    ContentLoadedEventArgs CreateCustomContent(const std::string& /*message*/) override { return {}; }

protected:
    void Dispose(bool /*disposing*/) override {}
};

/// Opens the custom content slot with three line items loaded.
ZuvaUICustomContentManager* LoadSampleContent(ZuvaManager& manager, ZuvaUIManager& menu)
{
    // The slot is opened first, so that the content arrives while its panel is the one on show.
    Walk(menu, {"Custom content", "Lobby news"});
    // The loader lives only until this function returns, so a handler must not hold on to the
    // reference it receives.
    SampleLoader loader;
    // The three payloads carry less and less: title, text and address, then title and address,
    // then only a title. This shows the panel with fields missing too. The slot name at the end is
    // the same one that SampleContent gives each item.
    manager.OnCustomContentLoaded.Raise(
        loader,
        {{Runtime::New<SampleContent>(
              "40213", R"({"title":"Weekend cup","text":"Four tables, one trophy.","url":"https://quadrel.test/cup"})"),
          Runtime::New<SampleContent>("40214", R"({"title":"New tiles","url":"https://quadrel.test/store"})"),
          Runtime::New<SampleContent>("40215", R"({"title":"Invite a friend"})")},
         std::nullopt,
         "quadrel_cc_lobby_news"});
    // The result may be null, so a caller has to test it before use.
    return menu.Panel<ZuvaUICustomContentManager>("customContentPanel");
}

} // namespace

// The names can't be derived from the enumerators, as "ads-debug-rewarded-rows" for
// MultipleRewarded shows. A new screen therefore needs an entry here as well as a case in
// ShowAdsDebugScreen.
std::vector<std::pair<std::string, AdsDebugScreen>> AdsDebugScreens()
{
    return {{"ads-debug-slots", AdsDebugScreen::Slots},
            {"ads-debug-interstitial", AdsDebugScreen::Interstitial},
            {"ads-debug-prestitial", AdsDebugScreen::Prestitial},
            {"ads-debug-rewarded", AdsDebugScreen::Rewarded},
            {"ads-debug-rewarded-rows", AdsDebugScreen::MultipleRewarded},
            {"ads-debug-banner", AdsDebugScreen::Banner},
            {"ads-debug-placement", AdsDebugScreen::Placement},
            {"ads-debug-placements", AdsDebugScreen::MultiplePlacements},
            {"ads-debug-shared-set", AdsDebugScreen::SharedSet},
            {"ads-debug-custom-content", AdsDebugScreen::CustomContent},
            {"ads-debug-custom-content-items", AdsDebugScreen::CustomContentItems},
            {"ads-debug-custom-content-payload", AdsDebugScreen::CustomContentPayload},
            {"ads-debug-custom-slot", AdsDebugScreen::CustomSlot},
            {"ads-debug-settings", AdsDebugScreen::Settings},
            {"ads-debug-privacy", AdsDebugScreen::Privacy},
            {"ads-debug-impression-data", AdsDebugScreen::ImpressionData},
            {"ads-debug-ad-networks", AdsDebugScreen::AdNetworks},
            {"ads-debug-dialog", AdsDebugScreen::Dialog}};
}

Runtime::Task<> ShowAdsDebugScreen(AdsDebugScreen screen)
{
    const auto manager = ZuvaManager::Create();
    // Without this node the manager would lose this function's reference as soon as the coroutine
    // ends, while the menu is still on show.
    Platform::Node::Create("Ads manager")->Add<ManagerKeeper>(manager);
    co_await OpenAdsDebugMenu();
    // Looked up only after the wait, when opening has finished. If no menu is found, the task
    // completes normally and the scene stays without one.
    ZuvaUIManager* menu = Platform::Scene::Current().FindFirst<ZuvaUIManager>();
    if (!menu)
        co_return;
    // There is no default case, so a compiler that checks enum switches can point out a screen
    // that was not handled.
    switch (screen) {
    // The menu already opens on this screen, so nothing is pressed.
    case AdsDebugScreen::Slots: break;
    case AdsDebugScreen::Interstitial: Walk(*menu, {"Interstitials", "Table exit"}); break;
    case AdsDebugScreen::Prestitial: Walk(*menu, {"Prestitials", "App start"}); break;
    case AdsDebugScreen::Rewarded:
        Walk(*menu, {"Rewarded", "Free chips"});
        // Raises the event for a validated credit by hand, with values for the slot that was just
        // opened.
        manager->OnCreditValidationSuccess.Raise(
            {"quadrel_rwd_free_chips", "quadrel_rwd_free_chips_SHOW_BUTTON", "chips", "500", "86400", "c2ln"});
        // Dismissed after the event, so that no dialog covers the rewarded panel in the picture.
        if (UIDialogManager* dialog = UIDialogManager::Instance())
            dialog->DismissDialog();
        break;
    case AdsDebugScreen::MultipleRewarded: Walk(*menu, {"Rewarded", "Several slots"}); break;
    case AdsDebugScreen::Banner: Walk(*menu, {"Banners", "Lobby"}); break;
    case AdsDebugScreen::Placement:
        Walk(*menu, {"Placements", "Store icon"});
        // Toasts are switched off after the walk, so that none lies over the placement panel.
        if (UIToastManager* toast = UIToastManager::Instance())
            toast->SetEnabled(false);
        // Writes straight into the input field, as if a surface name had been typed.
        if (auto* panel = menu->Panel<ZuvaUIDAPManager>("dynamicAdPlacementPanel"))
            panel->Looks().SetText("surfaceNameInputField", "lobby_store_button");
        break;
    case AdsDebugScreen::MultiplePlacements: Walk(*menu, {"Placements", "Store and lobby icons"}); break;
    case AdsDebugScreen::SharedSet: Walk(*menu, {"Placements", "Rewarded set"}); break;
    case AdsDebugScreen::CustomContent: Walk(*menu, {"Custom content", "Lobby news"}); break;
    case AdsDebugScreen::CustomContentItems: LoadSampleContent(*manager, *menu); break;
    case AdsDebugScreen::CustomContentPayload:
        // Both the panel and its list of cells are checked, because front() on an empty list is
        // undefined. Pressing the first cell selects line item 40213, the one with the full
        // payload.
        if (ZuvaUICustomContentManager* panel = LoadSampleContent(*manager, *menu);
            panel && !panel->LineItemCells().empty())
            panel->LineItemCells().front()->OnCellSelectionButtonPushed();
        break;
    // The label comes from the menu's own constant, so this walk keeps working if its text
    // changes.
    case AdsDebugScreen::CustomSlot: Walk(*menu, {"Custom", ZuvaUIManager::CUSTOM_ADD_SLOT_KEY}); break;
    case AdsDebugScreen::Settings: menu->OnSettingsButtonPressed(); break;
    case AdsDebugScreen::Privacy: menu->OnPrivacyDataButtonPressed(); break;
    case AdsDebugScreen::ImpressionData:
        // The banner slot is opened first, then the impression panel over it, and only then is the
        // panel given its data. The designated initializers must stay in the order in which the
        // struct declares its fields.
        Walk(*menu, {"Banners", "Lobby"});
        menu->OnImpressionDataButtonPressed();
        if (auto* panel = menu->Panel<ZuvaUIImpressionDataManager>("impressionDataPanel"))
            panel->SetData({.impressionId = "7f3c9a2e-51d4",
                            .slotName = "quadrel_ban_lobby",
                            .slotType = "banner",
                            .creativeType = "image",
                            .lineItemId = "40213",
                            .creativeId = "88120",
                            .providerId = "house",
                            .network = "house",
                            .attemptDate = "2026-12-29T12:00:00Z",
                            .adGroupId = "3",
                            .adUnitId = "lobby-banner"});
        break;
    case AdsDebugScreen::AdNetworks: menu->OnAdNetworksInfoButtonPressed(); break;
    case AdsDebugScreen::Dialog:
        // The dialog appears over an opened interstitial slot. Its message goes through the same
        // function that the panels use, and the adjacent literals join into one string with the
        // ad's details as JSON.
        Walk(*menu, {"Interstitials", "Table exit"});
        Commons::ShowDebugUI(Commons::DebugUIType::Dialog,
                             "Ad Loaded.  loadedAdDetails {\"slotName\":\"quadrel_i12_table_exit\",\"slotType\":"
                             "\"interstitial\",\"lineItemId\":40213,\"network\":\"house\"}");
        break;
    }
}

} // namespace Corvane::Ads::DebugMenu
