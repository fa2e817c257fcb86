#pragma once

#include "Platform/Scene/Cloneable.h"
#include "Platform/Scene/IHitTarget.h"
#include "Platform/Scene/Vector2.h"

namespace Platform {

/// A box in the plane of its node, for the pointer and for point queries.
class BoxCollider2D final : public Cloneable<BoxCollider2D>, public IHitTarget
{
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vector2 size, Vector2 offset = {}) : Size(size), Offset(offset) {}

    bool HitTest(Vector2 screen) const override;
    bool ContainsWorldPoint(Vector2 world) const;

    Vector2 Size{1, 1};
    Vector2 Offset{};
};

} // namespace Platform
