#include "Core/Fakes/ShellTest.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using testing::ElementsAre;
using State = ITransitionController::State;

namespace {

class OverlayTest : public LoopTest
{
protected:
    std::shared_ptr<FakeViewGenerator> _views = New<FakeViewGenerator>();
    std::shared_ptr<LoadingController> _loading;
    std::shared_ptr<TransitionController> _curtain;
    std::vector<std::string> _log;

    OverlayTest()
    {
        _views->Makers[ViewName::LoadingView] = [] { return New<FakeLoadingView>(); };
        _views->Makers[ViewName::TransitionView] = [] { return New<FakeTransitionView>(); };
        _loading = New<LoadingController>(_views);
        _curtain = New<TransitionController>(_views);
        _curtain->OnTransitionAnimationCompleted().Add([this] { _log.push_back("completed"); });
    }

    std::function<void()> Note(std::string text)
    {
        return [this, text] { _log.push_back(text); };
    }
    std::shared_ptr<FakeTransitionView> Curtain() const
    {
        return _views->Last<FakeTransitionView>(ViewName::TransitionView);
    }
};

TEST_F(OverlayTest, TheOverlayArrivesInTheLastStateAskedFor)
{
    _loading->Show();
    Step();
    EXPECT_TRUE(_loading->IsActive());

    RestartLoop();
    _views = New<FakeViewGenerator>();
    _views->Makers[ViewName::LoadingView] = [] { return New<FakeLoadingView>(); };
    _loading = New<LoadingController>(_views);
    _loading->Show();
    _loading->Hide();
    Step();
    EXPECT_FALSE(_loading->IsActive());
}

TEST_F(OverlayTest, ATimeOutHidesTheOverlayAndRunsItsActionUnlessSomethingCameFirst)
{
    Step();
    int dismissed = 0;
    _loading->ShowWithTimeout(TimeSpan::FromSeconds(0), [&] { ++dismissed; });
    AdvanceSeconds(10);
    EXPECT_TRUE(_loading->IsActive());

    _loading->ShowWithTimeout(TimeSpan::FromSeconds(5), [&] { ++dismissed; });
    AdvanceSeconds(2);
    _loading->Hide();
    AdvanceSeconds(5);
    _loading->ShowWithTimeout(TimeSpan::FromSeconds(5), [&] { ++dismissed; });
    AdvanceSeconds(2);
    _loading->Show();
    AdvanceSeconds(5);
    EXPECT_EQ(dismissed, 0);
    EXPECT_TRUE(_loading->IsActive());

    _loading->ShowWithTimeout(TimeSpan::FromSeconds(5), [&] { ++dismissed; });
    AdvanceSeconds(5.1);
    EXPECT_EQ(dismissed, 1);
    EXPECT_FALSE(_loading->IsActive());
}

TEST_F(OverlayTest, TheCurtainRunsItsCallbacksAtTheEndsOfItsAnimations)
{
    _curtain->AnimateClose(Note("uncovered at once"));
    _curtain->AnimateOpen(Note("covered"));
    Step();
    EXPECT_EQ(_curtain->GetState(), State::Opening);
    EXPECT_EQ(Curtain()->Shows, 1) << "an open asked for before the view came is played when it comes";
    Curtain()->EndOpen();
    _curtain->AnimateOpen(Note("covered again"));
    _curtain->AnimateClose(Note("uncovered"));
    Curtain()->EndClose();
    EXPECT_THAT(_log, ElementsAre("uncovered at once", "covered", "covered again", "uncovered", "completed"));
}

TEST_F(OverlayTest, AWishForTheOtherWayIsKeptUntilTheRunningAnimationEnds)
{
    Step();
    _curtain->AnimateOpen(Note("covered"));
    _curtain->AnimateClose(Note("uncovered"));
    EXPECT_EQ(_curtain->GetState(), State::Opening);
    Curtain()->EndOpen();
    EXPECT_EQ(_curtain->GetState(), State::Closing);
    _curtain->AnimateOpen(Note("covered twice"));
    Curtain()->EndClose();
    EXPECT_EQ(_curtain->GetState(), State::Opening);
    Curtain()->EndOpen();
    EXPECT_THAT(_log, ElementsAre("covered", "uncovered", "completed", "covered twice"));
}

TEST_F(OverlayTest, ACallbackThatReArmsTheCurtainKeepsItsNewCallback)
{
    Step();
    _curtain->AnimateOpen([this] {
        _log.push_back("covered");
        _curtain->AnimateClose([this] {
            _log.push_back("uncovered");
            _curtain->AnimateOpen(Note("covered again"));
        });
    });
    Curtain()->EndOpen();
    EXPECT_EQ(_curtain->GetState(), State::Closing);
    Curtain()->EndClose();
    EXPECT_EQ(_curtain->GetState(), State::Opening);
    Curtain()->EndOpen();
    EXPECT_THAT(_log, ElementsAre("covered", "uncovered", "completed", "covered again"));
}

} // namespace
