#include "Packages/CorvaneUserAcquisition/VskDependencyMetricsUserAcquisitionAnalyticsNovum.h"

#include "Packages/CorvaneAnalytics/AnalyticsHooksBase.h"
#include "Packages/CorvaneAnalytics/AnalyticsServiceBase.h"
#include "Packages/CorvaneUserAcquisition/UATrackerBase.h"

namespace Corvane::Metrics::UserAcquisition {

using Core::Vsk;

namespace {

/// Runs `call` on the tracker that the container holds at the moment of the event.
template <class Call> auto OnTracker(const std::weak_ptr<Vsk::Initializer>& container, Call call)
{
    return [container, call](const auto& arguments) {
        const auto initializer = container.lock();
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
            if (!hooks)
                return service;
            const std::weak_ptr<Vsk::Initializer> container = vsk.shared_from_this();
            const SubscriptionId levelUp = hooks->LevelUp.Add(
                OnTracker(container, [](UATrackerBase& tracker, const Analytics::LevelUpEventArgs& event) {
                    tracker.OnLeveledUp(event.Level);
                }));
            const SubscriptionId ftue = hooks->FtueCompleted.Add(
                OnTracker(container, [](UATrackerBase& tracker, const Analytics::FtueCompletedEventArgs&) {
                    tracker.OnFTUECompleted();
                }));
            const SubscriptionId tutorial = hooks->TutorialCompleted.Add(
                OnTracker(container, [](UATrackerBase& tracker, const Analytics::TutorialCompletedEventArgs& event) {
                    tracker.OnTutorialCompleted(event.TutorialName);
                }));
            const SubscriptionId gameAction = hooks->GameAction.Add(
                OnTracker(container, [](UATrackerBase& tracker, const Analytics::GameActionEventArgs& event) {
                    if (!tracker.HasEventDefinition(event.GameAction))
                        return;
                    // The action's value is not an attribution figure; its parameters go by position.
                    EventParameters parameters;
                    for (std::size_t index = 0; index < event.Parameters.size(); ++index)
                        parameters.emplace_back(Format("key{0}", index), event.Parameters[index]);
                    tracker.TrackCustomEvent(event.GameAction, std::move(parameters));
                }));
            const SubscriptionId authenticated = hooks->UserAuthenticated.Add(
                OnTracker(container, [](UATrackerBase& tracker, const Analytics::UserAuthenticatedEventArgs&) {
                    tracker.TrackLogin();
                }));
            vsk.OnDispose<Analytics::AnalyticsServiceBase>([hooks, levelUp, ftue, tutorial, gameAction, authenticated] {
                hooks->LevelUp.Remove(levelUp);
                hooks->FtueCompleted.Remove(ftue);
                hooks->TutorialCompleted.Remove(tutorial);
                hooks->GameAction.Remove(gameAction);
                hooks->UserAuthenticated.Remove(authenticated);
            });
            return service;
        });
}

} // namespace Corvane::Metrics::UserAcquisition
