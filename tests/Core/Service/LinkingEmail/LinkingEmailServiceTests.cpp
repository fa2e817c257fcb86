/*
 * Drives a LinkingEmailService over a scripted HTTP layer, in-memory preferences and two fakes
 * that record what the service reports. The fixture gives it login data for player 1001 with a
 * verified address; a test then changes the user, the clock, the login data or the fakes, awaits a
 * service call, and reads the start flow, the recorded calls or the raised events. StartFlow is
 * read after OnExperimentsReady has been awaited, since the question about consent is asked during
 * that call.
 */
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Model/CorvaneModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Remote/Web/WebServiceTest.h"
#include "Core/Service/LinkingEmail/LinkingEmailService.h"
#include "Core/Service/Mellic/MellicService.h"
#include "Core/Utils/Constants.h"

#include <gmock/gmock.h>

using namespace Quadrel::Core;
using Quadrel::Core::Testing::MemoryPrefs;

namespace {

// Answers from its public fields at the moment of the call, so a test sets Stores or Consent
// before the call whose answer should change.
class FakeMessaging final : public IMessagingService
{
public:
    Task<bool> SaveEmailContact(std::string email, std::string ipAddress) override
    {
        Contacts.emplace_back(std::move(email), std::move(ipAddress));
        // A false answer here must not spoil a registration: ValidateEmailCode is still expected
        // to report true.
        return Task<bool>::FromResult(false);
    }
    Task<bool> SetConsentStatus(std::int64_t, std::string, bool) override { return Task<bool>::FromResult(Stores); }
    Task<ShowConsentStatus> GetShowConsentStatus(std::string, std::string ipAddress) override
    {
        // Addresses are logged in call order, so a service that kept the first one would show it
        // twice.
        ConsentAddresses.push_back(std::move(ipAddress));
        return Task<ShowConsentStatus>::FromResult(Consent);
    }
    Task<bool> GetOptInStatus() override { return Task<bool>::FromResult(true); }

    bool Stores = false;
    ShowConsentStatus Consent = ShowConsentStatus::DoNotShow;
    std::vector<std::pair<std::string, std::string>> Contacts;
    std::vector<std::string> ConsentAddresses;
};

class FakeTracker final : public ITrackService
{
public:
    void Track(AnalyticsEvent event) override { Events.push_back(std::move(event)); }
    std::vector<AnalyticsEvent> Events;
};

class LinkingEmailServiceTest : public WebServiceTest
{
protected:
    LinkingEmailServiceTest()
    {
        _user->UserId = "1001";
        ExtendedLoginData data;
        data.UserInfo.Uid = 1001;
        data.LinkedEmail = std::make_shared<LinkedEmail>(
            LinkedEmail{.IsEnabled = true, .LinkEmailReward = 5000, .Email = "a@b.c", .IsVerified = true});
        _linking->SetLoginData(data);
    }

    // Runs the loop until the task has completed and reads its result only then. The reference
    // must stay valid meanwhile, which a temporary argument does until the full expression ends.
    template <class T> T Await(const Task<T>& task)
    {
        RunUntil([&] { return task.IsCompleted(); });
        return task.Result();
    }

    // These members stand above _linking because its initializer reads them; one moved below it
    // would be read before it is constructed.
    std::shared_ptr<MemoryPrefs> _prefs = New<MemoryPrefs>();
    std::shared_ptr<FakeMessaging> _messaging = New<FakeMessaging>();
    std::shared_ptr<FakeTracker> _tracker = New<FakeTracker>();
    std::shared_ptr<UserModel> _user = New<UserModel>();
    std::shared_ptr<LinkingEmailService> _linking = New<LinkingEmailService>(LinkingEmailService::Dependencies{
        .Web = _service,
        .Prefs = _prefs,
        .Mellic = New<MellicService>(_client, New<CorvaneModel>(), MellicService::Options{.BaseUrl = "https://m.test"}),
        .Messaging = _messaging,
        .Tracking = _tracker,
        .User = _user,
    });
};

TEST_F(LinkingEmailServiceTest, ConsentCallsTakeTheClientAddressOfTheMomentAndReportTheirOutcome)
{
    _user->IpAddress = "10.1.2.3";
    Await(_linking->OnExperimentsReady(std::nullopt));
    // Only the user's address changes between the two requests, so the second entry shows that it
    // is read at call time.
    _user->IpAddress = "10.9.9.9";
    Await(_linking->GetConsentStatusForEmail("a@b.c"));
    EXPECT_THAT(_messaging->ConsentAddresses, testing::ElementsAre("10.1.2.3", "10.9.9.9"));
    EXPECT_FALSE(Await(_linking->SaveConsentValue(true)));
    _messaging->Stores = true;
    EXPECT_TRUE(Await(_linking->SaveConsentValue(true)));
}

TEST_F(LinkingEmailServiceTest, OpensByItselfAtMostOnceAWeekAndAsksForConsentOfAVerifiedAddress)
{
    _linking->SetLoginData([] {
        ExtendedLoginData data;
        data.UserInfo.Uid = 1001;
        data.LinkedEmail = std::make_shared<LinkedEmail>(LinkedEmail{.IsEnabled = true});
        return data;
    }());
    // 7 * 24 - 1 gives 167 hours, one short of a week, so the popup stays shut. The one-hour
    // advance below makes it 168 and EnterEmail is expected, so exactly seven days are enough.
    const DateTime lastShown = DateTime::Now() - TimeSpan::FromHours(7 * 24 - 1);
    _prefs->SetData(Constants::PrefKeyLastDateTimeLinkingSeenPopup, lastShown);
    Await(_linking->OnExperimentsReady(std::nullopt));
    EXPECT_EQ(_linking->StartFlow(), LinkingEmailStartFlow::DoNotOpen);
    // Staying shut must leave the stored time alone, or each login would push the next popup
    // further away.
    EXPECT_EQ(_prefs->GetData(Constants::PrefKeyLastDateTimeLinkingSeenPopup, DateTime()), lastShown);
    _clock->Advance(TimeSpan::FromHours(1));
    Await(_linking->OnExperimentsReady(std::nullopt));
    EXPECT_EQ(_linking->StartFlow(), LinkingEmailStartFlow::EnterEmail);

    // The held status event goes out with the first successful authentication only.
    _user->AuthFailed(5);
    EXPECT_TRUE(_tracker->Events.empty());
    Await(_linking->OnExperimentsReady(std::nullopt));
    // Two successes follow each other here, and the size check fails if the second one sends the
    // event again.
    _user->AuthSuccess();
    _user->OnAuthResult.Raise(0);
    ASSERT_EQ(_tracker->Events.size(), 1U);
    EXPECT_EQ(_tracker->Events[0].Kingdom, "status");
    EXPECT_EQ(_tracker->Events[0].Class, "0:0:0:do_not_show");

    _messaging->Consent = ShowConsentStatus::ShowSingleOptIn;
    _linking->SetLoginData([] {
        ExtendedLoginData data;
        data.UserInfo.Uid = 1001;
        data.LinkedEmail =
            std::make_shared<LinkedEmail>(LinkedEmail{.IsEnabled = true, .Email = "a@b.c", .IsVerified = true});
        return data;
    }());
    Await(_linking->OnExperimentsReady(std::nullopt));
    EXPECT_EQ(_linking->StartFlow(), LinkingEmailStartFlow::AnswerConsent);
    EXPECT_EQ(_linking->CurrentState(), LinkingEmailState::Verified);
}

TEST_F(LinkingEmailServiceTest, ANonSocialPlayerOrADisabledCountryNeverGetsThePopup)
{
    // The login data from the constructor is still enabled, so it is the negative id that turns
    // the service off.
    _user->UserId = "-5";
    Await(_linking->OnExperimentsReady(std::nullopt));
    EXPECT_TRUE(_linking->IsDisabled());
    EXPECT_EQ(_linking->StartFlow(), LinkingEmailStartFlow::DoNotOpen);
}

TEST_F(LinkingEmailServiceTest, RegistrationAndTheRewardFollowTheServer)
{
    _http->On("/link_email/initiate", R"({"error":{"error_code":5}})");
    // After a server error the attempted address is not kept as the entered one.
    EXPECT_FALSE(Await(_linking->InitiateEmail("new@b.c")));
    EXPECT_EQ(_linking->GetEnteredEmail(), "");

    _http->On("/verify_auth_code", R"({"status_code":0,"data":{"email_token":"mail-token"}})");
    _http->On("/link_email/register", R"({})");
    _user->IpAddress = "10.4.4.4";
    EXPECT_EQ(Await(_linking->ValidateEmailCode("123456", "new@b.c")), std::pair(true, -1));
    EXPECT_EQ(_linking->GetEnteredEmail(), "new@b.c");
    EXPECT_THAT(_messaging->Contacts, testing::ElementsAre(std::pair(std::string("new@b.c"), std::string("10.4.4.4"))));

    std::vector<std::int64_t> rewards;
    int edits = 0;
    _linking->OnRewardClaimed.AddForEventLifetime([&](std::int64_t chips) { rewards.push_back(chips); });
    _linking->OnLinkingEmailEditCompleted.AddForEventLifetime([&] { ++edits; });
    _linking->Clear();
    ExtendedLoginData data;
    data.UserInfo.Uid = 1001;
    data.LinkedEmail = std::make_shared<LinkedEmail>(LinkedEmail{.IsEnabled = true, .LinkEmailReward = 5000});
    _linking->SetLoginData(data);
    // Two identical completions must give one reward of 5000 and one edit event, so a repeated
    // finish does not pay twice.
    _linking->OnFlowComplete(true, false);
    _linking->OnFlowComplete(true, false);
    EXPECT_THAT(rewards, testing::ElementsAre(5000));
    EXPECT_EQ(edits, 1);
}

} // namespace

namespace {

TEST_F(LinkingEmailServiceTest, ThePopupsEventsCarryTheRewardOutsideEditingAndTheAddressesAsSent)
{
    _user->SessionId = "s-1";
    _tracker->Events.clear();
    ILinkingEmailAnalytics& analytics = *_linking;
    analytics.TriggerInternalSeeEvent("", true, false);
    analytics.TriggerInternalClickEvent(true, "old@b.c", "new@b.c", false);
    analytics.TriggerInternalVerifyEvent(false, "", "new@b.c", true);
    analytics.TriggerInternalConsentGivenEvent(false, false, "", "new@b.c", true, true, false);
    analytics.TriggerInternalDoubleOptInConsentSeeEvent(true, "old@b.c", "");

    struct Expected
    {
        std::string Kingdom, Class, Family, Genus;
    };
    const std::vector<Expected> expected{
        {"see", "1", "enter_mail", "chip:5000:-1"},
        {"click", "", "change_mail", "chip:0:fail:old@b.c:new@b.c"},
        {"verify", "", "enter_mail", "chip:5000:1:-1:new@b.c"},
        {"consent_given", "click", "enter_mail", "chip:5000:1:-1:new@b.c:1:0"},
        {"double_opt_in", "see", "change_mail", "chip:0:old@b.c:-1"},
    };
    ASSERT_EQ(_tracker->Events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const AnalyticsEvent& event = _tracker->Events[i];
        SCOPED_TRACE(expected[i].Kingdom);
        EXPECT_EQ(event.Counter, "collect_mail");
        EXPECT_EQ(event.Kingdom, expected[i].Kingdom);
        EXPECT_EQ(event.Class, expected[i].Class);
        EXPECT_EQ(event.Family, expected[i].Family);
        EXPECT_EQ(event.Genus, expected[i].Genus);
        EXPECT_EQ(event.Phylum, _user->Genus());
        EXPECT_EQ(event.Attribute, "s-1");
    }
}

} // namespace
