#pragma once

#include "Platform/Scene/PointerEvent.h"

namespace Platform {

/// A component that receives the pointer coming over it.
class IPointerEnterHandler : public virtual Object
{
public:
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

} // namespace Platform
