/*
 * Leads the email linking popup through its sections, from address to code to reward, or from
 * consent to a last step. The service is scripted: a test sets its answers, presses a button
 * through the listener of a section, lets the work settle and reads two logs. Service->Log holds
 * the calls to the service and some analytics, the popup's own Log what its sections were told, so
 * the order of steps can be checked as well as the steps. Answers are read at the moment of the
 * call and must be set before the press that needs them.
 */
#include "Core/Controller/Concrete/LinkingEmail/LinkingEmailController.h"
#include "Core/Fakes/KeptPopups.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/RecordedFlyIns.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/LinkingEmail/ILinkingEmailAnalytics.h"
#include "Core/Service/LinkingEmail/ILinkingEmailService.h"
#include "Core/Utils/Util.h"
#include "Runtime/Handle.h"

#include <gmock/gmock.h>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using testing::ElementsAre;

namespace {

using Reply = std::pair<bool, std::int32_t>;

/// The linking service: every answer is set before the call, and every call is written down.
class ScriptedLinking final : public ILinkingEmailService, public ILinkingEmailAnalytics
{
public:
    LinkingEmailState CurrentState() const override { return State; }
    LinkingEmailStartFlow StartFlow() const override { return Flow; }
    bool IsDisabled() const override { return false; }
    bool HasRewardGiven() const override { return RewardGiven; }
    bool IsPopupManuallyTriggered() const override { return false; }
    // The same amount that OnFlowComplete raises with the claim, so the reward promised in the
    // sections and the chips flown in agree.
    std::int64_t GetChipReward() const override { return 5'000; }
    const std::string& GetEnteredEmail() const override { return Entered; }
    Task<bool> IsEmailValid(std::string) override { return Task<bool>::FromResult(true); }
    // Writes the address down even when it then refuses, so a failed registration still shows in
    // the log.
    Task<bool> InitiateEmail(std::string email) override
    {
        Log.push_back("initiate " + email);
        return Task<bool>::FromResult(Registers);
    }
    Task<Reply> ValidateEmailCode(std::string code, std::string email) override
    {
        Log.push_back("validate " + code + " " + email);
        return Task<Reply>::FromResult(CodeReply);
    }
    Task<bool> SaveConsentValue(bool accepted) override
    {
        Log.push_back(accepted ? "consent yes" : "consent no");
        return Task<bool>::FromResult(true);
    }
    Task<ShowConsentStatus> GetConsentStatusForEmail(std::string) override
    {
        return Task<ShowConsentStatus>::FromResult(Consent);
    }
    Task<Reply> RequestCodeToEmail(std::string email) override
    {
        Log.push_back("code " + email);
        return Task<Reply>::FromResult(SendReply);
    }
    void SetShowPopupRequestedByUser() override {}
    // Showing the popup uses up the start flow, and that is why CanShow is false afterwards.
    void SetPopupShown() override { Flow = LinkingEmailStartFlow::DoNotOpen; }
    void CancelLinkingEmailProcess() override { OnLinkingEmailProcessCancelled.Raise(); }
    // Has three outcomes. A reward asked for the first time is claimed; otherwise, a call without
    // opt-in counts as a finished edit; an opt-in with no reward to pay raises nothing. So (true,
    // false) raises the claim once and the finished edit from then on, and (false, true) only
    // leaves its line in the log.
    void OnFlowComplete(bool giveReward, bool doubleOptIn) override
    {
        Log.push_back(std::string("complete") + (giveReward ? " reward" : "") + (doubleOptIn ? " optin" : ""));
        if (giveReward && !RewardGiven) {
            // Set before the event is raised, so a handler that asks HasRewardGiven gets true and
            // one that completes the flow again cannot claim twice.
            RewardGiven = true;
            OnRewardClaimed.Raise(5'000);
        } else if (!doubleOptIn)
            OnLinkingEmailEditCompleted.Raise();
    }
    void SetLoginData(const ExtendedLoginData&) override {}

    void TriggerInternalSeeEvent(const std::string&, bool, bool) override {}
    void TriggerInternalClickEvent(bool, const std::string&, const std::string&, bool) override {}
    void TriggerInternalVerifyEvent(bool, const std::string&, const std::string&, bool) override {}
    void TriggerInternalConsentGivenEvent(bool, bool, const std::string&, const std::string&, bool, bool, bool) override
    {}
    void TriggerInternalDoubleOptInConsentSeeEvent(bool, const std::string&, const std::string&) override {}
    void TriggerLegalEnterEmailEvent(const std::string& word, const std::string& family) override
    {
        // The second word is added only when there is one, which keeps a trailing space out of
        // entries such as "legal view".
        Log.push_back("legal " + word + (family.empty() ? "" : " " + family));
    }
    void TriggerLegalVerificationEvent(const std::string&, const std::string&) override {}
    void TriggerLegalDoubleOptInSeenEvent() override {}

    // The defaults describe a new player for whom everything works: no address yet, no reward
    // paid, each request accepted and no consent to ask for. A test changes only what differs.
    LinkingEmailState State = LinkingEmailState::None;
    LinkingEmailStartFlow Flow = LinkingEmailStartFlow::EnterEmail;
    std::string Entered;
    bool RewardGiven = false;
    bool Registers = true;
    // The first value tells whether the call succeeded. This reply serves both the first code and
    // a resend.
    Reply SendReply{true, 0};
    Reply CodeReply{true, 0};
    ShowConsentStatus Consent = ShowConsentStatus::DoNotShow;
    std::vector<std::string> Log;
};

/// A section that writes down what it is asked.
class FakeSection : public virtual IEmailSectionView
{
public:
    // The log is held by reference, so the sections of one popup write into a single list in the
    // order of the calls. With the virtual base, a section interface that also derives virtually
    // from IEmailSectionView shares it, and this Show and Hide serve both.
    FakeSection(std::vector<std::string>& log, std::string name) : Log(log), Name(std::move(name)) {}
    void Show() override { Log.push_back("show " + Name); }
    void Hide() override { Log.push_back("hide " + Name); }
    // Stays false even after Show; the tests read visibility from the log instead.
    bool IsShown() const override { return false; }
    std::vector<std::string>& Log;
    std::string Name;
};

class FakeEnterEmail final : public FakeSection, public ILinkingEnterEmailView
{
public:
    using FakeSection::FakeSection;
    void SetListener(Handle<ILinkingEnterEmailStateSectionListener> listener) override
    {
        Listener = std::move(listener);
    }
    void Fill(LinkingEmailState, const std::string& entered, const std::string&, std::int64_t reward) override
    {
        // With no address entered the line has two spaces in a row, as in "fill  5000".
        Log.push_back("fill " + entered + " " + std::to_string(reward));
    }
    void OnRequestCodeToEmailFailed() override { Log.push_back("email failed"); }
    Handle<ILinkingEnterEmailStateSectionListener> Listener;
};

class FakeEnterCode final : public FakeSection, public ILinkingEmailEnterCodeView
{
public:
    using FakeSection::FakeSection;
    void SetListener(Handle<IEmailEnterCodeListener> listener) override { Listener = std::move(listener); }
    void FillView(const std::string& email) override { Log.push_back("code for " + email); }
    void OnEnteredCodeIsWrong() override { Log.push_back("code wrong"); }
    void OnResendCodeFailed() override { Log.push_back("resend failed"); }
    Handle<IEmailEnterCodeListener> Listener;
};

class FakeConsent final : public FakeSection, public ILinkingEmailConsentView
{
public:
    using FakeSection::FakeSection;
    void SetListener(Handle<ILinkingEmailConsentStateSectionListener> listener) override
    {
        Listener = std::move(listener);
    }
    void Fill(bool claimed, std::int64_t, bool preChecked) override
    {
        // Each flag adds a word only when it is true, so a plain "consent fill" means neither
        // claimed nor checked in advance.
        Log.push_back(std::string("consent fill") + (claimed ? " claimed" : "") + (preChecked ? " checked" : ""));
    }
    Handle<ILinkingEmailConsentStateSectionListener> Listener;
};

class FakeLastEmail final : public FakeSection, public ILinkingEmailConsentLastEmailView
{
public:
    using FakeSection::FakeSection;
    void SetListener(Handle<ILinkingEmailConsentLastEmailStateSectionListener> listener) override
    {
        Listener = std::move(listener);
    }
    void Fill(const std::string& email, std::int64_t) override { Log.push_back("last fill " + email); }
    Handle<ILinkingEmailConsentLastEmailStateSectionListener> Listener;
};

class FakeLinkingPopup final : public FakeView, public ILinkingEmailPopupView
{
public:
    // Hands out the same objects that the tests hold through the members, so a listener set by the
    // controller is the one a test presses. Null is left for a value outside the four states.
    std::shared_ptr<IEmailSectionView> GetChildView(LinkingEmailSectionState state) override
    {
        switch (state) {
        case LinkingEmailSectionState::EnterEmail: return Email;
        case LinkingEmailSectionState::EnterCode: return Code;
        case LinkingEmailSectionState::ConsentMail: return Consent;
        case LinkingEmailSectionState::LastConsentMail: return Last;
        }
        return nullptr;
    }
    // Declared above the sections, which take a reference to it when they are built.
    std::vector<std::string> Log;
    std::shared_ptr<FakeEnterEmail> Email = New<FakeEnterEmail>(Log, "email");
    std::shared_ptr<FakeEnterCode> Code = New<FakeEnterCode>(Log, "code");
    std::shared_ptr<FakeConsent> Consent = New<FakeConsent>(Log, "consent");
    std::shared_ptr<FakeLastEmail> Last = New<FakeLastEmail>(Log, "last");
};

class LinkingEmailControllerTest : public ShellTest
{
protected:
    LinkingEmailControllerTest()
    {
        // One object is registered under both interfaces, and so service calls and analytics end
        // up in one log in their true order.
        MasterBound->Add<ILinkingEmailService>(Service);
        MasterBound->Add<ILinkingEmailAnalytics>(Service);
        MasterBound->Add<IBasicPopupManager>(Popups);
        MasterBound->Add<ICurrencyAnimationService>(FlyIns);
        MasterBound->Add<IPrefs>(std::make_shared<MemoryPrefs>());
        MasterBound->Add<UserModel>(New<UserModel>());
        Views->Makers[ViewName::LinkingEmailPopupView] = [] { return New<FakeLinkingPopup>(); };
    }

    // The caller should keep the result, even where it is not used again, so that the controller
    // is still there when a test presses buttons through the listeners.
    std::shared_ptr<LinkingEmailController> Shown()
    {
        auto popup = New<LinkingEmailController>(BoundTo(ContextInitializerType::Menu), nullptr,
                                                 New<CampaignBase>(CampaignId::LinkingEmail));
        popup->Show().Forget();
        Settle();
        return popup;
    }
    std::shared_ptr<FakeLinkingPopup> View() const
    {
        return Views->Last<FakeLinkingPopup>(ViewName::LinkingEmailPopupView);
    }

    std::shared_ptr<ScriptedLinking> Service = New<ScriptedLinking>();
    std::shared_ptr<KeptPopups> Popups = std::make_shared<KeptPopups>();
    std::shared_ptr<RecordedFlyIns> FlyIns = New<RecordedFlyIns>();
};

TEST_F(LinkingEmailControllerTest, ANewAddressIsRegisteredVerifiedAndPaidOnceWithTheChipsFlyingIn)
{
    const auto popup = Shown();
    // The view is held here because its log is read after the popup has closed.
    const auto view = View();
    EXPECT_FALSE(popup->CanShow()) << "shown once: the start flow is spent";
    View()->Email->Listener.Lock()->OnSubmitButtonPressed("ada@example.test");
    Settle();
    View()->Code->Listener.Lock()->OnSubmitCodePressed("123456");
    Settle();
    // The code is sent before the address is registered, and the address is registered before the
    // code is checked. The single "complete reward" at the end is what claims the chips.
    EXPECT_THAT(Service->Log,
                ElementsAre("legal view", "code ada@example.test", "legal submit", "initiate ada@example.test",
                            "validate 123456 ada@example.test", "complete reward"));
    // The next section is shown before the previous one is hidden, so "show code" stands ahead of
    // "hide email".
    EXPECT_THAT(view->Log, ElementsAre("fill  5000", "show email", "code for ada@example.test", "show code",
                                       "hide email", "hide code"));
    EXPECT_THAT(FlyIns->Played, ElementsAre(std::pair(Currency::Chip, std::int64_t{5'000})));
    EXPECT_FALSE(popup->IsActive());
    EXPECT_TRUE(popup->PostCloseTask().IsCompleted());
}

TEST_F(LinkingEmailControllerTest, AFailedRegistrationReopensTheInputWithTheGenericErrorAndAWrongCodeKeepsTheSection)
{
    Service->Registers = false;
    const auto popup = Shown();
    // Taken once and pressed twice: the same section accepts a second try after the failure.
    const auto email = View()->Email->Listener.Lock();
    email->OnSubmitButtonPressed("ada@example.test");
    Settle();
    EXPECT_EQ(View()->Log.back(), "email failed");
    ASSERT_EQ(Popups->Popups.size(), 1u);
    EXPECT_EQ(Popups->Popups[0]->Message, Util::Localized("default_error_message_2"));

    // Both answers change before the second press, so this time the registration passes and the
    // code is what gets refused.
    Service->Registers = true;
    Service->CodeReply = {false, 999};
    email->OnSubmitButtonPressed("ada@example.test");
    Settle();
    View()->Code->Listener.Lock()->OnSubmitCodePressed("000000");
    Settle();
    EXPECT_EQ(View()->Log.back(), "code wrong");
    // The check of the code is the last call, so a wrong code completes nothing.
    EXPECT_EQ(Service->Log.back(), "validate 000000 ada@example.test");
}

TEST_F(LinkingEmailControllerTest, ARefusedResendLetsThePlayerAskAgain)
{
    const auto popup = Shown();
    View()->Email->Listener.Lock()->OnSubmitButtonPressed("ada@example.test");
    Settle();
    // Changed only after the first code went out, because the first sending and the resend draw on
    // the same reply.
    Service->SendReply = {false, -999};
    View()->Code->Listener.Lock()->OnResendCodeButtonPressed();
    Settle();
    EXPECT_EQ(View()->Log.back(), "resend failed");
}

TEST_F(LinkingEmailControllerTest, AVerifiedPlayerChangingToTheSameAddressSendsNothing)
{
    Service->State = LinkingEmailState::Verified;
    Service->Entered = "ada@example.test";
    // The reward is already paid, which is the state of a player who comes back to change the
    // address.
    Service->RewardGiven = true;
    const auto popup = Shown();
    const auto email = View()->Email->Listener.Lock();
    email->OnEditButtonPressed("ada@example.test");
    Settle();
    // The address equals the one on record, so the press sends no code and leaves only the entry
    // from the opening.
    EXPECT_THAT(Service->Log, ElementsAre("legal view"));
    email->OnEditButtonPressed("ada.new@example.test");
    Settle();
    View()->Code->Listener.Lock()->OnSubmitCodePressed("123456");
    Settle();
    // The flow still completes with the reward flag, but the service has paid before and raises a
    // finished edit instead of a claim. No chips fly in, and there is no "initiate" line.
    EXPECT_THAT(Service->Log, ElementsAre("legal view", "code ada.new@example.test", "legal submit",
                                          "validate 123456 ada.new@example.test", "complete reward"))
        << "an edit registers nothing first, and pays no second reward";
    EXPECT_TRUE(FlyIns->Played.empty());
}

TEST_F(LinkingEmailControllerTest, AcceptingADoubleOptInShowsTheLastStepBeforeTheReward)
{
    // Starts the popup at the consent section. The email section is never shown, so the log
    // further down has no "legal view".
    Service->Flow = LinkingEmailStartFlow::AnswerConsent;
    Service->State = LinkingEmailState::Verified;
    Service->Entered = "ada@example.test";
    Service->Consent = ShowConsentStatus::ShowDoubleOptIn;
    const auto popup = Shown();
    EXPECT_THAT(View()->Log, ElementsAre("consent fill", "show consent"));
    // Accepting saves the consent and completes with opt-in only, which raises no event in the
    // service. The popup therefore stays open and moves on to the last section.
    View()->Consent->Listener.Lock()->OnReturnToGamePressed(true);
    Settle();
    EXPECT_THAT(View()->Log,
                ElementsAre("consent fill", "show consent", "last fill ada@example.test", "show last", "hide consent"));
    // Only this press completes with the reward, so the chips fly in after the last step and not
    // on the acceptance.
    View()->Last->Listener.Lock()->OnReturnToGamePressed();
    Settle();
    EXPECT_THAT(Service->Log, ElementsAre("consent yes", "complete optin", "complete reward"));
    EXPECT_THAT(FlyIns->Played, ElementsAre(std::pair(Currency::Chip, std::int64_t{5'000})));
}

} // namespace
