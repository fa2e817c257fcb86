#pragma once

#include "Core/View/Concrete/Game/TablePlacement.h"
#include "Core/View/Concrete/Game/TileView.h"
#include "Core/View/Interface/Game/IRack.h"
#include "Core/View/Interface/Game/IRackView.h"
#include "Core/View/Interface/Game/IStackPileView.h"
#include "Core/View/Interface/Game/ITilePool.h"
#include "Core/View/Interface/Game/TablePosition.h"

namespace Quadrel::Core {

class StackView;

/// What every rack view shares: the rack controller it reports to, the stack it throws onto and the pile's place.
class RackView : public TileViewContainer, public virtual IRackView
{
public:
    void SetRack(const Handle<IRack>& rack, ActiveGameModel::GameMode gameMode) override;
    void SetPoolViewPosition(Platform::Vector3 position) override { PoolViewPosition = position; }
    void SetPosition(TablePosition) override {}
    void SetStackView(const Handle<IStackPileView>& stackView) override;

protected:
    /// Hands the tile view to the stack, whose move runs on this rack's queue.
    void PushToStack(const TileViewHandle& tileView);
    std::shared_ptr<StackView> GetStack() const;

    Handle<IRack> Rack;
    ActiveGameModel::GameMode GameMode = ActiveGameModel::GameMode::Default;
    Platform::Vector3 PoolViewPosition;
    Handle<IStackPileView> StackPileView;
};

/// An opponent's rack: tiles fly into it and vanish, and its discards fly out of it to its stack.
class BasicRemoteRackView final : public RackView
{
public:
    float TileWidth = 0.5216997f;
    float TileHeight = 0.70473605f;
    /// Where the rack stands for each seat, in the layout parent's space.
    std::vector<std::pair<TablePosition, TablePlacement>> Places{
        {TablePosition::Bottom, {{0, -2.6f, 0}, {0, -2.3f, 0}}},
        {TablePosition::Right, {{5.55f, 0.45f, 0}, {5.55f, 0.45f, 0}}},
        {TablePosition::Top, {{0, 3.3f, 0}, {0, 2.9f, 0}}},
        {TablePosition::Left, {{-5.55f, 0.45f, 0}, {-5.55f, 0.45f, 0}}}};

    void SetPosition(TablePosition position) override;
    TileViewHandle GetTileView(const TilePtr& tile) override;
    void Push(const TileViewHandle& tileView) override;
    void OnTilePushedToStackPile(const TilePtr& tile, bool isAutoMove) override;
    void SetGoingDoubleState(bool) override {}
    void Reset() override {}
    QueueableEventPtr GetPushMoveEvent(const TileViewHandle& tileView);
};

} // namespace Quadrel::Core
