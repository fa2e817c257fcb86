#include "Core/Contexts/MenuContextInitializer.h"

#include "Core/Contexts/BindContext.h"
#include "Core/Contexts/MenuContext.h"
#include "Core/Controller/Concrete/Store/StoreEntry.h"
#include "Core/Model/Leaderboard/LeaderboardCategories.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/Rooms/TableFilter.h"
#include "Core/Model/Store/StoreData.h"
#include "Core/Remote/Game/MenuResponseFactory.h"
#include "Core/Remote/ISocketService.h"
#include "Core/Service/Leaderboard/LeaderboardService.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/Vured/VuredPopupService.h"

namespace Quadrel::Core {

std::shared_ptr<IContextInitializer::Locator>
MenuContextInitializer::Initialize(const std::shared_ptr<Master>& masterServiceLocator)
{
    auto locator = BindContext(ContextInitializerType::Menu, masterServiceLocator);
    // The table filter starts empty in every menu context.
    locator->Add<ITableFilter>(New<TableFilter>());
    // The replies that only the menu's screens wait for (joining and leaving a room, its table list, the rooms, the
    // top lists) are read while this context lives; the context's end disposes the table, which stops reading them.
    if (const auto socket = locator->Get<ISocketService>())
        locator->Add<MenuResponseFactory>(New<MenuResponseFactory>(locator, socket));
    // The out-of-chips popup's buy button opens the store in the context the popups belong to.
    const auto popupService = std::make_shared<std::weak_ptr<VuredPopupService>>();
    const auto vuredPopups =
        New<VuredPopupService>(locator->Get<IBasicPopupManager>(), locator->Get<IRequestService>(),
                               [popupService, storeData = locator->Get<StoreData>()](const VuredStoreEntry& entry) {
                                   const auto service = popupService->lock();
                                   const auto context = service ? service->Context().Lock() : nullptr;
                                   if (context && storeData)
                                       StoreEntry::OpenForShortfall(*context, *storeData, entry.NotEnoughReason);
                               });
    *popupService = vuredPopups;
    locator->Add<IVuredPopupService>(vuredPopups);
    // The leaderboards' cache lasts as long as this context: its end empties the lists.
    locator->Add<ILeaderboardService>(New<LeaderboardService>(
        locator->Get<LeaderboardCategories>(), locator->Get<CurrentRoomModel>(), locator->Get<IRequestService>()));
    return locator;
}

std::shared_ptr<IContext> MenuContextInitializer::CreateContext(const std::shared_ptr<Locator>& contextServiceLocator)
{
    return New<MenuContext>(contextServiceLocator);
}

} // namespace Quadrel::Core
