#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class ILevelUpListener : public virtual Object
{
public:
    /// The collect button.
    virtual void OnClaim() = 0;
};

} // namespace Quadrel::Core
