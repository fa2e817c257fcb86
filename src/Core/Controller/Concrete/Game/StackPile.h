#pragma once

#include "Core/Controller/BaseController.h"
#include "Core/View/Interface/Game/IPlayerStackPile.h"
#include "Core/View/Interface/Game/IStackPile.h"
#include "Core/View/Interface/Game/IStackPileView.h"
#include "Core/View/Interface/Game/ITilePool.h"
#include "Runtime/Handle.h"

#include <memory>
#include <string>
#include <vector>

namespace Quadrel::Core {

class GameEventExecutor;
class VuredTileHelper;
class Rack;

/// One discard stack at a corner of the table: it receives the discards of its thrower and offers its top tile to
/// its drawer (`Rack`), once per turn. The thrower's rack asks it to show what the model holds when it is linked.
class StackPile : public BaseController<>, public virtual IStackPile
{
public:
    /// Why a stack is prepared: a refused move, or a server's move that overtook the rack's own, rebuilds it whatever
    /// else happened meanwhile.
    enum class PrepareCause { Linked, IllegalState };

    StackPile(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);
    ~StackPile() override;

    // IStackPile
    void RunTileMoveEvent(const QueueableEventPtr& tileMoveEvent) override;
    Handle<IStackPileView> GetStackView() const override;
    void PushOnlyStack(const TilePtr& tile) override;

    /// Makes the rack the drawer, which shows the stack; none hides and empties it.
    void SetRack(const std::shared_ptr<Core::Rack>& rack);
    std::shared_ptr<Core::Rack> GetRack() const { return _rack.Lock(); }
    /// Rebuilds the stack from the model for a thrower who re-enters a running game or is watched; during a game
    /// the stack follows the live moves instead.
    void PrepareStack(const std::string& throwerUserId, PrepareCause cause = PrepareCause::Linked);
    void Reset();
    void Fill(std::vector<TilePtr> tiles);
    TilePtr Peek() const { return _tileStack.empty() ? nullptr : _tileStack.back(); }
    TilePtr Pop();
    /// No tile was handed over this turn, and the drawer (if any) may draw.
    bool CanPush();
    bool TryToPushToRack();
    /// Hands the top tile to the drawer's rack; false, and nothing moves, unless `tile` is that very tile and the
    /// drawer may take it now.
    bool TryToPushToRack(const TilePtr& tile);
    /// The thrower's discard.
    void Push(const TilePtr& tile);
    std::string GetRackId() const;
    void EndTurn() { _pushedTile.reset(); }
    const std::vector<TilePtr>& Tiles() const { return _tileStack; }

protected:
    virtual TilePtr GetTile(int tileId, int indicator) const { return std::make_shared<Tile>(tileId, indicator); }
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override {}
    std::shared_ptr<IStackPileView> StackPileView() const { return _stackPileView.Lock(); }
    /// Adopts a created view and makes this controller its listener.
    void AdoptView(const ObjectViewData& data);

    std::shared_ptr<Core::ActiveGameModel> ActiveGameModel;
    std::shared_ptr<VuredTileHelper> VuredTiles;
    std::shared_ptr<ITilePool> TilePool;
    Handle<IStackPileView> _stackPileView;

private:
    std::vector<TilePtr> _tileStack;
    Handle<Core::Rack> _rack;
    TilePtr _pushedTile;
    std::shared_ptr<GameEventExecutor> _eventExecutor;
};

} // namespace Quadrel::Core
