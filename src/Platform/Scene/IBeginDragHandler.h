#pragma once

#include "Platform/Scene/PointerEvent.h"

namespace Platform {

/// A component that receives the start of a drag.
class IBeginDragHandler : public virtual Object
{
public:
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};

} // namespace Platform
