/*
 * Passes each notification of the host on to the subscribers of the matching event. Update also
 * calls the handlers registered by id, after the event, so a handler that an Updated subscriber
 * adds is already called in the same frame.
 */
#include "Packages/CorvaneCore/Lifecycle/ApplicationLifecycle.h"

#include "Packages/CorvaneCore/Lifecycle/IApplicationLifecycleConsumer.h"
#include "Packages/CorvaneCore/Logging/Log.h"
#include "Packages/CorvaneCore/Reflection/EventsUtil.h"

namespace Corvane::Core {

void ApplicationLifecycle::Start()
{
    EventsUtil::SafeInvoke(_started, VLogger::Log<ApplicationLifecycle>::Instance());
}

void ApplicationLifecycle::Update(float deltaTimeSeconds)
{
    EventsUtil::SafeInvoke(_updated, VLogger::Log<ApplicationLifecycle>::Instance(), deltaTimeSeconds);
    // A copy, so that a handler may add or remove handlers without ending the update.
    const auto handlers = _updateDelegates;
    // As the copy is what runs, a handler removed by an earlier one is still called this frame,
    // and one added here waits for the next.
    for (const auto& [id, handler] : handlers) {
        try {
            handler(deltaTimeSeconds);
        } catch (...) {
            // The next handler still hears of this frame.
        }
    }
}

void ApplicationLifecycle::Pause(bool paused)
{
    EventsUtil::SafeInvoke(_paused, VLogger::Log<ApplicationLifecycle>::Instance(), paused);
}

void ApplicationLifecycle::Stop()
{
    EventsUtil::SafeInvoke(_stopped, VLogger::Log<ApplicationLifecycle>::Instance());
}

IApplicationLifecycleConsumer::HandlerId ApplicationLifecycle::AddUpdateHandler(UpdateHandler action)
{
    // Ids count up from 1, so None never names a registered handler and removing it does nothing.
    if (!action)
        return HandlerId::None;
    const auto id = static_cast<HandlerId>(++_lastHandler);
    _updateDelegates.emplace_back(id, std::move(action));
    return id;
}

void ApplicationLifecycle::RemoveUpdateHandler(HandlerId handler)
{
    const auto found = std::ranges::find(_updateDelegates, handler, &std::pair<HandlerId, UpdateHandler>::first);
    if (found != _updateDelegates.end())
        _updateDelegates.erase(found);
}

} // namespace Corvane::Core
