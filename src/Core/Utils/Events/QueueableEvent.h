#pragma once

#include "Core/Utils/Events/Error.h"
#include "Runtime/Event.h"
#include "Runtime/Task.h"

#include <functional>
#include <memory>
#include <string>

namespace Quadrel::Core {

template <class TResult = void> class QueueableEvent;

/// One asynchronous operation of the game: `Execute` starts it, and it reports exactly one outcome through its
/// listener lists, synchronously from inside `Execute` or later. Every outcome ends with `OnCompleted`, on which
/// executors and chains move on. Made shared, with `New`: an event holds itself while it reports.
///
/// A listener that throws does not cut a report short: the other listeners and the later steps still run, and the
/// first exception then reaches the reporter.
template <> class QueueableEvent<void> : public virtual Runtime::Object
{
public:
    ~QueueableEvent() override;

    virtual void Execute() = 0;
    /// Asks the event to end early. By default it runs on and reports as usual.
    virtual void Terminate() {}
    virtual void Cancel() {}

    /// Set by `OnEventCompleted` only, never by a success or failure.
    bool IsCompleted() const { return _isCompleted; }

    Runtime::Event<> OnCompleted;
    Runtime::Event<const std::string&> OnCompletedWithMessage;
    Runtime::Event<> OnSucceeded;
    Runtime::Event<const ErrorPtr&> OnFailed;
    Runtime::Event<int> OnProgressUpdate;

protected:
    void OnEventSucceeded();
    void OnEventFailed(ErrorPtr error);
    void OnEventCompleted();
    void OnEventCompleted(const std::string& message);
    void UpdateProgress(int progress);

    /// Runs the steps of one report in order, each to its end, then rethrows the first exception.
    class Report
    {
    public:
        explicit Report(QueueableEvent& event);
        Report(const Report&) = delete;
        Report& operator=(const Report&) = delete;
        ~Report() = default;

        template <class Step> Report& Then(Step&& step)
        {
            try {
                step();
            } catch (...) {
                if (!_first)
                    _first = std::current_exception();
            }
            return *this;
        }
        void Finish();

    private:
        std::shared_ptr<Runtime::Object> _keepAlive;
        std::exception_ptr _first;
    };

private:
    bool _isCompleted = false;
};

using QueueableEventPtr = std::shared_ptr<QueueableEvent<>>;

/// An event whose success carries a result. The result listeners hear it after `OnCompleted`.
template <class TResult> class QueueableEvent : public QueueableEvent<void>
{
public:
    Runtime::Event<const TResult&> OnCompletedWithResult;

protected:
    void OnEventSucceedWithResult(TResult result)
    {
        Report(*this)
            .Then([&] { OnEventSucceeded(); })
            .Then([&] { OnCompletedWithResult.RaiseToAll(result); })
            .Finish();
    }
};

/// Runs the event directly, without an executor. The task gives null on success or completion, the error on failure;
/// it faults when `Execute` throws.
Runtime::Task<ErrorPtr> ExecuteAsTask(const QueueableEventPtr& event);

} // namespace Quadrel::Core
