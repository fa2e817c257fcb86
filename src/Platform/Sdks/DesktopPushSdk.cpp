/*
 * Grants permission on request and edits the tag map. `AddTags` merges, overwriting equal keys and
 * leaving the others, while `RemoveTags` ignores absent keys.
 */
#include "Platform/Sdks/DesktopPushSdk.h"

#include "Runtime/MainLoop.h"

namespace Platform {

void DesktopPushSdk::RequestPermission(bool, std::function<void(bool)> onResult)
{
    // Set before the event, so that handlers asking `HasPermission` already see true.
    _granted = true;
    OnPermissionChanged.Raise(true);
    if (onResult)
        Runtime::MainLoop::Post([onResult = std::move(onResult)] { onResult(true); });
}

void DesktopPushSdk::AddTags(const std::map<std::string, std::string>& tags)
{
    for (const auto& [key, value] : tags)
        _tags[key] = value;
}

void DesktopPushSdk::RemoveTags(const std::vector<std::string>& keys)
{
    for (const std::string& key : keys)
        _tags.erase(key);
}

} // namespace Platform
