/*
 * Ties a slot panel's visibility, its event subscriptions and, if so configured, its ad to the
 * time the panel is enabled. Awake lets the derived panel bind its buttons, OnEnable shows the
 * looks and has the panel subscribe to the ads manager, and OnDisable undoes both. Derived panels
 * use SetButtons to limit what can be pressed next, and Report to tell what an event brought.
 */
#include "Tools/AdsDebug/SlotPanel.h"

#include "Packages/CorvaneAds/Formats/Credit.h"
#include "Packages/CorvaneAds/Manager/ZuvaManager.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Runtime/Format.h"
#include "Tools/AdsDebug/Commons.h"
#include "Tools/AdsDebug/UIToastManager.h"

#include <algorithm>

namespace Corvane::Ads::DebugMenu {

namespace {

/// Every operation button of the slot panels, for `SetButtons`.
constexpr const char* OperationButtons[] = {"createButton", "precacheButton", "showButton",
                                            "hideButton",   "disposeButton",  "loadButton"};

} // namespace

void SlotPanel::SetSlotName(OptionalText slotName)
{
    _slotName = std::move(slotName);
    _looks.SetText("slotNameLabel", _slotName.value_or(""));
    // The name must be stored before this call, because Create takes no argument and has to find
    // the slot in _slotName.
    if (AutoCreate)
        Create();
}

std::shared_ptr<ZuvaManager> SlotPanel::Manager()
{
    return ZuvaManager::Instance();
}

void SlotPanel::Awake()
{
    BindButtons();
}

void SlotPanel::OnEnable()
{
    if (QQuickItem* root = _looks.Root())
        root->setVisible(true);
    // Without a manager the panel still shows, but it hears no ad events.
    if (const auto manager = Manager())
        Subscribe(*manager);
}

void SlotPanel::OnDisable()
{
    if (QQuickItem* root = _looks.Root())
        root->setVisible(false);
    // The subscriptions end before the ad is disposed, so the panel does not react to events that
    // its own disposal may raise.
    _whileEnabled.Clear();
    if (DisposesOnExit())
        Dispose();
}

bool SlotPanel::DisposesOnExit() const
{
    return Commons::DestroyOnExitEnabled;
}

bool SlotPanel::StoppedByEditor()
{
    constexpr float toastSeconds = 3;
    return UIToastManager::ShowToastIfEditor(std::string(Commons::SDK_EDITOR_TEXT), toastSeconds);
}

// A reward of type "coins" and value "50" gives the short text "coins = 50". Absent values turn
// into empty text, so the punctuation around them stays.
RewardTexts RewardTexts::Of(const CreditSuccessEventArgs& credit)
{
    return {Runtime::Format("{0}, {1}; Validity: {2}; ValiditySignature: {3} at slotname: {4} surface:{5}",
                            TextOr(credit.RewardType), TextOr(credit.RewardValue), TextOr(credit.RewardValidity),
                            TextOr(credit.RewardValiditySignature), TextOr(credit.SlotName),
                            TextOr(credit.SurfaceName)),
            Runtime::Format("{0} = {1}", TextOr(credit.RewardType), TextOr(credit.RewardValue))};
}

void SlotPanel::SetButtons(std::initializer_list<const char*> usable) const
{
    // Walks the whole table rather than only the usable names, so a button left out is switched
    // off: {"showButton"} enables that one and disables the other five.
    for (const char* button : OperationButtons)
        _looks.SetInteractable(button, std::find_if(usable.begin(), usable.end(), [&](const char* name) {
                                           // The string_view makes this compare characters;
                                           // comparing the bare pointers could miss equal names
                                           // stored at different addresses.
                                           return std::string_view(name) == button;
                                       }) != usable.end());
}

void SlotPanel::Bind(const char* button, void (SlotPanel::*operation)())
{
    _looks.OnPressed(button, Runtime::Weak(this, [this, operation] { (this->*operation)(); }));
}

void SlotPanel::Report(std::string_view tag, std::string_view eventName, const std::string& message,
                       bool automation) const
{
    // The tag and event name go to the log only; the notice on screen carries just the message.
    AdLogger::Info(std::string(tag) + ": " + std::string(eventName) + " " + message);
    Commons::ShowDebugUI(automation ? Commons::GetAutomationUIType() : Commons::DebugUIType::Toast, message);
}

} // namespace Corvane::Ads::DebugMenu
