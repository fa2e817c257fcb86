/*
 * Exercises small interface helpers without a real screen: easing curves, scroll focusing, a
 * shared font size and a character fade. Time is simulated by stepping the objects in loops, which
 * carry an upper limit so that a helper that never finishes fails the test instead of hanging it.
 */
#include "Core/Utils/Interface/CharacterFade.h"
#include "Core/Utils/Interface/EaseUtil.h"
#include "Core/Utils/Interface/ISizedText.h"
#include "Core/Utils/Interface/ScrollFocus.h"
#include "Core/Utils/Interface/TextSizeSynchronizer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Quadrel::Core;

namespace {

TEST(EaseUtilTest, EveryCurveRunsFromZeroToOne)
{
    for (const auto curve :
         {EaseUtil::EaseInQuad, EaseUtil::EaseOutQuad, EaseUtil::EaseInOutQuad, EaseUtil::EaseInCubic,
          EaseUtil::EaseOutCubic, EaseUtil::EaseInOutCubic, EaseUtil::EaseInQuart, EaseUtil::EaseOutQuart,
          EaseUtil::EaseInOutQuart, EaseUtil::EaseInQuint, EaseUtil::EaseOutQuint, EaseUtil::EaseInOutQuint}) {
        EXPECT_FLOAT_EQ(curve(0), 0);
        EXPECT_FLOAT_EQ(curve(1), 1);
    }
    EXPECT_FLOAT_EQ(EaseUtil::EaseInOutQuart(0.5F), 0.5F);
    EXPECT_FLOAT_EQ(EaseUtil::EaseInOutQuint(0.5F), 0.5F);
    // In the first half of the curve the value is 4 * 0.25 * 0.25 * 0.25 = 0.0625.
    EXPECT_FLOAT_EQ(EaseUtil::EaseInOutCubic(0.25F), 0.0625F);
}

TEST(ScrollFocusTest, CentresThePointAsFarAsTheContentAllows)
{
    // The content is 800 wider than the viewport, so x = 500 less half the viewport gives 400 /
    // 800 = 0.5, while 0 and 1000 are held at the ends. It is shorter than the viewport, so y
    // keeps its 0.7.
    ScrollGeometry list{.NormalizedPosition = {0.3F, 0.7F}, .ContentSize = {1000, 200}, .ViewportSize = {200, 400}};
    EXPECT_EQ(CalculateFocusedScrollPosition(list, {0, 50}), (Vector2{0, 0.7F}));
    EXPECT_EQ(CalculateFocusedScrollPosition(list, {1000, 50}), (Vector2{1, 0.7F}));
    EXPECT_EQ(CalculateFocusedScrollPosition(list, {500, 50}).X, 0.5F);
    list.Horizontal = false;
    EXPECT_EQ(CalculateFocusedScrollPosition(list, {1000, 50}), (Vector2{0.3F, 0.7F}));
}

TEST(ScrollFocusTest, TheSmoothMoveTakesOneOverSpeedSeconds)
{
    ScrollLerp move({0, 0}, {1, 0.5F}, 2);
    float elapsed = 0;
    while (!move.IsDone() && elapsed < 5) {
        move.Advance(0.02F);
        elapsed += 0.02F;
    }
    // 1 / 2 = 0.5 seconds, with room for one extra 0.02 step caused by float rounding.
    EXPECT_NEAR(elapsed, 0.5F, 0.021F);
    EXPECT_EQ(move.Current(), (Vector2{1, 0.5F}));
}

class FakeText final : public ISizedText
{
public:
    FakeText(float fit, bool active) : _fit(fit), _active(active) {}
    bool IsActiveInHierarchy() const override { return _active; }
    void FitAutomatically() override { Size = _fit; }
    float FontSize() const override { return Size; }
    void SetFixedSize(float size) override { Size = size; }
    float Size = 0;

private:
    float _fit;
    bool _active;
};

TEST(TextSizeSynchronizerTest, ActiveTextsChooseTheSmallestSizeForAll)
{
    // The inactive text would fit at 10, but it has no vote and still receives the 24.
    FakeText a(30, true), b(24, true), c(28, true), hidden(10, false);
    TextSizeSynchronizer sync({&a, &b, &c, &hidden});
    sync.Fit();
    sync.Apply();
    for (const auto* text : {&a, &b, &c, &hidden})
        EXPECT_EQ(text->Size, 24);
}

TEST(CharacterFadeTest, EndsWhenEveryVisibleCharacterIsOpaque)
{
    int loops = -1;
    // "ab " : the trailing blank never turns opaque and must not keep the fade going.
    CharacterFade fade({true, true, false}, 10, 20, loops);
    int steps = 0;
    while (!fade.IsDone() && steps < 1000) {
        fade.Step();
        ++steps;
    }
    EXPECT_TRUE(fade.IsDone());
    EXPECT_EQ(steps, 12);
    EXPECT_THAT(fade.Alphas(), testing::ElementsAre(255, 255, 0));
    // The counter is taken by reference and has gone down by one by the end of the fade.
    EXPECT_EQ(loops, -2);
    EXPECT_FLOAT_EQ(fade.StepDelaySeconds(), 0.05F);

    for (const auto& text : {std::vector<bool>{}, std::vector<bool>{false, false}}) {
        int more = -1;
        EXPECT_TRUE(CharacterFade(text, 10, 20, more).IsDone());
    }
    int slow = 0;
    CharacterFade spread({true}, 0, 25, slow);
    // A third argument of 20 gave a delay of 0.05, yet 25 gives zero or less, so the delay is not
    // its reciprocal.
    EXPECT_LE(spread.StepDelaySeconds(), 0);
    spread.Step();
    EXPECT_EQ(spread.Alphas()[0], 1);
}

} // namespace
