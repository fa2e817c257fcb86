#pragma once

#include "Core/Game/Tile.h"
#include "Core/View/Concrete/Game/ITileInputListener.h"
#include "Core/View/Concrete/ObjectView.h"
#include "Platform/Scene/PointerEvent.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Scene/Sorting.h"
#include "Platform/Scene/Vector2.h"
#include "Platform/Scene/Vector3.h"
#include "Platform/Tween/Tween.h"

namespace Quadrel::Core {

class TileView;

/// The base of every drop target of tiles. It ignores the gestures of the tiles it holds unless a subclass cares.
class TileViewContainer : public ObjectView, public virtual ITileInputListener
{
public:
    /// Where the board's own art lies: above the felt, below every tile.
    static constexpr Platform::Sorting BoardSorting{Platform::SortingLayer::Default, 1};
    /// The collision layers that drop targets are found on.
    static constexpr std::string_view ContainerLayer = "TileViewContainer";
    static constexpr std::string_view TrumpLayer = "TrumpTile";

    void OnTilePointerUp(TileView&, Platform::Vector3) override {}
    void OnTilePointerDown(TileView&, Platform::Vector3) override {}
    void OnTileBeginDrag(TileView&, Platform::Vector3) override {}
    void OnTileDrag(TileView&, Platform::Vector3) override {}
    void OnTileEndDrag(TileView&, Platform::Vector3, TileViewContainer*, float, Platform::Vector3) override {}
    void OnTileLongPress(TileView&) override {}
    void OnPointerEnter(TileView&) override {}
    void OnPointerExit(TileView&) override {}
    void OnTilePicked(TileView&) override {}
    void OnDoubleClick(TileView&) override {}
    void OnClick(TileView&) override {}

    /// The container whose collider on the two drop layers holds the world point, or null.
    static TileViewContainer* At(Platform::Vector2 world);
};

} // namespace Quadrel::Core
