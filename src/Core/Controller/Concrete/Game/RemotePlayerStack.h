#pragma once

#include "Core/Controller/Concrete/Game/PlayerStackPile.h"
#include "Runtime/Handle.h"

namespace Quadrel::Core {

class IRequestService;

/// The seated player's stack: sends the draw request of a hand draw and follows the turns.
class RemotePlayerStack : public PlayerStackPile
{
public:
    /// The draw source of a discard stack in the draw request.
    static constexpr int PushRequestId = 0;

    RemotePlayerStack(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);
    bool TryToPush(const TilePtr& tile) override;

private:
    void OnGameStateChanged(const ActiveGameModel::State& state);
    void OnThrowTile();
    void OnPickTile(bool fromPool, int tileId, std::int64_t source, bool autoMove);

    std::shared_ptr<IRequestService> _requestService;
    /// The player took this stack's top on the turn that runs.
    bool _tookThisTurn = false;
};

} // namespace Quadrel::Core
