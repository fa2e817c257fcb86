#pragma once

#include "Core/View/Concrete/Game/RackView.h"
#include "Core/View/Concrete/Game/TablePlacement.h"
#include "Core/View/Concrete/Game/TileViewContainer.h"
#include "Core/View/Interface/Game/IRack.h"
#include "Core/View/Interface/Game/IRackView.h"
#include "Core/View/Interface/Game/IStackPileView.h"
#include "Core/View/Interface/Game/ITilePool.h"
#include "Core/View/Interface/Game/TablePosition.h"

namespace Quadrel::Core {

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
