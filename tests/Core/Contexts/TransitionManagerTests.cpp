/*
 * Checks how a switch between contexts moves through the curtain, the disposal of the old context,
 * the building of the new one and the reports about it. The fixture subscribes to three events
 * before any switch runs and writes them into one shared log, so the tests compare order and not
 * merely occurrence. An animated switch stands still until the test ends the curtain's opening and
 * later its closing, with Settle in between to let pending work run. The last test lets the
 * curtain play by itself and looks for leftovers over many rounds.
 */
#include "Core/Contexts/ContextFixture.h"
#include "Core/Service/Loading/ITransitionController.h"
#include "Core/Utils/IClearable.h"
#include "Core/Utils/IContextClearable.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using testing::ElementsAre;
using Kind = ContextInitializerType;

namespace {

/// Records which clearing contract was called.
class Clearing final : public IClearable, public IContextClearable
{
public:
    // Both contracts write to the same list, so their order can be seen too. A switch to Login is
    // expected to append a context clear and then a clear, whereas going on from Login to Menu
    // appends a context clear alone.
    void Clear() override { Log.push_back("clear"); }
    void ContextClear() override { Log.push_back("context clear"); }
    std::vector<std::string> Log;
};

class TransitionManagerTest : public ContextTest
{
protected:
    TransitionManagerTest()
    {
        MasterBound->Add<Clearing>(_clearing);
        Transitions->OnContextChanged().AddForEventLifetime(
            [this](const std::shared_ptr<IContext>&) { _log.push_back("changed"); });
        Transitions->OnTransitionCompleted().AddForEventLifetime([this](ContextType previous, ContextType current) {
            _log.push_back("completed " + EnumName(previous) + " > " + EnumName(current));
        });
        Transitions->OnAnimationClosed().AddForEventLifetime([this] { _log.push_back("cover gone"); });
    }

    // Expects an animated switch that has already been started. The end of the opening lets the
    // old context be replaced, the second Settle lets the new one finish, and the end of the
    // closing uncovers it, so the four calls cannot change places.
    void FinishSwitch()
    {
        Settle();
        EndCurtainOpen();
        Settle();
        EndCurtainClose();
    }

    std::shared_ptr<Clearing> _clearing = New<Clearing>();
    std::vector<std::string> _log;
};

TEST_F(TransitionManagerTest, TheFirstSwitchToLoginNeedsNoCurtainAndPausesNothing)
{
    Transitions->Switch(Kind::Login, false);
    Settle();
    // With no context before it, the previous value is ContextType{}, printed as 0. There is no
    // curtain to lift, so the cover is reported gone before the completion; an animated switch
    // reports these two the other way round.
    EXPECT_THAT(_log, ElementsAre("changed", "cover gone", "completed 0 > Login"));
    EXPECT_THAT(_clearing->Log, ElementsAre("context clear", "clear"));
    EXPECT_TRUE(Remote->Log.empty());
    EXPECT_EQ(Current()->Previous, ContextType{});
}

TEST_F(TransitionManagerTest, LeavingLoginHoldsMessagesUntilTheCoverHasGone)
{
    Transitions->Switch(Kind::Login, false);
    Settle();
    _log.clear();
    const auto login = Current();

    Transitions->Switch(Kind::Menu, true);
    EXPECT_THAT(Remote->Log, ElementsAre("pause"));
    EXPECT_EQ(Current(), login) << "the old screen runs on behind the curtain";
    Settle();
    // The opening is the covering half. As soon as it ends the old context is disposed and the
    // change reported, without a Settle; the completion needs the Settle below, and the resume
    // comes only with the end of the closing.
    EndCurtainOpen();
    EXPECT_TRUE(login->IsDisposed());
    EXPECT_THAT(_log, ElementsAre("changed"));
    Settle();
    EXPECT_THAT(_log, ElementsAre("changed", "completed Login > Menu"));
    EXPECT_THAT(Remote->Log, ElementsAre("pause"));
    EndCurtainClose();
    EXPECT_THAT(_log, ElementsAre("changed", "completed Login > Menu", "cover gone"));
    EXPECT_THAT(Remote->Log, ElementsAre("pause", "resume"));
    EXPECT_THAT(_clearing->Log, ElementsAre("context clear", "clear", "context clear"));
}

TEST_F(TransitionManagerTest, SwitchingToTheSameKindRebuildsItsServicesAndContext)
{
    Transitions->Switch(Kind::Menu, false);
    Settle();
    const auto first = Current();
    const auto service = MasterLocator->Get<ScreenService>(Kind::Menu);
    Transitions->Switch(Kind::Menu, true);
    EXPECT_TRUE(service->Disposed) << "the services go at once, the screen only behind the curtain";
    EXPECT_FALSE(first->IsDisposed());
    FinishSwitch();
    EXPECT_TRUE(first->IsDisposed());
    EXPECT_NE(Current(), first);
    EXPECT_NE(MasterLocator->Get<ScreenService>(Kind::Menu), service);
    EXPECT_EQ(Current()->Previous, ContextType::Menu);
}

TEST_F(TransitionManagerTest, OnlyAnAnimatedSwitchWaitsForItsTask)
{
    const TaskCompletionSource<> chipOffer;
    // The task is still pending, so a switch that waited for it would leave Current() empty after
    // Settle. The same task then holds back the animated switch although its curtain has finished
    // covering.
    Transitions->Switch(Kind::Menu, false, chipOffer.GetTask());
    Settle();
    EXPECT_TRUE(Current());

    Transitions->Switch(Kind::Game, true, chipOffer.GetTask());
    Settle();
    EndCurtainOpen();
    EXPECT_EQ(User->CurrentContext, ContextType::Menu);
    chipOffer.SetCanceled();
    EXPECT_EQ(User->CurrentContext, ContextType::Game) << "a cancelled task does not stop the switch";
}

TEST_F(TransitionManagerTest, ALaterSwitchTakesOverOneStillCovering)
{
    Transitions->Switch(Kind::Menu, false);
    Settle();
    Transitions->Switch(Kind::Game, true);
    Transitions->Switch(Kind::Login, true);
    // One pass of the curtain serves both requests, because Login takes over the covering that
    // Game began. The null lookup below shows that Game's services did not outlive the takeover.
    FinishSwitch();
    EXPECT_EQ(User->CurrentContext, ContextType::Login);
    EXPECT_EQ(MasterLocator->Get<ScreenService>(Kind::Game), nullptr);
    EXPECT_NE(MasterLocator->Get<ScreenService>(Kind::Login), nullptr);
}

TEST_F(TransitionManagerTest, TwoHundredSwitchesLeaveNothingBehind)
{
    PlayCurtainByItself();
    Transitions->Switch(Kind::Login, false);
    Settle();
    const std::size_t views = Views->LiveViews();
    const Census start = Alive();

    for (int round = 0; round < 200; ++round) {
        const auto context = Current();
        // Every other switch comes from the back key inside the screen that is being replaced, while a popup of
        // its own is open and a generic popup is up.
        context->Open<Dialog>();
        Popups->CreateBasicPopup(BasicPopupModel::Builder().SetMessage("bye").Build(), false);
        // Starting from Login the targets run Menu, Game, Login, so each round leaves for a
        // different kind. With the back key on even rounds, six rounds cover both ways into each
        // kind: round 0 enters Menu by the back key, round 3 enters it directly.
        const Kind next = round % 3 == 0 ? Kind::Menu : round % 3 == 1 ? Kind::Game : Kind::Login;
        if (round % 2 == 0)
            context->OnBack = [this, next] { Transitions->Switch(next, true); };
        Settle();
        if (round % 2 == 0)
            AppEvents->AndroidBack().Raise();
        else
            Transitions->Switch(next, true);
        Settle(6);
        ASSERT_NE(Current(), context) << round;
        ASSERT_EQ(Curtain->GetState(), ITransitionController::State::Closed) << round;
        ASSERT_EQ(Views->LiveViews(), views) << round;
        ASSERT_EQ(Alive().Controllers, start.Controllers) << round;
        ASSERT_EQ(Alive().Services, start.Services) << round;
    }
    EXPECT_EQ(Popups->Count(), 0u);
}

} // namespace
