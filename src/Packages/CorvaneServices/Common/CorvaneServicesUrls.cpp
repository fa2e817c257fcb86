#include "Packages/CorvaneServices/Common/CorvaneServicesUrls.h"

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

} // namespace Corvane::Services
