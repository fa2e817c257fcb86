#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Concrete/ViewRefPair.h"
#include "Core/View/Interface/Wheel/IFortuneWheelButtonListener.h"
#include "Core/View/Interface/Wheel/IFortuneWheelButtonView.h"
#include "Core/View/Interface/Wheel/IFortuneWheelScrollListener.h"
#include "Core/View/Interface/Wheel/IFortuneWheelScrollView.h"
#include "Core/View/Interface/Wheel/WheelSpin.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/PointerEvent.h"
#include "Platform/Tween/Tween.h"

#include <QPointer>
#include <QQuickItem>

#include <map>

namespace Quadrel::Engine {
class UiButton;
}

namespace Quadrel::Core {

/// One wheel on its QML item (WheelFace.qml): fills its slots, waits for its middle button, spins to the slot the
/// server chose and celebrates the prize. Fields: `wheelCenter`, `slotRepeater` (items with `rewardText` and
/// `rewardIcon`), `lampRepeater` (items with `lit`), `spinButton`, `spinButtonText`, `glowImage`, `maskGroup`,
/// `activeCellShine` (its `shineY`), `indicator`, `wheelTitleImage`, `prizeMultiplierHolder`.
class BaseWheelView : public Platform::Component
{
public:
    static constexpr TimeSpan WaitingBase = TimeSpan::FromSeconds(0.9);
    static constexpr TimeSpan LampBlink = TimeSpan::FromSeconds(0.3);
    static constexpr TimeSpan Ready = TimeSpan::FromSeconds(0.5);
    static constexpr TimeSpan DoubleReady = TimeSpan::FromSeconds(1.2);

    BaseWheelView(QQuickItem& face, WheelType kind);

    void FillView(const std::map<std::int32_t, WheelSlotData>& slots, const std::string& buttonTitle,
                  std::int32_t segment, const std::string& langCode, bool isDouble, WheelPurchaseAction onPurchase);
    void FillClaimableView(const std::map<std::int32_t, WheelSlotData>& slots, const ClaimableWheel& claimable,
                           const std::string& langCode, bool isDouble, WheelSpinAction onSpin, WheelClaimAction onClaim,
                           std::function<void()> onTickAudio);
    virtual void StartSpinning(int winningIndex);
    void OnMiddleButtonClicked();
    virtual void ResetWheel();

    WheelState State() const { return _state; }
    std::int32_t Segment() const { return _segment; }
    bool IsButtonPressable() const;
    double DiscAngle() const;
    double PointerAngle() const;
    /// The text shown in the slot at `index`, as the player reads it.
    std::string SlotText(int index) const;
    std::string ButtonText() const;
    std::int64_t ClaimablePrizeAmount() const { return _claimablePrizeAmount; }
    QQuickItem* Face() const { return _face; }
    void SetActive(bool active);

protected:
    void Awake() override;
    void OnDisable() override;

    virtual void OnRewardReady();
    virtual void OnPurchasePressed();
    virtual void BeforeFill() {}

    QQuickItem* Part(const char* field) const;
    void SetButtonText(const std::string& text);

    WheelType _kind;
    WheelPurchaseAction _onPurchase;

private:
    QQuickItem* SlotItem(int index) const;
    QQuickItem* Lamp(int index) const;
    int LampCount() const;
    void FillSlots(const std::map<std::int32_t, WheelSlotData>& slots, bool isDouble);
    void UpdateLanguage(const std::string& langCode);
    void OnSpinUpdate(double angle, bool secondPhase, double finalAngle);
    void StopLoops();
    Platform::Routine WaitingLoop();
    Platform::Routine LampLoop();
    Platform::Routine RewardReadyLoop();
    void Fade(const char* field, float to, TimeSpan duration);
    void SetPressable(bool pressable);

    QPointer<QQuickItem> _face;
    Engine::UiButton* _button = nullptr;
    WheelState _state = WheelState::None;
    std::int32_t _segment = 0;
    std::map<std::int32_t, WheelSlotData> _slots;
    bool _isDoublePrized = false;
    std::optional<ClaimableWheel> _claimable;
    std::int64_t _claimablePrizeAmount = 0;
    /// A shown slot holds the winning index, so the doubled prize can count up in it.
    bool _winningSlotShown = false;
    WheelSpinAction _onSpin;
    WheelClaimAction _onClaim;
    std::function<void()> _onTickAudio;
    Platform::RoutineHandle _waiting, _rewardReady, _lampLoop;
    Platform::TweenHandle _spin;
    std::optional<int> _tickedAngle;
};

} // namespace Quadrel::Core
