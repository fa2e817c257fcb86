/*
 * Sends the stack's top tile to its rack when the model reports a draw from a discard stack,
 * resets the stack when a game ends, and hides it at the start of play if its rack has no user.
 * The handlers are connected on load.
 */
#include "Core/Controller/Concrete/Game/RemoteStackPile.h"

#include "Core/Logging/Logger.h"

namespace Quadrel::Core {

void RemoteStackPile::OnPickTile(bool /*fromPool*/, int /*tileId*/, std::int64_t source, bool /*autoMove*/)
{
    if (!ActiveGameModel || source != PushResponseId)
        return;
    // The event names no seat, so the rack's user is looked up and must be the one whose turn it
    // is; otherwise other stacks would react too.
    const auto drawer = ActiveGameModel->GetPlayerFromUserId(GetRackId());
    if (!drawer || ActiveGameModel->CurrentPlayingPosition() != drawer->Position)
        return;
    // The stack's own top tile moves; an empty stack, or a rack that refuses, leaves everything as it is.
    if (!TryToPushToRack())
        Logger::Error("Tile could not be pushed to rack");
}

void RemoteStackPile::OnViewLoaded()
{
    StackPile::OnViewLoaded();
    if (!ActiveGameModel)
        return;
    ActiveGameModel->GameState.Subscribe(WhileLoaded, this, &RemoteStackPile::OnGameStateChanged, true);
    WhileLoaded.Add(ActiveGameModel->OnThrowTile, this, &RemoteStackPile::OnThrowTile);
    WhileLoaded.Add(ActiveGameModel->OnPickTile, this, &RemoteStackPile::OnPickTile);
}

void RemoteStackPile::OnGameStateChanged(const ActiveGameModel::State& state)
{
    if (state == ActiveGameModel::State::Playing && GetRackId().empty())
        Hide();
    else if (state == ActiveGameModel::State::Ending)
        Reset();
}

void RemoteStackPile::OnThrowTile()
{
    EndTurn();
}

} // namespace Quadrel::Core
