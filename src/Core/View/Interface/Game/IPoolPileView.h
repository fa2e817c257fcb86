/*
 * Keeps the draw pile's picture in step with the game: the view is told the top tile, the tile
 * count and where a drawn tile went, and turns to its IPoolListener to run events and to take or
 * give back tile views.
 */
#pragma once

#include "Core/Game/Tile.h"
#include "Core/View/Interface/Game/IPoolListener.h"
#include "Core/View/Interface/Game/IRackView.h"
#include "Core/View/Interface/Game/IStackPileView.h"
#include "Core/View/Interface/IView.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The view of the draw pile.
class IPoolPileView : public virtual IView
{
public:
    virtual void OnTopTileUpdated(const TilePtr& tile) = 0;
    // Adds one rack per call, whereas SetStackView takes a single stack; OnTilePushedToRack names
    // its rack by index.
    virtual void AddRackView(const Handle<IRackView>& rackView) = 0;
    virtual void SetStackView(const Handle<IStackPileView>& stackView) = 0;
    virtual void OnTilePushedToRack(const TilePtr& tile, int rackIndex) = 0;
    virtual void OnTilePushedToStack(const TilePtr& tile) = 0;
    virtual void OnTileCountChanged(int count) = 0;
    virtual void SetSpectator(bool isSpectator) = 0;
    virtual void SetPoolListener(const Handle<IPoolListener>& listener) = 0;
    virtual void SetTrumpTile(int tileId) = 0;
    virtual void OnShowedTrump() = 0;
};

} // namespace Quadrel::Core
