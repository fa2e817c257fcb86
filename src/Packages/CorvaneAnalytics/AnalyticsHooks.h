#pragma once

#include "Packages/CorvaneAnalytics/AnalyticsHooksBase.h"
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
