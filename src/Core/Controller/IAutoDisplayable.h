#pragma once

#include "Runtime/Task.h"

namespace Quadrel::Core {

/// A controller that opens by itself when the auto-display queue gives it the turn; lower values go first.
class IAutoDisplayable : public virtual Object
{
public:
    virtual int GetPriority() const = 0;
};

} // namespace Quadrel::Core
