#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Geometry.h"
#include "Runtime/Event.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

#include <memory>
#include <vector>

namespace Quadrel::Engine {

/// A range to draw from, both ends included.
struct MinMax
{
    float Min = 1;
    float Max = 1;
};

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

/// An emitter of decorative particles made from QML prototypes. Particles are made once and sent back into the
/// emitter's rectangle whenever their travel is over; bigger ones move faster.
class UiParticles final : public Platform::Component
{
public:
    /// The particles are made inside `area`, whose centre is the emitter's.
    UiParticles(QQuickItem& area, std::vector<std::shared_ptr<QQmlComponent>> prototypes);

    float DistanceToTravel = 5;
    int ParticleCount = 100;
    Platform::Vector2 EmitterSize{};
    Platform::Vector2 MinLinearVelocity{1, 1};
    Platform::Vector2 MaxLinearVelocity{1, 1};
    MinMax MinMaxAngularVelocity;
    MinMax MinMaxSize;
    MinMax MinMaxInitialRotation;

    const std::vector<UiParticle>& Particles() const { return _particles; }
    /// The speed of a particle of `size`: from the slowest at the smallest size to the fastest at the largest.
    Platform::Vector2 GetVelocity(float size) const;

protected:
    void Awake() override;
    void Update() override;
    std::optional<double> UpdateDueIn() const override;
    void OnDestroy() override;

private:
    void SetParticleParameters(UiParticle& particle) const;

    QPointer<QQuickItem> _area;
    std::vector<std::shared_ptr<QQmlComponent>> _prototypes;
    std::vector<UiParticle> _particles;
};

} // namespace Quadrel::Engine
