/*
 * Mirrors a player's gift into the seat's QML item through its properties giftSource, giftShown
 * and giftOpacity, and works out where the button stands in world units. Whether the gift is
 * active is kept only in giftShown, so IsActive reads back what SetGiftIcon wrote and is false
 * once the item is gone.
 */
#include "Core/View/Concrete/Game/Seat/GiftButtonView.h"

#include "Core/Controller/Concrete/Game/Chat/BubbleText.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Utils/Constants.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Animations/GameProfileGainLoseAnimation.h"
#include "Core/View/Concrete/Game/Table/CompletesOnExit.h"
#include "Engine/Buttons/UiButton.h"
#include "Engine/Images/RemoteImage.h"
#include "Platform/Quick/Text.h"
#include "Platform/Quick/Views.h"
#include "Platform/Quick/Visual.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/MainLoop.h"

namespace Quadrel::Core {

using namespace Platform;

void GiftButtonView::SetGiftIcon(const std::optional<Sprite>& sprite, bool isActive)
{
    // Stored before the item is checked, so Shown() is right even without an item.
    _shown = sprite;
    if (!_seat)
        return;
    // A fade still running would overwrite the full opacity set next.
    Platform::Tweens::Kill(*this);
    _seat->setProperty("giftOpacity", 1.0);
    _seat->setProperty("giftShown", isActive);
    // Without a gift the button shows its own picture.
    _seat->setProperty("giftSource", QString::fromStdString(sprite ? sprite->Reference : std::string()));
}

bool GiftButtonView::IsActive() const
{
    return _seat && _seat->property("giftShown").toBool();
}

Vector3 GiftButtonView::ParentPosition() const
{
    const auto node = _node.Lock();
    return node ? node->Position() : Vector3{};
}

Vector3 GiftButtonView::Position() const
{
    // The seat's item is centred on its node, at 100 pixels to a world unit with y upwards.
    Vector3 position = ParentPosition();
    QQuickItem* gift = _seat ? _seat->property("giftButton").value<QQuickItem*>() : nullptr;
    if (!gift)
        return position;
    // With a seat of 200 by 100 and the gift's centre at (150, 40), X grows by 0.5 and Y by 0.1,
    // since 40 lies above the middle.
    const QPointF centre = gift->mapToItem(_seat, QPointF(gift->width() / 2, gift->height() / 2));
    position.X += static_cast<float>((centre.x() - _seat->width() / 2) / Platform::Visual::PixelsPerUnit);
    position.Y -= static_cast<float>((centre.y() - _seat->height() / 2) / Platform::Visual::PixelsPerUnit);
    return position;
}

void GiftButtonView::FadeOut(TimeSpan duration)
{
    Platform::Tweens::Kill(*this);
    // The fade holds its own QPointer, so steps after the item's end do nothing. It changes the
    // opacity alone: IsActive stays as it was.
    Platform::Tweens::Value(this, 1, 0, duration.TotalSeconds(), [seat = _seat](float opacity) {
        if (seat)
            seat->setProperty("giftOpacity", opacity);
    });
}

} // namespace Quadrel::Core
