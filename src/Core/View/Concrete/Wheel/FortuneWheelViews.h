#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Concrete/ViewRefPair.h"
#include "Core/View/Interface/Wheel/IFortuneWheelButtonListener.h"
#include "Core/View/Interface/Wheel/IFortuneWheelButtonView.h"
#include "Core/View/Interface/Wheel/IFortuneWheelScrollListener.h"
#include "Core/View/Interface/Wheel/IFortuneWheelScrollView.h"
#include "Core/View/Interface/Wheel/WheelSpin.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Pointer.h"
#include "Platform/Tween/Tween.h"

#include <QPointer>
#include <QQuickItem>

#include <map>
#include <memory>
#include <vector>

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

/// The ad-paid wheel's skin.
class FreeWheelView final : public BaseWheelView
{
public:
    explicit FreeWheelView(QQuickItem& face) : BaseWheelView(face, WheelType::Free) {}
};

/// The bought wheel's skin, with its lightning while it spins.
class SuperWheelView final : public BaseWheelView
{
public:
    explicit SuperWheelView(QQuickItem& face) : BaseWheelView(face, WheelType::Super) {}
    void StartSpinning(int winningIndex) override;
    void ResetWheel() override;

protected:
    void OnRewardReady() override;
    void BeforeFill() override;

private:
    void ShrinkLightning();
    Platform::TweenHandle _front, _back;
};

/// A card of the wheel screen (FortuneWheelCard.qml) that shows the free or the super wheel by the kind it fills.
class FortuneWheelView final
{
public:
    FortuneWheelView(Platform::Node& node, QQuickItem& card);

    void FillView(const std::map<std::int32_t, WheelSlotData>& slots, WheelType type, const std::string& buttonTitle,
                  std::int32_t segment, const std::string& langCode, bool isDouble, WheelPurchaseAction onPurchase);
    void FillClaimableView(const std::map<std::int32_t, WheelSlotData>& slots, const ClaimableWheel& claimable,
                           const std::string& langCode, WheelClaimAction onClaim, WheelSpinAction onSpin, bool isDouble,
                           std::function<void()> onTickAudio);

    BaseWheelView* Active() const { return _active; }
    QQuickItem* Card() const { return _card; }

private:
    BaseWheelView* Activate(WheelType type);

    QPointer<QQuickItem> _card;
    BaseWheelView* _free = nullptr;
    BaseWheelView* _super = nullptr;
    BaseWheelView* _active = nullptr;
};

/// The wheel screen (FortuneWheel.qml). Fields: `closeButton`, `scrollParent` (its `contentX` brings a card to the
/// middle), `card0`... up to `cardCount`, `claimParent` and `nextPrevButtonHolder`. A drag moves the list and it
/// snaps to the nearest wheel; the wheels shrink with their distance from the middle.
class FortuneWheelScrollView final : public MonoView,
                                     public IFortuneWheelScrollView,
                                     public Platform::IBeginDragHandler,
                                     public Platform::IDragHandler,
                                     public Platform::IEndDragHandler
{
public:
    static constexpr double TransitionAnimTime = 1.5;
    static constexpr TimeSpan Settle = TimeSpan::FromSeconds(0.6);
    static constexpr TimeSpan Snap = TimeSpan::FromSeconds(0.3);
    static constexpr double Height = 600;

    void SetListener(Handle<IFortuneWheelScrollListener> listener) override { _listener = std::move(listener); }
    int FillAvailableWheels(const std::vector<WheelPtr>& wheels, const std::vector<ProductItem>& wheelProducts,
                            int initialIndex, PriceType priceType, const std::string& langCode,
                            WheelPurchaseAction onPurchase) override;
    void FillClaimableWheel(const ClaimableWheel& claimableWheel, const Wheel& wheelData, const std::string& langCode,
                            bool isDouble, WheelClaimAction onClaim, WheelSpinAction onSpin,
                            std::function<void()> onTickAudio) override;

    void OnBeginDrag(const Platform::PointerEvent& event) override;
    void OnDrag(const Platform::PointerEvent& event) override;
    void OnEndDrag(const Platform::PointerEvent& event) override;

    /// The card filled for list item `index`, or null.
    FortuneWheelView* Item(std::size_t index) const;
    FortuneWheelView* ClaimWheel() const { return _claim.get(); }
    int FocusedIndex() const { return _focusedIndex; }
    /// Brings the wheel at `index` to the middle, smoothly.
    void ScrollToIndex(int index, TimeSpan duration);

    /// The button title of a wheel as the list shows it.
    static std::string ButtonTitle(const Wheel& wheel, const std::vector<ProductItem>& products, PriceType priceType);

protected:
    void Awake() override;

private:
    double ContentX() const;
    void SetContentX(double x);
    /// Where the single wheel stands when it is in front.
    double ClaimHomeX() const;
    void OnScrolled();
    int NearestIndex() const;
    void OnFocusedItemChanged(int index);

    Handle<IFortuneWheelScrollListener> _listener;
    std::vector<std::unique_ptr<FortuneWheelView>> _cards;
    std::unique_ptr<FortuneWheelView> _claim;
    std::size_t _filled = 0;
    int _focusedIndex = -1;
    int _dragStartIndex = -1;
    int _dragEndIndex = -1;
    bool _dragging = false;
    float _lastDragX = 0;
    Platform::TweenHandle _scrollTween, _settle, _listSlide, _claimSlide;
};

/// The main screen's wheel button (FortuneWheelButton.qml). Fields: `freeWheel`, `superWheel`, `timeText` and the
/// titles `freeWheelTitle`, `freeWheelTitle2`, `superWheelTitle`, `superWheelTitle2`.
class FortuneWheelButtonView final : public MonoView, public IFortuneWheelButtonView
{
public:
    void ShowFreeWheelButton() override;
    void HideWheelButtons() override;
    void ShowSuperWheelButton(std::int64_t remainingTime, bool isIndefinite) override;
    void SetListener(Handle<IFortuneWheelButtonListener> listener) override { _listener = std::move(listener); }
    void UpdateLanguage(const std::string& langCode) override;

    std::string TimeText() const;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Platform::Routine Countdown(std::int64_t remaining);

    Handle<IFortuneWheelButtonListener> _listener;
    Platform::RoutineHandle _countdown;
};

/// The wheel screens' views with their looks.
std::vector<ViewRefPair> FortuneWheelViews();

} // namespace Quadrel::Core
