#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Concrete/ViewRefPair.h"
#include "Core/View/Concrete/Wheel/FortuneWheelView.h"
#include "Core/View/Interface/Wheel/IFortuneWheelButtonListener.h"
#include "Core/View/Interface/Wheel/IFortuneWheelButtonView.h"
#include "Core/View/Interface/Wheel/IFortuneWheelScrollListener.h"
#include "Core/View/Interface/Wheel/IFortuneWheelScrollView.h"
#include "Core/View/Interface/Wheel/WheelSpin.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/IBeginDragHandler.h"
#include "Platform/Scene/IDragHandler.h"
#include "Platform/Scene/IEndDragHandler.h"
#include "Platform/Scene/PointerEvent.h"
#include "Platform/Tween/Tween.h"
#include "Runtime/Handle.h"

#include <memory>
#include <vector>

namespace Quadrel::Core {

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
    /// Ends the slides between the list and the single wheel where they stand, their ends not run.
    void StopSlides();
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

} // namespace Quadrel::Core
