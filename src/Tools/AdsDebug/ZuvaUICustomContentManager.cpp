/*
 * Drives the debug panel of one custom content slot, from making a loader to tracking clicks on a
 * returned item. Buttons call the manager by slot name, and the results come back later through
 * the events hooked in Subscribe. A load fills _customContents, from which ShowLineItems builds
 * one cell and one row per item. Choosing a row sets _activeItem, which the payload view and both
 * URL buttons work on. Contents, cells and rows share one index, so they must be rebuilt together
 * and in the same order.
 */
#include "Tools/AdsDebug/ZuvaUICustomContentManager.h"

#include "Packages/CorvaneAds/Formats/CustomContent.h"
#include "Packages/CorvaneAds/Formats/DynamicAdPlacement.h"
#include "Packages/CorvaneAds/Formats/NativeBannerAd.h"
#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Runtime/Strings.h"
#include "Tools/AdsDebug/PlacementPanels.h"
#include "Tools/AdsDebug/ZuvaCell.h"

#include <QSysInfo>
#include <QVariantList>
#include <QVariantMap>

namespace Corvane::Ads::DebugMenu {

namespace {

constexpr std::string_view CustomContentTag = "ZuvaUICustomContentManager";

} // namespace

void ZuvaUICustomContentManager::BindButtons()
{
    Bind("createButton", &ZuvaUICustomContentManager::Create);
    Bind("loadButton", &ZuvaUICustomContentManager::Load);
    Bind("disposeButton", &ZuvaUICustomContentManager::Dispose);
    Bind("itemsBackButton", &ZuvaUICustomContentManager::SlotsItemPanelBackButtonPushed);
    Bind("jsonBackButton", &ZuvaUICustomContentManager::LineItemJSONPanelBackButtonPushed);
    Bind("handleButton", &ZuvaUICustomContentManager::URLHandleButtonPushed);
    Bind("trackButton", &ZuvaUICustomContentManager::URLTrackButtonPushed);
    // The signal carries no argument, so the row is read from the root's pressedItem property,
    // with -1 standing for a missing root. The range check drops a press that arrives after the
    // cells were cleared. With three cells, 2 reaches the last one and 3 is ignored.
    _looks.OnSignal(SIGNAL(itemPressed()), Runtime::Weak(this, [this] {
                        const int index = _looks.Root() ? _looks.Root()->property("pressedItem").toInt() : -1;
                        if (index >= 0 && index < static_cast<int>(_lineItemCells.size()))
                            _lineItemCells[static_cast<std::size_t>(index)]->OnCellSelectionButtonPushed();
                    }));
}

// Both sub-panels start hidden, so a list or payload left open on an earlier visit does not
// reappear.
void ZuvaUICustomContentManager::OnEnable()
{
    _looks.SetShown("slotsItemPanel", false);
    _looks.SetShown("lineItemJSONPanel", false);
    SetButtons({"loadButton"});
    SlotPanel::OnEnable();
}

void ZuvaUICustomContentManager::Subscribe(ZuvaManager& manager)
{
    // The slot name is read when an event arrives, not when the handler is added. The handlers
    // below take copies of these two lambdas, because the locals are gone once Subscribe returns.
    const auto matches = [this](const OptionalText& slot) { return IsActiveAndEnabled() && slot == _slotName; };
    const auto toast = [](std::string_view name, const std::string& message) {
        AdLogger::Info(std::string(CustomContentTag) + ": " + std::string(name) + " " + message);
        PanelToast(message);
    };
    Listen(manager.OnCustomContentLoaded, [this, matches](CustomContentLoader&, const ContentLoadedEventArgs& args) {
        if (!matches(args.adSlotName))
            return;
        // Replaces the previous load's items. _activeItem shares ownership of its item, so a
        // payload that is still open survives the replacement.
        _customContents = args.customContents;
        ShowLineItems();
    });
    // A failed load only reports its message; the items and rows of the last successful load stay
    // as they are.
    Listen(manager.OnCustomContentFailedToLoad,
           [matches, toast](CustomContentLoader&, const ContentLoadedEventArgs& args) {
               if (matches(args.adSlotName))
                   toast("HandleContentFailedToLoad", "Error message: " + TextOr(args.errorMessage));
           });
    Listen(manager.OnCustomContentFailedHandleClick,
           [matches, toast](CustomContentLoader&, const ClickEventArgs& args) {
               if (matches(args.adSlotName))
                   toast("HandleFailedClickHandle", "Failed to handle click: " + TextOr(args.urlString));
           });
    Listen(manager.OnCustomContentHandledClick, [matches, toast](CustomContentLoader&, const ClickEventArgs& args) {
        if (matches(args.adSlotName))
            toast("HandleSucceededClickHandle", "Successfully handled click: " + TextOr(args.urlString));
    });
}

void ZuvaUICustomContentManager::ShowLineItems()
{
    _looks.SetShown("slotsItemPanel", true);
    // The empty check must come first, since front() on an empty vector is undefined. An empty
    // load and a null first item both give the "(Unknown)" caption.
    _looks.SetText("itemsBackButton", _customContents.empty() || !_customContents.front()
                                          ? "< (Unknown)"
                                          : "< " + TextOr(_customContents.front()->slotName));
    _lineItemCells.clear();
    QVariantList rows;
    for (std::size_t index = 0; index < _customContents.size(); ++index) {
        const auto& item = _customContents[index];
        const std::string label = "Line item: " + (item ? TextOr(item->lineItemId) : std::string());
        // The cell's id is its index as text, which OnLineItemCellSelected parses back: the third
        // item gets "2" and leads to _customContents[2]. A null item still gets a cell and a row,
        // with an empty id in its label, so that later indices do not shift.
        auto cell = Runtime::New<ZuvaCell>(std::to_string(index), label);
        cell->OnCellSelected.AddForEventLifetime(this,
                                                 [this](ZuvaCell& selected) { OnLineItemCellSelected(selected); });
        _lineItemCells.push_back(std::move(cell));
        rows.push_back(QVariantMap{{"label", PanelLooks::ToQt(label)}});
    }
    // The list travels as a single QVariant, the type in which QML functions take untyped
    // parameters. The function is looked up by name at run time, so renaming it on one side only
    // is not caught by the compiler.
    if (QQuickItem* root = _looks.Root())
        QMetaObject::invokeMethod(root, "setItems", Q_ARG(QVariant, rows));
}

void ZuvaUICustomContentManager::OnLineItemCellSelected(ZuvaCell& cell)
{
    const auto index = Runtime::ParseInt32(cell.Id);
    if (!index || *index < 0 || *index >= static_cast<int>(_customContents.size()))
        return;
    // Assigned before the null test, so choosing a null item also drops the previous choice. The
    // payload panel is then not opened and the URL buttons do nothing.
    _activeItem = _customContents[static_cast<std::size_t>(*index)];
    if (!_activeItem)
        return;
    _looks.SetShown("lineItemJSONPanel", true);
    _looks.SetText("jsonBackButton", "< " + TextOr(_activeItem->slotName));
    _looks.SetText("jsonLabel", TextOr(_activeItem->JSONPayloadString));
}

// Clears the cells along with the visible rows, so no press can find a cell afterwards.
// _customContents keeps the last load.
void ZuvaUICustomContentManager::SlotsItemPanelBackButtonPushed()
{
    _lineItemCells.clear();
    if (QQuickItem* root = _looks.Root())
        QMetaObject::invokeMethod(root, "setItems", Q_ARG(QVariant, QVariantList()));
    _looks.SetShown("slotsItemPanel", false);
}

void ZuvaUICustomContentManager::LineItemJSONPanelBackButtonPushed()
{
    // Without an active item, the handle and track buttons return at once.
    _activeItem.reset();
    _looks.SetText("jsonLabel", "");
    _looks.SetShown("lineItemJSONPanel", false);
}

// The outcome is not known on return; the two click events hooked in Subscribe report it as a
// toast. The URL is passed on as typed, even when empty.
void ZuvaUICustomContentManager::URLHandleButtonPushed()
{
    if (!_activeItem)
        return;
    const std::string url = _looks.Text("urlInputField");
    AdLogger::Info("handling: " + url);
    _activeItem->TrackAndHandleClicked(url);
}

void ZuvaUICustomContentManager::URLTrackButtonPushed()
{
    if (!_activeItem)
        return;
    const std::string url = _looks.Text("urlInputField");
    AdLogger::Info("tracking: " + url);
    _activeItem->TrackClicked(url);
}

void ZuvaUICustomContentManager::Create()
{
    if (StoppedByEditor())
        return;
    if (const auto manager = Manager())
        manager->CreateCustomContentLoader(_slotName);
    SetButtons({"loadButton", "disposeButton"});
}

// Also serves as this panel's Precache. Nothing is shown here: the list or the error message
// follows from the load events.
void ZuvaUICustomContentManager::Load()
{
    if (const auto manager = Manager())
        manager->LoadCustomContentLoader(_slotName);
}

void ZuvaUICustomContentManager::Dispose()
{
    if (StoppedByEditor())
        return;
    if (const auto manager = Manager())
        manager->DestroyCustomContentLoader(_slotName);
    SetButtons({"loadButton"});
}

} // namespace Corvane::Ads::DebugMenu
