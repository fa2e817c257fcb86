#pragma once

#include "Runtime/Object.h"
#include "Runtime/Task.h"

namespace Quadrel::Core {

/// Whether the advertising id may be read.
class IIdfaAuthorizationService : public virtual Object
{
public:
    virtual Task<bool> CheckAuthorization() = 0;
};

} // namespace Quadrel::Core
