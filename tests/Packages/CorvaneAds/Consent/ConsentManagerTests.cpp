/*
 * Drives ConsentManager against a scripted consent platform and a recording channel, both set up
 * by ConsentTest. Each test first scripts errors, readiness or dialog responses, then makes a call
 * and steps the loop until its callback has run. The checks compare how often the platform was
 * asked with what reached the ads SDK through the channel. Tests fetch the manager through
 * Instance() again after a failure, because giving up replaces the shared object.
 */
#include "Packages/CorvaneAds/ConsentFixture.h"

#include "Packages/CorvaneAds/Consent/ConsentManagementParameters.h"
#include "Packages/CorvaneAds/Consent/ConsentManagementReporter.h"

namespace Corvane::Ads {
namespace {

// Counts retries by their log text, so changing the wording or the one-second delay of that
// message breaks the tests that use it.
std::vector<std::string> RetryLines(const std::vector<std::string>& lines)
{
    std::vector<std::string> retries;
    for (const std::string& line : lines)
        if (line.find("will be retried in 1 second(s)") != std::string::npos)
            retries.push_back(line);
    return retries;
}

class ConsentManagerTest : public ConsentTest
{
protected:
    ConsentManagerTest()
    {
        _subscription = Runtime::Console::OnMessage().AddUntilRemoved(
            [this](const Runtime::ConsoleMessage& message) { _lines.push_back(message.Text); });
    }

    /// Initialises the platform and answers with the scripted readiness status.
    void InitializePlatform()
    {
        bool done = false;
        // The error callback ignores its text, so a failed start shows up as done never becoming
        // true. The assertion then ends only this helper, not the calling test.
        ConsentManager::Instance()->Initialize(Configuration(), [&](bool) { done = true; }, [](const std::string&) {});
        ASSERT_TRUE(RunUntil([&] { return done; }));
    }

    std::vector<std::string> _lines;
    Runtime::Subscription _subscription;
};

TEST_F(ConsentManagerTest, APlatformThatNeverInitialisesIsTriedSixTimesThenEveryNetworkIsDenied)
{
    // Six errors use up the first attempt and all five retries. With one second before each retry,
    // at least five seconds pass on the test clock.
    _platform->InitializeErrors.assign(6, "network down");
    std::optional<std::string> error;
    const auto started = _clock->Elapsed();
    ConsentManager::Instance()->Initialize(
        Configuration(), [](bool) { FAIL() << "no success expected"; }, [&](const std::string& e) { error = e; });
    ASSERT_TRUE(RunUntil([&] { return error.has_value(); }));

    EXPECT_EQ(*error, "network down");
    EXPECT_EQ(_platform->Asked().Initialize, 6);
    EXPECT_EQ(RetryLines(_lines).size(), 5u);
    EXPECT_GE(_clock->Elapsed() - started, TimeSpan::FromSeconds(5));
    // Giving up counts as a denial: each network in the configured mappings is applied as false.
    // The networks are sorted by name, so applovin comes before tapjoy although its mapping is
    // listed second.
    EXPECT_EQ(_channel->Applied.back(), R"({"applovin":false,"tapjoy":false} gdpr)");
    EXPECT_EQ(ConsentManager::Instance()->ConsentStatusAtInitialization->Consents(),
              (std::map<std::string, bool>{{"applovin", false}, {"tapjoy", false}}));
}

TEST_F(ConsentManagerTest, AFailedFirstInitialisationSucceedsOnTheRetry)
{
    // One scripted error makes the first attempt fail and lets the second one through.
    _platform->InitializeErrors.assign(1, "busy");
    // The first value is handed to the success callback as shouldCollect. The services are then
    // translated by the mappings: t1 is tapjoy and granted, a2 is applovin and denied.
    _platform->Readiness = {false, {{"t1", true}, {"a2", false}}};
    std::optional<bool> shouldCollect;
    ConsentManager::Instance()->Initialize(
        Configuration(), [&](bool collect) { shouldCollect = collect; }, [](const std::string&) { FAIL(); });
    ASSERT_TRUE(RunUntil([&] { return shouldCollect.has_value(); }));

    EXPECT_FALSE(*shouldCollect);
    EXPECT_EQ(RetryLines(_lines).size(), 1u);
    EXPECT_TRUE(ConsentManager::Instance()->CmpEnabled);
    EXPECT_TRUE(ConsentManager::Instance()->CmpTapjoyConsent);
    EXPECT_EQ(_channel->Applied.back(), R"({"applovin":false,"tapjoy":true} gdpr)");
    EXPECT_EQ(_channel->Attributes, "Usercentrics enabled");
    EXPECT_EQ(_platform->Options().SettingsId, "settings-1");
}

TEST_F(ConsentManagerTest, AfterGivingUpTheFreshManagerStillReachesTheAdsSdkAndKeepsTheDeniedStatus)
{
    _platform->Readiness = {false, {{"t1", true}}};
    InitializePlatform();
    // Holding the old manager keeps it alive after it is replaced, so the two pointers can be
    // compared.
    const std::shared_ptr<ConsentManager> before = ConsentManager::Instance();
    // The session restore is also tried six times; after the last failure the platform's session
    // is cleared once and the error is passed on.
    _platform->RestoreErrors.assign(6, "no session");

    std::optional<std::string> error;
    before->RestoreUserSession("controller-7", [] { FAIL(); }, [&](const std::string& e) { error = e; });
    ASSERT_TRUE(RunUntil([&] { return error.has_value(); }));

    EXPECT_EQ(*error, "no session");
    EXPECT_EQ(_platform->Asked().Clear, 1);
    const std::shared_ptr<ConsentManager> after = ConsentManager::Instance();
    ASSERT_NE(after, before);
    // The new manager must already have its applier, reporter and denied status. Without the first
    // two, consent from a later run would not reach the ads SDK.
    ASSERT_TRUE(after->Applier);
    ASSERT_TRUE(after->Reporter);
    ASSERT_TRUE(after->ConsentStatusAtInitialization);
    EXPECT_EQ(after->ConsentStatusAtInitialization->Consents(),
              (std::map<std::string, bool>{{"applovin", false}, {"tapjoy", false}}));

    // A later consent run's configuration reaches the ads SDK through the fresh manager.
    after->ConsentManagementConfiguration = Configuration();
    after->ApplyAllConsent(true, true);
    EXPECT_EQ(_channel->Applied.back(), R"({"applovin":true,"tapjoy":true} gdpr)");
}

TEST_F(ConsentManagerTest, PassiveModeRefusesEveryPlatformCallThroughItsCallback)
{
    const std::shared_ptr<ConsentManager> manager = ConsentManager::Instance();
    manager->EnablePassiveMode = true;
    // The four answers are checked without stepping the loop, so each refusal has to arrive inside
    // the call itself. Where the error is optional, "none" would reveal a call that was let
    // through.
    std::vector<std::string> answers;
    manager->Initialize(Configuration(), [](bool) {}, [&](const std::string& e) { answers.push_back(e); });
    manager->RestoreUserSession("c", [] {}, [&](const std::string& e) { answers.push_back(e); });
    manager->ClearUserSession([&](const std::optional<std::string>& e) { answers.push_back(e.value_or("none")); },
                              false);
    manager->ShowFirstLayer([&](const std::optional<std::string>& e) { answers.push_back(e.value_or("none")); });

    EXPECT_EQ(answers, (std::vector<std::string>{"Initialize cannot be invoked when Passive Mode is enabled",
                                                 "RestoreUserSession cannot be invoked when Passive Mode is enabled",
                                                 "ClearUserSession cannot be invoked when Passive Mode is enabled",
                                                 "ShowFirstLayer cannot be invoked when Passive Mode is enabled"}));
    EXPECT_EQ(_platform->Asked().Initialize + _platform->Asked().Clear + _platform->Asked().FirstLayer, 0);
}

TEST_F(ConsentManagerTest, DenyingAllInTheBannerIsReportedAppliedAndRaised)
{
    // Collection starts out as required and without any decisions, so the later false values can
    // only come from the banner's response.
    _platform->Readiness = {true, {}};
    InitializePlatform();
    ConsentManagementParameters::Shared().PlayerId = "player-1";
    _platform->Responses.push_back({UserInteraction::DenyAll, {{"t1", false}, {"a2", false}}, "controller-9"});

    // The outer optional tells whether the callback has run, the inner one whether it brought an
    // error. A plain optional could not tell a clean dismissal from none.
    std::optional<std::optional<std::string>> dismissed;
    ConsentManager::Instance()->ShowFirstLayer([&](const std::optional<std::string>& e) { dismissed = e; });
    // Waits for the report too, since it need not be there yet when the dismissal is called back.
    ASSERT_TRUE(RunUntil([&] { return dismissed.has_value() && !_channel->Reports.empty(); }));

    EXPECT_FALSE(dismissed->has_value());
    EXPECT_FALSE(ConsentManager::Instance()->ShouldCollectConsent());
    EXPECT_EQ(_channel->ShouldCollect, false);
    EXPECT_EQ(_channel->Applied.back(), R"({"applovin":false,"tapjoy":false} gdpr)");
    ASSERT_EQ(_channel->Changes.size(), 1u);
    EXPECT_EQ(_channel->Changes[0]->Consents().at("tapjoy"), false);
    EXPECT_EQ(_channel->Reports[0].Name, "cmp_ad_consent");
    EXPECT_EQ(_channel->Reports[0].Attributes,
              R"({"controllerId":"controller-9","userInteraction":"DenyAll","tcString":")" + _platform->TCString +
                  R"("})");
    // The player id was set on the shared parameters after initialisation, so it must be read when
    // the response is stored.
    EXPECT_EQ(ConsentManager::Instance()->Storage().PlayerId(), "player-1");
}

TEST_F(ConsentManagerTest, ADialogLeftWithoutInteractionIsAppliedButNotReported)
{
    InitializePlatform();
    bool dismissed = false;
    // No response is scripted, so the dialog closes without an interaction. The consent change is
    // still raised once.
    ConsentManager::Instance()->ShowConsentSettingsDialog(true,
                                                          [&](const std::optional<std::string>&) { dismissed = true; });
    ASSERT_TRUE(RunUntil([&] { return dismissed; }));
    // Steps a little further so that a report sent after the dismissal would be noticed.
    Step(3);
    EXPECT_TRUE(_channel->Reports.empty());
    EXPECT_EQ(_channel->Changes.size(), 1u);
    EXPECT_EQ(_platform->Asked().SecondLayer, 1);
}

TEST_F(ConsentManagerTest, DialogsBeforeThePlatformIsReadyAnswerAtOnce)
{
    std::optional<std::string> answer;
    // There is no step of the loop before the check: the refusal must be given synchronously.
    ConsentManager::Instance()->ShowConsentSettingsDialog(false,
                                                          [&](const std::optional<std::string>& e) { answer = e; });
    EXPECT_EQ(answer, "ShowConsentSettingsDialog cannot be invoked if the Usercentrics SDK has not yet been "
                      "initialized or if vendor consent management is not used");

    std::optional<std::string> restoreError;
    // A blank controller id gets an error and the platform is not asked to restore anything.
    ConsentManager::Instance()->RestoreUserSession("   ", [] {}, [&](const std::string& e) { restoreError = e; });
    EXPECT_TRUE(restoreError.has_value());
    EXPECT_EQ(_platform->Asked().Restore, 0);
}

TEST_F(ConsentManagerTest, SettingsIdFallsBackToTheBuiltInOne)
{
    const std::shared_ptr<ConsentManager> manager = ConsentManager::Instance();
    EXPECT_EQ(manager->DefaultSettingsId(), ConsentManager::DEFAULT_SETTINGS_ID);
    manager->SetDefaultSettingsId("custom");
    // A blank id is ignored and does not reset the setting to the built-in one.
    manager->SetDefaultSettingsId(std::string("  "));
    EXPECT_EQ(manager->DefaultSettingsId(), "custom");
}

TEST_F(ConsentManagerTest, TheStartUpTimeIsReportedInWholeMilliseconds)
{
    InitializePlatform();
    ConsentManagementReporter::StartInitializationTimer();
    Advance(TimeSpan::FromMilliseconds(1250));
    ConsentManagementReporter::StopInitializationTimerAndReport(ConsentManager::Instance()->Reporter.get(), true,
                                                                false);
    ASSERT_EQ(_channel->Reports.size(), 1u);
    EXPECT_EQ(_channel->Reports[0].Name, "cmp_ad_consent_init");
    // Matches only the leading digits of 1250, which leaves room for a few extra milliseconds. The
    // check for 250 catches a duration read as its millisecond part alone, without the full
    // second.
    EXPECT_NE(_channel->Reports[0].Attributes.find(R"("usercentricsInitializationTime":12)"), std::string::npos)
        << _channel->Reports[0].Attributes;
    EXPECT_EQ(_channel->Reports[0].Attributes.find(R"("usercentricsInitializationTime":250)"), std::string::npos);
}

} // namespace
} // namespace Corvane::Ads
