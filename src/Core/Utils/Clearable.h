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

/// Drops what a service or model holds about the current screen. Called before every switch of screen context.
class IContextClearable : public virtual Object
{
public:
    virtual void ContextClear() = 0;
};

} // namespace Quadrel::Core
