/*
 * Checks that the loading overlay ends in the last requested state, even when its view arrives
 * late, and that a newer request replaces a running time-out.
 */
#include "Core/Service/Loading/OverlayTest.h"

namespace {

TEST_F(OverlayTest, TheOverlayArrivesInTheLastStateAskedFor)
{
    _loading->Show();
    Step();
    EXPECT_TRUE(_loading->IsActive());

    RestartLoop();
    _views = New<FakeViewGenerator>();
    _views->Makers[ViewName::LoadingView] = [] { return New<FakeLoadingView>(); };
    _loading = New<LoadingController>(_views);
    _loading->Show();
    _loading->Hide();
    Step();
    EXPECT_FALSE(_loading->IsActive());
}

TEST_F(OverlayTest, ATimeOutHidesTheOverlayAndRunsItsActionUnlessSomethingCameFirst)
{
    Step();
    int dismissed = 0;
    // Zero seconds means no time-out: the overlay is still up ten seconds later.
    _loading->ShowWithTimeout(0, [&] { ++dismissed; });
    AdvanceSeconds(10);
    EXPECT_TRUE(_loading->IsActive());

    _loading->ShowWithTimeout(5, [&] { ++dismissed; });
    AdvanceSeconds(2);
    _loading->Hide();
    AdvanceSeconds(5);
    _loading->ShowWithTimeout(5, [&] { ++dismissed; });
    AdvanceSeconds(2);
    // A plain Show also drops the pending time-out: 2 + 5 seconds pass without the action,
    // although its limit was 5.
    _loading->Show();
    AdvanceSeconds(5);
    EXPECT_EQ(dismissed, 0);
    EXPECT_TRUE(_loading->IsActive());

    _loading->ShowWithTimeout(5, [&] { ++dismissed; });
    AdvanceSeconds(5.1);
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(_loading->IsActive());
}

} // namespace
