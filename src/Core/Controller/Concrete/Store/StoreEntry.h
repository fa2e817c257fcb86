#pragma once

#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Store/StoreData.h"

#include <functional>
#include <memory>
#include <string>

namespace Quadrel::Core {

class IContext;

/// The ways into the store from the other screens.
struct StoreEntry
{
    /// Opens the store on `section` for a player short of chips or tickets, with the reason for tracking.
    static void OpenForShortfall(IContext& context, StoreData& storeData, std::string reason,
                                 EStoreSection section = EStoreSection::Chips);
    /// The popup that says the player is short: a close button on the left and the buy button ("buy_now") on the
    /// right, which runs `buy`. Both close the popup.
    static std::shared_ptr<BasicPopupModel> ShortfallPopup(std::string message, std::function<void()> buy);
};

} // namespace Quadrel::Core
