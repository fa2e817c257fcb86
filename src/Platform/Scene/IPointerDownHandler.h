#pragma once

#include "Platform/Scene/PointerEvent.h"

namespace Platform {

/// A component that receives the press of the pointer.
class IPointerDownHandler : public virtual Object
{
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

} // namespace Platform
