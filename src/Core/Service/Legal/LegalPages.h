#pragma once

#include "Runtime/Task.h"

#include <memory>
#include <string>

namespace Quadrel::Core {

class ILegalDataProvider;
class ILoadingController;

/// One of the privacy portal's addresses that the provider hands out.
using LegalPageAddress = Task<std::string> (ILegalDataProvider::*)();

/// Opens a privacy portal page: the loading overlay stays up while its address is fetched, a failure and the opening
/// are logged under `caller` (the address, which carries the PIN, never), and an empty address opens nothing. Does
/// nothing without a provider; the overlay is optional.
Task<> OpenLegalPage(std::shared_ptr<ILegalDataProvider> legalData, LegalPageAddress page,
                     std::shared_ptr<ILoadingController> loading, std::string caller);

} // namespace Quadrel::Core
