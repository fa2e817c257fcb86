/*
 * Tests points against a box by taking them from the screen to the world and then into the node's
 * own space.
 */
#include "Platform/Scene/BoxCollider2D.h"

#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"

#include <cmath>

namespace Platform {

bool BoxCollider2D::HitTest(Vector2 screen) const
{
    return ContainsWorldPoint(Scene::Current().MainCamera().ScreenToWorld(screen).XY());
}

bool BoxCollider2D::ContainsWorldPoint(Vector2 world) const
{
    const Affine2& toWorld = GetNode().LocalToWorld();
    if (!toWorld.IsInvertible())
        return false;
    // Offset and Size are in local units, so the node's rotation and scale apply to both. The
    // edges count as inside.
    const Vector2 local = toWorld.Inverted().Map(world) - Offset;
    return std::abs(local.X) <= Size.X / 2 && std::abs(local.Y) <= Size.Y / 2;
}

} // namespace Platform
