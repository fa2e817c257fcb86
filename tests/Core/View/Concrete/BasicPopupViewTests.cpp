/*
 * Checks the show and hide of a message popup as tasks: when they complete, when one cancels the
 * other, and when the popup counts as blocking. Button presses reach the fixture's listener, which
 * lists them in order.
 */
#include "Core/View/Concrete/FrameworkViewsTest.h"

using namespace Quadrel::Core;
using namespace Platform;

namespace {

TEST_F(FrameworkViewsTest, TheMessagePopupBouncesOpenAndReportsItsButtons)
{
    const auto popup = Load<BasicPopupView>(ViewName::BasicPopupView, LayerName::TopUI, 100);
    ASSERT_TRUE(popup);
    popup->SetListener(_listener);
    popup->SetMessage("<b>Ayşe</b> left the table.");
    popup->AddLeftButton(PopupButtonType::GrayWithText, "Later");
    popup->AddRightButton(PopupButtonType::GreenWithText, "Play again");
    const Task<> shown = popup->Show();
    EXPECT_FALSE(shown.IsCompleted());
    EXPECT_TRUE(popup->IsBlocking());
    AdvanceSeconds(0.3);
    EXPECT_FALSE(shown.IsCompleted()) << "the buttons have yet to pop in";
    // The opening ends between 0.3 and 0.6 s after the show, and the popup blocks until it is
    // over.
    AdvanceSeconds(0.3);
    EXPECT_TRUE(shown.IsSucceeded());
    EXPECT_FALSE(popup->IsBlocking());
    Step();
    Save("popup-message");

    QQuickItem& message = *qvariant_cast<QQuickItem*>(popup->Root()->property("messageLabel"));
    EXPECT_EQ(message.property("text").toString(), "<b>Ayşe</b> left the table.");
    // The right button is clicked first, so the order heard follows the clicks and not the layout.
    ClickItem(*popup->RightButton()->Item());
    ClickItem(*popup->LeftButton()->Item());
    Step();
    EXPECT_EQ(_listener->Heard, (std::vector<std::string>{"right", "left"}));

    // Shown again without a hide: no second bounce.
    const Task<> again = popup->Show();
    Step();
    EXPECT_TRUE(again.IsSucceeded());
}

TEST_F(FrameworkViewsTest, AHideCutShortByAShowEndsCancelledAndLeavesThePopupOn)
{
    const auto popup = Load<BasicPopupView>(ViewName::BasicPopupView, LayerName::TopUI, 100);
    popup->AddRightButton(PopupButtonType::Close, "");
    Await(popup->Show());
    const Task<> hiding = popup->Hide();
    // Three frames leave the hide under way; had it finished, there would be nothing for the show
    // to cancel.
    Step(3);
    const Task<> showing = popup->Show();
    Step();
    EXPECT_TRUE(hiding.IsCanceled());
    AdvanceSeconds(1);
    EXPECT_TRUE(showing.IsSucceeded());
    EXPECT_TRUE(popup->GetNode().ActiveSelf());

    Await(popup->Hide());
    EXPECT_FALSE(popup->GetNode().ActiveSelf());
    EXPECT_TRUE(popup->IsBlocking()) << "the blocker stays on while the view is off";
}

} // namespace
