#pragma once

#include "Core/Contexts/BaseContext.h"
#include "Core/Contexts/IContextInitializer.h"

#include <functional>
#include <memory>

namespace Quadrel::Core {

class ITilePool;
class TableBoard;

/// The screen of the table the user sits at or watches. `ShowMain` builds the board around the local seat: the
/// pool of tile views first, then the racks, the four stacks and the pile, linked for a full table, and last lets
/// the model prepare the rack of a game that was re-entered.
///
/// The seat profiles, the game controller of the kind of table, the info bar, chat and the table's popups are
/// built beside the board by `BuildTablePieces`, which the table-play controllers fill in; until they exist the
/// table shows the board alone.
class GameContext final : public BaseContext
{
public:
    using BaseContext::BaseContext;

    Task<> ShowMain(ContextType previous) override;
    void Dispose() override;

    /// Relinks the board to the seats that are filled now, once the table has been built. The game controller calls
    /// it when players come and go and when a game starts or ends.
    Task<> ReArrangeAllGameItemConnections();

    /// Completes when the board has been built and linked; empty before `ShowMain`.
    const Task<>& GameInitializeTask() const { return _gameInitializeTask; }
    std::shared_ptr<TableBoard> Board() const { return _board; }

    /// The pieces of the table that are not the board (profiles, game controller, info bar, chat); the build waits
    /// for the task it returns.
    std::function<Task<>(GameContext&)> BuildTablePieces;

protected:
    void WorldSpaceItemsRenderingEnabled(bool enabled) override;

private:
    Task<> Build();
    void RegisterBoard();

    Task<> _gameInitializeTask;
    std::shared_ptr<TableBoard> _board;
};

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
