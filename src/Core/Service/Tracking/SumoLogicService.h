#pragma once

#include "Core/Service/Tracking/ISumoLogicService.h"
#include "Runtime/OrderedMap.h"

#include <functional>
#include <memory>
#include <string>

namespace Corvane::Core {
class DeviceInfoBase;
}

namespace Quadrel::Core {

/// One record of the login funnel, by field name in the order written.
using LoginFunnelRecord = OrderedMap<std::string, std::string>;

/// Posts a record of each login step to the log collector until the player has seen the lobby; each record carries
/// the device, the run's session and, from the first second on, the seconds since the cold start.
class SumoLogicService final : public ISumoLogicService
{
public:
    /// `post` sends one record; its outcome is not awaited.
    SumoLogicService(std::function<void(LoginFunnelRecord)> post, std::shared_ptr<Corvane::Core::DeviceInfoBase> device,
                     std::string buildNumber);

    void OnAppStarted(DateTime time, bool isFirstInstall) override;
    void OnInteractive() override;
    void OnLoginStart(std::string_view loginType) override;
    void OnVendorLogin(std::string_view vendorName, std::string_view errorCode) override;
    void OnWebLogin() override;
    void OnWebLoginFail(std::string_view errorCode) override;
    void OnGameServerLogin(std::string_view errorCode) override;
    void OnMainView() override;
    void OnSocketError(std::string_view errorCode, std::string_view description) override;
    void OnSuccessfulLogin() override;

private:
    LoginFunnelRecord Record(std::string_view counter, std::optional<std::string_view> step, DateTime time) const;
    void Send(LoginFunnelRecord record);

    std::function<void(LoginFunnelRecord)> _post;
    std::shared_ptr<Corvane::Core::DeviceInfoBase> _device;
    std::string _buildNumber;
    DateTime _coldStart, _loginScreen, _loginStart;
    std::string _sessionId;
    std::string _userType = "existing";
    bool _webLoginDone = false, _gameServerLoginDone = false, _loginFunnelDone = false;
};

} // namespace Quadrel::Core
