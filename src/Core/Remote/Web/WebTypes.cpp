/*
 * Chooses the base address for an environment and refuses one that would send requests in plain
 * text over the network. BaseUrl reads the setting, trims it and then has IsAcceptedBaseUrl check
 * the very text it returns.
 */
#include "Core/Remote/Web/WebTypes.h"

#include "Platform/Host/Settings.h"
#include "Platform/Net/Uri.h"
#include "Runtime/Exception.h"

namespace Quadrel::Core {

namespace {

/// "localhost", "[::1]" or a dotted IPv4 address in 127.0.0.0/8; a name such as "127.0.0.1.example" is not.
bool IsLoopbackHost(std::string_view host)
{
    if (host == "localhost" || host == "[::1]")
        return true;
    if (!host.starts_with("127."))
        return false;
    int dots = 0;
    // Only digits and dots may follow, so "127.0.0.1.example" fails at its first letter, and
    // "127.1" fails below with one dot instead of three.
    for (const char c : host) {
        if (c == '.')
            ++dots;
        else if (c < '0' || c > '9')
            return false;
    }
    return dots == 3;
}

std::string_view SettingOf(Environment environment)
{
    switch (environment) {
    case Environment::Production: return EnvironmentExtension::ProductionSetting;
    case Environment::Test: return EnvironmentExtension::TestSetting;
    // Takes in Dev and any value outside the enumeration, so an unknown number never leads to
    // production.
    default: return EnvironmentExtension::DevSetting;
    }
}

} // namespace

bool EnvironmentExtension::IsAcceptedBaseUrl(std::string_view url)
{
    const auto uri = Platform::Uri::TryParse(url);
    if (!uri || uri->Host.empty())
        return false;
    return uri->Scheme == "https" || (uri->Scheme == "http" && IsLoopbackHost(uri->Host));
}

std::string EnvironmentExtension::BaseUrl(Environment environment, const Platform::Settings& settings)
{
    std::string url = settings.GetString(SettingOf(environment));
    while (url.ends_with('/'))
        url.pop_back();
    if (!IsAcceptedBaseUrl(url))
        throw Runtime::ArgumentException("The web API address must be https, or http on this machine: " + url);
    return url;
}

} // namespace Quadrel::Core
