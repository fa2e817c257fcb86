#pragma once

#include "Packages/CorvaneAnalytics/AnalyticsSamplerBase.h"
#include "Packages/CorvaneAnalytics/GamePhase.h"
#include "Runtime/Event.h"
#include "Runtime/IDisposable.h"

#include <atomic>
#include <string>
#include <vector>

namespace Corvane::Metrics::Analytics {

/// The sampler with one asking operation per kind of report.
class AnalyticsSampler final : public AnalyticsSamplerBase
{
public:
    explicit AnalyticsSampler(bool trackNonCritical) { _defaultTrackNonCritical = trackNonCritical; }

    bool ShouldTrackGameLanguage() { return Ask(GameLanguage, "ShouldTrackGameLanguage"); }
    bool ShouldTrackLevelUp() { return Ask(LevelUp, "ShouldTrackLevelUp"); }
    bool ShouldTrackFtueCompleted() { return Ask(FtueCompleted, "ShouldTrackFtueCompleted"); }
    bool ShouldTrackTutorialCompleted(std::string_view name)
    {
        return Ask(TutorialCompleted, "ShouldTrackTutorialCompleted", std::string(name));
    }
    bool ShouldTrackCount(std::string_view counter, const std::vector<std::string>& parameters)
    {
        return Ask(Count, "ShouldTrackCount", std::string(counter), parameters);
    }
    bool ShouldTrackGameAction(std::string_view action, const std::vector<std::string>& parameters)
    {
        return Ask(GameAction, "ShouldTrackGameAction", std::string(action), parameters);
    }
    bool ShouldTrackLocalNotification(std::string_view templateName)
    {
        return Ask(LocalNotification, "ShouldTrackLocalNotification", std::string(templateName));
    }
    bool ShouldTrackPushNotification() { return Ask(PushNotification, "ShouldTrackPushNotification"); }
    bool ShouldTrackGameEconomyAction(std::string_view currency, std::string_view categoryAndFeaturePath)
    {
        return Ask(GameEconomyAction, "ShouldTrackGameEconomyAction", std::string(currency),
                   std::string(categoryAndFeaturePath));
    }
    bool ShouldTrackFrameTime(GamePhase phase, std::string_view userData)
    {
        return Ask(TrackFrameTime, "ShouldTrackFrameTime", phase, std::string(userData));
    }
    bool ShouldTrackRecordedEvent(GamePhase phase, std::string_view userData, std::string_view eventName)
    {
        return Ask(RecordedEvent, "ShouldTrackRecordedEvent", std::string(eventName), phase, std::string(userData));
    }

private:
    bool Usable(std::string_view asker) const;

    template <class Args, class... Values>
    bool Ask(const Event<Args&>& kind, std::string_view asker, Values&&... values)
    {
        const bool decision = _defaultTrackNonCritical;
        if (!Usable(asker) || !kind.HasListeners())
            return decision;
        Args args{{decision}, std::forward<Values>(values)...};
        kind.Raise(args);
        return args.Tracked;
    }
};

} // namespace Corvane::Metrics::Analytics
