#pragma once

#include "Packages/CorvaneCore/Logging/LoggerFactory.h"
#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"
#include "Packages/CorvaneCore/Tasks/TaskUtil.h"
#include "Runtime/CancellationSource.h"

#include <limits>

namespace Corvane::Core {

/// Retries an operation that yields a `Result` with an exponentially growing wait: `initialDelay`, then each wait
/// `retryIntervalMultiplier` times the last, capped at `maxRetryDelay`. At most `maxRetries` + 1 attempts run; a
/// cancelled attempt, a successful result, or `Stop` ends the run with that attempt's outcome.
///
/// Made with `New`, used for one run. The attempts follow one another in a loop, so that even `int` max retries
/// nest nothing.
template <class T> class RetryHelper : public virtual Object
{
public:
    using TaskFunction = std::function<Task<T>()>;
    using TaskDelayer =
        std::function<Task<>(TimeSpan delay, CancellationToken token, std::shared_ptr<ThreadDispatcherBase>)>;

    static constexpr int InfiniteRetries = std::numeric_limits<int>::max();

    RetryHelper(TaskFunction task, int maxRetries, TimeSpan initialDelay, double retryIntervalMultiplier,
                TimeSpan maxRetryDelay, std::shared_ptr<VLogger::LoggerBase> log = nullptr,
                std::shared_ptr<ThreadDispatcherBase> threadDispatcher = nullptr, TaskDelayer taskDelayer = nullptr) :
        _task(std::move(task)), _maxRetries(maxRetries), _initialDelay(initialDelay),
        _retryIntervalMultiplier(retryIntervalMultiplier), _maxRetryDelay(maxRetryDelay),
        _log(log ? std::move(log) : VLogger::LoggerFactory::Instance()->ForName("RetryHelper")),
        _threadDispatcher(std::move(threadDispatcher)),
        _taskDelayer(taskDelayer ? std::move(taskDelayer) : TaskDelayer(&TaskUtil::Delay))
    {
        MultiPreconditions checks;
        checks.True(retryIntervalMultiplier >= 1, "retryIntervalMultiplier >= 1");
        checks.True(maxRetryDelay >= TimeSpan::Zero(), "maxRetryDelay >= 0s");
        checks.True(maxRetries >= 0, "For infinite retries, set maxRetries to int.MaxValue");
        checks.True(initialDelay >= TimeSpan::Zero(), "initialDelay >= 0s");
    }

    /// The outcome of the last attempt.
    Task<T> RunTask() { return Run(Self(this)); }

    /// Ends the wait under way, so that the next attempt starts at once.
    void ForceRetryNow()
    {
        std::optional<CancellationSource> wait;
        {
            const std::scoped_lock lock(_mutex);
            wait = _retryDelayCancellation;
        }
        // Outside the lock: the wait may end, and clear itself, inside `Cancel`.
        if (wait)
            wait->Cancel();
    }

    /// Takes effect at the next decision: an attempt already due still runs.
    void Stop() { _isStopped = true; }
    bool IsStopped() const { return _isStopped; }

protected:
    /// Whether the attempt ends the run.
    virtual bool IsFinal(int retries, const Task<T>& attempt) const
    {
        return _isStopped || retries >= _maxRetries || attempt.IsCanceled() ||
               (attempt.IsSucceeded() && attempt.Result().IsSuccessful());
    }

private:
    static Task<T> Run(std::shared_ptr<RetryHelper> self)
    {
        TimeSpan delay = self->_initialDelay;
        for (int retries = 0;; ++retries) {
            const Task<T> attempt = self->_task();
            co_await attempt.Callback([] {});
            if (self->IsFinal(retries, attempt))
                co_return co_await attempt;
            co_await self->Wait(delay).Callback([] {});
            const TimeSpan next = delay * self->_retryIntervalMultiplier;
            delay = next >= self->_maxRetryDelay ? self->_maxRetryDelay : next;
        }
    }

    Task<> Wait(TimeSpan delay)
    {
        CancellationSource cancellation;
        {
            const std::scoped_lock lock(_mutex);
            _retryDelayCancellation = cancellation;
        }
        return _taskDelayer(delay, cancellation.Token(), _threadDispatcher).Callback([self = Self(this)] {
            const std::scoped_lock lock(self->_mutex);
            self->_retryDelayCancellation.reset();
        });
    }

    TaskFunction _task;
    int _maxRetries;
    TimeSpan _initialDelay;
    double _retryIntervalMultiplier;
    TimeSpan _maxRetryDelay;
    std::shared_ptr<VLogger::LoggerBase> _log;
    std::shared_ptr<ThreadDispatcherBase> _threadDispatcher;
    TaskDelayer _taskDelayer;
    std::atomic<bool> _isStopped = false;
    std::mutex _mutex;
    std::optional<CancellationSource> _retryDelayCancellation;
};

} // namespace Corvane::Core
