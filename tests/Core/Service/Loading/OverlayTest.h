/*
 * Sets up the loading overlay and the transition curtain over one fake view generator, for tests
 * that drive them by stepping the loop. Actions made by Note and the curtain's completion event
 * write to one log, so a test can check their relative order.
 */
#pragma once

#include "Core/Fakes/ShellTest.h"
#include "Core/Service/Loading/ITransitionController.h"
#include "Core/Service/Loading/LoadingController.h"
#include "Core/Service/Loading/TransitionController.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using testing::ElementsAre;
using State = ITransitionController::State;

namespace OverlayFixture {

/// The loading overlay and the transition curtain over one view generator, with a log of what they report.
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
        _curtain->OnTransitionAnimationCompleted().AddForEventLifetime([this] { _log.push_back("completed"); });
    }

    std::function<void()> Note(std::string text)
    {
        // The text is copied into the closure, which may run long after Note has returned.
        return [this, text] { _log.push_back(text); };
    }
    // The view arrives while the loop runs, so a test calls Step before using this.
    std::shared_ptr<FakeTransitionView> Curtain() const
    {
        return _views->Last<FakeTransitionView>(ViewName::TransitionView);
    }
};

} // namespace OverlayFixture

using namespace OverlayFixture;
