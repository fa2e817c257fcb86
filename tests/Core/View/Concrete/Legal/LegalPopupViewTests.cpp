/*
 * Loads the legal popup through the generated view fixture, shows it, and checks how its message
 * template is filled with links.
 */
#include "Core/View/Concrete/Legal/LegalPopupView.h"
#include "Core/View/Concrete/PackagedViewTest.h"
#include "Core/View/Concrete/Startup/GameViews.h"

using namespace Quadrel::Core;
using namespace Platform;

namespace {

/// The terms popup with its packaged looks and texts, on the offscreen window.
class LegalPopupViewTest : public GeneratedViewTest
{
protected:
    LegalPopupViewTest() : GeneratedViewTest(GameViews(), SortingLayer::UI)
    {
        _view = LoadView<LegalPopupView, ILegalPopupView>(ViewName::LegalView, LayerName::TopUI);
        Await(_view->Show());
        Step();
    }

    std::shared_ptr<LegalPopupView> _view;
};

TEST_F(LegalPopupViewTest, TheLinksFillTheMessageWithThePrivacyPolicyFirstAndTheTermsSecond)
{
    // The placeholders are numbered in the opposite order to the arguments of SetTosAndPpLinks:
    // {0} takes the second argument, the privacy policy, and {1} the first, the terms. The
    // template is set before the links arrive.
    _view->SetMessage("Title", "first {0} then {1}");
    _view->SetTosAndPpLinks("https://example.test/tos", "https://example.test/pp");
    Step();
    EXPECT_EQ(_view->Message(), "first https://example.test/pp then https://example.test/tos");
}

} // namespace
