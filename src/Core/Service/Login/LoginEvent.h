#pragma once

#include "Core/Model/LoginType.h"
#include "Core/Remote/Web/Login/LoginResponses.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Utils/Events/QueueableEvent.h"
#include "Packages/CorvaneCore/Json/Variant.h"
#include "Runtime/Subscriptions.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Kvr::RemoteLogging {
class IRemoteLogger;
}

namespace Quadrel::Core {

class CorvaneModel;
class ICrashReportService;
class IAppleLoginService;
class IDeviceIdProviderService;
class IFacebookService;
class IFriendsManager;
class IInviteService;
class ILegalDataProvider;
class ILoginService;
class IPrefs;
class IRemoteLayer;
class IWebService;
class OptimizationServiceBase;
class TarvoDeviceInfo;
class UserBannedData;
class UserModel;

/// The web login and the game server's authentication of one sign-in: sends the web login, keeps the ids and tokens
/// it returns, runs the lobby's first fetches, connects to the game servers and sends the authentication, then
/// succeeds or fails with what the login screen needs to tell (a ban, a restricted device, a lost connection).
class LoginEvent final : public QueueableEvent<>
{
public:
    /// Progress reported on the way, in percent.
    static constexpr int WebLoginProgress = 50;
    static constexpr int FetchProgress = 55;
    static constexpr int ConnectProgress = 65;
    static constexpr int AuthenticateProgress = 70;
    static constexpr int AcceptedProgress = 90;
    /// A refused authentication whose ban status is at least this is a ban.
    static constexpr std::int32_t BannedStatus = 80;

    /// One of the fetches that run before the connection; its outcome is not looked at.
    using Fetch = std::function<Task<>()>;

    struct Dependencies
    {
        std::shared_ptr<IRemoteLayer> RemoteLayer;
        std::shared_ptr<IRequestService> Requests;
        std::shared_ptr<IWebService> Web;
        std::shared_ptr<IFacebookService> Facebook;
        std::shared_ptr<IAppleLoginService> AppleLogin;
        std::shared_ptr<IDeviceIdProviderService> DeviceIds;
        std::shared_ptr<ILoginService> Login;
        std::shared_ptr<IPrefs> Prefs;
        std::shared_ptr<UserModel> User;
        std::shared_ptr<UserBannedData> BannedData;
        std::shared_ptr<CorvaneModel> Corvane;
        /// May be absent: the authentication then names no connection and the language "en".
        std::shared_ptr<TarvoDeviceInfo> DeviceInfo;
        /// May be absent.
        std::shared_ptr<IFriendsManager> Friends;
        /// Told the reward of an accepted invitation, as the friends are; may be absent.
        std::shared_ptr<IInviteService> Invites;
        /// Told the account's privacy state from every web login reply, also a refused one; may be absent.
        std::shared_ptr<ILegalDataProvider> LegalData;
        /// The integrity salt of the web login, shared with the server.
        std::string LoginHashSalt;
        /// Started together once the web login succeeded; the connection waits until all have ended.
        std::vector<Fetch> Fetches;
        /// The waits between the web login and the fetches: the experiment assignments, the video-privacy
        /// consent, the age gate and its legal acceptance. True goes on; false leaves the sign-in where it is,
        /// since a privacy or age-gate popup owns what follows; a fault is logged and the sign-in goes on; a
        /// cancellation means the sign-in was abandoned, and it fails. May be empty.
        std::function<Task<bool>(const WebLoginResponse&)> AwaitConsents;
        /// Hands the maker's account to the maker's service client; may be empty.
        std::function<void(const CorvaneModel&, std::int64_t uid)> OnMakerAccount;
        /// Hands a successful web login's answer to the services that take their settings from it; may be empty.
        std::function<void(const WebLoginResponse&)> OnWebLoginSucceeded;
        /// The consent and age-gate waits let the sign-in go on: attribution may start. Not called when they
        /// ended without an answer. May be empty.
        std::function<void()> OnPrivacyCleared;
        /// The push subscription's player id and device token, which the web login names; may be empty, and
        /// then the login names none.
        std::function<std::string()> PushPlayerId;
        std::function<std::string()> PushDeviceToken;
        /// The game server accepted the player: the maker's client and the push service hear of it. May be empty.
        std::function<void()> OnGameServerAccepted;
        /// The assignments that the web login's extra experiments and the continuous-play flags are read from
        /// once they are ready; may be absent, and then the authentication names no experiment.
        std::shared_ptr<OptimizationServiceBase> Experiments;
        /// Receives the sign-in's diagnostic records; may be absent.
        std::shared_ptr<Kvr::RemoteLogging::IRemoteLogger> RemoteLogger;
        /// Learns the maker's account of every accepted web login, so that a report names it; may be absent.
        std::shared_ptr<ICrashReportService> CrashReports;
    };

    /// The context of the sign-in's diagnostic records.
    static constexpr const char* RemoteLogContext = "login";

    LoginEvent(LoginType loginType, Dependencies dependencies, std::optional<std::string> testUserId = std::nullopt);

    ~LoginEvent() override;

    void Execute() override;

    /// The user id that the web login sends for this kind of sign-in.
    std::string GetWebLoginRequestUserId() const;

private:
    void OnWebLoginReply(WebLoginResponse response);
    void OnWebLoginFailure(const ErrorPtr& error);
    void OnAssignmentsReady();
    void StopWaitingForAssignments();
    void RemoteLog(bool isError, std::string message, Corvane::Core::VariantMap parameters = {},
                   bool waitForServiceClient = false) const;
    void StoreIdentity();
    void AwaitConsents();
    void PrivacyCleared();
    void StartFetches();
    void Connect();
    void OnConnected();
    void OnConnectionFailure();
    /// A drop of the link, or a failed connection, ends this sign-in as failed.
    void ListenForDrops();
    void OnAuthResult(std::int32_t code);
    void Succeed();
    void Fail(ErrorPtr error);
    void StopListening();
    std::optional<std::string> CachedUserId() const;

    LoginType _loginType;
    Dependencies _d;
    std::optional<std::string> _testUserId;
    std::string _deviceId;
    WebLoginResponse _response;
    /// The experiments that the web login asked for on top of the game's own, and their variants once ready.
    std::optional<std::vector<std::string>> _extraExperimentNames;
    std::optional<std::vector<std::pair<std::string, std::string>>> _additionalExperiments;
    AuthCommandDravexData _dravex;
    bool _finished = false;
    /// The link's state, from the web sign-in's answer until this sign-in ends.
    Runtime::Subscriptions _connection;
    Runtime::Subscriptions _authResult;
    Runtime::Subscriptions _assignments;
};

} // namespace Quadrel::Core
