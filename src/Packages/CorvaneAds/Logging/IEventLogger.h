/*
 * The contract between EventLogger and the loggers it can choose from. EventLogger calls
 * Initialize, then Start, and only then hands over the refreshes and events that waited.
 */
#pragma once

#include "Packages/CorvaneAds/Logging/PublishingEventWrapper.h"
#include "Runtime/Enum.h"
#include "Runtime/Task.h"

#include <memory>
#include <string_view>

namespace Corvane::Ads {

class IEventLogger
{
public:
    enum class LogLevel : std::int32_t { Trace = 0, Debug = 1, Info = 2, Warning = 3, Error = 4 };

    virtual ~IEventLogger() = default;
    virtual void Initialize() = 0;
    virtual void Start(LogLevel level) = 0;
    virtual void RefreshSession() = 0;
    // EventLogger drops null events itself, so none reaches a logger through it.
    virtual void LogEvent(const std::shared_ptr<PublishingEventWrapper>& logEvent) = 0;
    /// The qualified name that the logger was found by.
    virtual std::string_view FullTypeName() const = 0;
};

QUADREL_ENUM(IEventLogger::LogLevel, Trace, Debug, Info, Warning, Error)

} // namespace Corvane::Ads
