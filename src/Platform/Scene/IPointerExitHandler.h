#pragma once

#include "Platform/Scene/PointerEvent.h"

namespace Platform {

/// A component that receives the pointer leaving it.
class IPointerExitHandler : public virtual Object
{
public:
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

} // namespace Platform
