/*
 * Keeps one discard pile as a vector whose last element is the top tile, and mirrors each change
 * to a view that may be absent. Discards enter through `Push`, and the top leaves through
 * `TryToPushToRack`, which hands it to the linked rack and remembers it in `_pushedTile`. That
 * memory blocks a second hand-over until `EndTurn` or `Reset` clears it. `PrepareStack` instead
 * discards the contents and refills them from the model.
 */
#include "Core/Controller/Concrete/Game/StackPile.h"

#include "Core/Controller/Concrete/Game/Rack.h"
#include "Core/Model/Vured/VuredTileHelper.h"
#include "Core/Service/Executors/GameEventExecutor.h"
#include "Core/ServiceLocating/IServiceLocator.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

StackPile::StackPile(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context) :
    BaseController(serviceLocator, std::move(context)), ActiveGameModel(serviceLocator->Get<Core::ActiveGameModel>()),
    VuredTiles(serviceLocator->Get<VuredTileHelper>()), TilePool(serviceLocator->Get<ITilePool>()),
    _eventExecutor(New<GameEventExecutor>())
{}

StackPile::~StackPile() = default;

void StackPile::RunTileMoveEvent(const QueueableEventPtr& tileMoveEvent)
{
    _eventExecutor->Enqueue(tileMoveEvent);
}

Handle<IStackPileView> StackPile::GetStackView() const
{
    return _stackPileView;
}

// Changes the list without telling the view, unlike `Push`, which reports the tile as coming from
// a rack.
void StackPile::PushOnlyStack(const TilePtr& tile)
{
    _tileStack.push_back(tile);
}

void StackPile::SetRack(const std::shared_ptr<Core::Rack>& rack)
{
    _rack = rack;
    const auto view = StackPileView();
    if (rack) {
        if (view)
            view->SetRack(rack->GetRackView());
        Show();
        return;
    }
    // Without a drawer the stack is hidden and emptied, and `Reset` also forgets the tile handed
    // over this turn.
    if (view)
        view->SetRack(nullptr);
    Hide();
    Reset();
}

void StackPile::PrepareStack(const std::string& throwerUserId, PrepareCause cause)
{
    if (!ActiveGameModel || !ActiveGameModel->GetPlayerFromUserId(throwerUserId))
        return;
    // A departure leaves the stacks as they are shown; but a refused move must undo a local discard whatever else
    // happened since, and a spectator's departure is never consumed otherwise.
    if (ActiveGameModel->IsAnyUserLeft && cause == PrepareCause::Linked) {
        ActiveGameModel->IsAnyUserLeft = false;
        return;
    }
    // A move undone, whether the server refused it or overtook it, is undone during the game as it is played.
    const bool rebuild = cause == PrepareCause::IllegalState ? ActiveGameModel->IsGameActive
                                                             : ActiveGameModel->IsReconnectAndGameActive();
    // Spectators get the rebuild in either case; a seated player gets it only when the condition
    // for the cause holds.
    if (!rebuild && !ActiveGameModel->AmISpectator())
        return;
    const auto thrower = ActiveGameModel->GetPlayerFromUserId(throwerUserId);
    Reset();
    // Checked after `Reset`, so a thrower without a valid seat leaves an empty stack, and the seat
    // is never used as an index out of range.
    if (thrower->Position < 0 || thrower->Position >= ActiveGameModel::SeatCount)
        return;
    std::vector<TilePtr> tiles;
    for (const int id : ActiveGameModel->StackTileIds()[static_cast<std::size_t>(thrower->Position)])
        tiles.push_back(GetTile(id, ActiveGameModel->Trump()));
    Fill(std::move(tiles));
}

void StackPile::Reset()
{
    if (const auto view = StackPileView())
        view->Reset();
    _pushedTile.reset();
    _tileStack.clear();
}

void StackPile::Fill(std::vector<TilePtr> tiles)
{
    _tileStack = std::move(tiles);
    // The tile on top of a rebuilt stack was played already: its star is spent.
    if (!_tileStack.empty() && _tileStack.back() && VuredTiles && ActiveGameModel &&
        ActiveGameModel->GameType == Core::ActiveGameModel::GameMode::Vured)
        VuredTiles->UpdateUsedVured(*_tileStack.back());
    if (const auto view = StackPileView())
        view->OnFilled(_tileStack);
}

TilePtr StackPile::Pop()
{
    if (_tileStack.empty())
        return nullptr;
    TilePtr top = std::move(_tileStack.back());
    _tileStack.pop_back();
    return top;
}

// With no rack linked, only the hand-over of this turn counts, so the answer can be true without a
// drawer.
bool StackPile::CanPush()
{
    if (_pushedTile)
        return false;
    const auto rack = GetRack();
    return !rack || rack->CanDraw();
}

bool StackPile::TryToPushToRack()
{
    return TryToPushToRack(Peek());
}

bool StackPile::TryToPushToRack(const TilePtr& tile)
{
    if (!CanPush() || !tile || tile != Peek())
        return false;
    // Holds this stack alive until the end, since the calls into the rack and the view may release
    // its other owners.
    const auto pin = Self(this);
    // Taken off before the rack receives it, so the tile is never in both places: with tiles A, B,
    // C, C goes to the rack and `Peek` gives B.
    Pop();
    if (const auto rack = GetRack())
        rack->PushTile(tile, true);
    if (const auto view = StackPileView())
        view->OnTilePushedToRack(tile);
    _pushedTile = tile;
    return true;
}

void StackPile::Push(const TilePtr& tile)
{
    _tileStack.push_back(tile);
    if (const auto view = StackPileView())
        view->OnTilePushedFromRack(tile);
}

std::string StackPile::GetRackId() const
{
    const auto rack = GetRack();
    return rack ? rack->UserId() : std::string();
}

void StackPile::OnViewLoaded()
{
    if (const auto view = StackPileView())
        view->SetTilePool(TilePool);
}

void StackPile::AdoptView(const ObjectViewData& data)
{
    _stackPileView = As<IStackPileView>(data.ObjectView);
    if (const auto view = StackPileView())
        view->SetStackPile(Handle<IStackPile>(this));
}

} // namespace Quadrel::Core
