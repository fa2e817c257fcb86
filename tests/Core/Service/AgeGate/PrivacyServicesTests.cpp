/*
 * Drives the age gate, the video privacy dialog, the legal pages and the gate that chains them
 * ahead of a sign-in, all over in-memory fakes. A test assigns experiment variants to _dravex,
 * lets the experiments take them in with Ready() or the gate's own Await(), then answers the
 * services and reads back preferences, tracked events and raised events. Stored answers live in
 * _prefs under keys that carry the player id 42, so the id set in the fixture and the one in Key()
 * have to agree. The PrivacyGate tests use the same service objects, which is how answering a
 * service moves the waiting gate on.
 */
#include "Core/Fakes/AnsweringDravex.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/PrivacyServices.h"
#include "Core/Model/CorvaneModel.h"
#include "Core/Model/Legal/TosPpModel.h"
#include "Core/Service/AgeGate/AgeGateService.h"
#include "Core/Service/AgeGate/PrivacyGate.h"
#include "Core/Service/Legal/LegalProvidingController.h"
#include "Core/Service/Optimization/OptimizationService.h"
#include "Core/Service/Timing/TimerManager.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Core/Service/Vppa/VppaService.h"
#include "Core/Utils/Constants.h"
#include "Packages/CorvaneServices/Compliance/CompliancePinCacheBase.h"
#include "Packages/CorvaneServices/Compliance/ComplianceServiceBase.h"
#include "Runtime/DateTime.h"
#include "Support/LoopTest.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

// The two extreme values mark an open end of an answered range: "18+" is Min 18 with Max
// Unbounded, and "0-12" is Min NoLowerBound with Max 12. Taken as plain ages they would overflow
// the year arithmetic behind the birth dates.
constexpr std::int32_t Unbounded = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t NoLowerBound = std::numeric_limits<std::int32_t>::min();

// Keeps the events in the order they were tracked, so a test can look at the first or the last
// one.
class RecordingTracker final : public ITrackService
{
public:
    void Track(AnalyticsEvent event) override { Events.push_back(std::move(event)); }
    std::vector<AnalyticsEvent> Events;
};

// Answers with a task that is already completed, in one of three ways: a pin, an error result, or
// a faulted task. Callers therefore get their pin without a loop step.
class ScriptedPins final : public Corvane::Services::CompliancePinCacheBase
{
public:
    Task<Corvane::Services::ComplianceResult<std::string>> Get(std::optional<Corvane::Services::Pid>) override
    {
        // Throws is looked at before Pin, so the faulted task wins even while a pin is set.
        if (Throws)
            return Task<Corvane::Services::ComplianceResult<std::string>>::FromException(
                std::runtime_error("unreadable answer"));
        // Here the failure travels as a value inside a succeeded task, unlike the faulted task
        // above; callers have to handle both.
        if (!Pin)
            return Task<Corvane::Services::ComplianceResult<std::string>>::FromResult(
                Corvane::Services::ComplianceResult<std::string>::Error(
                    Corvane::Services::ComplianceErrorData{.Code = 500, .Message = "down"}));
        return Task<Corvane::Services::ComplianceResult<std::string>>::FromResult(
            Corvane::Services::ComplianceResult<std::string>::Success(*Pin));
    }
    // Resetting the optional gives the error result, while a pin that is present is a success
    // whatever its text.
    std::optional<std::string> Pin = "123456";
    bool Throws = false;
};

// LoopTest comes first among the bases, so it is constructed before the services and destroyed
// after them.
class PrivacyTest : public LoopTest, protected PrivacyServices<RecordingTracker>
{
protected:
    PrivacyTest()
    {
        // Both ids show up in expected values: 7 and 42 in the path of the privacy page, and 42 in
        // the preference keys.
        _corvane->AppId = 7;
        _corvane->Vyid = 42;
    }

    /// A range gate for players of at least 13, with a day's wait for a younger answer.
    void GateRanges(std::string cooldown = "86400")
    {
        // Experiment variables are text throughout. The ranges are a list of [min, max] pairs in
        // which null is an open end, and the cooldown is in seconds, so 86400 is 24 * 3600.
        _dravex->Assign("regional_age_gate", "gated",
                        {{"min_age", "13"},
                         {"show", "true"},
                         {"cooldown", std::move(cooldown)},
                         {"ranges", "[[null,12],[13,17],[18,null]]"},
                         {"version", "1"},
                         {"type", "range"}});
    }
    bool Ready()
    {
        // Tests call this again after they change an assignment, since a new variant counts only
        // once Init has run over it.
        Await(_experiments->Init());
        return _experiments->AreExperimentsReady();
    }
    // Must use the same id as Vyid in the constructor, or a test would read keys that the services
    // never write.
    static std::string Key(std::string_view format) { return Format(format, 42); }
    static std::string YearsAgo(int years) { return DateTime::UtcNow().AddYears(-years).ToString("yyyy-MM-dd"); }

    std::shared_ptr<TosPpModel> _tosPp = New<TosPpModel>();
    std::shared_ptr<ScriptedPins> _pins = New<ScriptedPins>();
    // The pin cache is handed over as a getter on _pins, so a test can change Pin or Throws after
    // construction and the next address request sees it.
    std::shared_ptr<LegalProvidingController> _legal =
        New<LegalProvidingController>(LegalProvidingController::Dependencies{
            .PinCache = [this] { return _pins; }, .Corvane = _corvane, .Experiments = _experiments});
};

using AgeGateTest = PrivacyTest;

// The minimum age is 13. An answer of 12 waits while the stored end lies ahead (now + 3600) and is
// merely not approved once it has passed (now - 5). An answer of 18 is approved only together with
// the terms flag 1; with 0 the gate is due again.
TEST_F(AgeGateTest, TheDecisionFollowsTheStoredAnswerTheWaitAndTheTermsAcceptedAfterTheGate)
{
    using Keys = Constants::AgeGate;
    const std::int64_t now = DateTime::UtcNow().ToUnixSeconds();
    struct Case
    {
        const char* Name;
        // For both numbers -1 means that nothing is stored.
        std::int64_t Answered, CooldownEnd;
        int TermsAccepted;
        AgeGateState Expected;
    };
    for (const Case& c : {
             Case{"never answered", -1, -1, 0, AgeGateState::ApproveRequired},
             Case{"waiting", 12, now + 3600, 1, AgeGateState::NotApprovedAndWaiting},
             Case{"answered, terms open", 18, -1, 0, AgeGateState::ApproveRequired},
             Case{"old enough before", 18, -1, 1, AgeGateState::Approved},
             Case{"too young, wait over", 12, now - 5, 1, AgeGateState::NotApproved},
         }) {
        GateRanges();
        ASSERT_TRUE(Ready());
        // All three values are written for each case, so none carries over from the case before.
        _prefs->SetLong(Key(Keys::AgeGateSelectedAgePrefsKey), c.Answered);
        _prefs->SetLong(Key(Keys::AgeGateCooldownPrefsKey), c.CooldownEnd);
        _prefs->SetInt(Key(Keys::AgeGateTosPpPrefsKey), c.TermsAccepted);
        int shown = 0, failed = 0;
        // The counters live for one pass only, so the subscriptions are held in handles of the
        // same scope. AddForEventLifetime would leave handlers behind that refer to dead locals.
        const auto a = _ageGate->OnAgeGateShowRequired().AddUntilRemoved([&] { ++shown; });
        const auto b = _ageGate->OnAgeGateDataFailed().AddUntilRemoved([&] { ++failed; });
        const bool gated = _ageGate->CheckAgeGateAvailable();
        EXPECT_EQ(_ageGate->GetAgeGateState(), c.Expected) << c.Name;
        EXPECT_EQ(gated, c.Expected != AgeGateState::Approved) << c.Name;
        // Whatever the outcome, one check raises exactly one of the two events, so a waiting
        // caller hears back once and not twice.
        EXPECT_EQ(shown + failed, 1) << c.Name;
    }
}

// A configuration that can't be used must not lock the player out: the check returns false, the
// state becomes Approved and the data-failed event is raised. Only the case without an experiment
// also tracks compliance_age_gate_error.
TEST_F(AgeGateTest, AMissingOrUnusableConfigurationPassesThePlayerAndOnlyAMissingExperimentIsTracked)
{
    struct Case
    {
        const char* Name;
        std::function<void()> Configure;
        bool Tracked;
    };
    for (const Case& c : {
             Case{"no experiment", [] {}, true},
             Case{"switched off",
                  [this] {
                      _dravex->Assign(
                          "regional_age_gate", "off",
                          {{"min_age", "13"}, {"show", "false"}, {"ranges", "[[0,12]]"}, {"type", "range"}});
                  },
                  false},
             // A binary gate carries no ranges: nothing could be answered.
             Case{"shown without ranges",
                  [this] {
                      _dravex->Assign(
                          "regional_age_gate", "binary",
                          {{"min_age", "13"}, {"show", "true"}, {"ranges", "[[0,12]]"}, {"type", "binary"}});
                  },
                  false},
         }) {
        // Without these two clears an assignment or an event of the case before would still be
        // there, and Events[0] below might not belong to this case.
        _dravex->Assigned.clear();
        _tracker->Events.clear();
        c.Configure();
        ASSERT_TRUE(Ready());
        int failed = 0;
        const auto subscription = _ageGate->OnAgeGateDataFailed().AddUntilRemoved([&] { ++failed; });
        EXPECT_FALSE(_ageGate->CheckAgeGateAvailable()) << c.Name;
        EXPECT_EQ(_ageGate->GetAgeGateState(), AgeGateState::Approved) << c.Name;
        EXPECT_EQ(failed, 1) << c.Name;
        // The emptiness test has to come first, as it guards the access to Events[0].
        EXPECT_EQ(!_tracker->Events.empty() && _tracker->Events[0].Counter == "compliance_age_gate_error", c.Tracked)
            << c.Name;
    }
}

TEST_F(AgeGateTest, AnAnswerStoresItsBirthDateBoundsAndNeverLeavesAnEarlierAnswersDateBehind)
{
    using Keys = Constants::AgeGate;
    GateRanges();
    ASSERT_TRUE(Ready());
    _ageGate->CheckAgeGateAvailable();

    _ageGate->SetAttributes({.Min = 13, .Max = 17, .RangeText = "13-17"});
    // Ages and birth dates run in opposite directions: for 13-17 the greatest age, 17, gives the
    // earliest date and the smallest, 13, the latest.
    EXPECT_EQ(_prefs->GetString(Key(Keys::AttributesMinDobPrefsKey), std::nullopt), YearsAgo(17));
    EXPECT_EQ(_prefs->GetString(Key(Keys::AttributesMaxDobPrefsKey), std::nullopt), YearsAgo(13));
    // A closed range is stored by its upper age, which is the number the decision is later made
    // from.
    EXPECT_EQ(_prefs->GetLong(Key(Keys::AgeGateSelectedAgePrefsKey), -1), 17);

    // An open end leaves no earliest date; the one of the answer before goes.
    _ageGate->SetAttributes({.Min = 18, .Max = Unbounded, .RangeText = "18+"});
    // Both the stored text and the accessor are checked, as the date for age 17 written above must
    // be gone from each.
    EXPECT_EQ(_prefs->GetString(Key(Keys::AttributesMinDobPrefsKey), std::nullopt), "");
    EXPECT_EQ(_ageGate->MinDob(), "");
    EXPECT_EQ(_ageGate->MaxDob(), YearsAgo(18));

    // No lower bound: the latest birth date is today, not an overflowed year.
    _ageGate->SetAttributes({.Min = NoLowerBound, .Max = 12, .RangeText = "0-12"});
    EXPECT_EQ(_ageGate->MaxDob(), YearsAgo(0));
    EXPECT_EQ(_ageGate->MinDob(), YearsAgo(12));
    // Compared to the second, so the answer and this reading of the clock have to fall in the same
    // second.
    EXPECT_EQ(_prefs->GetLong(Key(Keys::AttributesLastCollectedTimestampPrefsKey), -1),
              DateTime::UtcNow().ToUnixSeconds());
}

// Follows one wait of 60 seconds from the refused answer to its end, then shows that a later
// answer of 18+ approves the player.
TEST_F(AgeGateTest, ATooYoungAnswerWaitsTheCooldownThenClearsItAndAnOldEnoughOneApproves)
{
    using Keys = Constants::AgeGate;
    GateRanges("60");
    ASSERT_TRUE(Ready());
    _ageGate->CheckAgeGateAvailable();
    std::vector<std::int64_t> ticks;
    _ageGate->OnCooldownTick().AddForEventLifetime([&](std::int64_t left) { ticks.push_back(left); });
    int approved = 0;
    _ageGate->OnAgeGateApproved().AddForEventLifetime([&] { ++approved; });

    const std::int64_t start = DateTime::UtcNow().ToUnixSeconds();
    _ageGate->SetState({.Min = NoLowerBound, .Max = 12, .RangeText = "0-12"});
    EXPECT_EQ(_ageGate->GetAgeGateState(), AgeGateState::NotApprovedAndWaiting);
    EXPECT_FALSE(_ageGate->IsAllowedToPlay());
    // The end of the wait is stored as a point in time, start + 60, and not as seconds left. The
    // decision table above reads the same key.
    EXPECT_EQ(_prefs->GetLong(Key(Keys::AgeGateCooldownPrefsKey), -1), start + 60);
    // Time moves one second at a time; after three of them the last tick must report 57 seconds
    // left.
    for (int second = 0; second < 3; ++second)
        AdvanceSeconds(1);
    ASSERT_FALSE(ticks.empty());
    EXPECT_EQ(ticks.back(), 60 - 3);
    // By now 63 seconds have passed, 3 more than the wait. The last tick is -1, and the stored end
    // goes back to -1, the value for no wait.
    for (int second = 0; second < 60; ++second)
        AdvanceSeconds(1);
    EXPECT_EQ(ticks.back(), -1);
    EXPECT_EQ(_prefs->GetLong(Key(Keys::AgeGateCooldownPrefsKey), 0), -1);
    // The end of the wait does not change the state by itself; it stays as it was until a new
    // answer or a new check.
    EXPECT_EQ(_ageGate->GetAgeGateState(), AgeGateState::NotApprovedAndWaiting);

    _ageGate->SetState({.Min = 18, .Max = Unbounded, .RangeText = "18+"});
    EXPECT_EQ(_ageGate->GetAgeGateState(), AgeGateState::Approved);
    EXPECT_EQ(approved, 1);
}

using VppaTest = PrivacyTest;

TEST_F(VppaTest, TheDialogIsDueOnlyWhenItsExperimentSaysSoAndTheConsentIsStoredBeforeItIsAnnounced)
{
    for (const char* value : {"", "false", "maybe"}) {
        // Cleared on each pass, so that a refusal comes from this pass's value and not from an
        // earlier variant.
        _dravex->Assigned.clear();
        if (*value)
            _dravex->Assign("vppa_dialog_trigger", "on", {{"ShowDialog", value}});
        ASSERT_TRUE(Ready());
        EXPECT_FALSE(_vppa->CheckVppaDialogAvailable()) << value;
    }
    _dravex->Assign("vppa_dialog_trigger", "on", {{"ShowDialog", "true"}});
    ASSERT_TRUE(Ready());
    int asked = 0;
    _vppa->OnVppaDialogShowRequired().AddForEventLifetime([&] { ++asked; });
    EXPECT_TRUE(_vppa->CheckVppaDialogAvailable());
    EXPECT_EQ(asked, 1);

    // Stays -1 if the handler runs before the time is stored, so the comparison below proves that
    // storing comes first and announcing second.
    std::int64_t storedWhenAnnounced = -1;
    _vppa->OnVppaApproved().AddForEventLifetime(
        [&] { storedWhenAnnounced = _prefs->GetLong(Key(Constants::AgeGate::VppaAcceptedTimestampPrefsKey), -1); });
    _vppa->SetApproved();
    EXPECT_EQ(storedWhenAnnounced, DateTime::UtcNow().ToUnixSeconds());
    ASSERT_FALSE(_tracker->Events.empty());
    EXPECT_EQ(_tracker->Events.back().Kingdom, "accept");
    // The experiments get the same acceptance time as an attribute, as text.
    EXPECT_EQ(_experiments->Attributes()->ValueOr("request.custom.vppa_accept_ts", ""),
              std::to_string(storedWhenAnnounced));
}

using LegalDataTest = PrivacyTest;

// Statuses 1 and 3 both mean deleted and 2 means suspended; 0 and 4 give None. Each call announces
// itself, also when the state is None, hence five announcements for five calls.
TEST_F(LegalDataTest, TheWebLoginsStatusMapsToAPrivacyStateAndIsAnnounced)
{
    int announced = 0;
    _legal->OnGdprDataInitialized().AddForEventLifetime([&] { ++announced; });
    for (const auto& [status, state] : std::vector<std::pair<int, GdprState>>{{0, GdprState::None},
                                                                              {1, GdprState::Deleted},
                                                                              {2, GdprState::Suspended},
                                                                              {3, GdprState::Deleted},
                                                                              {4, GdprState::None}}) {
        _legal->InitializeLegalData("", "https://privacy.example/", "", status);
        EXPECT_EQ(_legal->GetGdprState(), state) << status;
    }
    EXPECT_EQ(announced, 5);
}

// The name of the assigned variant is itself the state, and a name outside the three known ones,
// such as "holdout", gives None.
TEST_F(LegalDataTest, TheCcpaStateFollowsTheVariantAndItsPageCarriesThePin)
{
    for (const auto& [variant, state] :
         std::vector<std::pair<std::string, CcpaState>>{{"OptedIn", CcpaState::OptedIn},
                                                        {"OptedOut", CcpaState::OptedOut},
                                                        {"InCaNoStatus", CcpaState::InCaNoStatus},
                                                        {"holdout", CcpaState::None},
                                                        {"control", CcpaState::None}}) {
        _dravex->Assign("ccpa_all_games", variant, {});
        ASSERT_TRUE(Ready());
        EXPECT_EQ(_legal->GetCcpaState(), state) << variant;
    }
    _legal->InitializeLegalData("", "https://privacy.example/", "", 0);
    // Put together from the base address given above, AppId 7, Vyid 42 and the scripted pin.
    EXPECT_EQ(Await(_legal->GetCcpaUrl()), "https://privacy.example/app/7/player/42/ccpa?playerPin=123456&locale=en");
    _pins->Pin = "";
    EXPECT_EQ(Await(_legal->GetCcpaUrl()), "");
}

TEST_F(LegalDataTest, APinThatCannotBeHadGivesEveryAddressAsEmptyTextNeverAnError)
{
    EXPECT_NE(Await(_legal->GetAccountDeleteUrl()).find("request/delete?playerPin=123456"), std::string::npos);
    EXPECT_NE(Await(_legal->GetDataRequestUrl()).find("locale=en"), std::string::npos);
    for (const bool throws : {false, true}) {
        // The pin is gone in both passes; Throws then chooses between the error result and the
        // faulted task.
        _pins->Pin.reset();
        _pins->Throws = throws;
        // All three requests start before the first is checked, and each is expected to be
        // complete without a loop step because the pins answer at once.
        for (auto address : {_legal->GetAccountDeleteUrl(), _legal->GetDataRequestUrl(), _legal->GetCcpaUrl()}) {
            ASSERT_TRUE(address.IsSucceeded()) << throws;
            EXPECT_EQ(address.Result(), "") << throws;
        }
    }
}

class PrivacyGateTest : public PrivacyTest
{
protected:
    // The gate gets the very services the fixture holds, so a test moves it along by answering
    // _vppa, _ageGate or _tosPp directly.
    std::shared_ptr<PrivacyGate> MakeGate(std::vector<PrivacyGate::Wait> further = {})
    {
        return New<PrivacyGate>(PrivacyGate::Dependencies{.Experiments = _experiments,
                                                          .Vppa = _vppa,
                                                          .AgeGate = _ageGate,
                                                          .Legal = _legal,
                                                          .TosPp = _tosPp,
                                                          .FurtherWaits = std::move(further)});
    }
};

TEST_F(PrivacyGateTest, WithoutGateOrDialogTheSignInGoesOnOnceTheExperimentsAreReady)
{
    int further = 0;
    const auto gate = MakeGate({[&] {
        ++further;
        return Task<bool>::FromResult(true);
    }});
    // Ready() is not called here: the gate itself starts the experiments, which is why _dravex
    // counts one request after the step.
    const Task<bool> answer = gate->Await();
    Step();
    EXPECT_EQ(_dravex->Asked, 1);
    EXPECT_EQ(further, 1);
    ASSERT_TRUE(answer.IsSucceeded());
    EXPECT_TRUE(answer.Result());
}

// Each stage opens only when the one before is answered. The answers are followed by no loop step,
// so the gate has to move on within the call that approves.
TEST_F(PrivacyGateTest, TheDialogThenTheGateThenTheTermsComeInOrderBeforeTheConnection)
{
    _dravex->Assign("vppa_dialog_trigger", "on", {{"ShowDialog", "true"}});
    GateRanges();
    std::vector<std::string> seen;
    _vppa->OnVppaDialogShowRequired().AddForEventLifetime([&] { seen.push_back("video privacy"); });
    _ageGate->OnAgeGateShowRequired().AddForEventLifetime([&] { seen.push_back("age gate"); });
    _tosPp->OnTossPpAfterAgeGate.AddForEventLifetime([&] { seen.push_back("terms"); });
    const auto gate = MakeGate();
    const Task<bool> answer = gate->Await();
    Step();
    EXPECT_EQ(seen, std::vector<std::string>{"video privacy"});
    _vppa->SetApproved();
    EXPECT_EQ(seen.back(), "age gate");
    // The attributes are stored before the state is set, because SetState raises the approval that
    // brings up the terms.
    _ageGate->SetAttributes({.Min = 18, .Max = Unbounded, .RangeText = "18+"});
    _ageGate->SetState({.Min = 18, .Max = Unbounded, .RangeText = "18+"});
    EXPECT_EQ(seen.back(), "terms");
    EXPECT_EQ(_tosPp->Status, LegalStatus::Mandatory);
    EXPECT_FALSE(answer.IsCompleted());
    // The gate leaves this callback in the model, and the sign-in goes on only when it is called.
    ASSERT_TRUE(_tosPp->OnNewUserLoginSuccess);
    _tosPp->OnNewUserLoginSuccess();
    // This is the flag that the decision table reads as terms accepted; with it and the stored age
    // the player counts as approved at the next check.
    EXPECT_EQ(_prefs->GetInt(Format(Constants::AgeGate::AgeGateTosPpPrefsKey, 42), 0), 1);
    ASSERT_TRUE(answer.IsSucceeded());
    EXPECT_TRUE(answer.Result());
}

TEST_F(PrivacyGateTest, ASuspendedAccountOrATooYoungPlayerHoldsTheSignInUntilItIsAbandoned)
{
    const auto gate = MakeGate();
    // Status 2 is a suspended account. The gate stops there before it asks for experiments, so
    // _dravex still counts none.
    _legal->InitializeLegalData("", "", "", 2);
    Task<bool> suspended = gate->Await();
    Step();
    EXPECT_FALSE(suspended.IsCompleted());
    EXPECT_EQ(_dravex->Asked, 0);

    _legal->InitializeLegalData("", "", "", 0);
    GateRanges();
    Task<bool> young = gate->Await();
    EXPECT_TRUE(suspended.IsCanceled()) << "a new sign-in ends the wait before it";
    Step();
    _ageGate->SetState({.Min = NoLowerBound, .Max = 12, .RangeText = "0-12"});
    // Ten seconds are well inside the wait of 86400, so the young player's sign-in stays open.
    AdvanceSeconds(10);
    EXPECT_FALSE(young.IsCompleted());
    EXPECT_TRUE(gate->IsWaiting());
    // Abandoning cancels the task instead of completing it with false, so a caller can tell it
    // from a refusal.
    gate->Abandon();
    EXPECT_TRUE(young.IsCanceled());
    // An approval after the abandon belongs to no sign-in.
    _ageGate->SetState({.Min = 18, .Max = Unbounded, .RangeText = "18+"});
    EXPECT_FALSE(_tosPp->OnNewUserLoginSuccess);
}

} // namespace
