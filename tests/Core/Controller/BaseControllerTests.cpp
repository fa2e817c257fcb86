/*
 * Drives the life of a controller's view through load, show, hide, reuse and unload, including
 * calls that overlap a load still under way. Recorder wraps either base class and writes its hooks
 * to the fixture's log, while the fake Views keeps requests and disposals for the tests to count.
 * A load does not deliver its view until Settle runs or a held view is released, and the tests
 * place their Hide, Show or Dispose in that gap. A disposable controller differs from the plain
 * one in unloading on hide.
 */
#include "Core/Controller/BaseController.h"
#include "Core/Controller/DisposableBaseController.h"
#include "Core/Controller/IAutoDisplayable.h"
#include "Core/Fakes/ShellTest.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using testing::ElementsAre;

namespace {

using Log = std::vector<std::string>;

/// Loads a plain view on the middle layer and records its hooks.
template <class Base> class Recorder : public Base
{
public:
    Recorder(const std::shared_ptr<ShellTest::Locator>& locator, Log& log) : Base(locator, nullptr), _log(log) {}

    bool TriggerLoadingAnimation() const override { return Overlay; }
    bool Overlay = false;
    bool Refuse = false;

    std::shared_ptr<FakeView> TheView() const { return this->template ViewAs<FakeView>(); }

protected:
    Task<std::optional<ViewData>> LoadView() override
    {
        // The entry is written before the refusal is looked at, so "load" counts attempts and not
        // views. A refusal returns an empty optional without asking ViewGenerator for anything,
        // which sets it apart from a request that fails.
        _log.push_back("load");
        if (Refuse)
            co_return std::nullopt;
        co_return co_await this->ViewGenerator->template GetViewFromMiddle<IView>(ViewName::ChatView, 1);
    }
    void OnViewLoaded() override { _log.push_back("loaded"); }
    void OnViewUnloadStarted() override { _log.push_back("unload"); }
    void OnViewShown() override
    {
        _log.push_back("shown");
        Base::OnViewShown();
    }

private:
    // Refers to the fixture's list, so a controller must not run its hooks after the fixture is
    // gone. The tests keep their controllers in locals, which end earlier.
    Log& _log;
};

struct OpenData
{
    int Stake = 0;
};

class Popup final : public Recorder<BaseController<>>, public IAutoDisplayable
{
public:
    using Recorder::Recorder;
    int GetPriority() const override { return 100; }
};

class BaseControllerTest : public ShellTest
{
protected:
    template <class T = Recorder<BaseController<>>> std::shared_ptr<T> Make() { return New<T>(MasterBound, _log); }

    Log _log;
};

TEST_F(BaseControllerTest, AHideWithoutAViewCompletesAtOnceAndStillReportsTheClose)
{
    const auto controller = Make<Popup>();
    int closed = 0;
    controller->OnViewClosed().AddForEventLifetime([&] { ++closed; });
    // With no view to take down, the task has already succeeded when Hide returns, and the close
    // event has been raised by then as well, so no Settle is needed.
    EXPECT_TRUE(controller->Hide().IsSucceeded());
    EXPECT_EQ(closed, 1);
}

TEST_F(BaseControllerTest, TheViewLoadsOnTheFirstShowAndIsReusedUntilDisposed)
{
    const auto controller = Make();
    int opened = 0, callbacks = 0;
    controller->OnViewOpened().AddForEventLifetime([&] { ++opened; });

    const Task<> shown = controller->Show([&] { ++callbacks; });
    EXPECT_TRUE(controller->ViewLoading());
    EXPECT_FALSE(shown.IsCompleted());
    Settle();
    ASSERT_TRUE(shown.IsSucceeded());
    EXPECT_TRUE(controller->IsActive());
    EXPECT_TRUE(controller->TheView()->Shown);

    controller->Hide();
    controller->Show();
    // The second show finds the view loaded and repeats only the shown hook, and the hide writes
    // nothing. The opened event counts both shows, while the callback belongs to the one call it
    // was passed to.
    EXPECT_THAT(_log, ElementsAre("load", "loaded", "shown", "shown"));
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(Views->Requests.size(), 3u); // the loading overlay, the curtain and this view

    controller->Dispose();
    EXPECT_TRUE(Views->Last(ViewName::ChatView)->Disposed);
    ASSERT_EQ(Views->Disposed.size(), 1u);
    EXPECT_EQ(Views->Disposed[0].Layer, LayerName::MiddleUI);
    EXPECT_EQ(Views->Disposed[0].SortingOrder, 1);

    controller->Show();
    Settle();
    EXPECT_THAT(_log, ElementsAre("load", "loaded", "shown", "shown", "unload", "load", "loaded", "shown"));
    EXPECT_EQ(opened, 2) << "subscribers are dropped when the view is unloaded";
}

TEST_F(BaseControllerTest, AHideDuringTheLoadHidesTheViewWhenItArrives)
{
    const auto controller = Make();
    bool called = false;
    controller->Show([&] { called = true; });
    controller->Hide();
    Settle();
    EXPECT_FALSE(called);
    EXPECT_FALSE(controller->IsActive());
    // The arriving view is kept although it is not shown, and the loaded hook is put off. The next
    // show therefore needs neither a Settle nor a second load: it runs loaded and shown straight
    // away.
    EXPECT_THAT(_log, ElementsAre("load"));

    controller->Show();
    EXPECT_TRUE(controller->IsActive());
    EXPECT_THAT(_log, ElementsAre("load", "loaded", "shown"));
}

TEST_F(BaseControllerTest, AShowDuringTheLoadJoinsItAndOutweighsAnEarlierHide)
{
    const auto controller = Make();
    const Task<> first = controller->Show();
    controller->Hide();
    bool called = false;
    // The joining show gets the very task of the first one, so both callers wait for the same
    // load. The latest wish counts, so the hide between them is forgotten, and a single ChatView
    // is created.
    EXPECT_TRUE(controller->Show([&] { called = true; }) == first);
    Settle();
    EXPECT_TRUE(controller->IsActive());
    EXPECT_TRUE(called);
    EXPECT_EQ(Views->All(ViewName::ChatView).size(), 1u);
}

TEST_F(BaseControllerTest, ALoadThatEndsWithoutAViewLeavesTheControllerReadyAndTheOverlayDown)
{
    for (const bool fails : {false, true}) {
        const auto controller = Make();
        controller->Overlay = true;
        controller->Refuse = !fails;
        if (fails)
            Views->Failing = {ViewName::ChatView};
        controller->Show();
        // In the first pass LoadView refuses before Show returns, so the overlay is already down.
        // In the second the view is requested and fails later, so the overlay is still up here and
        // goes down during Settle. The exceptions are taken afterwards because that failure is
        // expected.
        EXPECT_EQ(Loading->IsActive(), fails) << "a refused turn ends the load at once";
        controller->Hide();
        Settle();
        TakeExceptions();
        EXPECT_FALSE(controller->ViewLoading()) << fails;
        EXPECT_FALSE(Loading->IsActive()) << fails;

        Views->Failing.clear();
        controller->Refuse = false;
        controller->Show();
        Settle();
        EXPECT_TRUE(controller->IsActive()) << "a hide of the failed load must not hide the next one";
    }
}

TEST_F(BaseControllerTest, AViewArrivingAfterTheControllerWasDisposedIsReleasedAtOnce)
{
    Views->Held = {ViewName::ChatView};
    const auto controller = Make();
    controller->Show();
    controller->Hide();
    controller->Dispose();
    // Cleared after the dispose, so that the empty log below speaks of the late arrival alone:
    // neither the loaded nor the unload hook may run for a view the controller no longer wants.
    _log.clear();

    Views->Release(ViewName::ChatView);
    EXPECT_TRUE(Views->Last(ViewName::ChatView)->Disposed);
    EXPECT_EQ(Views->Last(ViewName::ChatView)->Shows, 0);
    EXPECT_EQ(Views->Disposed.size(), 2u);
    EXPECT_TRUE(_log.empty());
    EXPECT_FALSE(controller->ViewLoaded());
    Step();
    EXPECT_EQ(Views->Last(ViewName::ChatView), nullptr);
}

TEST_F(BaseControllerTest, OpenDataLivesFromTheOpenToTheNextHide)
{
    class Table final : public Recorder<BaseController<OpenData>>
    {
    public:
        using Recorder::Recorder;
        std::optional<OpenData> Data() const { return ControllerOpenData; }
    };
    const auto controller = Make<Table>();
    // The data is set before the show and must outlast the load. Hide empties the optional, so the
    // stake of 500 does not carry over into a later opening unless it is set again.
    controller->SetControllerData(OpenData{500});
    controller->Show();
    Settle();
    EXPECT_EQ(controller->Data()->Stake, 500);
    controller->Hide();
    EXPECT_FALSE(controller->Data());
}

TEST_F(BaseControllerTest, ADisposableControllerUnloadsAfterEveryHide)
{
    const auto controller = Make<Recorder<DisposableBaseController<>>>();
    controller->Show();
    Settle();
    controller->Hide();
    controller->Hide();
    // The second hide finds no view but still runs the unload hook and records a disposal, so the
    // unload hook of a disposable controller must stand being called with nothing loaded.
    EXPECT_THAT(_log, ElementsAre("load", "loaded", "shown", "unload", "unload"));
    EXPECT_EQ(Views->Disposed.size(), 2u);
}

TEST_F(BaseControllerTest, ADisposableControllerClosedByItsOwnButtonGoesQuietly)
{
    using Closing = Recorder<DisposableBaseController<OpenData>>;
    auto owner = Make<Closing>();
    owner->Show();
    Settle();
    const std::weak_ptr<Closing> watched = owner;
    // Whoever hears the close lets go of the controller, while its own button's hide is still running.
    owner->OnViewClosed().AddForEventLifetime([&] { owner.reset(); });
    // A raw pointer makes the call because owner is the sole strong reference and the close
    // handler resets it. Hide must keep the controller alive until it has finished, and the
    // expired weak pointer then shows that nothing held it longer. A second shared_ptr here would
    // defeat that check.
    Closing* pressed = owner.get();
    pressed->Hide();
    EXPECT_TRUE(watched.expired());
    EXPECT_THAT(_log, ElementsAre("load", "loaded", "shown", "unload"));
}

TEST_F(BaseControllerTest, AHideCutShortByAShowDisposesNothing)
{
    Views->Makers[ViewName::ChatView] = [] {
        auto view = New<FakeView>();
        view->HasFade = true;
        return view;
    };
    const auto controller = Make<Recorder<DisposableBaseController<>>>();
    controller->Show();
    Settle();
    // Ends the fade of the first show, so that the next Hide starts a fade of its own and stays
    // pending. The new Show cancels that hide, and as the unload belongs to a hide that ran to its
    // end, the view survives and is shown again.
    controller->TheView()->FinishFade();
    const Task<> hidden = controller->Hide();
    controller->Show();
    EXPECT_TRUE(hidden.IsCanceled());
    EXPECT_TRUE(controller->ViewLoaded());
    controller->TheView()->FinishFade();
    EXPECT_TRUE(controller->TheView()->Shown);
}

} // namespace
