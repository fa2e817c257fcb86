#include "Core/View/Concrete/FrameworkViewsTest.h"

using namespace Quadrel::Core;
using namespace Platform;

namespace {

TEST_F(FrameworkViewsTest, TheLoadingOverlayStaysAboveItsCanvasAndIsNeverReleased)
{
    const auto loading = Load<LoadingView>(ViewName::LoadingView, LayerName::Overlay);
    Await(loading->Show());
    EXPECT_TRUE(loading->IsActive());
    Step();
    Save("loading");
    loading->Dispose();
    Step();
    EXPECT_FALSE(loading->IsDestroyed());
    Await(loading->Hide());
    EXPECT_FALSE(loading->IsActive());
}

} // namespace
