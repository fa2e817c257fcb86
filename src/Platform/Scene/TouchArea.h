#pragma once

#include "Platform/Scene/Cloneable.h"
#include "Platform/Scene/IHitTarget.h"

namespace Platform {

/// Catches touches over its node's rectangle, also where nothing is drawn.
class TouchArea final : public Cloneable<TouchArea>, public IHitTarget
{
public:
    bool HitTest(Vector2 screen) const override;
};

} // namespace Platform
