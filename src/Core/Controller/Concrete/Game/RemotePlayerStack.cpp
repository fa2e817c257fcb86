#include "Core/Controller/Concrete/Game/RemotePlayerStack.h"

#include "Core/Controller/Concrete/Game/PlayerRack.h"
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
    WhileLoaded.Add(ActiveGameModel->OnPickTile, this, &RemotePlayerStack::OnPickTile);
}

bool RemotePlayerStack::TryToPush(const TilePtr& tile)
{
    const bool pushed = TryToPushToRack(tile);
    if (!pushed)
        return false;
    _tookThisTurn = true;
    if (_requestService)
        _requestService->SendDrawTile(PushRequestId);
    return true;
}

void RemotePlayerStack::OnGameStateChanged(const ActiveGameModel::State& state)
{
    if (state == ActiveGameModel::State::Ending)
        Reset();
}

void RemotePlayerStack::OnThrowTile()
{
    _tookThisTurn = false;
    EndTurn();
}

void RemotePlayerStack::OnPickTile(bool fromPool, int tileId, std::int64_t source, bool /*autoMove*/)
{
    // The server gives the player this stack's top though he took nothing from it on this turn: on a slow
    // connection, his draw of a turn that had already run out at the server, taken as the draw of the turn after.
    if (fromPool || source != PushRequestId || _tookThisTurn || !ActiveGameModel || !ActiveGameModel->IsMyTurn())
        return;
    const auto rack = std::dynamic_pointer_cast<PlayerRack>(GetRack());
    if (!rack)
        return;
    if (const TilePtr top = Peek();
        top && top->Id() == tileId && rack->MayDraw() && rack->PushHandedTile([&] { return TryToPushToRack(top); }))
        return;
    // The stack or the rack shows other than what the server gave: both are rebuilt from the model.
    rack->OnIllegalState();
}

} // namespace Quadrel::Core
