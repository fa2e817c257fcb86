#pragma once

#include "Engine/Scrolls/ScrollableView.h"
#include "Engine/Scrolls/SnappingScrollView.h"
#include "Runtime/Event.h"
#include "Runtime/Handle.h"

namespace Quadrel::Engine {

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

} // namespace Quadrel::Engine
