#pragma once

#include "Engine/Screens/ScreenListeners.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Pointer.h"
#include "Runtime/Event.h"

#include <vector>

namespace Quadrel::Engine {

/// An item of a snapping scroll view: a node on a canvas that the view moves, scales and brings to the front.
class ScrollableView final : public Platform::Component
{
public:
    Platform::Vector2 Position() const;
    void SetPosition(Platform::Vector2 position);
    Platform::Vector2 Scale() const;
    void SetScale(Platform::Vector2 scale);
    /// On top of its siblings, or under them.
    void SetHighlightEnabled(bool enabled);
};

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

/// A pager of full pages, one at a time.
class HorizontalScrollView final : public SnappingScrollView
{
public:
    HorizontalScrollView() : SnappingScrollView(240, 1500, 1) {}

    Runtime::Event<int> OnIndexChanged;

    void OnBeginDrag(const Platform::PointerEvent& event) override;
    void OnEndDrag(const Platform::PointerEvent& event) override;

protected:
    float InitialOffsetAngle() const override { return 0; }
    void Place(ScrollableView& view, float theta) override;
    int Bounded(int index) const override;
    void AnnounceIndex(int index) override;
    bool IgnoresDrag(float dx) const override;
    int DragTarget(int projected) const override;

private:
    int _targetIndex = 0;
};

/// A carousel of items on a circle seen edge-on: the front one largest and on top. Its index runs without bound.
class RadialScrollView final : public SnappingScrollView
{
public:
    RadialScrollView() : SnappingScrollView(200, 1000, 3) {}

    void RemoveView(ScrollableView& view);
    void Next();
    void Previous();
    void MoveToIndexWithNoAnimation(int index);
    ScrollableView* GetSelectedView() const { return _frontView.Get(); }

    float MinScale = 0.5f;
    float MaxScale = 1;
    Runtime::Event<int> OnIndexChangedEvent;
    Runtime::Event<int> OnScrollEnd;

protected:
    float InitialOffsetAngle() const override { return _deltaAngle; }
    void Place(ScrollableView& view, float theta) override;
    int Bounded(int index) const override { return index; }
    void AnnounceIndex(int index) override { OnIndexChangedEvent.Raise(index); }
    int DragTarget(int projected) const override;
    void OnSnapEnded() override { OnScrollEnd.Raise(_currentRoundIndex); }

private:
    Handle<ScrollableView> _frontView;
};

/// Narrows the carousel's range of scales on wide screens, so that its side items keep clear of the screen's edges.
class RadialScreenFitter final : public Platform::Component, public IScreenSizeListener
{
public:
    explicit RadialScreenFitter(RadialScrollView& carousel) : _carousel(&carousel) {}

    float ReferenceAspect = 1.77f;
    float MinClampValue = 1.77f;
    float MaxClampValue = 2.1f;
    float DiffMultiplier = 0.6f;

    void OnScreenSizeChanged(Platform::Vector2 size) override;
    void OnUnsubscribed() override { _isUnsubscribed = true; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Handle<RadialScrollView> _carousel;
    bool _isUnsubscribed = false;
};

} // namespace Quadrel::Engine
