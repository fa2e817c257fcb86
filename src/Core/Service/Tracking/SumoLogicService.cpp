/*
 * Builds one record for each login step and posts it through the callback. The handlers get the
 * common fields from Record, some add their own, and all pass the result to Send, which drops
 * everything after the main view was reported. OnAppStarted has to come first, because it sets the
 * cold start, session id and user type that later records carry.
 */
#include "Core/Service/Tracking/SumoLogicService.h"

#include "Core/Logging/Logger.h"
#include "Core/Service/Tracking/WebGLSumoLogicService.h"
#include "Packages/CorvaneCore/Device/DeviceInfoBase.h"
#include "Platform/Crypto/Crypto.h"
#include "Runtime/Format.h"

namespace Quadrel::Core {

// This variant only logs the vendor's result and posts no record.
void WebGLSumoLogicService::OnVendorLogin(std::string_view vendorName, std::string_view errorCode)
{
    Logger::Info("[WebGLSumoLogicService] {0} : {1}", vendorName, errorCode);
}

SumoLogicService::SumoLogicService(std::function<void(LoginFunnelRecord)> post,
                                   std::shared_ptr<Corvane::Core::DeviceInfoBase> device, std::string buildNumber) :
    _post(std::move(post)), _device(std::move(device)), _buildNumber(std::move(buildNumber))
{}

LoginFunnelRecord SumoLogicService::Record(std::string_view counter, std::optional<std::string_view> step,
                                           DateTime time) const
{
    LoginFunnelRecord record;
    record.Set("counter", std::string(counter));
    // A socket error can happen at any point of the funnel and passes no step, so its record lacks
    // the field.
    if (step)
        record.Set("step", std::string(*step));
    record.Set("ts", time.ToString());
    record.Set("os", _device ? _device->OperatingSystem() : std::string());
    record.Set("device_name", _device ? _device->DeviceModel() : std::string());
    record.Set("conn", _device ? _device->ConnectionType() : std::string());
    record.Set("device_id", _device ? _device->AndroidId() : std::string());
    record.Set("session", _sessionId);
    record.Set("build_number", _buildNumber);
    record.Set("user_type", _userType);
    // The whole span counts, so that a step in the first second of a later minute still carries it.
    const TimeSpan sinceColdStart = time - _coldStart;
    if (sinceColdStart >= TimeSpan::FromSeconds(1))
        record.Set("cumulative_ts", Runtime::Format("{0}", sinceColdStart.TotalSeconds()));
    return record;
}

void SumoLogicService::Send(LoginFunnelRecord record)
{
    // The end of the funnel is checked here alone, so the handlers still build their records
    // afterwards and lose them at this point.
    if (_loginFunnelDone || !_post)
        return;
    _post(std::move(record));
}

void SumoLogicService::OnAppStarted(DateTime time, bool isFirstInstall)
{
    // These three are set before Record reads them. Later steps subtract the cold start from the
    // current UTC time, so the caller has to pass UTC as well.
    _coldStart = time;
    _sessionId = Platform::NewGuid();
    _userType = isFirstInstall ? "new" : "existing";
    Send(Record("game_launch", "1", time));
}

void SumoLogicService::OnInteractive()
{
    _loginScreen = DateTime::UtcNow();
    Send(Record("login_screen", "2", _loginScreen));
}

void SumoLogicService::OnLoginStart(std::string_view loginType)
{
    _loginStart = DateTime::UtcNow();
    auto record = Record("login_click", "3", _loginStart);
    record.Set("login_method", std::string(loginType));
    Send(std::move(record));
}

void SumoLogicService::OnVendorLogin(std::string_view vendorName, std::string_view errorCode)
{
    // Once the web login has succeeded, a late vendor result is ignored, whether success or error.
    if (_webLoginDone)
        return;
    auto record = Record("vendor_login", "4", DateTime::UtcNow());
    record.Set("sdk_name", std::string(vendorName));
    record.Set("result", errorCode.empty() ? "success" : "error");
    if (!errorCode.empty())
        record.Set("error_code", std::string(errorCode));
    Send(std::move(record));
}

void SumoLogicService::OnWebLogin()
{
    if (_webLoginDone)
        return;
    auto record = Record("php_login", "5", DateTime::UtcNow());
    record.Set("result", "success");
    Send(std::move(record));
    // Only a success sets this flag. Failed attempts are each posted, and a success after them
    // still goes out, but a second success does not.
    _webLoginDone = true;
}

void SumoLogicService::OnWebLoginFail(std::string_view errorCode)
{
    auto record = Record("php_login", "5", DateTime::UtcNow());
    record.Set("result", "error");
    if (!errorCode.empty())
        record.Set("error_code", std::string(errorCode));
    Send(std::move(record));
}

void SumoLogicService::OnGameServerLogin(std::string_view errorCode)
{
    // Only a repeated success is dropped; an error is posted even after an earlier success.
    if (errorCode.empty() && _gameServerLoginDone)
        return;
    auto record = Record("java_login", "6", DateTime::UtcNow());
    if (errorCode.empty()) {
        record.Set("result", "success");
        _gameServerLoginDone = true;
    } else {
        record.Set("result", "error");
        record.Set("error_code", std::string(errorCode));
    }
    Send(std::move(record));
}

void SumoLogicService::OnMainView()
{
    Send(Record("lobby_seen", "7", DateTime::UtcNow()));
    // Set after the send, since Send would otherwise drop the lobby record itself.
    _loginFunnelDone = true;
}

void SumoLogicService::OnSocketError(std::string_view errorCode, std::string_view description)
{
    auto record = Record("socket_error", std::nullopt, DateTime::UtcNow());
    record.Set("result", std::string(errorCode));
    record.Set("error_code", std::string(description));
    Send(std::move(record));
}

// Its step number is higher than the lobby's, yet it has to be called before OnMainView to be
// posted.
void SumoLogicService::OnSuccessfulLogin()
{
    const DateTime now = DateTime::UtcNow();
    auto record = Record("login_time", "8", now);
    // Unlike cumulative_ts this has no one-second threshold, so a login after 0.4 seconds still
    // reports its time.
    record.Set("result", Runtime::Format("{0}", (now - _coldStart).TotalSeconds()));
    Send(std::move(record));
}

} // namespace Quadrel::Core
