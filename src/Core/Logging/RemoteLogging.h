#pragma once

#include "Core/ServiceLocating/IServiceLocator.h"

namespace Quadrel::Core {

/// Creates the game's remote diagnostic logger on the maker services and registers it, with the game's default
/// level for each context, as `IRemoteLogger` and as the socket package's remote log. Needs the maker services
/// and the device information registered first.
void RegisterRemoteLogger(Pellacor::ServiceLocating::IServiceLocator& common);

} // namespace Quadrel::Core
