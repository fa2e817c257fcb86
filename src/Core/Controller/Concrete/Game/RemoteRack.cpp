/*
 * Keeps a seat's occupant and its right to draw in step with the table model while the view is
 * loaded. Joins, leaves and the start of play settle the user id. After that, a throw gives or
 * takes the right to draw and, when this seat threw, puts the tile on its stack pile.
 */
#include "Core/Controller/Concrete/Game/RemoteRack.h"

#include "Core/Controller/Concrete/Game/WorldViewLoad.h"
#include "Core/Model/Game/ActiveGameModel.h"

namespace Quadrel::Core {

void RemoteRack::RearrangeRack()
{
    for (const auto& player : ActiveGameModel->GetPlayers()) {
        if (!player || player->Position != Index) {
            _userId.reset();
            continue;
        }
        _userId = player->UserIdText();
        return;
    }
}

void RemoteRack::PlayerJoined(const TablePlayerPtr& player)
{
    if (!player || player->Position != Index)
        return;
    _player = player;
    _userId = player->UserIdText();
}

void RemoteRack::PlayerLeft(const TablePlayerPtr& player)
{
    if (!player || player->Position != Index)
        return;
    _player.reset();
    _userId.reset();
}

void RemoteRack::PrepareRack()
{
    // The occupant is read again first, because OnTileThrown ignores throws while the user id is
    // empty.
    RearrangeRack();
    Indicator = ActiveGameModel->Trump();
    // Otherwise only a throw grants the draw, and someone who comes in mid-game has missed it, so
    // the seat whose turn it is gets the right here.
    if ((ActiveGameModel->IsReconnectAndGameActive() || ActiveGameModel->AmISpectator()) &&
        ActiveGameModel->CurrentPlayingPosition() == Index)
        _canDraw = true;
}

void RemoteRack::OnTileThrown(int tileId, int nextPlayerPos, bool isAutoPlay)
{
    if (!IsFilled())
        return;
    if (nextPlayerPos == Index) {
        _canDraw = true;
        return;
    }
    // For seat 2, a throw with next seat 3 ends its right to draw.
    _canDraw = false;
    if (ActiveGameModel->PreviousPlayingPosition == Index)
        PushToStackPile(GetTile(tileId), isAutoPlay);
}

void RemoteRack::OnViewLoaded()
{
    RearrangeRack();
    ActiveGameModel->GameState.Subscribe(WhileLoaded, this, &RemoteRack::OnGameStateChanged, true);
    WhileLoaded.Add(ActiveGameModel->OnPlayerJoined, this, &RemoteRack::PlayerJoined);
    WhileLoaded.Add(ActiveGameModel->OnPlayerLeft, this, &RemoteRack::PlayerLeft);
    WhileLoaded.Add(ActiveGameModel->OnThrowTile, this, &RemoteRack::OnTileThrown);
    if (ActiveGameModel->IsReconnectAndGameActive())
        PrepareRack();
}

void RemoteRack::OnViewUnloadStarted()
{
    Rack::OnViewUnloadStarted();
    _canDraw = false;
}

void RemoteRack::OnGameStateChanged(const ActiveGameModel::State& state)
{
    if (state == ActiveGameModel::State::Playing)
        PrepareRack();
}

} // namespace Quadrel::Core
