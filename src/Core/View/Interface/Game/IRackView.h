#pragma once

#include "Core/Game/Tile.h"
#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/View/Interface/Game/IRack.h"
#include "Core/View/Interface/Game/ITilePool.h"
#include "Core/View/Interface/Game/TablePosition.h"
#include "Core/View/Interface/IView.h"
#include "Platform/Scene/Vector3.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

class IStackPileView;

/// The view of any rack, the player's or an opponent's.
class IRackView : public virtual IView
{
public:
    virtual void SetPosition(TablePosition position) = 0;
    /// Takes the view of the tile off the rack, for a discard.
    virtual TileViewHandle GetTileView(const TilePtr& tile) = 0;
    /// A tile arrives from the pile or a stack.
    virtual void Push(const TileViewHandle& tileView) = 0;
    /// The controller has put the tile on its discard stack.
    virtual void OnTilePushedToStackPile(const TilePtr& tile, bool isAutoMove) = 0;
    virtual void SetStackView(const Handle<IStackPileView>& stackView) = 0;
    virtual void SetRack(const Handle<IRack>& rack, ActiveGameModel::GameMode gameMode) = 0;
    virtual void SetGoingDoubleState(bool state) = 0;
    virtual void Reset() = 0;
    virtual void SetPoolViewPosition(Platform::Vector3 position) = 0;
};

} // namespace Quadrel::Core
