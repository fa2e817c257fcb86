/*
 * Shows the popup once and fills it twice in a row, checking after each fill which of its parts
 * are visible. The fixture loads the view, and the test builds each content model, passes it to
 * the view and then moves time on by hand.
 */
#include "Core/Model/Vedozo/VedozoPopupModel.h"
#include "Core/View/Concrete/PackagedViewTest.h"
#include "Core/View/Concrete/Vedozo/VedozoPopupView.h"
#include "Core/View/Concrete/Vedozo/VedozoViews.h"
#include "Engine/Buttons/UiButton.h"

using namespace Quadrel::Core;
using namespace Platform;

namespace {

/// The race popup opened on its own and filled twice, as a developer looks at it: one content without a close
/// button, then two contents with one.
class VedozoPopupViewTest : public GeneratedViewTest
{
protected:
    VedozoPopupViewTest() : GeneratedViewTest(VedozoViews(), SortingLayer::TopUI)
    {
        _view = LoadView<VedozoPopupView, IVedozoPopupView>(ViewName::VedozoPopupView, LayerName::TopUI);
    }

    static VedozoPopupModel::Content Sample(int image)
    {
        // Samples differ only in their image index, and the click handler is an empty callable
        // rather than a null one.
        return {.ButtonTitle = "bla bla falan filan", .Description = "Cok 100", .ImageId = image, .OnClick = [] {}};
    }
    bool Shown(const char* field) const
    {
        // An unknown field gives a null item and counts as not shown. A hidden ancestor also makes
        // isVisible() false.
        const auto* item = _view->Root()->property(field).value<QQuickItem*>();
        return item && item->isVisible();
    }

    std::shared_ptr<VedozoPopupView> _view;
};

TEST_F(VedozoPopupViewTest, OneContentAndThenTwoWithTheCloseButtonOnceThePanelHasGrown)
{
    // The view was loaded in the constructor, where a fatal assertion cannot be used, so it is
    // checked here before the first use.
    ASSERT_NE(_view, nullptr);
    Await(_view->Show());
    Step();
    _view->Fill(*VedozoPopupModel::Builder().SetFirstContent(Sample(0)).SetIsCloseButtonActive(false).Build());
    AdvanceSeconds(3);
    EXPECT_TRUE(Shown("firstContent"));
    EXPECT_FALSE(Shown("secondContent"));
    EXPECT_FALSE(Shown("closeButton"));

    _view->Fill(*VedozoPopupModel::Builder()
                     .SetFirstContent(Sample(3))
                     .SetSecondContent(Sample(4))
                     .SetIsCloseButtonActive(true)
                     .Build());
    EXPECT_FALSE(Shown("closeButton")) << "the close button waits for the panel";
    // The extra tenth of a second puts the checks past the end of the pop-in rather than on it.
    AdvanceSeconds(VedozoPopupView::PopIn.TotalSeconds() + 0.1);
    EXPECT_TRUE(Shown("secondContent"));
    EXPECT_TRUE(Shown("closeButton"));
    AdvanceSeconds(3);
    Save("vedozo-popup-two-contents");
}

} // namespace
