#pragma once

#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Runtime/Exception.h"
#include "Runtime/MainLoop.h"
#include "Runtime/Task.h"

#include <string>

namespace Corvane::Ads::Managed {

/// Runs the engine's continuations on the main thread and makes sure that no faulted task goes unnoticed.
struct TaskContinuationUtil
{
    /// Logs the task's errors as one error line when it faults; a successful or cancelled task logs nothing.
    template <class T> static Runtime::Task<T> AppendExceptionLogging(const Runtime::Task<T>& task)
    {
        task.Callback([](const Runtime::Task<T>& done) {
            if (!done.IsFaulted())
                return;
            std::string text;
            for (const std::exception_ptr& error : done.Errors())
                text += (text.empty() ? "" : "\n") + Runtime::Describe(error);
            AdLogger::Error(text);
        });
        return task;
    }

    /// The continuation, given the finished task, queued for the main thread whatever the outcome.
    template <class T, class Function>
    static auto ContinueWithOnMainThread(const Runtime::Task<T>& task, Function continuation)
    {
        return AppendExceptionLogging(task.ContinueOnMainThread(std::move(continuation)));
    }

    /// Starts the function in a later frame on the main thread.
    template <class Function> static auto MainThreadTask(Function function)
    {
        return ContinueWithOnMainThread(
            Runtime::Task<>::Completed(),
            [function = std::move(function)](const Runtime::Task<>&) mutable { return function(); });
    }
};

} // namespace Corvane::Ads::Managed
