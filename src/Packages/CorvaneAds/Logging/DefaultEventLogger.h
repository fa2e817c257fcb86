/*
 * A logger that needs no publishing library, which EventLogger uses when the publishing logger is
 * not wanted or cannot be had.
 */
#pragma once

#include "Packages/CorvaneAds/Logging/IEventLogger.h"
#include "Packages/CorvaneAds/Logging/PublishingEventWrapper.h"
#include "Runtime/Task.h"

#include <memory>
#include <string_view>

namespace Corvane::Ads {

/// Writes one trace line per call and does nothing else.
class DefaultEventLogger : public IEventLogger
{
public:
    static constexpr std::string_view LOG_TAG = "DefaultEventLogger";

    void Initialize() override;
    void Start(LogLevel level) override;
    void RefreshSession() override;
    void LogEvent(const std::shared_ptr<PublishingEventWrapper>& logEvent) override;
    // Differs from EventLogger::PublishingWrapperClassName, so PublishingSdkEnabled gives false
    // while this logger is in use.
    std::string_view FullTypeName() const override { return "Corvane.Ads.DefaultEventLogger"; }
};

} // namespace Corvane::Ads
