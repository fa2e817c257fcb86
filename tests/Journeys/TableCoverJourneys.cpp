#include "JourneyTest.h"

#include "Core/View/Concrete/Game/Seat/BasicGameProfileView.h"
#include "Core/View/Concrete/Game/StackView.h"
#include "Core/View/Concrete/Game/TileView.h"
#include "Platform/Quick/ItemTouchArea.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"

#include <QQuickItem>

using Runtime::TimeSpan;

namespace {

/// The sandbox's turn, and longer than it.
constexpr int TurnSeconds = 25;
constexpr TimeSpan PastTheTurn = TimeSpan::FromSeconds(30);

/// A player at a table who closes what covers it with Escape in his turn, and then plays on.
class CoverJourney : public JourneyTest
{
protected:
    /// Waits for a turn of the player's that begins with a draw: the hand's first turn, with fifteen tiles, begins
    /// with a discard.
    testing::AssertionResult ATurnThatBeginsWithADraw()
    {
        for (int turn = 0; turn < 3; ++turn) {
            if (!WaitForOwnTurn(PastTheTurn * 4))
                return testing::AssertionFailure() << "the player's turn never came" << Keep("turn");
            if (ServerRack().size() == 14)
                return testing::AssertionSuccess();
            if (!WaitUntil([&] { return ServerRack().size() == 14; }, PastTheTurn))
                return testing::AssertionFailure() << "the turn with fifteen tiles never ended" << Keep("first-turn");
        }
        return testing::AssertionFailure() << "no turn began with a draw" << Keep("no-draw");
    }

    /// Whether a drag from the pile into the rack draws the player's tile.
    testing::AssertionResult ADragFromThePileDraws(const std::string& after)
    {
        const auto pile = TilesIn(true);
        const auto rack = TilesIn(false);
        if (pile.empty() || rack.empty())
            return testing::AssertionFailure() << "no pile or no rack" << Keep("no-pile");
        DragBetween(OnScreen(pile.back()->GetNode()), OnScreen(rack[rack.size() / 2]->GetNode()));
        if (!WaitUntil([&] { return ServerRack().size() == 15; }, TimeSpan::FromSeconds(3)))
            return testing::AssertionFailure()
                   << "the drag from the pile after " << after << " drew nothing" << Keep("no-tile");
        return testing::AssertionSuccess();
    }
};

} // namespace

TEST_F(JourneyTest, WhatThePlayerOpensOverTheTableInHisTurnCountsItDownOrLeavesHisRingInSight)
{
    SignInAsNewGuest();
    SitDownByPlayNow();
    const auto myTurn = [&] { return WaitForOwnTurn(PastTheTurn * 4); };
    // The seconds on the turn clock in sight, -1 while none is.
    const auto clock = [&] {
        const QQuickItem* shown = Shown("turnClock");
        return shown ? shown->property("seconds").toInt() : -1;
    };
    const auto counting = [&](const std::string& what) {
        if (!WaitUntil([&] { return clock() > 0; }, TimeSpan::FromSeconds(3)))
            return testing::AssertionFailure() << what << " shows nothing of the turn" << Keep(what);
        const int first = clock();
        Wait(TimeSpan::FromSeconds(1.5));
        if (first > TurnSeconds || clock() >= first)
            return testing::AssertionFailure() << what << " shows " << first << " and then " << clock() << Keep(what);
        return testing::AssertionSuccess();
    };
    // Whether what the view field shows lies clear of the player's own turn ring.
    const auto ringClearOf = [&](const char* field) {
        const QQuickItem* ring = nullptr;
        for (const auto* seat : Platform::Scene::Current().FindAll<Quadrel::Core::BasicGameProfileView>())
            if (seat->UserUid() == PlayerUid() && seat->Root())
                ring = qvariant_cast<QQuickItem*>(seat->Root()->property("timerRing"));
        const QQuickItem* cover = Shown(field);
        if (!ring || !ring->isVisible() || !cover)
            return testing::AssertionFailure() << "no running ring, or no " << field << Keep(field);
        const QRectF ringBox = ring->mapRectToScene(QRectF(0, 0, ring->width(), ring->height()));
        if (cover->mapRectToScene(QRectF(0, 0, cover->width(), cover->height())).intersects(ringBox))
            return testing::AssertionFailure() << "the " << field << " lies over the turn ring" << Keep(field);
        return testing::AssertionSuccess();
    };
    EXPECT_EQ(clock(), -1) << "a turn clock over nothing" << Keep("clock-bare");

    // The chest's list of stages opens beside the ring, which stays in sight.
    ASSERT_TRUE(myTurn()) << "the player's turn never came" << Keep("turn");
    Tap("chestButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("chestListArea") != nullptr; })) << Keep("no-chest-list");
    EXPECT_TRUE(ringClearOf("chestListArea"));
    Tap("chestButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("chestListArea") == nullptr; })) << Keep("chest-list-stays");

    Tap("doubleButton");
    EXPECT_TRUE(counting("the going-double confirmation"));
    Tap("leftButton");
    ASSERT_TRUE(WaitUntil([&] { return clock() == -1; })) << "the clock outstays its popup" << Keep("clock-stays");

    ASSERT_TRUE(myTurn()) << Keep("turn-menu");
    Tap("menuButton");
    EXPECT_TRUE(counting("the table's menu"));
    // What the menu opens counts on.
    Tap("settingsButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("soundSwitch") != nullptr; })) << Keep("no-settings");
    EXPECT_TRUE(counting("the settings"));
    PressBack();
    ASSERT_TRUE(WaitUntil([&] { return Shown("soundSwitch") == nullptr; })) << Keep("settings-stay");

    const auto botSeat = [] {
        for (const auto* other : Platform::Scene::Current().FindAll<Quadrel::Core::BasicGameProfileView>())
            if (other->UserUid() < 0 && other->AvatarItem() && other->AvatarItem()->isVisible())
                return other;
        return static_cast<const Quadrel::Core::BasicGameProfileView*>(nullptr);
    };
    ASSERT_TRUE(myTurn()) << Keep("turn-profile");
    TapWhenFree([&] { return botSeat() ? botSeat()->AvatarItem() : nullptr; }, "a bot's seat");
    ASSERT_TRUE(WaitUntil([&] { return Shown("userJoinDateLabel") != nullptr; })) << Keep("no-profile");
    EXPECT_TRUE(counting("a seat's profile"));
    PressBack();
    ASSERT_TRUE(WaitUntil([&] { return Shown("userJoinDateLabel") == nullptr; })) << Keep("profile-stays");

    // With the chat open, a press on his own discard stack reaches the stack, not the panel over it.
    ASSERT_TRUE(myTurn()) << Keep("turn-chat");
    Tap("chatButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("phraseToggle") != nullptr; })) << Keep("no-chat");
    Wait(TimeSpan::FromSeconds(0.5));
    EXPECT_TRUE(ringClearOf("chatArea"));
    const Quadrel::Core::StackView* own = nullptr;
    for (const auto* stack : Platform::Scene::Current().FindAll<Quadrel::Core::StackView>())
        if (stack->Position() == Quadrel::Core::TablePosition::Bottom)
            own = stack;
    ASSERT_NE(own, nullptr);
    const QPointF stackAt = OnScreen(own->GetNode());
    const Platform::Camera& camera = Platform::Scene::Current().MainCamera();
    const Platform::Node* hit = Platform::Scene::Current().HitTest(
        {static_cast<float>(stackAt.x()), camera.ScreenSize().Y - static_cast<float>(stackAt.y())});
    EXPECT_TRUE(hit && !hit->Get<Platform::ItemTouchArea>())
        << "the chat panel lies over the player's discard stack" << Keep("chat-over-stack");
}

// Escape over the table's open menu closes it as its button does, so that the player's next press, a drag from the
// pile, draws his tile; the menu had stayed open and that press only closed it.
TEST_F(CoverJourney, EscapeClosesTheTableMenuAndTheNextDragFromThePileDraws)
{
    SignInAsNewGuest();
    SitDownByPlayNow();
    ASSERT_TRUE(ATurnThatBeginsWithADraw());

    Tap("menuButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("outsideArea") != nullptr; }, TimeSpan::FromSeconds(1))) << Keep("menu");
    Wait(TimeSpan::FromSeconds(0.5));
    PressBack();
    EXPECT_TRUE(WaitUntil([&] { return Shown("outsideArea") == nullptr; }, TimeSpan::FromSeconds(1)))
        << "Escape left the menu open" << Keep("menu-stays");
    // Once the panel has slid away.
    Wait(TimeSpan::FromSeconds(0.3));
    EXPECT_FALSE(Shown("menuPanel")) << Keep("panel-stays");
    EXPECT_TRUE(ADragFromThePileDraws("the menu"));
}

// Escape over the going-double question answers it as its close button does: the player does not go double, and
// once the question has faded his drag from the pile draws.
TEST_F(CoverJourney, EscapeDeclinesTheGoingDoubleQuestionAndTheNextDragFromThePileDraws)
{
    SignInAsNewGuest();
    SitDownByPlayNow();
    ASSERT_TRUE(ATurnThatBeginsWithADraw());
    const auto* table = PlayerTable();
    const int seat = *table->SeatOf(PlayerUid());

    Tap("doubleButton");
    ASSERT_TRUE(WaitUntil([&] { return Shown("leftButton") != nullptr; }, TimeSpan::FromSeconds(2)))
        << Keep("no-question");
    Wait(TimeSpan::FromSeconds(1));
    PressBack();
    EXPECT_TRUE(WaitUntil([&] { return Shown("leftButton") == nullptr; }, TimeSpan::FromSeconds(1)))
        << "Escape left the going-double question open" << Keep("question-stays");
    Wait(TimeSpan::FromSeconds(0.5));
    EXPECT_FALSE(table->CurrentHand()->IsGoingDouble(seat)) << "Escape sent the player double";
    EXPECT_TRUE(ADragFromThePileDraws("the going-double question"));
}
