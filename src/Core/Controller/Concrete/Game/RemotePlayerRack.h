#pragma once

#include "Core/Controller/Concrete/Game/PlayerRack.h"
#include "Runtime/Handle.h"

#include <optional>
#include <string>
#include <vector>

namespace Quadrel::Core {

class IContext;

/// Keeps the player's rack in step with the table model: who owns it, filling it at the start of a hand or after a
/// reconnection, opening and closing the turn at every throw, running the player's own turn clock over the rack,
/// mirroring the server's discard after a time-out and saying so, the winning hand at the end, and the rebuild after a
/// refused move.
class RemotePlayerRack : public PlayerRack
{
public:
    RemotePlayerRack(const std::shared_ptr<ServiceLocator>& serviceLocator, Handle<IContext> context);
    ~RemotePlayerRack() override;

    std::string UserId() const override { return _userId.value_or(std::string()); }
    void SetUserIdFromPosition(int position);
    /// Why the rack is filled: a new hand is sorted; a reconnection and a rebuild put the tiles back where the player
    /// had them, and sort only when his layout cannot be had.
    enum class Fill { NewHand, Reconnection, Rebuild };

    /// Fills the rack with the hand and opens the turn when the starter is the rack's user.
    void PrepareRack(std::vector<int> tileIds, int starterPos, Fill fill);
    void OnThrowTile(int tileId, int nextPlayerPos, bool isAutoPlay);
    void OnGameEnd();

protected:
    virtual TilePtr GetTile(int tileId) const = 0;
    std::string GetUserId() const override { return UserId(); }
    void OnTilePushedToStackPile(const TilePtr& tile, bool doubleClick) override;
    void OnViewShown() override;
    void OnViewUnloadStarted() override;
    /// The signed-in user's id, which the rack must belong to before it is filled.
    virtual std::string SignedInUserId() const;
    /// Rebuilds the rack from the model after a refused move, on the player's own arrangement.
    void RebuildFromModel();

private:
    void OnGameStateChanged(const ActiveGameModel::State& state);
    void OnGameInitCompleted();
    void OnPlayerJoined();
    void OnPlayerLeft(const TablePlayerPtr& player);
    void OnCanStartGame();
    void OnPrepareRackWhenReconnect();
    void GiveRecorderGameData();
    void SortByLastSortType();
    /// Puts the rack's tiles back into the cells of the player's saved layout, the others apart from his sets; sorts
    /// when there is no layout to follow.
    void RestoreLayout();
    /// The table's turn start: the turn that a throw gave this rack opens now that its discard has landed.
    void OnTableTurnStarted(int seat);
    /// A turn's clock starts, `late` after the server started it; the player's own runs over his rack.
    void OnTurnClockStarted(int seat, int timer, TimeSpan late);
    bool IsOwnSeat(int seat) const;
    /// On a reconnection, before the rack is filled: the tiles of the player's saved layout that the server's rack no
    /// longer holds and that lie on his own discard stack, which the server threw for him while he was away.
    std::vector<int> ThrownWhileAway();

    std::optional<std::string> _userId;
    /// A throw named this seat as the next, and the table has not yet begun the turn.
    bool _turnOpensAtStart = false;
    static constexpr int NoTile = -1;
    /// The tile that the server drew for the player on his turn, by itself, until the turn's throw.
    int _drawnForHim = NoTile;
    /// The model's events, followed from the first show of a view until it unloads.
    Subscriptions _whileShown;
};

} // namespace Quadrel::Core
