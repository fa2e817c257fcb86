#include "Core/Controller/Concrete/Game/PoolPile.h"

#include "Core/Controller/Concrete/Game/Rack.h"
#include "Core/Controller/Concrete/Game/WorldViewLoad.h"
#include "Core/Logging/Logger.h"
#include "Core/Service/Executors/FrameExecutors.h"
#include "Core/Service/Request/IRequestService.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/Utils/TarvoException.h"

namespace Quadrel::Core {

PoolPile::PoolPile(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context) :
    BaseController(serviceLocator, std::move(context)), ActiveGameModel(serviceLocator->Get<Core::ActiveGameModel>()),
    TilePool(serviceLocator->Get<ITilePool>()), _eventExecutor(New<GameEventExecutor>())
{
    if (ActiveGameModel)
        WhileLoaded.Add(ActiveGameModel->OnTrumpShowed, this, &PoolPile::OnTrumpShowed);
}

PoolPile::~PoolPile() = default;

void PoolPile::RunEvent(const QueueableEventPtr& queueableEvent)
{
    _eventExecutor->Enqueue(queueableEvent);
}

void PoolPile::AddToPool(const TileViewHandle& tileView)
{
    if (TilePool)
        TilePool->AddToPool(tileView);
}

TileViewHandle PoolPile::GetTileView()
{
    return TilePool ? TilePool->GetTileView() : TileViewHandle();
}

void PoolPile::AddRack(const std::shared_ptr<Rack>& rack)
{
    _racks.emplace_back(rack);
    if (const auto view = PoolPileView())
        view->AddRackView(rack ? Handle<IRackView>(rack->GetRackView()) : Handle<IRackView>());
}

int PoolPile::GetRackIndex(const std::shared_ptr<Rack>& rack) const
{
    for (std::size_t index = 0; index < _racks.size(); ++index)
        if (rack && _racks[index].Get() == rack.get())
            return static_cast<int>(index);
    return -1;
}

int PoolPile::GetRack(int seat) const
{
    for (std::size_t index = 0; index < _racks.size(); ++index)
        if (const auto rack = _racks[index].Lock(); rack && rack->Index == seat)
            return static_cast<int>(index);
    return -1;
}

std::shared_ptr<Rack> PoolPile::RackAt(int index) const
{
    if (index < 0 || index >= static_cast<int>(_racks.size()))
        return nullptr;
    return _racks[static_cast<std::size_t>(index)].Lock();
}

void PoolPile::SetTopTile(TilePtr tile)
{
    _topTile = std::move(tile);
    if (const auto view = PoolPileView())
        view->OnTopTileUpdated(_topTile);
}

void PoolPile::SetTileCount(int count)
{
    _tileCount = count;
    if (const auto view = PoolPileView())
        view->OnTileCountChanged(count);
}

void PoolPile::SetTrumpId(int tileId)
{
    if (const auto view = PoolPileView())
        view->SetTrumpTile(tileId);
}

TilePtr PoolPile::Peek() const
{
    if (!_topTile)
        throw TarvoException("Pool top tile is null");
    return _topTile;
}

bool PoolPile::TryToPushTileToRack(const TilePtr& tile, int rackIndex)
{
    const auto rack = RackAt(rackIndex);
    if (!rack || !rack->CanDraw() || !tile)
        return false;
    const auto pin = Self(this);
    tile->SetIsPulledFromPool(true);
    rack->PushTile(tile, false);
    _topTile.reset();
    if (const auto view = PoolPileView())
        view->OnTilePushedToRack(tile, rackIndex);
    return true;
}

void PoolPile::SetStackPile(const std::shared_ptr<IStackPile>& stackPile)
{
    _stackPile = stackPile;
    if (const auto view = PoolPileView())
        view->SetStackView(stackPile ? stackPile->GetStackView() : Handle<IStackPileView>());
}

void PoolPile::OnViewUnloadStarted()
{
    _topTile.reset();
    _tileCount = 0;
}

void PoolPile::OnTrumpShowed()
{
    if (const auto view = PoolPileView())
        view->OnShowedTrump();
}

// The pile the local rack draws from

void PlayerPool::SetPlayerRack(const std::shared_ptr<Rack>& rack)
{
    _playerRack = rack;
    PlayerRackIndex = GetRackIndex(rack);
}

bool PlayerPool::TryToPushTileToPlayerRack(const TilePtr& tile)
{
    return TryToPushTileToRack(tile, PlayerRackIndex);
}

void PlayerPool::TriggerAlertIfAny()
{
    if (const auto rack = PlayerRack())
        static_cast<void>(rack->CanDraw());
}

void PlayerPool::ReplacePulledFromPoolTile(const TilePtr& tile)
{
    if (const auto rack = PlayerRack())
        if (const auto view = As<IPlayerRackView>(rack->GetRackView()))
            view->UpdateLastPulledFromPoolTile(tile);
}

// The pile that follows the server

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
    const int shownId = myTurn && autoMove ? tileId : Tile::PooledTileId;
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

void BasicPlayerPool::SetBasicPlayerRackView(const std::shared_ptr<Rack>& rack)
{
    SetPlayerRack(rack);
    _rackView = rack ? As<IPlayerRackView>(rack->GetRackView()) : nullptr;
    if (const auto view = As<IPlayerPoolPileView>(PoolPileView()))
        view->SetPlayerRackView(_rackView);
}

Task<std::optional<ViewData>> BasicPlayerPool::LoadView()
{
    return LoadWorldView<IPoolPileView>(ViewGenerator, ViewName::PlayerPool,
                                        Weak(this, [this](const ObjectViewData& data) {
                                            _poolPileView = As<IPoolPileView>(data.ObjectView);
                                            const auto view = PoolPileView();
                                            if (!view)
                                                return;
                                            view->SetPoolListener(Handle<IPoolListener>(this));
                                            if (const auto playerView = As<IPlayerPoolPileView>(view)) {
                                                playerView->SetPlayerRackView(_rackView);
                                                playerView->SetPlayerPool(Handle<IPlayerPool>(this));
                                            }
                                        }));
}

void BasicPlayerPool::OnViewUnloadStarted()
{
    RemotePlayerPool::OnViewUnloadStarted();
    _poolPileView.Reset();
}

Task<std::optional<ViewData>> BasicRemotePool::LoadView()
{
    return LoadWorldView<IPoolPileView>(ViewGenerator, ViewName::RemotePool,
                                        Weak(this, [this](const ObjectViewData& data) {
                                            _poolPileView = As<IPoolPileView>(data.ObjectView);
                                            if (const auto view = PoolPileView())
                                                view->SetPoolListener(Handle<IPoolListener>(this));
                                        }));
}

void BasicRemotePool::OnViewLoaded()
{
    RemotePlayerPool::OnViewLoaded();
    if (ActiveGameModel)
        WhileLoaded.Add(ActiveGameModel->OnGameInitCompleted, this, &BasicRemotePool::OnGameInitCompleted);
}

void BasicRemotePool::OnViewUnloadStarted()
{
    RemotePlayerPool::OnViewUnloadStarted();
    _poolPileView.Reset();
}

void BasicRemotePool::OnGameInitCompleted()
{
    if (!ActiveGameModel || !ActiveGameModel->IsGameActive)
        return;
    Indicator = ActiveGameModel->Trump();
    SetTrumpId(Indicator);
    SetTileCount(ActiveGameModel->PileCount);
}

} // namespace Quadrel::Core
