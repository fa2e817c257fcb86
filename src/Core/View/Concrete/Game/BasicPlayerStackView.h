#pragma once

#include "Core/View/Concrete/Game/StackView.h"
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
#include "Runtime/Handle.h"

namespace Quadrel::Core {

/// The seated player's own stack: its top tile is dragged into the rack, or glides there when the server gives it
/// to him unasked.
class BasicPlayerStackView final : public StackView, public virtual IPlayerStackPileView
{
public:
    void SetPlayerStackPile(const Handle<IPlayerStackPile>& listener) override { _listener = listener; }
    void OnTilePushedToRack(const TilePtr& tile) override;
    void OnTileBeginDrag(TileView& view, Platform::Vector3 position) override;

private:
    Handle<IPlayerStackPile> _listener;
    /// A drag takes the top, and hands it over itself.
    bool _dragging = false;
};

} // namespace Quadrel::Core
