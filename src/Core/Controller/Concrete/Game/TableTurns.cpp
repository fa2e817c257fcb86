#include "Core/Controller/Concrete/Game/TableTurns.h"

#include "Core/Model/Game/ActiveGameModel.h"

#include <algorithm>

namespace Quadrel::Core {

namespace {

/// Landing a discard completes the moves queued before it one by one; no rack ever holds this many.
constexpr int MostLandings = 64;

} // namespace

TableTurns::TableTurns(std::shared_ptr<ActiveGameModel> model) : _model(std::move(model))
{
    if (!_model)
        return;
    _subscriptions.Add(_model->OnTurnStarted, this, &TableTurns::OnModelTurnStarted);
    _subscriptions.Add(_model->OnPickTile, this, &TableTurns::Release);
    _subscriptions.Add(_model->OnThrowTile, this, &TableTurns::Release);
    _subscriptions.Add(_model->OnGameEnd, this, &TableTurns::Release);
    _subscriptions.Add(_model->OnIllegalState, this, &TableTurns::Release);
    _subscriptions.Add(_model->OnPrepareRackWhenReconnect, this, &TableTurns::Release);
    _subscriptions.Add(_model->GameState.OnChanged, this, &TableTurns::Release);
}

TableTurns::~TableTurns()
{
    Runtime::MainLoop::Unschedule(_timeOut);
}

void TableTurns::Track(const QueueableEventPtr& discard, std::function<void()> land)
{
    if (!discard || discard->IsCompleted())
        return;
    discard->OnCompleted.AddForEventLifetime(this, [this, move = discard.get()] { OnLanded(move); });
    _flights.push_back({discard, std::move(land)});
}

bool TableTurns::AnyInFlight()
{
    // A move that its queue dropped unplayed is gone without having landed: it holds nothing up.
    std::erase_if(_flights, [](const Flight& flight) {
        const auto move = flight.Move.lock();
        return !move || move->IsCompleted();
    });
    return !_flights.empty();
}

void TableTurns::OnModelTurnStarted(int seat, int timer)
{
    // A start that still waits belongs to an earlier turn: it comes first.
    StartWaiting();
    if (!AnyInFlight()) {
        OnTurnStarted.Raise(seat, timer, Runtime::TimeSpan::Zero());
        return;
    }
    _waiting = Waiting{.Seat = seat, .Timer = timer, .Since = Runtime::MainLoop::RealTime()};
    _timeOut = Runtime::MainLoop::Schedule(LongestWait, Weak(this, &TableTurns::Release));
}

void TableTurns::OnLanded(const QueueableEvent<>* move)
{
    std::erase_if(_flights, [move](const Flight& flight) {
        const auto tracked = flight.Move.lock();
        return !tracked || tracked.get() == move;
    });
    if (_waiting && !AnyInFlight())
        StartWaiting();
}

void TableTurns::Release()
{
    const auto pin = Self(this);
    for (int landing = 0; landing < MostLandings && AnyInFlight(); ++landing) {
        const Flight flight = _flights.front();
        if (flight.Land)
            flight.Land();
        // A move that would not end early is left to land by itself.
        if (const auto move = flight.Move.lock(); move && !move->IsCompleted())
            std::erase_if(_flights, [&](const Flight& kept) { return kept.Move.lock() == move; });
    }
    StartWaiting();
}

void TableTurns::StartWaiting()
{
    Runtime::MainLoop::Unschedule(std::exchange(_timeOut, Runtime::TimerId::None));
    const auto waiting = std::exchange(_waiting, std::nullopt);
    if (!waiting)
        return;
    const auto waited = Runtime::TimeSpan::FromSeconds(std::max(0.0, Runtime::MainLoop::RealTime() - waiting->Since));
    OnTurnStarted.Raise(waiting->Seat, waiting->Timer, waited);
}

} // namespace Quadrel::Core
