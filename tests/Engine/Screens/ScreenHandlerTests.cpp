/*
 * Changes the main camera's screen size and checks what ScreenHandler derives from it and whom it
 * tells. The fixture holds the shared handler, and its Screen helper sets a size and runs a frame
 * so that the handler can take it in. Recording listens for changes, while the positioner tests
 * read the anchors and pivots that result.
 */
#include "Engine/Screens/FortuneWheelButtonPositioner.h"
#include "Engine/Screens/ISafeAreaListener.h"
#include "Engine/Screens/IScreenSizeListener.h"
#include "Engine/Screens/ScreenHandler.h"
#include "Engine/Screens/UiSafeAreaPositioner.h"
#include "Platform/Scene/Camera.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Rect.h"
#include "Platform/Scene/SceneTest.h"
#include "Platform/Scene/Vector2.h"

using namespace Quadrel::Engine;
using namespace Platform;

namespace {

class Recording final : public Component, public ISafeAreaListener, public IScreenSizeListener
{
public:
    void OnSafeAreaChanged(Rect area) override { Areas.push_back(area); }
    void OnScreenSizeChanged(Vector2 size) override { Sizes.push_back(size); }
    void OnUnsubscribed() override { Unsubscribed = true; }

    std::vector<Rect> Areas;
    std::vector<Vector2> Sizes;
    bool Unsubscribed = false;
};

class ScreenHandlerTest : public SceneTest
{
protected:
    void Screen(float width, float height)
    {
        World().MainCamera().SetScreen({width, height});
        Step();
    }

    ScreenHandler& _handler = ScreenHandler::Instance();
};

TEST_F(ScreenHandlerTest, TheEffectiveSafeAreaKeepsItsAspectWithinBounds)
{
    struct Case
    {
        Vector2 Screen;
        Rect Safe;
    };
    // The first screen is wider than 2:1, so its width is cut to 2 * 1080 = 2160 and the spare 240
    // is split into 120 a side. The second, at 4:3, is within bounds and stays whole. The third is
    // too narrow at 1.25, so its height becomes 1000 / 1.33 = 751.88 with 24.06 above and below.
    for (const Case& c : {Case{{2400, 1080}, {120, 0, 2160, 1080}}, Case{{1024, 768}, {0, 0, 1024, 768}},
                          Case{{1000, 800}, {0, 24.06f, 1000, 751.88f}}}) {
        Screen(c.Screen.X, c.Screen.Y);
        const Rect safe = _handler.SafeArea();
        EXPECT_NEAR(safe.X, c.Safe.X, 0.01) << c.Screen.X;
        EXPECT_NEAR(safe.Y, c.Safe.Y, 0.01) << c.Screen.X;
        EXPECT_NEAR(safe.Width, c.Safe.Width, 0.01) << c.Screen.X;
        EXPECT_NEAR(safe.Height, c.Safe.Height, 0.01) << c.Screen.X;
    }
    Screen(2400, 1080);
    EXPECT_EQ(_handler.CurrentAspectRatio(), 2);
    EXPECT_NEAR(_handler.SafeScreenSize().X, 13.34, 0.01) << "the safe area spans the fixed world width";
    EXPECT_NEAR(_handler.GetSafeAreaRightGap(), 120, 0.01);
}

TEST_F(ScreenHandlerTest, AListenerHearsTheCurrentValueOnceAndEveryChangeUntilTheHandlerGoes)
{
    const auto node = Node::Create("listener");
    auto& listener = node->Add<Recording>();
    _handler.RegisterForSafeArea(listener);
    // Registering a second time must not add the listener again or repeat the current value.
    _handler.RegisterForSafeArea(listener);
    EXPECT_EQ(listener.Areas.size(), 1u);
    Screen(1600, 900);
    Screen(1600, 900);
    // One entry comes from registering and one from the change to 1600 by 900; setting the same
    // size again adds none.
    EXPECT_EQ(listener.Areas.size(), 2u);
    EXPECT_EQ(&ScreenHandler::Instance(), &_handler);

    _handler.GetNode().Destroy();
    Step();
    EXPECT_TRUE(listener.Unsubscribed);
    // Existing can answer with null, which makes it the way to see that the handler is gone;
    // Instance returns a reference and has no such answer.
    EXPECT_EQ(ScreenHandler::Existing(), nullptr);
}

TEST_F(ScreenHandlerTest, SafeAreaAnchorsSnapToTheEffectiveSafeArea)
{
    Screen(2400, 1080);
    const auto canvas = Node::Create("canvas");
    canvas->Add<Canvas>();
    const auto panel = Node::Create("panel", canvas.get());
    panel->MakeRect();
    panel->SetAnchors({0, 0}, {1, 1});
    panel->Add<UiSafeAreaPositioner>();
    // The inset of 120 on a width of 2400 is 0.05, so the anchors move in from 0 and 1 by that
    // much.
    EXPECT_NEAR(panel->Layout().AnchorMin.X, 0.05f, 1e-5);
    EXPECT_NEAR(panel->Layout().AnchorMax.X, 0.95f, 1e-5);

    const auto left = Node::Create("left", canvas.get());
    left->MakeRect();
    left->SetAnchors({0, 0}, {1, 1});
    auto& extend = left->Add<UiSafeAreaPositioner>();
    // The component is off while its fields change and takes them up together when enabled again.
    extend.SetEnabled(false);
    extend.HorizontalSide = HorizontalConstraint::Left;
    extend.VerticalConstraintType = Constraint::Extend;
    extend.SetEnabled(true);
    EXPECT_NEAR(left->Layout().AnchorMin.X, 0.1f, 1e-5) << "twice the left inset";
    // Extending is not kept for the vertical axis: enabling turns it back to Snap.
    EXPECT_EQ(extend.VerticalConstraintType, Constraint::Snap);
}

TEST_F(ScreenHandlerTest, TheWheelButtonsPivotAlongTheAspectCurve)
{
    // The pivot falls as the screen widens, by about 0.02 from 4:3 to 16:9 and then by 0.124 up to
    // 2:1. The float literals matter, because 16 / 9 and 4 / 3 in integers would both be 1.
    EXPECT_NEAR(FortuneWheelButtonPositioner::PivotFor(16.f / 9), 0.380, 0.002);
    EXPECT_NEAR(FortuneWheelButtonPositioner::PivotFor(2), 0.256, 0.002);
    EXPECT_NEAR(FortuneWheelButtonPositioner::PivotFor(4.f / 3), 0.40, 0.002);
    EXPECT_NEAR(FortuneWheelButtonPositioner::PivotFor(3), 0.07, 0.002);
}

} // namespace
