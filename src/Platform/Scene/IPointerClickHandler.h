#pragma once

#include "Platform/Scene/PointerEvent.h"

namespace Platform {

/// A component that receives a click: a press and a release on it.
class IPointerClickHandler : public virtual Object
{
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

} // namespace Platform
