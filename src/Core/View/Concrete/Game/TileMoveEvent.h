#pragma once

#include "Core/Utils/Events/QueueableEvent.h"
#include "Platform/Scene/Sorting.h"
#include "Platform/Scene/Vector3.h"
#include "Platform/Tween/Tween.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

class TileView;

/// One glide of a tile view across the table: it moves to a local position while it is resized, and on arrival
/// takes its final size, sorting order and layer, so that it keeps its look (a lifted tile's, say) while it moves.
/// Unless switched off, the duration grows with the distance, within bounds. Completes exactly once.
class TileMoveEvent final : public QueueableEvent<>
{
public:
    /// The distance at which a move takes its base duration.
    static constexpr float ReferenceDistance = 7;
    static constexpr float ShortestDistance = 3.5f;
    static constexpr float LongestDistance = 14;

    TileMoveEvent(Handle<TileView> tileView, Platform::Vector3 targetPos, float targetWidth, float targetHeight,
                  TimeSpan duration, int targetRenderOrder,
                  Platform::SortingLayer layer = Platform::SortingLayer::Tile);

    const Handle<TileView>& GetTileView() const { return _tileView; }
    void SetDynamicTiming(bool dynamic) { _dynamicTiming = dynamic; }
    /// A move that has not started yet goes to this point instead (its target moved with the screen).
    void Retarget(Platform::Vector3 targetPos) { _targetPos = targetPos; }
    void SetTargetRenderLayer(Platform::SortingLayer layer) { _layer = layer; }
    /// Seconds the move takes from where the tile is now.
    double GetDuration() const;

    void Execute() override;
    /// Ends now, at the target.
    void Terminate() override;
    /// Ends now, where the tile stands.
    void Cancel() override;
    bool IsRunning() const { return _sequence && _sequence->IsActive(); }

private:
    void Arrive();
    void Finish();

    Handle<TileView> _tileView;
    Platform::Vector3 _targetPos;
    float _targetWidth;
    float _targetHeight;
    TimeSpan _duration;
    int _targetRenderOrder;
    Platform::SortingLayer _layer;
    bool _dynamicTiming = true;
    bool _terminated = false;
    bool _finished = false;
    Platform::TweenHandle _sequence;
};

} // namespace Quadrel::Core
