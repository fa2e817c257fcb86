#pragma once

#include "Core/Controller/Concrete/Game/StackPile.h"

namespace Quadrel::Core {

/// A stack that mirrors the draws and discards that the server reports.
class RemoteStackPile : public StackPile
{
public:
    /// The draw source of a discard stack in the draw reply.
    static constexpr std::int64_t PushResponseId = 0;

    using StackPile::StackPile;

    /// The model's draw event: the stack's own top tile goes to the drawer when he took from this stack.
    void OnPickTile(bool fromPool, int tileId, std::int64_t source, bool autoMove);

protected:
    void OnViewLoaded() override;

private:
    void OnGameStateChanged(const ActiveGameModel::State& state);
    void OnThrowTile();
};

} // namespace Quadrel::Core
