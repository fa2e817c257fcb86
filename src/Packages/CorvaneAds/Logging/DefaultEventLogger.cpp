/*
 * Traces each logger call through AdLogger::Trace under LOG_TAG, passing the call's name and its
 * arguments as texts.
 */
#include "Packages/CorvaneAds/Logging/DefaultEventLogger.h"

#include "Packages/CorvaneAds/Logging/PublishingEventWrapper.h"
#include "Packages/CorvaneAds/Model/AdLogger.h"
#include "Runtime/Enum.h"

namespace Corvane::Ads {

namespace {

// The quotes mark a level name as text, so the level Error is traced as "Error".
std::string Quoted(std::string_view text)
{
    return "\"" + std::string(text) + "\"";
}

} // namespace

void DefaultEventLogger::Initialize()
{
    AdLogger::Trace(LOG_TAG, "Initialize", {});
}

void DefaultEventLogger::Start(LogLevel level)
{
    AdLogger::Trace(LOG_TAG, "Start", {Quoted(EnumName(level))});
}

void DefaultEventLogger::RefreshSession()
{
    AdLogger::Trace(LOG_TAG, "RefreshSession", {});
}

void DefaultEventLogger::LogEvent(const std::shared_ptr<PublishingEventWrapper>& logEvent)
{
    // A null event is traced as the word null instead of being dereferenced.
    AdLogger::Trace(LOG_TAG, "LogEvent", {logEvent ? logEvent->ToString() : "null"});
}

} // namespace Corvane::Ads
