#pragma once

#include "Runtime/Object.h"

namespace Runtime {

/// Something that lets go of its subscriptions and resources on request. Disposing changes state and never deletes;
/// a second call is harmless.
class IDisposable : public virtual Object
{
public:
    virtual void Dispose() = 0;
};

} // namespace Runtime
