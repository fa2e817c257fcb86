/*
 * Declares the tracker that joins one set of player milestones to a list of partner strategies.
 * Its settings come at construction, while the player and game come later with the session, so
 * calls must cope with a tracker that exists but has not started. Enabling and session start can
 * arrive in either order; `_enabled`, `_isSessionStarted` and `_started` hold how far it has got.
 * Purchases priced as a decimal enter through the base class and come back here through the
 * virtual double overload.
 */
#pragma once

#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"
#include "Packages/CorvaneCore/Storage/PreferencesBase.h"
#include "Packages/CorvaneServices/Dravex/DravexServiceBase.h"
#include "Packages/CorvaneUserAcquisition/ExternalFacades/TrackServiceBase.h"
#include "Packages/CorvaneUserAcquisition/IAttributionSdk.h"
#include "Packages/CorvaneUserAcquisition/IMMPToggleConfigAdapterBase.h"
#include "Packages/CorvaneUserAcquisition/SKAdConversionValueAdapterBase.h"
#include "Packages/CorvaneUserAcquisition/TrackerStrategyBase.h"
#include "Packages/CorvaneUserAcquisition/UATrackerBase.h"
#include "Packages/CorvaneUserAcquisition/UATrackerSettings.h"
#include "Runtime/Subscriptions.h"

#include <vector>

namespace Corvane::Metrics::UserAcquisition {

/// The tracker of this package. Its strategies start once the caller has enabled it and a tracking session has
/// begun, whichever comes last, and after the remote partner toggle has removed the partners it switches off; from
/// then on it is started for good. It sends the app-open event at the start and at every resume, and notices by
/// itself that the game was updated since the last run.
class UATracker final : public UATrackerBase
{
public:
    using UATrackerBase::Dispose;

    static constexpr std::string_view BundleVersionKey = "UASDK_BundleVersion";
    static constexpr std::string_view MMPToggleConfigKey = "UA_MMP_Toggle_Config";
    static constexpr std::string_view AppFirstInstallationTimeKey = "UA_App_First_Installation_Time";
    static constexpr std::string_view IosCvConfigurationKey = "iOS_CV_Configuration";
    static constexpr std::string_view SkanRegisterForAttributionKey = "UA_Skan_Register_For_Attribution";

    UATracker(std::shared_ptr<Core::PreferencesBase> preferences, std::shared_ptr<UATrackerSettings> settings,
              std::shared_ptr<ExternalFacades::TrackServiceBase> trackService,
              std::shared_ptr<Core::DeviceInfoBase> deviceInfo,
              std::shared_ptr<Services::DravexServiceBase> dravexService,
              std::vector<std::shared_ptr<TrackerStrategyBase>> strategies);
    // Differs from the shorter constructor by `checkGameUpdated`; where no choice is given, the
    // member's own initial value is true.
    UATracker(std::shared_ptr<Core::PreferencesBase> preferences, bool checkGameUpdated,
              std::shared_ptr<UATrackerSettings> settings,
              std::shared_ptr<ExternalFacades::TrackServiceBase> trackService,
              std::shared_ptr<Core::DeviceInfoBase> deviceInfo,
              std::shared_ptr<Services::DravexServiceBase> dravexService,
              std::vector<std::shared_ptr<TrackerStrategyBase>> strategies);

    /// Asks the attribution SDK for the player's invite link; the listener hears the answer.
    static void GenerateInviteUrl(const StringMap& parameters, InviteLinkListener listener);

    // A non-null pointer does not prove a usable session: settings built from a missing or invalid
    // id still exist, but with their id fields empty.
    void StartTrackingSession(std::shared_ptr<SessionStartSettings> settings) override;
    void StartTrackingSession() override;
    void Enable() override;
    void Disable() override;
    bool OnApplicationPaused() override;
    bool OnApplicationResumed() override;
    bool OnFTUECompleted() override;
    bool OnRegistration(const Core::Snid& snid) override;
    bool OnLeveledUp(std::string level) override;
    bool OnGameUpdated() override;
    // The base's decimal overload calls this one after rounding to double, so a change here also
    // affects decimal prices. The using-declaration below keeps that overload visible, since
    // overriding some `TrackPurchase` forms would otherwise hide it.
    bool TrackPurchase(std::optional<std::string> currencyCode, double revenue,
                       std::optional<TransactionInfo> transactionInfo) override;
    bool TrackPurchase(std::string transactionId) override;
    using UATrackerBase::TrackPurchase;
    bool TrackCustomEvent(std::string eventName, std::optional<std::string> currencyCode, double revenue,
                          std::optional<TransactionInfo> transactionInfo, EventParameters parameters) override;
    bool TrackCustomEvent(std::string eventName, EventParameters parameters) override;
    bool TrackLogin() override;
    bool HasEventDefinition(const std::optional<std::string>& eventName) override;
    bool OnTutorialCompleted(std::string tutorialIdentifier) override;
    bool OnTutorialCompleted(std::string tutorialIdentifier, EventParameters parameters) override;
    /// Nothing on this platform.
    void UpdateConversionValue(int, SkadCoarseConversionValue, bool, ConversionValueHandler) override {}
    // Does nothing, like the call above. That one also leaves its completion handler uncalled, so
    // shared code must not wait for an answer from it.
    void SkAdRegisterForAttribution() override {}

    // Tells whether the strategies were started, which is not the same as a session having begun:
    // a session may be waiting for `Enable`.
    bool IsStarted() const { return _started; }
    // Hands out the live list, not a copy. The partner toggle can shrink it, so keep copies of the
    // pointers rather than iterators or indexes, and do not use the reference after the tracker is
    // gone.
    const std::vector<std::shared_ptr<TrackerStrategyBase>>& Strategies() const { return _strategies; }
    const std::shared_ptr<UATrackerSettings>& Settings() const { return _settings; }

protected:
    // The base's public `Dispose()` lands here with true. Declaring this overload would hide that
    // one, hence the using-declaration at the top of the class.
    void Dispose(bool disposing) override;

private:
    void Start();
    Task<> RequestMMPToggleConfigAsync();
    // Success travels apart from the map, so an answer without entries can be told from a failed
    // request.
    void HandleMMPToggleConfigResponse(StringMap toggle, bool success);
    void ProcessStartTrackingSession();
    void CheckGameUpdated();
    void SendAppOpen();
    // Takes the event name as text rather than as an enum member, so a milestone's internal name
    // and a caller's custom name fit the same path.
    bool TrackInternalEvent(const std::string& name, const std::optional<std::string>& currencyCode, double revenue,
                            const std::optional<TransactionInfo>& transactionInfo, const EventParameters& parameters);
    /// The milestone with its trace and outcome lines.
    bool TrackMilestone(UATrackerEvent event, const EventParameters& parameters, std::string_view member,
                        std::string_view success, std::string_view failure);
    bool NotDisposed() const;

    std::shared_ptr<Core::PreferencesBase> _preferences;
    // Null until a session supplies it, so check it before reading the player or game.
    std::shared_ptr<SessionStartSettings> _sessionStartSettings;
    bool _isSessionStarted = false;
    bool _started = false;
    // Has three states: empty, true and false. Compare the held value, because `if (_enabled)`
    // only asks whether there is one and also passes for a held false.
    std::optional<bool> _enabled;
    std::shared_ptr<UATrackerSettings> _settings;
    // Declared before `_strategyEvents`. Members are destroyed in reverse order, so the
    // subscriptions go first, while this list still holds its strategies.
    std::vector<std::shared_ptr<TrackerStrategyBase>> _strategies;
    /// What the strategies tell of their events, relayed for one tracking session.
    Runtime::Subscriptions _strategyEvents;
    std::shared_ptr<SKAdConversionValueAdapterBase> _skAdConversionValueAdapter;
    std::shared_ptr<IMMPToggleConfigAdapterBase> _mmpToggleConfigAdapter;
    ConversionConfiguration _skAdConversionConfiguration;
    bool _checkGameUpdated = true;
    std::shared_ptr<ExternalFacades::TrackServiceBase> _trackService;
    std::shared_ptr<Core::DeviceInfoBase> _deviceInfo;
    std::shared_ptr<Services::DravexServiceBase> _dravexService;
    bool _disposed = false;
};

} // namespace Corvane::Metrics::UserAcquisition
