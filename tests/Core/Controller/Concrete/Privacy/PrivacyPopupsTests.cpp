/*
 * Runs the privacy popups of the login context over the consent and age-gate services, with fake
 * views and canned experiment answers. The fixture registers the services, builds the context and
 * shows the login screen; a test then changes legal data or an experiment and looks for the popup
 * that follows. Button presses go through the listener each view was handed, and the results are
 * read from the view, the tracker, the opened addresses or the log. The PIN popup is the
 * exception: it is built by hand in its test. Checks come after the loop has settled, since popups
 * open and close asynchronously.
 */
#include "Core/Contexts/BaseContext.h"
#include "Core/Contexts/ITransitionManager.h"
#include "Core/Controller/Concrete/Login/LoginController.h"
#include "Core/Controller/Concrete/Privacy/AgeGateController.h"
#include "Core/Controller/Concrete/Privacy/DeleteRequestPopupController.h"
#include "Core/Controller/Concrete/Privacy/GdprPopupController.h"
#include "Core/Controller/Concrete/Privacy/SuspendedPopupController.h"
#include "Core/Controller/Concrete/Privacy/VppaController.h"
#include "Core/Fakes/AnsweringDravex.h"
#include "Core/Fakes/FakeCorvanePackages.h"
#include "Core/Fakes/FakeLegalData.h"
#include "Core/Fakes/LoggedDuring.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/PrivacyServices.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/CorvaneModel.h"
#include "Core/Model/Legal/TosPpModel.h"
#include "Core/Service/AgeGate/AgeGateService.h"
#include "Core/Service/Optimization/OptimizationService.h"
#include "Core/Service/Timing/TimerManager.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Service/Vppa/VppaService.h"
#include "Core/Utils/Constants.h"
#include "Runtime/Format.h"
#include "Runtime/Handle.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// Satisfies the login controller without recording anything; the login screen is here just to be
// the main screen beneath the popups. CompleteLoginProgress answers a finished task so that nobody
// waiting on it is held up.
class QuietLoginView final : public FakeView, public ILoginView
{
public:
    void SetElements(const std::string&, std::int64_t) override {}
    void SetListener(Handle<ILoginListener>) override {}
    void SetAppleButtonActive(bool) override {}
    void SetFacebookButtonActive(bool) override {}
    void SetEmailButtonActive(bool) override {}
    void SetGuestButtonActive(bool) override {}
    void SetGuestButtonInteractable(bool) override {}
    void SetButtonsVisibility(bool) override {}
    void ResetProgress() override {}
    void StartProgress() override {}
    void UpdateProgress(int, bool) override {}
    void StopProgress() override {}
    Task<> CompleteLoginProgress() override { return Task<>::Completed(); }
};

class FakeAgeGateView final : public FakeView, public IAgeGateView
{
public:
    void SetListener(Handle<IAgeGateListener> listener) override { Listener = std::move(listener); }
    // Keeps the whole history in order, and the tests read the last entry as the state now on
    // screen.
    void SetAgeGateState(AgeGateState state) override { States.push_back(state); }
    void SetAgeRanges(const std::vector<RegionalAgeRange>& ranges) override { Ranges = ranges; }
    void SetTimer(std::int64_t seconds) override { Timer = seconds; }
    void SetPlayerId(const std::string& id) override { PlayerId = id; }

    Handle<IAgeGateListener> Listener;
    std::vector<AgeGateState> States;
    std::vector<RegionalAgeRange> Ranges;
    std::int64_t Timer = 0;
    std::string PlayerId;
};

class FakeVppaView final : public FakeView, public IVppaPopupView
{
public:
    void SetListener(Handle<IVppaListener> listener) override { Listener = std::move(listener); }
    void SetMessage(const std::string& title, const std::string&, const std::string&) override { Title = title; }
    Handle<IVppaListener> Listener;
    std::string Title;
};

class FakeSuspendedView final : public FakeView, public ISuspendedPopupView
{
public:
    void Fill(const std::string& vyid) override { Vyid = vyid; }
    std::string Vyid;
};

class FakeDeleteRequestView final : public FakeView, public IDeleteRequestPopupView
{
public:
    void SetListener(Handle<IDeleteRequestPopupListener> listener) override { Listener = std::move(listener); }
    Handle<IDeleteRequestPopupListener> Listener;
};

class FakeGdprView final : public FakeView, public IGdprPopupView
{
public:
    void Fill(const std::string& vyid, const std::string& pin) override { Filled = vyid + "/" + pin; }
    void SetListener(Handle<IGdprPopupListener>) override {}
    // Stays empty until Fill is called, which tells a view that was never filled from one filled
    // with an empty PIN ("42/").
    std::optional<std::string> Filled;
};

// Reduces an event to "counter/kingdom" and drops its other fields, so "vppa/view" matches
// whatever else the event carries. An event without a kingdom ends in a bare slash, as in
// "compliance_age_gate_profile/".
class CountingTracker final : public ITrackService
{
public:
    void Track(AnalyticsEvent event) override { Counters.push_back(event.Counter + "/" + event.Kingdom); }
    std::vector<std::string> Counters;
};

/// The login context's privacy popups behind the login screen, over the real consent and age-gate services.
class PopupContext final : public BaseContext
{
public:
    // Each controller gets the same locator and a handle to this context. The GDPR popup is not
    // among them.
    explicit PopupContext(std::shared_ptr<ServiceLocatorType> locator) : BaseContext(std::move(locator))
    {
        Add<LoginController>(New<LoginController>(ServiceLocator, Handle<IContext>(this)));
        Add<VppaController>(New<VppaController>(ServiceLocator, Handle<IContext>(this)));
        Add<IAgeGateController>(New<AgeGateController>(ServiceLocator, Handle<IContext>(this)));
        Add<ISuspendedPopupController>(New<SuspendedPopupController>(ServiceLocator, Handle<IContext>(this)));
        Add<IDeleteRequestPopupController>(New<DeleteRequestPopupController>(ServiceLocator, Handle<IContext>(this)));
    }
    Task<> ShowMain(ContextType) override
    {
        Open<LoginController>();
        return Task<>::Completed();
    }
};

// The consent and age-gate services, the experiments, the prefs and the tracker come from the
// PrivacyServices base. Bases are constructed before this class's members and body, so they exist
// by the time the constructor registers them.
class PrivacyPopupsTest : public ShellTest, protected PrivacyServices<CountingTracker>
{
protected:
    PrivacyPopupsTest()
    {
        // The id 42 comes back as text in the suspended notice, the age gate and the PIN popup.
        _corvane->Vyid = 42;
        _prefs->SetString(Constants::PrefKeyUserId, "7");
        // The loop runs each registration at once and in the listed order, so the captured
        // references do not outlive the constructor.
        for (const auto& service : std::initializer_list<std::function<void()>>{
                 [&] { MasterBound->Add<IPrefs>(_prefs); }, [&] { MasterBound->Add(_corvane); },
                 [&] { MasterBound->Add(_tosPp); }, [&] { MasterBound->Add<ITrackService>(_tracker); },
                 [&] { MasterBound->Add<ILegalDataProvider>(_legal); },
                 [&] { MasterBound->Add<IAgeGateService>(_ageGate); }, [&] { MasterBound->Add<IVppaService>(_vppa); }})
            service();
        Views->Makers[ViewName::LoginView] = [] { return New<QuietLoginView>(); };
        Views->Makers[ViewName::AgeGatePopup] = [] { return New<FakeAgeGateView>(); };
        Views->Makers[ViewName::VppaView] = [] { return New<FakeVppaView>(); };
        Views->Makers[ViewName::SuspendedView] = [] { return New<FakeSuspendedView>(); };
        Views->Makers[ViewName::DeleteRequestView] = [] { return New<FakeDeleteRequestView>(); };
        // The controllers receive the locator as the context is constructed, so the services and
        // view makers above have to be in place first. ShowMain answers a completed task, which is
        // why its result can be dropped; settling then brings the login screen up before a test
        // begins.
        Context = New<PopupContext>(BoundTo(ContextInitializerType::Login));
        static_cast<void>(Context->ShowMain(ContextType::Login));
        Settle();
    }
    // Disposes the context while the services it uses are still alive: members and bases are
    // destroyed only after this body has run.
    ~PrivacyPopupsTest() override { Context->Dispose(); }

    // Answers the newest view of that name if it is on screen, or null if it was never made, is
    // hidden or is disposed. T has to be the type that the maker for this name creates.
    template <class T> std::shared_ptr<T> Shown(ViewName name)
    {
        Settle();
        const auto view = Views->Last<T>(name);
        return view && view->Shown && !view->Disposed ? view : nullptr;
    }
    // Sets the age-gate experiment with a minimum age of 13 and a cooldown of 60, and the given
    // ranges as JSON text. The assignment has to come before Init, which is awaited so that the
    // gate's answers are there when the test asks for them.
    void GateRanges(std::string ranges)
    {
        _dravex->Assign("regional_age_gate", "gated",
                        {{"min_age", "13"},
                         {"show", "true"},
                         {"cooldown", "60"},
                         {"ranges", std::move(ranges)},
                         {"type", "range"}});
        Await(_experiments->Init());
    }

    std::shared_ptr<TosPpModel> _tosPp = New<TosPpModel>();
    std::shared_ptr<FakeLegalData> _legal = New<FakeLegalData>();
    std::shared_ptr<PopupContext> Context;
};

TEST_F(PrivacyPopupsTest, ThePrivacyStateOfTheWebLoginOpensTheSuspendedOrTheDeletionNotice)
{
    _legal->InitializeLegalData("", "", "", 0);
    // A state of 0 opens no suspended notice, so the view found after the next call is due to the
    // 2.
    EXPECT_FALSE(Shown<FakeSuspendedView>(ViewName::SuspendedView));
    _legal->InitializeLegalData("", "", "", 2);
    const auto suspended = Shown<FakeSuspendedView>(ViewName::SuspendedView);
    ASSERT_TRUE(suspended);
    EXPECT_EQ(suspended->Vyid, "42");

    _legal->InitializeLegalData("", "", "", 1);
    const auto deletion = Shown<FakeDeleteRequestView>(ViewName::DeleteRequestView);
    ASSERT_TRUE(deletion);
    // A PIN that cannot be had answers empty text: the overlay still comes down and nothing opens.
    _legal->Pending.emplace();
    deletion->Listener->OnControlButtonClicked();
    Settle();
    EXPECT_TRUE(Loading->IsActive());
    // An empty answer still ends the wait. The overlay has to come down on this path too, or the
    // player would be stuck behind it.
    _legal->Pending->TrySetResult("");
    Settle();
    EXPECT_FALSE(Loading->IsActive());
    EXPECT_EQ(_legal->Asked, 1);
    EXPECT_THAT(Device->OpenedUrls, IsEmpty());

    // A real address opens, and the log says so without the PIN that the address carries.
    _legal->Pending.reset();
    _legal->DeleteUrl = "https://privacy.example/request/delete?playerPin=4711";
    // Both the press and the settling are inside the captured stretch, because the address arrives
    // and is logged while the loop runs.
    const std::string logged = LoggedDuring([&] {
        deletion->Listener->OnControlButtonClicked();
        Settle();
    });
    EXPECT_THAT(Device->OpenedUrls, ElementsAre(_legal->DeleteUrl));
    EXPECT_THAT(logged, HasSubstr("[DeleteRequestPopupController] Opening the privacy portal's page"));
    // The address ends in playerPin=4711, so finding 4711 in the log would mean that the query had
    // been written out.
    EXPECT_THAT(logged, Not(HasSubstr("4711")));
}

TEST_F(PrivacyPopupsTest, TheVideoPrivacyDialogIsTrackedAndAcceptingClosesItThenRecordsTheConsent)
{
    // The experiment value has to be loaded by Init before the availability check, which reads it.
    _dravex->Assign("vppa_dialog_trigger", "on", {{"ShowDialog", "true"}});
    Await(_experiments->Init());
    int approved = 0;
    // Subscribed before the dialog opens, so that an approval cannot slip by uncounted. The count
    // also shows that accepting once approves once.
    _vppa->OnVppaApproved().AddForEventLifetime([&] { ++approved; });
    ASSERT_TRUE(_vppa->CheckVppaDialogAvailable());
    const auto dialog = Shown<FakeVppaView>(ViewName::VppaView);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->Title, "QUADREL");
    EXPECT_EQ(_tracker->Counters.back(), "vppa/view");
    dialog->Listener->OnAcceptButtonPressed();
    Settle();
    // Shown answers null for the closed dialog, and the newest counter is then the accept, not the
    // view event seen before the press.
    EXPECT_FALSE(Shown<FakeVppaView>(ViewName::VppaView));
    EXPECT_EQ(approved, 1);
    EXPECT_EQ(_tracker->Counters.back(), "vppa/accept");
}

TEST_F(PrivacyPopupsTest, TheAgeGateShowsOnlyRealRangesWaitsOutATooYoungAnswerAndClosesOnApproval)
{
    // Index 0 ends at 12, below the minimum age of 13, and index 1 starts at 18. The presses below
    // use these two places as the too-young and the approved answer.
    GateRanges("[[null,12],[18,null]]");
    ASSERT_TRUE(_ageGate->CheckAgeGateAvailable());
    const auto gate = Shown<FakeAgeGateView>(ViewName::AgeGatePopup);
    ASSERT_TRUE(gate);
    EXPECT_EQ(gate->States.back(), AgeGateState::ApproveRequired);
    ASSERT_EQ(gate->Ranges.size(), 2u);
    EXPECT_EQ(_tracker->Counters.back(), "compliance_age_gate_view/view");

    // A press the layout could make beyond the ranges changes nothing.
    gate->Listener->OnApprovePressed(3);
    EXPECT_EQ(_ageGate->GetAgeGateState(), AgeGateState::ApproveRequired);

    gate->Listener->OnApprovePressed(0);
    EXPECT_EQ(gate->States.back(), AgeGateState::NotApprovedAndWaiting);
    EXPECT_EQ(gate->PlayerId, "42");
    EXPECT_EQ(_tracker->Counters.back(), "compliance_age_gate_profile/");
    // The cooldown is 60 seconds, so one second later the view is told 59.
    AdvanceSeconds(1);
    EXPECT_EQ(gate->Timer, 59);

    // The request to change state comes through the view's listener and brings the question back
    // on the same view, ready for another answer.
    gate->Listener->ChangeState(AgeGateState::ApproveRequired);
    EXPECT_EQ(gate->States.back(), AgeGateState::ApproveRequired);
    // The approved answer closes the gate as well as changing the service's state, so both are
    // checked.
    gate->Listener->OnApprovePressed(1);
    EXPECT_EQ(_ageGate->GetAgeGateState(), AgeGateState::Approved);
    EXPECT_FALSE(Shown<FakeAgeGateView>(ViewName::AgeGatePopup));
}

} // namespace

namespace {

// Each case answers the PIN request in its own way and compares what the view was filled with. A
// result, good or bad, still fills in the player id: "42/123456" or "42/". An exception gives no
// result at all, so Fill must not be called and the value stays empty. In each case the overlay
// has to go away.
TEST_F(PrivacyPopupsTest, ThePinPopupShowsTheIdBesideThePinAnErrorAnswerBesideNoneAndABrokenWaitChangesNothing)
{
    using Result = AnsweringPins::Result;
    Views->Makers[ViewName::GdprView] = [] { return New<FakeGdprView>(); };
    // The provider is registered after the fixture's context was built. That is enough here,
    // because the popup is created later and takes MasterBound itself as its locator.
    const auto packages = New<FakeCorvanePackages>();
    MasterBound->Add<ICorvanePackageProvider>(packages);
    struct Case
    {
        const char* Name;
        std::function<void(TaskCompletionSource<Result>&)> Answer;
        std::optional<std::string> Filled;
    };
    for (const Case& c : {
             Case{"pin", [](auto& answer) { answer.TrySetResult(Result::Success("123456")); }, "42/123456"},
             Case{"error answer",
                  [](auto& answer) {
                      answer.TrySetResult(Result::Error(Corvane::Services::ComplianceErrorData{.Code = 500}));
                  },
                  "42/"},
             Case{"broken wait",
                  [](auto& answer) { answer.TrySetException(std::make_exception_ptr(std::runtime_error("torn"))); },
                  std::nullopt},
         }) {
        SCOPED_TRACE(c.Name);
        // A completion source can be completed once, so each case needs a new one.
        packages->Pins = New<AnsweringPins>();
        const auto popup = New<GdprPopupController>(MasterBound, nullptr);
        // The popup's task cannot be awaited at this point: it depends on the answer that the test
        // gives below.
        static_cast<void>(popup->Show());
        Settle();
        EXPECT_TRUE(Loading->IsActive());
        c.Answer(packages->Pins->Answer);
        Settle();
        EXPECT_FALSE(Loading->IsActive());
        // The last view made is this case's own. If the broken wait made no new view, the previous
        // case's "42/" would be found here and the comparison would fail.
        const auto view = Views->Last<FakeGdprView>(ViewName::GdprView);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->Filled, c.Filled);
        // Disposed before the next round so that an old popup cannot react to the next case's
        // answer or hold the overlay.
        popup->Dispose();
    }
}

} // namespace
