#pragma once

namespace Quadrel::Core {

/// What the recorder needs of the rack that it restores: to be told that the tiles are back in their recorded cells.
/// The local player's rack controller implements it.
class IRestoredRack
{
public:
    virtual ~IRestoredRack() = default;
    /// The rack recomputes its sets and, when it has a view, moves every tile to the position of its cell.
    virtual void OnSavedTilesRetrievedFromDisk() = 0;
    /// Whether the rack's view is there to be moved.
    virtual bool HasView() const = 0;
};

} // namespace Quadrel::Core
