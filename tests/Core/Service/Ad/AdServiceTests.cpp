/*
 * Drives the ad service, the consent helper and the ad-free service without real ads. A scripted
 * SDK records the calls made to it, while the tests raise its events by hand and move the clock
 * themselves. What the service does in return is read from the recorded SDK calls, tracking lines,
 * remote log messages and status changes. Most ad tests begin with Started, which signs in, ends
 * the SDK's start with success and lets the first loads go out, so their later counts build on
 * those loads.
 */
#include "Core/Contexts/ContextType.h"
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Fakes/ScriptedWebService.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Model/UserModel.h"
#include "Core/Service/Ad/AdService.h"
#include "Core/Service/Ad/ConsentManagementHelper.h"
#include "Core/Service/Ad/DummyZuvaService.h"
#include "Core/Service/Tracking/ITrackService.h"
#include "Packages/KvrRemoteLogger/IRemoteLogger.h"
#include "Platform/Storage/ProtectedStore.h"
#include "ScriptedAdsSdk.h"
#include "Support/LoopTest.h"
#include "Support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;
using testing::ElementsAre;

namespace {

const std::string Rewarded(AdService::ADSLOT_REWARDED);
const std::string RewardedFast(AdService::ADSLOT_REWARDED_FAST);
const std::string Interstitial(AdService::ADSLOT_INTERSTITIAL);
const std::string Prestitial(AdService::ADSLOT_PRESTITIAL);

class RecordingAdTracking final : public ITrackService
{
public:
    // Flattens an event to one line that can be compared whole, such as "rewarded ad_start
    // WatchAndPlay 999". Other fields of the event are not recorded.
    void Track(AnalyticsEvent event) override
    {
        Lines.push_back(event.Kingdom + " " + event.Phylum + " " + event.Class + " " + std::to_string(event.Value));
    }
    std::vector<std::string> Lines;
};

// Keeps the message texts and drops the levels. It has no configuration to give and ignores one
// that is set.
class RecordingAdRemoteLog final : public Kvr::RemoteLogging::IRemoteLogger
{
public:
    std::shared_ptr<Kvr::RemoteLogging::RemoteLoggerConfig> LoggerConfig() const override { return nullptr; }
    void SetLoggerConfig(std::shared_ptr<Kvr::RemoteLogging::RemoteLoggerConfig>) override {}
    void Log(Kvr::RemoteLogging::RemoteLogLevel, Kvr::RemoteLogging::RemoteLogEvent event) override
    {
        Messages.push_back(event.Message);
    }
    std::vector<std::string> Messages;
};

class AdServiceTest : public LoopTest
{
protected:
    // Builds a service over whatever the fixture's members hold at the time. A test can therefore
    // fill the prefs first, or replace _sdk and call this again to play a second run over the same
    // prefs and store.
    std::shared_ptr<AdService> Make()
    {
        auto service = New<AdService>(
            AdService::Services{.Sdk = _sdk,
                                .Prefs = _prefs,
                                .Store = _store,
                                .Trackers = {.Tracking = _tracking, .User = New<UserModel>(), .RemoteLogger = _remote},
                                .ApplicationEvents = _app,
                                .AppId = "5004581",
                                .AppVersion = "1.2.0",
                                .MediatorSdkKey = "key",
                                .ConsentSdkVersion = "2.0",
                                .EngineVersion = "2022.3"});
        // The subscription follows the construction, so a status raised inside the constructor
        // would not be recorded.
        service->OnVideoStatusChanged().AddForEventLifetime(
            [this](RewardedVideoType place, RewardedVideoResult result) {
                Statuses.push_back(std::string(EnumName(place)) + " " + std::string(EnumName(result)));
            });
        return service;
    }
    /// Signs in and lets the SDK start, up to both rewarded slots loading.
    std::shared_ptr<AdService> Started()
    {
        auto service = Make();
        service->OnUserAuthenticated("1001", "token-1");
        _sdk->FinishStart(true);
        // By now the two rewarded slots, the interstitial and the prestitial have each been
        // requested once, which is where the counts in the tests start.
        AdvanceSeconds(2.1);
        return service;
    }
    /// Watches a loaded rewarded ad to its end, with or without the credit.
    void Watch(AdService& service, RewardedVideoType place, const std::string& slot, bool credit)
    {
        service.ShowRewardedAd(place);
        // The dismissal needs the display before it: the first brings the status Playing, the
        // second Rewarded or Cancelled, depending on the credit.
        _sdk->Raise(_sdk->OnRewardedAdDisplayed, slot, std::string(EnumName(place)));
        _sdk->Raise(_sdk->OnRewardedAdDismissedWithResult, slot, std::string(EnumName(place)), credit);
    }
    // Compares whole lines, so a text that is just a part of a line doesn't count.
    int Count(const std::vector<std::string>& lines, const std::string& text) const
    {
        return static_cast<int>(std::ranges::count(lines, text));
    }

    // Declared before _store, whose path lies inside it, so the folder is made first and removed
    // last.
    TemporaryFolder _data;
    std::shared_ptr<ScriptedAdsSdk> _sdk = New<ScriptedAdsSdk>();
    std::shared_ptr<MemoryPrefs> _prefs = New<MemoryPrefs>();
    std::shared_ptr<Platform::ProtectedStore> _store = std::make_shared<Platform::ProtectedStore>(_data.Path() / "k");
    std::shared_ptr<RecordingAdTracking> _tracking = New<RecordingAdTracking>();
    std::shared_ptr<RecordingAdRemoteLog> _remote = New<RecordingAdRemoteLog>();
    std::shared_ptr<FakeApplicationEvents> _app = New<FakeApplicationEvents>();
    std::vector<std::string> Statuses;
};

TEST_F(AdServiceTest, ASignInDuringTheCachedStartReachesTheSdkOnceThatStartSucceeded)
{
    // A stored account is enough to start the SDK: Make alone leads to the Initialize call checked
    // below, before anyone signs in.
    _prefs->SetString("PrefKeyVyid", "1001");
    _prefs->SetString("PrefKeyVToken", "old-token");
    const auto service = Make();
    EXPECT_THAT(_sdk->CallsOf("Initialize"), ElementsAre("Initialize 5004581 1.2.0 0"));
    EXPECT_EQ(_sdk->Context->GetUserContext()->PlayerId(), "1001");

    // This sign-in comes while the start for 1001 is still running. It must neither start the SDK
    // a second time nor be lost, so the new account is held back until the start has ended.
    service->OnUserAuthenticated("2002", "new-token");
    EXPECT_EQ(Count(_remote->Messages, "InitZuva Aborted"), 1);
    EXPECT_EQ(_sdk->CallsOf("Initialize").size(), 1u);
    EXPECT_TRUE(_sdk->CallsOf("SetUserAuthInfo").empty()) << "not while the start runs";
    EXPECT_FALSE(service->StartUpEnded().IsCompleted());

    _sdk->FinishStart(true);
    EXPECT_TRUE(service->StartUpEnded().IsCompleted());
    EXPECT_THAT(_sdk->CallsOf("SetUserAuthInfo"), ElementsAre("SetUserAuthInfo 48 2002 new-token"));
    // With the SDK running, a further sign-in passes its token on at once, again without a new
    // Initialize.
    service->OnUserAuthenticated("2002", "third-token");
    EXPECT_EQ(_sdk->CallsOf("SetUserAuthInfo").back(), "SetUserAuthInfo 48 2002 third-token");
    EXPECT_EQ(_sdk->CallsOf("Initialize").size(), 1u);
}

TEST_F(AdServiceTest, TheMakerTokenIsSealedAtRestAndAnOlderPlainOneIsStillRead)
{
    _prefs->SetString("PrefKeyVyid", "1001");
    // The token is stored unsealed here and must still be readable, or players with such an entry
    // would start without their token.
    _prefs->SetString("PrefKeyVToken", "plain-token");
    const auto first = Make();
    ASSERT_TRUE(_sdk->Context);
    EXPECT_EQ(_sdk->Context->GetUserContext()->GetUserAuthInfo().SnAuthToken, "plain-token");

    _sdk->FinishStart(true);
    first->OnUserAuthenticated("1001", "fresh-token");
    const auto stored = _prefs->GetString("PrefKeyVToken", std::nullopt);
    ASSERT_TRUE(stored);
    // Checks that the token can't be found in the stored text, while the player id beside it stays
    // plain.
    EXPECT_EQ(stored->find("fresh-token"), std::string::npos);
    EXPECT_TRUE(Platform::ProtectedStore::IsProtected(*stored));
    EXPECT_EQ(_prefs->GetString("PrefKeyVyid", std::nullopt), "1001");

    // The next run starts with the sealed token opened.
    first->Dispose();
    // A fresh SDK starts without a context, so the one checked below must come from the second
    // service. The prefs and the store are kept, as the sealed token has to be opened with the
    // same store.
    _sdk = New<ScriptedAdsSdk>();
    const auto second = Make();
    ASSERT_TRUE(_sdk->Context);
    EXPECT_EQ(_sdk->Context->GetUserContext()->GetUserAuthInfo().SnAuthToken, "fresh-token");
}

TEST_F(AdServiceTest, AFailedStartIsRetriedByTheNextSignInWithItsOwnAccount)
{
    const auto service = Make();
    service->OnUserAuthenticated("1001", "t1");
    _sdk->FinishStart(false);
    // The startup task completes on failure as well. It tells that the start is over, and
    // IsInitialized tells whether it worked.
    EXPECT_TRUE(service->StartUpEnded().IsCompleted());
    EXPECT_FALSE(service->IsInitialized());
    EXPECT_EQ(Count(_remote->Messages, "OnZuvaInitialized Error"), 1);
    // Three seconds are more than the 2.1 after which Started has its loads, so their absence
    // comes from the failed start and not from too short a wait.
    AdvanceSeconds(3);
    EXPECT_TRUE(_sdk->CallsOf("PrecacheRewardedAd").empty());

    service->OnUserAuthenticated("1001", "t2");
    EXPECT_EQ(_sdk->CallsOf("Initialize").size(), 2u);
    EXPECT_EQ(_sdk->CallsOf("Create").size(), 1u) << "the manager is made once";
    // The kind of SDK reported by the start sets the indicator: 99 for admob here, against 999
    // after the plain start in Started.
    _sdk->FinishStart(true, IAdsSdk::SdkKind::admob);
    EXPECT_TRUE(service->IsInitialized());
    EXPECT_EQ(service->MediationIndicatorValue(), 99);
}

TEST_F(AdServiceTest, AWatchedAdGrantsItsPlaceOnceAndASkippedOneNone)
{
    const auto service = Started();
    EXPECT_EQ(service->MediationIndicatorValue(), 999);
    EXPECT_THAT(_sdk->CallsOf("PrecacheRewardedAd"),
                ElementsAre("PrecacheRewardedAd " + Rewarded, "PrecacheRewardedAd " + RewardedFast));
    std::optional<std::string> funnel;
    // Both slots have been requested, but a request alone doesn't make an ad available.
    EXPECT_FALSE(service->IsRewardedAdAvailable(funnel));

    // Only the fast slot has loaded: it is the one shown.
    _sdk->Load(RewardedFast, _sdk->OnRewardedAdLoaded);
    EXPECT_TRUE(service->IsRewardedAdAvailable(funnel));
    // The funnel value is the load request id of the slot that would be shown. It moves to the
    // first slot below once that one has loaded too.
    EXPECT_EQ(funnel, AdService::RewardedAds().at(RewardedFast)->RewardedLoadRequestId());
    EXPECT_TRUE(service->IsRewardedAdAvailable(RewardedVideoType::DailyBonus));
    _sdk->Load(Rewarded, _sdk->OnRewardedAdLoaded);
    EXPECT_TRUE(service->IsRewardedAdAvailable(funnel));
    EXPECT_EQ(funnel, AdService::RewardedAds().at(Rewarded)->RewardedLoadRequestId()) << "the first slot wins";

    // Drops what the loading has recorded, so the exact lists below hold the show alone.
    Statuses.clear();
    _tracking->Lines.clear();
    Watch(*service, RewardedVideoType::WatchAndPlay, Rewarded, true);
    EXPECT_THAT(_sdk->CallsOf("ShowRewardedAd"), ElementsAre("ShowRewardedAd " + Rewarded + " WatchAndPlay"));
    // The closing "Any NotLoaded" comes although the fast slot still holds an ad, as the next
    // Watch shows. It must not be read as no ad being left.
    EXPECT_THAT(Statuses, ElementsAre("WatchAndPlay Playing", "WatchAndPlay Rewarded", "Any NotLoaded"));
    // The close is tracked before the completed watch, and the last line belongs to the request
    // for the next ad.
    EXPECT_THAT(_tracking->Lines,
                ElementsAre("rewarded ad_start WatchAndPlay 999", "rewarded ad_close_button WatchAndPlay 999",
                            "rewarded ad_watch_complete WatchAndPlay 999", "rewarded ad_request mainad 999"));

    Statuses.clear();
    // The first slot was used up and has not loaded again, so the fast one is shown. Without the
    // credit the same dismissal ends as Cancelled, and no completed watch is tracked.
    Watch(*service, RewardedVideoType::DailyBonus, RewardedFast, false);
    EXPECT_THAT(Statuses, ElementsAre("DailyBonus Playing", "DailyBonus Cancelled", "Any NotLoaded"));
    EXPECT_EQ(Count(_tracking->Lines, "rewarded ad_watch_complete DailyBonus 999"), 0);

    // Nothing loaded any more: a show does nothing at all.
    Statuses.clear();
    service->ShowRewardedAd(RewardedVideoType::DailyBonus);
    EXPECT_TRUE(Statuses.empty());
}

TEST_F(AdServiceTest, AFailingSlotIsRetriedTwiceThenWaitsForTheAppToReturn)
{
    const auto service = Started();
    const auto loadsOfRewarded = [&] { return Count(_sdk->Calls, "PrecacheRewardedAd " + Rewarded); };
    _sdk->Raise(_sdk->OnRewardedAdFailedToLoad, Rewarded);
    // The first retry is due about 10 s after the failure: none at 9.9 s, one at 10.1 s.
    AdvanceSeconds(9.9);
    EXPECT_EQ(loadsOfRewarded(), 1);
    AdvanceSeconds(0.2);
    EXPECT_EQ(loadsOfRewarded(), 2);
    _sdk->Raise(_sdk->OnRewardedAdFailedToLoad, Rewarded);
    AdvanceSeconds(20.1);
    EXPECT_EQ(loadsOfRewarded(), 3);
    _sdk->Raise(_sdk->OnRewardedAdFailedToLoad, Rewarded);
    // After the third failure the slot gives up, and even two minutes bring no further load. The
    // count stays at 3, the first request plus two retries.
    AdvanceSeconds(120);
    EXPECT_EQ(loadsOfRewarded(), 3);

    // Going to the background changes nothing. The return from it, raised with false, is what asks
    // for the ad again.
    _app->ApplicationPause().Raise(true);
    EXPECT_EQ(loadsOfRewarded(), 3);
    _app->ApplicationPause().Raise(false);
    EXPECT_EQ(loadsOfRewarded(), 4);
}

TEST_F(AdServiceTest, TheInterstitialBacksOffAndIsRequestedAgainAfterEachShow)
{
    const auto service = Started();
    const auto requests = [&] { return Count(_sdk->Calls, "PrecacheInterstitialAd " + Interstitial); };
    EXPECT_EQ(requests(), 1);
    // The wait doubles with each failure in a row. Each round looks half a second before and after
    // the due time, so the first finds nothing at 19.5 s and a new request at 20.5 s.
    for (const double wait : {20.0, 40.0, 80.0}) {
        _sdk->Raise(_sdk->OnInterstitialAdFailedToLoad, Interstitial);
        const int before = requests();
        AdvanceSeconds(wait - 0.5);
        EXPECT_EQ(requests(), before) << wait;
        AdvanceSeconds(1);
        EXPECT_EQ(requests(), before + 1) << wait;
    }
    EXPECT_FALSE(service->CanShowInterstitial());
    _sdk->Load(Interstitial, _sdk->OnInterstitialAdLoaded);
    ASSERT_TRUE(service->CanShowInterstitial());

    int closed = 0;
    ASSERT_TRUE(service->ShowInterstitial([&] { ++closed; }));
    // The dismissal names a place other than game_end. The caller's callback must still run, or
    // the game would stay stuck behind the ad, but no completed watch is tracked for game_end.
    _sdk->Raise(_sdk->OnInterstitialAdDismissed, Interstitial, "Elsewhere");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Count(_tracking->Lines, "interstitial ad_watch_complete game_end 999"), 0);
    // One request from the start, three retries and this one make five.
    EXPECT_EQ(requests(), 5) << "the next one is requested at once";

    // The back-off starts again from 20 s after a success.
    _sdk->Raise(_sdk->OnInterstitialAdFailedToLoad, Interstitial);
    AdvanceSeconds(20.5);
    EXPECT_EQ(requests(), 6);
    // With nothing loaded the show returns false and leaves the callback alone, so the caller has
    // to go on by itself.
    EXPECT_FALSE(service->ShowInterstitial([&] { ++closed; }));
    EXPECT_EQ(closed, 1);
}

TEST_F(AdServiceTest, AnImpressionWithoutItsDetailsIsIgnoredAndOneOfAKnownSlotIsTracked)
{
    const auto service = Started();
    _tracking->Lines.clear();
    // Two incomplete reports: the first is built from raw text, the second has its details but no
    // revenue. Neither may leave a tracking line or a log message.
    _sdk->OnDidTrackImpressionData.Raise(Corvane::Ads::AdImpressionData(std::optional<std::string>("{}")));
    _sdk->OnDidTrackImpressionData.Raise(Corvane::Ads::AdImpressionData(
        Corvane::Ads::AdImpressionDetails{.slotName = Interstitial, .network = "net"}, std::nullopt));
    EXPECT_TRUE(_tracking->Lines.empty());
    EXPECT_EQ(Count(_remote->Messages, "Interstitial Ad Impression"), 0);

    // With details and revenue both present, the slot's name decides that this is tracked and
    // logged as an interstitial.
    _sdk->OnDidTrackImpressionData.Raise(Corvane::Ads::AdImpressionData(
        Corvane::Ads::AdImpressionDetails{.slotName = Interstitial, .providerId = "p", .network = "net"},
        Corvane::Ads::AdRevenueDetails{.revenue = 0.0125, .currencyType = "USD"}));
    EXPECT_THAT(_tracking->Lines, ElementsAre("interstitial ad_watch_details " + Interstitial + " 999"));
    EXPECT_EQ(Count(_remote->Messages, "Interstitial Ad Impression"), 1);
}

TEST_F(AdServiceTest, ThePrestitialLoadsOnceAfterTheStartAndShowsWhenLoaded)
{
    const auto service = Started();
    EXPECT_THAT(_sdk->CallsOf("PrecachePrestitialAd"), ElementsAre("PrecachePrestitialAd " + Prestitial));
    // The load event itself triggers the show; the test asks for none.
    _sdk->Load(Prestitial, _sdk->OnPrestitialAdLoaded);
    EXPECT_THAT(_sdk->CallsOf("ShowPrestitialAd"), ElementsAre("ShowPrestitialAd " + Prestitial));
    _sdk->Raise(_sdk->OnPrestitialAdDismissed, Prestitial);
    // The dismissed ad is given up, and in contrast to the interstitial no new one is requested,
    // even after a minute.
    EXPECT_FALSE(_sdk->Made.contains(Prestitial));
    AdvanceSeconds(60);
    EXPECT_EQ(_sdk->CallsOf("PrecachePrestitialAd").size(), 1u);
}

TEST_F(AdServiceTest, TheDeveloperSwitchAnswersAvailableAndFailsEveryShow)
{
    // Made without a sign-in and with no ad loaded, so the positive answer below can come from the
    // switch alone.
    const auto service = Make();
    service->SetSkipRewardedAdsForTest(true);
    // Starts with a value so that the check below can see it being cleared.
    std::optional<std::string> funnel = "x";
    EXPECT_TRUE(service->IsRewardedAdAvailable(funnel));
    EXPECT_FALSE(funnel);
    service->ShowRewardedAd(RewardedVideoType::FortuneWheel);
    EXPECT_THAT(Statuses, ElementsAre("FortuneWheel Failed"));
}

TEST_F(AdServiceTest, PlaceRulesKeepTheFirstOfEachPlace)
{
    const auto service = Make();
    service->AddRewardedRulesForPlace({.Place = RewardedVideoType::WatchAdPopup, .RewardedAmount = 5});
    // The second rule for the same place is ignored, so the amount stays 5 and does not become 9.
    service->AddRewardedRulesForPlace({.Place = RewardedVideoType::WatchAdPopup, .RewardedAmount = 9});
    RewardedPlaceAdRules rules;
    ASSERT_TRUE(service->TryGetRewardedRulesByPlace(RewardedVideoType::WatchAdPopup, rules));
    EXPECT_EQ(rules.RewardedAmount, 5);
    service->OnRewardedClaimed(RewardedVideoType::WatchAdPopup);
    EXPECT_FALSE(service->TryGetRewardedRulesByPlace(RewardedVideoType::WatchAdPopup, rules));
    // A failed lookup also resets the caller's record: the 5 from the lookup before is gone, so
    // old rules can't be used by mistake.
    EXPECT_EQ(rules.RewardedAmount, 0);
}

// The helper is one instance shared by the whole process, so each test gives it a new scripted
// SDK. The reference is bound before the constructor's body uses it.
class ConsentHelperTest : public LoopTest
{
protected:
    ConsentHelperTest() { _helper.SetSdk(_sdk); }

    std::shared_ptr<ScriptedAdsSdk> _sdk = New<ScriptedAdsSdk>();
    ConsentManagementHelper& _helper = ConsentManagementHelper::Instance();
};

TEST_F(ConsentHelperTest, ThePreviousStatusAnswersByTheSameRuleAsTheCurrentOne)
{
    // With no report yet, a vendor counts as not subject to GDPR. The same goes for "other" below,
    // which the report doesn't name.
    EXPECT_EQ(_helper.GetConsent("tapjoy"), GdprStatus::NotSubjectToGdpr);
    _helper.SetConsentManagementStatus(IAdsSdk::Consents{{"tapjoy", false}, {"firebase", true}});
    EXPECT_EQ(_helper.GetConsent("tapjoy"), GdprStatus::Deny);
    EXPECT_EQ(_helper.FirebaseConsent(), GdprStatus::Consent);
    EXPECT_EQ(_helper.GetConsent("other"), GdprStatus::NotSubjectToGdpr);

    // A report without a status keeps the earlier choices: a denial stays a denial.
    _helper.SetConsentManagementStatus(std::nullopt);
    EXPECT_EQ(_helper.GetConsent("tapjoy"), GdprStatus::Deny);
    EXPECT_EQ(_helper.FirebaseConsent(), GdprStatus::Consent);
}

TEST_F(ConsentHelperTest, TheOfferWallConsentComesFromThePlatformOrFromTheSdksFlags)
{
    // With the consent platform on, the answer comes from the reported list. That list names
    // firebase but not tapjoy, hence not subject.
    _sdk->Cmp = true;
    _helper.SetConsentManagementStatus(IAdsSdk::Consents{{"firebase", true}});
    EXPECT_EQ(_helper.GetTapjoyConsent(), GdprStatus::NotSubjectToGdpr);

    _sdk->Cmp = false;
    // With the platform off, the SDK's two flags decide: first whether the player is subject to
    // GDPR, then whether they consented. A player who is not subject stays so whatever the second
    // flag says.
    const std::vector<std::pair<Corvane::Ads::CorvaneTapjoyConsent, GdprStatus>> cases{
        {Corvane::Ads::CorvaneTapjoyConsent(std::nullopt), GdprStatus::NotSubjectToGdpr},
        {Corvane::Ads::CorvaneTapjoyConsent(false, true), GdprStatus::NotSubjectToGdpr},
        {Corvane::Ads::CorvaneTapjoyConsent(true, true), GdprStatus::Consent},
        {Corvane::Ads::CorvaneTapjoyConsent(true, false), GdprStatus::Deny},
    };
    for (const auto& [flags, expected] : cases) {
        _sdk->Tapjoy = flags;
        EXPECT_EQ(_helper.GetTapjoyConsent(), expected);
    }
    auto subjectOnly = Corvane::Ads::CorvaneTapjoyConsent(true, false);
    // Subject to GDPR but with no answer on consent: the missing answer counts as a denial, not as
    // consent.
    subjectOnly.IsPlayerGDPRConsent.reset();
    _sdk->Tapjoy = subjectOnly;
    EXPECT_EQ(_helper.GetTapjoyConsent(), GdprStatus::Deny);
}

TEST_F(ConsentHelperTest, TheSettingsDialogOpensOnlyOnAStartedSdkWithThePlatform)
{
    int dismissed = 0;
    // Nothing is started yet, so no dialog opens. The callback is not run either, since the count
    // at the end is 1 and belongs to the second call.
    _helper.ShowConsentSettingsDialog(true, [&](const std::optional<std::string>&) { ++dismissed; });
    EXPECT_TRUE(_sdk->CallsOf("ShowConsentSettingsDialog").empty());
    _sdk->Created = _sdk->Initialized = _sdk->Cmp = true;
    ASSERT_TRUE(_helper.CanShowConsentSettingsDialog());
    std::optional<std::string> error;
    _helper.ShowConsentSettingsDialog(true, [&](const std::optional<std::string>& text) {
        ++dismissed;
        error = text;
    });
    // Plays the SDK closing the dialog with an error. The text must reach the caller unchanged.
    _sdk->Dialog(std::string("closed badly"));
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(error, "closed badly");
}

} // namespace

namespace {

// Borrows the fixture for its loop and clock. The ad-free service gets its own listener, so
// Statuses plays no part here.
TEST_F(AdServiceTest, TheAdFreeServiceOffersAnAdOnlyOnceEnabledAndNeverReportsAShow)
{
    const auto web = New<ScriptedWebService>();
    const auto dummy = New<DummyZuvaService>(web, New<AdmobModelList>());
    std::vector<std::string> heard;
    dummy->OnVideoStatusChanged().AddForEventLifetime([&](RewardedVideoType place, RewardedVideoResult result) {
        heard.push_back(std::string(EnumName(place)) + " " + std::string(EnumName(result)));
    });
    std::optional<std::string> funnel;
    EXPECT_FALSE(dummy->IsRewardedAdAvailable(funnel));
    dummy->EnableService();
    EXPECT_TRUE(dummy->IsRewardedAdAvailable(funnel));
    EXPECT_EQ(funnel, "");
    dummy->ShowRewardedAd(RewardedVideoType::WatchAdPopup);
    // The show raises no status at all, neither Playing nor Failed, so code that waits for one
    // gets nothing from this service.
    EXPECT_TRUE(heard.empty());

    dummy->DisableService();
    // The service was disabled just above, so it is the move from login to the menu that brings
    // the offer back. By 5.1 s the ad is available again, and Loaded is reported once.
    dummy->OnContextChanged(ContextType::Login, ContextType::Menu);
    AdvanceSeconds(5.1);
    EXPECT_TRUE(dummy->IsRewardedAdAvailable(funnel));
    EXPECT_THAT(heard, ElementsAre("Any Loaded"));
    EXPECT_FALSE(dummy->ShowInterstitial([] {}));
    web->Calls.clear();
}

TEST_F(AdServiceTest, TheAdFreeInterstitialRulesShowNothingAndLetTheCallerGoOnAtOnce)
{
    const auto dummy = New<DummyZuvaService>(New<ScriptedWebService>(), New<AdmobModelList>());
    const std::shared_ptr<IInterstitialAdService> rules = dummy->Interstitials();
    int closed = 0;
    rules->OnAdClosed().AddForEventLifetime([&] { ++closed; });
    rules->LoadInterstitials({InterstitialPlacement{}});
    rules->SetPlayerSeenGameStart();
    EXPECT_FALSE(rules->HasInterstitialRulesExists());
    EXPECT_FALSE(rules->CanShowInterstitial(InterstitialPlacement::PlacementType{}));
    EXPECT_FALSE(rules->TryDisplayInterstitial(InterstitialPlacement::PlacementType{}));
    rules->TestShowInterstitial();
    int completed = 0;
    // No frames run between this call and the check, so the callback runs inside the call itself.
    // The next call shows that a null callback is accepted.
    rules->ShowInterstitial([&] { ++completed; });
    rules->ShowInterstitial(nullptr);
    EXPECT_EQ(completed, 1);
    // Running the caller's callback doesn't raise the closed event, so a listener to that event
    // hears nothing.
    EXPECT_EQ(closed, 0);
    // Repeated calls must give the same object, or a listener added through one call would be
    // missing from the next.
    EXPECT_EQ(dummy->Interstitials(), dummy->Interstitials());
}

} // namespace
