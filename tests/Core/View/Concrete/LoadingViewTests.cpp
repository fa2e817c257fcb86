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

TEST_F(FrameworkViewsTest, HidingAViewThatIsAlreadyHiddenRunsNoFade)
{
    const auto loading = Load<LoadingView>(ViewName::LoadingView, LayerName::Overlay);
    Await(loading->Show());
    Await(loading->Hide());
    ASSERT_FALSE(loading->IsActive());
    RunAsHost(TimeSpan::FromSeconds(1));
    // Hidden again, as a screen that closes its overlay whether or not it shows does: nothing is there to fade.
    const Task<> hidden = loading->Hide();
    EXPECT_TRUE(hidden.IsSucceeded());
    EXPECT_EQ(RunAsHost(TimeSpan::FromSeconds(1)), 0);
    EXPECT_FALSE(loading->IsActive());

    // Shown and hidden at once, before its fade in has shown anything: it ends hidden, without a fade.
    const Task<> shown = loading->Show();
    const Task<> closed = loading->Hide();
    EXPECT_TRUE(closed.IsSucceeded());
    EXPECT_TRUE(shown.IsCanceled());
    EXPECT_FALSE(loading->IsActive());
}

} // namespace
