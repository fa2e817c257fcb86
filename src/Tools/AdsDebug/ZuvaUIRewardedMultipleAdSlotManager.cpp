/*
 * Runs several rewarded slots side by side, with one row of buttons for each. SetSlotName writes
 * the slot names into the row labels, and from then on the label is what ties a row to its ad:
 * button handlers read the slot from it, and load and display events search the labels to find
 * their row. A press puts the row's buttons in an interim state, and the manager's later events
 * move it on. The reward texts are not kept per row; the whole panel shares one reward and one
 * label.
 */
#include "Tools/AdsDebug/ZuvaUIRewardedMultipleAdSlotManager.h"

#include "Packages/CorvaneAds/Formats/Credit.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Packages/CorvaneAds/Native/NativeInterface.h"
#include "Platform/Net/Http.h"
#include "Runtime/Format.h"
#include "Runtime/Strings.h"
#include "Tools/AdsDebug/Commons.h"
#include "Tools/AdsDebug/FullScreenPanel.h"

#include <QQuickImageProvider>

namespace Corvane::Ads::DebugMenu {

namespace {

constexpr std::string_view MultipleTag = "ZuvaUIRewardedMultipleAdSlotManager";

} // namespace

using Runtime::Format;

ZuvaUIRewardedMultipleAdSlotManager::ZuvaUIRewardedMultipleAdSlotManager(QQuickItem* looks) : SlotPanel(looks)
{
    // Ads are created per row through CreateRewardAd; the panel-wide Create() has an empty body.
    AutoCreate = false;
    // Without an item, or when "adSlots" is not a list, there are no rows and the loops over
    // Rows() do nothing. An entry that is not a QQuickItem becomes a null pointer but still takes
    // a row, so row numbers keep following the list.
    if (looks)
        for (const QVariant& row : looks->property("adSlots").toList())
            _rows.emplace_back(row.value<QQuickItem*>());
}

void ZuvaUIRewardedMultipleAdSlotManager::Awake()
{
    for (int index = 0; index < Rows(); ++index) {
        const PanelLooks& row = Row(index);
        // The stored handler copies operation and index, because the loop variables and bind
        // itself are gone when a button is pressed. Each row therefore calls the operation with
        // its own number.
        const auto bind = [&](const char* button, void (ZuvaUIRewardedMultipleAdSlotManager::*operation)(int)) {
            row.OnPressed(button, Runtime::Weak(this, [this, operation, index] { (this->*operation)(index); }));
        };
        bind("createButton", &ZuvaUIRewardedMultipleAdSlotManager::CreateRewardAd);
        bind("precacheButton", &ZuvaUIRewardedMultipleAdSlotManager::PrecacheRewardAd);
        bind("showButton", &ZuvaUIRewardedMultipleAdSlotManager::ShowRewardedAd);
        bind("disposeButton", &ZuvaUIRewardedMultipleAdSlotManager::DisposeRewardedAd);
        row.OnPressed("dismissHudButton", Runtime::Weak(this, [this, index] {
                          // Looks the row up again by index, since the row reference above belongs
                          // to the finished loop pass.
                          const PanelLooks& hud = Row(index);
                          hud.SetShown("brandedHud", false);
                          hud.SetInteractable("dismissHudButton", false);
                      }));
    }
}

void ZuvaUIRewardedMultipleAdSlotManager::Start()
{
    _looks.SetText("rewardLabel", "Reward: None");
}

void ZuvaUIRewardedMultipleAdSlotManager::SetSlotName(OptionalText slotName)
{
    _slotName = std::move(slotName);
    // With three rows, "a,b" labels row 0 "a", row 1 "b" and row 2 with an empty text. With two
    // rows, "a,b,c" leaves "c" in SlotNames but on no row.
    SlotNames = Runtime::Split(_slotName.value_or(""), ',');
    // Rows beyond the names given stay empty, so that no row names a slot that was not asked for.
    for (int index = 0; index < Rows(); ++index)
        Row(index).SetText("adSlotLabel", index < static_cast<int>(SlotNames.size())
                                              ? SlotNames[static_cast<std::size_t>(index)]
                                              : std::string());
}

// The label is the source of the slot name, not SlotNames, so changing the label text changes
// which ad the row's buttons act on.
std::string ZuvaUIRewardedMultipleAdSlotManager::RowSlot(int index) const
{
    return Row(index).Text("adSlotLabel");
}

// Sets all four buttons at once: those named in usable are enabled and the others disabled. A
// caller must therefore list each button that is to stay enabled.
void ZuvaUIRewardedMultipleAdSlotManager::RowButtons(int index, std::initializer_list<const char*> usable) const
{
    const PanelLooks& row = Row(index);
    for (const char* button : {"createButton", "precacheButton", "showButton", "disposeButton"})
        row.SetInteractable(button, std::find_if(usable.begin(), usable.end(), [&](const char* name) {
                                        // Compares through string_view to match the characters;
                                        // comparing two const char* would compare addresses.
                                        return std::string_view(name) == button;
                                    }) != usable.end());
}

// Destroys the slot's ad before creating one, so that a repeated press starts again from a new ad.
// Precaching is the only step offered next.
void ZuvaUIRewardedMultipleAdSlotManager::CreateRewardAd(int index)
{
    const auto manager = Manager();
    if (index < 0 || index >= Rows() || !manager)
        return;
    manager->DestroyRewardedAd(RowSlot(index));
    manager->CreateRewardedAd(RowSlot(index));
    RowButtons(index, {"precacheButton"});
}

void ZuvaUIRewardedMultipleAdSlotManager::PrecacheRewardAd(int index)
{
    const auto manager = Manager();
    if (index < 0 || index >= Rows() || !manager)
        return;
    // Covers a precache for a slot that has no ad yet, so it does not depend on CreateRewardAd
    // having run.
    manager->CreateRewardedAdIfNotExists(RowSlot(index));
    manager->PrecacheRewardedAd(RowSlot(index));
    // Show stays disabled here; the load event enables it once the ad has arrived, and a failed
    // load enables precaching again.
    RowButtons(index, {"disposeButton"});
}

// Leaves only dispose enabled, so the same ad cannot be shown again from this row while the
// display event is awaited.
void ZuvaUIRewardedMultipleAdSlotManager::ShowRewardedAd(int index)
{
    const auto manager = Manager();
    if (index < 0 || index >= Rows() || !manager)
        return;
    manager->ShowRewardedAd(RowSlot(index), SurfaceName());
    RowButtons(index, {"disposeButton"});
}

// Unlike the other row operations, this one goes on without a manager: the destroy is skipped, but
// the row still returns to its starting state.
void ZuvaUIRewardedMultipleAdSlotManager::DisposeRewardedAd(int index)
{
    if (index < 0 || index >= Rows())
        return;
    CurrentReward.clear();
    CurrentRewardLabel.clear();
    if (const auto manager = Manager())
        manager->DestroyRewardedAd(RowSlot(index));
    const PanelLooks& row = Row(index);
    RowButtons(index, {"createButton"});
    // Undoes texts such as "Precache (Failed)" and "Show (Loaded)" that the load events put on the
    // buttons.
    row.SetText("precacheButton", "Precache");
    row.SetText("showButton", "Show");
    row.SetShown("brandedHud", false);
    row.SetInteractable("dismissHudButton", false);
    _looks.SetText("rewardLabel", "Reward: None");
}

// A linear search in which the first match wins: for "a,b,a", slot "a" gives 0 and row 2 is never
// returned. An absent slot gives -1, which callers must test before using Row(), whose at() throws
// on a bad index.
int ZuvaUIRewardedMultipleAdSlotManager::GetRewardedObjectIndex(const OptionalText& slot) const
{
    for (int index = 0; index < Rows(); ++index)
        if (slot && RowSlot(index) == *slot)
            return index;
    return -1;
}

// The event name goes to the log only; the toast shows the message alone.
void ZuvaUIRewardedMultipleAdSlotManager::Toast(std::string_view eventName, const std::string& message) const
{
    AdLogger::Info(std::string(MultipleTag) + ": " + std::string(eventName) + " " + message);
    Commons::ShowDebugUI(Commons::DebugUIType::Toast, message);
}

void ZuvaUIRewardedMultipleAdSlotManager::Subscribe(ZuvaManager& manager)
{
    using Args = const RewardedAdEventArgs&;
    // Sets the complete button state of a row, so that no text or enabled flag is left over from
    // an earlier event. An index of -1, meaning that no row carries the ad's slot, is ignored.
    const auto rowState = [this](int index, bool create, bool precache, const char* precacheText, bool show,
                                 const char* showText, bool dispose) {
        if (index < 0)
            return;
        const PanelLooks& row = Row(index);
        row.SetInteractable("createButton", create);
        row.SetInteractable("precacheButton", precache);
        row.SetText("precacheButton", precacheText);
        row.SetInteractable("showButton", show);
        row.SetText("showButton", showText);
        row.SetInteractable("disposeButton", dispose);
    };
    Listen(manager.OnRewardedAdLoaded, [this, rowState](RewardedAd& ad, Args) {
        if (!IsActiveAndEnabled())
            return;
        AdLogger::Info("QELUIRewardedManager: HandleAdLoaded");
        Commons::ShowDebugUI(Commons::DebugUIType::Toast, "Ad loaded.");
        const int index = GetRewardedObjectIndex(ad.SlotName());
        // Loading is what makes the row showable: only show and dispose are enabled, and the show
        // button reads "Show (Loaded)".
        rowState(index, false, false, "Precache", true, "Show (Loaded)", true);
        const auto manager = Manager();
        // Row() needs a valid index, so an ad without a row stops here, after its toast.
        if (index < 0 || !manager)
            return;
        // The HUD parts come from the ad's own row, so several rows can each show a HUD. As in the
        // single-slot panel, an icon without a url loads nothing.
        if (const auto icon = manager->GetRewardedAdBrandedHudIcon(ad.SlotName()); icon && icon->url)
            StartRoutine(LoadBrandedHud(
                *icon, {Row(index).Part("brandedHud"), {}, {}, Row(index).Part("dismissHudButton")}, false));
    });
    Listen(manager.OnRewardedAdFailedToLoad, [this, rowState](RewardedAd& ad, Args) {
        if (!IsActiveAndEnabled())
            return;
        AdLogger::Info("QELUIRewardedManager: HandleAdFailedToLoad");
        Commons::ShowDebugUI(Commons::DebugUIType::Toast, "Ad failed to load.");
        // Precaching is enabled again as a retry, and its button reads "Precache (Failed)" until
        // the row's next state change.
        rowState(GetRewardedObjectIndex(ad.SlotName()), false, true, "Precache (Failed)", false, "Show", true);
    });
    Listen(manager.OnRewardedAdDisplayed, [this, rowState](RewardedAd& ad, Args args) {
        if (!IsActiveAndEnabled())
            return;
        AdLogger::Info(Format("QELUIRewardedManager: OnAdDisplayed at surface: '{0}'", TextOr(args.SurfaceName)));
        Commons::ShowDebugUI(Commons::DebugUIType::Toast,
                             Format("Ad displayed. At surface: '{0}'", TextOr(args.SurfaceName)));
        // Once displayed, the ad can only be disposed of, and the "(Loaded)" mark disappears from
        // the show button.
        rowState(GetRewardedObjectIndex(ad.SlotName()), false, false, "Precache", false, "Show", true);
    });
    // From here to the dismissal, the handlers only log and toast; the row keeps the buttons that
    // the last press or event gave it.
    Listen(manager.OnRewardedAdClicked, [this](RewardedAd&, Args args) {
        if (IsActiveAndEnabled())
            Toast("HandleAdClicked", Format("Ad clicked. At surface: '{0}'", TextOr(args.SurfaceName)));
    });
    Listen(manager.OnRewardedAdFailedToDisplay, [this](RewardedAd&, Args args) {
        if (IsActiveAndEnabled())
            Toast("HandleAdFailedToDisplay",
                  Format("Ad failed to display. At surface:'{0}'", TextOr(args.SurfaceName)));
    });
    Listen(manager.OnRewardedAdFailedMemoryThreshold, [this](RewardedAd&, Args args) {
        if (IsActiveAndEnabled())
            Toast("HandleAdFailedMemoryThreshold", Format("Ad failed to display: low memory at '{0}' at surface '{1}' ",
                                                          TextOr(args.Stage), TextOr(args.SurfaceName)));
    });
    Listen(manager.OnRewardedAdDismissedWithResult, [this](RewardedAd&, Args args) {
        if (IsActiveAndEnabled())
            Toast("HandleAdDismissed",
                  args.DidReceiveCredit() ? "Ad dismissed with credit." : "Ad dismissed without credit.");
    });
    Listen(manager.OnCreditValidationSuccess, [this](const CreditSuccessEventArgs& args) {
        if (!IsActiveAndEnabled())
            return;
        // The newest credit replaces the previous one whichever slot earned it, because the panel
        // has a single reward label.
        const RewardTexts reward = RewardTexts::Of(args);
        CurrentReward = reward.Full;
        CurrentRewardLabel = reward.Short;
        AdLogger::Info("QELUIRewardedManager current reward: " + CurrentReward);
        _looks.SetText("rewardLabel", "Reward: " + CurrentRewardLabel);
    });
    Listen(manager.OnCreditValidationFailure, [this](const CreditFailureEventArgs& args) {
        if (!IsActiveAndEnabled())
            return;
        AdLogger::Info("QELUIRewardedManager HandleCreditValidationFailure() failed with error[" +
                       TextOr(args.ErrorCode) + "," + TextOr(args.ErrorMessage));
        // Code "12" with message "timeout" reads "12-timeout". Only the label changes, so
        // CurrentReward still holds the last successful credit.
        _looks.SetText("rewardLabel", TextOr(args.ErrorCode) + "-" + TextOr(args.ErrorMessage));
    });
}

} // namespace Corvane::Ads::DebugMenu
