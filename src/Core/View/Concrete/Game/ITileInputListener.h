#pragma once

#include "Core/View/Concrete/BaseView.h"
#include "Platform/Scene/PointerEvent.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Scene/Vector3.h"
#include "Platform/Tween/Tween.h"
#include "Runtime/Object.h"

namespace Quadrel::Core {

class TileView;
class TileViewContainer;

/// Whoever holds a tile view now (the player's rack view, a stack view, the pile view) hears its gestures. Positions
/// are world positions.
class ITileInputListener : public virtual Object
{
public:
    virtual void OnTilePointerUp(TileView& view, Platform::Vector3 position) = 0;
    virtual void OnTilePointerDown(TileView& view, Platform::Vector3 position) = 0;
    /// Comes with the press, before any movement.
    virtual void OnTileBeginDrag(TileView& view, Platform::Vector3 position) = 0;
    virtual void OnTileDrag(TileView& view, Platform::Vector3 position) = 0;
    /// The drop; `container` is the drop target under the tile's own centre, or null.
    virtual void OnTileEndDrag(TileView& view, Platform::Vector3 position, TileViewContainer* container,
                               float totalDragTime, Platform::Vector3 dragStartPosition) = 0;
    virtual void OnTileLongPress(TileView& view) = 0;
    virtual void OnPointerEnter(TileView& view) = 0;
    virtual void OnPointerExit(TileView& view) = 0;
    virtual void OnTilePicked(TileView& view) = 0;
    virtual void OnDoubleClick(TileView& view) = 0;
    virtual void OnClick(TileView& view) = 0;
};

} // namespace Quadrel::Core
