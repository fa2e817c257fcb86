#pragma once

#include "Core/Model/LoginType.h"
#include "Core/Model/PreLoginResult.h"
#include "Core/Utils/Events/QueueableEvent.h"

#include <functional>
#include <memory>

namespace Quadrel::Core {

/// Makes the queued events that the login service runs: the pre-login call and the sign-in chain of one kind.
class ILoginFlowFactory : public virtual Object
{
public:
    struct FlowCallbacks
    {
        std::function<void()> OnSuccess;
        std::function<void(ErrorPtr)> OnFailure;
        std::function<void(int)> OnProgress;
    };

    /// Completes with a result, also on failure: a failed call gives a result that holds only the error.
    virtual std::shared_ptr<QueueableEvent<PreLoginResult>> CreatePreLoginEvent() = 0;
    virtual QueueableEventPtr CreateLoginFlowEvent(LoginType type, FlowCallbacks callbacks) = 0;
};

} // namespace Quadrel::Core
