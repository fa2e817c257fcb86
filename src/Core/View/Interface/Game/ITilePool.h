#pragma once

#include "Runtime/Handle.h"
#include "Runtime/IDisposable.h"
#include "Runtime/Task.h"

namespace Quadrel::Core {

class TileView;

using TileViewHandle = Handle<TileView>;

/// The table's store of reusable tile views: every tile shown on a rack, stack or the pile is taken from it and
/// given back to it.
class ITilePool : public IDisposable
{
public:
    virtual TileViewHandle GetTileView() = 0;
    /// Nothing for a view that is gone.
    virtual void AddToPool(const TileViewHandle& tileView) = 0;
    /// Makes the template and the first views; completes on the main thread.
    virtual Task<> Initialize() = 0;
};

} // namespace Quadrel::Core
