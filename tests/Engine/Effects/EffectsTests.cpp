/*
 * Runs the image, particle, light and badge effects on one panel and steps time by hand to see
 * what they show. Each test adds its component to the view and reads the result from the component
 * or from the properties of the QML items. Several cases feed input that could upset a calculation
 * or a loop: equal sizes, no sprites, zero frames per second or one long frame.
 */
#include "Engine/Effects/AnimatedImage.h"
#include "Engine/Effects/BadgeView.h"
#include "Engine/Effects/ImageSequenceAnimator.h"
#include "Engine/Effects/LightDecorator.h"
#include "Engine/Effects/SimpleImageIterator.h"
#include "Engine/Effects/UiParticle.h"
#include "Engine/Effects/UiParticles.h"
#include "Engine/WidgetTest.h"

#include <QQmlComponent>

#include <cmath>

using namespace Quadrel::Engine;
using namespace Platform;

namespace {

class EffectsTest : public WidgetTest
{
protected:
    EffectsTest()
    {
        LoadPanel(R"(
Item {
    property Item picture: image
    property Item area: sky
    property Item badge: dot
    property Item badgeLabel: count
    property Item light0: l0
    property Item light1: l1
    property Item light2: l2
    property Item light3: l3
    property Component spark: Rectangle { width: 12; height: 12; radius: 6; color: "gold" }
    width: 800; height: 400
    Image { id: image; source: "" }
    Item { id: sky; width: 400; height: 300 }
    Rectangle { id: dot; width: 40; height: 40; radius: 20; color: "red"; Label { id: count } }
    Row { Rectangle { id: l0; width: 10; height: 10 } Rectangle { id: l1; width: 10; height: 10 }
          Rectangle { id: l2; width: 10; height: 10 } Rectangle { id: l3; width: 10; height: 10 } }
})");
    }

    // Wraps the component in a shared pointer whose deleter does nothing, as a real one would
    // delete it a second time. The pointer keeps nothing alive, so it must not be used after the
    // view is gone.
    std::shared_ptr<QQmlComponent> Spark() const
    {
        auto* component = qvariant_cast<QQmlComponent*>(_view->Get<Visual>()->Item()->property("spark"));
        return std::shared_ptr<QQmlComponent>(component, [](QQmlComponent*) {}); // the view owns it
    }

    QString Source() { return Item("picture").property("source").toString(); }
};

TEST_F(EffectsTest, ParticlesOfOneSizeMoveAtTheSlowestSpeedAndStillOnesAreNotPrewarmed)
{
    auto& particles = _view->Add<UiParticles>(Item("area"), std::vector{Spark()});
    EXPECT_EQ(particles.Particles().size(), 100u);
    for (const UiParticle& particle : particles.Particles()) {
        // Finding a speed between two equal sizes can divide zero by zero, and the resulting NaN
        // would spread into the positions.
        EXPECT_FALSE(std::isnan(particle.Position().X) || std::isnan(particle.Position().Y));
        EXPECT_EQ(particle.Velocity, (Vector2{1, 1}));
    }
    particles.MinMaxSize = {0.5f, 1.5f};
    particles.MinLinearVelocity = {0, 10};
    particles.MaxLinearVelocity = {0, 30};
    // Size selects the speed: the smallest particle, 0.5, gets the minimum of 10 and the largest,
    // 1.5, the maximum of 30.
    EXPECT_EQ(particles.GetVelocity(0.5f), (Vector2{0, 10}));
    EXPECT_EQ(particles.GetVelocity(1.5f), (Vector2{0, 30}));

    // This particle shares an item with the first one but is given no velocity, so its update must
    // report false and leave a usable position.
    UiParticle still(*particles.Particles().front().Item());
    EXPECT_FALSE(still.UpdateState(3));
    EXPECT_FALSE(std::isnan(still.Position().X));
    Step(10);
}

TEST_F(EffectsTest, SequencesWithoutSpritesOrWithoutTimeDoNotAnimate)
{
    auto& iterator = _view->Add<SimpleImageIterator>(Item("picture"));
    EXPECT_FALSE(iterator.IsIterating());
    auto& sequence = _view->Add<ImageSequenceAnimator>(Item("picture"));
    sequence.Sprites = {"a.png", "b.png"};
    sequence.Fps = 0;
    Step(); // would never leave its loop
    EXPECT_EQ(sequence.Index(), 0u);
    auto& animated = _view->Add<AnimatedImage>(Item("picture"));
    animated.Init({}, 0.1);
    Step(3);
    EXPECT_FALSE(animated.IsAnimating());
    EXPECT_EQ(Source(), "");
}

TEST_F(EffectsTest, ALongFrameSkipsSpritesAndCarriesTheRestOver)
{
    auto& sequence = _view->Add<ImageSequenceAnimator>(Item("picture"));
    sequence.Sprites = {"a.png", "b.png", "c.png", "d.png"};
    Advance(TimeSpan::FromMilliseconds(40));
    // At 60 sprites a second one lasts 16.7 ms, so 40 ms covers two whole sprites and leaves about
    // 6.7 ms for the next frame.
    EXPECT_EQ(sequence.Index(), 2u);
    EXPECT_NEAR(sequence.CarriedTime(), 0.040 - 2.0 / 60, 1e-4);
}

TEST_F(EffectsTest, AnimatedImageWaitsForItsSpritesThenLoops)
{
    auto& animated = _view->Add<AnimatedImage>(Item("picture"));
    Step();
    EXPECT_EQ(Source(), "");
    animated.Init({"a.png", "b.png"}, 0.1);
    animated.StartAnimating();
    // The first sprite shows as soon as the animation starts, before a frame has passed. Only the
    // ending is compared, since an image source may be resolved to a longer URL.
    EXPECT_TRUE(Source().endsWith("a.png"));
    AdvanceSeconds(0.11);
    EXPECT_TRUE(Source().endsWith("b.png"));
    // About 0.21 s have now passed, two intervals of 0.1 s, so the pair of sprites has wrapped
    // round to the first.
    AdvanceSeconds(0.1);
    EXPECT_TRUE(Source().endsWith("a.png"));
}

TEST_F(EffectsTest, LightsTakeTurnsAndTheBadgeHidesBelowOne)
{
    _view->Add<LightDecorator>(
        std::vector<QPointer<QQuickItem>>{&Item("light0"), &Item("light1"), &Item("light2"), &Item("light3")});
    const auto lit = [&] {
        std::vector<double> opacity;
        for (const char* light : {"light0", "light1", "light2", "light3"})
            opacity.push_back(Item(light).opacity());
        return opacity;
    };
    EXPECT_EQ(lit(), (std::vector<double>{1, 0, 1, 0}));
    AdvanceSeconds(1.01);
    // Just over one second swaps the two groups: lights 0 and 2 go out as 1 and 3 come on.
    EXPECT_EQ(lit(), (std::vector<double>{0, 1, 0, 1}));

    auto& badge = _view->Add<BadgeView>(Item("badge"), &Item("badgeLabel"));
    badge.UpdateBadge(0);
    EXPECT_FALSE(Item("badge").isVisible());
    // A positive count has to show the badge again after zero hid it, as well as write the label.
    badge.UpdateBadge(12);
    EXPECT_TRUE(Item("badge").isVisible());
    EXPECT_EQ(Item("badgeLabel").property("text").toString(), "12");
}

} // namespace
