/*
 * Checks how measured frame rates move the quality tier, how log lines reach the crash reporter
 * and how the texts follow the language setting. Evaluate takes the frame rate of one window, and
 * Calibrate collects single frame times into such windows. A tier change shows in the render scale
 * and frame rate target of the shared application object.
 */
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Model/Settings/SettingsModel.h"
#include "Core/Service/CrashReport/SdkCrashReportService.h"
#include "Core/Service/Localization/LocalizationController.h"
#include "Core/Service/Performance/PerformanceSystem.h"
#include "Platform/Localization/Localization.h"
#include "Support/PlatformTest.h"

using namespace Quadrel::Core;
using namespace Quadrel::Core::Testing;

namespace {

class PerformanceSystemTest : public PlatformTest
{
protected:
    std::shared_ptr<PerformanceSystem> _performance = New<PerformanceSystem>(nullptr);
};

TEST_F(PerformanceSystemTest, FourPoorWindowsLowerTheQualityAndFourGoodOnesRaiseItAgain)
{
    EXPECT_EQ(_performance->CurrentTierName(), "Highest");
    // A rate of 52 counts as poor and 57 as good; the tier moves at the fourth such window in a
    // row, so three change nothing.
    for (int window = 0; window < 3; ++window)
        _performance->Evaluate(52);
    EXPECT_EQ(_performance->CurrentTierName(), "Highest");
    _performance->Evaluate(52);
    EXPECT_EQ(_performance->CurrentTierName(), "High");
    EXPECT_NEAR(App().RenderScale, 0.9f, 1e-6);
    for (int window = 0; window < 4; ++window)
        _performance->Evaluate(57);
    EXPECT_EQ(_performance->CurrentTierName(), "Highest");

    for (int window = 0; window < 3; ++window)
        _performance->Evaluate(52);
    _performance->Evaluate(54); // between the two marks: the trend starts over
    // Six of these seven windows are poor, but no four of them follow each other, so the tier
    // stays.
    for (int window = 0; window < 3; ++window)
        _performance->Evaluate(52);
    EXPECT_EQ(_performance->CurrentTierName(), "Highest");
}

TEST_F(PerformanceSystemTest, TheLowTiersDrawAtThirtyAndTheLowestIsTheFloor)
{
    // Lowest has index 6, so counting from 0 six steps reach it, and the remaining calls must
    // leave the tier alone.
    for (int step = 0; step < 8; ++step)
        _performance->DecreaseQuality();
    EXPECT_EQ(_performance->CurrentTierName(), "Lowest");
    EXPECT_EQ(App().TargetFrameRate, 30);
    EXPECT_EQ(_performance->CurrentTier()->ToString(),
              "Idx: 6, Tier: Lowest, FPS: 30, RenderScale: 0.72, Shadows: False");
}

TEST_F(PerformanceSystemTest, FramesAreMeasuredInFiveSecondWindows)
{
    // Four windows of five seconds at 50 frames a second are 1000 frames. The ten extra ones add
    // 0.2 seconds, which carries the sum past the end of the fourth window and is far too little
    // for a fifth.
    for (int frame = 0; frame < 4 * 5 * 50 + 10; ++frame)
        _performance->Calibrate(0.02f); // 50 frames a second against 60
    EXPECT_EQ(_performance->CurrentTierName(), "High");
}

TEST_F(PerformanceSystemTest, LogLinesBecomeBreadcrumbsOfTheirKind)
{
    SdkCrashReportService reports(CrashReporter, "0123456789abcdef0123456789abcdef", "1.2.0", "120");
    EXPECT_EQ(CrashReporter->Configuration->ReleaseStage, "production");
    EXPECT_EQ(CrashReporter->Configuration->MaximumBreadcrumbs, 100);
    reports.Log(Kvr::Logging::LogLevel::Warn, "slow connection");
    reports.Log(Kvr::Logging::LogLevel::Error, "lost");
    reports.Log(Kvr::Logging::LogLevel::Info, "hello");
    ASSERT_EQ(CrashReporter->Breadcrumbs.size(), 3u);
    // Breadcrumbs keep the order of the calls: the warning becomes State, the error Error and the
    // information Log.
    EXPECT_EQ(CrashReporter->Breadcrumbs[0].Type, Platform::BreadcrumbType::State);
    EXPECT_EQ(CrashReporter->Breadcrumbs[0].Metadata.at("Message"), "slow connection");
    EXPECT_EQ(CrashReporter->Breadcrumbs[1].Type, Platform::BreadcrumbType::Error);
    EXPECT_EQ(CrashReporter->Breadcrumbs[2].Type, Platform::BreadcrumbType::Log);
    reports.SetUser("4711");
    EXPECT_EQ(CrashReporter->User, "4711");
}

TEST_F(PerformanceSystemTest, TheTextsFollowTheLanguageOfTheSettings)
{
    const auto settings = New<SettingsModel>(New<MemoryPrefs>(), "tr");
    const auto controller = New<LocalizationController>(settings);
    settings->SetLanguageCode("en");
    EXPECT_EQ(Platform::Get<Platform::Localization>().CurrentLanguageCode(), "en");
    controller->Dispose();
    // The disposed controller no longer passes the change on, so the texts stay English although
    // the setting is Turkish again.
    settings->SetLanguageCode("tr");
    EXPECT_EQ(Platform::Get<Platform::Localization>().CurrentLanguageCode(), "en");
}

} // namespace
