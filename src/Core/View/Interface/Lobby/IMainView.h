#pragma once

#include "Core/Model/Rooms/MenuItems.h"
#include "Core/Model/Rooms/RoomCardBase.h"
#include "Core/View/Interface/Campaign/ISpecialOfferProxyButton.h"
#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/Lobby/IMainListener.h"
#include "Core/View/Interface/RewardCenter/IRewardCenterButton.h"
#include "Runtime/Handle.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Quadrel::Core {

using MenuItemPtr = std::shared_ptr<MenuItem>;

using MenuItemList = std::vector<MenuItemPtr>;

/// The main screen: the players online and the game-mode cards, one per menu item, in the items' order.
class IMainView : public virtual IView
{
public:
    virtual void SetListener(Handle<IMainListener> listener) = 0;
    virtual void SetCcu(std::int64_t ccu) = 0;
    /// Shows the card of each item's type, hides the others.
    virtual void SetMenuItems(const MenuItemList& items) = 0;
    /// Redraws the card of the item's type.
    virtual void UpdateMenuItem(const MenuItemPtr& item) = 0;
    /// The friends online beside the friends button, and a mark on the settings button while the terms or the
    /// privacy policy changed.
    virtual void UpdateBadges(int onlineFriends, bool legalUpdated) = 0;
    /// The buttons of the reward center and of the best offer; none on a screen without them.
    virtual Handle<IRewardCenterButton> RewardCenterButton() { return {}; }
    virtual Handle<ISpecialOfferProxyButton> SpecialOfferButton() { return {}; }
    /// Makes room in the card row for the wheel button, or gives it back; at the end of the frame unless
    /// `rebuildNow`.
    virtual void SetFortuneWheelButtonActive(bool isActive, bool rebuildNow) = 0;
};

} // namespace Quadrel::Core
