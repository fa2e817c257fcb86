#include "Core/Controller/Concrete/Game/OwnTurnClock.h"

#include "Core/Utils/Util.h"

namespace Quadrel::Core {

namespace {

constexpr std::string_view SecondsLeft = "turn_seconds_left";
constexpr std::string_view TimeUp = "turn_time_up";
constexpr std::string_view TimeRanOut = "turn_time_ran_out";

} // namespace

OwnTurnClock::OwnTurnClock(std::shared_ptr<OwnTurnTime> time) : _time(time ? std::move(time) : New<OwnTurnTime>()) {}

OwnTurnClock::~OwnTurnClock()
{
    StopTimers();
    _time->Stop();
}

std::string OwnTurnClock::TileName(const Tile& tile)
{
    if (tile.IsFakeJoker())
        return Util::Localized("tile_name_star");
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
    // The word of a tile thrown at the last turn stands its full time even when the turn comes back quickly; the
    // countdown takes its place should it come first.
    if (_hide == Runtime::TimerId::None)
        Show({}, false);
    Tick();
}

void OwnTurnClock::Ended()
{
    StopTimers();
    _time->Stop();
    _ranOut = RunOut::No;
    Show({}, false);
}

void OwnTurnClock::RanOut(Handle<IPlayerRackView> view, const Tile& thrown)
{
    StopTimers();
    _time->Stop();
    _view = std::move(view);
    _ranOut = RunOut::ThisTurn;
    Show(Util::LocalizedFormat(TimeRanOut, TileName(thrown)), false);
    _hide = Runtime::MainLoop::Schedule(RanOutShown, Weak(this, [this] {
                                            _hide = Runtime::TimerId::None;
                                            Show({}, false);
                                        }));
}

void OwnTurnClock::Clear()
{
    StopTimers();
    _time->Stop();
    _ranOut = RunOut::No;
    Show({}, false);
}

void OwnTurnClock::OtherTurnStarted()
{
    // From now on a press is refused as out of turn: the time-out is old news.
    if (_ranOut == RunOut::ThisTurn)
        _ranOut = RunOut::Passed;
}

void OwnTurnClock::Drew()
{
    // Once he has drawn, a refused discard is no longer the one the time-out explains.
    if (_ranOut == RunOut::LastTurn)
        _ranOut = RunOut::No;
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
    Runtime::MainLoop::Unschedule(std::exchange(_hide, Runtime::TimerId::None));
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

void OwnTurnClock::StopTimers()
{
    Runtime::MainLoop::Unschedule(std::exchange(_tick, Runtime::TimerId::None));
    Runtime::MainLoop::Unschedule(std::exchange(_hide, Runtime::TimerId::None));
}

} // namespace Quadrel::Core
