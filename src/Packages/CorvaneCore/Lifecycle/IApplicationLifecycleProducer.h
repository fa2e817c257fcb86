#pragma once

#include "Runtime/Object.h"

namespace Corvane::Core {

/// How the host reports the application's life: started, one update a frame, paused and resumed, stopped.
class IApplicationLifecycleProducer : public virtual Object
{
public:
    virtual void Start() = 0;
    virtual void Update(float deltaTimeSeconds) = 0;
    virtual void Pause(bool paused) = 0;
    virtual void Stop() = 0;
};

} // namespace Corvane::Core
