#pragma once

#include "Packages/CorvaneAds/Context/ZuvaConstants.h"
#include "Packages/CorvaneAds/Model/AdRecords.h"
#include "Packages/CorvaneCore/Json/Variant.h"
#include "Platform/Scene/Component.h"
#include "Runtime/Task.h"
#include "Tools/AdsDebug/DAPDAPPanel.h"
#include "Tools/AdsDebug/PanelLooks.h"
#include "Tools/AdsDebug/ZuvaCell.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Ads::DebugMenu {

class ZuvaCell;

/// The ads debug menu: walks the tree of ad slots of its configuration, opens the panels of the slot chosen, keeps
/// the slots that the developer adds, and opens the settings and information panels. Everything here drives the
/// ads manager by hand; the game itself never opens it.
class ZuvaUIManager final : public Platform::Component
{
public:
    static constexpr const char* BANNER_KEY = "BAN";
    static constexpr const char* PRESTITIAL_KEY = "PRE";
    static constexpr const char* INTERSTITIAL_KEY = "I12";
    static constexpr const char* REWARDED_KEY = "RWD";
    static constexpr const char* REWARDED_MULTIPLE_KEY = "RMD";
    static constexpr const char* DAP_KEY = "DAP";
    static constexpr const char* DAP_I12_KEY = "DAP_I12";
    static constexpr const char* DAP_RWD_KEY = "DAP_RWD";
    static constexpr const char* DAP_DAP_KEY = "DAP_DAP";
    static constexpr const char* CUSTOM_CONTENT_KEY = "CC";
    static constexpr const char* CUSTOM_KEY = "Custom";
    static constexpr const char* CUSTOM_ADD_SLOT_KEY = "Add new custom Ad slot";
    static constexpr std::string_view PauseSprite = "\u275a\u275a";
    static constexpr std::string_view PlaySprite = "\u25b6";

    /// `configJSONFile` is the text of the slot configuration.
    explicit ZuvaUIManager(std::string configJSONFile);
    ~ZuvaUIManager() override;

    void ShowMenu();

    void OnBackButtonPressed();
    void OnPauseButtonPressed();
    void OnSettingsButtonPressed();
    void OnCustomAdSlotAddButtonPressed();
    void OnImpressionDataButtonPressed();
    void OnPrivacyDataButtonPressed();
    void OnAdNetworksInfoButtonPressed();
    void OnMediationDebuggerButtonPressed();
    void OnForceCrashButtonPressed();
    void HandleOnCellSelected(ZuvaCell& cell);
    static void OnSessionStartReceived(ZuvaConstants::SDK sdk, const std::string& message);
    static void OnSessionStartFailed(ZuvaConstants::SDK sdk, const std::string& message);

    /// The entries listed now, in order.
    const std::vector<std::shared_ptr<ZuvaCell>>& Cells() const { return _cells; }
    /// Presses the listed entry of that label, as a finger would; false when none is listed.
    bool Press(const std::string& label);
    const std::vector<std::string>& Depth() const { return _depth; }
    bool AtLeaf() const { return _atLeaf; }
    const std::vector<std::pair<std::string, std::string>>& CustomConfig() const { return _customConfig; }
    const std::vector<std::string>& CustomAdSlotTypes() const { return _customAdSlotTypes; }
    std::string GenerateTitleLabel() const;
    const PanelLooks& Looks() const { return _looks; }

    /// The panel on a holder of the menu's looks ("interstitialAdPanel", "settingsPanel", ...), or null.
    Platform::Component* PanelOn(const std::string& holder) const;
    template <class T> T* Panel(const std::string& holder) const { return dynamic_cast<T*>(PanelOn(holder)); }
    bool IsHolderShown(const std::string& holder) const;
    const DAPDAPPanel& DapDapPanel() const { return _dapDapPanel; }

protected:
    void Awake() override;

private:
    void BuildPanels();
    void PresentSelectionsPanel();
    void DismissSelectionsPanel();
    void PresentSubSelectionsPanelItems();
    void ClearSelectionsPanelItems();
    void ConstructSelectionPanelCells();
    const Core::VariantMap* GetDataForDepth() const;
    void OpenLeaf(const Core::VariantMap& leaf);
    void displayAdd(const std::string& kind, const OptionalText& slotName);
    void displayAddForDapFullScreen(const std::string& kind, const Core::VariantList* slots);
    void SetHolderShown(const std::string& holder, bool shown) const;
    void ToggleHolder(const std::string& holder) const;
    void SetChromeShown(bool shown) const;
    void SetSelectionsShown(bool shown) const;
    const std::string* CustomKind(const std::string& name) const;

    std::string _configJSONFile;
    PanelLooks _looks;
    std::optional<Core::VariantMap> _config;
    std::vector<std::string> _depth;
    std::vector<std::pair<std::string, std::string>> _customConfig;
    bool _atLeaf = false;
    std::vector<std::string> _customAdSlotTypes;
    std::vector<std::shared_ptr<ZuvaCell>> _cells;
    std::vector<std::pair<std::string, Platform::Component*>> _holders;
    DAPDAPPanel _dapDapPanel;
};

/// The menu over the game, loaded once and shown again on each later call.
Runtime::Task<> OpenAdsDebugMenu();

/// The text of the packaged slot configuration, empty when it is missing.
std::string PackagedSlotConfiguration();

} // namespace Corvane::Ads::DebugMenu
