#include "Platform/Quick/QuickTest.h"
#include "Platform/Quick/StandInAd.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"

using namespace Platform;

namespace {

using StandInAdTest = QuickTest;

TEST_F(StandInAdTest, CountsDownOverEverythingThenClosesOnceAsWatched)
{
    // Keeps each call's value, so both the number of calls and the answer can be checked.
    std::vector<bool> closes;
    const auto ad = Await(StandInAd::Show(true, [&](bool watched) { closes.push_back(watched); }));
    ASSERT_TRUE(ad);
    Step();
    QQuickItem* close = ad->CloseButton();
    ASSERT_TRUE(close);
    EXPECT_EQ(ad->SecondsLeft(), 5);
    EXPECT_FALSE(close->isVisible()) << "no way out while it counts down";

    // A press anywhere, the corner of the close button included, reaches nothing beneath and ends nothing.
    Scene& scene = Scene::Current();
    // Item positions count y downwards and HitTest() upwards, hence the subtraction from the
    // screen's height below.
    for (const QPointF at : {QPointF(20, 20), QPointF(667, 375), close->mapToScene({close->width() / 2, 0})}) {
        Node* hit =
            scene.HitTest({static_cast<float>(at.x()), scene.MainCamera().ScreenSize().Y - static_cast<float>(at.y())});
        ASSERT_TRUE(hit);
        EXPECT_TRUE(hit->IsChildOf(ad->GetNode().Root()) || hit == &ad->GetNode().Root());
    }
    Click(*close);
    AdvanceSeconds(2);
    // Clicks at 5 and at 3 seconds left must both do nothing.
    Click(*close);
    EXPECT_TRUE(closes.empty());
    EXPECT_EQ(ad->SecondsLeft(), 3);

    AdvanceSeconds(3);
    EXPECT_EQ(ad->SecondsLeft(), 0);
    EXPECT_TRUE(close->isVisible());
    // Taken before the click, so the root can still be asked about once it is destroyed.
    const auto layer = Runtime::Self(&ad->GetNode().Root());
    Click(*close);
    // Clicked again before a Step(), while the layer may still be there.
    Click(*close);
    EXPECT_EQ(closes, std::vector<bool>{true}) << "closed once, and watched";
    Step();
    EXPECT_TRUE(layer->IsDestroyed()) << "the ad has left the screen";
}

TEST_F(StandInAdTest, TheOfferWallCanBeClosedAtOnceAndThenLeavesTheScreen)
{
    int closes = 0;
    const auto wall = Await(StandInAd::ShowOfferWall([&](bool) { ++closes; }));
    ASSERT_TRUE(wall);
    Step();
    QQuickItem* close = wall->CloseButton();
    ASSERT_TRUE(close);
    EXPECT_TRUE(close->isVisible()) << "a wall has no countdown";
    const auto layer = Runtime::Self(&wall->GetNode().Root());
    Click(*close);
    Click(*close);
    EXPECT_EQ(closes, 1);
    Step();
    EXPECT_TRUE(layer->IsDestroyed());
}

} // namespace
