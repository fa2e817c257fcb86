/*
 * Pins down when the announcement popup may show: its experiment is switched on, a race runs, the
 * player is not in it, and a full day has passed since the last showing. Each call of Popup builds
 * a new controller, so what one showing leaves behind for the next has to come through the shared
 * prefs, experiments and race.
 */
#include "Core/Controller/Concrete/Vedozo/VedozoAnnouncementController.h"
#include "Core/Fakes/AnsweringDravex.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/CorvaneModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Optimization/OptimizationService.h"
#include "Core/Service/Optimization/OptimizationServiceBase.h"
#include "Core/Service/Vedozo/VedozoService.h"
#include "Core/Utils/Constants.h"
#include "Runtime/Handle.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

class FakeAnnouncementView final : public FakeView, public IVedozoAnnouncementView
{
public:
    void SetListener(Handle<IVedozoAnnouncementListener> listener) override { Listener = std::move(listener); }
    Handle<IVedozoAnnouncementListener> Listener;
};

/// The race's invitation over a running race and an experiment that the maker's services assign.
class VedozoAnnouncementTest : public ShellTest
{
protected:
    VedozoAnnouncementTest()
    {
        MasterBound->Add<UserModel>(New<UserModel>());
        MasterBound->Add<IPrefs>(Prefs);
        MasterBound->Add<OptimizationServiceBase>(Experiments);
        MasterBound->Add<IVedozoService>(Race);
        Views->Makers[ViewName::VedozoAnnouncement] = [] { return New<FakeAnnouncementView>(); };
        Race->SetVedozoSummary(true, 86'400);
    }

    std::shared_ptr<VedozoAnnouncementController> Popup()
    {
        return New<VedozoAnnouncementController>(BoundTo(ContextInitializerType::Menu), nullptr,
                                                 New<CampaignBase>(CampaignId::VedozoAnnouncementCampaign));
    }
    void Experiment(const char* active)
    {
        // The assignment has to be in place before Init, which is awaited so that the next CanShow
        // already sees it. Calling this again replaces the earlier value.
        Dravex->Assign("vedozo_experiment", "on", {{"isAnnouncementPopupActive", active}});
        Await(Experiments->Init());
    }
    void ShownAgo(TimeSpan ago)
    {
        // Written under the key of the last showing, as an absolute time counted back from now.
        Prefs->SetData(Constants::PrefKeyVedozoAnnouncementLastShownTime, DateTime::Now() - ago);
    }

    std::shared_ptr<MemoryPrefs> Prefs = std::make_shared<MemoryPrefs>();
    std::shared_ptr<AnsweringDravex> Dravex = New<AnsweringDravex>();
    // Built from Dravex and Prefs, so it must stay declared after them.
    std::shared_ptr<OptimizationService> Experiments =
        New<OptimizationService>(Dravex, Prefs, New<CorvaneModel>(), "1.0.0");
    // The tests only set the race summary and the player's state, so the service gets no
    // collaborators.
    std::shared_ptr<VedozoService> Race = New<VedozoService>(VedozoService::Collaborators{});
};

TEST_F(VedozoAnnouncementTest, ShowsOnlyWhileItsExperimentIsOnAndTheRunningRaceIsNotJoined)
{
    EXPECT_FALSE(Popup()->CanShow()) << "no assignment";
    Experiment("false");
    EXPECT_FALSE(Popup()->CanShow()) << "the experiment keeps it off";
    Experiment("true");
    EXPECT_TRUE(Popup()->CanShow()) << "never shown before";

    VedozoUser joined;
    joined.Status = UserStatus::InProgress;
    Race->SetVedozoUserData(joined);
    EXPECT_FALSE(Popup()->CanShow()) << "the player is in the race";
    // A lost race counts as not joined, so the invitation is allowed again.
    VedozoUser lost;
    lost.Status = UserStatus::Lost;
    Race->SetVedozoUserData(lost);
    EXPECT_TRUE(Popup()->CanShow());
    Race->SetVedozoSummary(false, -1);
    EXPECT_FALSE(Popup()->CanShow()) << "no race runs";
}

TEST_F(VedozoAnnouncementTest, OnceShownItWaitsAFullDay)
{
    Experiment("true");
    const auto popup = Popup();
    ASSERT_TRUE(popup->CanShow());
    popup->Show().Forget();
    Settle();
    ASSERT_TRUE(Views->Last<FakeAnnouncementView>(ViewName::VedozoAnnouncement));
    EXPECT_FALSE(Popup()->CanShow()) << "shown a moment ago";

    ShownAgo(TimeSpan::FromHours(24) - TimeSpan::FromMinutes(1));
    EXPECT_FALSE(Popup()->CanShow()) << "a minute short of a day";
    // At least 24 hours have gone by when CanShow reads the clock, against 23 hours and 59 minutes
    // above.
    ShownAgo(TimeSpan::FromHours(24));
    EXPECT_TRUE(Popup()->CanShow());
}

} // namespace
