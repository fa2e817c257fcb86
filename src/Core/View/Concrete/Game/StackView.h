#pragma once

#include "Core/View/Concrete/Game/TablePlacement.h"
#include "Core/View/Concrete/Game/TileView.h"
#include "Core/View/Concrete/Game/TileViewContainer.h"
#include "Core/View/Interface/Game/IPlayerRackView.h"
#include "Core/View/Interface/Game/IPlayerStackPile.h"
#include "Core/View/Interface/Game/IPlayerStackPileView.h"
#include "Core/View/Interface/Game/IRackView.h"
#include "Core/View/Interface/Game/IStackPile.h"
#include "Core/View/Interface/Game/IStackPileView.h"
#include "Core/View/Interface/Game/ITilePool.h"
#include "Core/View/Interface/Game/TablePosition.h"
#include "Runtime/Handle.h"

#include <vector>

namespace Quadrel::Core {

class TileMoveEvent;

/// A discard stack on the felt: every tile of it has a view, all at the stack's point and told apart by order, so
/// that the top tile alone shows. It is the listener of the tiles it holds and the drop target of discards.
class StackView : public TileViewContainer, public virtual IStackPileView
{
public:
    static constexpr float StackTileWidth = 0.6782096f;
    static constexpr float StackTileHeight = 0.9161569f;
    static constexpr TimeSpan PushGlide = TimeSpan::FromSeconds(0.3);

    void Initialize() override;
    void SetTilePool(const std::shared_ptr<ITilePool>& tilePool) override { TilePool = tilePool; }
    void SetRack(const Handle<IRackView>& rackView) override { DrawerRackView = rackView; }
    void SetStackPile(const Handle<IStackPile>& stackPile) override { StackListener = stackPile; }
    void SetPosition(TablePosition position) override;
    void OnFilled(const std::vector<TilePtr>& tiles) override;
    void OnTilePushedToRack(const TilePtr& tile) override;
    void OnTilePushedFromRack(const TilePtr&) override {}
    void OnTilePushedFromPool(const TileViewHandle& tileView) override;
    TileMoveEventPtr GetPushCommand(const TileViewHandle& tileView) override;
    void PlayVuredStar(const TileViewHandle& tileView, Platform::Vector3 target, Action onLanded) override;
    void Reset() override;
    /// Widens the drop area towards the rack once the rack and the screen are known; only the first call counts.
    void SetColliderScale(float rackHeight, float screenHeight);
    const std::vector<TileViewHandle>& TileViews() const { return _tileViews; }
    TablePosition Position() const { return _position; }
    /// Where the stack stands for each thrower's place, in the layout parent's space.
    std::vector<std::pair<TablePosition, TablePlacement>> Places{
        {TablePosition::Bottom, {{4.75f, -0.7f, 0}, {4.75f, -0.47f, 0}}},
        {TablePosition::Right, {{4.75f, 1.75f, 0}, {4.75f, 1.58f, 0}}},
        {TablePosition::Top, {{-4.75f, 1.75f, 0}, {-4.75f, 1.58f, 0}}},
        {TablePosition::Left, {{-4.75f, -0.7f, 0}, {-4.75f, -0.47f, 0}}}};

protected:
    std::shared_ptr<TileMoveEvent> GetPushMoveEvent(const TileViewHandle& tileView);
    std::shared_ptr<TileView> TopView() const;
    /// The stack moved with the screen: its tiles go with it, a tile on its way lands at once.
    void OnMoved();
    void PopTop();

    std::shared_ptr<ITilePool> TilePool;
    Handle<IRackView> DrawerRackView;
    Handle<IStackPile> StackListener;

private:
    /// Every tile beneath the highest one that lies on the stack draws no face; a tile still gliding onto the stack
    /// covers nothing yet.
    void RefreshCovered();

    std::vector<TileViewHandle> _tileViews;
    /// The tiles on their way onto the stack.
    std::vector<TileViewHandle> _arriving;
    std::shared_ptr<TileMoveEvent> _latestMove;
    TablePosition _position = TablePosition::Bottom;
    Platform::Vector2 _colliderBaseSize{};
    bool _colliderScaled = false;
    bool _following = false;
};

} // namespace Quadrel::Core
