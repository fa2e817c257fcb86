#pragma once

#include "Core/Utils/Events/QueueableEvent.h"
#include "Runtime/Event.h"
#include "Runtime/MainLoop.h"
#include "Runtime/Subscriptions.h"
#include "Runtime/TimeSpan.h"

#include <memory>
#include <optional>
#include <vector>

namespace Quadrel::Core {

class ActiveGameModel;

/// The turns as the table shows them. The model starts a turn in the same step as it applies the discard that ended
/// the one before, while that discard has yet to glide onto its stack behind its thrower's earlier moves. A turn start
/// waits here until every discard in flight has landed, so that the seat's ring and its draw open on the stack that
/// the seat takes from. Whatever the table hears meanwhile (a draw, a discard, the hand's end, a rebuild) first lands
/// the glides at once and starts the waiting turn, so the table shows the server's messages in the order they came,
/// also when a paused connection replays many at once.
class TableTurns final : public virtual Runtime::Object
{
public:
    /// The longest that a turn start waits for a glide, in case one never ends.
    static constexpr Runtime::TimeSpan LongestWait = Runtime::TimeSpan::FromSeconds(2);

    /// Made before the table's pieces, so that it hears the model's events before any of them.
    explicit TableTurns(std::shared_ptr<ActiveGameModel> model);
    ~TableTurns() override;

    /// A discard's move is queued on its thrower's rack; `land` ends it at its stack at once, with the moves queued
    /// before it.
    void Track(const QueueableEventPtr& discard, std::function<void()> land);
    /// Whether a discard is still on its way to its stack.
    bool AnyInFlight();
    bool IsWaiting() const { return _waiting.has_value(); }

    /// A turn begins on the table: the seat, the turn's timer as the server gave it, and how long the start waited.
    Runtime::Event<int, int, Runtime::TimeSpan> OnTurnStarted;

private:
    struct Flight
    {
        std::weak_ptr<QueueableEvent<>> Move;
        std::function<void()> Land;
    };
    struct Waiting
    {
        int Seat = 0;
        int Timer = 0;
        double Since = 0;
    };

    void OnModelTurnStarted(int seat, int timer);
    void OnLanded(const QueueableEvent<>* move);
    /// Lands every discard in flight and starts the waiting turn.
    void Release();
    void StartWaiting();

    std::shared_ptr<ActiveGameModel> _model;
    std::vector<Flight> _flights;
    std::optional<Waiting> _waiting;
    Runtime::TimerId _timeOut = Runtime::TimerId::None;
    Runtime::Subscriptions _subscriptions;
};

} // namespace Quadrel::Core
