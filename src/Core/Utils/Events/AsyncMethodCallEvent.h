#pragma once

#include "Core/Utils/Events/QueueableEvent.h"
#include "Runtime/CancellationToken.h"

#include <functional>
#include <optional>
#include <utility>

namespace Quadrel::Core {

/// Lets a method that returns a task take its turn in a queue or a chain: the method is called when the event starts,
/// and the event ends when the task has, whatever its outcome. Cancelling the task is the caller's, through the token
/// it gave; the event never cancels it.
template <class TResult = void> class AsyncMethodCallEvent;

template <> class AsyncMethodCallEvent<void> final : public QueueableEvent<>
{
public:
    explicit AsyncMethodCallEvent(std::function<Task<>()> method) : _method(std::move(method)) {}
    AsyncMethodCallEvent(std::function<Task<>(Runtime::CancellationToken)> method, Runtime::CancellationToken token) :
        _method([method = std::move(method), token] { return method ? method(token) : Task<>(); })
    {}

    /// Always succeeds: a failing method does not hold the queue up.
    void Execute() override
    {
        const Task<> task = _method ? _method() : Task<>();
        if (!task || task.IsCanceled()) {
            OnEventSucceeded();
            return;
        }
        task.Callback([self = Runtime::Self(this)](const Task<>&) { self->OnEventSucceeded(); });
    }

private:
    std::function<Task<>()> _method;
};

template <class TResult> class AsyncMethodCallEvent final : public QueueableEvent<>
{
public:
    explicit AsyncMethodCallEvent(std::function<Task<TResult>()> method) : _method(std::move(method)) {}
    AsyncMethodCallEvent(std::function<Task<TResult>(Runtime::CancellationToken)> method,
                         Runtime::CancellationToken token) :
        _method([method = std::move(method), token] { return method ? method(token) : Task<TResult>(); })
    {}

    /// Heard before the completion: the result, or a default value when the task brought none.
    Runtime::Event<const TResult&> OnTaskResult;

    void Execute() override
    {
        const Task<TResult> task = _method ? _method() : Task<TResult>();
        if (!task) {
            Finish(std::nullopt, "Task null");
            return;
        }
        if (task.IsCanceled()) {
            Finish(std::nullopt, "Task Canceled");
            return;
        }
        task.Callback([self = Runtime::Self(this)](const Task<TResult>& done) {
            if (done.IsSucceeded())
                self->Finish(done.Result(), {});
            else
                self->Finish(std::nullopt, done.IsCanceled() ? "Task Canceled" : "Task Faulted");
        });
    }

private:
    void Finish(std::optional<TResult> result, std::optional<std::string> failure)
    {
        OnTaskResult.RaiseGuarded(result.value_or(TResult{}));
        if (failure)
            OnEventFailed(std::make_shared<Error>(ErrorType::Default, std::move(failure)));
        else
            OnEventSucceeded();
    }

    std::function<Task<TResult>()> _method;
};

} // namespace Quadrel::Core
