/*
 * Declares a card that holds up to two wheel skins and shows one at a time. The skins are created
 * once, in the constructor, and a fill then picks between them by wheel type, so one card can
 * serve different wheels over time.
 */
#pragma once

#include "Core/View/Concrete/MonoView.h"
#include "Core/View/Concrete/ViewRefPair.h"
#include "Core/View/Concrete/Wheel/BaseWheelView.h"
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

namespace Quadrel::Core {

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

    // Becomes null when the item is destroyed, so callers of Card have to check it.
    QPointer<QQuickItem> _card;
    // The skins are components added to the node; this class does not delete them.
    BaseWheelView* _free = nullptr;
    BaseWheelView* _super = nullptr;
    // Null before the first fill, and after a fill whose type has no skin on this card.
    BaseWheelView* _active = nullptr;
};

} // namespace Quadrel::Core
