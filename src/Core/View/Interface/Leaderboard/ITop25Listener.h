#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class ITop25Listener : public virtual Object
{
public:
    /// 0 this week, 1 last week, 2 the rules.
    virtual void OnTabSelected(int index) = 0;
    virtual void OnClosed() = 0;
};

} // namespace Quadrel::Core
