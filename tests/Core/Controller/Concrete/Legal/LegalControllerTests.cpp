/*
 * Takes the legal popup through its forms: the first acceptance of a new player, changed terms,
 * and a notice that can just be closed. What is set on TosPp before Open picks the form: a sign-in
 * callback makes it the new-player one, WillKestalPpShow the notice, and neither of them the
 * changed terms. Presses reach the controller through the view's listener. An acceptance then
 * either runs the callback or sends a "Legal" request, whose reply the tests play with
 * TosPp->Confirmed.
 */
#include "Core/Controller/Concrete/Legal/LegalController.h"
#include "Core/Fakes/FakeCorvanePackages.h"
#include "Core/Fakes/KeptPopups.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/RecordingRequests.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/BasicPopupModel.h"
#include "Core/Model/Legal/TosPpModel.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Utils/Util.h"
#include "Runtime/Handle.h"

#include <gtest/gtest.h>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

class FakeLegalView final : public FakeView, public ILegalPopupView
{
public:
    void SetListener(Handle<ILegalListener> listener) override { Listener = std::move(listener); }
    void SetMessage(const std::string& title, const std::string& message) override
    {
        Title = title;
        Message = message;
    }
    // The pair keeps the order of the arguments, whatever the parameters are called, because that
    // order differs between the forms.
    void SetTosAndPpLinks(const std::string& tosLink, const std::string& ppLink) override { Links = {tosLink, ppLink}; }
    void ActivateKestalPp() override { Notice = true; }
    void SetCloseButtonActive(bool active) override { CanClose = active; }

    Handle<ILegalListener> Listener;
    std::string Title, Message;
    std::pair<std::string, std::string> Links;
    bool Notice = false;
    // Starts as true, so a false in a test proves that the controller switched the close button
    // off.
    bool CanClose = true;
};

class LegalControllerTest : public ShellTest
{
protected:
    LegalControllerTest()
    {
        Views->Makers[ViewName::LegalView] = [] { return New<FakeLegalView>(); };
        MasterBound->Add(TosPp);
        MasterBound->Add<IPrefs>(Prefs);
        MasterBound->Add(Settings);
        MasterBound->Add<IRequestService>(Requests);
    }

    std::shared_ptr<FakeLegalView> Open()
    {
        // Kept in the fixture, since the tests ask it afterwards whether it is still active. The
        // state of TosPp has to be set before this point.
        Controller = New<LegalController>(MasterBound, nullptr);
        static_cast<void>(Controller->Show());
        Settle();
        return Views->Last<FakeLegalView>(ViewName::LegalView);
    }

    std::shared_ptr<TosPpModel> TosPp = New<TosPpModel>();
    std::shared_ptr<MemoryPrefs> Prefs = New<MemoryPrefs>();
    // Built on Prefs, which therefore has to be declared above it.
    std::shared_ptr<SettingsModel> Settings = New<SettingsModel>(Prefs, "en");
    std::shared_ptr<RecordingRequests> Requests = New<RecordingRequests>();
    std::shared_ptr<LegalController> Controller;
};

TEST_F(LegalControllerTest, ANewPlayerMustAcceptAndAcceptingContinuesTheFirstSignInWithoutARequest)
{
    int continued = 0;
    // Having this callback set is what makes the player a new one in this test; it also counts how
    // often the sign-in goes on.
    TosPp->OnNewUserLoginSuccess = [&] { ++continued; };
    const auto view = Open();
    ASSERT_TRUE(view);
    EXPECT_TRUE(Controller->IsNewUser());
    EXPECT_FALSE(view->CanClose);
    // The new-player text names the terms first: they take the place that the view fills with its second link.
    EXPECT_EQ(view->Links, std::pair(Settings->GetPrivacyPolicyUrl(), Settings->GetTermsOfServiceUrl()));

    // The close press is sent even though the button is off: the controller itself has to ignore
    // it, leaving the view up and the sign-in waiting.
    view->Listener->OnCloseButtonPressed();
    Settle();
    EXPECT_TRUE(view->Shown);
    EXPECT_EQ(continued, 0);

    view->Listener->OnAcceptButtonPressed();
    Settle();
    EXPECT_EQ(continued, 1);
    // The callback is cleared once it has run, so a later acceptance cannot continue the same
    // sign-in again.
    EXPECT_FALSE(TosPp->OnNewUserLoginSuccess);
    EXPECT_TRUE(Requests->Sent.empty());
    EXPECT_FALSE(Controller->IsActive());
}

TEST_F(LegalControllerTest, UpdatedTermsCloseOnlyOnceTheServerConfirms)
{
    const auto view = Open();
    ASSERT_TRUE(view);
    EXPECT_FALSE(Controller->IsNewUser());
    EXPECT_FALSE(view->CanClose);
    EXPECT_FALSE(view->Notice);
    EXPECT_EQ(view->Links, std::pair(Settings->GetTermsOfServiceUrl(), Settings->GetPrivacyPolicyUrl()));

    view->Listener->OnAcceptButtonPressed();
    Settle();
    EXPECT_EQ(Requests->Sent, std::vector<std::string>{"Legal"});
    // Sending the request is not enough to close the popup; it stays active until the confirmation
    // below.
    EXPECT_TRUE(Controller->IsActive());

    TosPp->Confirmed(true);
    Settle();
    EXPECT_FALSE(Controller->IsActive());
}

TEST_F(LegalControllerTest, AnAcceptanceLostWithTheConnectionOrRefusedMayBeMadeAgain)
{
    const auto popups = New<KeptPopups>();
    // Registered before Open, because this test reads the error popups that the controller puts
    // up.
    MasterBound->Add<IBasicPopupManager>(popups);
    TosPp->TosUpdated = TosPp->PpUpdated = true;
    const auto view = Open();
    ASSERT_TRUE(view);

    // No answer can come over a dropped link: the player is told and the popup stays for another try.
    view->Listener->OnAcceptButtonPressed();
    // The second press comes while the first acceptance waits for its reply and sends nothing, so
    // one request is recorded for two presses.
    view->Listener->OnAcceptButtonPressed();
    EXPECT_EQ(Requests->Sent, std::vector<std::string>{"Legal"});
    // The lost connection ends the wait. Without that, the press further down would be ignored as
    // well and the player would be stuck.
    Remote->Disconnected.Raise();
    Settle();
    ASSERT_EQ(popups->Popups.size(), 1u);
    EXPECT_EQ(popups->Popups[0]->Message, Util::Localized("generic_connection_error"));
    EXPECT_TRUE(Controller->IsActive());

    view->Listener->OnAcceptButtonPressed();
    // A refusal also ends the wait and adds a second error popup, while the legal popup stays open
    // for another try.
    TosPp->Confirmed(false);
    Settle();
    EXPECT_EQ(popups->Popups.size(), 2u);
    EXPECT_TRUE(Controller->IsActive());

    view->Listener->OnAcceptButtonPressed();
    // Sent is never emptied here: one request before the lost connection, one refused and this one
    // make three.
    EXPECT_EQ(Requests->Sent.size(), 3u);
    TosPp->Confirmed(true);
    Settle();
    EXPECT_FALSE(Controller->IsActive());
    // Both marks are cleared only by the confirmed acceptance, so the terms no longer count as
    // changed.
    EXPECT_FALSE(TosPp->TosUpdated);
    EXPECT_FALSE(TosPp->PpUpdated);
}

TEST_F(LegalControllerTest, TheMakersAnalyticsHearThePopupSeenAndTheTermsAcceptedOnlyOnceTheyAre)
{
    const auto packages = New<FakeCorvanePackages>();
    MasterBound->Add<ICorvanePackageProvider>(packages);
    // Reads the whole log anew at each call and keeps the records about the terms of service, in
    // order. The action is searched for with its quotes, so "accept" does not match inside a
    // longer word such as "accepted".
    const auto actions = [&] {
        std::vector<std::string> found;
        for (const std::string& record : packages->Analytics->Logged)
            for (const char* action : {"view", "accept"})
                if (record.find("terms_of_service") != std::string::npos &&
                    record.find(std::string("\"") + action + "\"") != std::string::npos)
                    found.emplace_back(action);
        return found;
    };
    const auto view = Open();
    ASSERT_TRUE(view);
    EXPECT_EQ(actions(), std::vector<std::string>{"view"});
    view->Listener->OnAcceptButtonPressed();
    TosPp->Confirmed(false);
    Settle();
    EXPECT_EQ(actions(), std::vector<std::string>{"view"}) << "a refused acceptance is no acceptance";
    view->Listener->OnAcceptButtonPressed();
    TosPp->Confirmed(true);
    Settle();
    EXPECT_EQ(actions(), (std::vector<std::string>{"view", "accept"}));
}

TEST_F(LegalControllerTest, TheNoticeClosesAndIsRememberedUnderItsKeyAsWritten)
{
    TosPp->WillKestalPpShow = true;
    const auto view = Open();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->Notice);
    EXPECT_TRUE(view->CanClose);

    // The same press that a new player's popup ignores closes the notice, and no acceptance is
    // needed.
    view->Listener->OnCloseButtonPressed();
    Settle();
    // The braces are a literal part of the key and are not filled in with a player id. The default
    // is 0, so a greater value shows that something was stored.
    EXPECT_GT(Prefs->GetLong("{0}_Feb2024PrivacyPolicyShown", 0), 0);
    EXPECT_FALSE(TosPp->WillKestalPpShow);
    EXPECT_FALSE(Controller->IsActive());
}

} // namespace
