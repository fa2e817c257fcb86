/*
 * Carries a sign-in from the web login to the game server's verdict. Execute sends the web
 * request; its reply is kept in _response, the identity is stored, the consents are awaited, the
 * fetches run, and then the connection is opened to the servers that the reply named. Once
 * connected, the event authenticates and waits for OnAuthResult. Experiment assignments arrive on
 * the side and are added to the authentication if they come in time. Callbacks can arrive after
 * the event has ended, so they check _finished, which StopListening sets as it drops the
 * subscriptions.
 */
#include "Core/Service/Login/LoginEvent.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/BuildInfo.h"
#include "Core/Model/CorvaneModel.h"
#include "Core/Model/Device/DeviceTypeExtensions.h"
#include "Core/Model/Device/TarvoDeviceInfo.h"
#include "Core/Model/Legal/UserBannedData.h"
#include "Core/Model/UserModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Remote/Game/ResultCode.h"
#include "Core/Remote/IRemoteLayer.h"
#include "Core/Remote/Web/IWebService.h"
#include "Core/Remote/Web/Login/WebLoginRequest.h"
#include "Core/Service/CrashReport/ICrashReportService.h"
#include "Core/Service/DeviceId/IDeviceIdProviderService.h"
#include "Core/Service/Facebook/IFacebookService.h"
#include "Core/Service/Friends/IFriendsManager.h"
#include "Core/Service/Invite/IInviteService.h"
#include "Core/Service/Legal/ILegalDataProvider.h"
#include "Core/Service/Login/IAppleLoginService.h"
#include "Core/Service/Login/ILoginService.h"
#include "Core/Service/Optimization/DravexContinuousPlay.h"
#include "Core/Service/Optimization/OptimizationService.h"
#include "Core/Service/Optimization/OptimizationServiceBase.h"
#include "Core/Service/Optimization/RemoteLoggerConfigurationExperiment.h"
#include "Core/Utils/Constants.h"
#include "Packages/KvrRemoteLogger/IRemoteLogger.h"
#include "Packages/KvrRemoteLogger/RemoteLoggerConfig.h"
#include "Runtime/Async.h"
#include "Runtime/Strings.h"

#include <algorithm>

namespace Quadrel::Core {

namespace {

// FacebookDown shares the stored ids and the request flag with Facebook, but only Facebook itself
// sends tokens, a roster and a name.
bool IsSocialNetwork(LoginType type)
{
    return type == LoginType::Facebook || type == LoginType::FacebookDown;
}

/// The kind of sign-in as the diagnostic records name it.
Corvane::Core::VariantMap LoginTypeParameter(LoginType type)
{
    Corvane::Core::VariantMap parameters;
    parameters.Set("loginType", Runtime::ToUpper(EnumName(type)));
    return parameters;
}

} // namespace

LoginEvent::LoginEvent(LoginType loginType, Dependencies dependencies, std::optional<std::string> testUserId) :
    _loginType(loginType), _d(std::move(dependencies)), _testUserId(std::move(testUserId))
{}

// An empty id counts as none, so callers have a single case of absence to handle.
std::optional<std::string> LoginEvent::CachedUserId() const
{
    if (_d.User->UserId && !_d.User->UserId->empty()) {
        Logger::Info("[LoginEvent]:: GetWebLoginRequestUserId, get user id from cache.");
        return _d.User->UserId;
    }
    return std::nullopt;
}

// Chooses the id for the web login by kind and by whether Facebook can be reached. A given test id
// wins in either case. When Facebook is unreachable, the two Facebook kinds fall back to the saved
// id, or "0" if none was saved, while the remaining cases send an empty id.
std::string LoginEvent::GetWebLoginRequestUserId() const
{
    // A status that has not been retrieved yet does not count as unreachable.
    const bool unreachable = _d.Facebook->IsFacebookStatusRetrieved() && !_d.Facebook->IsFacebookReachable();
    switch (_loginType) {
    case LoginType::TestUser:
        if (_testUserId)
            return *_testUserId;
        return unreachable ? std::string() : CachedUserId().value_or(std::string());
    case LoginType::Facebook:
    case LoginType::FacebookDown:
        if (unreachable) {
            const auto uid = _d.Prefs->GetString(Constants::PrefKeyFbUserId, "0").value_or("0");
            Logger::Info("[LoginEvent]::GetWebLoginRequestUserId, Facebook is not reachable. uid = " + uid);
            return uid;
        }
        return CachedUserId().value_or(std::string());
    case LoginType::Apple:
        return unreachable ? std::string() : _d.Prefs->GetString(Constants::PrefKeyAppleUserId, "0").value_or("0");
    default: return unreachable ? std::string() : CachedUserId().value_or(std::string());
    }
}

// The subscribed handlers capture a bare this, so an event destroyed before its end has to remove
// them.
LoginEvent::~LoginEvent()
{
    if (!_finished)
        StopListening();
}

void LoginEvent::Execute()
{
    // This subscription is kept apart from _connection, so it survives when OnConnected clears
    // that set.
    _authResult.Add(_d.User->OnAuthResult, this, [this](std::int32_t code) { OnAuthResult(code); });
    _deviceId = _d.DeviceIds->DeviceId().value_or(std::string());
    // The dashes go before the hash is made, so the id, its hash and the later authentication all
    // use the same form: "ab-12" becomes "ab12".
    std::erase(_deviceId, '-');
    const std::string uid = GetWebLoginRequestUserId();

    const auto request = New<WebLoginRequest>();
    request->SetDeviceId(_deviceId);
    request->SetHash(WebLoginRequest::HashOf(_deviceId, _d.LoginHashSalt));
    request->SetDeviceType(std::string(BuildInfo::DeviceTypeStr()));
    request->SetVersion(std::to_string(BuildInfo::BuildNumber()));
    request->SetOneSignalPlayerId(_d.PushPlayerId ? _d.PushPlayerId() : std::string());
    request->SetLoginType(std::string(LoginTypeExtensions::Value(_loginType)));
    request->SetDeviceToken(_d.PushDeviceToken ? _d.PushDeviceToken() : std::string());
    request->SetUid(uid);
    Logger::Info("[LoginEvent] Get fpt for uid: " + uid);
    UserFPT fpt;
    // A missing token does not stop the sign-in; the request goes out without it.
    if (_d.Login && _d.Login->TryGetFPT(uid, fpt) && fpt.Token) {
        request->SetFpt(*fpt.Token);
        Logger::Info("[LoginEvent] fpt token retrieved");
    } else {
        Logger::Warn("[LoginEvent] fpt token is null");
    }
    if (_loginType == LoginType::Apple && _d.AppleLogin)
        request->SetIdentityToken(_d.AppleLogin->GetIdToken());
    // A token is attached only when Facebook is known to be reachable. Unlike in the choice of the
    // id, an unknown status counts against it here.
    if (_loginType == LoginType::Facebook && _d.Facebook->IsFacebookStatusRetrieved() &&
        _d.Facebook->IsFacebookReachable()) {
        if (_d.Facebook->ShouldUseAccessToken()) {
            request->SetAccessToken(_d.Facebook->GetAccessToken().value_or(std::string()));
            Logger::Info("[LoginEvent] Facebook access token retrieved");
        } else {
            request->SetAuthToken(_d.Facebook->GetAuthenticationToken().value_or(std::string()));
            Logger::Info("[LoginEvent] Facebook auth token retrieved");
        }
    }

    // Both callbacks hold this reference, so the event lives until the web service has answered.
    const auto self = Runtime::Self(this);
    _d.Web->SendRequest<WebLoginResponse>(
        request, [self](WebLoginResponse response) { self->OnWebLoginReply(std::move(response)); },
        [self](WebError error) {
            Logger::Error("[LoginEvent] Web Login Failed: loginType {0}, error {1}", EnumName(self->_loginType),
                          error.ErrorMessage());
            auto parameters = LoginTypeParameter(self->_loginType);
            parameters.Set("error", error.ErrorMessage());
            self->RemoteLog(true, "Web Login Failed", std::move(parameters));
            // The web error itself is passed on, so whoever handles the failure still has its
            // details. It is moved only after the log and the record have read it.
            self->Fail(std::make_shared<WebError>(std::move(error)));
        });
}

// Does nothing without a remote logger. An empty parameter map is sent as no value at all, not as
// an empty record.
void LoginEvent::RemoteLog(bool isError, std::string message, Corvane::Core::VariantMap parameters,
                           bool waitForServiceClient) const
{
    if (!_d.RemoteLogger)
        return;
    std::optional<Corvane::Core::VariantMap> values;
    if (!parameters.empty())
        values = std::move(parameters);
    if (isError)
        _d.RemoteLogger->Error(std::move(message), RemoteLogContext, std::move(values), nullptr, waitForServiceClient);
    else
        _d.RemoteLogger->Info(std::move(message), RemoteLogContext, std::move(values), nullptr, waitForServiceClient);
}

// Takes in the account and legal data for either outcome, then ends the event on a refusal or
// prepares the connection on success. The steps after the success check depend on their order,
// since later ones read what earlier ones stored.
void LoginEvent::OnWebLoginReply(WebLoginResponse response)
{
    if (_finished)
        return;
    RemoteLog(false, "Web Login Success", LoginTypeParameter(_loginType), true);
    UpdateProgress(WebLoginProgress);
    Logger::Info("[LoginEvent] Web login response status: {0}", response.Success());
    // The maker's account is kept whatever the outcome: its screens need it also when the sign-in fails.
    _d.Corvane->Fill(response.Corvane.AppId, response.Corvane.Vyid, response.Corvane.VToken,
                     response.Corvane.GdprSupportUrl, response.Corvane.GdprPortalUrl, response.Corvane.GdprPinUrl);
    if (_d.OnMakerAccount)
        _d.OnMakerAccount(*_d.Corvane, response.User.Uid);
    if (_d.LegalData)
        _d.LegalData->InitializeLegalData(response.Gdpr.PopupUrl, response.Corvane.GdprPortalUrl,
                                          response.Corvane.GdprSupportUrl, response.Gdpr.Status);

    if (!response.Success()) {
        const int code = response.ErrorCode();
        Logger::Warn("[LoginEvent] Web login response error code: {0}]", code);
        // The two device-related codes mark the ban data before the event fails, so that those who
        // hear of the failure find it already set. Other codes become a web error, built from the
        // bare code if the reply holds none.
        if (code == WebLoginResponse::ErrorCodeConstants::FacebookLimitError) {
            _d.BannedData->SetFacebookLoginLimitRestrictedDeviceBan();
            Fail(std::make_shared<Error>(ErrorType::FacebookLimitError));
        } else if (code == WebLoginResponse::ErrorCodeConstants::RestrictedDeviceError) {
            _d.BannedData->SetRestrictedDeviceBan();
            Fail(std::make_shared<Error>(ErrorType::RestrictedDevice));
        } else {
            const auto error = response.GetWebError();
            Fail(error ? std::make_shared<WebError>(*error) : std::make_shared<WebError>(code, std::nullopt));
        }
        return;
    }

    if (_d.Friends)
        _d.Friends->SetInviteRewardAmount(response.ExternalInviteRewardChip);
    if (_d.Invites)
        _d.Invites->SetInviteReward(response.ExternalInviteRewardChip);
    _d.User->IsRateUsActive = response.RateUsActive;
    // Connect is called much later, but listening starts now, so a drop during the consent waits
    // or the fetches also ends the sign-in.
    _connection.Add(_d.RemoteLayer->OnConnected(), this, [this] { OnConnected(); });
    ListenForDrops();
    // The reply moves into the member because Connect and OnConnected still need its servers, hash
    // and tokens. From here on only _response may be read.
    _response = std::move(response);
    // An id of 0 leaves the one already in the user model untouched.
    if (_response.User.Uid != 0)
        _d.User->UserId = std::to_string(_response.User.Uid);
    _d.Web->SetWebToken(_response.WebToken);
    // This reads the id from the user model, so it has to follow the update above.
    StoreIdentity();
    if (_d.CrashReports)
        _d.CrashReports->SetUser(std::to_string(_d.Corvane->Vyid));
    // The names are kept before the consent waits begin, because OnAssignmentsReady reads them and
    // may run during those waits.
    _extraExperimentNames = _response.GetDravexExperiments();
    if (_d.OnWebLoginSucceeded)
        _d.OnWebLoginSucceeded(_response);
    // The consent waits ask for the assignments; what the sign-in takes from them is read as they arrive.
    if (_d.Experiments)
        _assignments.Add(_d.Experiments->OnExperimentsReady(), this, [this] { OnAssignmentsReady(); });
    AwaitConsents();
}

// Reads the assignments once, as the first call removes the subscription. The sign-in does not
// wait for this: if the connection is up earlier, the authentication goes out with the initial
// values.
void LoginEvent::OnAssignmentsReady()
{
    StopWaitingForAssignments();
    if (_finished)
        return;
    if (_extraExperimentNames) {
        // Names without an assignment are left out, so the list can be shorter than the one asked
        // for: with A and B asked and only B assigned, it holds a single pair.
        std::vector<std::pair<std::string, std::string>> found;
        for (const auto& name : *_extraExperimentNames) {
            if (const auto experiment = _d.Experiments->GetExperimentByName(name))
                found.emplace_back(name, experiment->Variant());
        }
        _additionalExperiments = std::move(found);
        // From here on every web request names them.
        _d.Web->SetExperimentsInfo(_additionalExperiments);
    }
    // The log levels are overridden only when the experiment brings some; otherwise the present
    // configuration stays.
    if (const auto logging = _d.Experiments->GetExperiment<RemoteLoggerConfigurationExperiment>();
        logging && !logging->LogLevels.empty() && _d.RemoteLogger) {
        if (const auto config = _d.RemoteLogger->LoggerConfig())
            config->SetOverrideConfig(logging->LogLevels);
    }
    // One experiment feeds two flags, of which at most one is on. An active WatchAndPlay variant
    // gives false and true; a missing or inactive experiment gives false for both.
    const auto continuousPlay = _d.Experiments->GetExperiment<DravexContinuousPlay>();
    const bool active = continuousPlay && continuousPlay->IsActive;
    const auto type = continuousPlay ? continuousPlay->Type : DravexContinuousPlay::VariantType::None;
    _dravex.ContinuousPlay.Active = active && type == DravexContinuousPlay::VariantType::ContinuousPlay;
    _dravex.WatchAndPlay.Active = active && type == DravexContinuousPlay::VariantType::WatchAndPlay;
}

void LoginEvent::StopWaitingForAssignments()
{
    _assignments.Clear();
}

// Without a consent hook the sign-in moves straight on. With one, the task's outcome decides: true
// clears privacy and starts the fetches, a cancellation fails the event, and a fault starts the
// fetches without clearing privacy. A result of false starts nothing, and the event stays open.
void LoginEvent::AwaitConsents()
{
    if (!_d.AwaitConsents) {
        PrivacyCleared();
        StartFetches();
        return;
    }
    const auto self = Runtime::Self(this);
    Task<bool> waits;
    try {
        waits = _d.AwaitConsents(_response);
    } catch (const std::exception& error) {
        // A hook that throws before it returns a task is turned into a faulted task, so the
        // callback below handles both kinds of failure.
        waits = Task<bool>::FromException(std::runtime_error(error.what()));
    }
    waits.Callback([self](const Task<bool>& done) {
        if (self->_finished)
            return;
        if (done.IsCanceled()) {
            Logger::Info("[LoginEvent] The consent and age-gate waits were abandoned");
            self->Fail(std::make_shared<Error>(ErrorType::Default));
        } else if (done.IsFaulted()) {
            Logger::Error("[LoginEvent] The consent and age-gate waits ended without an answer; the sign-in goes on");
            self->StartFetches();
        } else if (done.Result()) {
            self->PrivacyCleared();
            self->StartFetches();
        } else {
            Logger::Info("[LoginEvent] The sign-in waits for the privacy or age-gate decision");
        }
    });
}

// An exception from the hook is logged and goes no further, so it cannot stop the sign-in.
void LoginEvent::PrivacyCleared()
{
    if (!_d.OnPrivacyCleared)
        return;
    try {
        _d.OnPrivacyCleared();
    } catch (const std::exception& error) {
        Logger::Error(std::string("[LoginEvent] Starting attribution failed: ") + error.what());
    }
}

// Writes the id under the general key and, for Facebook and Apple kinds, under their own keys too.
// Those are the keys that GetWebLoginRequestUserId falls back to in a later sign-in.
void LoginEvent::StoreIdentity()
{
    const auto userId = _d.User->UserId.value_or(std::string());
    _d.Prefs->SetString(Constants::PrefKeyUserId, userId);
    if (IsSocialNetwork(_loginType)) {
        _d.Prefs->SetString(Constants::PrefKeyFbUserId, userId);
        _d.Prefs->SetString(Constants::PrefKeyLastSuccessFbUserId, userId);
    } else if (_loginType == LoginType::Apple) {
        _d.Prefs->SetString(Constants::PrefKeyAppleUserId, userId);
    }
    // The game-server secret is never kept at rest; an older build may have left it behind.
    _d.Prefs->DeleteKey(Constants::PrefKeyFbHash);
    // Saving comes last so that it covers the deletion as well as the new ids.
    _d.Prefs->Save();
}

// Starts the fetches side by side and connects when they are done. One that throws at its start is
// logged and left out. The callback ignores the combined result, so a failed fetch does not hold
// up the connection.
void LoginEvent::StartFetches()
{
    UpdateProgress(FetchProgress);
    std::vector<Task<>> fetches;
    for (const auto& fetch : _d.Fetches) {
        try {
            fetches.push_back(fetch());
        } catch (const std::exception& error) {
            Logger::Error(std::string("[LoginEvent] A fetch before the connection failed to start: ") + error.what());
        }
    }
    const auto self = Runtime::Self(this);
    Runtime::WhenAll(std::move(fetches)).Callback([self](const Task<>&) { self->Connect(); });
}

// The event may have failed while the fetches ran, for instance through a drop, and then no
// connection must be opened.
void LoginEvent::Connect()
{
    if (_finished)
        return;
    UpdateProgress(ConnectProgress);
    _d.RemoteLayer->Connect(_response.Servers);
}

// Builds the authentication from the device, the user model, the web reply and the assignments,
// then sends it. The verdict comes back through OnAuthResult.
void LoginEvent::OnConnected()
{
    if (_finished)
        return;
    UpdateProgress(AuthenticateProgress);
    const bool social = IsSocialNetwork(_loginType);
    AuthenticateRequest request;
    // Without device information the request falls back to English and Android.
    if (_d.DeviceInfo) {
        request.ConnectionType = _d.DeviceInfo->ConnectionType();
        request.Culture = _d.DeviceInfo->LocaleCode();
        request.DeviceType = static_cast<int>(_d.DeviceInfo->DeviceType());
    } else {
        request.Culture = "en";
        request.DeviceType = static_cast<int>(DeviceType::Android);
    }
    request.DeviceId = _deviceId;
    request.DeviceToken = _response.WebToken;
    request.Email = _d.User->Email.value_or(std::string());
    // Other kinds leave the roster as it was created, and the friend count below follows from its
    // size.
    if (_loginType == LoginType::Facebook)
        request.Roster = _d.Facebook->GetRoster();
    request.FriendCount = static_cast<int>(request.Roster.size());
    request.IsFacebook = social ? "true" : "false";
    // The name depends on the kind: Facebook sends the user's name, FacebookDown an empty text,
    // and the others "0".
    request.Name = _loginType == LoginType::Facebook       ? _d.User->Username.value_or(std::string())
                   : _loginType == LoginType::FacebookDown ? std::string()
                                                           : std::string("0");
    request.Secret = _response.Hash;
    request.UserId = _response.User.Uid;
    request.VersionCode = BuildInfo::BuildNumber();
    request.Room = true;
    request.AuthCommandDravexData = _dravex;
    request.AdditionalExperimentInfo = _additionalExperiments;
    _d.Requests->SendAuthenticate(request);
    // Only the connected listener goes now: a drop before the result must still end this sign-in.
    _connection.Clear();
    // Clearing the set also removed the two drop listeners, so they are added again.
    ListenForDrops();
}

void LoginEvent::ListenForDrops()
{
    _connection.Add(_d.RemoteLayer->OnDisconnected(), this, [this] { OnConnectionFailure(); });
    _connection.Add(_d.RemoteLayer->OnConnectionFailed(), this, [this] { OnConnectionFailure(); });
}

// One lost link may be reported by both signals; the check lets only the first count.
void LoginEvent::OnConnectionFailure()
{
    if (_finished)
        return;
    Fail(std::make_shared<Error>(ErrorType::Default));
}

// Ends the sign-in with the game server's verdict. On a refusal the ban status, not the code,
// decides between UserBanned and LoginFailed.
void LoginEvent::OnAuthResult(std::int32_t code)
{
    if (_finished)
        return;
    if (code == ResultCode::Ok) {
        Logger::Info("[LoginEvent] Game Server Login Success");
        RemoteLog(false, "Game Server Login Success", {}, true);
        // The server has already accepted the player here, so an exception from the hook is only
        // logged and the event still succeeds.
        if (_d.OnGameServerAccepted) {
            try {
                _d.OnGameServerAccepted();
            } catch (const std::exception& error) {
                Logger::Error(std::string("[LoginEvent] Telling of the accepted sign-in failed: ") + error.what());
            }
        }
        UpdateProgress(AcceptedProgress);
        Succeed();
        return;
    }
    // A refused reply carries its status into the ban data, never into the user model.
    const std::int32_t banStatus = _d.BannedData->BanStatus();
    Corvane::Core::VariantMap parameters;
    // This is a threshold, so a status equal to BannedStatus or above it counts as banned.
    if (banStatus >= BannedStatus) {
        Logger::Error("[LoginEvent] User Banned: banStatus {0}", banStatus);
        parameters.Set("banStatus", banStatus);
        RemoteLog(true, "User Banned", std::move(parameters), true);
        Fail(std::make_shared<Error>(ErrorType::UserBanned));
    } else {
        Logger::Error("[LoginEvent] Game Server Login Failed: errorCode {0}", code);
        parameters.Set("errorCode", code);
        RemoteLog(true, "Game Server Login Failed", std::move(parameters), true);
        Fail(std::make_shared<Error>(ErrorType::LoginFailed));
    }
}

// The flag is set before the subscriptions go, so a handler that still gets through returns at
// once. It also tells the destructor that nothing is left to remove.
void LoginEvent::StopListening()
{
    _finished = true;
    StopWaitingForAssignments();
    _authResult.Clear();
    _connection.Clear();
}

void LoginEvent::Succeed()
{
    // Dropping listeners and ending the event may release its last other reference; the pin holds
    // it until this method returns.
    const auto pin = Runtime::Self(this);
    // The listeners go before success is announced, so nothing that the announcement sets off can
    // reach this event again.
    StopListening();
    OnEventSucceeded();
}

// The first failure wins: once the event has ended, later errors are dropped and its end is not
// reported twice.
void LoginEvent::Fail(ErrorPtr error)
{
    if (_finished)
        return;
    const auto pin = Runtime::Self(this);
    Logger::Info("[LoginEvent] Failed with error: {0}", error ? error->Type() : ErrorType::Default);
    StopListening();
    OnEventFailed(std::move(error));
}

} // namespace Quadrel::Core
