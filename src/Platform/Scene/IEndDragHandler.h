#pragma once

#include "Platform/Scene/PointerEvent.h"

namespace Platform {

/// A component that receives the end of a drag.
class IEndDragHandler : public virtual Object
{
public:
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

} // namespace Platform
