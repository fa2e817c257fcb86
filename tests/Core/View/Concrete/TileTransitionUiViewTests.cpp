/*
 * Runs the transition curtain through showing, hiding and disposal, checking what its listener
 * heard and that its node ends up inactive but not destroyed.
 */
#include "Core/View/Concrete/FrameworkViewsTest.h"

using namespace Quadrel::Core;
using namespace Platform;

namespace {

TEST_F(FrameworkViewsTest, TheCurtainReportsTheEndOfEachAnimationAlsoWhenRepeated)
{
    const auto curtain = Load<TileTransitionUiView>(ViewName::TransitionView, LayerName::Overlay);
    curtain->SetListener(_listener);
    EXPECT_FALSE(curtain->GetNode().ActiveSelf());
    EXPECT_TRUE(curtain->Show().IsSucceeded());
    AdvanceSeconds(0.3);
    // Asked again 0.3 seconds into the first showing: the end must be reported once, not twice.
    curtain->Show();
    AdvanceSeconds(1);
    Save("curtain-covering");
    EXPECT_EQ(_listener->Heard, (std::vector<std::string>{"covered"}));
    curtain->Hide();
    AdvanceSeconds(1);
    EXPECT_EQ(_listener->Heard, (std::vector<std::string>{"covered", "uncovered"}));
    EXPECT_FALSE(curtain->GetNode().ActiveSelf());
    curtain->Dispose();
    Step();
    EXPECT_FALSE(curtain->IsDestroyed()) << "the curtain stays once made";
}

} // namespace
