/*
 * Puts a sprite of 136 by 184 pixels under a sizer for one frame and compares the size it comes
 * out with: stretched modes cover the screen, the simple mode leaves the sprite alone.
 */
#include "Engine/Screens/ScreenHandler.h"
#include "Engine/Screens/SpriteSizer.h"
#include "Platform/Quick/QuickTest.h"
#include "Platform/Quick/Visual.h"

using namespace Quadrel::Engine;
using namespace Platform;

namespace {

class SpriteSizerTest : public QuickTest
{
protected:
    Vector2 Fit(SpriteDrawMode mode, Vector2 screen)
    {
        const auto node = Node::Create("backdrop");
        auto& sprite = node->Add<Visual>(new QQuickItem);
        sprite.PixelSize = {136, 184};
        node->Add<SpriteSizer>(mode);
        World().MainCamera().SetScreen(screen);
        Step();
        return sprite.PixelSize;
    }
};

TEST_F(SpriteSizerTest, AStretchedSpriteCoversTheScreenAndASimpleOneKeepsItsSize)
{
    // 2400 x 1080: the safe area is 2160 pixels wide for the 13.34 world units of the reference width.
    const float unitsWide = 2400 / (2160 / 13.34f);
    const Vector2 sliced = Fit(SpriteDrawMode::Sliced, {2400, 1080});
    // One unit is 2160 / 13.34, about 161.9 screen pixels, so 2400 by 1080 is about 14.82 by 6.67
    // units, then turned into sprite pixels.
    EXPECT_NEAR(sliced.X, unitsWide * Visual::PixelsPerUnit, 0.5);
    EXPECT_NEAR(sliced.Y, 1080 / (2160 / 13.34f) * Visual::PixelsPerUnit, 0.5);
    EXPECT_NEAR(Fit(SpriteDrawMode::Tiled, {1334, 750}).X, 1334, 0.5);
    EXPECT_EQ(Fit(SpriteDrawMode::Simple, {1334, 750}), (Vector2{136, 184}));
}

} // namespace
