/*
 * Checks how a TileMoveEvent picks its duration and what is left of the tile when the move is
 * ended early. Both tests take a tile from the fixture's pool, build events on it by hand and read
 * back the duration or the tile's node. The second test runs three events on one tile in turn, so
 * its completion count and the tile's place carry over from one event to the next.
 */
#include "Core/View/Concrete/Game/TileMoveEvent.h"

#include "Core/View/Concrete/Game/TableBoardViewTest.h"

namespace {

TEST_F(TableBoardViewTest, TileMovesTakeLongerForLongerWaysWithinBounds)
{
    Deal(Hand);
    const auto view = Pool->GetTileView().Lock();
    view->GetNode().SetLocalPosition({0, 0, 0});
    struct Case
    {
        Vector3 Target;
        double Seconds;
    };
    // With a given time of 0.6 s the durations run from half of it (0.3 for a way of 1) to double
    // (1.2 for a way of 20). A way of 5 in depth alone gets 0.3 as well: depth does not lengthen a
    // move.
    for (const Case& move : {Case{{1, 0, 0}, 0.3}, Case{{7, 0, 0}, 0.6}, Case{{0, 20, 0}, 1.2}, Case{{0, 0, 5}, 0.3}}) {
        const auto event = New<TileMoveEvent>(view, move.Target, 1, 1, TimeSpan::FromSeconds(0.6), 0);
        EXPECT_NEAR(event->GetDuration(), move.Seconds, 1e-6);
        event->SetDynamicTiming(false);
        EXPECT_NEAR(event->GetDuration(), 0.6, 1e-6);
    }
}

TEST_F(TableBoardViewTest, ATerminatedMoveEndsAtItsTargetAndACancelledOneWhereItStands)
{
    Deal(Hand);
    const auto view = Pool->GetTileView().Lock();
    view->GetNode().SetLocalPosition({0, 0, 0});
    // A sorting far from the event's own, so that the change to layer Tile, order 6, at the end
    // can be seen.
    view->GetNode().SetSorting(Sorting{SortingLayer::TopUI, 100});
    int completions = 0;
    const auto terminated = New<TileMoveEvent>(view, Vector3{4, 0, 0}, 0.5f, 0.6f, TimeSpan::FromSeconds(0.6), 6);
    terminated->OnCompleted.AddForEventLifetime([&] { ++completions; });
    terminated->Execute();
    Step(3);
    terminated->Terminate();
    // A second end must not complete the move again: the count stays at 1.
    terminated->Terminate();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(view->GetNode().LocalPosition(), (Vector3{4, 0, 0}));
    EXPECT_NEAR(view->Width(), 0.5f, 1e-5);
    EXPECT_EQ(view->CurrentSorting(), (Sorting{SortingLayer::Tile, 6}));

    view->GetNode().SetSorting(Sorting{SortingLayer::TopUI, 100});
    const auto cancelled = New<TileMoveEvent>(view, Vector3{-4, 0, 0}, 1, 1, TimeSpan::FromSeconds(0.6), 0);
    cancelled->OnCompleted.AddForEventLifetime([&] { ++completions; });
    cancelled->Execute();
    Step(3);
    cancelled->Cancel();
    const Vector3 stood = view->GetNode().LocalPosition();
    // Gives a move that had not really stopped the frames to go on, which the comparison with
    // `stood` would show.
    Step(40);
    EXPECT_EQ(completions, 2);
    EXPECT_GT(stood.X, -4);
    EXPECT_EQ(view->GetNode().LocalPosition(), stood);
    EXPECT_EQ(view->CurrentSorting(), (Sorting{SortingLayer::TopUI, 100})) << "a cancelled move keeps the look";

    const auto early = New<TileMoveEvent>(view, Vector3{9, 9, 0}, 1, 1, TimeSpan::FromSeconds(0.6), 0);
    early->OnCompleted.AddForEventLifetime([&] { ++completions; });
    early->Terminate();
    // Running a move that has already ended must do nothing, so the tile stays where the cancelled
    // move left it.
    early->Execute();
    EXPECT_EQ(completions, 3) << "a move ended before it ran completes at once";
    EXPECT_EQ(view->GetNode().LocalPosition(), stood);
}

} // namespace
