/*
 * Fills in the settings of a request and passes it to the wrapped client, whose task is returned
 * as it is. The four request methods share one path: WithSettings completes the options, then the
 * method of the same name runs on _inner. The constructor refuses a null client, so the forwarding
 * code can use _inner without a check.
 */
#include "Packages/CorvaneServices/Common/ServiceClientDecorator.h"

#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Runtime/Exception.h"

namespace Corvane::Services {

ServiceClientDecorator::ServiceClientDecorator(std::shared_ptr<ServiceClientBase> decoratedInstance,
                                               std::shared_ptr<ServicesSettings> settings)
{
    // Unlike the kit's other checks this one cannot fall back: a decorator of nothing has nothing to forward to.
    if (!Core::Preconditions::NotNull(decoratedInstance, "decoratedInstance"))
        throw ArgumentException("decoratedInstance");
    _inner = std::move(decoratedInstance);
    // May be null; Settings() then answers with the wrapped client's settings.
    _settings = std::move(settings);
}

ServiceRequestOptions ServiceClientDecorator::WithSettings(ServiceRequestOptions options) const
{
    // Settings the caller put on the call win, so a request aimed at another URL keeps it through
    // the decorator.
    if (!options.Settings)
        options.Settings = Settings();
    return options;
}

Task<ServiceJsonResult> ServiceClientDecorator::RequestJson(std::string path, Core::WebMethod method,
                                                            ServiceRequestOptions options)
{
    return _inner->RequestJson(std::move(path), method, WithSettings(std::move(options)));
}

Task<ServiceTextResult> ServiceClientDecorator::RequestString(std::string path, Core::WebMethod method,
                                                              ServiceRequestOptions options)
{
    return _inner->RequestString(std::move(path), method, WithSettings(std::move(options)));
}

Task<ServiceTextResult> ServiceClientDecorator::SimpleRequestString(std::string path, Core::WebMethod method,
                                                                    ServiceRequestOptions options)
{
    return _inner->SimpleRequestString(std::move(path), method, WithSettings(std::move(options)));
}

Task<ServiceJsonResult> ServiceClientDecorator::SimpleRequestJson(std::string path, Core::WebMethod method,
                                                                  ServiceRequestOptions options)
{
    return _inner->SimpleRequestJson(std::move(path), method, WithSettings(std::move(options)));
}

void ServiceClientDecorator::Dispose()
{
    if (_disposed)
        return;
    // Set before forwarding, so a call that re-enters during the disposal returns at once. The
    // wrapped client is disposed even if others still share it.
    _disposed = true;
    _inner->Dispose();
}

} // namespace Corvane::Services
