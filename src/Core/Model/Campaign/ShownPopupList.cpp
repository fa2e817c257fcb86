/*
 * Picks the next small popup from the last two shown.
 */
#include "Core/Model/Campaign/ShownPopupList.h"

namespace Quadrel::Core {

ShownPopupList::PopupType ShownPopupList::GetNextPopupTypeToShow() const
{
    const std::size_t count = LastShownPopups.size();
    if (count < 2 || LastShownPopups.back() != PopupType::WatchAd)
        return PopupType::WatchAd;
    // After WatchAd, WatchAd comes Invite; after Invite, WatchAd comes WatchAd again.
    return LastShownPopups[count - 2] == PopupType::WatchAd ? PopupType::Invite : PopupType::WatchAd;
}

} // namespace Quadrel::Core
