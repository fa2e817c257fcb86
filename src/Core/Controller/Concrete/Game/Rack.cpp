/*
 * Queues a rack's tile moves and keeps its linked discard stack in step with the model. Discards
 * share one executor with the other moves, so one may wait behind earlier moves; the table's turns
 * are also given a callback that ends the queue up to that discard. An illegal state reported here
 * goes to the model, whose event comes back and prepares the linked stack again.
 */
#include "Core/Controller/Concrete/Game/Rack.h"

#include "Core/Controller/Concrete/Game/StackPile.h"
#include "Core/Controller/Concrete/Game/TableTurns.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Executors/GameEventExecutor.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

Rack::Rack(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context) :
    BaseController(serviceLocator, std::move(context)), ActiveGameModel(serviceLocator->Get<Core::ActiveGameModel>()),
    UserModel(serviceLocator->Get<Core::UserModel>()), TilePool(serviceLocator->Get<ITilePool>()),
    Turns(serviceLocator->Get<TableTurns>()), _eventExecutor(New<GameEventExecutor>())
{
    if (ActiveGameModel)
        WhileLoaded.Add(ActiveGameModel->OnIllegalState, this, &Rack::OnModelIllegalState);
}

Rack::~Rack() = default;

void Rack::RunTileMoveEvent(const QueueableEventPtr& tileMoveEvent)
{
    _eventExecutor->Enqueue(tileMoveEvent);
}

void Rack::RunDiscardMoveEvent(const QueueableEventPtr& discardMoveEvent)
{
    // Tracking comes before queueing, so the turns already know the move when the executor
    // receives it.
    if (Turns && discardMoveEvent)
        Turns->Track(discardMoveEvent, Weak(this, [this, move = std::weak_ptr(discardMoveEvent)] {
                         // The weak pointer keeps the callback from prolonging the move's life;
                         // once the move is gone there is nothing to land.
                         if (const auto last = move.lock())
                             LandMovesUpTo(last);
                     }));
    RunTileMoveEvent(discardMoveEvent);
}

void Rack::LandMovesUpTo(const QueueableEventPtr& last)
{
    // Each move that is told to end lands where it was going and starts the next; one that would not end early
    // stops the landing.
    constexpr int MostMoves = 64;
    // With A, B and `last` queued in that order, three passes end them in turn, and moves queued
    // behind `last` are not terminated.
    for (int moves = 0; moves < MostMoves && !last->IsCompleted(); ++moves) {
        const QueueableEventPtr running = _eventExecutor->Running();
        if (!running)
            return;
        running->Terminate();
        // The same move still running means it ignored the call, and further passes would only
        // repeat it.
        if (_eventExecutor->Running() == running)
            return;
    }
}

TileViewHandle Rack::GetTileView()
{
    return TilePool ? TilePool->GetTileView() : TileViewHandle();
}

void Rack::AddToPool(const TileViewHandle& tileView)
{
    if (TilePool)
        TilePool->AddToPool(tileView);
}

void Rack::OnIllegalState()
{
    if (ActiveGameModel)
        ActiveGameModel->IllegalStateError();
}

void Rack::SetStackPile(const std::shared_ptr<Core::StackPile>& stackPile)
{
    _stackPile = stackPile;
    // A null stack unlinks the old one, but the view is not told.
    if (!stackPile)
        return;
    stackPile->PrepareStack(UserId());
    if (const auto view = GetRackView())
        view->SetStackView(stackPile->GetStackView());
}

void Rack::PushToStackPile(const TilePtr& tile, bool isAutoMove)
{
    if (const auto stack = GetStackPile())
        stack->Push(tile);
    if (const auto view = GetRackView())
        view->OnTilePushedToStackPile(tile, isAutoMove);
}

void Rack::OnViewUnloadStarted() {}

void Rack::OnModelIllegalState()
{
    if (const auto stack = GetStackPile())
        stack->PrepareStack(UserId(), StackPile::PrepareCause::IllegalState);
}

} // namespace Quadrel::Core
