/*
 * Looks up deployment values by name in the packaged settings. The named accessors pass a literal
 * to the one-argument Setting, which fetches the settings service and hands it to the two-argument
 * overload, where the lookup is made. Nothing is cached here, so a call asks the service again and
 * returns a string of its own.
 */
#include "Core/Utils/Constants.h"

#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"

namespace Quadrel::Core {

// Taking the settings as an argument lets a caller read from an instance it already holds, without
// going through the service lookup.
std::string Constants::Setting(const Platform::Settings& settings, std::string_view name)
{
    return settings.GetString(name);
}

std::string Constants::Setting(std::string_view name)
{
    return Setting(Platform::Get<Platform::Settings>(), name);
}

std::string Constants::DevWebServerBaseUrl()
{
    return Setting("DevWebServerBaseUrl");
}

std::string Constants::TestWebServerBaseUrl()
{
    return Setting("TestWebServerBaseUrl");
}

std::string Constants::ProdWebServerBaseUrl()
{
    return Setting("ProdWebServerBaseUrl");
}

std::string Constants::AndroidStoreUrl()
{
    return Setting("AndroidStoreUrl");
}

std::string Constants::CustomerServiceUrl()
{
    return Setting("CustomerServiceUrl");
}

std::string Constants::KestalTosUrl()
{
    return Setting("KestalTosUrl");
}

std::string Constants::DevCorvaneAppId()
{
    return Setting("DevCorvaneAppId");
}

std::string Constants::ProdCorvaneAppId()
{
    return Setting("ProdCorvaneAppId");
}

std::string Constants::GooglePublicKey()
{
    return Setting("GooglePublicKey");
}

std::string Constants::CrashReporterApiKey()
{
    return Setting("CrashReporterApiKey");
}

std::string Constants::PushAppId()
{
    return Setting("PushAppId");
}

// The lookup uses the literal, which ends in "Id", not the method's spelling.
std::string Constants::Marketing::AppInviteOneLinkID()
{
    return Setting("AppInviteOneLinkId");
}

std::string Constants::Partner::FizzoHash()
{
    return Setting("FizzoHash");
}

} // namespace Quadrel::Core
