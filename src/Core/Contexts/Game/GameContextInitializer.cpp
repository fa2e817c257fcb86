#include "Core/Contexts/Game/GameContextInitializer.h"

#include "Core/Contexts/BindContext.h"
#include "Core/Contexts/Game/GameContext.h"
#include "Core/Controller/Concrete/Game/TableTurns.h"
#include "Core/Controller/Concrete/Gift/GiftAnimationController.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Remote/Game/GameResponseFactory.h"
#include "Core/Remote/ISocketService.h"
#include "Core/Service/Profile/GiftSpriteProvider.h"
#include "Core/Service/Profile/IGiftSpriteProvider.h"
#include "Core/View/Interface/Game/ITilePool.h"

namespace Quadrel::Core {

std::shared_ptr<IContextInitializer::Locator>
GameContextInitializer::Initialize(const std::shared_ptr<Master>& masterServiceLocator)
{
    auto locator = BindContext(ContextInitializerType::Game, masterServiceLocator);
    // The replies that only the table waits for (its chat, the time bonus's claim) are read while this context
    // lives; the context's end disposes the table, which stops reading them.
    if (const auto socket = locator->Get<ISocketService>())
        locator->Add<GameResponseFactory>(New<GameResponseFactory>(locator, socket));
    // The gift pictures of the table and their flights between the seats, made before the seats register.
    if (!locator->Get<IGiftSpriteProvider>())
        locator->Add<IGiftSpriteProvider>(New<GiftSpriteProvider>(*locator));
    locator->Add<IGiftAnimationController>(New<GiftAnimationController>(*locator));
    // Made before every piece of the table, so that it hears each move of the model first.
    locator->Add(New<TableTurns>(locator->Get<ActiveGameModel>()));
    if (_makeTilePool)
        locator->Add<ITilePool>(_makeTilePool(locator));
    return locator;
}

std::shared_ptr<IContext> GameContextInitializer::CreateContext(const std::shared_ptr<Locator>& contextServiceLocator)
{
    return New<GameContext>(contextServiceLocator);
}

} // namespace Quadrel::Core
