#pragma once

#include "Engine/Effects/UiParticle.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Vector2.h"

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
