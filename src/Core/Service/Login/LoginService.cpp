#include "Core/Service/Login/LoginService.h"

#include "Core/Logging/Logger.h"
#include "Core/Model/UserModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Remote/IRemoteLayer.h"
#include "Core/Service/Facebook/IFacebookService.h"
#include "Core/Service/Login/DummyAppleLoginService.h"
#include "Core/Service/Login/SecretPrefs.h"
#include "Core/Utils/Constants.h"
#include "Core/Utils/Events/EventExecutor.h"
#include "Platform/Json/Json.h"
#include "Runtime/DateTime.h"
#include "Runtime/Format.h"

namespace Quadrel::Core {

void MapJson(Platform::JsonFields& json, UserFPT& fpt)
{
    json("Uid", fpt.Uid);
    json("Token", fpt.Token);
    json("Secret", fpt.Secret);
}

void DummyAppleLoginService::Login(std::function<void()>, std::function<void(ErrorPtr)>)
{
    throw Runtime::NotSupportedException("Sign in with Apple is not offered on this platform");
}

void DummyAppleLoginService::Logout()
{
    throw Runtime::NotSupportedException("Sign in with Apple is not offered on this platform");
}

void LoginService::RegisterPrefCodecs()
{
    if (!PrefCodecs::FindByType(typeid(LoginType)))
        PrefCodecs::RegisterEnum<LoginType>(std::string(LoginTypeClassName));
}

LoginService::LoginService(Dependencies dependencies) : _d(std::move(dependencies))
{
    RegisterPrefCodecs();
}

LoginType LoginService::GetLoginType() const
{
    try {
        return _d.Prefs->GetData(Constants::PrefKeyLastLoginType, LoginType::None);
    } catch (const InvalidPrefTypeException&) {
        return LoginType::None;
    }
}

void LoginService::SetLoginType(LoginType type)
{
    Logger::Info("[LoginService]::LoginType has change to {0}", type);
    _d.Prefs->SetData(Constants::PrefKeyLastLoginType, type);
}

Task<PreLoginResult> LoginService::RequestPreLogin(bool isForcedUpdate)
{
    if (_currentPreLoginEvent)
        return _currentPreLoginTask;
    const std::int64_t now = DateTime::UtcNow().ToUnixSeconds();
    const std::int64_t elapsed = now - _lastPreLoginCheckTimestamp;
    const bool isDataBroken = _lastPreLoginResult.Error != nullptr || !_lastPreLoginResult.FacebookStatus;
    const bool isThresholdExceed = elapsed > PreLoginRequestThresholdInSeconds - 1;
    if (!isForcedUpdate && (!isThresholdExceed || !isDataBroken)) {
        Logger::Info("[LoginService]::RequestPreLogin; Get from cache; " + _lastPreLoginResult.ToString());
        return Task<PreLoginResult>::FromResult(_lastPreLoginResult);
    }
    Logger::Info("[LoginService]::RequestPreLogin; isDataBroken: {0}, isThresholdExceed: {1}, isForcedUpdate: {2}",
                 isDataBroken, isThresholdExceed, isForcedUpdate);
    _lastPreLoginCheckTimestamp = now;

    const auto event = _d.Flows->CreatePreLoginEvent();
    _currentPreLoginEvent = event;
    TaskCompletionSource<PreLoginResult> completion;
    _currentPreLoginTask = completion.GetTask();
    const auto complete = [weak = weak_from_this(), completion](PreLoginResult result) {
        if (const auto self = std::dynamic_pointer_cast<LoginService>(weak.lock())) {
            self->_lastPreLoginResult = result;
            self->_d.User->IpAddress = result.IpAddress;
            self->_currentPreLoginEvent.reset();
            Logger::Info("[LoginService]::RequestPreLoginCompleted; " + result.ToString());
        }
        completion.TrySetResult(std::move(result));
    };
    event->OnCompletedWithResult.AddForEventLifetime([complete](const PreLoginResult& result) { complete(result); });
    event->OnFailed.AddForEventLifetime(
        [complete](const ErrorPtr& error) { complete(PreLoginResult{.Error = error}); });
    _d.EventExecutor->Enqueue(event);
    return completion.GetTask();
}

LoginType LoginService::CheckLoginType(LoginType type) const
{
    if (type != LoginType::Facebook && type != LoginType::FacebookDown)
        return type;
    if (!_d.Facebook->IsFacebookStatusRetrieved())
        return type;
    return _d.Facebook->IsFacebookReachable() ? LoginType::Facebook : LoginType::FacebookDown;
}

void LoginService::Login(LoginType type, std::function<void(LoginState, int)> onStateUpdated)
{
    _onLoginStateUpdated = std::move(onStateUpdated);
    Report(LoginState::LoginStarted, 0);
    RunLogin(type).Forget();
}

Task<void> LoginService::RunLogin(LoginType type)
{
    PreLoginResult preLogin;
    try {
        preLogin = co_await RequestPreLogin(false);
    } catch (const std::exception&) {
        preLogin.Error = std::make_shared<Error>(ErrorType::LoginFailed);
    }
    if (preLogin.Error) {
        Report(LoginState::LoginFailed, 0);
        co_return;
    }
    const LoginType loginType = CheckLoginType(type);
    const auto weak = weak_from_this();
    const auto self = [weak] { return std::dynamic_pointer_cast<LoginService>(weak.lock()); };
    _d.EventExecutor->Enqueue(
        _d.Flows->CreateLoginFlowEvent(loginType, {.OnSuccess =
                                                       [self, loginType] {
                                                           if (const auto service = self()) {
                                                               service->SetLoginType(loginType);
                                                               service->Report(LoginState::LoginSuccess, 100);
                                                           }
                                                       },
                                                   .OnFailure =
                                                       [self](const ErrorPtr& error) {
                                                           if (const auto service = self())
                                                               service->OnLoginFailed(error);
                                                       },
                                                   .OnProgress =
                                                       [self](int progress) {
                                                           if (const auto service = self())
                                                               service->Report(LoginState::LoginProgress, progress);
                                                       }}));
}

void LoginService::OnLoginFailed(const ErrorPtr& error)
{
    _d.RemoteLayer->Disconnect(false);
    const ErrorType type = error ? error->Type() : ErrorType::Default;
    Logger::Error("[LoginService]::OnLoginFailed:: {0} {1}", type, error ? error->ErrorMessage() : std::string());
    const bool cancelled = type == ErrorType::FacebookLoginCancelled || type == ErrorType::SiwaCancelled;
    Report(cancelled ? LoginState::LoginCancelled : LoginState::LoginFailed, 0);
}

void LoginService::Report(LoginState state, int progress) const
{
    if (_onLoginStateUpdated)
        _onLoginStateUpdated(state, progress);
}

void LoginService::Logout()
{
    const LoginType type = GetLoginType();
    if (type == LoginType::Apple)
        _d.AppleLogin->Logout();
    else if (type == LoginType::Facebook)
        _d.Facebook->Logout();
    ClearCache();
    _d.User->Clear();
    SetLoginType(LoginType::None);
    _d.Prefs->DeleteKey(Constants::PrefKeyFbUserId);
    _d.RemoteLayer->Disconnect(true);
}

void LoginService::LogoutAndPrepareLogin(LoginType newLoginType)
{
    Logout();
    SetLoginType(newLoginType);
}

void LoginService::ClearCache()
{
    _loginData = ExtendedLoginData();
}

void LoginService::SaveFbUserIdToPrefs(const std::string& uid)
{
    _d.Prefs->SetString(Constants::PrefKeyFbUserId, uid);
}

LoginService::FptMap LoginService::ReadFptMap() const
{
    const auto text = SecretPrefs(*_d.Prefs, *_d.Store).Read(Constants::PrefKeyFPT);
    if (!text && _d.Prefs->HasKey(Constants::PrefKeyFPT))
        throw Platform::JsonException("The stored token sets cannot be opened on this install");
    // Null, like a missing value, is an empty map.
    return Platform::FromJson<FptMap>(text.value_or("{}"));
}

void LoginService::WriteFptMap(const FptMap& map)
{
    SecretPrefs(*_d.Prefs, *_d.Store).Write(Constants::PrefKeyFPT, Platform::ToJson(map));
    _d.Prefs->Save();
}

void LoginService::SaveFPT(const UserFPT& userFpt)
{
    FptMap map;
    try {
        map = ReadFptMap();
    } catch (const std::exception& error) {
        Logger::Error(std::string("[LoginService]::SaveFPT error errorMessage: ") + error.what());
    }
    map[userFpt.Uid.value_or(std::string())] = userFpt;
    WriteFptMap(map);
}

std::optional<UserFPT> LoginService::GetFPT(const std::optional<std::string>& fbId)
{
    try {
        if (!fbId)
            throw Runtime::ArgumentException("no user id");
        const FptMap map = ReadFptMap();
        const auto found = map.find(*fbId);
        if (found == map.end())
            return std::nullopt;
        return found->second;
    } catch (const std::exception& error) {
        Logger::Error("[LoginService]::GetFPT error for fbId: " + fbId.value_or(std::string()) +
                      " errorMessage: " + error.what());
        return std::nullopt;
    }
}

bool LoginService::TryGetFPT(const std::optional<std::string>& fbId, UserFPT& fpt)
{
    const auto found = GetFPT(fbId);
    fpt = found.value_or(UserFPT());
    return found.has_value();
}

void LoginService::ClearFPT(const std::string& uid)
{
    FptMap map;
    try {
        map = ReadFptMap();
    } catch (const std::exception& error) {
        Logger::Error("[LoginService]::ClearFPT error for uid: " + uid + " errorMessage: " + error.what());
        return;
    }
    Logger::Info("[LoginService]::ClearFPT");
    map.erase(uid);
    WriteFptMap(map);
}

} // namespace Quadrel::Core

namespace Quadrel::Core {} // namespace Quadrel::Core
