#include "Core/Utils/Events/QueueableEvent.h"

#include "Core/Logging/Logger.h"
#include "Core/Utils/Util.h"
#include "Platform/Net/Uri.h"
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

void QueueableActionEvent::Execute()
{
    _act();
    OnEventCompleted();
}

namespace {

/// What `ExecuteAsTask` keeps until the event reports. It holds the event meanwhile, as nobody else may; the event's
/// listeners hold it in turn, until the event lets them go.
struct Waiting
{
    Runtime::TaskCompletionSource<ErrorPtr> Source;
    QueueableEventPtr Event;
    Runtime::Subscriptions Listening;

    template <class Settle> void FinishWith(Settle settle)
    {
        if (!settle() || !Event)
            return;
        Listening.Clear();
        Event.reset();
    }

    void Finish(ErrorPtr error)
    {
        FinishWith([&] { return Source.TrySetResult(std::move(error)); });
    }
};

} // namespace

Runtime::Task<ErrorPtr> ExecuteAsTask(const QueueableEventPtr& event)
{
    auto waiting = std::make_shared<Waiting>();
    waiting->Event = event;
    waiting->Listening.Add(event->OnSucceeded, [waiting] { waiting->Finish(nullptr); });
    waiting->Listening.Add(event->OnFailed, [waiting](const ErrorPtr& error) { waiting->Finish(error); });
    // An event that only completes, such as an animation, ends the task as a success.
    waiting->Listening.Add(event->OnCompleted, [waiting] { waiting->Finish(nullptr); });
    auto task = waiting->Source.GetTask();
    try {
        event->Execute();
    } catch (...) {
        waiting->FinishWith([&] { return waiting->Source.TrySetException(std::current_exception()); });
    }
    return task;
}

DeepLinkEvent::DeepLinkEvent(const std::optional<std::string>& url)
{
    if (!url || url->empty())
        return;
    const auto uri = Platform::Uri::TryParse(*url);
    if (!uri || uri->Query.empty())
        return;
    _deepLinkParams = Util::ParseQueryString("?" + uri->Query);
}

} // namespace Quadrel::Core
