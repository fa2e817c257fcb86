/*
 * Runs the app's whole start over fake views and checks what a user would notice: the login
 * screen, notices about data that could not be stored, addresses that no browser opened, and the
 * language. Start builds a MainStarter, plays the curtain and settles, so a test sees a start that
 * has finished. Several starts within one test share the data folder and act as successive
 * launches. A FullDisk guard makes writes fail for as long as its scope lasts, which lets a test
 * pick the very writes that are lost.
 */
#include "Core/Contexts/MainStarter.h"
#include "Core/Contexts/TransitionManager.h"
#include "Core/Fakes/ShellTest.h"
#include "Core/Logging/Logger.h"
#include "Core/Model/BuildInfo.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Preferences/IPrefs.h"
#include "Core/Remote/IRemoteLayer.h"
#include "Core/Service/CrashReport/ICrashReportService.h"
#include "Core/Service/LinkingEmail/ILinkingEmailService.h"
#include "Core/Service/Login/ILoginService.h"
#include "Core/Service/Optimization/OptimizationService.h"
#include "Core/Service/Optimization/OptimizationServiceBase.h"
#include "Core/Service/Performance/PerformanceSystem.h"
#include "Core/Service/Popup/IBasicPopupManager.h"
#include "Core/Service/ServerUpdate/IServerUpdateManager.h"
#include "Core/Service/Timing/TimerManager.h"
#include "Core/Service/Tracking/IAppsFlyerTrackService.h"
#include "Core/Utils/Constants.h"
#include "Core/Utils/Util.h"
#include "Packages/CorvaneCore/Device/DeviceInfoBuilder.h"
#include "Packages/CorvaneCore/Device/DeviceInfoNovumAndroid.h"
#include "Packages/CorvaneCore/Reflection/ReflectionHelper.h"
#include "Platform/Assets/AssetLoader.h"
#include "Platform/Localization/Localization.h"
#include "Support/FullDisk.h"
#include "sandbox/Plugins/AttributionSdk.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

/// The whole start of the app over fake views, on the host's packaged settings and an empty data folder.
class MainStarterTest : public ShellTest
{
protected:
    // The device info and the asset loader have to be in place before a test calls Start, which
    // runs the real start code.
    MainStarterTest()
    {
        Corvane::Core::DeviceInfoNovumAndroid::Register();
        Platform::Provide<Platform::AssetLoader>(New<Platform::AssetLoader>(AssetsFolder()));
    }
    ~MainStarterTest() override
    {
        // The registration is made by name and would outlive the fixture, so it is taken back here
        // for the next test.
        Corvane::Core::ReflectionHelper::Unregister(Corvane::Core::DeviceInfoBuilder::PlatformDeviceInfoName);
    }

    // The curtain has to be played before settling, as no real animation moves it on. The caller
    // holds the returned starter, and dropping it ends that run of the app.
    std::shared_ptr<MainStarter> Start()
    {
        auto starter = New<MainStarter>(SceneServices{.ViewGenerator = Views, .TimerManager = New<TimerManager>()},
                                        [this] { ++BackgroundsHidden; });
        starter->Start();
        PlayCurtainByItself();
        Settle(10);
        return starter;
    }

    // Counts calls rather than noting a flag, so that hiding the background twice would be caught.
    int BackgroundsHidden = 0;
};

TEST_F(MainStarterTest, TheFirstStartIsMarkedOnceAndEveryStartEndsOnTheLoginScreen)
{
    auto first = Start();
    EXPECT_TRUE(first->IsFirstInstall());
    const auto transitions = As<TransitionManager>(first->Common()->Get<ITransitionManager>());
    ASSERT_TRUE(transitions);
    ASSERT_TRUE(transitions->CurrentContext());
    EXPECT_EQ(BackgroundsHidden, 1);
    // Each service is looked up in the common context, so one that was left unbound shows up as a
    // false entry.
    for (const bool found :
         {first->Common()->Get<ILoginService>() != nullptr, first->Common()->Get<IRemoteLayer>() != nullptr,
          first->Common()->Get<IBasicPopupManager>() != nullptr,
          first->Common()->Get<IServerUpdateManager>() != nullptr,
          first->Common()->Get<ILinkingEmailService>() != nullptr,
          first->Common()->Get<PerformanceSystem>() != nullptr})
        EXPECT_TRUE(found);
    // Weak pointers show whether the object graph falls apart once the starter is dropped. The
    // transition manager is still held by the local pointer above, so the master also has to go
    // while that manager lives.
    const std::weak_ptr<MainStarter> firstAlive = first;
    const std::weak_ptr<MasterServiceLocator> masterAlive = first->Master();
    const std::weak_ptr<ILoginService> loginAlive = first->Common()->Get<ILoginService>();
    first.reset();
    Settle();
    EXPECT_TRUE(firstAlive.expired());
    EXPECT_TRUE(masterAlive.expired());
    EXPECT_TRUE(loginAlive.expired());

    const auto second = Start();
    EXPECT_FALSE(second->IsFirstInstall());
    // The key contains the build's version, so sessions are counted for each version separately.
    // Two starts of the same build give 2.
    const std::string counter = std::string(CommonContextInitializer::SessionCounterKeyPrefix) + BuildInfo::Version();
    EXPECT_EQ(second->Common()->Get<IPrefs>()->GetInt(counter, 0), 2);
}

TEST_F(MainStarterTest, AStartOnAFullDiskStillEndsOnTheLoginScreen)
{
    // No file may grow while the app starts: every write of the data folder fails as on a full disk.
    std::shared_ptr<MainStarter> starter;
    {
        // The guard covers the start and its settling, and is gone before the checks.
        const FullDisk full;
        starter = Start();
    }
    const auto transitions = As<TransitionManager>(starter->Common()->Get<ITransitionManager>());
    ASSERT_TRUE(transitions && transitions->CurrentContext());
    EXPECT_EQ(BackgroundsHidden, 1);
    EXPECT_FALSE(std::filesystem::exists(DataFolder() / "playerData.dot")) << "nothing was written";
    // Still a first install in this run, although the mark for it could not be stored.
    EXPECT_TRUE(starter->IsFirstInstall());
}

TEST_F(MainStarterTest, AnUnwrittenSignInIsToldOnceOnTheMainScreenAndAnUnwrittenMarkNever)
{
    // The default fake is replaced so that the message can be read and the button pressed.
    Views->Makers[ViewName::BasicPopupView] = [] { return New<FakePopupView>(); };
    // Counts only popups that carry the notice about unstored data, so any other popup does not
    // disturb the result. An entry can be null, hence the check before its message is read.
    const auto notices = [this] {
        int count = 0;
        for (const auto& popup : Views->All<FakePopupView>(ViewName::BasicPopupView))
            count += popup && popup->Message == Util::Localized("unkept_data_message");
        return count;
    };
    std::shared_ptr<MainStarter> starter;
    {
        // The first-install mark is lost in this scope. The zero after the first visit to the main
        // screen shows that this alone raises no notice.
        const FullDisk full;
        starter = Start();
    }
    const auto transitions = starter->Common()->Get<ITransitionManager>();
    const auto prefs = starter->Common()->Get<IPrefs>();
    // Used twice: once before any sign-in data is lost and once after the notice was closed, to
    // see that a new main screen does not bring it back.
    const auto toMainScreen = [&] {
        transitions->Switch(ContextInitializerType::Menu, false);
        PlayCurtainByItself();
        Settle(10);
    };
    toMainScreen();
    EXPECT_EQ(notices(), 0) << "the first-install mark that was not written is only logged";

    {
        const FullDisk full;
        prefs->SetBool("PrefKeySoundOn", false);
        // Settling after each write ties a change in the count to that write: 0 after the sound
        // toggle, 1 after the device id, and still 1 after the user id.
        Settle();
        EXPECT_EQ(notices(), 0) << "a sound toggle is only logged";
        prefs->SetString(Constants::PrefKeyCachedDeviceId, "0123456789abcdef");
        Settle();
        EXPECT_EQ(notices(), 1);
        prefs->SetString(Constants::PrefKeyFbUserId, "42");
        Settle();
    }
    EXPECT_EQ(notices(), 1) << "once per run";
    const auto notice = Views->Last<FakePopupView>(ViewName::BasicPopupView);
    ASSERT_TRUE(notice);
    EXPECT_TRUE(notice->Right.Present);
    // Pressing the button closes the popup and takes the count from 1 to 0. The next switch must
    // leave it there.
    notice->PressRight();
    Settle();
    toMainScreen();
    EXPECT_EQ(notices(), 0) << "not again after it was closed";
}

TEST_F(MainStarterTest, TheUnwrittenSignInOfTheLoginScreenWaitsForTheMainScreen)
{
    Views->Makers[ViewName::BasicPopupView] = [] { return New<FakePopupView>(); };
    const auto starter = Start();
    {
        // The disk is full only during SetString, as settling comes after the scope. The write
        // must therefore be tried within that call for the notice to appear later.
        const FullDisk full;
        starter->Common()->Get<IPrefs>()->SetString(Constants::PrefKeyCachedDeviceId, "0123456789abcdef");
    }
    Settle();
    EXPECT_TRUE(Views->All<FakePopupView>(ViewName::BasicPopupView).empty())
        << "the login screen's own flow comes first";
    // The lost write happened on the login screen, so the notice has to be remembered across this
    // switch.
    starter->Common()->Get<ITransitionManager>()->Switch(ContextInitializerType::Menu, false);
    PlayCurtainByItself();
    Settle(10);
    const auto notice = Views->Last<FakePopupView>(ViewName::BasicPopupView);
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->Message, Util::Localized("unkept_data_message"));
}

TEST_F(MainStarterTest, AnAddressThatNoBrowserOpenedIsShownWithThePageItNamesButNoSecret)
{
    Views->Makers[ViewName::BasicPopupView] = [] { return New<FakePopupView>(); };
    const auto starter = Start();
    // The first two keep their whole query, since type and lang may be shown. In the third the
    // query stands behind the #, so it goes with the fragment, locale included. The fourth loses
    // token and pin but keeps lang. In the fifth no parameter is left, and the question mark goes
    // as well. The last has nothing to remove.
    const struct
    {
        std::string Opened;
        std::string Shown;
    } cases[] = {
        {"http://127.0.0.1:5/legal/redirect?type=tos&lang=en", "http://127.0.0.1:5/legal/redirect?type=tos&lang=en"},
        {"http://127.0.0.1:5/legal/redirect?type=pp&lang=tr", "http://127.0.0.1:5/legal/redirect?type=pp&lang=tr"},
        {"https://portal.example/#/app/7/player/9/ccpa?playerPin=1234&locale=en", "https://portal.example/"},
        {"https://web.example/login?token=secret&lang=en&pin=77", "https://web.example/login?lang=en"},
        {"https://web.example/page?token=secret", "https://web.example/page"},
        {"https://web.example/page", "https://web.example/page"},
    };
    for (const auto& c : cases) {
        // Raised by hand in place of a browser that failed to open.
        App().OnUrlNotOpened.Raise(c.Opened);
        Settle();
        const auto popup = Views->Last<FakePopupView>(ViewName::BasicPopupView);
        ASSERT_TRUE(popup) << c.Opened;
        EXPECT_EQ(popup->Message, Util::LocalizedFormat("no_browser_message", c.Shown)) << c.Opened;
        // Closed in each round, so that the popup found next belongs to the next address.
        popup->PressRight();
        Settle();
    }
}

TEST_F(MainStarterTest, TheCrashReporterStartsWithTheAppAndTheLogLinesBecomeItsBreadcrumbs)
{
    const auto starter = Start();
    ASSERT_TRUE(starter->Common()->Get<ICrashReportService>());
    // The configuration is optional and is read on the next line, so the test has to stop here if
    // the reporter was not started.
    ASSERT_TRUE(CrashReporter->Configuration);
    EXPECT_EQ(CrashReporter->Configuration->AppVersion, BuildInfo::Version());
    Logger::Warn("a line for the next report");
    Settle();
    // Looks for the line inside the message rather than for an equal text, so anything the logger
    // puts around it does not matter. The key is checked first because at throws on a missing one.
    EXPECT_TRUE(std::ranges::any_of(CrashReporter->Breadcrumbs, [](const Platform::Breadcrumb& crumb) {
        return crumb.Metadata.contains("Message") &&
               crumb.Metadata.at("Message").find("a line for the next report") != std::string::npos;
    }));
}

TEST_F(MainStarterTest, TheTextsStartInTheStoredLanguageAndTheSettingsAgreeWithThem)
{
    // The localization belongs to the platform and not to a starter, so this one object serves
    // both starts.
    auto& localization = Platform::Get<Platform::Localization>();
    auto first = Start();
    const auto firstSettings = first->Common()->Get<SettingsModel>();
    ASSERT_TRUE(firstSettings);
    EXPECT_EQ(localization.CurrentLanguageCode(), firstSettings->LanguageCode());

    // A choice stored in an earlier run, while the texts come up in the other language.
    const std::string device = firstSettings->LanguageCode();
    // The choice has to differ from the device's language on any host: "tr" becomes "en", and
    // everything else becomes "tr".
    const std::string chosen = device == "tr" ? "en" : "tr";
    firstSettings->SetLanguageCode(chosen);
    // The second start has only the stored preferences to learn the choice from, as the first
    // settings object goes with its starter.
    firstSettings->SaveAsPrefs();
    first.reset();
    Settle();
    // Puts the texts back to the device's language, as in a fresh process. Otherwise they would
    // still be in the chosen one and the last check would pass without the second start doing
    // anything.
    localization.SetCurrentLanguageCode(device);

    const auto second = Start();
    EXPECT_EQ(second->Common()->Get<SettingsModel>()->LanguageCode(), chosen);
    EXPECT_EQ(localization.CurrentLanguageCode(), chosen);
}

TEST_F(MainStarterTest, EachSignInsExperimentsStartTheEmailLinkingFlow)
{
    const auto starter = Start();
    const auto linking = starter->Common()->Get<ILinkingEmailService>();
    const auto experiments = starter->Common()->Get<OptimizationServiceBase>();
    ASSERT_TRUE(linking && experiments);
    // Linking is still on after the start, so the change seen below comes from the event.
    EXPECT_FALSE(linking->IsDisabled());
    // A guest's account has no linking: the flow that the experiments start turns it off.
    experiments->OnExperimentsReady().Raise();
    Settle();
    EXPECT_TRUE(linking->IsDisabled());
}

TEST_F(MainStarterTest, InviteLinksAskedOfTheEntryObjectReachTheAttributionTracker)
{
    const auto sdk = New<Sandbox::AttributionSdk>();
    // Provided before Start, so that the sdk is already there when the start code sets up
    // tracking.
    Platform::Provide<Corvane::Metrics::UserAcquisition::IAttributionSdk>(sdk);
    auto starter = Start();
    const auto entry = starter->Common()->Get<IMainStarter>();
    const auto tracker = starter->Common()->Get<IAppsFlyerTrackService>();
    ASSERT_TRUE(entry);
    ASSERT_TRUE(tracker);

    // With the error set the sdk makes no link, and the tracker's address stays empty instead of
    // holding a partial one.
    sdk->InviteLinkError = "offline";
    Corvane::Metrics::UserAcquisition::StringMap parameters;
    parameters.Set("af_sub1", "p1");
    entry->GenerateInviteUrl(parameters);
    Settle();
    EXPECT_EQ(tracker->InviteURL(), "");

    // The same parameters are used again, so the cleared error is the only difference between the
    // two requests.
    sdk->InviteLinkError.reset();
    entry->GenerateInviteUrl(parameters);
    Settle();
    EXPECT_NE(tracker->InviteURL().find("af_sub1=p1"), std::string::npos) << tracker->InviteURL();

    // The master context holds the entry object without keeping it alive.
    const std::weak_ptr<MainStarter> alive = starter;
    starter.reset();
    Settle();
    // The entry pointer is still held here, so the starter can expire only if the entry does not
    // own it.
    EXPECT_TRUE(alive.expired());
    // No check follows: the call only has to return quietly now that the starter behind the entry
    // is gone.
    entry->GenerateInviteUrl(parameters);
    Settle();
}

} // namespace
