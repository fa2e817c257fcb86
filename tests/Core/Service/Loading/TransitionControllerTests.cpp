/*
 * Drives the transition curtain by ending its fake animations by hand and checks the state and the
 * log along the way.
 */
#include "Core/Service/Loading/OverlayTest.h"

namespace {

TEST_F(OverlayTest, TheCurtainRunsItsCallbacksAtTheEndsOfItsAnimations)
{
    // Nothing covers the screen yet, so the callback runs at once, with no animation and no
    // completed entry.
    _curtain->AnimateClose(Note("uncovered at once"));
    _curtain->AnimateOpen(Note("covered"));
    Step();
    EXPECT_EQ(_curtain->GetState(), State::Opening);
    EXPECT_EQ(Curtain()->Shows, 1) << "an open asked for before the view came is played when it comes";
    Curtain()->EndOpen();
    _curtain->AnimateOpen(Note("covered again"));
    _curtain->AnimateClose(Note("uncovered"));
    Curtain()->EndClose();
    EXPECT_THAT(_log, ElementsAre("uncovered at once", "covered", "covered again", "uncovered", "completed"));
}

TEST_F(OverlayTest, AWishForTheOtherWayIsKeptUntilTheRunningAnimationEnds)
{
    Step();
    _curtain->AnimateOpen(Note("covered"));
    // The state stays Opening after this call; closing starts when EndOpen finishes the running
    // animation.
    _curtain->AnimateClose(Note("uncovered"));
    EXPECT_EQ(_curtain->GetState(), State::Opening);
    Curtain()->EndOpen();
    EXPECT_EQ(_curtain->GetState(), State::Closing);
    _curtain->AnimateOpen(Note("covered twice"));
    Curtain()->EndClose();
    EXPECT_EQ(_curtain->GetState(), State::Opening);
    Curtain()->EndOpen();
    EXPECT_THAT(_log, ElementsAre("covered", "uncovered", "completed", "covered twice"));
}

TEST_F(OverlayTest, ACallbackThatReArmsTheCurtainKeepsItsNewCallback)
{
    Step();
    // Each callback asks for the opposite way while the end of its own animation is still being
    // handled. The controller must not clear its stored callback after running it, or the new one
    // would be lost.
    _curtain->AnimateOpen([this] {
        _log.push_back("covered");
        _curtain->AnimateClose([this] {
            _log.push_back("uncovered");
            _curtain->AnimateOpen(Note("covered again"));
        });
    });
    Curtain()->EndOpen();
    EXPECT_EQ(_curtain->GetState(), State::Closing);
    Curtain()->EndClose();
    EXPECT_EQ(_curtain->GetState(), State::Opening);
    Curtain()->EndOpen();
    EXPECT_THAT(_log, ElementsAre("covered", "uncovered", "completed", "covered again"));
}

} // namespace
