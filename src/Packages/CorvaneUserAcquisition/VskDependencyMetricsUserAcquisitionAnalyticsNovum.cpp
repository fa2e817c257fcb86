/*
 * Forwards gameplay events from the analytics hooks to the user-acquisition tracker. Init
 * registers a decorator that runs when the analytics service is resolved, subscribes one handler
 * per forwarded event and hands the service back untouched. The handlers share a single
 * subscription scope and a weak pointer to the container. They look the tracker up when an event
 * fires, so none of them holds a tracker of its own.
 */
#include "Packages/CorvaneUserAcquisition/VskDependencyMetricsUserAcquisitionAnalyticsNovum.h"

#include "Packages/CorvaneAnalytics/AnalyticsHooksBase.h"
#include "Packages/CorvaneAnalytics/AnalyticsServiceBase.h"
#include "Packages/CorvaneUserAcquisition/UATrackerBase.h"
#include "Runtime/Subscriptions.h"

#include <memory>

namespace Corvane::Metrics::UserAcquisition {

using Core::Vsk;

namespace {

/// Runs `call` on the tracker that the container holds at the moment of the event.
template <class Call> auto OnTracker(const std::weak_ptr<Vsk::Initializer>& container, Call call)
{
    // The returned lambda is generic, so one helper fits every event argument type used below. It
    // keeps its own copies of the container pointer and the call, because it outlives this
    // function.
    return [container, call](const auto& arguments) {
        const auto initializer = container.lock();
        // An event is dropped silently when the container is already gone or when it yields no
        // tracker.
        if (const auto tracker = initializer ? initializer->Get<UATrackerBase>() : nullptr)
            call(*tracker, arguments);
    };
}

} // namespace

void VskDependencyMetricsUserAcquisitionAnalyticsNovum::Init(Vsk::Builder& vskBuilder)
{
    vskBuilder.AddDecorator<Analytics::AnalyticsServiceBase>(
        [](Vsk::Initializer& vsk, std::shared_ptr<Analytics::AnalyticsServiceBase> service) {
            const auto hooks = vsk.Get<Analytics::AnalyticsHooksBase>();
            // Without hooks there is nothing to subscribe to, so no scope and no dispose callback
            // are created.
            if (!hooks)
                return service;
            // Weak, because a handler that owned the container would keep it alive for as long as
            // the handler stayed subscribed.
            const std::weak_ptr<Vsk::Initializer> container = vsk.shared_from_this();
            // Ended with the container, which owns the scope through its dispose callback.
            const auto hooked = std::make_shared<Subscriptions>();
            hooked->Add(hooks->LevelUp,
                        OnTracker(container, [](UATrackerBase& tracker, const Analytics::LevelUpEventArgs& event) {
                            tracker.OnLeveledUp(event.Level);
                        }));
            hooked->Add(hooks->FtueCompleted,
                        OnTracker(container, [](UATrackerBase& tracker, const Analytics::FtueCompletedEventArgs&) {
                            tracker.OnFTUECompleted();
                        }));
            hooked->Add(
                hooks->TutorialCompleted,
                OnTracker(container, [](UATrackerBase& tracker, const Analytics::TutorialCompletedEventArgs& event) {
                    tracker.OnTutorialCompleted(event.TutorialName);
                }));
            hooked->Add(hooks->GameAction,
                        OnTracker(container, [](UATrackerBase& tracker, const Analytics::GameActionEventArgs& event) {
                            // Only actions with an event definition go on to the tracker; the
                            // check comes first so that no parameters are built for the others.
                            if (!tracker.HasEventDefinition(event.GameAction))
                                return;
                            // The action's value is not an attribution figure; its parameters go by position.
                            EventParameters parameters;
                            // Names come from the position, counted from zero: the values "a" and
                            // "b" become key0 = "a" and key1 = "b".
                            for (std::size_t index = 0; index < event.Parameters.size(); ++index)
                                parameters.emplace_back(Format("key{0}", index), event.Parameters[index]);
                            tracker.TrackCustomEvent(event.GameAction, std::move(parameters));
                        }));
            hooked->Add(hooks->UserAuthenticated,
                        OnTracker(container, [](UATrackerBase& tracker, const Analytics::UserAuthenticatedEventArgs&) {
                            tracker.TrackLogin();
                        }));
            // The callback's copy of the shared pointer keeps the scope alive after this decorator
            // returns.
            vsk.OnDispose<Analytics::AnalyticsServiceBase>([hooked] { hooked->Clear(); });
            return service;
        });
}

} // namespace Corvane::Metrics::UserAcquisition
