#pragma once

#include "Platform/Scene/Vector2.h"
#include "Runtime/Object.h"

namespace Platform {

/// Something that the pointer can hit: a touch-catching image or an enabled collider.
class IHitTarget : public virtual Object
{
public:
    virtual bool HitTest(Vector2 screen) const = 0;
};

} // namespace Platform
