/*
 * Runs one glide of a tile as a queueable event: Execute starts a sequence that moves and scales
 * the tile together, Arrive applies the final state, and Finish reports completion. Natural
 * arrival, a kill, and a start without a usable tile all end in Finish, whose flag lets only the
 * first of them report.
 */
#include "Core/View/Concrete/Game/TileMoveEvent.h"

#include "Core/View/Concrete/Game/TileView.h"
#include "Platform/Scene/Node.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/Handle.h"

#include <algorithm>

namespace Quadrel::Core {

using namespace Platform;

TileMoveEvent::TileMoveEvent(Handle<TileView> tileView, Vector3 targetPos, float targetWidth, float targetHeight,
                             TimeSpan duration, int targetRenderOrder, SortingLayer layer) :
    _tileView(std::move(tileView)), _targetPos(targetPos), _targetWidth(targetWidth), _targetHeight(targetHeight),
    _duration(duration), _targetRenderOrder(targetRenderOrder), _layer(layer)
{}

double TileMoveEvent::GetDuration() const
{
    const auto view = _tileView.Lock();
    if (!_dynamicTiming || !view)
        return _duration.TotalSeconds();
    // Only X and Y count. With a base of 0.35 s, a distance of 7 takes 0.35 s, a distance of 1 is
    // raised to 3.5 and takes 0.175 s, and a distance of 20 is cut to 14 and takes 0.7 s.
    const Vector2 from = view->GetNode().LocalPosition().XY();
    const float distance = std::clamp((from - _targetPos.XY()).Length(), ShortestDistance, LongestDistance);
    return distance * _duration.TotalSeconds() / ReferenceDistance;
}

void TileMoveEvent::Execute()
{
    const auto view = _tileView.Lock();
    // A move ended before it started comes through here too: it reports completion and leaves the
    // tile where it is.
    if (_terminated || !view || view->IsDestroyed()) {
        Finish();
        return;
    }
    Node& node = view->GetNode();
    const float width = view->Width();
    const float height = view->Height();
    const Vector3 scale = node.LocalScale();
    // The scale grows by the ratio of target to current size, so 1 to 1.5 multiplies it by 1.5. A
    // size of zero keeps the old scale, which avoids dividing by zero.
    const Vector3 targetScale{width > 0 ? scale.X * _targetWidth / width : scale.X,
                              height > 0 ? scale.Y * _targetHeight / height : scale.Y, scale.Z};
    const double duration = GetDuration();
    const auto sequence = Tweens::NewSequence(&node);
    sequence->Append(*Tweens::MoveLocal(node, _targetPos, duration));
    sequence->Join(*Tweens::Scale(node, targetScale, duration));
    sequence->OnComplete(Weak(this, &TileMoveEvent::Arrive));
    // A tile destroyed in flight kills its tweens without completing them; the move must still report.
    sequence->OnKill(Weak(this, &TileMoveEvent::Finish));
    _sequence = sequence;
}

void TileMoveEvent::Arrive()
{
    if (const auto view = _tileView.Lock()) {
        view->SetWidth(_targetWidth);
        view->SetHeight(_targetHeight);
        view->GetNode().SetSorting(Sorting{_layer, _targetRenderOrder});
    }
    Finish();
}

void TileMoveEvent::Finish()
{
    if (_finished)
        return;
    _finished = true;
    _sequence.reset();
    OnEventCompleted();
}

void TileMoveEvent::Terminate()
{
    _terminated = true;
    // The local copy holds the sequence while it completes, since Finish clears the member from
    // inside the callback.
    if (const auto sequence = _sequence; sequence && sequence->IsActive())
        sequence->Complete();
}

void TileMoveEvent::Cancel()
{
    _terminated = true;
    if (const auto sequence = _sequence; sequence && sequence->IsActive())
        sequence->Kill();
}

} // namespace Quadrel::Core
