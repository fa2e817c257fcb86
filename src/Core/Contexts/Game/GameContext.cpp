#include "Core/Contexts/Game/GameContext.h"

#include "Core/Contexts/ContextInitializers.h"
#include "Core/Controller/Concrete/Game/PlayerRackController.h"
#include "Core/Controller/Concrete/Game/PoolPile.h"
#include "Core/Controller/Concrete/Game/RemoteRack.h"
#include "Core/Controller/Concrete/Game/StackPile.h"
#include "Core/Controller/Concrete/Game/TableBoard.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Remote/IRemoteLayer.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Core/View/Interface/Game/TableViews.h"
#include "Core/View/Interface/IViewGenerator.h"
#include "Runtime/Async.h"

namespace Quadrel::Core {

Task<> GameContext::ShowMain(ContextType /*previous*/)
{
    _gameInitializeTask = Build();
    return _gameInitializeTask;
}

Task<> GameContext::Build()
{
    const auto pin = Self(this);
    if (const auto tilePool = ServiceLocator->Get<ITilePool>())
        co_await tilePool->Initialize();
    if (IsDisposed())
        co_return;
    _board = New<TableBoard>(ServiceLocator, Handle<IContext>(this));
    RegisterBoard();
    std::vector<Task<>> shown;
    shown.push_back(_board->Show());
    if (BuildTablePieces)
        shown.push_back(BuildTablePieces(*this));
    co_await WhenAll(std::move(shown));
    if (IsDisposed())
        co_return;
    _board->LinkFullTable();
    if (const auto model = ServiceLocator->Get<ActiveGameModel>())
        model->PrepareRackWhenReconnect();
}

Task<> GameContext::ReArrangeAllGameItemConnections()
{
    const auto pin = Self(this);
    if (_gameInitializeTask)
        co_await _gameInitializeTask;
    if (!_board || IsDisposed())
        co_return;
    const auto model = ServiceLocator->Get<ActiveGameModel>();
    if (model && !model->AmISpectator() && _board->IsWatching()) {
        // Messages wait while the player's own pieces load, so that none reaches a rack before it is linked.
        const auto remoteLayer = ServiceLocator->Get<IRemoteLayer>();
        if (remoteLayer)
            remoteLayer->Pause();
        co_await _board->TakeSeat();
        if (!IsDisposed())
            RegisterBoard();
        if (remoteLayer)
            remoteLayer->Resume();
        if (IsDisposed())
            co_return;
    }
    _board->Relink();
}

void GameContext::RegisterBoard()
{
    using Board = TableBoard;
    // Each piece under its own class, both piles under the one key, as the table's other controllers look them up.
    if (const auto rack = As<BasicPlayerRackController>(_board->GetRack(Board::Bottom)))
        Add<BasicPlayerRackController>(rack);
    else
        Add<BasicBottomRackController>(_board->GetRack(Board::Bottom));
    if (const auto stack = As<BasicPlayerStack>(_board->GetStack(Board::BottomLeft)))
        Add<BasicPlayerStack>(stack);
    else
        Add<BasicBottomLeftStackController>(_board->GetStack(Board::BottomLeft));
    Add<RemotePlayerPool>(_board->GetPool());
    Add<BasicRightRackController>(_board->GetRack(Board::Right));
    Add<BasicTopRackController>(_board->GetRack(Board::Top));
    Add<BasicLeftRackController>(_board->GetRack(Board::Left));
    Add<BasicTopLeftStackController>(_board->GetStack(Board::TopLeft));
    Add<BasicTopRightStackController>(_board->GetStack(Board::TopRight));
    Add<BasicBottomRightStackController>(_board->GetStack(Board::BottomRight));
}

void GameContext::WorldSpaceItemsRenderingEnabled(bool enabled)
{
    if (const auto generator = ServiceLocator->Get<IViewGenerator>())
        generator->ChangeGameParentRenderState(enabled);
}

void GameContext::Dispose()
{
    const auto pin = Self(this);
    BaseContext::Dispose();
    WorldSpaceItemsRenderingEnabled(true);
    _board.reset();
}

std::shared_ptr<IContextInitializer::Locator>
GameContextInitializer::Initialize(const std::shared_ptr<Master>& masterServiceLocator)
{
    auto locator = BindContext(ContextInitializerType::Game, masterServiceLocator);
    if (_makeTilePool)
        locator->Add<ITilePool>(_makeTilePool(locator));
    return locator;
}

std::shared_ptr<IContext> GameContextInitializer::CreateContext(const std::shared_ptr<Locator>& contextServiceLocator)
{
    return New<GameContext>(contextServiceLocator);
}

} // namespace Quadrel::Core
