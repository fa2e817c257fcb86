#include "Core/Controller/Concrete/Game/RemotePlayerStack.h"

#include "Core/Service/Request/IRequestService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

RemotePlayerStack::RemotePlayerStack(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context) :
    PlayerStackPile(serviceLocator, std::move(context)), _requestService(serviceLocator->Get<IRequestService>())
{
    if (!ActiveGameModel)
        return;
    ActiveGameModel->GameState.Subscribe(WhileLoaded, this, &RemotePlayerStack::OnGameStateChanged, true);
    WhileLoaded.Add(ActiveGameModel->OnThrowTile, this, &RemotePlayerStack::OnThrowTile);
}

bool RemotePlayerStack::TryToPush(const TilePtr& tile)
{
    const bool pushed = TryToPushToRack(tile);
    if (pushed && _requestService)
        _requestService->SendDrawTile(PushRequestId);
    return pushed;
}

void RemotePlayerStack::OnGameStateChanged(const ActiveGameModel::State& state)
{
    if (state == ActiveGameModel::State::Ending)
        Reset();
}

void RemotePlayerStack::OnThrowTile()
{
    EndTurn();
}

} // namespace Quadrel::Core
