/*
 * Declares the watching user's pile, which loads the remote pool view and takes its trump and tile
 * count from the model when game init completes.
 */
#pragma once

#include "Core/Controller/Concrete/Game/RemotePlayerPool.h"

namespace Quadrel::Core {

/// The watching user's pile.
class BasicRemotePool final : public RemotePlayerPool
{
public:
    using RemotePlayerPool::RemotePlayerPool;

protected:
    Task<std::optional<ViewData>> LoadView() override;
    void OnViewLoaded() override;
    void OnViewUnloadStarted() override;

private:
    void OnGameInitCompleted();
};

} // namespace Quadrel::Core
