#include "Core/Controller/Concrete/Game/OwnTurnClock.h"

#include "Core/Utils/Util.h"

namespace Quadrel::Core {

namespace {

constexpr std::string_view SecondsLeft = "turn_seconds_left";
constexpr std::string_view TimeUp = "turn_time_up";
constexpr std::string_view TimeRanOut = "turn_time_ran_out";
constexpr std::string_view TimeRanOutDrawn = "turn_time_ran_out_drawn";
constexpr std::string_view ThrownAway = "turn_thrown_while_away";

} // namespace

OwnTurnClock::OwnTurnClock(std::shared_ptr<OwnTurnTime> time) : _time(time ? std::move(time) : New<OwnTurnTime>()) {}

OwnTurnClock::~OwnTurnClock()
{
    Runtime::MainLoop::Unschedule(std::exchange(_tick, Runtime::TimerId::None));
    _time->Stop();
}

std::string OwnTurnClock::TileName(const Tile& tile)
{
    if (tile.IsFakeJoker())
        return Util::Localized("tile_name_star");
    // His rack shows the wild tile as such, not by the face it carries.
    if (tile.IsJoker())
        return Util::Localized("tile_name_wild");
    static constexpr std::string_view Colours[] = {"tile_name_red", "tile_name_blue", "tile_name_black",
                                                   "tile_name_yellow"};
    const auto colour = static_cast<std::size_t>(tile.Color());
    if (colour >= std::size(Colours))
        return std::to_string(tile.Index());
    return Util::LocalizedFormat(Colours[colour], tile.Index());
}

void OwnTurnClock::Started(Handle<IPlayerRackView> view, Runtime::TimeSpan left)
{
    Runtime::MainLoop::Unschedule(std::exchange(_tick, Runtime::TimerId::None));
    _view = std::move(view);
    _ranOut = _ranOut == RunOut::ThisTurn || _ranOut == RunOut::Passed ? RunOut::LastTurn : RunOut::No;
    _time->Start(left);
    // The word of a tile thrown for him stands into the turn that comes back, until he moves; the countdown takes its
    // place should it come first.
    if (!_told)
        Show({}, false);
    Tick();
}

void OwnTurnClock::Ended()
{
    Runtime::MainLoop::Unschedule(std::exchange(_tick, Runtime::TimerId::None));
    _time->Stop();
    _ranOut = RunOut::No;
    _told = false;
    Show({}, false);
}

void OwnTurnClock::RanOut(Handle<IPlayerRackView> view, const Tile& thrown, bool drawnForHim)
{
    Runtime::MainLoop::Unschedule(std::exchange(_tick, Runtime::TimerId::None));
    _time->Stop();
    _ranOut = RunOut::ThisTurn;
    Tell(std::move(view), Util::LocalizedFormat(drawnForHim ? TimeRanOutDrawn : TimeRanOut, TileName(thrown)));
}

void OwnTurnClock::ThrownWhileAway(Handle<IPlayerRackView> view, const std::vector<int>& thrown, int indicator)
{
    if (thrown.empty())
        return;
    std::string names;
    for (const int id : thrown)
        names += (names.empty() ? "" : ", ") + TileName(Tile(id, indicator));
    Tell(std::move(view), Util::LocalizedFormat(ThrownAway, names));
}

void OwnTurnClock::Tell(Handle<IPlayerRackView> view, const std::string& text)
{
    _view = std::move(view);
    _told = true;
    Show(text, false);
}

void OwnTurnClock::Untell()
{
    if (std::exchange(_told, false))
        Show({}, false);
}

void OwnTurnClock::Clear()
{
    Runtime::MainLoop::Unschedule(std::exchange(_tick, Runtime::TimerId::None));
    _time->Stop();
    _ranOut = RunOut::No;
    _told = false;
    Show({}, false);
}

void OwnTurnClock::OtherTurnStarted()
{
    // From now on a press is refused as out of turn: the time-out is old news.
    if (_ranOut == RunOut::ThisTurn)
        _ranOut = RunOut::Passed;
}

void OwnTurnClock::Drew(bool byHimself)
{
    // Once he has drawn, a refused discard is no longer the one the time-out explains. The word of a thrown tile goes
    // only at his own draw: a tile that the server hands him, drawn for him or the late answer to a draw of his that
    // the time-out overtook, is no move of his, and under a slow connection it follows the word at once.
    if (_ranOut == RunOut::LastTurn)
        _ranOut = RunOut::No;
    if (byHimself)
        Untell();
}

void OwnTurnClock::Tick()
{
    _tick = Runtime::TimerId::None;
    const double left = _time->SecondsLeft().value_or(0);
    const double warning = Warning.TotalSeconds();
    if (left > warning) {
        _tick = Runtime::MainLoop::Schedule(Runtime::TimeSpan::FromSeconds(left - warning),
                                            Weak(this, &OwnTurnClock::Tick));
        return;
    }
    // Each number stands for the second that it counts down, from the moment it is shown; the last stays until the
    // server's move or the player's own ends the turn.
    const int seconds = OwnTurnTime::WholeSeconds(left);
    _told = false;
    Show(seconds > 0 ? Util::LocalizedFormat(SecondsLeft, seconds) : Util::Localized(TimeUp), true);
    if (seconds > 0)
        _tick = Runtime::MainLoop::Schedule(Runtime::TimeSpan::FromSeconds(left - (seconds - 1)),
                                            Weak(this, &OwnTurnClock::Tick));
}

void OwnTurnClock::Show(const std::string& text, bool urgent)
{
    if (const auto view = _view.Lock())
        view->ShowTurnNotice(text, urgent);
}

} // namespace Quadrel::Core
