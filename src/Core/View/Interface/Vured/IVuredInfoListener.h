#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

/// The rules of the Vured mode.
class IVuredInfoListener : public virtual Object
{
public:
    virtual void OnBackButtonPressed() = 0;
};

} // namespace Quadrel::Core
