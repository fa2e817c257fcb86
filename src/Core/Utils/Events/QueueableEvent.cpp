#include "Core/Utils/Events/QueueableEvent.h"

#include "Core/Logging/Logger.h"
#include "Runtime/Subscriptions.h"

namespace Quadrel::Core {

QueueableEvent<void>::~QueueableEvent() = default;

QueueableEvent<void>::Report::Report(QueueableEvent& event) : _keepAlive(event.weak_from_this().lock()) {}

void QueueableEvent<void>::Report::Finish()
{
    if (_first)
        std::rethrow_exception(std::exchange(_first, nullptr));
}

void QueueableEvent<void>::OnEventSucceeded()
{
    Logger::Info("[" + TypeName() + "]::OnEventSucceeded");
    Report(*this).Then([&] { OnSucceeded.RaiseToAll(); }).Then([&] { OnCompleted.RaiseToAll(); }).Finish();
}

void QueueableEvent<void>::OnEventFailed(ErrorPtr error)
{
    Logger::Info("[{0}]::OnEventFailed: {1}", TypeName(), error ? error->ToString() : std::string{});
    Report(*this).Then([&] { OnFailed.RaiseToAll(error); }).Then([&] { OnCompleted.RaiseToAll(); }).Finish();
}

void QueueableEvent<void>::OnEventCompleted()
{
    _isCompleted = true;
    Report(*this).Then([&] { OnCompleted.RaiseToAll(); }).Finish();
}

void QueueableEvent<void>::OnEventCompleted(const std::string& message)
{
    _isCompleted = true;
    Report(*this).Then([&] { OnCompletedWithMessage.RaiseToAll(message); }).Finish();
}

void QueueableEvent<void>::UpdateProgress(int progress)
{
    OnProgressUpdate.Raise(progress);
}

namespace {

/// Waits for the event's first report. The coroutine holds the event meanwhile, as nobody else may, and the event's
/// listeners hold only the completion: an event that never reports is freed with the coroutine when the run of the app
/// ends, instead of being kept by a listener that holds what holds the event.
Runtime::Task<ErrorPtr> AwaitFirstReport(QueueableEventPtr event)
{
    const Runtime::TaskCompletionSource<ErrorPtr> reported;
    Runtime::Subscriptions listening;
    listening.Add(event->OnSucceeded, [reported] { reported.TrySetResult(nullptr); });
    listening.Add(event->OnFailed, [reported](const ErrorPtr& error) { reported.TrySetResult(error); });
    // An event that only completes, such as an animation, ends the task as a success.
    listening.Add(event->OnCompleted, [reported] { reported.TrySetResult(nullptr); });
    try {
        event->Execute();
    } catch (...) {
        reported.TrySetException(std::current_exception());
    }
    co_return co_await reported.GetTask();
}

} // namespace

Runtime::Task<ErrorPtr> ExecuteAsTask(const QueueableEventPtr& event)
{
    return AwaitFirstReport(event);
}

} // namespace Quadrel::Core
