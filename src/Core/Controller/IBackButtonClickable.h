#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

/// A controller that handles the back key itself while it is the front controller of its context.
class IBackButtonClickable : public virtual Object
{
public:
    virtual void OnAndroidBack() = 0;
};

} // namespace Quadrel::Core
