/*
 * Runs an action once on the main loop after a delay and lets the holder call it off before then.
 * The timer id sits in a Source shared by the delayer and the scheduled closure; the closure
 * refers to the delayer only weakly and so does not keep it alive.
 */
#include "Packages/CorvaneAds/Managed/TaskDelayer.h"

#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Runtime/Exception.h"

namespace Corvane::Ads::Managed {

struct TaskDelayer::Source
{
    Runtime::TimerId Timer = Runtime::TimerId::None;
};

std::shared_ptr<TaskDelayer> TaskDelayer::Start(Runtime::TimeSpan delay, std::function<void()> action)
{
    std::shared_ptr<TaskDelayer> delayer(new TaskDelayer());
    auto source = std::make_shared<Source>();
    delayer->_source = source;
    const std::weak_ptr<TaskDelayer> weakDelayer = delayer;
    source->Timer = Runtime::MainLoop::Schedule(delay < Runtime::TimeSpan::Zero() ? Runtime::TimeSpan::Zero() : delay,
                                                [weakDelayer, source, action = std::move(action)] {
                                                    // The delayer lets go of its source once the action has run, as a
                                                    // fired delay cannot be cancelled.
                                                    try {
                                                        // An exception from the action is logged here and
                                                        // does not travel on into the main loop.
                                                        if (action)
                                                            action();
                                                    } catch (...) {
                                                        AdLogger::Error(Runtime::Describe(std::current_exception()));
                                                    }
                                                    if (const auto delayer = weakDelayer.lock();
                                                        delayer && delayer->_source == source)
                                                        delayer->_source.reset();
                                                });
    return delayer;
}

void TaskDelayer::Cancel()
{
    // Without a source the action has already run, or the delayer was cancelled or disposed
    // before.
    if (!_source)
        return;
    Runtime::MainLoop::Unschedule(_source->Timer);
    _source.reset();
}

void TaskDelayer::Dispose()
{
    // Lets go of the source without unscheduling the timer, so a pending action still runs and a
    // later Cancel does nothing.
    _source.reset();
}

} // namespace Corvane::Ads::Managed
