/*
 * Follows a label's opacity through a cycle of 1.5 seconds, into the next one, and after its view
 * is switched off.
 */
#include "Engine/Text/BlinkText.h"
#include "Engine/Text/TextWidgetsTest.h"

using namespace Quadrel::Engine;
using namespace Platform;

namespace {

TEST_F(TextWidgetsTest, ABlinkingLabelShowsFullyForTheMiddleThirdOfEachCycle)
{
    _view->Add<BlinkText>(Item("notice"), 1.5);
    const auto opacity = [&] { return Item("notice").opacity(); };
    EXPECT_EQ(opacity(), 0);
    AdvanceSeconds(0.6);
    EXPECT_NEAR(opacity(), 1, 1e-6);
    AdvanceSeconds(0.35);
    EXPECT_NEAR(opacity(), 1, 1e-6);
    // 1.51 s in: the second cycle has just begun, so the label is nearly invisible.
    AdvanceSeconds(0.56);
    EXPECT_NEAR(opacity(), 0, 0.05);
    AdvanceSeconds(0.6);
    EXPECT_NEAR(opacity(), 1, 1e-6) << "the next cycle";
    _view->SetActive(false);
    EXPECT_EQ(opacity(), 0);
}

} // namespace
