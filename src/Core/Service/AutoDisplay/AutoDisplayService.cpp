/*
 * Hands out a single turn among the queued displayables. `RequestDisplay` puts a completion source
 * into `_waiting` and the displayable into the queue; a later `Update` dequeues one, marks it
 * active and resolves its task with true. The turn stays taken until `ViewClosed` names that same
 * displayable or `ContextClear` drops everything. Requests that lose their place resolve with
 * false, so their callers are not left waiting.
 */
#include "Core/Service/AutoDisplay/AutoDisplayService.h"

#include "Core/Logging/Logger.h"
#include "Core/Service/ApplicationEvents/IApplicationEventHandler.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Async.h"
#include "Runtime/MainLoop.h"

namespace Quadrel::Core {

AutoDisplayService::AutoDisplayService(
    const std::shared_ptr<Pellacor::ServiceLocating::IServiceLocator>& serviceLocator)
{
    if (const auto events = serviceLocator->Get<IApplicationEventHandler>())
        _subscriptions.Add(events->UpdateLoop(), this, &AutoDisplayService::Update);
}

void AutoDisplayService::Update()
{
    // Requests made during the buffer only collect in the queue. If priority 5 asks 100 ms after a
    // clear and priority 2 asks at 300 ms, the 2 still goes first once the 500 ms are over.
    if (_buffer && !_buffer.IsCompleted())
        return;
    _buffer = {};
    if (_isAutoDisplayViewActive)
        return;
    auto next = _displayQueue.TryDequeue();
    if (!next)
        return;
    // The turn is marked as taken before the task resolves, because the waiter's continuation may
    // close its view at once, and `ViewClosed` must then recognise it as the active one.
    _autoDisplayable = *next;
    _isAutoDisplayViewActive = true;
    Logger::Info("RequestDisplay on show for {0}", _autoDisplayable->GetPriority());
    Resolve(_autoDisplayable, true);
}

Task<bool> AutoDisplayService::RequestDisplay(std::shared_ptr<IAutoDisplayable> displayable)
{
    // A displayable asks once for its turn; asking again while it waits gets the same answer.
    if (const TaskCompletionSource<bool>* waiting = _waiting.Find(displayable)) {
        Logger::Info("RequestDisplay already started for {0} or actively on display now!", displayable->GetPriority());
        return waiting->GetTask();
    }
    const TaskCompletionSource<bool> source;
    _waiting.Set(displayable, source);
    Logger::Info("RequestDisplay started for {0}", displayable->GetPriority());
    _displayQueue.Enqueue(displayable, displayable->GetPriority());
    // The next frame gives it its turn.
    Runtime::MainLoop::RequestFrame();
    return source.GetTask();
}

void AutoDisplayService::Resolve(const std::shared_ptr<IAutoDisplayable>& displayable, bool granted)
{
    const TaskCompletionSource<bool>* waiting = _waiting.Find(displayable);
    if (!waiting)
        return;
    // The source is copied and its entry removed before it resolves: a continuation that asks
    // again for the same displayable must get a new task, not this finished one.
    const TaskCompletionSource<bool> source = *waiting;
    _waiting.Remove(displayable);
    if (!granted)
        Logger::Info("RequestDisplay on disposed for {0}", displayable->GetPriority());
    source.TrySetResult(granted);
}

void AutoDisplayService::ViewClosed(const std::shared_ptr<IController>& controller)
{
    const auto displayable = As<IAutoDisplayable>(controller);
    if (!displayable)
        return;
    if (displayable == _autoDisplayable) {
        _autoDisplayable = nullptr;
        _isAutoDisplayViewActive = false;
        Runtime::MainLoop::RequestFrame();
        Logger::Info("RequestDisplay ended for {0}", displayable->GetPriority());
        // A request still waiting for the turn it was just given would otherwise never resolve.
        Resolve(displayable, false);
    } else if (_displayQueue.Remove(displayable)) {
        Logger::Info("RequestDisplay cancelled the display of queued {0} but not showed view!",
                     displayable->GetPriority());
        Resolve(displayable, false);
    }
}

void AutoDisplayService::ContextClear()
{
    Logger::Info("RequestDisplay cleared");
    // Each clear replaces the running buffer, so the 500 ms count from the latest clear.
    _buffer = Delay(BufferTime);
    _displayQueue.Clear();
    _autoDisplayable = nullptr;
    _isAutoDisplayViewActive = false;
    // Resolving runs the waiters' continuations, which may ask again: take the map first.
    auto waiting = std::exchange(_waiting, {});
    for (auto& [displayable, source] : waiting) {
        Logger::Info("RequestDisplay on disposed for {0}", displayable->GetPriority());
        source.TrySetResult(false);
    }
}

} // namespace Quadrel::Core
