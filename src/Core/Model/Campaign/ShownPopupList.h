#pragma once

#include "Core/Utils/IClearable.h"

#include <cstdint>
#include <vector>

namespace Quadrel::Core {

/// Which small popup comes next: two watch-ad popups, then an invitation.
class ShownPopupList : public IClearable
{
public:
    /// The tournament has popup kinds of the same name.
    enum class PopupType : std::int32_t { None = 0, WatchAd = 1, Invite = 2 };
    enum class PopupSource : std::int32_t {
        MainMenu = 0,
        AfterGame = 1,
        NotEnoughChip = 2,
        Widget = 3,
        FriendsView = 4,
        None = 5
    };

    std::vector<PopupType> LastShownPopups;
    PopupType GetNextPopupTypeToShow() const;
    void Clear() override { LastShownPopups.clear(); }
};

} // namespace Quadrel::Core
