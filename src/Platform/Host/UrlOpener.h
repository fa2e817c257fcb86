#pragma once

#include "Runtime/Object.h"

#include <string>
#include <string_view>

namespace Platform {

/// Hands an address to the program that the system has for it, never through a shell. Only `OpenUrl` calls it.
class IUrlLauncher : public virtual Object
{
public:
    virtual bool Launch(const std::string& url) = 0;
};

/// Opens an address outside the game. Addresses come from servers, so only well-formed ones with a scheme listed in the
/// setting "OpenableUrlSchemes" are let through; anything else is reported and gives false. An address that no
/// program took gives false too, and is announced through the application's `OnUrlNotOpened`.
bool OpenUrl(std::string_view url);

} // namespace Platform
