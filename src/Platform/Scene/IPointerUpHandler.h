#pragma once

#include "Platform/Scene/PointerEvent.h"

namespace Platform {

/// A component that receives the release of a press it took.
class IPointerUpHandler : public virtual Object
{
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

} // namespace Platform
