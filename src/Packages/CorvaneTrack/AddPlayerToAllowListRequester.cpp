#include "Packages/CorvaneTrack/AddPlayerToAllowListRequester.h"

#include "Packages/CorvaneCore/Preconditions/MultiPreconditions.h"
#include "Packages/CorvaneServices/Dravex/DravexRemoteConfigProviderBase.h"

namespace Corvane::Services::Track {

AddPlayerToAllowListRequester::AddPlayerToAllowListRequester(std::shared_ptr<ServiceClientBase> serviceClient,
                                                             std::string baseRequestUrl)
{
    if (!Core::Preconditions::NotNull(serviceClient, "serviceClientBase"))
        return;
    _serviceClient = std::move(serviceClient);
    ServicesSettings::Builder builder = _serviceClient->Settings()
                                            ? ServicesSettings::Builder(*_serviceClient->Settings())
                                            : ServicesSettings::Builder();
    builder.CorvaneServiceUrl = std::move(baseRequestUrl);
    builder.AllowCustomServiceUrl = true;
    builder.ServiceTimeoutTimeSpan = DefaultTimeout;
    _settings = builder.Build();
    _subscriptions.Add(_serviceClient->Ready(), this, [this] { Request().Forget(); });
}

Task<> AddPlayerToAllowListRequester::Request()
{
    _isRequested = false;
    try {
        const auto session = _serviceClient->Session();
        Core::VariantMap key{{"vyid", session ? session->PlayerId().ToString() : std::string()},
                             {"gid", _settings ? _settings->CorvaneAppId().value_or("") : std::string()}};
        Core::VariantMap parameters{{"keys", Core::VariantList{Core::Variant(std::move(key))}}};
        static_cast<void>(co_await _serviceClient->SimpleRequestString(
            std::string(StagingPath), Core::WebMethod::Post, {.Params = std::move(parameters), .Settings = _settings}));
    } catch (...) {
        // Whatever the outcome, the batches stop waiting.
    }
    _isRequested = true;
}

void AddPlayerToAllowListRequester::Dispose()
{
    if (std::exchange(_disposed, true) || !_serviceClient)
        return;
    _subscriptions.Clear();
}

} // namespace Corvane::Services::Track
