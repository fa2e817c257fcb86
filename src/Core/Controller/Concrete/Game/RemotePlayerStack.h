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

    std::shared_ptr<IRequestService> _requestService;
};

} // namespace Quadrel::Core
