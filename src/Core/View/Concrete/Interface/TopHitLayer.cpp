/*
 * Raises `OnClick` in a frame in which the pointer was pressed, while `Enable` and `Disable`
 * switch the node and its collider together.
 */
#include "Core/View/Concrete/Interface/TopHitLayer.h"

#include "Platform/Host/Services.h"
#include "Platform/Scene/BoxCollider2D.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"

namespace Quadrel::Core {

void TopHitLayer::Enable()
{
    GetNode().SetActive(true);
    if (Platform::BoxCollider2D* collider = _boxCollider.Get())
        collider->SetEnabled(true);
}

void TopHitLayer::Disable()
{
    GetNode().SetActive(false);
    if (Platform::BoxCollider2D* collider = _boxCollider.Get())
        collider->SetEnabled(false);
}

void TopHitLayer::Update()
{
    if (!Platform::Scene::Current().Pointer().WasPressedThisFrame())
        return;
    // The collider goes off before the event is raised, so a handler that calls `Enable` leaves it
    // on.
    if (Platform::BoxCollider2D* collider = _boxCollider.Get())
        collider->SetEnabled(false);
    OnClick.Raise();
}

} // namespace Quadrel::Core
