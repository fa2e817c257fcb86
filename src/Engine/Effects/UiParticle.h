#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Vector2.h"
#include "Runtime/Event.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

namespace Quadrel::Engine {

/// One particle: an item that drifts and spins from its emission point until it has travelled its distance.
/// Positions are in canvas units about the emitter's centre, y up.
class UiParticle
{
public:
    explicit UiParticle(QQuickItem& item) : _item(&item) {}

    /// Moves it by `seconds` along its path; true when its travel is over.
    bool Advance(float seconds);
    /// Moves it `distance` along its path; nothing for a particle that does not move.
    bool UpdateState(float distance);

    void SetInitialPosition(Platform::Vector2 position);
    void SetRotation(float degrees);
    void SetSize(float size);
    Platform::Vector2 Position() const { return _position; }
    Platform::Vector2 Velocity{};
    float AngularVelocity = 0;
    float Distance = 0;
    float Rotation() const { return _angle; }
    QQuickItem* Item() const { return _item; }

private:
    void Place();

    QPointer<QQuickItem> _item;
    Platform::Vector2 _position{};
    Platform::Vector2 _initialPosition{};
    float _angle = 0;
};

} // namespace Quadrel::Engine
