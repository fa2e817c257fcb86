#pragma once

#include "Platform/Scene/PointerEvent.h"

namespace Platform {

/// A component that receives each move of a drag.
class IDragHandler : public virtual Object
{
public:
    virtual void OnDrag(const PointerEvent& event) = 0;
};

} // namespace Platform
