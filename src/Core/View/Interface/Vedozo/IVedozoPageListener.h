#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

/// The close button of the race's rules and of its tutorial.
class IVedozoPageListener : public virtual Object
{
public:
    virtual void OnCloseButtonPressed() = 0;
};

} // namespace Quadrel::Core
