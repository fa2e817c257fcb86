/*
 * Checks the sizes a fitter gives a child of a 1000 by 400 parent, and that it is switched off on
 * a canvas.
 */
#include "Engine/UI/LayoutFittersTest.h"
#include "Engine/UI/OptimizedAspectFitter.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Vector2.h"

using namespace Quadrel::Engine;
using namespace Platform;

namespace {

TEST_F(LayoutFittersTest, TheFitterCoversItsParentWithinTheWidthRange)
{
    const auto child = Node::Create("fitted", _parent.get());
    child->MakeRect();
    auto& fitter = child->Add<OptimizedAspectFitter>();
    fitter.SetAspectRatio(2);
    EXPECT_EQ(child->Size(), (Vector2{800, 400}));
    fitter.SetSmallerIsBetter(false);
    // At ratio 2 the larger choice takes the parent's full width and is 100 taller than the
    // parent.
    EXPECT_EQ(child->Size(), (Vector2{1000, 500}));
    fitter.SetWidthRange({600, 1});
    // The height follows the width: 600 / 2 = 300.
    EXPECT_EQ(child->Size(), (Vector2{600, 300}));
    EXPECT_EQ(child->Layout().AnchoredPosition, (Vector2{0, 0}));

    const auto canvas = Node::Create("canvas", _parent.get());
    canvas->Add<Canvas>();
    auto& onCanvas = canvas->Add<OptimizedAspectFitter>();
    Step();
    EXPECT_FALSE(onCanvas.Enabled());
}

} // namespace
