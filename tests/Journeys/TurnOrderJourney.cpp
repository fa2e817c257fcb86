#include "JourneyTest.h"

#include "Core/View/Concrete/Game/Seat/BasicGameProfileView.h"
#include "Core/View/Concrete/Game/StackView.h"
#include "Core/View/Concrete/Game/TileView.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "sandbox/GameServer/Play/Hand.h"
#include "sandbox/GameServer/Play/Table.h"

#include <gmock/gmock.h>

#include <QQuickItem>

#include <cstdlib>
#include <iostream>
#include <map>
#include <random>

using Runtime::TimeSpan;

namespace {

/// The hands of a run when QUADREL_TURN_HANDS does not say.
constexpr int DefaultHands = 100;
/// Half of what a new guest has: the table list shows tables of the highest stakes that the chips allow.
constexpr std::int64_t Stake = 5'000;
/// Bots that think for less than a tile takes to glide into a rack, so that a discard queues behind its draw.
constexpr TimeSpan BotThink = TimeSpan::FromSeconds(0.25);

int HandsToWatch()
{
    const char* hands = std::getenv("QUADREL_TURN_HANDS");
    return hands ? std::max(1, std::atoi(hands)) : DefaultHands;
}

/// Where a tile that is on its way to a stack is; none when every tile lies on its stack.
std::optional<std::string> TileInFlightToAStack()
{
    for (const auto* stack : Platform::Scene::Current().FindAll<Quadrel::Core::StackView>()) {
        for (const auto& handle : stack->TileViews()) {
            const auto view = handle.Lock();
            if (view &&
                Platform::Vector3::Distance(view->GetNode().LocalPosition(), stack->GetNode().LocalPosition()) > 1e-3f)
                return "tile " + std::to_string(view->GetTile() ? view->GetTile()->Id() : -1) + " still flies to the " +
                       std::string(Runtime::EnumName(stack->Position())) + " stack";
        }
    }
    return std::nullopt;
}

} // namespace

/// Hands of bots who draw and discard faster than the tiles glide, watched from a free seat of their table, each hand
/// ended after a few turns: a seat's turn ring starts only once every discard thrown before it lies on its stack, so
/// the stack that the seat may take from never changes under a running ring.
class TurnOrderJourney : public JourneyTest
{
protected:
    TurnOrderJourney() : JourneyTest(QuickBots()) {}

    static Sandbox::Pace QuickBots()
    {
        Sandbox::Pace pace = Sandbox::Pace::Instant();
        pace.BotThink = BotThink;
        pace.NextHand = TimeSpan::FromSeconds(1);
        return pace;
    }

    /// Runs after every frame: a ring that has just started is checked against the stacks.
    void WatchRings()
    {
        const std::optional<std::string> inFlight = TileInFlightToAStack();
        for (const auto* seat : Platform::Scene::Current().FindAll<Quadrel::Core::BasicGameProfileView>()) {
            const bool running = seat->IsTimerRunning();
            // A ring that already ran when the watch began is not one that started.
            const bool started = running && _running.contains(seat) && !_running[seat];
            _running[seat] = running;
            if (!started)
                continue;
            ++_ringsStarted;
            if (_flownBefore)
                ++_ringsAfterAGlide;
            if (inFlight && _faults.size() < 5)
                _faults.push_back("hand " + std::to_string(_hand) + ": a ring started while " + *inFlight);
        }
        _flownBefore = inFlight.has_value();
    }

    std::mt19937 _random{20'261'229};
    std::map<const Quadrel::Core::BasicGameProfileView*, bool> _running;
    std::vector<std::string> _faults;
    bool _flownBefore = false;
    int _hand = 0;
    int _ringsStarted = 0;
    int _ringsAfterAGlide = 0;
};

TEST_F(TurnOrderJourney, EachTurnRingStartsOnlyOnceThePreviousDiscardLiesOnItsStack)
{
    SignInAsNewGuest();
    EnterTableList();
    const int tableId = GameServer().Control().OpenTableOfBots(PlayerUid(), 3, Stake);
    ASSERT_NE(tableId, 0);
    Sandbox::Table* table = GameServer().Lobby().FindTable(tableId);
    TapAFreeSeatOnceSeated(3);
    ASSERT_TRUE(WaitUntil([&] { return PlayerTable() == table; })) << "the player never came to watch";
    // Told that a hand is on, the spectator stays to watch.
    Tap("leftButton");

    WatchFrames([this] { WatchRings(); });
    const int hands = HandsToWatch();
    for (_hand = 0; _hand < hands; ++_hand) {
        const int handId = table->HandId();
        ASSERT_TRUE(WaitUntil([&] { return table->IsPlaying() && table->HandId() > handId; }))
            << "no hand was dealt after hand " << _hand << Keep("turns-deal");
        // A few turns, each a draw and a discard, then the seat on turn finishes.
        const std::size_t discards = std::uniform_int_distribution<std::size_t>(2, 6)(_random);
        const auto discarded = [&] {
            std::size_t count = 0;
            for (int seat = 0; seat < Sandbox::Hand::MostSeats; ++seat)
                count += table->CurrentHand()->Stack(seat).size();
            return count;
        };
        WaitUntil([&] { return !table->IsPlaying() || discarded() >= discards; }, TimeSpan::FromSeconds(20));
        // Each hand that starts tells the spectator so again; he closes the note and watches on.
        if (const QQuickItem* close = Shown("leftButton"))
            TapAt(close->mapToScene(QPointF(close->width() / 2, close->height() / 2)));
        // Let the last discard's ring come up, sometimes not, before the hand ends.
        Wait(TimeSpan::FromMilliseconds(std::uniform_int_distribution(0, 500)(_random)));
        if (table->IsPlaying() && table->HandId() > handId)
            GameServer().Control().Finish(tableId);
    }
    WatchFrames({});
    std::cout << "turn order: " << hands << " hands, " << _ringsStarted << " rings started, " << _ringsAfterAGlide
              << " of them right after a glide" << std::endl;
    EXPECT_THAT(_faults, testing::IsEmpty());
    EXPECT_GT(_ringsStarted, hands * 2);
    EXPECT_GT(_ringsAfterAGlide, hands / 2) << "the bots never outpaced the glides";
}
