/*
 * Tests the two email popups, login and linking, by pressing and typing through their sections and
 * reading what a recording listener heard. Each fixture loads and opens its popup and then
 * attaches the listener, which answers the address check at once with a finished task. A test can
 * therefore look at buttons, error texts and recorded calls right after a key press, without
 * running frames in between.
 */
#include "Core/Fakes/LoggedDuring.h"
#include "Core/Utils/Util.h"
#include "Core/View/Concrete/Email/LinkingEmailPopupView.h"
#include "Core/View/Concrete/Email/LoginWithEmailPopupView.h"
#include "Core/View/Concrete/Friends/FriendsViews.h"
#include "Core/View/Concrete/PackagedViewTest.h"
#include "Core/View/Interface/Email/ILinkingEmailPopupView.h"
#include "Core/View/Interface/Email/ILoginWithEmailPopupView.h"

#include <gmock/gmock.h>

using namespace Quadrel::Core;
using namespace Platform;
using Quadrel::Core::Testing::LoggedDuring;
using testing::ElementsAre;

namespace {

/// Hears both sections, answering the address check as the test sets it.
class SectionListener final : public ILoginEnterEmailStateSectionListener, public IEmailEnterCodeListener
{
public:
    void OnCloseButtonPressed() override { Calls.push_back("close"); }
    Task<bool> ValidateEmail(std::string email) override
    {
        // The check is recorded before it is answered, so a refused address shows up in `Calls`
        // too.
        Calls.push_back("check " + email);
        return Task<bool>::FromResult(Accepts);
    }
    void OnLoginButtonPressed(const std::string& email) override { Calls.push_back("login " + email); }
    void OnSubmitCodePressed(const std::string& code) override { Calls.push_back("submit " + code); }
    void OnResendCodeButtonPressed() override { Calls.push_back("resend"); }

    std::vector<std::string> Calls;
    bool Accepts = true;
};

// One listener serves both the address section and the code section, so `Calls` keeps the order of
// events across the two. It is made by its member initializer, before the constructor's body hands
// it over.
class EmailPopupViewTest : public GeneratedViewTest
{
protected:
    EmailPopupViewTest() : GeneratedViewTest(FriendsViews(), SortingLayer::TopUI)
    {
        _view = LoadView<LoginWithEmailPopupView, ILoginWithEmailPopupView>(ViewName::LoginWithEmailPopupView,
                                                                            LayerName::TopUI);
        Open(*_view);
        _view->EnterEmail()->SetListener(_listener);
        _view->EnterCode()->SetListener(_listener);
    }

    EmailEnterCodeView& Code() const { return *_view->EnterCode(); }
    void Type(const std::string& digits) const
    {
        for (const char digit : digits)
            Code().PressDigit(digit);
    }

    std::shared_ptr<LoginWithEmailPopupView> _view;
    std::shared_ptr<SectionListener> _listener = New<SectionListener>();
};

TEST_F(EmailPopupViewTest, TheKeypadFillsTheSlotsInOrderAndSubmitWaitsForTheLastDigit)
{
    Code().FillView("ada@example.test");
    Code().Show();
    Type("12345");
    EXPECT_EQ(Code().EnteredCode(), "12345");
    EXPECT_FALSE(Code().IsSubmitEnabled());
    // Five digits are in, so the 6 fills the last slot and the 7 finds none left: the code stays
    // "123456".
    Type("67");
    EXPECT_EQ(Code().EnteredCode(), "123456") << "a digit beyond the last slot changes nothing";
    EXPECT_TRUE(Code().IsSubmitEnabled());

    Code().PressSubmit();
    EXPECT_THAT(_listener->Calls, ElementsAre("submit 123456"));
    // Plays the server's answer to the submit above. Submit stays off while the refused code is
    // unchanged, so the same code cannot simply be sent again.
    Code().OnEnteredCodeIsWrong();
    EXPECT_EQ(Code().EnteredCode(), "123456") << "the digits stay for the player to mend";
    EXPECT_FALSE(Code().IsSubmitEnabled());

    Code().PressDelete();
    EXPECT_EQ(Code().EnteredCode(), "12345");
    // "12345" and the 9 make "123459", a full code that differs from the refused one, and submit
    // comes back.
    Code().PressDigit('9');
    EXPECT_TRUE(Code().IsSubmitEnabled());
    // Five presses would have to be enough for a shorter code; with six digits entered, eight
    // presses leave two that find nothing to delete.
    for (int press = 0; press < 8; ++press)
        Code().PressDelete();
    EXPECT_EQ(Code().EnteredCode(), "");
    EXPECT_EQ(Code().CurrentSlot(), 0u) << "delete at the first slot stays there";
}

TEST_F(EmailPopupViewTest, AnIncompleteSubmitLogsNoDigitOfTheCode)
{
    Code().FillView("ada@example.test");
    // Four of six digits, so the submit is refused inside the view and the listener hears nothing.
    Type("4821");
    const std::string log = LoggedDuring([&] { Code().PressSubmit(); });
    // Finding the message proves that the press reached the logging branch; without it, the
    // missing digits below would prove nothing.
    EXPECT_THAT(log, testing::HasSubstr("all codes not entered"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("4821")));
    EXPECT_TRUE(_listener->Calls.empty());
}

TEST_F(EmailPopupViewTest, ResendWorksOnceUnlessTheCodeServiceRefusedIt)
{
    Code().FillView("ada@example.test");
    // Walks from the popup's root to the section and on to its button at each call, so it gives
    // the text of the moment and not a stored one.
    const auto resendText = [&] {
        return _view->Root()
            ->property("enterCodeSection")
            .value<QQuickItem*>()
            ->property("resendButton")
            .value<QQuickItem*>()
            ->property("text")
            .toString()
            .toStdString();
    };
    const std::string request = resendText();
    Code().PressResend();
    EXPECT_FALSE(Code().IsResendEnabled());
    EXPECT_NE(resendText(), request);
    // Pressed while disabled: the list below still holds a single "resend".
    Code().PressResend();
    EXPECT_THAT(_listener->Calls, ElementsAre("resend"));

    // A refusal by the code service undoes the press: the button works again and its first text
    // returns, so the next press is heard as a second "resend".
    Code().OnResendCodeFailed();
    EXPECT_TRUE(Code().IsResendEnabled());
    EXPECT_EQ(resendText(), request);
    Code().PressResend();
    EXPECT_THAT(_listener->Calls, ElementsAre("resend", "resend"));
}

TEST_F(EmailPopupViewTest, AMalformedAddressNeverReachesTheServerCheck)
{
    auto& email = *_view->EnterEmail();
    email.Fill("Ada");
    // Each address breaks the form in its own way: nothing after the last dot, no dot after the at
    // sign, no at sign, nothing before it, and a space inside.
    for (const char* malformed : {"a@b.", "ada@example", "ada.example.test", "@example.test", "a b@example.test"}) {
        email.Type(malformed);
        EXPECT_FALSE(email.IsLoginEnabled()) << malformed;
    }
    // The login button is disabled here, so the press does nothing. The empty list covers both
    // claims: no login was sent and no malformed address was passed on to `ValidateEmail`.
    email.PressLogin();
    EXPECT_TRUE(_listener->Calls.empty());

    email.Type("ada@example.test");
    EXPECT_TRUE(email.IsLoginEnabled());
    // The answer is changed before typing, because the check runs while the address is being typed
    // and not at the press.
    _listener->Accepts = false;
    email.Type("bob@example.test");
    EXPECT_FALSE(email.IsLoginEnabled()) << "an address the server refuses";
    _listener->Accepts = true;
    email.Type("ada@example.test");
    email.PressLogin();
    // Ada's address is checked twice, so an earlier answer is not reused after another address was
    // typed. Bob's has a check but no login.
    EXPECT_THAT(_listener->Calls, ElementsAre("check ada@example.test", "check bob@example.test",
                                              "check ada@example.test", "login ada@example.test"));
}

TEST_F(EmailPopupViewTest, AtMostThreeOfTheDevicesAddressesAreOffered)
{
    auto& email = *_view->EnterEmail();
    email.Fill("Ada");
    email.Show();
    // Four addresses go in and the first three come out in their order; the fourth is dropped.
    email.FillEmailList({"a@example.test", "b@example.test", "c@example.test", "d@example.test"});
    EXPECT_THAT(email.AddressRows(), ElementsAre("a@example.test", "b@example.test", "c@example.test"));
    Save("email-login");
}

} // namespace

namespace {

/// Hears the linking popup's address section; the server check refuses the addresses in `Taken`.
class LinkingListener final : public ILinkingEnterEmailStateSectionListener
{
public:
    void OnCloseButtonPressed() override {}
    Task<bool> ValidateEmail(std::string email) override
    {
        // `Taken` is read at each check, so a test may change it between two addresses. The check
        // itself is not recorded, which leaves just the button presses in `Calls`.
        return Task<bool>::FromResult(std::ranges::find(Taken, email) == Taken.end());
    }
    void OnSubmitButtonPressed(const std::string& email) override { Calls.push_back("connect " + email); }
    void OnEditButtonPressed(const std::string& email) override { Calls.push_back("edit " + email); }
    void OnPrivacyPolicyButtonPressed() override {}

    std::vector<std::string> Taken;
    std::vector<std::string> Calls;
};

class LinkingEmailPopupViewTest : public GeneratedViewTest
{
protected:
    LinkingEmailPopupViewTest() : GeneratedViewTest(FriendsViews(), SortingLayer::TopUI)
    {
        _view =
            LoadView<LinkingEmailPopupView, ILinkingEmailPopupView>(ViewName::LinkingEmailPopupView, LayerName::TopUI);
        Open(*_view);
        _view->EnterEmail()->SetListener(_listener);
    }

    // `isVisible` is true only if the item's parents are visible as well, so the popup must be
    // open and the section shown before this can give true. `part` must name an item that the
    // section exposes.
    bool Visible(const char* part) const
    {
        return _view->Root()
            ->property("enterEmailSection")
            .value<QQuickItem*>()
            ->property(part)
            .value<QQuickItem*>()
            ->isVisible();
    }

    std::shared_ptr<LinkingEmailPopupView> _view;
    std::shared_ptr<LinkingListener> _listener = New<LinkingListener>();
};

TEST_F(LinkingEmailPopupViewTest, AVerifiedPlayerChangesToAnotherFreeAddressOnly)
{
    auto& email = *_view->EnterEmail();
    email.Show();
    email.Fill(LinkingEmailState::Verified, "ada@example.test", "Ada", 5'000);
    EXPECT_TRUE(Visible("connectedTitle"));
    EXPECT_TRUE(Visible("editButton"));
    EXPECT_TRUE(Visible("rewardClaimedMarker"));
    EXPECT_FALSE(Visible("chipRewardRow"));
    EXPECT_FALSE(Visible("connectButton"));
    EXPECT_FALSE(email.IsEditEnabled()) << "the same address is no change";

    // The address has to be in the list before it is typed, since typing asks the listener.
    _listener->Taken = {"bob@example.test"};
    email.Type("bob@example.test");
    EXPECT_FALSE(email.IsEditEnabled());
    EXPECT_EQ(email.ErrorText(), Util::Localized("linking_email_enter_email_already_exists"));
    email.Type("ada@example.test");
    EXPECT_EQ(email.ErrorText(), "") << "the player's own address is not taken by another";

    // The address is neither the player's own nor in `Taken`, and both conditions must hold before
    // the edit button lights up.
    email.Type("ada.new@example.test");
    EXPECT_TRUE(email.IsEditEnabled());
    email.PressEdit();
    EXPECT_THAT(_listener->Calls, ElementsAre("edit ada.new@example.test"));
}

TEST_F(LinkingEmailPopupViewTest, ANewPlayerSeesTheRewardAndAnAddressWaitingForItsCodeMayBeConnectedAgain)
{
    auto& email = *_view->EnterEmail();
    email.Show();
    email.Fill(LinkingEmailState::None, "", "Ada", 5'000);
    EXPECT_TRUE(Visible("connectTitle"));
    EXPECT_TRUE(Visible("chipRewardRow"));
    EXPECT_FALSE(email.IsConnectEnabled());
    email.Type("not-an-address");
    EXPECT_EQ(email.ErrorText(), Util::Localized("linking_email_enter_not_valid_email_entered"));
    Save("email-linking");

    // The second fill replaces the state of the first, including the error left by the malformed
    // address. Unlike a verified player, one whose code is still awaited may press the button with
    // the address unchanged.
    email.Fill(LinkingEmailState::CodeNotEntered, "ada@example.test", "Ada", 5'000);
    EXPECT_EQ(email.ErrorText(), Util::Localized("linking_email_enter_not_verified_status_text"));
    EXPECT_TRUE(email.IsConnectEnabled()) << "the same address may get its code again";
    email.PressConnect();
    EXPECT_THAT(_listener->Calls, ElementsAre("connect ada@example.test"));
}

TEST_F(LinkingEmailPopupViewTest, TheConsentToggleStartsAsTheExperimentSaysAndFlipsOnPress)
{
    auto& consent = *_view->Consent();
    // The first and last flags differ, so a toggle that took its start from the first one would be
    // off and fail the next line.
    consent.Fill(false, 1'234'567, true);
    EXPECT_TRUE(consent.IsToggleOn());
    consent.PressToggle();
    EXPECT_FALSE(consent.IsToggleOn());
}

} // namespace
