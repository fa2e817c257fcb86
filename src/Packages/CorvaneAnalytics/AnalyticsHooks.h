#pragma once

#include "Packages/CorvaneAnalytics/AnalyticsTypes.h"
#include "Packages/CorvaneAnalytics/GameEconomyReport.h"
#include "Packages/CorvaneAnalytics/GamePhase.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Runtime/Event.h"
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

/// The hooks with one raising operation per event. An event without subscribers costs no argument object.
class AnalyticsHooks final : public AnalyticsHooksBase
{
public:
    void RaiseAppStarted() { Raise(AppStarted, "RaiseAppStarted"); }
    void RaiseAppShutdown() { Raise(AppShutdown, "RaiseAppShutdown"); }
    void RaiseAppPaused() { Raise(AppPaused, "RaiseAppPaused"); }
    void RaiseAppResumed() { Raise(AppResumed, "RaiseAppResumed"); }
    void RaiseUserAuthenticated(const Core::Snid& snid) { Raise(UserAuthenticated, "RaiseUserAuthenticated", snid); }
    void RaiseSetGameLanguage(std::string_view language)
    {
        Raise(SetGameLanguage, "RaiseSetGameLanguage", std::string(language));
    }
    void RaiseStartInteractive(std::string_view userData)
    {
        Raise(StartInteractive, "RaiseStartInteractive", std::string(userData));
    }
    void RaiseStopInteractive() { Raise(StopInteractive, "RaiseStopInteractive"); }
    void RaiseHeartBeat() { Raise(HeartBeat, "RaiseHeartBeat"); }
    void RaiseTrackFrameTime(GamePhase phase, std::string_view userData, double frameTimeInMs)
    {
        Raise(TrackFrameTime, "RaiseTrackFrameTime", phase, std::string(userData), frameTimeInMs);
    }
    void RaiseRecordedEvent(GamePhase phase, std::string_view userData, std::string_view eventName,
                            std::string_view eventUserData, TimeSpan duration)
    {
        Raise(RecordedEvent, "RaiseRecordedEvent", phase, std::string(userData), std::string(eventName),
              std::string(eventUserData), duration, false);
    }
    void RaiseDiscardedRecordedEvent(GamePhase phase, std::string_view userData, std::string_view eventName,
                                     std::string_view eventUserData);
    void RaiseCodeFlow(GamePhase phase, std::string_view userData, std::string_view codeFlowName,
                       std::string_view codeFlowUserData, CodeFlowState state, std::string_view codeFlowInfo)
    {
        Raise(CodeFlow, "RaiseCodeFlow", phase, std::string(userData), std::string(codeFlowName),
              std::string(codeFlowUserData), state, std::string(codeFlowInfo));
    }
    void RaiseMissingCodeFlow(GamePhase phase, std::string_view userData, std::string_view codeFlowName,
                              std::string_view codeFlowUserData);
    void RaiseSuccessfulPurchase(const TransactionInfo& transaction, std::string_view localCurrency,
                                 double priceInLocalCurrency, std::string_view gameCurrency, double amount,
                                 double priceInUSD)
    {
        Raise(SuccessfulPurchase, "RaiseSuccessfulPurchase", transaction, std::string(localCurrency),
              priceInLocalCurrency, std::string(gameCurrency), amount, priceInUSD);
    }
    void RaiseRenewSession(bool isOffline) { Raise(RenewSession, "RaiseRenewSession", isOffline); }
    void RaiseCrash(std::string_view crashInfo) { Raise(Crash, "RaiseCrash", std::string(crashInfo)); }
    void RaiseLevelUp(std::string_view level) { Raise(LevelUp, "RaiseLevelUp", std::string(level)); }
    void RaiseFtueCompleted() { Raise(FtueCompleted, "RaiseFtueCompleted"); }
    void RaiseTutorialCompleted(std::string_view name)
    {
        Raise(TutorialCompleted, "RaiseTutorialCompleted", std::string(name));
    }
    void RaiseUserRegistered(const Core::Snid& snid) { Raise(UserRegistered, "RaiseUserRegistered", snid); }
    void RaiseCountPerformed(std::string_view counter, std::int32_t value, const std::vector<std::string>& parameters)
    {
        Raise(Count, "RaiseCountPerformed", std::string(counter), value, parameters);
    }
    void RaiseGameAction(std::string_view action, std::int32_t value, const std::vector<std::string>& parameters)
    {
        Raise(GameAction, "RaiseGameAction", std::string(action), value, parameters);
    }
    void RaiseLocalNotificationScheduled(std::string_view templateName, std::string_view notificationId,
                                         DateTime utcDeliveryTime)
    {
        Raise(LocalNotificationScheduled, "RaiseLocalNotificationScheduled", std::string(templateName),
              std::string(notificationId), utcDeliveryTime);
    }
    void RaiseLocalNotificationCanceled(std::string_view templateName, std::string_view notificationId)
    {
        Raise(LocalNotificationCanceled, "RaiseLocalNotificationCanceled", std::string(templateName),
              std::string(notificationId));
    }
    void RaiseLocalNotificationClicked(std::string_view templateName, std::string_view notificationId)
    {
        Raise(LocalNotificationClicked, "RaiseLocalNotificationClicked", std::string(templateName),
              std::string(notificationId));
    }
    void RaisePushNotificationClicked(std::string_view sendKey)
    {
        Raise(PushNotificationClicked, "RaisePushNotificationClicked", std::string(sendKey));
    }
    void RaiseGameEconomyAction(const Analytics::GameEconomyAction& action)
    {
        Raise(GameEconomyAction, "RaiseGameEconomyAction", action.Currency, action.CategoryAndFeaturePath,
              action.Economy, action.Amount, action.BalanceAfter, action.PaidAmountIfMixedSpend);
    }

private:
    /// False, with the refusal handed to the precondition facility, once disposed.
    bool Usable(std::string_view raiser) const;

    template <class Args, class... Values>
    void Raise(const Event<const Args&>& event, std::string_view raiser, Values&&... values)
    {
        if (!Usable(raiser) || !event.HasListeners())
            return;
        const Args args{{}, std::forward<Values>(values)...};
        event.Raise(args);
    }
};

} // namespace Corvane::Metrics::Analytics
