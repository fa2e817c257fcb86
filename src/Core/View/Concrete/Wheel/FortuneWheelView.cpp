/*
 * Wraps one card that may carry a free and a super skin and passes each fill to the skin of the
 * wanted type. Both fills go through Activate, which switches the skins and returns the one to
 * fill, or null if the card lacks it. In that case nothing is filled and the other skin is hidden.
 */
#include "Core/View/Concrete/Wheel/FortuneWheelView.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Wheel/FreeWheelView.h"
#include "Core/View/Concrete/Wheel/SuperWheelView.h"
#include "Core/View/Interface/Vip/IVipCenterView.h"
#include "Engine/Buttons/UiButton.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/DateTime.h"
#include "Runtime/Format.h"

#include <QQuickItem>

namespace Quadrel::Core {

namespace {

QQuickItem* PartOf(const QQuickItem* item, const char* name)
{
    // Gives null as well when the property is missing or holds something other than an item.
    return item ? qvariant_cast<QQuickItem*>(item->property(name)) : nullptr;
}

} // namespace

// A card with both skins

FortuneWheelView::FortuneWheelView(Platform::Node& node, QQuickItem& card) : _card(&card)
{
    // A skin is made only if the card has its part, so either pointer can stay null.
    if (QQuickItem* free = PartOf(&card, "freeWheel"))
        _free = &node.Add<FreeWheelView>(*free);
    if (QQuickItem* super = PartOf(&card, "superWheel"))
        _super = &node.Add<SuperWheelView>(*super);
}

BaseWheelView* FortuneWheelView::Activate(WheelType type)
{
    _active = type == WheelType::Free ? _free : _super;
    // Both skins are set at each fill, so a card used again for the other type does not show two
    // wheels.
    if (_free)
        _free->SetActive(_active == _free);
    if (_super)
        _super->SetActive(_active == _super);
    return _active;
}

void FortuneWheelView::FillView(const std::map<std::int32_t, WheelSlotData>& slots, WheelType type,
                                const std::string& buttonTitle, std::int32_t segment, const std::string& langCode,
                                bool isDouble, WheelPurchaseAction onPurchase)
{
    if (BaseWheelView* wheel = Activate(type))
        wheel->FillView(slots, buttonTitle, segment, langCode, isDouble, std::move(onPurchase));
}

void FortuneWheelView::FillClaimableView(const std::map<std::int32_t, WheelSlotData>& slots,
                                         const ClaimableWheel& claimable, const std::string& langCode,
                                         WheelClaimAction onClaim, WheelSpinAction onSpin, bool isDouble,
                                         std::function<void()> onTickAudio)
{
    // The skin takes the spin action before the claim action, the reverse of this method's
    // parameters.
    if (BaseWheelView* wheel = Activate(claimable.Type))
        wheel->FillClaimableView(slots, claimable, langCode, isDouble, std::move(onSpin), std::move(onClaim),
                                 std::move(onTickAudio));
}

} // namespace Quadrel::Core
