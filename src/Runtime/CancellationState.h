#pragma once

#include "Runtime/Event.h"

#include <atomic>
#include <mutex>

namespace Runtime {

/// What a token and its sources share.
struct Detail::CancellationState
{
    std::mutex Mutex;
    std::atomic<bool> Canceled = false;
    Event<> OnCanceled;
};

} // namespace Runtime
