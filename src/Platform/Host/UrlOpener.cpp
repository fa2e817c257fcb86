#include "Platform/Host/UrlOpener.h"

#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"
#include "Platform/Host/Settings.h"
#include "Platform/Net/Uri.h"
#include "Runtime/Console.h"

#include <algorithm>

namespace Platform {

bool OpenUrl(std::string_view url)
{
    const auto uri = Uri::TryParse(url);
    if (!uri) {
        Console::Warning("Refused to open an address that is not well formed.");
        return false;
    }
    const auto schemes = Get<Settings>().GetStrings("OpenableUrlSchemes");
    if (std::ranges::find(schemes, uri->Scheme) == schemes.end()) {
        Console::Warning("Refused to open an address with the scheme \"" + uri->Scheme + "\".");
        return false;
    }
    const std::string address = uri->ToString();
    if (Get<IUrlLauncher>().Launch(address))
        return true;
    Console::Warning("No program of the system opened the address.");
    if (const auto application = Find<Application>())
        application->OnUrlNotOpened.RaiseGuarded(address);
    return false;
}

} // namespace Platform
