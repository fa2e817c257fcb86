#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Corvane::Ads {

/// The calls that the context records and the runners make into the consent run and the ads event logger, which
/// install their handlers here; an empty slot means that the part is not in use, and the caller goes on as without
/// it. One set per run of the app.
struct AdsRuntimeHooks
{
    static AdsRuntimeHooks& Current();

    /// Starts a consent run for the current player (with the shared consent-management parameters) and calls the
    /// completion once when it ends. Empty: the completion runs at once.
    std::function<void(std::function<void()> onComplete)> InitiateConsentManagement;
    /// Asks the ads event logger to refresh its session.
    std::function<void()> RefreshEventLoggerSession;
};

} // namespace Corvane::Ads
