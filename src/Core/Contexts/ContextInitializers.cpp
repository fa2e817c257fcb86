#include "Core/Contexts/ContextInitializers.h"

#include "Core/Contexts/ScreenContexts.h"
#include "Core/Model/Leaderboard/LeaderboardCategories.h"
#include "Core/Model/Rooms/CurrentRoomModel.h"
#include "Core/Model/Rooms/TableFilter.h"
#include "Core/Remote/Game/ResponseFactories.h"
#include "Core/Remote/ISocketService.h"
#include "Core/Service/Leaderboard/LeaderboardService.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/Service/Vured/VuredPopupService.h"
#include "Core/ServiceLocating/ContextBoundServiceLocator.h"

namespace Quadrel::Core {

std::shared_ptr<IContextInitializer::Locator>
BindContext(ContextInitializerType context, const std::shared_ptr<IContextInitializer::Master>& masterServiceLocator)
{
    return New<Pellacor::ServiceLocating::ContextBoundServiceLocator<ContextInitializerType>>(
        context, Handle<IContextInitializer::Master>(masterServiceLocator));
}

std::shared_ptr<IContextInitializer::Locator>
LoginContextInitializer::Initialize(const std::shared_ptr<Master>& masterServiceLocator)
{
    return BindContext(ContextInitializerType::Login, masterServiceLocator);
}

std::shared_ptr<IContext> LoginContextInitializer::CreateContext(const std::shared_ptr<Locator>& contextServiceLocator)
{
    return New<LoginContext>(contextServiceLocator);
}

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
    locator->Add<IVuredPopupService>(
        New<VuredPopupService>(locator->Get<IBasicPopupManager>(), locator->Get<IRequestService>()));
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
