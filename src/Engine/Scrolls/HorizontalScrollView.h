/*
 * A pager on top of the snapping scroll, which keeps the index within its pages and remembers
 * where a drag began.
 */
#pragma once

#include "Engine/Scrolls/ScrollableView.h"
#include "Engine/Scrolls/SnappingScrollView.h"
#include "Platform/Scene/PointerEvent.h"
#include "Runtime/Event.h"

namespace Quadrel::Engine {

/// A pager of full pages, one at a time.
class HorizontalScrollView final : public SnappingScrollView
{
public:
    // Radius, drag multiplier and preferred count. Pages lie 240 times two pi, about 1508 units,
    // apart whatever their number.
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
    // The page at the start of the drag.
    int _targetIndex = 0;
};

} // namespace Quadrel::Engine
