#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

class IInfoBarListener : public virtual Object
{
public:
    /// The text has slid out again; the bar is free for the next one.
    virtual void OnMessageShowed() = 0;
};

} // namespace Quadrel::Core
