/*
 * Declares the abstract face of the analytics service: an implementation supplies the pure virtual
 * operations, and the short overloads written here fill in defaults or set the phase and user
 * data, then forward to them. Short and full forms therefore end in the same override, so checks
 * and bookkeeping belong in the full one. The class holds no state of its own. C++ name lookup
 * hides inherited overloads once a derived class declares one of the same name, so callers using a
 * concrete type need using-declarations there to reach the short forms.
 */
#pragma once

#include "Packages/CorvaneAnalytics/AnalyticsTypes.h"
#include "Packages/CorvaneAnalytics/GameEconomyReport.h"
#include "Packages/CorvaneAnalytics/GamePhase.h"
#include "Packages/CorvaneCore/Identifiers/Snid.h"
#include "Packages/CorvaneCore/Json/Variant.h"
#include "Packages/CorvaneTrack/TrackEvent.h"
#include "Packages/CorvaneTrack/TrackTypes.h"
#include "Runtime/IDisposable.h"
#include "Runtime/Task.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Services::Track {
class VTrackEvent;
}

namespace Corvane::Metrics::Analytics {

using Parameters = std::vector<std::string>;

/// The automatic analytics contract: the app's life cycle, the player's authentication and the game's own reports
/// become sessions, visits and periodic records of the track service. Every operation answers true when it was
/// carried out and false when a check refused it; none throws.
class AnalyticsServiceBase : public IDisposable
{
public:
    // Must not be called from this class's destructor: the derived part is gone by then, and the
    // overload called here is pure.
    void Dispose() override { Dispose(true); }
    /// None outside a session and once disposed.
    virtual std::optional<std::string> SessionId() = 0;

    virtual bool OnAppStarted() = 0;
    virtual bool OnAppShutdown() = 0;
    virtual bool OnUserAuthenticated(const Core::Snid& snid) = 0;
    virtual bool OnSetGameLanguage(std::string_view inGameLanguage, std::string_view localeType) = 0;
    bool OnSetGameLanguage(std::string_view inGameLanguage) { return OnSetGameLanguage(inGameLanguage, ""); }
    // The nullopt says that there is no user data, which an implementation can tell apart from an
    // empty text.
    bool OnStartInteractive() { return OnStartInteractive(std::nullopt); }
    virtual bool OnStartInteractive(std::optional<std::string_view> userData) = 0;
    virtual bool OnStopInteractive() = 0;
    virtual bool OnSuccessfulPurchase(const TransactionInfo& transactionInfo, std::string_view localCurrency,
                                      double priceInLocalCurrency, std::string_view gameCurrency,
                                      double amountOfGameCurrencyPurchased, double priceInUSD) = 0;
    virtual bool OnRenewSession(bool isOffline) = 0;
    virtual bool OnCrash(std::string_view crashInfo) = 0;
    virtual bool OnLevelUp(std::string_view level) = 0;
    virtual bool OnFtueCompleted() = 0;
    virtual bool OnTutorialCompleted(std::string_view tutorialName) = 0;
    virtual bool OnUserRegistered(const Core::Snid& snid) = 0;
    bool OnGameAction(std::string_view gameAction, const Parameters& parameters)
    {
        return OnGameAction(gameAction, 1, parameters);
    }
    // A count without a value is one occurrence, so this arrives at the three-argument form with
    // the value 1.
    bool Count(std::string_view counter, const Parameters& parameters) { return Count(counter, 1, parameters); }
    virtual bool Count(std::string_view counter, std::int32_t value, const Parameters& parameters) = 0;
    virtual bool OnGameAction(std::string_view gameAction, std::int32_t value, const Parameters& parameters) = 0;
    bool OnGameAction(std::string_view gameAction) { return OnGameAction(gameAction, 1, {}); }
    virtual bool OnLocalNotificationScheduled(std::string_view templateName, std::string_view notificationId,
                                              DateTime utcDeliveryTime) = 0;
    virtual bool OnLocalNotificationCanceled(std::string_view templateName, std::string_view notificationId) = 0;
    virtual bool OnLocalNotificationClicked(std::string_view templateName, std::string_view notificationId) = 0;
    virtual bool OnPushNotificationClicked(std::string_view sendKey) = 0;
    virtual bool OnGameEconomyAction(const GameEconomyAction& action) = 0;
    // Not pure, unlike its neighbours: an implementation that leaves it alone answers true and
    // changes nothing.
    virtual bool SetOfflineStatus(bool) { return true; }
    virtual Task<Services::Track::TrackEventResult> LogEvent(Services::Track::TrackEventPtr trackEvent) = 0;
    virtual Task<Services::Track::TrackEventResult> LogEvent(const Services::Track::VTrackEvent* trackEvent) = 0;
    virtual Task<Services::Track::TrackEventResult> LogEvent(std::optional<std::string> eventNamespace,
                                                             std::string eventName,
                                                             std::optional<Core::VariantMap> eventData) = 0;
    virtual bool SetGamePhase(GamePhase phase) = 0;
    virtual bool SetUserData(std::optional<std::string_view> userData) = 0;
    virtual bool OnAppPaused() = 0;
    virtual bool OnAppResumed() = 0;
    virtual bool OnHeartBeat() = 0;
    // The phase is set first so that it is in place when the frame is tracked. Nothing here
    // restores the previous phase afterwards.
    bool DoTrackFrameTime(GamePhase phase, double frameTimeInMs)
    {
        const bool phaseSet = SetGamePhase(phase);
        // The tracking call stands on the left of the && because a false phaseSet there would skip
        // it. The frame is thus tracked even when the phase was refused, and the answer is then
        // false.
        return DoTrackFrameTime(frameTimeInMs) && phaseSet;
    }
    // Passes userData on even when it is nullopt, so leaving the user data untouched takes the
    // overload without it.
    bool DoTrackFrameTime(GamePhase phase, std::optional<std::string_view> userData, double frameTimeInMs)
    {
        // Each answer is kept in its own variable so that a refused phase does not skip the user
        // data.
        const bool phaseSet = SetGamePhase(phase);
        const bool userDataSet = SetUserData(userData);
        return DoTrackFrameTime(frameTimeInMs) && phaseSet && userDataSet;
    }
    virtual bool DoTrackFrameTime(double frameTimeInMs) = 0;

protected:
    virtual void Dispose(bool disposing) = 0;
};

} // namespace Corvane::Metrics::Analytics
