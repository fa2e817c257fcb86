#pragma once

#include "Platform/Scene/BoxCollider2D.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Routine.h"
#include "Runtime/Event.h"
#include "Runtime/Handle.h"
#include "Runtime/Subscriptions.h"

namespace Quadrel::Core {

/// A layer that catches the next press anywhere on its collider: the press switches the collider off and is
/// reported once. `Enable` makes it catch again.
class TopHitLayer final : public Platform::Component
{
public:
    explicit TopHitLayer(Platform::BoxCollider2D& boxCollider) : _boxCollider(&boxCollider) {}

    void Enable();
    void Disable();

    Runtime::Event<> OnClick;

protected:
    void Update() override;

private:
    Handle<Platform::BoxCollider2D> _boxCollider;
};

} // namespace Quadrel::Core
