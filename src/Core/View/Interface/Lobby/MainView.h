#pragma once

#include "Core/Model/Rooms/MenuItems.h"
#include "Core/Model/Rooms/RoomCards.h"
#include "Core/View/Interface/Campaign/ISpecialOfferButton.h"
#include "Core/View/Interface/IView.h"
#include "Core/View/Interface/RewardCenter/IRewardCenterViews.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Quadrel::Core {

using MenuItemPtr = std::shared_ptr<MenuItem>;
using MenuItemList = std::vector<MenuItemPtr>;

class IMainListener : public virtual Object
{
public:
    virtual void OnPlayNowButtonPressed() = 0;
    virtual void OnRegularRoomsSelected() = 0;
    virtual void OnSpecialRoomSelected() = 0;
    virtual void OnRegularRoomCreateTableSelected() = 0;
    virtual void OnSpecialRoomCreateTableSelected() = 0;
    /// The Vured card's button: enter the timed mode's lobby.
    virtual void OnVuredSelected() = 0;
    /// The tournament card's button: enter the race's lobby.
    virtual void OnVedozoSelected() = 0;
    /// The continuous-play card's button: a table of the server's choosing, one hand after another.
    virtual void OnContinuousPlaySelected() = 0;
    /// The watch-and-play card's button: a rewarded advertisement, then a table.
    virtual void OnWatchAndPlayPlaySelected() = 0;
    virtual void OnCrossPromoButtonPressed(RoomCardId cardId) = 0;
    virtual void OnHowToPlayButtonPressed() = 0;
    /// The weekly top lists.
    virtual void OnLeaderboardButtonPressed() = 0;
    virtual void OnFriendsButtonPressed() = 0;
    virtual void OnSettingsButtonPressed() = 0;
    /// Nobody has touched the screen for a while.
    virtual void OnIdle() = 0;
};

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
