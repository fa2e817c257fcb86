/*
 * Carries the argument types of two log events: a log call's task and a batch result.
 */
#pragma once

#include "Packages/CorvaneServices/Log/LogBatchResult.h"

#include "Runtime/Task.h"

#include <string>

namespace Corvane::Services {

template <class T> struct LogEventArgs
{
    Task<T> LogTask;
    std::string MethodName;
};

struct QueuedLogResultEventArgs
{
    LogBatchResult Result;
};

} // namespace Corvane::Services
