#pragma once

#include "Engine/Screens/IScreenResolutionListener.h"
#include "Engine/Scrolls/ScrollableView.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/IBeginDragHandler.h"
#include "Platform/Scene/IDragHandler.h"
#include "Platform/Scene/IEndDragHandler.h"
#include "Platform/Scene/PointerEvent.h"
#include "Runtime/Event.h"
#include "Runtime/Handle.h"

#include <vector>

namespace Quadrel::Engine {

/// A fixed set of items placed along one scroll angle, which a drag turns and which snaps to a whole item when the
/// drag ends. The two kinds differ in how they place an item and where they stop.
class SnappingScrollView : public Platform::Component,
                           public Platform::IBeginDragHandler,
                           public Platform::IDragHandler,
                           public Platform::IEndDragHandler,
                           public IScreenResolutionListener
{
public:
    /// How close to its target the snap must come before it stops, in radians.
    static constexpr float SnapTolerance = 0.005f;

    void AddView(ScrollableView& view);
    bool TryAddView(ScrollableView& view);
    void MoveToIndex(int index);
    void StopSnapRoutineIfExist();

    void OnBeginDrag(const Platform::PointerEvent& event) override;
    void OnDrag(const Platform::PointerEvent& event) override;
    void OnEndDrag(const Platform::PointerEvent& event) override;
    void OnScreenResolutionChanged(int width, int /*height*/) override { _screenWidth = static_cast<float>(width); }
    void OnUnsubscribed() override { _unsubscribed = true; }

    int CurrentIndex() const { return _currentRoundIndex; }
    float Angle() const { return _angle; }
    float DeltaAngle() const { return _deltaAngle; }
    bool IsSnapping() const { return _snapRoutine.IsRunning(); }

    float ScrollRadius;
    float RotateMultiplier;
    float VelocityMultiplier = 2;
    float SnapMultiplier = 10;

protected:
    SnappingScrollView(float radius, float rotateMultiplier, int preferredViewCount);

    void OnEnable() override;
    void OnDisable() override;

    virtual float InitialOffsetAngle() const = 0;
    virtual void Place(ScrollableView& view, float theta) = 0;
    /// The index as the view counts it: clamped, or not.
    virtual int Bounded(int index) const = 0;
    virtual void AnnounceIndex(int index) = 0;
    virtual bool IgnoresDrag(float /*dx*/) const { return false; }
    virtual int DragTarget(int projected) const = 0;
    virtual void OnSnapEnded() {}

    void Relayout();
    void PlaceAll();
    float EffectiveRadius() const;
    void StopSnap();

    std::vector<Handle<ScrollableView>> _sViews;
    float _deltaAngle = 0;
    float _angle = 0;
    float _highlightLimit = 1;
    int _currentRoundIndex = 0;
    bool _draggedIndex = false;

private:
    Platform::Routine Snap(float target);

    int _preferredViewCount;
    float _latestTouchX = 0;
    float _screenWidth = 0;
    float _angularVelocity = 0;
    bool _unsubscribed = false;
    Platform::RoutineHandle _snapRoutine;
};

} // namespace Quadrel::Engine
