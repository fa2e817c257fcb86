#pragma once

#include "Runtime/Object.h"

namespace Quadrel::Core {

/// Drops what a service or model holds about the signed-in user. Called on every switch to the login screen, on each
/// registration of the master context that implements it, in registration order.
class IClearable : public virtual Object
{
public:
    virtual void Clear() = 0;
};

} // namespace Quadrel::Core
