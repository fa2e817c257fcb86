#pragma once

#include "Runtime/Event.h"

#include <cstdint>
#include <functional>

namespace Corvane::Core {

/// How the kit's services hear of it. An update handler is removed by the id that adding it gave.
class IApplicationLifecycleConsumer : public virtual Object
{
public:
    using UpdateHandler = std::function<void(float deltaTimeSeconds)>;
    enum class HandlerId : std::uint64_t { None = 0 };

    virtual Event<>& Started() = 0;
    virtual Event<bool>& Paused() = 0;
    virtual Event<>& Stopped() = 0;
    virtual HandlerId AddUpdateHandler(UpdateHandler action) = 0;
    /// Nothing happens for an id that is not registered.
    virtual void RemoveUpdateHandler(HandlerId handler) = 0;
};

} // namespace Corvane::Core
