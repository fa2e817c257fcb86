/*
 * Checks the two ways of ending a listener's registration: a scope that gathers many and ends them
 * together, and a single movable object that ends one. Tests raise an event before and after
 * ending them and compare what was heard, including when the end comes from inside a raise. Use
 * counts and weak pointers show when the captures of a listener are released. Either side may go
 * first, the event or the holder of the registration.
 */
#include "Runtime/Subscriptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace Runtime;
using testing::ElementsAre;

namespace {

using Log = std::vector<std::string>;

/// Subscribes when its view is shown and lets go when it is unloaded, as a table's controller does.
class Shown : public Object
{
public:
    Shown(Log& log, Event<int>& moves, Event<>& ends) : _log(log), _moves(moves), _ends(ends) {}

    void Show()
    {
        // The three calls cover a member function, a callable with an owner and a callable without
        // one; Clear must end all of them alike.
        _subscriptions.Add(_moves, this, &Shown::OnMove);
        _subscriptions.Add(_ends, this, [this] { _log.push_back("end"); });
        _subscriptions.Add(_moves, [this](int) { _log.push_back("seen"); });
    }
    void Unload() { _subscriptions.Clear(); }

    Subscriptions& Scope() { return _subscriptions; }

private:
    void OnMove(int tile) { _log.push_back("move " + std::to_string(tile)); }

    Log& _log;
    Event<int>& _moves;
    Event<>& _ends;
    Subscriptions _subscriptions;
};

/// Whether a listener could be added to `E` without saying how long it lives.
template <class E>
concept ListensWithoutOwner = requires(E& event, Shown* receiver) { event.Add([](int) {}); } ||
                              requires(E& event, Shown* receiver) { event.Add(receiver, &Shown::Unload); } ||
                              requires(E& event, Shown* receiver) { event.Add(receiver, [](int) {}); };
// Checked during compilation: the concept holds if any one of the three Add forms compiles, so
// offering even one of them on Event breaks the build.
static_assert(!ListensWithoutOwner<Event<int>>, "an event is listened to through a scope, or says why not");

TEST(SubscriptionsTest, AnUnloadOrTheOwnersEndLetsGoOfEverySubscriptionAndNoOther)
{
    Log log;
    Event<int> moves;
    Event<> ends;
    // Registered outside the scope, so it has to go on hearing 8 and 9 after the view's listeners
    // are gone.
    moves.AddForEventLifetime([&](int tile) { log.push_back("table " + std::to_string(tile)); });
    auto shown = std::make_unique<Shown>(log, moves, ends);

    // Shown twice with an unload between: each raise is heard once, not once per showing.
    shown->Show();
    shown->Unload();
    EXPECT_TRUE(shown->Scope().Empty());
    shown->Show();
    moves.Raise(7);
    ends.Raise();
    shown->Unload();
    moves.Raise(8);
    ends.Raise();
    EXPECT_FALSE(ends.HasListeners());

    shown->Show();
    // No Unload this time: destroying the object destroys its scope, which ends the registrations.
    shown.reset();
    moves.Raise(9);
    EXPECT_THAT(log, ElementsAre("table 7", "move 7", "seen", "end", "table 8", "table 9"));
}

TEST(SubscriptionsTest, AnEventMayEndBeforeTheScopeThatHoldsItsSubscriptions)
{
    Subscriptions scope;
    Log log;
    {
        Event<int> shortLived;
        scope.Add(shortLived, [&](int value) { log.push_back(std::to_string(value)); });
        shortLived.Raise(1);
    }
    Event<int> next;
    // The scope still has an entry for an event that no longer exists; adding to it and clearing
    // it must both cope with that.
    scope.Add(next, [&](int value) { log.push_back("next " + std::to_string(value)); });
    next.Raise(2);
    scope.Clear();
    next.Raise(3);
    EXPECT_THAT(log, ElementsAre("1", "next 2"));
}

TEST(SubscriptionsTest, AScopeEndedDuringARaiseIsNotCalledAgainInThatRaise)
{
    Subscriptions scope;
    Event<int> event;
    Log log;
    scope.Add(event, [&](int value) {
        log.push_back("first " + std::to_string(value));
        // The second listener belongs to the same scope and is skipped even though the raise has
        // begun, while the one outside the scope is still called.
        scope.Clear();
    });
    scope.Add(event, [&](int value) { log.push_back("second " + std::to_string(value)); });
    event.AddForEventLifetime([&](int value) { log.push_back("other " + std::to_string(value)); });
    event.Raise(1);
    event.Raise(2);
    EXPECT_THAT(log, ElementsAre("first 1", "other 1", "other 2"));
}

/// Holds an event and the scope of a listener to it, as a service that follows its own model does.
struct Owner : Object
{
    Event<> Changed;
    // Declared after Changed and so destroyed before it.
    Subscriptions Listening;
};

TEST(SubscriptionsTest, AnEndedScopeLetsGoOfWhatItsListenersCapturedWithoutWaitingForTheirEvent)
{
    Event<int> moves;
    Subscriptions scope;
    const auto seen = std::make_shared<int>(0);
    const auto owned = std::make_shared<int>(0);
    const auto owner = New<Owner>();
    scope.Add(moves, [seen](int) { ++*seen; });
    scope.Add(moves, owner.get(), [owned](int) { ++*owned; });
    const std::weak_ptr<int> seenWeak = seen;
    const std::weak_ptr<int> ownedWeak = owned;
    moves.Raise(1);
    // One reference is the local and one is the capture, so the stored callable exists once.
    EXPECT_EQ(seen.use_count(), 2);

    scope.Clear();
    // The capture is released by Clear alone, with no further raise to prompt it.
    EXPECT_EQ(seen.use_count(), 1);
    EXPECT_EQ(owned.use_count(), 1);

    // An owner whose own event holds a listener that captured it: ending the scope breaks the cycle, with the event
    // neither raised nor changed again.
    auto cyclic = New<Owner>();
    // The owner holds the event, the event holds the callable and the callable holds the owner, so
    // dropping the outside pointer alone would never free it.
    cyclic->Listening.Add(cyclic->Changed, [self = cyclic] { self->Changed.HasListeners(); });
    const std::weak_ptr<Owner> cyclicWeak = cyclic;
    cyclic->Listening.Clear();
    cyclic.reset();
    EXPECT_TRUE(cyclicWeak.expired());
    EXPECT_EQ(*seen, 1);
    EXPECT_EQ(*owned, 1);
}

TEST(SubscriptionsTest, ACallableDiesWithItsEventWhileItsScopeGoesOn)
{
    Subscriptions scope;
    const auto captured = std::make_shared<int>(0);
    for (int i = 0; i < 100; ++i) {
        Event<> shortLived;
        scope.Add(shortLived, [captured] { ++*captured; });
        shortLived.Raise();
    }
    // A hundred events have come and gone while the scope stayed; a count of 1 shows that it keeps
    // none of their callables.
    EXPECT_EQ(captured.use_count(), 1);
    EXPECT_EQ(*captured, 100);
}

TEST(SubscriptionsTest, AListenerThatEndsItsOwnScopeKeepsItsCapturesUntilItReturns)
{
    Subscriptions scope;
    Event<int> event;
    Log log;
    auto name = std::make_shared<std::string>("first");
    const std::weak_ptr<std::string> weak = name;
    scope.Add(event, [&, name = std::move(name)](int value) {
        scope.Clear();
        // Reads its capture after its own registration has ended, so the callable must not be
        // destroyed before it returns.
        log.push_back(*name + " " + std::to_string(value));
    });
    event.Raise(1);
    event.Raise(2);
    EXPECT_TRUE(weak.expired());
    EXPECT_THAT(log, ElementsAre("first 1"));
}

} // namespace

namespace {

TEST(SubscriptionTest, AListenerIsHeardWhileItsSubscriptionIsHeldWhereverItMoves)
{
    Event<int> event;
    Log log;
    {
        Subscription held;
        {
            Subscription first =
                event.AddUntilRemoved([&](int value) { log.push_back("first " + std::to_string(value)); });
            event.Raise(1);
            // Moving leaves first without a registration, so the end of its block does not silence
            // the listener.
            held = std::move(first);
        }
        event.Raise(2);
        // Assigning ends the registration held before, so 3 is heard by the second listener alone.
        held = event.AddUntilRemoved([&](int value) { log.push_back("second " + std::to_string(value)); });
        event.Raise(3);
    }
    event.Raise(4);
    EXPECT_THAT(log, ElementsAre("first 1", "first 2", "second 3"));
    EXPECT_FALSE(event.HasListeners());
}

TEST(SubscriptionTest, EndingSubscriptionsDuringARaiseKeepsThatRaisesSnapshot)
{
    Event<> event;
    Log log;
    Subscription own, next;
    own = event.AddUntilRemoved([&] {
        log.push_back("own");
        own.Reset();
        // Ending single registrations leaves the current raise as it was: next is still called
        // this once, unlike a listener whose scope ends during a raise. The second raise finds
        // nobody.
        next.Reset();
    });
    next = event.AddUntilRemoved([&] { log.push_back("next"); });
    event.Raise();
    event.Raise();
    EXPECT_THAT(log, ElementsAre("own", "next"));
}

TEST(SubscriptionTest, WhatAListenerCapturedMayEndOtherSubscriptionsAsItDies)
{
    Event<> event, other;
    int heard = 0;
    auto ofSameEvent = std::make_shared<Subscription>(event.AddUntilRemoved([&] { ++heard; }));
    auto ofOtherEvent = std::make_shared<Subscription>(other.AddUntilRemoved([&] { ++heard; }));
    Subscription holder = event.AddUntilRemoved([ofSameEvent, ofOtherEvent] {});
    // From here on the captures of holder's listener are the sole owners of the two registrations.
    ofSameEvent.reset();
    ofOtherEvent.reset();
    // Destroying the callable ends another registration of the same event while this one is still
    // being removed, so the removal has to allow for being entered again.
    holder.Reset();
    event.Raise();
    other.Raise();
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(event.HasListeners());
    EXPECT_FALSE(other.HasListeners());
}

TEST(SubscriptionTest, ASubscriptionMayOutliveItsEventAndEndOnAnotherThread)
{
    auto event = std::make_unique<Event<>>();
    int heard = 0;
    Subscription outliving = event->AddUntilRemoved([&] { ++heard; });
    event.reset();
    // Must do nothing, as the event it would remove itself from is already gone.
    outliving.Reset();

    Event<> kept;
    Subscription elsewhere = kept.AddUntilRemoved([&] { ++heard; });
    // The lambda is mutable because Reset changes the captured object. Joining at once keeps the
    // removal on the other thread from overlapping with the raise.
    std::thread([moved = std::move(elsewhere)]() mutable { moved.Reset(); }).join();
    kept.Raise();
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(kept.HasListeners());
}

} // namespace
