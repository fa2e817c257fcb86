#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Corvane::Ads {

/// The calls that the context records and the runners make into the ads event logger, which installs its handler
/// here; an empty slot means that it is not in use, and the caller goes on as without it. One set per run of the app.
struct AdsRuntimeHooks
{
    static AdsRuntimeHooks& Current();

    /// Asks the ads event logger to refresh its session.
    std::function<void()> RefreshEventLoggerSession;
};

} // namespace Corvane::Ads
