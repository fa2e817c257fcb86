#pragma once

#include "sandbox/Plugins/BillingPlugin.h"

#include <filesystem>
#include <memory>

namespace Sandbox {

/// The file in the program's data folder in which the stand-in store keeps what it has sold.
inline constexpr const char* StandInStoreFile = "sandbox-billing.json";

/// The store that the desktop lacks, defined on the running host's Java bridge: a billing plug-in that prices the web
/// API's catalogue and keeps its unconsumed purchases in `dataFolder`. It must live as long as that host does.
std::unique_ptr<BillingPlugin> DefineStandInStore(const std::filesystem::path& dataFolder);

} // namespace Sandbox
