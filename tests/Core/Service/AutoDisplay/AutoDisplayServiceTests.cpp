/*
 * Checks the queue that lets self-opening popups appear one at a time, lowest priority number
 * first. Each popup asks AutoDisplay for its turn while it loads and notes its priority in _shown
 * once its view is there, so _shown is the order of the turns granted. Hiding a popup gives up its
 * turn or its place in the queue.
 */
#include "Core/Controller/BaseController.h"
#include "Core/Controller/IAutoDisplayable.h"
#include "Core/Fakes/ShellTest.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using testing::ElementsAre;

namespace {

/// A popup that asks for its turn before it loads its view, as the self-opening popups do.
class QueuedPopup final : public BaseController<>, public IAutoDisplayable
{
public:
    QueuedPopup(const std::shared_ptr<ShellTest::Locator>& locator, int priority, std::vector<int>& shown) :
        BaseController(locator, nullptr), _priority(priority), _shown(shown)
    {}

    int GetPriority() const override { return _priority; }

protected:
    Task<std::optional<ViewData>> LoadView() override
    {
        // Suspends until the turn comes. A refusal ends the load without a view, so OnViewLoaded
        // does not run and _shown gets no entry.
        if (!co_await DisplayViewService->RequestDisplay(Self(this)))
            co_return std::nullopt;
        co_return co_await ViewGenerator->GetViewFromMiddle<IView>(ViewName::EndGamePopup);
    }
    void OnViewLoaded() override { _shown.push_back(_priority); }
    void OnViewUnloadStarted() override {}

private:
    int _priority;
    std::vector<int>& _shown;
};

class AutoDisplayServiceTest : public ShellTest
{
protected:
    std::shared_ptr<QueuedPopup> Popup(int priority) { return New<QueuedPopup>(MasterBound, priority, _shown); }

    std::vector<int> _shown;
};

TEST_F(AutoDisplayServiceTest, RequestsOfOneFrameGoLowestFirstAndOneAtATime)
{
    const auto end = Popup(100), tournament = Popup(30);
    end->Show();
    tournament->Show();
    // Both requests are made before the loop runs, so they compete: 30 goes ahead of 100 although
    // it asked second.
    Settle();
    EXPECT_THAT(_shown, ElementsAre(30));
    EXPECT_TRUE(AutoDisplay->IsAutoDisplayViewActive());

    // A lower priority that comes while another holds the turn still waits.
    const auto prize = Popup(20);
    prize->Show();
    Settle();
    EXPECT_THAT(_shown, ElementsAre(30));

    tournament->Hide();
    // Hiding does not open the next popup within the call; the loop has to run first. Then 20
    // passes 100, which has waited longer.
    EXPECT_THAT(_shown, ElementsAre(30));
    Settle();
    EXPECT_THAT(_shown, ElementsAre(30, 20));
    prize->Hide();
    Settle();
    EXPECT_THAT(_shown, ElementsAre(30, 20, 100));
}

TEST_F(AutoDisplayServiceTest, APopupHiddenWhileWaitingGivesUpItsPlace)
{
    const auto first = Popup(30), waiting = Popup(32), last = Popup(100);
    first->Show();
    waiting->Show();
    last->Show();
    Settle();
    waiting->Hide();
    // The load ends at once, without waiting for the popup's turn, and the queue goes from 30
    // straight to 100.
    EXPECT_FALSE(waiting->ViewLoading());
    first->Hide();
    Settle();
    EXPECT_THAT(_shown, ElementsAre(30, 100));

    // Hiding a displayable that never asked, or one that is gone from the queue, changes nothing.
    waiting->Hide();
    EXPECT_TRUE(AutoDisplay->IsAutoDisplayViewActive());
}

TEST_F(AutoDisplayServiceTest, AContextClearRefusesEveryWaiterAndHoldsTheNextTurnBack)
{
    const auto shownPopup = Popup(30), waiting = Popup(100);
    shownPopup->Show();
    waiting->Show();
    Settle();
    // Frees the turn of the shown popup as well as refusing the waiting one, so nothing is active
    // afterwards.
    AutoDisplay->ContextClear();
    EXPECT_FALSE(waiting->ViewLoading());
    EXPECT_FALSE(AutoDisplay->IsAutoDisplayViewActive());

    const auto late = Popup(100), early = Popup(40);
    late->Show();
    Settle();
    early->Show();
    // Stops 100 ms short of the buffer time, when nothing new may be shown; the 0.2 seconds below
    // cross it. The early popup joined in the meantime, so 40 wins over the 100 that asked before
    // it.
    Advance(AutoDisplayService::BufferTime - TimeSpan::FromMilliseconds(100));
    EXPECT_THAT(_shown, ElementsAre(30));
    AdvanceSeconds(0.2);
    EXPECT_THAT(_shown, ElementsAre(30, 40));
}

TEST_F(AutoDisplayServiceTest, AWaitingDisplayableThatAsksAgainGetsTheSameAnswer)
{
    const auto popup = Popup(30);
    const Task<bool> asked = AutoDisplay->RequestDisplay(popup);
    // Asking again while waiting returns the same task and takes no second place in the queue.
    EXPECT_TRUE(asked == AutoDisplay->RequestDisplay(popup));
    Step();
    EXPECT_TRUE(asked.Result());

    // Once hidden, the popup can ask afresh and is given a turn again.
    popup->Hide();
    const Task<bool> next = AutoDisplay->RequestDisplay(popup);
    Step();
    EXPECT_TRUE(next.Result());
}

} // namespace
