#include "Packages/CorvaneServices/Common/ServicesSettings.h"

#include "Packages/CorvaneServices/Common/CorvaneServicesUrls.h"

#include "Packages/CorvaneCore/Preconditions/Preconditions.h"

namespace Corvane::Services {

ServicesSettings::Builder::Builder(const ServicesSettings& settings) :
    CorvaneAppId(settings.CorvaneAppId()), CorvaneServiceUrl(settings.CorvaneServiceUrl()),
    ServiceTimeoutTimeSpan(settings.ServiceTimeoutTimeSpan()), ThreadDispatcher(settings.ThreadDispatcher()),
    MinimumCompressionLength(settings.MinimumCompressionLength()),
    CorvaneServicesEnvironment(settings.CorvaneServicesEnvironment()),
    TimeoutExcludesPreparationTasks(settings.TimeoutExcludesPreparationTasks())
{}

std::shared_ptr<ServicesSettings> ServicesSettings::Builder::Build() const
{
    static_cast<void>(Core::Preconditions::NotNullStruct(CorvaneAppId, "ServicesSettings.CorvaneAppId"));
    static_cast<void>(
        Core::Preconditions::False(ServiceTimeoutTimeSpan.TotalSeconds() < 0, "ServiceTimeoutTimeSpan is negative."));
    auto settings = std::shared_ptr<ServicesSettings>(new ServicesSettings());
    settings->_appId = CorvaneAppId;
    settings->_serviceUrl =
        CorvaneServiceUrl.empty() ? CorvaneServicesUrls::For(CorvaneServicesEnvironment) : CorvaneServiceUrl;
    settings->_timeout = ServiceTimeoutTimeSpan;
    settings->_dispatcher = ThreadDispatcher;
    settings->_minimumCompressionLength = MinimumCompressionLength;
    settings->_environment = CorvaneServicesEnvironment;
    settings->_allowNullHttpResponses = AllowNullHttpResponses;
    settings->_timeoutExcludesPreparationTasks = TimeoutExcludesPreparationTasks;
    return settings;
}

} // namespace Corvane::Services
