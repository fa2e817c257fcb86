#pragma once

#include "Packages/CorvaneServices/Common/PbrErrorUtils.h"
#include "Packages/CorvaneServices/Common/ServiceClientResult.h"
#include "Packages/CorvaneServices/Common/ServiceSession.h"
#include "Packages/CorvaneServices/Common/ServicesSettings.h"

#include "Runtime/Event.h"
#include "Runtime/IDisposable.h"
#include "Runtime/Task.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Services {

enum class ServiceClientJwtError { Internal = 0, Invalid = 1 };
QUADREL_ENUM(ServiceClientJwtError, Internal, Invalid)

/// What a call of the service client may add to its path and method. `Params` is written as the JSON body and wins
/// over `Text`; `Session` and `Settings` replace the client's own for this call; `Headers` are sent as they stand
/// and replace the client's headers of the same name.
struct ServiceRequestOptions
{
    std::optional<Core::VariantMap> Params;
    std::optional<std::string> Text;
    std::shared_ptr<ServiceSession> Session;
    std::shared_ptr<ServicesSettings> Settings;
    std::optional<Core::WebHeaders> Headers;
};

/// The one gateway of the maker's service packages to the maker's web API, as every package sees it. A call goes
/// through `Request...` (session headers and session-expiry detection) or `SimpleRequest...` (neither), and its
/// reply arrives as text or as a JSON object. Holds the signed-in user's session and tells who waits when the
/// client can make authenticated calls.
class ServiceClientBase : public IDisposable
{
public:
    virtual Task<ServiceJsonResult> RequestJson(std::string path, Core::WebMethod method,
                                                ServiceRequestOptions options = {}) = 0;
    virtual Task<ServiceTextResult> RequestString(std::string path, Core::WebMethod method,
                                                  ServiceRequestOptions options = {}) = 0;
    virtual Task<ServiceTextResult> SimpleRequestString(std::string path, Core::WebMethod method,
                                                        ServiceRequestOptions options = {}) = 0;
    virtual Task<ServiceJsonResult> SimpleRequestJson(std::string path, Core::WebMethod method,
                                                      ServiceRequestOptions options = {}) = 0;

    /// Completes with true once the client has user authentication; cancelled when the client is disposed.
    virtual Task<bool> WaitForReady() = 0;
    /// Completes with true once the app authenticates as itself; cancelled when the client is disposed.
    virtual Task<bool> WaitForReadyInternalAuth() = 0;
    virtual void SetInternalAuth() = 0;
    virtual void SetSession(std::shared_ptr<ServiceSession> session) = 0;
    virtual Task<Core::Result<ServiceClientJwtError>> SetSessionFromJwt(std::string jwt);
    /// Absent removes the "Vt-App-Load-Id" header from later calls.
    virtual void SetVtAppLoadId(std::optional<std::int64_t> id) = 0;

    virtual bool HasUserAuth() const = 0;
    virtual bool HasInternalAuth() const { return false; }
    virtual std::shared_ptr<ServiceSession> Session() const = 0;
    virtual std::shared_ptr<ServicesSettings> Settings() const = 0;

    virtual Event<>& Ready() = 0;
    virtual Event<>& ReadyInternalAuth() = 0;
    virtual Event<const AuthenticationFailedEventArgs&>& AuthenticationFailed() = 0;

    /// Raised once when a reply shows that the session has expired; every listener runs whatever another throws.
    Event<> SessionExpired;

protected:
    void RaiseSessionExpired() { SessionExpired.RaiseGuarded(); }
};

} // namespace Corvane::Services
