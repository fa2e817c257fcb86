#include "Packages/CorvaneServices/Common/ServicesSettings.h"

#include "Packages/CorvaneCore/Preconditions/Preconditions.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"

namespace Corvane::Services {

namespace {

constexpr std::string_view ServiceUrlKey = "CorvaneServiceUrl";
constexpr std::string_view JwtServiceUrlKey = "CorvaneJwtServiceUrl";
// Where nothing is configured the addresses point at the local stand-in.
constexpr std::string_view FallbackServiceUrl = "https://localhost:8444/";

std::string Setting(std::string_view key, std::string_view fallback)
{
    if (const auto settings = Platform::Find<Platform::Settings>())
        return settings->GetString(key, std::string(fallback));
    return std::string(fallback);
}

} // namespace

std::map<CorvaneServicesEnvironment, std::string> CorvaneServicesUrls::Table()
{
    const std::string production = Setting(ServiceUrlKey, FallbackServiceUrl);
    std::map<CorvaneServicesEnvironment, std::string> table;
    for (const auto environment :
         {CorvaneServicesEnvironment::Production, CorvaneServicesEnvironment::Staging,
          CorvaneServicesEnvironment::Internal, CorvaneServicesEnvironment::GlobalAccelerator}) {
        table[environment] = environment == CorvaneServicesEnvironment::Production
                                 ? production
                                 : Setting(std::string(ServiceUrlKey) + EnumName(environment), production);
    }
    return table;
}

std::string CorvaneServicesUrls::For(CorvaneServicesEnvironment environment)
{
    return Table()[environment];
}

std::string CorvaneServicesUrls::External()
{
    return Setting(JwtServiceUrlKey, Setting(ServiceUrlKey, FallbackServiceUrl));
}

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
