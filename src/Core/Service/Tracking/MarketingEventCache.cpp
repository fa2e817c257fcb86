/*
 * Answers from memory first and falls back to the preferences once per key.
 */
#include "Core/Service/Tracking/MarketingEventCache.h"

#include "Core/Preferences/IPrefs.h"

namespace Quadrel::Core {

bool MarketingEventCache::IsEventTrackedBefore(std::string_view cacheKey)
{
    auto found = _tracked.find(cacheKey);
    // A false answer is cached too, so a flag changed directly in the preferences goes unnoticed
    // afterwards.
    if (found == _tracked.end())
        found = _tracked.emplace(std::string(cacheKey), _prefs && _prefs->GetBool(cacheKey, false)).first;
    return found->second;
}

void MarketingEventCache::SetEventAsTracked(std::string_view cacheKey)
{
    _tracked.insert_or_assign(std::string(cacheKey), true);
    if (_prefs)
        _prefs->SetBool(cacheKey, true);
}

} // namespace Quadrel::Core
