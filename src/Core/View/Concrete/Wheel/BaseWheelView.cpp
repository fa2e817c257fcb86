/*
 * Runs one prize wheel as a state machine around its middle button. `FillView` offers a purchase,
 * while `FillClaimableView` offers a spin whose winning slot is already known. A press on the
 * latter runs a two-phase tween that turns disc, pointer and lamps together, and its end moves the
 * wheel to `Claim` and starts the celebration. The idle and celebration effects are endless
 * routines, so they must be stopped before the wheel is filled again. QML parts are looked up by
 * name at each use, and an absent part is skipped.
 */
#include "Core/View/Concrete/Wheel/BaseWheelView.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Core/View/Interface/Vip/IVipCenterView.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/DateTime.h"
#include "Runtime/Format.h"

#include <QQuickItem>

#include <algorithm>
#include <cmath>

namespace Quadrel::Core {

namespace {

QQuickItem* PartOf(const QQuickItem* item, const char* name)
{
    // Null passes through, so lookups can be chained: a slot that does not exist yields no label,
    // and `SetItemText` then does nothing.
    return item ? qvariant_cast<QQuickItem*>(item->property(name)) : nullptr;
}

/// The item of a QML repeater at `index`.
QQuickItem* RepeatedItem(QQuickItem* repeater, int index)
{
    // Stays null when the call fails; `itemAt` itself gives null for an index outside the
    // repeater.
    QQuickItem* item = nullptr;
    if (repeater)
        QMetaObject::invokeMethod(repeater, "itemAt", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, index));
    return item;
}

void SetItemText(QQuickItem* label, std::string_view text)
{
    if (label)
        Platform::SetPlainText(*label, text);
}

// Only the exact code "tr" gives the Turkish title; any other code falls back to English. Every
// kind but `Free` takes the super title.
std::string WheelTitle(WheelType kind, const std::string& langCode)
{
    // The title is drawn in the screen's language, as its art would be.
    const bool turkish = langCode == "tr";
    if (kind == WheelType::Free)
        return turkish ? "BEDAVA ÇARK" : "FREE WHEEL";
    return turkish ? "SÜPER ÇARK" : "SUPER WHEEL";
}

} // namespace

// One wheel

BaseWheelView::BaseWheelView(QQuickItem& face, WheelType kind) : _kind(kind), _face(&face) {}

void BaseWheelView::Awake()
{
    if (QQuickItem* button = Part("spinButton")) {
        _button = &Engine::UiButton::Attach(GetNode(), *button);
        _button->AddOnClickListener(Weak(this, [this] { OnMiddleButtonClicked(); }));
    }
}

// Ends the spin and the loops and leaves the state at `None`, so the wheel must be filled again
// before its button does anything.
void BaseWheelView::OnDisable()
{
    ResetWheel();
}

// Changes only the visibility of the face; the state, the spin and the loops carry on.
void BaseWheelView::SetActive(bool active)
{
    if (_face)
        _face->setVisible(active);
}

// `_face` turns null once its item is destroyed, and from then on each part is null too.
QQuickItem* BaseWheelView::Part(const char* field) const
{
    return PartOf(_face, field);
}

QQuickItem* BaseWheelView::SlotItem(int index) const
{
    return RepeatedItem(Part("slotRepeater"), index);
}

QQuickItem* BaseWheelView::Lamp(int index) const
{
    return RepeatedItem(Part("lampRepeater"), index);
}

int BaseWheelView::LampCount() const
{
    const QQuickItem* lamps = Part("lampRepeater");
    return lamps ? lamps->property("count").toInt() : 0;
}

void BaseWheelView::SetButtonText(const std::string& text)
{
    // A price in tickets carries the ticket's picture in the game's markup.
    if (QQuickItem* label = Part("spinButtonText"))
        Platform::SetMarkup(*label, text);
}

std::string BaseWheelView::ButtonText() const
{
    const QQuickItem* label = Part("spinButtonText");
    return label ? label->property("text").toString().toStdString() : "";
}

std::string BaseWheelView::SlotText(int index) const
{
    const QQuickItem* label = PartOf(SlotItem(index), "rewardText");
    return label ? label->property("text").toString().toStdString() : "";
}

bool BaseWheelView::IsButtonPressable() const
{
    return _button && _button->IsInteractable();
}

double BaseWheelView::DiscAngle() const
{
    const QQuickItem* disc = Part("wheelCenter");
    return disc ? disc->rotation() : 0;
}

double BaseWheelView::PointerAngle() const
{
    const QQuickItem* pointer = Part("indicator");
    return pointer ? pointer->rotation() : 0;
}

// Has no effect before `Awake` has attached the button, or when the face has no `spinButton`.
void BaseWheelView::SetPressable(bool pressable)
{
    if (_button)
        _button->SetInteractable(pressable);
}

void BaseWheelView::FillSlots(const std::map<std::int32_t, WheelSlotData>& slots, bool isDouble)
{
    // Emptied first because the new map may not cover each slot, and an uncovered one would keep
    // the old prize.
    for (int i = 0; i < WheelSpin::SlotCount; ++i) {
        SetItemText(PartOf(SlotItem(i), "rewardText"), "");
        SetItemText(PartOf(SlotItem(i), "rewardIcon"), "");
    }
    // The place on the wheel comes from `slot.Index`, not from the map's key.
    for (const auto& [key, slot] : slots) {
        // The server's slot keys are outside data: a slot the layout has no place for is left out.
        if (slot.Index < 0 || slot.Index >= WheelSpin::SlotCount) {
            Logger::Warn("[BaseWheelView]::FillSlots no slot {0} on the wheel", slot.Index);
            continue;
        }
        QQuickItem* item = SlotItem(slot.Index);
        SetItemText(PartOf(item, "rewardText"), WheelSlotText(slot));
        if (QQuickItem* icon = PartOf(item, "rewardIcon"))
            Platform::SetMarkup(*icon, WheelSlotIcon(slot.Type));
    }
    if (QQuickItem* badge = Part("prizeMultiplierHolder"))
        badge->setVisible(isDouble);
}

void BaseWheelView::UpdateLanguage(const std::string& langCode)
{
    SetItemText(Part("wheelTitleImage"), WheelTitle(_kind, langCode));
}

void BaseWheelView::FillView(const std::map<std::int32_t, WheelSlotData>& slots, const std::string& buttonTitle,
                             std::int32_t segment, const std::string& langCode, bool isDouble,
                             WheelPurchaseAction onPurchase)
{
    // The hook runs before anything changes, so a subclass still finds the former state and
    // segment.
    BeforeFill();
    // Without this a second `WaitingLoop` would run beside the first, and both would animate the
    // same button and glow.
    StopLoops();
    _slots = slots;
    _isDoublePrized = isDouble;
    FillSlots(slots, isDouble);
    _waiting = StartRoutine(WaitingLoop());
    _state = WheelState::Purchase;
    _segment = segment;
    _onPurchase = std::move(onPurchase);
    SetPressable(true);
    UpdateLanguage(langCode);
    SetButtonText(buttonTitle);
}

void BaseWheelView::FillClaimableView(const std::map<std::int32_t, WheelSlotData>& slots,
                                      const ClaimableWheel& claimable, const std::string& langCode, bool isDouble,
                                      WheelSpinAction onSpin, WheelClaimAction onClaim,
                                      std::function<void()> onTickAudio)
{
    _slots = slots;
    // Must come before the lines below: it clears the button's text and sets the state to `None`,
    // which would undo them if it ran later.
    ResetWheel();
    _isDoublePrized = isDouble;
    FillSlots(slots, isDouble);
    _claimablePrizeAmount = 0;
    _winningSlotShown = false;
    // Looks up the prize of the winning slot. If no slot has that index the amount stays 0; if the
    // index lies off the wheel the amount is kept but `_winningSlotShown` stays false, so nothing
    // counts up later.
    for (const auto& [key, slot] : slots)
        if (slot.Index == claimable.WinningIndex) {
            _claimablePrizeAmount = slot.PrizeAmount;
            _winningSlotShown = slot.Index >= 0 && slot.Index < WheelSpin::SlotCount;
            break;
        }
    _waiting = StartRoutine(WaitingLoop());
    _state = WheelState::SpinAvailable;
    _claimable = claimable;
    _onSpin = std::move(onSpin);
    _onClaim = std::move(onClaim);
    _onTickAudio = std::move(onTickAudio);
    SetPressable(true);
    SetButtonText(Util::Localized("fortune_wheel_spin"));
    UpdateLanguage(langCode);
}

void BaseWheelView::OnMiddleButtonClicked()
{
    // Holds the view for the whole call, since a callback may release the last other reference to
    // it while its members are still needed.
    const auto pin = Self(this);
    switch (_state) {
    case WheelState::Claim:
        if (_onClaim && _claimable)
            _onClaim(_claimable->Id, _isDoublePrized);
        return;
    case WheelState::SpinAvailable:
        if (!_claimable)
            return;
        if (_onSpin)
            _onSpin(_claimable->Type, _claimable->Segment);
        StartSpinning(_claimable->WinningIndex);
        return;
    case WheelState::Purchase: OnPurchasePressed(); return;
    // While spinning, or with nothing filled in, a press is ignored.
    default: return;
    }
}

void BaseWheelView::OnPurchasePressed()
{
    if (_onPurchase)
        _onPurchase(_kind, _segment);
}

// The winner is fixed before the disc moves: the final angle is computed from `winningIndex`, and
// the animation merely leads there. The waiting effects end first, and the button stays blank and
// unpressable until the reward is ready.
void BaseWheelView::StartSpinning(int winningIndex)
{
    StopRoutine(_waiting);
    _state = WheelState::Spinning;
    SetButtonText("");
    SetPressable(false);
    const double finalAngle = WheelSpin::FinalAngle(winningIndex);
    _tickedAngle.reset();
    // A spin still running would go on setting the same disc and could call `OnRewardReady` a
    // second time.
    if (_spin)
        _spin->Kill();
    auto spin = Platform::Tweens::NewSequence(this);
    auto first = Platform::Tweens::Value(this, 0.0f, static_cast<float>(WheelSpin::FirstPhaseDegrees),
                                         WheelSpin::FirstPhase.TotalSeconds(),
                                         [this, finalAngle](float angle) { OnSpinUpdate(angle, false, finalAngle); });
    // The first phase gathers speed and the second slows down, starting at the angle where the
    // first ends, so the disc does not jump between them.
    first->SetEase(Platform::Ease::InSine);
    auto second = Platform::Tweens::Value(this, static_cast<float>(WheelSpin::FirstPhaseDegrees),
                                          static_cast<float>(finalAngle), WheelSpin::SecondPhase.TotalSeconds(),
                                          [this, finalAngle](float angle) { OnSpinUpdate(angle, true, finalAngle); });
    second->SetEase(Platform::Ease::OutCubic);
    // The callback comes last in the sequence, so the prize is announced only after the disc has
    // reached its final angle. A killed spin does not get there.
    spin->Append(*first).Append(*second).AppendCallback([this] { OnRewardReady(); });
    _spin = spin;
}

void BaseWheelView::OnSpinUpdate(double angle, bool secondPhase, double finalAngle)
{
    if (QQuickItem* disc = Part("wheelCenter"))
        disc->setRotation(angle);
    // The angle travelled within the current slot, from which the pointer's deflection follows; it
    // starts again at 0 with each slot.
    const double c = std::fmod(angle, WheelSpin::SlotDegrees);
    double pointer = 0;
    if (!secondPhase) {
        // The pointer stays straight for the first 10 degrees. After that, each update in the tick
        // band plays a tick in this phase.
        if (angle >= 10) {
            pointer = WheelSpin::PointerAngle(c);
            if (WheelSpin::IsTickBand(pointer) && _onTickAudio)
                _onTickAudio();
        }
    } else if (angle <= finalAngle - WheelSpin::StraightPointerDegrees) {
        pointer = WheelSpin::PointerAngle(c);
        if (WheelSpin::IsTickBand(pointer)) {
            // One tick on entering the band.
            if (!_tickedAngle && _onTickAudio)
                _onTickAudio();
            // Only the presence of a value matters: it marks that this pass through the band has
            // ticked. Leaving the band clears it, so the next pass ticks again.
            _tickedAngle = static_cast<int>(pointer);
        } else {
            _tickedAngle.reset();
        }
    }
    const auto [lamp, lit] = WheelSpin::LampAt(angle, LampCount());
    if (QQuickItem* item = Lamp(lamp))
        item->setProperty("lit", lit);
    if (QQuickItem* indicator = Part("indicator"))
        indicator->setRotation(pointer);
}

void BaseWheelView::OnRewardReady()
{
    // The state is set before the routine starts, but the button becomes pressable only when
    // `RewardReadyLoop` allows it, which is later for a doubled prize.
    _state = WheelState::Claim;
    _rewardReady = StartRoutine(RewardReadyLoop());
    _lampLoop = StartRoutine(LampLoop());
}

Platform::Routine BaseWheelView::LampLoop()
{
    for (bool odd = true;; odd = !odd) {
        // Lights the odd lamps on the first pass and the even ones on the next: with `odd` true,
        // lamps 1, 3 and 5 are lit and 0, 2 and 4 are dark. The passes swap every 0.3 seconds
        // until `StopLoops`.
        for (int i = 0; i < LampCount(); ++i)
            if (QQuickItem* lamp = Lamp(i))
                lamp->setProperty("lit", (i % 2 == 1) == odd);
        co_await Platform::Wait::Seconds{LampBlink.TotalSeconds()};
    }
}

void BaseWheelView::Fade(const char* field, float to, TimeSpan duration)
{
    QQuickItem* item = Part(field);
    if (!item)
        return;
    // The tween may outlive the item, so it holds a pointer that turns null with it. Starting from
    // the present opacity avoids a jump when an earlier fade was cut short.
    const QPointer<QQuickItem> target(item);
    Platform::Tweens::Value(this, static_cast<float>(item->opacity()), to, duration.TotalSeconds(),
                            [target](float value) {
                                if (target)
                                    target->setOpacity(value);
                            });
}

Platform::Routine BaseWheelView::WaitingLoop()
{
    // One round lasts two waits of 0.9 seconds. In the first the glow fades out in 0.3 while the
    // button grows to 1.1 in 0.3 and shrinks back in 0.6; in the second the glow returns.
    for (;;) {
        Fade("glowImage", 0, WaitingBase / 3);
        if (QQuickItem* button = Part("spinButton")) {
            const QPointer<QQuickItem> target(button);
            auto grow = Platform::Tweens::Value(this, 1.0f, 1.1f, WaitingBase.TotalSeconds() / 3, [target](float s) {
                if (target)
                    target->setScale(s);
            });
            grow->OnComplete([this, target] {
                Platform::Tweens::Value(this, 1.1f, 1.0f, WaitingBase.TotalSeconds() * 2 / 3, [target](float s) {
                    if (target)
                        target->setScale(s);
                });
            });
        }
        co_await Platform::Wait::Seconds{WaitingBase.TotalSeconds()};
        Fade("glowImage", 1, WaitingBase);
        co_await Platform::Wait::Seconds{WaitingBase.TotalSeconds()};
    }
}

Platform::Routine BaseWheelView::RewardReadyLoop()
{
    SetButtonText(Util::Localized("fortune_wheel_button_collect"));
    if (QQuickItem* mask = Part("maskGroup"))
        mask->setOpacity(1);
    TimeSpan time = Ready;
    // A plain prize can be collected at once. A doubled one first shrinks its badge for 1.2
    // seconds, then allows the press and counts up for another 1.2, so the player may collect
    // before the count ends.
    if (!_isDoublePrized) {
        SetPressable(true);
    } else {
        time = DoubleReady;
        if (QQuickItem* badge = Part("prizeMultiplierHolder")) {
            const QPointer<QQuickItem> target(badge);
            Platform::Tweens::Value(this, 1.0f, 0.0f, time.TotalSeconds(), [target](float s) {
                if (target)
                    target->setScale(s);
            });
        }
        co_await Platform::Wait::Seconds{time.TotalSeconds()};
        SetPressable(true);
        // The doubled prize counts up in its own slot; a winning slot the wheel does not show has none to count.
        if (_winningSlotShown && _claimable) {
            QQuickItem* label = PartOf(SlotItem(_claimable->WinningIndex), "rewardText");
            const QPointer<QQuickItem> target(label);
            const std::int64_t from = _claimablePrizeAmount;
            auto count = Platform::Tweens::Value(this, 0.0f, 1.0f, time.TotalSeconds(), [target, from](float t) {
                // Runs from the single prize to twice that: for 500, `t` = 0.5 shows 750 and `t` =
                // 1 shows 1000. Only the label changes; `_claimablePrizeAmount` keeps the single
                // prize.
                if (target)
                    Platform::SetPlainText(*target, Util::ChipFormat(from + static_cast<std::int64_t>(from * t)));
            });
            count->SetEase(Platform::Ease::InSine);
        }
        co_await Platform::Wait::Seconds{time.TotalSeconds()};
    }
    // Pulses until `StopLoops`. A round takes twice `time`: 1 second for a plain prize and 2.4 for
    // a doubled one.
    for (;;) {
        Fade("glowImage", 0, time);
        if (QQuickItem* shine = Part("activeCellShine"))
            shine->setProperty("shineY", 200);
        co_await Platform::Wait::Seconds{time.TotalSeconds()};
        Fade("glowImage", 1, time);
        if (QQuickItem* shine = Part("activeCellShine"))
            shine->setProperty("shineY", -50);
        co_await Platform::Wait::Seconds{time.TotalSeconds()};
    }
}

void BaseWheelView::StopLoops()
{
    StopRoutine(_waiting);
    StopRoutine(_rewardReady);
    StopRoutine(_lampLoop);
}

// Brings the face back to rest. The spin is killed first, as a further update would turn the disc
// and pointer away from 0 again.
void BaseWheelView::ResetWheel()
{
    _state = WheelState::None;
    if (_spin)
        _spin->Kill();
    StopLoops();
    if (QQuickItem* mask = Part("maskGroup"))
        mask->setOpacity(0);
    SetButtonText("");
    if (QQuickItem* disc = Part("wheelCenter"))
        disc->setRotation(0);
    if (QQuickItem* indicator = Part("indicator"))
        indicator->setRotation(0);
    // Undoes the shrinking of a doubled prize, which leaves the badge at scale 0; without this it
    // would stay unseen on the next double wheel even when made visible.
    if (QQuickItem* badge = Part("prizeMultiplierHolder"))
        badge->setScale(1);
}

} // namespace Quadrel::Core
