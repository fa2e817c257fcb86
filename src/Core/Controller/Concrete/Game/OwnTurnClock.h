#pragma once

#include "Core/Game/Tile.h"
#include "Core/Model/Game/OwnTurnTime.h"
#include "Core/View/Interface/Game/IPlayerRackView.h"
#include "Runtime/Handle.h"
#include "Runtime/MainLoop.h"
#include "Runtime/Object.h"
#include "Runtime/TimeSpan.h"

#include <string>
#include <vector>

namespace Quadrel::Core {

/// The player's own turn clock, told where he looks: on his rack. In the last seconds of his turn a countdown stands
/// over the rack; when the time runs out and the server throws a tile for him, the rack says so and names the tile,
/// and so it does for the tiles thrown for him while he was away. That word stands until his next move, so that a
/// player who looked elsewhere, or at a popup over the rack, still reads it. It also remembers the time-out for the
/// rack's refusals: until the next player's turn begins a refused press says that his time ran out, and in his own next
/// turn a discard pressed before he draws says that the server played the turn before.
class OwnTurnClock final : public virtual Runtime::Object
{
public:
    /// The countdown starts this long before the turn ends, as the seat's ring gives its last-seconds cue.
    static constexpr Runtime::TimeSpan Warning = Runtime::TimeSpan::FromSeconds(5);

    /// `time` is where what is left of the turn is kept for whatever else shows it; without one, the clock keeps it
    /// for itself.
    explicit OwnTurnClock(std::shared_ptr<OwnTurnTime> time = nullptr);
    ~OwnTurnClock() override;

    /// The player's turn began, with `left` of it to run.
    void Started(Handle<IPlayerRackView> view, Runtime::TimeSpan left);
    /// His turn ended by his own move: the countdown goes.
    void Ended();
    /// His time ran out and the server threw `thrown` for him: a tile of his rack, or with `drawnForHim` the tile
    /// that the server had just drawn for him, which he never saw.
    void RanOut(Handle<IPlayerRackView> view, const Tile& thrown, bool drawnForHim);
    /// He is back at the table, and the server threw the tiles `thrown` (by id) for him while he was away; `indicator`
    /// is the hand's indicator, which makes one face wild.
    void ThrownWhileAway(Handle<IPlayerRackView> view, const std::vector<int>& thrown, int indicator);
    /// The hand is over, or the rack starts afresh: nothing stands over it and no time has run out.
    void Clear();
    /// Another player's turn began.
    void OtherTurnStarted();
    /// A tile reached the player's rack in his turn: `byHimself` when he took it, rather than the server naming it.
    void Drew(bool byHimself);
    /// His time ran out, and no other turn has begun since.
    bool HasRunOut() const { return _ranOut == RunOut::ThisTurn; }
    /// The turn that he plays now follows one of his that ran out, and he has not drawn in it yet.
    bool RanOutLastTurn() const { return _ranOut == RunOut::LastTurn; }

    /// How a tile is named to the player: "red 7", the wild tile, or the star tile.
    static std::string TileName(const Tile& tile);

private:
    /// `Passed`: his turn ran out and another player's has begun since.
    enum class RunOut { No, ThisTurn, Passed, LastTurn };

    void Tick();
    void Show(const std::string& text, bool urgent);
    /// Tells of tiles thrown for him, until his next move or his next turn's countdown.
    void Tell(Handle<IPlayerRackView> view, const std::string& text);
    /// Takes the word of thrown tiles off the rack, if it stands there.
    void Untell();

    Handle<IPlayerRackView> _view;
    /// What is left of the turn, while it runs.
    std::shared_ptr<OwnTurnTime> _time;
    RunOut _ranOut = RunOut::No;
    Runtime::TimerId _tick = Runtime::TimerId::None;
    /// The word of tiles thrown for him stands over the rack.
    bool _told = false;
};

} // namespace Quadrel::Core
