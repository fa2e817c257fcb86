#pragma once

#include "Core/Controller/BaseController.h"
#include "Core/View/Interface/Game/IRack.h"
#include "Core/View/Interface/Game/IRackView.h"
#include "Core/View/Interface/Game/IStackPileView.h"
#include "Core/View/Interface/Game/ITilePool.h"
#include "Runtime/Handle.h"

#include <array>
#include <memory>
#include <string>

namespace Quadrel::Core {

class ActiveGameModel;
class GameEventExecutor;
class StackPile;
class TableTurns;
class UserModel;

/// One rack of the table: who sits at it, the discard stack it throws onto, and its queue of tile moves, through
/// which the rack's animations run one at a time. The game context sets its seat and links it to its stack.
class Rack : public BaseController<>, public virtual IRack
{
public:
    Rack(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);
    ~Rack() override;

    void RunTileMoveEvent(const QueueableEventPtr& tileMoveEvent) override;
    void RunDiscardMoveEvent(const QueueableEventPtr& discardMoveEvent) override;
    TileViewHandle GetTileView() override;
    void AddToPool(const TileViewHandle& tileView) override;
    /// Asks the model to rebuild the table, which raises its illegal-state event.
    void OnIllegalState() override;

    /// Whether the rack's player may take a tile now.
    virtual bool CanDraw() = 0;
    virtual std::string UserId() const = 0;
    virtual bool IsFilled() const = 0;
    /// A tile from the pile, or from the left stack when `fromLeft`.
    virtual void PushTile(const TilePtr& tile, bool fromLeft) = 0;
    virtual bool TryToPullTile(const TilePtr& tile) = 0;

    /// Links the stack this rack throws onto, which then shows what the model holds for the rack's user.
    void SetStackPile(const std::shared_ptr<Core::StackPile>& stackPile);
    std::shared_ptr<Core::StackPile> GetStackPile() const { return _stackPile.Lock(); }
    /// Mirrors a discard: the stack takes the tile and the view sends a tile view there.
    void PushToStackPile(const TilePtr& tile, bool isAutoMove);
    std::shared_ptr<IRackView> GetRackView() const { return RackView.Lock(); }

    int Index = 0;
    int Indicator = 0;
    /// The four stack views in the order bottom-right, top-right, top-left, bottom-left; on the bottom rack only.
    std::array<Handle<IStackPileView>, 4> StackViews;

protected:
    void OnViewUnloadStarted() override;
    /// The model's illegal-state event: the linked stack is prepared again for this rack's user.
    void OnModelIllegalState();

    Handle<IRackView> RackView;
    std::shared_ptr<Core::ActiveGameModel> ActiveGameModel;
    std::shared_ptr<Core::UserModel> UserModel;
    std::shared_ptr<ITilePool> TilePool;
    /// The table's turns, which wait for this rack's discards to land; none outside a table.
    std::shared_ptr<TableTurns> Turns;

private:
    /// Ends the rack's moves one after another, each where it was going, until `last` has ended.
    void LandMovesUpTo(const QueueableEventPtr& last);

    Handle<Core::StackPile> _stackPile;
    std::shared_ptr<GameEventExecutor> _eventExecutor;
};

} // namespace Quadrel::Core
