#pragma once

#include "Core/Game/Tile.h"
#include "Core/View/Concrete/Game/ITileInputListener.h"
#include "Core/View/Concrete/ObjectView.h"
#include "Platform/Scene/IDragHandler.h"
#include "Platform/Scene/IPointerClickHandler.h"
#include "Platform/Scene/IPointerDownHandler.h"
#include "Platform/Scene/IPointerEnterHandler.h"
#include "Platform/Scene/IPointerExitHandler.h"
#include "Platform/Scene/IPointerUpHandler.h"
#include "Platform/Scene/PointerEvent.h"
#include "Platform/Scene/Routine.h"
#include "Platform/Scene/RoutineHandle.h"
#include "Platform/Scene/Sorting.h"
#include "Platform/Scene/Vector2.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tween.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

class TileViewContainer;
class VuredTileHelper;

/// One tile on the table: its face (or back) and marks drawn by the QML item, a box collider for touches, and the
/// turning of raw pointer events into tile gestures (press, drag, drop, click, double click, long press), which it
/// reports to its current listener. It makes no game decisions. Pooled: it can show another tile at any time.
class TileView final : public ObjectView,
                       public Platform::IPointerDownHandler,
                       public Platform::IPointerUpHandler,
                       public Platform::IDragHandler,
                       public Platform::IPointerEnterHandler,
                       public Platform::IPointerExitHandler,
                       public Platform::IPointerClickHandler
{
public:
    static constexpr float RayDistance = 20;
    static constexpr TimeSpan LongPressThreshold = TimeSpan::FromMilliseconds(500);
    static constexpr TimeSpan DoubleClickWindow = TimeSpan::FromMilliseconds(300);
    static constexpr float WidthMultiplier = 0.7353f;
    static constexpr float HeightMultiplier = 0.5443254f;
    /// The art of a tile at scale 1, in world units.
    static constexpr Platform::Vector2 ArtSize{1.36f, 1.84f};
    static constexpr TimeSpan StarFadeIn = TimeSpan::FromSeconds(0.5);
    static constexpr TimeSpan VuredFaceFade = TimeSpan::FromSeconds(0.75);
    static constexpr TimeSpan StarFlight = TimeSpan::FromSeconds(1);
    static constexpr TimeSpan StarFadeOut = TimeSpan::FromSeconds(0.2);
    /// Where a played Vured tile's star comes up, from the tile's middle in world units: on the star badge at its
    /// upper corner, at the badge's size, so that the numeral stays in sight until the star flies off and grows.
    static constexpr Platform::Vector3 BadgeStar{0.43f, 0.75f, 0};
    static constexpr float BadgeStarScale = 0.42f;
    /// The badge's width, in world units.
    static constexpr float BadgeWidth = 0.5f;

    void Initialize() override;
    std::shared_ptr<Component> Clone() const override;

    const TilePtr& GetTile() const { return _tile; }
    void SetTile(TilePtr tile);
    Handle<ITileInputListener> InputListener;

    /// On a Vured table every tile the view is given is marked by the helper; the view then shows its Vured face.
    void SetVuredHelper(std::shared_ptr<VuredTileHelper> helper) { _vuredTileHelper = std::move(helper); }
    /// False while the view shows no tile, as a pooled view does.
    bool IsVuredTile() const { return _tile && _tile->IsVured(); }
    /// The star leaves the tile for `target` (world), while a copy of the Vured face fades to the tile's plain face.
    /// The copy is gone when the flight ends or the view is reset; `onCompleted` runs only when it ends.
    std::shared_ptr<Platform::Sequence> TriggerVuredAnimation(Platform::Vector3 target, Action onCompleted = {});
    bool IsStarFlying() const { return _vuredFace != nullptr; }

    bool IsAutoMove() const { return _tile && _tile->IsAutoMove(); }
    void SetIsAutoMove(bool value);
    void SetIsSelected(bool selected);
    bool IsSelected() const { return _selected; }
    void SetShowPick(bool show);
    bool IsOnPick() const { return _onPick; }
    void SetIsJoinable(bool joinable);
    bool IsJoinable() const { return _joinable; }
    void SetIsPulledTile(bool pulled);
    bool IsPulledTile() const { return _pulled; }
    bool IsShowingBack() const { return _showingBack; }
    /// A tile that lies under another tile of the same size at the same point draws no face, which would be drawn
    /// only to be painted over; its shadow and edge still add to those of the tile above.
    void SetCovered(bool covered);
    bool IsCovered() const { return _covered; }

    void SetRenderOrder(int order);
    void SetRenderLayer(Platform::SortingLayer layer);
    Platform::Sorting CurrentSorting() const;
    /// In table units: the scale that makes the art that wide and high.
    float Width() const;
    float Height() const;
    void SetWidth(float width);
    void SetHeight(float height);
    void SetInputEnabled(bool enabled);
    bool InputEnabled() const;

    void QuickFlipTile(bool back);
    /// Turns the tile over with a lift; the gesture ends when it lands.
    void FlipTileBack();
    bool IsFlipping() const { return _isFlipAnimationContinue; }
    /// 0 opaque, 1 invisible.
    void SetTransparency(float transparency);
    float Transparency() const { return _transparency; }
    void PrepareForGameEnd();
    /// Back to a neutral tile for the pool.
    void Reset();

    // Pointer
    void OnPointerDown(const Platform::PointerEvent& event) override;
    void OnPointerUp(const Platform::PointerEvent& event) override;
    void OnDrag(const Platform::PointerEvent& event) override;
    void OnPointerEnter(const Platform::PointerEvent& event) override;
    void OnPointerExit(const Platform::PointerEvent& event) override;
    void OnPointerClick(const Platform::PointerEvent& event) override;

    /// The drop target under the tile's centre.
    TileViewContainer* GetContainer() const;

private:
    Platform::Routine LongPress();
    void StopLongPress();
    void Redraw() const;
    void EndVuredAnimation();
    Platform::Node& StarNode();
    static Platform::Vector3 WorldOf(const Platform::PointerEvent& event);
    double Now() const;

    TilePtr _tile;
    bool _selected = false;
    bool _showPick = false;
    bool _onPick = false;
    bool _joinable = false;
    bool _pulled = false;
    bool _showingBack = false;
    bool _covered = false;
    bool _plainFace = false;
    float _transparency = 0;
    bool _onPointerDown = false;
    bool _onPointerUp = false;
    bool _onDrag = false;
    double _latestPointerDownTime = -1e9;
    Platform::Vector3 _latestPointerDownPosition;
    /// Who held the tile when it was last pressed: a second press makes a double click only under the same holder.
    Handle<ITileInputListener> _latestPressHolder;
    bool _isFlipAnimationContinue = false;
    Platform::TweenHandle _flip;
    Platform::RoutineHandle _longPressRoutine;
    std::shared_ptr<VuredTileHelper> _vuredTileHelper;
    std::shared_ptr<Platform::Sequence> _starFlight;
    Platform::Node* _star = nullptr;
    Platform::Node* _vuredFace = nullptr;
};

} // namespace Quadrel::Core
