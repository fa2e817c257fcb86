/*
 * Keeps the open pages as a stack of weak pointers, from which the path and the parent's name are
 * read. Closing takes effect only for the page on top.
 */
#include "Core/Service/Tracking/LocalTrackingService.h"

#include "Runtime/Strings.h"

#include <algorithm>

namespace Quadrel::Core {

void LocalTrackingService::PageOpened(const std::shared_ptr<ITrackable>& trackable)
{
    _pages.push_back(trackable);
    std::erase_if(_pages, [](const std::weak_ptr<ITrackable>& page) { return page.expired(); });
}

void LocalTrackingService::PageClosed(const std::shared_ptr<ITrackable>& trackable)
{
    if (_pages.empty() || !trackable || _pages.back().lock() != trackable)
        return;
    const auto first =
        std::ranges::find_if(_pages, [&](const std::weak_ptr<ITrackable>& page) { return page.lock() == trackable; });
    _pages.erase(first);
}

std::string LocalTrackingService::GetActivePath(int maxDepth) const
{
    std::vector<std::string> names;
    const auto count = static_cast<std::ptrdiff_t>(_pages.size());
    // With five pages and a depth of 2 the loop starts at index 3; a depth above the count starts
    // at 0. An expired page uses up a place, so fewer names may come back.
    for (auto index = std::max<std::ptrdiff_t>(0, count - maxDepth); index < count; ++index)
        if (const auto page = _pages[static_cast<std::size_t>(index)].lock())
            names.push_back(page->TrackingName());
    return Join(names, "/");
}

std::optional<std::string> LocalTrackingService::GetParentPath() const
{
    if (_pages.size() < 2)
        return std::nullopt;
    const auto parent = _pages[_pages.size() - 2].lock();
    return parent ? std::optional(parent->TrackingName()) : std::nullopt;
}

} // namespace Quadrel::Core
