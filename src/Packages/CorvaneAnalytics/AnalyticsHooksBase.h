#pragma once

#include "Packages/CorvaneAnalytics/AnalyticsTypes.h"
#include "Packages/CorvaneAnalytics/GameEconomyReport.h"
#include "Packages/CorvaneAnalytics/GamePhase.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Runtime/Event.h"
#include "Runtime/IDisposable.h"
#include "Runtime/TimeSpan.h"

#include <atomic>
#include <string>
#include <vector>

namespace Corvane::Metrics::Analytics {

/// The base of every hook's arguments; it has no fields.
struct HooksBaseEventArgs
{};

struct AppStartedEventArgs : HooksBaseEventArgs
{};

struct AppShutdownEventArgs : HooksBaseEventArgs
{};

struct AppPausedEventArgs : HooksBaseEventArgs
{};

struct AppResumedEventArgs : HooksBaseEventArgs
{};

struct UserAuthenticatedEventArgs : HooksBaseEventArgs
{
    Core::Snid Snid;
};

struct SetGameLanguageEventArgs : HooksBaseEventArgs
{
    std::string InGameLanguage;
};

struct StartInteractiveEventArgs : HooksBaseEventArgs
{
    std::string UserData;
};

struct StopInteractiveEventArgs : HooksBaseEventArgs
{};

struct HeartBeatEventArgs : HooksBaseEventArgs
{};

struct TrackFrameTimeEventArgs : HooksBaseEventArgs
{
    GamePhase Phase = GamePhase::InGame;
    std::string UserData;
    double FrameTimeInMs = 0;
};

struct RecordedEventArgs : HooksBaseEventArgs
{
    GamePhase Phase = GamePhase::InGame;
    std::string UserData, EventName, EventUserData;
    TimeSpan Duration;
    bool Discarded = false;
};

/// A recorded event given up: no duration.
struct DiscardedRecordedEventArgs : RecordedEventArgs
{};

struct CodeFlowEventArgs : HooksBaseEventArgs
{
    GamePhase Phase = GamePhase::InGame;
    std::string UserData, CodeFlowName, CodeFlowUserData;
    CodeFlowState State = CodeFlowState::Success;
    std::string CodeFlowInfo;
};

/// A code flow given up: state `Missing`, no info.
struct MissingCodeFlowEventArgs : CodeFlowEventArgs
{};

struct SuccessfulPurchaseEventArgs : HooksBaseEventArgs
{
    Analytics::TransactionInfo TransactionInfo;
    std::string LocalCurrency;
    double PriceInLocalCurrency = 0;
    std::string GameCurrency;
    double AmountOfGameCurrencyPurchased = 0;
    double PriceInUSD = 0;
};

struct RenewSessionEventArgs : HooksBaseEventArgs
{
    bool IsOffline = false;
};

struct CrashEventArgs : HooksBaseEventArgs
{
    std::string CrashInfo;
};

struct LevelUpEventArgs : HooksBaseEventArgs
{
    std::string Level;
};

struct FtueCompletedEventArgs : HooksBaseEventArgs
{};

struct TutorialCompletedEventArgs : HooksBaseEventArgs
{
    std::string TutorialName;
};

struct UserRegisteredEventArgs : HooksBaseEventArgs
{
    Core::Snid Snid;
};

struct CountEventArgs : HooksBaseEventArgs
{
    std::string Counter;
    std::int32_t Value = 0;
    std::vector<std::string> Parameters;
};

struct GameActionEventArgs : HooksBaseEventArgs
{
    std::string GameAction;
    std::int32_t Value = 0;
    std::vector<std::string> Parameters;
};

struct LocalNotificationScheduledEventArgs : HooksBaseEventArgs
{
    std::string TemplateName, NotificationId;
    DateTime UtcDeliveryTime;
};

struct LocalNotificationCanceledEventArgs : HooksBaseEventArgs
{
    std::string TemplateName, NotificationId;
};

struct LocalNotificationClickedEventArgs : HooksBaseEventArgs
{
    std::string TemplateName, NotificationId;
};

struct PushNotificationClickedEventArgs : HooksBaseEventArgs
{
    std::string SendKey;
};

struct GameEconomyActionEventArgs : HooksBaseEventArgs
{
    std::string Currency, CategoryAndFeaturePath;
    Analytics::GameEconomy GameEconomy = Analytics::GameEconomy::Free;
    double Amount = 0, BalanceAfter = 0;
    std::optional<double> PaidAmountIfMixedSpend;
};

/// Tells subscribers, after the fact, what the analytics service and the telemetry did. Subscribing is safe from
/// any thread; subscribers run on the thread of the operation, before it goes on. A disposed hub keeps its
/// subscribers but calls none of them.
class AnalyticsHooksBase : public IDisposable
{
public:
    Event<const AppStartedEventArgs&> AppStarted;
    Event<const AppShutdownEventArgs&> AppShutdown;
    Event<const AppPausedEventArgs&> AppPaused;
    Event<const AppResumedEventArgs&> AppResumed;
    Event<const UserAuthenticatedEventArgs&> UserAuthenticated;
    Event<const SetGameLanguageEventArgs&> SetGameLanguage;
    Event<const StartInteractiveEventArgs&> StartInteractive;
    Event<const StopInteractiveEventArgs&> StopInteractive;
    Event<const HeartBeatEventArgs&> HeartBeat;
    Event<const TrackFrameTimeEventArgs&> TrackFrameTime;
    Event<const RecordedEventArgs&> RecordedEvent;
    Event<const DiscardedRecordedEventArgs&> DiscardedRecordedEvent;
    Event<const CodeFlowEventArgs&> CodeFlow;
    Event<const MissingCodeFlowEventArgs&> MissingCodeFlow;
    Event<const SuccessfulPurchaseEventArgs&> SuccessfulPurchase;
    Event<const RenewSessionEventArgs&> RenewSession;
    Event<const CrashEventArgs&> Crash;
    Event<const LevelUpEventArgs&> LevelUp;
    Event<const FtueCompletedEventArgs&> FtueCompleted;
    Event<const TutorialCompletedEventArgs&> TutorialCompleted;
    Event<const UserRegisteredEventArgs&> UserRegistered;
    Event<const CountEventArgs&> Count;
    Event<const GameActionEventArgs&> GameAction;
    Event<const LocalNotificationScheduledEventArgs&> LocalNotificationScheduled;
    Event<const LocalNotificationCanceledEventArgs&> LocalNotificationCanceled;
    Event<const LocalNotificationClickedEventArgs&> LocalNotificationClicked;
    Event<const PushNotificationClickedEventArgs&> PushNotificationClicked;
    Event<const GameEconomyActionEventArgs&> GameEconomyAction;

    void Dispose() override { Dispose(true); }
    bool IsDisposed() const { return _disposed; }

protected:
    virtual void Dispose(bool disposing);

    std::atomic<bool> _disposed = false;
};

} // namespace Corvane::Metrics::Analytics
