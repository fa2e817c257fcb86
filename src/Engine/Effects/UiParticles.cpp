/*
 * Fills an item with copies of randomly chosen QML prototypes and keeps them moving. Awake creates
 * the items and gives each its first parameters; Update advances them and draws new parameters for
 * those that finish their travel, so no item is created after Awake. OnDestroy deletes the items,
 * which C++ owns.
 */
#include "Engine/Effects/UiParticles.h"

#include "Engine/Effects/UiParticle.h"
#include "Runtime/MainLoop.h"
#include "Runtime/Random.h"

#include <QQmlContext>
#include <QQmlEngine>

#include <cmath>

namespace Quadrel::Engine {
namespace {

float Draw(float lowest, float highest)
{
    return lowest + static_cast<float>(Runtime::Random::Value()) * (highest - lowest);
}

float Draw(MinMax range)
{
    return Draw(range.Min, range.Max);
}

} // namespace

UiParticles::UiParticles(QQuickItem& area, std::vector<std::shared_ptr<QQmlComponent>> prototypes) :
    _area(&area), _prototypes(std::move(prototypes))
{}

void UiParticles::Awake()
{
    if (!_area || _prototypes.empty())
        return;
    // A negative count would turn into a huge size in the cast, so it is raised to zero first.
    _particles.reserve(static_cast<std::size_t>(std::max(ParticleCount, 0)));
    for (int made = 0; made < ParticleCount; ++made) {
        const auto& prototype =
            _prototypes[static_cast<std::size_t>(Runtime::Random::Range(0, static_cast<int>(_prototypes.size())))];
        auto* item = qobject_cast<QQuickItem*>(prototype->create(qmlContext(_area.data())));
        if (!item)
            continue;
        // Keeps the QML garbage collector off the item, which OnDestroy deletes.
        QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
        item->setParentItem(_area);
        item->setVisible(true);
        _particles.emplace_back(*item);
        SetParticleParameters(_particles.back());
    }
    for (UiParticle& particle : _particles)
        if (particle.UpdateState(Draw(0, DistanceToTravel)))
            SetParticleParameters(particle);
}

std::optional<double> UiParticles::UpdateDueIn() const
{
    return _particles.empty() ? std::nullopt : std::optional(0.0);
}

void UiParticles::Update()
{
    const float seconds = Runtime::MainLoop::DeltaTime();
    for (UiParticle& particle : _particles)
        if (particle.Advance(seconds))
            SetParticleParameters(particle);
}

void UiParticles::OnDestroy()
{
    for (UiParticle& particle : _particles)
        delete particle.Item();
    _particles.clear();
}

Platform::Vector2 UiParticles::GetVelocity(float size) const
{
    // With one size for all there is nothing to tell them apart: every particle moves at the slowest speed.
    const float span = MinMaxSize.Max - MinMaxSize.Min;
    const float t = span != 0 ? (size - MinMaxSize.Min) / span : 0;
    // With sizes 1 to 3, a size of 2 gives t = 0.5, halfway between the two velocities.
    return MinLinearVelocity + (MaxLinearVelocity - MinLinearVelocity) * t;
}

void UiParticles::SetParticleParameters(UiParticle& particle) const
{
    // Halving turns the full width into an offset from the centre: a width of 10 gives -5 to 5.
    particle.SetInitialPosition({Draw(-EmitterSize.X, EmitterSize.X) / 2, Draw(-EmitterSize.Y, EmitterSize.Y) / 2});
    particle.Distance = DistanceToTravel;
    particle.SetRotation(Draw(MinMaxInitialRotation));
    // Drawn once and kept, because the velocity must follow from the same size.
    const float size = Draw(MinMaxSize);
    particle.SetSize(size);
    particle.Velocity = GetVelocity(size);
    particle.AngularVelocity = Draw(MinMaxAngularVelocity);
}

} // namespace Quadrel::Engine
