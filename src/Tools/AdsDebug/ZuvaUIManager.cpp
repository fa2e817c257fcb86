/*
 * Runs the ads debug menu as a walk through a parsed JSON tree. Awake builds the panels and loads
 * the developer's slots; ShowMenu then sets _depth, the path of keys from the root, and lists the
 * keys found there as cells. Choosing a cell extends _depth, and Back shortens it. A map with a
 * "type" member is a leaf: it opens panels in place of a list and sets _atLeaf. Slots added by the
 * developer live in _customConfig and in the player preferences. OpenAdsDebugMenu loads the view
 * and reuses the menu while it exists.
 */
#include "Tools/AdsDebug/ZuvaUIManager.h"

#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Model/JsonFields.h"
#include "Packages/CorvaneAds/Native/NativeInterface.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"
#include "Platform/Quick/ItemTouchArea.h"
#include "Platform/Quick/Views.h"
#include "Platform/Quick/Visual.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Node.h"
#include "Platform/Storage/PlayerPreferences.h"
#include "Runtime/Enum.h"
#include "Runtime/Handle.h"
#include "Runtime/Strings.h"
#include "Tools/AdsDebug/DAPDAPPanel.h"
#include "Tools/AdsDebug/IZuvaAdPanel.h"
#include "Tools/AdsDebug/InfoPanel.h"
#include "Tools/AdsDebug/UIDialogManager.h"
#include "Tools/AdsDebug/UIToastManager.h"
#include "Tools/AdsDebug/ZuvaCell.h"
#include "Tools/AdsDebug/ZuvaPlayerIdManager.h"
#include "Tools/AdsDebug/ZuvaUIAdNetworksInfoManager.h"
#include "Tools/AdsDebug/ZuvaUIBannerManager.h"
#include "Tools/AdsDebug/ZuvaUICustomContentManager.h"
#include "Tools/AdsDebug/ZuvaUIDAPManager.h"
#include "Tools/AdsDebug/ZuvaUIImpressionDataManager.h"
#include "Tools/AdsDebug/ZuvaUIInterstitialManager.h"
#include "Tools/AdsDebug/ZuvaUIPrestitialManager.h"
#include "Tools/AdsDebug/ZuvaUIPrivacyDataManager.h"
#include "Tools/AdsDebug/ZuvaUIRewardedManager.h"
#include "Tools/AdsDebug/ZuvaUIRewardedMultipleAdSlotManager.h"
#include "Tools/AdsDebug/ZuvaUISettingsManager.h"
#include "Tools/AdsDebug/ZuvaUIVersionLabel.h"

#include <QVariantList>
#include <QVariantMap>

#include <algorithm>

namespace Corvane::Ads::DebugMenu {

namespace {

/// Above every screen of the game and the developer overlay.
constexpr Platform::Sorting MenuSorting{Platform::SortingLayer::Transition, 1001};
constexpr float ToastSeconds = 3;
constexpr const char* SlotConfigurationFile = "Data/AdsDebugSlots.json";

const QColor EmphasisColor{0, 0, 255};
const QColor PlainColor{0, 0, 0};

/// The panels that a slot leaf opens, and the panels that Back closes when it goes up a level.
constexpr const char* SlotHolders[] = {"rewardedAdPanel",   "rewardedAdMultiplePanel", "bannerAdPanel",
                                       "prestitialAdPanel", "interstitialAdPanel",     "dynamicAdPlacementPanel"};
// Back hides these along with SlotHolders. A holder that displayAdd, displayAddForDapFullScreen or
// the add entry can show has to be in one of the two lists, or it stays on screen over the level
// above.
constexpr const char* SharedHolders[] = {"sharedDAPPanel", "sharedInterstitialAdPanel", "sharedRewardedAdPanel",
                                         "customContentPanel", "customAdSlotsPanel"};

// Gives null for an unknown kind and also for DAP_I12, DAP_RWD and DAP_DAP, which OpenLeaf handles
// without displayAdd. A holder named here must match one made in BuildPanels.
const char* HolderOfKind(std::string_view kind)
{
    if (kind == ZuvaUIManager::REWARDED_KEY)
        return "rewardedAdPanel";
    if (kind == ZuvaUIManager::REWARDED_MULTIPLE_KEY)
        return "rewardedAdMultiplePanel";
    if (kind == ZuvaUIManager::BANNER_KEY)
        return "bannerAdPanel";
    if (kind == ZuvaUIManager::PRESTITIAL_KEY)
        return "prestitialAdPanel";
    if (kind == ZuvaUIManager::INTERSTITIAL_KEY)
        return "interstitialAdPanel";
    if (kind == ZuvaUIManager::DAP_KEY)
        return "dynamicAdPlacementPanel";
    if (kind == ZuvaUIManager::CUSTOM_CONTENT_KEY)
        return "customContentPanel";
    return nullptr;
}

// The result is empty when the key is absent or its value is not text, so a present but empty
// string stays distinct from a missing one.
OptionalText TextMember(const Core::VariantMap& map, std::string_view key)
{
    const Core::Variant* value = map.Find(key);
    return value && value->AsString() ? OptionalText(*value->AsString()) : std::nullopt;
}

void Toast(const std::string& message)
{
    if (UIToastManager* toast = UIToastManager::Instance())
        toast->Toast(message, ToastSeconds);
}

} // namespace

// The menu.

ZuvaUIManager::ZuvaUIManager(std::string configJSONFile) : _configJSONFile(std::move(configJSONFile)) {}

ZuvaUIManager::~ZuvaUIManager() = default;

// The order counts: _looks comes first because BuildPanels takes its parts from it, and
// _customAdSlotTypes must be filled before it serves as the list of choices and as the list of
// preference keys below.
void ZuvaUIManager::Awake()
{
    const auto* visual = GetNode().Get<Platform::Visual>();
    _looks = PanelLooks(visual ? visual->Item() : nullptr);
    // Text that fails to parse leaves _config empty instead of stopping the menu. GetDataForDepth
    // then returns null and the root list has no rows, while the panels are still built.
    try {
        _config = JsonFields::ParseObject(_configJSONFile);
    } catch (const std::exception&) {
        _config.reset();
    }
    _customAdSlotTypes = {BANNER_KEY, PRESTITIAL_KEY, INTERSTITIAL_KEY, REWARDED_KEY, DAP_DAP_KEY, CUSTOM_CONTENT_KEY};
    BuildPanels();
    const PanelLooks customSlots(_looks.Part("customAdSlotsPanel"));
    if (customSlots.Options("customAdSlotType").empty()) {
        customSlots.SetOptions("customAdSlotType", _customAdSlotTypes);
        customSlots.SetChoiceIndex("customAdSlotType", 0);
    }
    SetSelectionsShown(false);
    const Platform::PlayerPreferences* prefs = Preferences();
    // Each kind is itself a preference key that holds names joined with ":". Changing one of the
    // kind constants therefore loses sight of the slots stored under the old text.
    for (const std::string& kind : _customAdSlotTypes) {
        const std::vector<std::string> names = Runtime::Split(prefs ? prefs->GetString(kind) : "", ':');
        // The piece before the first separator is not read as a slot, so the index starts at 1:
        // ":A:B" splits into an empty piece, A and B, and gives two slots.
        for (std::size_t index = 1; index < names.size(); ++index) {
            const auto found = std::find_if(_customConfig.begin(), _customConfig.end(),
                                            [&](const auto& entry) { return entry.first == names[index]; });
            // A name has one entry. If it is stored under two kinds, the kind later in
            // _customAdSlotTypes replaces the earlier one: X under both BAN and RWD ends up as
            // RWD.
            if (found == _customConfig.end())
                _customConfig.emplace_back(names[index], kind);
            else
                found->second = kind;
        }
    }
}

// Makes a child node for each holder name, hidden at first, and records its panel in _holders,
// which the lookups by name and the button loop below depend on. The holder name does double duty:
// it names the node and picks the part of the looks given to the panel.
void ZuvaUIManager::BuildPanels()
{
    Platform::Node& menu = GetNode();
    const auto add = [&](const char* holder, auto make) {
        const auto node = Platform::Node::Create(holder, &menu);
        node->SetActive(false);
        Platform::Component& panel = make(*node, _looks.Part(holder));
        _holders.emplace_back(holder, &panel);
    };
    add("interstitialAdPanel", [](Platform::Node& node, QQuickItem* item) -> Platform::Component& {
        return node.Add<ZuvaUIInterstitialManager>(item, false);
    });
    add("prestitialAdPanel", [](Platform::Node& node, QQuickItem* item) -> Platform::Component& {
        return node.Add<ZuvaUIPrestitialManager>(item);
    });
    add("rewardedAdPanel", [](Platform::Node& node, QQuickItem* item) -> Platform::Component& {
        return node.Add<ZuvaUIRewardedManager>(item, false);
    });
    add("rewardedAdMultiplePanel", [](Platform::Node& node, QQuickItem* item) -> Platform::Component& {
        return node.Add<ZuvaUIRewardedMultipleAdSlotManager>(item);
    });
    add("bannerAdPanel", [](Platform::Node& node, QQuickItem* item) -> Platform::Component& {
        return node.Add<ZuvaUIBannerManager>(item);
    });
    add("dynamicAdPlacementPanel", [](Platform::Node& node, QQuickItem* item) -> Platform::Component& {
        return node.Add<ZuvaUIDAPManager>(item, false);
    });
    add("sharedDAPPanel", [](Platform::Node& node, QQuickItem* item) -> Platform::Component& {
        return node.Add<ZuvaUIDAPManager>(item, true);
    });
    add("sharedInterstitialAdPanel", [](Platform::Node& node, QQuickItem* item) -> Platform::Component& {
        return node.Add<ZuvaUIInterstitialManager>(item, true);
    });
    add("sharedRewardedAdPanel", [](Platform::Node& node, QQuickItem* item) -> Platform::Component& {
        return node.Add<ZuvaUIRewardedManager>(item, true);
    });
    add("customContentPanel", [](Platform::Node& node, QQuickItem* item) -> Platform::Component& {
        return node.Add<ZuvaUICustomContentManager>(item);
    });
    add("customAdSlotsPanel",
        [](Platform::Node& node, QQuickItem* item) -> Platform::Component& { return node.Add<InfoPanel>(item); });
    add("settingsPanel", [](Platform::Node& node, QQuickItem* item) -> Platform::Component& {
        return node.Add<ZuvaUISettingsManager>(item);
    });
    add("privacyDataPanel", [](Platform::Node& node, QQuickItem* item) -> Platform::Component& {
        return node.Add<ZuvaUIPrivacyDataManager>(item);
    });
    QQuickItem* version = _looks.Part("versionPanel");
    add("impressionDataPanel", [version](Platform::Node& node, QQuickItem* item) -> Platform::Component& {
        return node.Add<ZuvaUIImpressionDataManager>(item, version);
    });
    add("adNetworksInfoPanel", [](Platform::Node& node, QQuickItem* item) -> Platform::Component& {
        return node.Add<ZuvaUIAdNetworksInfoManager>(item);
    });
    // This panel is not in _holders, so SetHolderShown cannot reach it and Back has to hide and
    // clear it separately.
    _dapDapPanel = DAPDAPPanel(_looks.Root(), &menu, Runtime::Weak(this, [this] { OnImpressionDataButtonPressed(); }));

    Platform::Node::Create("Toast", &menu)->Add<UIToastManager>(_looks.Part("toastPanel"), _looks.Part("toastLabel"));
    Platform::Node::Create("Dialog", &menu)
        ->Add<UIDialogManager>(_looks.Part("dialogPanel"), _looks.Part("dialogLabel"), _looks.Part("dialogOkButton"));
    Platform::Node::Create("Version", &menu)->Add<ZuvaUIVersionLabel>(_looks.Part("versionLabel"));
    Platform::Node::Create("PlayerIds", &menu)
        ->Add<ZuvaPlayerIdManager>(_looks.Part("playerIdText"), _looks.Part("anonymousVyidText"));

    const auto bind = [this](const PanelLooks& looks, const char* button, void (ZuvaUIManager::*handler)()) {
        looks.OnPressed(button, Runtime::Weak(this, [this, handler] { (this->*handler)(); }));
    };
    bind(_looks, "backButton", &ZuvaUIManager::OnBackButtonPressed);
    bind(_looks, "managerControlButton", &ZuvaUIManager::OnPauseButtonPressed);
    bind(_looks, "settingsButton", &ZuvaUIManager::OnSettingsButtonPressed);
    bind(_looks, "impressionDataButton", &ZuvaUIManager::OnImpressionDataButtonPressed);
    bind(_looks, "privacyDataButton", &ZuvaUIManager::OnPrivacyDataButtonPressed);
    bind(_looks, "adNetworksInfoButton", &ZuvaUIManager::OnAdNetworksInfoButtonPressed);
    bind(_looks, "mediationDebuggerButton", &ZuvaUIManager::OnMediationDebuggerButtonPressed);
    bind(_looks, "forceCrashButton", &ZuvaUIManager::OnForceCrashButtonPressed);
    bind(PanelLooks(_looks.Part("customAdSlotsPanel")), "addButton", &ZuvaUIManager::OnCustomAdSlotAddButtonPressed);
    for (const auto& [holder, panel] : _holders)
        bind(PanelLooks(_looks.Part(holder.c_str())), "impressionDataButton",
             &ZuvaUIManager::OnImpressionDataButtonPressed);
    // The view gives only a row number in pressedCell. It indexes _cells, so rows and cells must
    // be in the same order. A missing root gives -1, and numbers outside the list are ignored:
    // with 4 cells, 0 to 3 are accepted.
    _looks.OnSignal(SIGNAL(cellPressed()), Runtime::Weak(this, [this] {
                        const int index = _looks.Root() ? _looks.Root()->property("pressedCell").toInt() : -1;
                        if (index >= 0 && index < static_cast<int>(_cells.size()))
                            _cells[static_cast<std::size_t>(index)]->OnCellSelectionButtonPushed();
                    }));
}

Platform::Component* ZuvaUIManager::PanelOn(const std::string& holder) const
{
    for (const auto& [name, panel] : _holders)
        if (name == holder)
            return panel;
    return nullptr;
}

bool ZuvaUIManager::IsHolderShown(const std::string& holder) const
{
    const Platform::Component* panel = PanelOn(holder);
    return panel && panel->NodeOrNull() && panel->GetNode().ActiveSelf();
}

void ZuvaUIManager::SetHolderShown(const std::string& holder, bool shown) const
{
    if (Platform::Component* panel = PanelOn(holder))
        panel->GetNode().SetActive(shown);
}

void ZuvaUIManager::ToggleHolder(const std::string& holder) const
{
    SetHolderShown(holder, !IsHolderShown(holder));
}

// The selections panel is not part of this: displayAdd hides the list while the title and the back
// button stay for leaving the slot.
void ZuvaUIManager::SetChromeShown(bool shown) const
{
    for (const char* part : {"versionPanel", "layoutPanel", "backButton", "managerControlButton", "settingsButton",
                             "backgroundImage", "titleLabel"})
        _looks.SetShown(part, shown);
}

void ZuvaUIManager::SetSelectionsShown(bool shown) const
{
    _looks.SetShown("selectionsPanel", shown);
}

void ZuvaUIManager::ShowMenu()
{
    GetNode().SetActive(true);
    PresentSelectionsPanel();
}

// Restarts the walk at the root. _depth must be set before the cells are built, as GetDataForDepth
// follows it. The walk starts below "ad_slots", which GenerateTitleLabel leaves out of the title.
void ZuvaUIManager::PresentSelectionsPanel()
{
    AdLogger::Info("setting PresentSelectionsPanel");
    SetChromeShown(true);
    _looks.SetText("titleLabel", "");
    SetSelectionsShown(true);
    _depth = {"ad_slots"};
    ConstructSelectionPanelCells();
}

// The node stays active, and _config, _customConfig and the panels are kept, so a later ShowMenu
// needs no reload.
void ZuvaUIManager::DismissSelectionsPanel()
{
    SetChromeShown(false);
    SetSelectionsShown(false);
    ClearSelectionsPanelItems();
    _depth.clear();
}

// Clearing has to come first: ConstructSelectionPanelCells appends to _cells, and leftovers would
// shift the row numbers that pressedCell refers to. It also empties the list before a leaf opens
// its panel.
void ZuvaUIManager::PresentSubSelectionsPanelItems()
{
    ClearSelectionsPanelItems();
    ConstructSelectionPanelCells();
}

void ZuvaUIManager::ClearSelectionsPanelItems()
{
    // A cell can outlive the list, as Press holds one during its call, so the menu unsubscribes
    // before dropping its own reference.
    for (const auto& cell : _cells)
        cell->OnCellSelected.RemoveAll(this);
    _cells.clear();
    if (QQuickItem* root = _looks.Root())
        if (QObject* model = root->property("cellModel").value<QObject*>())
            QMetaObject::invokeMethod(root, "setCells", Q_ARG(QVariant, QVariant::fromValue(model)),
                                      Q_ARG(QVariant, QVariantList()));
}

// Follows _depth down the parsed tree and returns a pointer into _config, valid while _config
// stays unchanged. Null means that there is no configuration or that the path met a value that is
// not a map.
const Core::VariantMap* ZuvaUIManager::GetDataForDepth() const
{
    const Core::VariantMap* current = _config ? &*_config : nullptr;
    for (const std::string& key : _depth) {
        if (!current)
            break;
        // A key that is not in the map leaves the level as it is. When the add entry is pushed
        // below Custom and has no entry of its own there, the result is still the Custom map, and
        // the same list is built again.
        if (const Core::Variant* value = current->Find(key))
            current = value->AsDictionary();
    }
    return current;
}

void ZuvaUIManager::ConstructSelectionPanelCells()
{
    const Core::VariantMap* data = GetDataForDepth();
    // The presence of "type" alone makes a leaf, so no level of the tree can list a child of that
    // name. _atLeaf then stays set until Back clears it.
    if (data && data->Contains("type")) {
        _atLeaf = true;
        OpenLeaf(*data);
        return;
    }
    if (_atLeaf)
        return;
    SetSelectionsShown(true);
    std::vector<std::string> keys;
    if (data)
        for (const auto& [key, value] : *data)
            keys.push_back(key);
    // Looks for CUSTOM_KEY below the root only. The start offset is limited to the size of _depth,
    // so an empty path gives an empty range instead of an iterator past the end.
    if (std::find(_depth.begin() + std::min<std::ptrdiff_t>(1, std::ssize(_depth)), _depth.end(), CUSTOM_KEY) !=
        _depth.end()) {
        keys.insert(keys.begin(), CUSTOM_ADD_SLOT_KEY);
        for (const auto& [name, kind] : _customConfig)
            keys.push_back(name);
    }
    QVariantList rows;
    for (const std::string& key : keys) {
        // Any key with "ios" in it, in upper or lower case, gets neither a row nor a cell, and
        // this covers names that the developer added. Skipping both at once keeps the row numbers
        // in step with _cells.
        if (Runtime::Contains(Runtime::ToLower(key), "ios"))
            continue;
        auto cell = Runtime::New<ZuvaCell>(key, key);
        cell->LabelColor = key == CUSTOM_KEY || key == CUSTOM_ADD_SLOT_KEY ? EmphasisColor : PlainColor;
        cell->OnCellSelected.AddForEventLifetime(this, &ZuvaUIManager::HandleOnCellSelected);
        rows.push_back(QVariantMap{{"label", PanelLooks::ToQt(key)}, {"textColor", cell->LabelColor.name()}});
        _cells.push_back(std::move(cell));
    }
    if (QQuickItem* root = _looks.Root()) {
        if (QObject* model = root->property("cellModel").value<QObject*>())
            QMetaObject::invokeMethod(root, "setCells", Q_ARG(QVariant, QVariant::fromValue(model)),
                                      Q_ARG(QVariant, rows));
        // The same list item serves each level, so its scroll position goes back to the top for
        // the new rows.
        if (QQuickItem* list = _looks.Part("selectionsList"))
            list->setProperty("contentY", 0);
    }
}

void ZuvaUIManager::OpenLeaf(const Core::VariantMap& leaf)
{
    const std::string kind = TextMember(leaf, "type").value_or("");
    const Core::Variant* slots = leaf.Find("ad_slots");
    const Core::VariantList* list = slots ? slots->AsList() : nullptr;
    if (kind == DAP_DAP_KEY) {
        std::vector<OptionalText> names;
        if (list)
            for (const Core::Variant& element : *list)
                names.push_back(element.AsDictionary() ? TextMember(*element.AsDictionary(), "ad_slot_name")
                                                       : std::nullopt);
        _dapDapPanel.DisplayMultipleDap(names);
    } else if (kind == DAP_I12_KEY || kind == DAP_RWD_KEY) {
        displayAddForDapFullScreen(kind, list);
    } else {
        displayAdd(kind, TextMember(leaf, "ad_slot_name"));
    }
}

// An unknown kind hides the list and opens nothing; Back then shows the list of the level above.
void ZuvaUIManager::displayAdd(const std::string& kind, const OptionalText& slotName)
{
    SetSelectionsShown(false);
    // isBanner is one static flag for the impression data panel, so it is set on each opening,
    // even before the kind is known to have a holder.
    ZuvaUIImpressionDataManager::isBanner = kind == BANNER_KEY || kind == DAP_KEY;
    const char* holder = HolderOfKind(kind);
    if (!holder)
        return;
    SetHolderShown(holder, true);
    if (auto* panel = dynamic_cast<IZuvaAdPanel*>(PanelOn(holder)))
        panel->SetSlotName(slotName);
}

// A list with an I12 and a DAP entry shows the shared interstitial panel and the shared DAP panel
// at once, each with its own slot name. Elements that are not maps or have another type are
// skipped. Each type has one holder, so of two entries of one type the later name is set last.
void ZuvaUIManager::displayAddForDapFullScreen(const std::string& /*kind*/, const Core::VariantList* slots)
{
    ZuvaUIImpressionDataManager::isBanner = true;
    if (!slots)
        return;
    for (const Core::Variant& element : *slots) {
        const Core::VariantMap* entry = element.AsDictionary();
        if (!entry)
            continue;
        const std::string type = TextMember(*entry, "type").value_or("");
        const char* holder = type == INTERSTITIAL_KEY ? "sharedInterstitialAdPanel"
                             : type == REWARDED_KEY   ? "sharedRewardedAdPanel"
                             : type == DAP_KEY        ? "sharedDAPPanel"
                                                      : nullptr;
        if (!holder)
            continue;
        SetHolderShown(holder, true);
        if (auto* panel = dynamic_cast<IZuvaAdPanel*>(PanelOn(holder)))
            panel->SetSlotName(TextMember(*entry, "ad_slot_name"));
    }
}

const std::string* ZuvaUIManager::CustomKind(const std::string& name) const
{
    const auto found = std::find_if(_customConfig.begin(), _customConfig.end(),
                                    [&](const auto& entry) { return entry.first == name; });
    return found == _customConfig.end() ? nullptr : &found->second;
}

// There are three outcomes: a developer's slot opens its panel, a key at an open leaf is ignored,
// and other keys go one level down. The custom lookup comes before the tree, so a developer's name
// wins over an equal key of the configuration.
void ZuvaUIManager::HandleOnCellSelected(ZuvaCell& cell)
{
    // The cell may go while the list is rebuilt below.
    const std::string id = cell.Id;
    AdLogger::Info("HandleOnCellSelected: " + cell.PrimaryLabel);
    // There is no return here: the add entry falls through and becomes a level of its own, which
    // the Back at the end of OnCustomAdSlotAddButtonPressed removes again.
    if (id == CUSTOM_ADD_SLOT_KEY)
        SetHolderShown("customAdSlotsPanel", true);
    if (const std::string* kind = CustomKind(id)) {
        const std::string slotKind = *kind;
        // Pushing the name lets the title show it and gives Back a level to remove. Without it,
        // Back from the slot would climb out of the Custom level.
        _depth.push_back(id);
        _looks.SetText("titleLabel", GenerateTitleLabel());
        if (slotKind != DAP_DAP_KEY) {
            displayAdd(slotKind, id);
        } else {
            std::vector<OptionalText> names;
            // One custom DAP_DAP entry can stand for several slots: the name "a;b" opens a and b.
            for (std::string& name : Runtime::Split(id, ';'))
                names.emplace_back(std::move(name));
            _dapDapPanel.DisplayMultipleDap(names);
            SetSelectionsShown(false);
        }
        return;
    }
    if (_atLeaf)
        return;
    _depth.push_back(id);
    _looks.SetText("titleLabel", GenerateTitleLabel());
    PresentSubSelectionsPanelItems();
}

bool ZuvaUIManager::Press(const std::string& label)
{
    for (const auto& cell : _cells)
        if (cell->PrimaryLabel == label) {
            // Handling the press can clear _cells, which would destroy the cell during its own
            // call and break the loop. The copy keeps it alive, and the return leaves the loop at
            // once.
            const auto pressed = cell;
            pressed->OnCellSelectionButtonPushed();
            return true;
        }
    return false;
}

// Skips the root key: a path of ad_slots, Custom, X gives "Custom/X", and the root alone gives an
// empty title.
std::string ZuvaUIManager::GenerateTitleLabel() const
{
    return _depth.size() <= 1 ? std::string()
                              : Runtime::Join(std::vector<std::string>(_depth.begin() + 1, _depth.end()), "/");
}

// One press closes one thing. With the settings and the privacy data both open, the first press
// closes the privacy data, the second the settings, and only the third goes up a level.
void ZuvaUIManager::OnBackButtonPressed()
{
    // OnImpressionDataButtonPressed hides the version part, so each Back makes sure that it is
    // visible again.
    if (!_looks.IsShown("versionPanel"))
        _looks.SetShown("versionPanel", true);
    if (IsHolderShown("settingsPanel") && !IsHolderShown("privacyDataPanel") && !IsHolderShown("adNetworksInfoPanel")) {
        SetHolderShown("settingsPanel", false);
        return;
    }
    for (const char* info : {"impressionDataPanel", "privacyDataPanel", "adNetworksInfoPanel"})
        if (IsHolderShown(info)) {
            SetHolderShown(info, false);
            return;
        }
    // Has to precede the rebuild, since ConstructSelectionPanelCells builds no list while _atLeaf
    // is set.
    _atLeaf = false;
    if (!_depth.empty())
        _depth.pop_back();
    if (_depth.empty()) {
        DismissSelectionsPanel();
        return;
    }
    for (const char* holder : SlotHolders)
        SetHolderShown(holder, false);
    _dapDapPanel.SetShown(false);
    _dapDapPanel.ClearPanels();
    for (const char* holder : SharedHolders)
        SetHolderShown(holder, false);
    _looks.SetText("titleLabel", GenerateTitleLabel());
    PresentSubSelectionsPanelItems();
}

void ZuvaUIManager::OnCustomAdSlotAddButtonPressed()
{
    const PanelLooks panel(_looks.Part("customAdSlotsPanel"));
    const std::string name = panel.Text("customAdSlotName");
    if (name.empty()) {
        Toast("Ad slot cannot be empty.");
        return;
    }
    // The stored list is joined with ":", so a name holding one would come back as two slots.
    if (Runtime::Contains(name, ':')) {
        Toast("Ad slot cannot contain \":\".");
        return;
    }
    const std::string kind = panel.ChoiceText("customAdSlotType");
    const auto known = std::find_if(_customConfig.begin(), _customConfig.end(),
                                    [&](const auto& entry) { return entry.first == name; });
    if (known != _customConfig.end())
        known->second = kind;
    else
        _customConfig.emplace_back(name, kind);
    if (Platform::PlayerPreferences* prefs = Preferences()) {
        std::vector<std::string> names = Runtime::Split(prefs->GetString(kind), ':');
        names.push_back(name);
        prefs->SetString(kind, Runtime::Join(names, ":"));
        // A failed save is only logged; the slot is already in _customConfig and can be used while
        // this menu exists.
        try {
            prefs->Save();
        } catch (const std::exception& exception) {
            AdLogger::Warning(std::string("The custom ad slots could not be saved: ") + exception.what());
        }
    }
    panel.SetChoiceIndex("customAdSlotType", 0);
    panel.SetText("customAdSlotName", "");
    // With no information panel open, this removes the level that the add entry pushed, hides the
    // form and rebuilds the Custom list, now with the new name.
    OnBackButtonPressed();
}

void ZuvaUIManager::OnPauseButtonPressed()
{
    const auto manager = ZuvaManager::Instance();
    if (!manager || manager->IsPaused()) {
        _looks.SetText("managerControlButton", PlaySprite);
        if (manager)
            manager->Resume();
    } else {
        _looks.SetText("managerControlButton", PauseSprite);
        manager->Pause();
    }
}

void ZuvaUIManager::OnSettingsButtonPressed()
{
    ToggleHolder("settingsPanel");
}

void ZuvaUIManager::OnImpressionDataButtonPressed()
{
    _looks.SetShown("versionPanel", false);
    ToggleHolder("impressionDataPanel");
}

void ZuvaUIManager::OnPrivacyDataButtonPressed()
{
    ToggleHolder("privacyDataPanel");
}

void ZuvaUIManager::OnAdNetworksInfoButtonPressed()
{
    ToggleHolder("adNetworksInfoPanel");
}

// A missing manager and a debugger that could not be shown both end in a toast. The hint to load
// an AdX ad is given only when the settings panel is found and its MediatorType() is 0.
void ZuvaUIManager::OnMediationDebuggerButtonPressed()
{
    const auto manager = ZuvaManager::Instance();
    if (manager && manager->ShowMediationDebugger())
        return;
    const auto* settings = Panel<ZuvaUISettingsManager>("settingsPanel");
    Toast(settings && settings->MediatorType() == 0 ? "Load AdX Ad first then try to open Mediation Debugger."
                                                    : "This mediator does not have a mediation debugger display.");
}

void ZuvaUIManager::OnForceCrashButtonPressed()
{
    NativeInterface::ForceCrash();
}

void ZuvaUIManager::OnSessionStartReceived(ZuvaConstants::SDK sdk, const std::string& /*message*/)
{
    AdLogger::Info(Runtime::EnumName(sdk) + " started successfully!");
}

void ZuvaUIManager::OnSessionStartFailed(ZuvaConstants::SDK sdk, const std::string& message)
{
    AdLogger::Error(Runtime::EnumName(sdk) + " failed to start. Error: " + message);
}

std::string PackagedSlotConfiguration()
{
    const auto application = Platform::Find<Platform::Application>();
    const auto text = application ? application->LoadText(SlotConfigurationFile) : std::nullopt;
    return text.value_or("");
}

// A coroutine: the steps after LoadView run once the view is there. The static handle lets later
// calls find the menu and show it again; if Lock() gives nothing, a new one is loaded.
Runtime::Task<> OpenAdsDebugMenu()
{
    static Runtime::Handle<ZuvaUIManager> menu;
    if (const auto open = menu.Lock()) {
        open->ShowMenu();
        co_return;
    }
    // The scene keeps its top nodes.
    const std::shared_ptr<Platform::Node> layer = Platform::Node::Create("AdsDebugMenu");
    layer->Add<Platform::Canvas>(MenuSorting);
    const std::shared_ptr<Platform::Node> view = co_await Platform::LoadView("AdsDebug", "AdsDebugMenu", layer.get());
    view->SetAnchors({0, 0}, {1, 1});
    view->SetSizeDelta({0, 0});
    view->SetAnchoredPosition({0, 0});
    const QQuickItem* root = view->Get<Platform::Visual>()->Item();
    // Qt takes the presses inside the menu, for its buttons and fields.
    for (const char* part : {"layoutPanel", "navigationBar", "dialogPanel"})
        if (QQuickItem* item = root->property(part).value<QQuickItem*>())
            Platform::AddTouchTarget(*view, *item).Get<Platform::ItemTouchArea>()->PassPointerToQt = true;
    // The menu is added to the view itself because Awake takes its looks from the Visual on its
    // own node. ShowMenu uses what Awake has built, so it comes last.
    auto& created = view->Add<ZuvaUIManager>(PackagedSlotConfiguration());
    menu = &created;
    created.ShowMenu();
}

} // namespace Corvane::Ads::DebugMenu
