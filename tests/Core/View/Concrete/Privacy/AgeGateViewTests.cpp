/*
 * Drives a generated age gate popup through its setters and presses, and checks both what it shows
 * and what it reports to a listener. The fixture walks the whole path to a shown view, from assets
 * and texts through a canvas factory and a view generator, so each test starts with the popup
 * already open. A test then sets a state, fills it in, lets frames run with Step where it needs
 * them, and reads the result back from the view.
 */
#include "Core/View/Concrete/CanvasFactory.h"
#include "Core/View/Concrete/Privacy/AgeGateView.h"
#include "Core/View/Concrete/Privacy/PrivacyViews.h"
#include "Core/View/Concrete/ViewGenerator.h"
#include "Platform/Host/Services.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Quick/QuickTest.h"
#include "Platform/Quick/Views.h"
#include "Platform/Scene/Canvas.h"
#include "Platform/Scene/Node.h"
#include "Platform/Scene/Scene.h"
#include "Runtime/Handle.h"

using namespace Quadrel::Core;
using namespace Platform;

namespace {

// Approvals are kept in call order, so a missing, repeated or early one shows up as a different
// vector.
class RecordingAgeGateListener final : public IAgeGateListener
{
public:
    void OnApprovePressed(int index) override { Approved.push_back(index); }
    void ChangeState(AgeGateState next) override { Changes.push_back(next); }
    void OnPrivacyButtonPressed() override {}
    void OnTermsOfServicePressed() override {}
    void OnDeleteButtonClicked() override {}
    void OnCustomerServicePressed() override {}

    std::vector<int> Approved;
    std::vector<AgeGateState> Changes;
};

/// The age gate with its packaged looks and texts, on the offscreen window.
class AgeGateViewTest : public QuickTest
{
protected:
    AgeGateViewTest()
    {
        QmlEngine::SetAssets(QUADREL_ASSETS_DIR);
        Provide<Localization>(std::make_shared<Localization>(std::filesystem::path(QUADREL_ASSETS_DIR) / "Texts"));
        _top->Add<Canvas>(Sorting{SortingLayer::TopUI, 0});
        _factory = &_scene->Add<CanvasFactory>(*_top);
        _generator = New<ViewGenerator>(*_factory, PrivacyViews(), std::vector<ThemeViewRefPair>{}, *_layout);
        const ViewData data =
            Await(_generator->GetView(ViewName::AgeGatePopup, LayerName::TopUI, 0, ViewType::Of<IAgeGateView>()));
        _view = As<AgeGateView>(data.View.Lock());
        _view->SetListener(Handle<IAgeGateListener>(_listener));
        Await(_view->Show());
        Step();
    }

    // The nodes are declared first and so destroyed last, after the generator that refers to them
    // and the view it made.
    std::shared_ptr<Node> _scene = Node::Create("Scene");
    std::shared_ptr<Node> _top = Node::Create("Top");
    std::shared_ptr<Node> _layout = Node::Create("GameLayout");
    CanvasFactory* _factory = nullptr;
    std::shared_ptr<ViewGenerator> _generator;
    std::shared_ptr<AgeGateView> _view;
    std::shared_ptr<RecordingAgeGateListener> _listener = New<RecordingAgeGateListener>();
};

TEST_F(AgeGateViewTest, OnlyTheRangesThatExistAreOfferedAndApproveWaitsForAChoice)
{
    _view->SetAgeGateState(AgeGateState::ApproveRequired);
    _view->SetAgeRanges({{.Min = 0, .Max = 12, .RangeText = "0-12"}, {.Min = 13, .Max = 17, .RangeText = "13-17"}});
    Step();
    EXPECT_EQ(_view->ShownRangeCount(), 2);
    EXPECT_FALSE(_view->IsApproveEnabled());
    // Pressed with nothing chosen yet: the list checked below holds a single 1, so this press must
    // report nothing.
    _view->PressApprove();
    // With two ranges the valid indices are 0 and 1, so 3 names a button that has no range.
    _view->PressRange(3);
    EXPECT_FALSE(_view->IsApproveEnabled()) << "a button without a range is not a choice";
    _view->PressRange(1);
    _view->PressApprove();
    // The listener gets the index of the range, here 1 for 13-17, and not an age.
    EXPECT_EQ(_listener->Approved, std::vector<int>{1});

    _view->SetAgeRanges({});
    EXPECT_EQ(_view->ShownRangeCount(), 0);
}

TEST_F(AgeGateViewTest, TheWaitCountsInTotalHoursAndItsEndOffersTheRangesAgain)
{
    _view->SetAgeGateState(AgeGateState::NotApprovedAndWaiting);
    _view->SetPlayerId("42");
    // 90,000 seconds are a day and an hour, and the hours have to run on to 25 instead of wrapping
    // to 01.
    _view->SetTimer(25 * 3600);
    Step();
    EXPECT_TRUE(_view->IsWaitingShown());
    EXPECT_NE(_view->CountdownText().find("25:00:00"), std::string::npos) << _view->CountdownText();
    // 3661 is 3600 + 60 + 1, which puts a one in each field and checks the padding as well.
    _view->SetTimer(3661);
    EXPECT_NE(_view->CountdownText().find("01:01:01"), std::string::npos) << _view->CountdownText();
    EXPECT_FALSE(_view->IsUpdateEnabled());
    // A negative time counts as the end of the wait and turns the update button on.
    _view->SetTimer(-1);
    EXPECT_TRUE(_view->IsUpdateEnabled());
}

} // namespace
