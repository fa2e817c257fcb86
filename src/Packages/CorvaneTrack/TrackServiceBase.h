#pragma once

#include "Packages/CorvaneCore/Json/Variant.h"
#include "Packages/CorvaneTrack/ConsentEvents.h"
#include "Packages/CorvaneTrack/TrackCallFactoryBase.h"
#include "Packages/CorvaneTrack/TrackEvent.h"
#include "Runtime/Task.h"

namespace Corvane::Services::Track {

class TrackServiceBase;

/// A conversion value of the store's ad attribution.
struct ConversionValue
{
    int FineValue = 0;
    VTrackIosAppAdCv::EIosCoarseValue CoarseValue = VTrackIosAppAdCv::EIosCoarseValue::None;
    bool LockWindow = false;
    int PostbackWindow = 0;
    std::string SkanVersion;
    std::string UaPackageVersion;
};

using TrackCalls = std::vector<std::shared_ptr<TrackCallBase>>;
using TrackEvents = std::vector<TrackEventPtr>;

/// The one tracking contract of the system. Every logging operation answers a task of a result and never throws:
/// arguments that fail a check of their call kind give a failed result ("Precondition failed"), and nothing is
/// sent. A call kind's record carries its arguments; see `TrackCalls.h`.
class TrackServiceBase : public virtual Object
{
public:
    /// Set by a direct client whose identity members are the session's network and user id.
    bool IsThisBrelin4Strategy = false;

    /// Delivers queued data now.
    virtual void SendImmediately() = 0;

    Task<Core::Result<>> LogCount(const CountCall& call) { return Log(call); }
    Task<Core::Result<>> LogCountDetail(const CountDetailCall& call) { return Log(call); }
    Task<Core::Result<>> LogPerf(const PerfCall& call) { return Log(call); }
    Task<Core::Result<>> LogLanguage(const LanguageCall& call) { return Log(call); }
    Task<Core::Result<>> LogNumFriends(const NumFriendsCall& call) { return Log(call); }
    Task<Core::Result<>> LogAppFriend(const AppFriendCall& call) { return Log(call); }
    Task<Core::Result<>> LogDemographic(const DemographicCall& call) { return Log(call); }
    Task<Core::Result<>> LogAuth(const AuthCall& call) { return Log(call); }
    Task<Core::Result<>> LogVisit(const VisitCall& call) { return Log(call); }
    Task<Core::Result<>> LogVisitSendKey(const VisitSendKeyCall& call) { return Log(call); }
    Task<Core::Result<>> LogSession(const SessionCall& call) { return Log(call); }
    Task<Core::Result<>> LogInstall(const InstallCall& call) { return Log(call); }
    Task<Core::Result<>> LogInstallSendKey(const InstallSendKeyCall& call) { return Log(call); }
    Task<Core::Result<>> LogPreInstall(const PreInstallCall& call) { return Log(call); }
    Task<Core::Result<>> LogPreinstallSendkey(const PreinstallSendkeyCall& call) { return Log(call); }
    Task<Core::Result<>> LogUninstall(const UninstallCall& call) { return Log(call); }
    Task<Core::Result<>> LogAssociate(const AssociateCall& call) { return Log(call); }
    Task<Core::Result<>> LogEncryptAssociate(const EncryptAssociateCall& call) { return Log(call); }
    Task<Core::Result<>> LogSocialNetworkTransition(const SocialNetworkTransitionCall& call) { return Log(call); }
    Task<Core::Result<>> LogMilestone(const MilestoneCall& call) { return Log(call); }
    Task<Core::Result<>> LogLevel(const LevelCall& call) { return Log(call); }
    Task<Core::Result<>> LogMessageSendKey(const MessageSendKeyCall& call) { return Log(call); }
    Task<Core::Result<>> LogMessageClickSendKey(const MessageClickSendKeyCall& call) { return Log(call); }
    Task<Core::Result<>> LogSocial(const SocialCall& call) { return Log(call); }
    Task<Core::Result<>> LogGoodsPurchase(const GoodsPurchaseCall& call) { return Log(call); }
    Task<Core::Result<>> LogGoodsUse(const GoodsUseCall& call) { return Log(call); }
    Task<Core::Result<>> LogEconomy(const EconomyCall& call) { return Log(call); }
    Task<Core::Result<>> LogPayment(const PaymentCall& call) { return Log(call); }
    Task<Core::Result<>> LogUserAgent(const UserAgentCall& call) { return Log(call); }
    /// These two need the signed-in player, so they may complete later.
    virtual Task<Core::Result<>> LogMessage(MessageCall call) = 0;
    virtual Task<Core::Result<>> LogMessageClick(MessageClickCall call) = 0;
    /// Sends nothing on this platform.
    virtual Task<Core::Result<>> LogWindowsAdTracking(bool isAutoCollected) = 0;
    /// The consent prompt and ad attribution of another platform: nothing to send here, always a success.
    virtual Task<Core::Result<>> LogConversionValue(const ConversionValue& value, bool isAutoCollected = false);
    virtual Task<Core::Result<>> LogIosAppTrackingTransparencyConsent(std::optional<std::string> attAuthStatus,
                                                                      std::string attSurface,
                                                                      bool isAutoCollected = false);
    virtual Task<Core::Result<>> LogIosAdNetworkAttributionRegistration(bool isAutoCollected = false);

    virtual Task<SendKeyResult> BuildSendKey(BuildSendKeyCall call) = 0;
    virtual Task<SendKeyResult> RebuildSendKey(RebuildSendKeyCall call) = 0;
    virtual Task<AnalyticsFlowResult> GetAnalyticsFlow(std::string appId) = 0;
    virtual Task<AnalyticsFlowResult> GetSandboxAndAnalyticsFlow(std::string appId) = 0;

    virtual Task<TrackMultiResult> LogMulti(std::optional<TrackCalls> trackCalls) = 0;
    virtual Task<TrackMultiResult> LogMultiCount(std::optional<TrackCalls> trackCalls) = 0;
    virtual Task<LogBatchOutcome> LogBatch(std::optional<TrackCalls> trackCalls) = 0;
    virtual Task<TrackEventResult> LogEvent(TrackEventPtr trackEvent) = 0;
    /// A semi-structured event: the data under "eventData".
    virtual Task<TrackEventResult> LogEvent(std::optional<std::string> eventNamespace, std::string eventName,
                                            std::optional<Core::VariantMap> eventData) = 0;
    virtual Task<LogEventsOutcome> LogEvents(std::optional<TrackEvents> trackEvents) = 0;
    /// A typed event, by the track event it makes.
    Task<TrackEventResult> LogVTrackEvent(const VTrackEvent& trackEvent)
    {
        return LogEvent(TrackEventPtr(trackEvent.ToTrackEvent()));
    }
    Task<LogEventsOutcome> LogVTrackEvents(const std::vector<std::shared_ptr<VTrackEvent>>& trackEvents);

    /// None once the service is disposed.
    virtual std::shared_ptr<TrackCallFactoryBase> GetTrackCallFactory() = 0;
    virtual std::optional<std::int64_t> AppLoadId() = 0;
    virtual std::optional<std::int64_t> CurrentAppLoadId() = 0;
    virtual std::optional<std::int64_t> InitializeAppLoadId(std::string action = "DeprecatedAPI",
                                                            bool analyticsTriggered = false) = 0;
    virtual std::optional<std::int64_t> RefreshAppLoadId(std::string action = "DeprecatedAPI",
                                                         bool analyticsTriggered = false) = 0;
    virtual std::optional<std::string> CurrentVyid() = 0;
    virtual std::optional<std::string> CurrentPlayerId() = 0;

protected:
    /// A call made by the factory from a kind's record, or none when the record failed its checks.
    virtual Task<Core::Result<>> LogCall(std::shared_ptr<JsonTrackCall> call, const CallKind& kind) = 0;

    static Task<Core::Result<>> Succeeded();
    static Task<Core::Result<>> PreconditionFailed();

    template <class Call> Task<Core::Result<>> Log(const Call& call)
    {
        const auto factory = GetTrackCallFactory();
        std::shared_ptr<JsonTrackCall> made = factory ? factory->Create(call) : nullptr;
        if constexpr (requires { call.IsAutoCollected; })
            if (made)
                made->IsAutoCollected = call.IsAutoCollected;
        return LogCall(std::move(made), Call::Kind);
    }
};

} // namespace Corvane::Services::Track
