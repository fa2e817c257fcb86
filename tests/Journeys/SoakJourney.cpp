#include "JourneyTest.h"

#include "Core/Remote/Game/MessageId.h"
#include "Platform/Host/Application.h"
#include "Platform/Host/Services.h"
#include "Runtime/Random.h"
#include "sandbox/GameServer/Play/Table.h"

#include <gmock/gmock.h>

#include <QQuickItem>

#include <cstdlib>
#include <iostream>
#include <random>

using Runtime::TimeSpan;

namespace {

/// The hands of a run when QUADREL_SOAK_HANDS does not say: a short run, as the test suite makes.
constexpr int DefaultHands = 2;
/// From the end of a hand to the next deal, and some.
constexpr TimeSpan BetweenHands = TimeSpan::FromSeconds(20);
/// How long the player may stay away from a dealt hand before the screen counts as stuck.
constexpr TimeSpan StuckAfter = TimeSpan::FromSeconds(60);
constexpr int DrawRequest = Quadrel::Core::MessageId::DrawTile;
constexpr int DiscardRequest = Quadrel::Core::MessageId::ThrowTile;
constexpr int IllegalMove = 1;

int HandsToPlay()
{
    const char* hands = std::getenv("QUADREL_SOAK_HANDS");
    return hands ? std::max(1, std::atoi(hands)) : DefaultHands;
}

/// What a soak run did and found.
struct Figures
{
    int Hands = 0;
    int Taps = 0;
    int BackKeys = 0;
    int Pauses = 0;
    int Refusals = 0;
    int Drops = 0;
    int Stuck = 0;
    int RackMismatches = 0;
};

} // namespace

/// Hand after hand with a careless player: taps anywhere, back keys, pauses, refused moves and dropped connections
/// between the moves. After each hand the player must be back at a dealt hand, and the rack must match the
/// server's once the table is at rest.
class SoakJourney : public JourneyTest
{
protected:
    /// Brings the player back to a dealt hand from wherever the careless taps led: popups confirmed or dismissed,
    /// the lobby's play now.
    bool BackAtAHand()
    {
        return WaitUntil(
            [&] {
                const auto* table = PlayerTable();
                if (table && table->IsPlaying() && table->SeatOf(PlayerUid())) {
                    // A careless tap on a seat opens that player's profile over the table: closed, as a player
                    // would, before the rack is looked at.
                    if (Shown("userJoinDateLabel")) {
                        if (const QQuickItem* close = Shown("closeButton"))
                            TapAt(close->mapToScene(QPointF(close->width() / 2, close->height() / 2)));
                        return false;
                    }
                    return true;
                }
                // Popups come and go by themselves here, so a way out is tapped at once, as soon as it shows.
                for (const char* way : {"rightButton", "playNowButton", "browseTableButton"}) {
                    if (const QQuickItem* item = Shown(way)) {
                        TapAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
                        return false;
                    }
                }
                return false;
            },
            StuckAfter);
    }

    void Mischief(Figures& figures)
    {
        const int uid = static_cast<int>(PlayerUid());
        switch (std::uniform_int_distribution(0, 9)(_random)) {
        case 0:
        case 1:
        case 2:
            TapAt(QPointF(std::uniform_real_distribution(0.0, 1334.0)(_random),
                          std::uniform_real_distribution(0.0, 750.0)(_random)));
            ++figures.Taps;
            break;
        case 3:
            PressBack();
            ++figures.BackKeys;
            break;
        case 4:
            Platform::Get<Platform::Application>().NotifyPause(true);
            Wait(TimeSpan::FromSeconds(3));
            Platform::Get<Platform::Application>().NotifyPause(false);
            ++figures.Pauses;
            break;
        case 5:
            GameServer().Control().Refuse(std::uniform_int_distribution(0, 1)(_random) ? DrawRequest : DiscardRequest,
                                          IllegalMove);
            ++figures.Refusals;
            break;
        case 6:
            if (uid) {
                GameServer().Control().Cut(uid);
                ++figures.Drops;
            }
            break;
        default: Wait(TimeSpan::FromSeconds(std::uniform_real_distribution(0.5, 5.0)(_random))); break;
        }
    }

    std::mt19937 _random{20'261'228};
};

TEST_F(SoakJourney, HandAfterHandWithACarelessPlayer)
{
    Figures figures;
    SignInAsNewGuest();
    SitDownByPlayNow();
    const int hands = HandsToPlay();
    for (int hand = 0; hand < hands; ++hand) {
        if (!BackAtAHand()) {
            ++figures.Stuck;
            ADD_FAILURE() << "stuck away from the table before hand " << hand << Keep("soak-stuck");
            break;
        }
        for (int move = std::uniform_int_distribution(2, 6)(_random); move > 0; --move)
            Mischief(figures);
        if (!BackAtAHand()) {
            ++figures.Stuck;
            ADD_FAILURE() << "stuck away from the table in hand " << hand << Keep("soak-stuck");
            break;
        }
        // At rest: nothing in flight, the rack drawn from what the server holds.
        if (!WaitUntil([&] { return ScreenRack() == ServerRack(); }, TimeSpan::FromSeconds(10))) {
            ++figures.RackMismatches;
            ADD_FAILURE() << "hand " << hand << ": rack " << testing::PrintToString(ScreenRack()) << ", server "
                          << testing::PrintToString(ServerRack()) << Keep("soak-rack");
        }
        const bool win = std::uniform_int_distribution(0, 1)(_random) == 1;
        if (!WaitUntil(
                [&] {
                    return win ? GameServer().Control().Win(PlayerUid()) : GameServer().Control().Lose(PlayerUid());
                },
                TimeSpan::FromSeconds(40))) {
            ADD_FAILURE() << "hand " << hand << " could not be ended" << Keep("soak-end");
            break;
        }
        ++figures.Hands;
        Wait(BetweenHands);
    }
    std::cout << "soak: " << figures.Hands << " hands, " << figures.Taps << " taps, " << figures.BackKeys
              << " back keys, " << figures.Pauses << " pauses, " << figures.Refusals << " refused moves, "
              << figures.Drops << " dropped connections; " << figures.Stuck << " stuck, " << figures.RackMismatches
              << " rack mismatches" << std::endl;
    EXPECT_EQ(figures.Hands, hands);
}
