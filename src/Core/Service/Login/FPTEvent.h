#pragma once

#include "Core/Model/LoginType.h"
#include "Core/Utils/Events/QueueableEvent.h"
#include "Packages/CorvaneCore/Json/Variant.h"
#include "Runtime/Exception.h"

#include <exception>
#include <memory>
#include <string>

namespace Kvr::RemoteLogging {
class IRemoteLogger;
} // namespace Kvr::RemoteLogging

namespace Quadrel::Core {

class ICrashReportService;
class IDeviceIdProviderService;
class IFacebookService;
class ILoginService;
class ILoginWithEmailService;
class IPrefs;
class IWebService;
class UserModel;

/// A successful token reply that could not be kept.
class FPTResponseResultException final : public Runtime::Exception
{
public:
    using Exception::Exception;
};

/// The token step failed before its request went out.
class FPTEventGenericException final : public Runtime::Exception
{
public:
    using Exception::Exception;
};

/// Obtains or renews the long-lived token set that the web login presents for a social-network or e-mail identity,
/// and keeps it through the login service. Every failure is `LoginFailed`; no log line carries a token or a secret.
class FPTEvent final : public QueueableEvent<>
{
public:
    struct Dependencies
    {
        std::shared_ptr<IWebService> Web;
        std::shared_ptr<ILoginService> Login;
        std::shared_ptr<IFacebookService> Facebook;
        std::shared_ptr<IDeviceIdProviderService> DeviceIds;
        /// May be absent: then there is no e-mail sign-in token.
        std::shared_ptr<ILoginWithEmailService> LoginWithEmail;
        std::shared_ptr<UserModel> User;
        std::shared_ptr<IPrefs> Prefs;
        /// Receives the step's diagnostic records; may be absent.
        std::shared_ptr<Kvr::RemoteLogging::IRemoteLogger> RemoteLogger;
        /// Told of an exception that ended the step; may be absent.
        std::shared_ptr<ICrashReportService> CrashReports;
    };

    FPTEvent(LoginType loginType, Dependencies dependencies);
    void Execute() override;

private:
    void OnReply(const class FPTResponse& response, const std::string& endpoint);
    void Fail(std::string message, Corvane::Core::VariantMap record, std::exception_ptr exception = nullptr);
    /// The record's "loginType", and "endpoint" once a request was built.
    Corvane::Core::VariantMap Record(const std::string& endpoint) const;

    LoginType _loginType;
    Dependencies _d;
    std::string _uid;
};

} // namespace Quadrel::Core
