#pragma once

#include "Core/Model/Game/ActiveGameModel.h"
#include "Core/View/Interface/Game/ITilePool.h"
#include "Runtime/Handle.h"

#include <deque>
#include <memory>
#include <vector>

namespace Platform {
class Node;
}

namespace Quadrel::Core {

class ActiveGameModel;
class IViewGenerator;
class TileView;
class VuredTileHelper;

/// The table's store of tile views: 50 copies of the template are made when the table is built, handed out oldest
/// idle first, made on demand when none is idle, and reset when they come back. Disposing it destroys them all and
/// makes it inert, so that late returns from a table being torn down do nothing.
class TilePool final : public ITilePool
{
public:
    static constexpr int PoolSize = 50;

    /// With the table's model and the Vured helper, the views handed out at a Vured table mark its Vured tiles.
    explicit TilePool(std::shared_ptr<IViewGenerator> viewGenerator, std::shared_ptr<ActiveGameModel> game = nullptr,
                      std::shared_ptr<VuredTileHelper> vuredTileHelper = nullptr);
    ~TilePool() override;

    TileViewHandle GetTileView() override;
    void AddToPool(const TileViewHandle& tileView) override;
    Task<> Initialize() override;
    void Dispose() override;
    std::size_t IdleCount() const { return _idle.size(); }
    std::size_t InUseCount() const { return _inUse.size(); }

private:
    std::shared_ptr<TileView> MakeCopy();

    bool IsVuredTable() const;

    std::shared_ptr<IViewGenerator> _viewGenerator;
    std::shared_ptr<ActiveGameModel> _game;
    std::shared_ptr<VuredTileHelper> _vuredTileHelper;
    Handle<TileView> _template;
    std::deque<std::shared_ptr<TileView>> _idle;
    std::vector<std::shared_ptr<TileView>> _inUse;
    bool _disposed = false;
};

} // namespace Quadrel::Core
