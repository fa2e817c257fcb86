#include "Core/Controller/Concrete/Game/RemotePlayerPool.h"

#include "Core/Controller/Concrete/Game/Rack.h"
#include "Core/Logging/Logger.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

namespace {

/// A tile that a player can hold: a numbered tile or a fake joker.
bool IsTileOfAHand(int tileId)
{
    return tileId >= 0 && tileId <= Tile::SecondFakeJokerId;
}

} // namespace

RemotePlayerPool::RemotePlayerPool(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context) :
    PlayerPool(serviceLocator, std::move(context)), _requestService(serviceLocator->Get<IRequestService>())
{}

bool RemotePlayerPool::TryToPushTileToPlayerRack(const TilePtr& tile)
{
    const bool pushed = PlayerPool::TryToPushTileToPlayerRack(tile);
    if (!pushed)
        return false;
    Logger::Info("Used draw tile from pool pile");
    _playerDrew = true;
    if (_requestService)
        _requestService->SendDrawTile(DrawFromLibraryId);
    return true;
}

void RemotePlayerPool::SetStackPile(const std::shared_ptr<IStackPile>& stackPile)
{
    PoolPile::SetStackPile(stackPile);
    if (ActiveGameModel && ActiveGameModel->IsReconnectAndGameActive()) {
        Indicator = ActiveGameModel->Trump();
        SetTrumpId(Indicator);
        ShowPlaceholder();
    }
}

void RemotePlayerPool::ShowPlaceholder()
{
    SetTileCount(ActiveGameModel ? ActiveGameModel->PileCount : 0);
    SetTopTile(GetTile(Tile::PooledTileId));
}

void RemotePlayerPool::OnPickTile(bool fromPool, int tileId, std::int64_t /*source*/, bool autoMove)
{
    if (!ActiveGameModel)
        return;
    if (!fromPool) {
        _playerDrew = true;
        return;
    }
    const auto pin = Self(this);
    SetTileCount(ActiveGameModel->PileCount);
    const bool myTurn = ActiveGameModel->IsMyTurn();
    if (myTurn && _playerDrew) {
        if (tileId != -1)
            ReplacePulledFromPoolTile(GetTile(tileId));
        return;
    }
    // On the player's own turn the server's draw names his tile, and with no face-down tile of his waiting for that
    // name it reaches his rack face up: the draw made for him when his turn ran out, or the answer to his own draw
    // when a slow connection brought it after the draw of a turn that ran out had already named his face-down tile.
    const int shownId = myTurn && (autoMove || IsTileOfAHand(tileId)) ? tileId : Tile::PooledTileId;
    SetTopTile(GetTile(shownId));
    const int rackIndex = GetRack(ActiveGameModel->CurrentPlayingPosition());
    TopTile()->SetIsAutoMove(autoMove);
    // A rack that refuses, or a seat without a rack, leaves the pile as it is; the draw that emptied the pile moves
    // nothing at all.
    if (GetTileCount() > 0 && !TryToPushTileToRack(TopTile(), rackIndex))
        Logger::Error("Pool could not push tile to rack");
    _playerDrew = false;
}

void RemotePlayerPool::OnViewLoaded()
{
    PlayerPool::OnViewLoaded();
    if (!ActiveGameModel)
        return;
    ActiveGameModel->GameState.Subscribe(WhileLoaded, this, &RemotePlayerPool::OnGameStateChanged, true);
    WhileLoaded.Add(ActiveGameModel->OnPickTile, this, &RemotePlayerPool::OnPickTile);
    WhileLoaded.Add(ActiveGameModel->OnThrowTile, this, &RemotePlayerPool::OnThrowTile);
    WhileLoaded.Add(ActiveGameModel->OnIllegalState, this, &RemotePlayerPool::OnIllegalState);
}

void RemotePlayerPool::OnViewUnloadStarted()
{
    PlayerPool::OnViewUnloadStarted();
    _playerDrew = false;
}

void RemotePlayerPool::OnGameStateChanged(const ActiveGameModel::State& state)
{
    if (state == ActiveGameModel::State::Playing) {
        Indicator = ActiveGameModel->Trump();
        SetTrumpId(Indicator);
        SetTileCount(ActiveGameModel->PileCount);
        if (ActiveGameModel->AmIDraw)
            _playerDrew = true;
    } else if (state == ActiveGameModel::State::Ending &&
               ActiveGameModel->GameType == ActiveGameModel::GameMode::Vured) {
        Hide();
    }
}

void RemotePlayerPool::OnThrowTile()
{
    _playerDrew = false;
    ShowPlaceholder();
}

void RemotePlayerPool::OnIllegalState()
{
    // A refused draw from the pile took the placeholder into the rack: the pile gets a new one, and the flag follows
    // what the server holds, so that the player may draw again and the server's own draw reaches the rack.
    _playerDrew = ActiveGameModel->AmIDraw;
    SetTopTile(GetTile(Tile::PooledTileId));
}

} // namespace Quadrel::Core
