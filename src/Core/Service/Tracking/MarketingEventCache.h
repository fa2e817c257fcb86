#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Quadrel::Core {

class IPrefs;

/// Remembers across restarts which "send once" marketing events went out: a preference flag per cache key, read
/// once and then kept in memory.
class MarketingEventCache
{
public:
    explicit MarketingEventCache(std::shared_ptr<IPrefs> prefs) : _prefs(std::move(prefs)) {}

    bool IsEventTrackedBefore(std::string_view cacheKey);
    void SetEventAsTracked(std::string_view cacheKey);

private:
    std::shared_ptr<IPrefs> _prefs;
    std::map<std::string, bool, std::less<>> _tracked;
};

} // namespace Quadrel::Core
