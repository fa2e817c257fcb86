#pragma once

#include "Core/Controller/Concrete/Game/PlayerPool.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

class IRequestService;

/// Mirrors the server's draws and discards on the pile and sends the draw request of a local draw.
class RemotePlayerPool : public PlayerPool
{
public:
    /// The draw source of the pile.
    static constexpr int DrawFromLibraryId = 1;

    RemotePlayerPool(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);

    bool TryToPushTileToPlayerRack(const TilePtr& tile) override;
    void SetStackPile(const std::shared_ptr<IStackPile>& stackPile) override;
    void OnPickTile(bool fromPool, int tileId, std::int64_t source, bool autoMove);
    bool PlayerDrew() const { return _playerDrew; }
    int Indicator = 0;

protected:
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override;
    TilePtr GetTile(int tileId) const { return std::make_shared<Tile>(tileId, Indicator); }
    /// Starts a fresh turn of the pile: the count and a new placeholder on top.
    void ShowPlaceholder();

private:
    void OnGameStateChanged(const ActiveGameModel::State& state);
    void OnThrowTile();
    void OnIllegalState();

    std::shared_ptr<IRequestService> _requestService;
    bool _playerDrew = false;
};

} // namespace Quadrel::Core
