/*
 * Keeps position and angle in y-up, centre-based units, and has Place convert them to Qt's item
 * coordinates after each change.
 */
#include "Engine/Effects/UiParticle.h"

#include <QQmlContext>
#include <QQmlEngine>

namespace Quadrel::Engine {
bool UiParticle::Advance(float seconds)
{
    _position = _position + Velocity * seconds;
    _angle += AngularVelocity * seconds;
    Place();
    // Measured straight from the starting point, not summed along the path.
    return (_position - _initialPosition).Length() >= Distance;
}

bool UiParticle::UpdateState(float distance)
{
    const float speed = Velocity.Length();
    // A particle that does not move has no path to be spread along.
    if (speed <= 0)
        return false;
    // At speed 50, a distance of 100 is 2 seconds of travel, spin included.
    return Advance(distance / speed);
}

void UiParticle::SetInitialPosition(Platform::Vector2 position)
{
    _initialPosition = _position = position;
    Place();
}

void UiParticle::SetRotation(float degrees)
{
    _angle = degrees;
    Place();
}

void UiParticle::SetSize(float size)
{
    if (_item)
        _item->setScale(size);
}

void UiParticle::Place()
{
    QQuickItem* item = _item;
    if (!item || !item->parentItem())
        return;
    const QQuickItem& area = *item->parentItem();
    // In a 200 by 100 area, a 20 by 20 item at (30, 10) lands at x 120, y 30.
    item->setPosition(
        {area.width() / 2 + _position.X - item->width() / 2, area.height() / 2 - _position.Y - item->height() / 2});
    item->setRotation(-_angle); // Qt turns clockwise
}

} // namespace Quadrel::Engine
