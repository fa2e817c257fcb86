#pragma once

#include "Core/Controller/Concrete/Game/IPlayerRack.h"
#include "Core/Game/Index2D.h"
#include "Core/View/Concrete/Game/RackView.h"
#include "Core/View/Concrete/Game/TablePlacement.h"
#include "Core/View/Interface/Game/IPlayerRackView.h"
#include "Platform/Scene/IPointerClickHandler.h"
#include "Platform/Scene/PointerEvent.h"
#include "Platform/Scene/Vector3.h"
#include "Runtime/Handle.h"
#include "Runtime/Subscriptions.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace Quadrel::Core {

class TileMoveEvent;
class PoolView;

/// The local player's rack: two rows of fourteen cells, the player's tile views in them, and the sort and double
/// buttons. It turns presses, drags, drops, clicks, double clicks and long presses on its tiles into calls of the
/// rack controller, and decides where a dropped tile goes: a cell, the own discard stack, back from the left stack,
/// the pile (show the indicator, or finish), or back to its cell.
class BasicPlayerRackView final : public RackView, public virtual IPlayerRackView, public Platform::IPointerClickHandler
{
public:
    static constexpr int ColumnCount = 14;
    static constexpr int RowCount = 2;
    static constexpr int MovingTileRenderOrder = 100;
    static constexpr float TileViewsMaxDistance = 100000;
    static constexpr TimeSpan Arrival = TimeSpan::FromSeconds(0.6);
    static constexpr TimeSpan Settle = TimeSpan::FromSeconds(0.2);
    static constexpr float FinishPressSeconds = 0.3f;
    static constexpr TimeSpan SortButtonsCooldown = TimeSpan::FromMilliseconds(500);
    /// The gap between the rack and the edges of the screen, in world units at scale 1.
    static constexpr float SideButtonsWidth = 1.5f;

    float RackWidth = 11.9f;
    float RackHeight = 2.3f;
    float MarginBetweenRows = 0.08f;
    Platform::Vector3 Offset{0, -0.06f, 0};
    /// Where the rack stands in the layout parent's space: low enough on a 16:9 screen, and fully on the least tall.
    TablePlacement Place{{0, -2.42f, 0}, {0, -2.19f, 0}};

    void Initialize() override;

    // IRackView
    TileViewHandle GetTileView(const TilePtr& tile) override;
    void Push(const TileViewHandle& tileView) override;
    void OnTilePushedToStackPile(const TilePtr& tile, bool isAutoMove) override;
    void SetStackView(const Handle<IStackPileView>& stackView) override;
    void SetGoingDoubleState(bool state) override;
    void Reset() override;

    // IPlayerRackView
    void OnTilesAdded(const std::vector<TilePtr>& tiles, bool isAnyDouble, bool isGameEnd) override;
    void SmartSort(TarvoSorter::SortType sortType) override;
    void SetSortButtons(bool isActive) override;
    std::vector<TileViewHandle> GetTileViews() const override;
    void OnPlayerGoDouble() override;
    void OnEndGameTilesAdded(const std::vector<TileSetPtr>& sets) override;
    void OnVuredGameEnd(const std::vector<TileSetPtr>& sets, const TilePtr& lastThrownTile) override;
    TileViewHandle GetLastThrownTileView() const override { return _lastThrownTileViewForVured; }
    void PushWithDrag(const TileViewHandle& tileView, Platform::Vector3 position) override;
    void RefreshPositionsByIndex() override;
    void UpdateLastPulledFromPoolTile(const TilePtr& tile) override;
    void ShowTurnNotice(const std::string& text, bool urgent) override;

    // Tile input
    void OnTileBeginDrag(TileView& view, Platform::Vector3 position) override;
    void OnTileDrag(TileView& view, Platform::Vector3 position) override;
    void OnTileEndDrag(TileView& view, Platform::Vector3 position, TileViewContainer* container, float totalDragTime,
                       Platform::Vector3 dragStartPosition) override;
    void OnTileLongPress(TileView& view) override;
    void OnClick(TileView& view) override;
    void OnDoubleClick(TileView& view) override;
    void OnPointerEnter(TileView& view) override;
    void OnPointerExit(TileView& view) override;

    /// A tap on the rack itself moves the selected tile to the nearest cell.
    void OnPointerClick(const Platform::PointerEvent& event) override;

    void OnRunSortClicked();
    void OnPairSortClicked();
    void OnDoubleButtonClicked();
    /// Fits the rack and its buttons into the safe area and puts every tile at its own cell again (also when the
    /// rack moved with the screen's height).
    void OnSafeAreaChanged();

    /// A cell's middle, and the size of every cell, in the layout parent's space.
    Platform::Vector3 CellPosition(Index2D cell) const;
    Platform::Vector2 CellSize() const { return {_slotWidth, _slotHeight}; }
    Index2D GetNearestIndex(Platform::Vector3 position) const;
    const std::vector<std::shared_ptr<TileView>>& MovingTileViews() const { return _movingTileViews; }
    std::shared_ptr<TileView> SelectedView() const { return _selectedView.Lock(); }
    bool SortButtonsInteractable() const { return _sortButtonsInteractable; }
    /// The moves that are running now, for tests and the bench to wait on.
    std::size_t RunningMoves() const { return _tileMoveEvents.size(); }

protected:
    void LateUpdate() override;

private:
    std::shared_ptr<IPlayerRack> PlayerRack() const { return As<IPlayerRack>(Rack.Lock()); }
    void CalculateTileSlotPositions();
    void SetTileMoveProperties(TileView& view) const;
    void PlaceTileViews();
    void PlaceTileViewsWithAnimation(std::vector<std::shared_ptr<TileView>> views);
    void AnimateBack(std::vector<std::shared_ptr<TileView>> views) { PlaceTileViewsWithAnimation(std::move(views)); }
    std::optional<Index2D> GetItemIndex(const TileView& view);
    void StopTileAnimationIfExist(const TileView& view, bool complete);
    void TryToPushTileViewToStack(const std::shared_ptr<TileView>& view, bool doubleClick);
    /// `isFromStack` keeps a single tile in its cell; `drawnNow` says that the drag drew the tile off the pile.
    void TryToRelocateTileViews(const std::shared_ptr<TileView>& view, bool isFromStack, bool drawnNow = false);
    void RelocateView(const std::shared_ptr<TileView>& view, bool isFromStack, bool drawnNow);
    void RelocateViewAt(const std::shared_ptr<TileView>& view, Index2D cell);
    bool TryToMoveAsSet(TileView& view);
    void OnSortEvent(TarvoSorter::SortType sortType);
    void ClearSelection();
    void HideAllPicks();
    void RemoveFromMoving(const TileView& view);
    void ForgetLastPulled();
    bool CanFinishGame(TileViewContainer* container, float totalDragTime, Platform::Vector3 dragStart,
                       Platform::Vector3 position) const;
    bool IsPositionInsidePool(Platform::Vector3 world) const;
    void SetSortButtonsInteractable(bool interactable);
    void Adopt(const std::shared_ptr<TileView>& view);
    Platform::Vector3 ToLocal(Platform::Vector3 world) const;
    std::shared_ptr<TileView> ViewOf(const TilePtr& tile) const;
    void Track(const std::shared_ptr<TileMoveEvent>& move);
    std::vector<std::shared_ptr<TileView>> LiveTileViews() const;

    std::map<int, Platform::Vector3> _slotPositions;
    float _slotWidth = 0;
    float _slotHeight = 0;
    float _tileViewDraggingWidth = 0;
    float _tileViewDraggingHeight = 0;
    Platform::Vector3 _draggingTileDelta;
    std::vector<std::shared_ptr<TileView>> _movingTileViews;
    std::vector<TileViewHandle> _tileViews;
    TileViewHandle _lastPulledTileView;
    std::vector<std::shared_ptr<TileMoveEvent>> _tileMoveEvents;
    TileViewHandle _selectedView;
    bool _isDragging = false;
    bool _doubleStackViewPopupHidden = true;
    /// What the double button says: the discards' label once the player goes double. Unset until first told.
    std::optional<bool> _doubleButtonShowsDiscards;
    bool _sortButtonsInteractable = true;
    bool _sorting = false;
    std::uint64_t _cameraRevision = 0;
    float _initialRackWidth = 0;
    float _initialRackHeight = 0;
    TileViewHandle _lastThrownTileViewForVured;
    /// The rack's scale and place before a Vured hand's end shrank it; the next hand gets them back.
    std::optional<std::pair<Platform::Vector3, Platform::Vector3>> _beforeVuredEnd;

    /// The language, for the view's life.
    Runtime::Subscriptions _languageChanged;
};

} // namespace Quadrel::Core
