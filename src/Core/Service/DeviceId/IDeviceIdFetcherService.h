/*
 * Pairs the call that starts a fetch with the notification a waiter must subscribe to beforehand.
 */
#pragma once

#include "Runtime/Event.h"
#include "Runtime/Object.h"

namespace Quadrel::Core {

class IDeviceIdFetcherService : public virtual Object
{
public:
    Event<> OnFetchCompleted;

    virtual void FetchDeviceId() = 0;
};

} // namespace Quadrel::Core
