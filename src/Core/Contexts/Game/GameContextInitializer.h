#pragma once

#include "Core/Contexts/IContextInitializer.h"

#include <functional>
#include <memory>

namespace Quadrel::Core {

class ITilePool;

/// Makes the game context's locator with the table's own pool of tile views, which the host supplies since it is
/// made of views.
class GameContextInitializer final : public IContextInitializer
{
public:
    using TilePoolFactory = std::function<std::shared_ptr<ITilePool>(const std::shared_ptr<Locator>&)>;

    explicit GameContextInitializer(TilePoolFactory makeTilePool) : _makeTilePool(std::move(makeTilePool)) {}

    std::shared_ptr<Locator> Initialize(const std::shared_ptr<Master>& masterServiceLocator) override;
    std::shared_ptr<IContext> CreateContext(const std::shared_ptr<Locator>& contextServiceLocator) override;

private:
    TilePoolFactory _makeTilePool;
};

} // namespace Quadrel::Core
