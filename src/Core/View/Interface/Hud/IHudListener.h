#pragma once

#include "Core/Model/Store/StoreData.h"
#include "Runtime/Enum.h"
#include "Runtime/Object.h"

namespace Quadrel::Core {

/// The bar's store buttons: the store button itself and the pluses beside the chips and the tickets.
enum class HudStoreButtonType { StoreButton = 0, ChipsPlusButton = 1, TicketsPlusButton = 2 };
QUADREL_ENUM(HudStoreButtonType, StoreButton, ChipsPlusButton, TicketsPlusButton)

/// What the top bar's buttons report.
class IHudListener : public virtual Object
{
public:
    /// The player's picture and name: the player's own profile on its statistics.
    virtual void OnProfileButtonPressed() = 0;
    /// The store button and the chips plus open the chips tab, the tickets plus the tickets tab.
    virtual void OnStoreButtonPressed(EStoreSection section, HudStoreButtonType buttonType) = 0;
    /// The level and its bar: the player's own profile on its level page.
    virtual void OnLevelButtonPressed() = 0;
    /// The VIP badge and its bar.
    virtual void OnVipButtonPressed() = 0;
    /// The e-mail linking status beside the player's name.
    virtual void OnProfileLinkingEmailButtonPressed() = 0;
};

} // namespace Quadrel::Core
