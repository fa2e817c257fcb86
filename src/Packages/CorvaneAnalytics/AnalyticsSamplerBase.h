#pragma once

#include "Packages/CorvaneAnalytics/GamePhase.h"
#include "Runtime/Event.h"
#include "Runtime/IDisposable.h"

#include <atomic>
#include <string>
#include <vector>

namespace Corvane::Metrics::Analytics {

/// The base of every sampler question: whether the report's optional records go out. It starts at the default
/// decision; each subscriber sees what the earlier ones left and may change it.
struct SamplerBaseEventArgs
{
    bool Tracked = true;
};

struct GameLanguageSamplerEventArgs : SamplerBaseEventArgs
{};

struct LevelUpSamplerEventArgs : SamplerBaseEventArgs
{};

struct FtueCompletedSamplerEventArgs : SamplerBaseEventArgs
{};

struct TutorialCompletedSamplerEventArgs : SamplerBaseEventArgs
{
    std::string TutorialName;
};

struct CountSamplerEventArgs : SamplerBaseEventArgs
{
    std::string Counter;
    std::vector<std::string> Parameters;
};

struct GameActionSamplerEventArgs : SamplerBaseEventArgs
{
    std::string GameAction;
    std::vector<std::string> Parameters;
};

struct LocalNotificationSamplerEventArgs : SamplerBaseEventArgs
{
    std::string TemplateName;
};

struct PushNotificationSamplerEventArgs : SamplerBaseEventArgs
{};

struct GameEconomyActionSamplerEventArgs : SamplerBaseEventArgs
{
    std::string Currency, CategoryAndFeaturePath;
};

struct TrackFrameTimeSamplerEventArgs : SamplerBaseEventArgs
{
    GamePhase Phase = GamePhase::InGame;
    std::string UserData;
};

struct RecordedEventSamplerEventArgs : SamplerBaseEventArgs
{
    std::string EventName;
    GamePhase Phase = GamePhase::InGame;
    std::string UserData;
};

/// Lets subscribers decide, report by report, whether a report's optional records are sent. Without subscribers,
/// and once disposed, the answer is `DefaultTrackNonCritical`.
class AnalyticsSamplerBase : public IDisposable
{
public:
    Event<GameLanguageSamplerEventArgs&> GameLanguage;
    Event<LevelUpSamplerEventArgs&> LevelUp;
    Event<FtueCompletedSamplerEventArgs&> FtueCompleted;
    Event<TutorialCompletedSamplerEventArgs&> TutorialCompleted;
    Event<CountSamplerEventArgs&> Count;
    Event<GameActionSamplerEventArgs&> GameAction;
    Event<LocalNotificationSamplerEventArgs&> LocalNotification;
    Event<PushNotificationSamplerEventArgs&> PushNotification;
    Event<GameEconomyActionSamplerEventArgs&> GameEconomyAction;
    Event<TrackFrameTimeSamplerEventArgs&> TrackFrameTime;
    Event<RecordedEventSamplerEventArgs&> RecordedEvent;

    bool DefaultTrackNonCritical() const { return _defaultTrackNonCritical; }
    void SetDefaultTrackNonCritical(bool tracked) { _defaultTrackNonCritical = tracked; }

    void Dispose() override { Dispose(true); }

protected:
    virtual void Dispose(bool disposing);

    std::atomic<bool> _defaultTrackNonCritical = true;
    std::atomic<bool> _disposed = false;
};

} // namespace Corvane::Metrics::Analytics
