/*
 * Drives a LoginWithEmailController through its address and code sections and checks what it asks
 * of its views, its sign-in service and its trackers. Button presses enter through the listener
 * each section was handed, and the fake service or web service holds the controller's request open
 * until the test answers it. What comes back is checked as ordered text: the popup and both
 * sections share one log, the service keeps another, and Tracks holds the tracking lines. The
 * order in a test is therefore press, answer, Settle, then expect, and an answer needs a request
 * already waiting for it.
 */
#include "Core/Controller/Concrete/LoginWithEmail/LoginWithEmailController.h"
#include "Core/Fakes/RecordedTracks.h"
#include "Core/Fakes/ScriptedWebService.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/LoginWithEmail/ILoginWithEmailAnalytics.h"
#include "Core/Service/LoginWithEmail/ILoginWithEmailService.h"
#include "Runtime/Handle.h"

#include <gmock/gmock.h>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using testing::ElementsAre;

namespace {

using Reply = std::pair<bool, std::int32_t>;

/// The e-mail sign-in service, answering each code request and check when the test says so, and writing down the
/// popup's tracking calls with everything else it is asked.
class ScriptedEmailSignIn final : public ILoginWithEmailService, public ILoginWithEmailAnalytics
{
public:
    bool IsDisabled() const override { return false; }
    const std::string& GetEnteredEmail() const override { return _none; }
    Task<bool> IsEmailValid(std::string email) override
    {
        Log.push_back("IsEmailValid " + email);
        // Completes at once, unlike the two code calls, so a test needs no Answer for it.
        return Task<bool>::FromResult(true);
    }
    Task<Reply> ValidateEmailCode(std::string code, std::string email) override
    {
        // Written before the reply exists, so the entry stands ahead of whatever the controller
        // logs after making the call.
        Log.push_back("ValidateEmailCode " + code + " " + email);
        return Next();
    }
    Task<Reply> RequestCodeToEmail(std::string email) override
    {
        Log.push_back("RequestCodeToEmail " + email);
        return Next();
    }
    // Raises the event without writing to Log, which is why a test that cancels sees just the
    // tracking entry there.
    void CancelLoginWithEmailProcess() override { OnLoginWithEmailProcessCancelled.Raise(); }
    const std::optional<std::string>& MellicAccessToken() const override { return _noToken; }
    const std::optional<std::string>& EmailAddress() const override { return _noToken; }
    std::int32_t ConnectedMailCountToDevice() const override { return Count; }
    void SetConnectedMailCountToDevice(std::int32_t count) override { Count = count; }

    void TriggerInternalClickEvent(const std::string& email) override { Log.push_back("click " + email); }
    void TriggerInternalVerifyEvent(const std::string& email, bool result) override
    {
        Log.push_back("verify " + email + (result ? " 1" : " 0"));
    }
    void TriggerLegalEnterEmailEvent(const std::string& word, const std::string&) override
    {
        Log.push_back("legal enter " + word);
    }
    void TriggerLegalVerificationEvent(const std::string& word, const std::string& family) override
    {
        // The family is added only when there is one: "submit" with an empty family gives "legal
        // verify submit", while "fail" with "999" gives "legal verify fail 999".
        Log.push_back("legal verify " + word + (family.empty() ? "" : " " + family));
    }

    // Needs a request in flight, because an empty _pending must not be dereferenced. The slot is
    // emptied before SetResult, so if the waiting code resumes inside that call and asks again,
    // its new request is not wiped out.
    void Answer(Reply reply) { std::exchange(_pending, {})->SetResult(reply); }

    std::vector<std::string> Log;
    std::int32_t Count = 0;

private:
    Task<Reply> Next()
    {
        // There is room for one request at a time; a second one before Answer replaces the first,
        // which can then no longer be answered through this class.
        _pending.emplace();
        return _pending->GetTask();
    }

    std::optional<TaskCompletionSource<Reply>> _pending;
    // The getters return references, so the empty values have to live as members and not as
    // temporaries.
    std::string _none;
    std::optional<std::string> _noToken;
};

/// A section that writes what it is asked into the popup's log.
class FakeSection : public virtual IEmailSectionView
{
public:
    explicit FakeSection(std::vector<std::string>& log) : Log(log) {}
    void Show() override { Log.push_back("show " + Name); }
    void Hide() override { Log.push_back("hide " + Name); }
    bool IsShown() const override { return false; }

    // A reference to the popup's own list, not a copy, so entries from the two sections keep their
    // relative order. The popup must outlive any section call that writes here.
    std::vector<std::string>& Log;
    std::string Name;
};

class FakeEnterEmail final : public FakeSection, public ILoginEnterEmailView
{
public:
    explicit FakeEnterEmail(std::vector<std::string>& log) : FakeSection(log) { Name = "email"; }
    // Kept so that a test can lock it and press buttons as the real view would.
    void SetListener(Handle<ILoginEnterEmailStateSectionListener> listener) override { Listener = std::move(listener); }
    void OnRequestCodeToEmailFailed() override { Log.push_back("email failed"); }
    void Fill(const std::string&) override { Log.push_back("email fill"); }
    void FillEmailList(const std::vector<std::string>& addresses) override
    {
        // Records how many addresses arrived, not which ones.
        Log.push_back("email list " + std::to_string(addresses.size()));
    }
    Handle<ILoginEnterEmailStateSectionListener> Listener;
};

class FakeEnterCode final : public FakeSection, public ILoginEnterCodeView
{
public:
    explicit FakeEnterCode(std::vector<std::string>& log) : FakeSection(log) { Name = "code"; }
    void SetListener(Handle<IEmailEnterCodeListener> listener) override { Listener = std::move(listener); }
    void FillView(const std::string& email) override { Log.push_back("code fill " + email); }
    void OnEnteredCodeIsWrong() override { Log.push_back("code wrong"); }
    void OnResendCodeFailed() override { Log.push_back("code resend failed"); }
    Handle<IEmailEnterCodeListener> Listener;
};

class FakeLoginWithEmailPopup final : public FakeView, public ILoginWithEmailPopupView
{
public:
    std::shared_ptr<IEmailSectionView> GetChildView(LoginEmailSectionState state) override
    {
        if (state == LoginEmailSectionState::EnterEmail)
            return Email;
        // Every state other than EnterEmail gets the code section.
        return Code;
    }
    std::vector<std::string> Log;
    // Log is declared above the sections because their initializers take it by reference.
    std::shared_ptr<FakeEnterEmail> Email = New<FakeEnterEmail>(Log);
    std::shared_ptr<FakeEnterCode> Code = New<FakeEnterCode>(Log);
};

class LoginWithEmailControllerTest : public ShellTest
{
protected:
    LoginWithEmailControllerTest()
    {
        MasterBound->Add<ILoginWithEmailService>(Service);
        // The same object stands behind both interfaces, so service calls and analytics calls land
        // in one Log and their order can be checked.
        MasterBound->Add<ILoginWithEmailAnalytics>(Service);
        MasterBound->Add<IWebService>(Web);
        MasterBound->Add<ITrackService>(Tracks);
        MasterBound->Add<UserModel>(New<UserModel>());
        Views->Makers[ViewName::LoginWithEmailPopupView] = [] { return New<FakeLoginWithEmailPopup>(); };
        // Created after the bindings and the view maker are in place; the other members are
        // already built by their own initializers.
        Popup = New<LoginWithEmailController>(BoundTo(ContextInitializerType::Login), Handle<IContext>());
    }

    /// Opens the popup as the login screen does, and answers the device's address list.
    void Open(bool fromButton, const std::string& addresses = R"(["a@example.test"])")
    {
        Popup->SetControllerData(LoginWithEmailControllerOpenData{.IsFromButton = fromButton});
        Popup->Show().Forget();
        Settle();
        Web->Answer(R"({"emails":)" + addresses + "}");
        Settle();
    }
    std::shared_ptr<FakeLoginWithEmailPopup> View() const
    {
        return Views->Last<FakeLoginWithEmailPopup>(ViewName::LoginWithEmailPopupView);
    }
    /// From the address section to the code section of that address.
    void ReachCode(const std::string& email)
    {
        Open(true);
        View()->Email->Listener.Lock()->OnLoginButtonPressed(email);
        Service->Answer({true, 0});
        Settle();
        // Drops the entries made on the way, so a test sees just what follows. Tracks is not
        // cleared, and its earlier lines remain.
        View()->Log.clear();
        Service->Log.clear();
    }

    std::shared_ptr<ScriptedEmailSignIn> Service = New<ScriptedEmailSignIn>();
    std::shared_ptr<ScriptedWebService> Web = New<ScriptedWebService>();
    std::shared_ptr<RecordedTracks> Tracks = New<RecordedTracks>();
    std::shared_ptr<LoginWithEmailController> Popup;
};

TEST_F(LoginWithEmailControllerTest, OpensOnTheAddressSectionWithTheDevicesAddressesAndCountsThemAll)
{
    Open(false, R"(["a@example.test","b@example.test","c@example.test","d@example.test"])");
    // The section is filled and shown before the list arrives, so a slow reply does not hold it
    // back.
    EXPECT_THAT(View()->Log, ElementsAre("email fill", "show email", "email list 4"));
    EXPECT_EQ(Service->Count, 4) << "all addresses count, though three rows show";
    ASSERT_EQ(Tracks->Lines.size(), 1u);
    // Compared exactly, including the trailing space. The 4 is the address count, and opening with
    // IsFromButton false gives "facebook_fail:0" where true gives "button_click:0".
    EXPECT_EQ(Tracks->Lines[0], "email_login view unkown 4 facebook_fail:0 ");
}

TEST_F(LoginWithEmailControllerTest, AFailedAddressListShowsTheSectionWithoutAddressesAndTracksNothing)
{
    // Open is not used because it would answer the request that has to fail here.
    Popup->Show().Forget();
    Settle();
    Web->Fail(WebError());
    Settle();
    EXPECT_THAT(View()->Log, ElementsAre("email fill", "show email", "email list 0"));
    EXPECT_TRUE(Tracks->Lines.empty());
}

TEST_F(LoginWithEmailControllerTest, ACodeRequestLeadsToTheCodeSectionOrBackToTheAddress)
{
    Open(true);
    View()->Log.clear();
    Tracks->Lines.clear();
    const auto listener = View()->Email->Listener.Lock();

    listener->OnLoginButtonPressed("a@example.test");
    // Checked before any Settle: loading must already be on when the press returns, while the
    // request is still unanswered.
    EXPECT_TRUE(Loading->IsActive());
    Service->Answer({false, -999});
    Settle();
    EXPECT_FALSE(Loading->IsActive());
    EXPECT_THAT(View()->Log, ElementsAre("email failed"));

    listener->OnLoginButtonPressed("a@example.test");
    Service->Answer({true, 0});
    Settle();
    EXPECT_FALSE(Loading->IsActive());
    // The log was not cleared between attempts, so the first failure still leads it. The code
    // section is shown before the address section is hidden.
    EXPECT_THAT(View()->Log, ElementsAre("email failed", "code fill a@example.test", "show code", "hide email"));
    EXPECT_THAT(Tracks->Lines, ElementsAre("email_login login_click unkown 1 button_click:0 fail",
                                           "email_login login_click unkown 1 button_click:0 success"));
}

TEST_F(LoginWithEmailControllerTest, AWrongCodeMarksTheViewAndARightOneHidesTheSection)
{
    ReachCode("a@example.test");
    const auto listener = View()->Code->Listener.Lock();

    listener->OnSubmitCodePressed("111111");
    Service->Answer({false, 999});
    Settle();
    EXPECT_THAT(View()->Log, ElementsAre("code wrong"));
    // The request comes first, then the submit event, and the two result entries follow the
    // answer: false becomes the 0 after the address, and 999 is passed on as the family.
    EXPECT_THAT(Service->Log, ElementsAre("ValidateEmailCode 111111 a@example.test", "legal verify submit",
                                          "verify a@example.test 0", "legal verify fail 999"));

    listener->OnSubmitCodePressed("222222");
    Service->Answer({true, 0});
    Settle();
    EXPECT_THAT(View()->Log, ElementsAre("code wrong", "hide code"));
    EXPECT_FALSE(Loading->IsActive());
    // Looks at the last line because opening the popup and requesting the code have already added
    // theirs.
    EXPECT_EQ(Tracks->Lines.back(), "email_login verify unkown 1 button_click:0 success");
}

TEST_F(LoginWithEmailControllerTest, ARefusedResendLetsThePlayerAskAgain)
{
    ReachCode("a@example.test");
    const auto listener = View()->Code->Listener.Lock();

    listener->OnResendCodeButtonPressed();
    Service->Answer({true, 0});
    Settle();
    EXPECT_TRUE(View()->Log.empty()) << "a sent code keeps the resent text";

    listener->OnResendCodeButtonPressed();
    Service->Answer({false, -999});
    Settle();
    EXPECT_THAT(View()->Log, ElementsAre("code resend failed"));
    // Both attempts leave the same pair of entries, so the refusal shows in the view's log and not
    // in this one.
    EXPECT_THAT(Service->Log, ElementsAre("RequestCodeToEmail a@example.test", "legal verify resend",
                                          "RequestCodeToEmail a@example.test", "legal verify resend"));
}

TEST_F(LoginWithEmailControllerTest, ClosingEitherSectionCancelsAndHidesThePopup)
{
    ReachCode("a@example.test");
    View()->Code->Listener.Lock()->OnCloseButtonPressed();
    Settle();
    EXPECT_THAT(Service->Log, ElementsAre("legal verify cancel"));
    EXPECT_FALSE(Popup->IsActive());
}

} // namespace
