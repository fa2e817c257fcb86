#pragma once

#include "Runtime/DateTime.h"
#include "Runtime/Object.h"

#include <string_view>

namespace Quadrel::Core {

/// The login funnel: how long each step from the cold start to the lobby took.
class ISumoLogicService : public virtual Object
{
public:
    virtual void OnAppStarted(DateTime time, bool isFirstInstall) = 0;
    virtual void OnInteractive() = 0;
    virtual void OnLoginStart(std::string_view loginType) = 0;
    virtual void OnVendorLogin(std::string_view vendorName, std::string_view errorCode) = 0;
    virtual void OnWebLogin() = 0;
    virtual void OnWebLoginFail(std::string_view errorCode) = 0;
    virtual void OnGameServerLogin(std::string_view errorCode) = 0;
    virtual void OnMainView() = 0;
    virtual void OnSocketError(std::string_view errorCode, std::string_view description) = 0;
    virtual void OnSuccessfulLogin() = 0;
};

} // namespace Quadrel::Core
