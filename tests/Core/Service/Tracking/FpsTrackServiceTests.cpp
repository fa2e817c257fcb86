/*
 * Feeds frames to FpsTrackService by raising the fake update loop and checks the samples it hands
 * to the TrackFrameTime callback. Each sample is flattened to "phase userData milliseconds", so
 * one string shows the phase, the build, tier and dpi text, and the frame time. Trackers made in
 * the same test share both the event source and _samples, so their samples interleave.
 */
#include "Core/Fakes/ShellTest.h"
#include "Core/Service/Performance/PerformanceSystem.h"
#include "Core/Service/Tracking/FpsTrackService.h"
#include "Runtime/Format.h"
#include "Support/LoopTest.h"

#include <string>
#include <vector>

using namespace Quadrel::Core;
using Corvane::Metrics::Analytics::GamePhase;

namespace {

class FpsTrackServiceTest : public LoopTest
{
protected:
    // Without a performance system the tier part of the user data stays empty, as in "412::160:0".
    std::shared_ptr<FpsTrackService> Make(std::shared_ptr<PerformanceSystem> performance = nullptr)
    {
        return New<FpsTrackService>(FpsTrackServices{
            .AppEvents = _events,
            .Performance = std::move(performance),
            .TrackFrameTime =
                [this](GamePhase phase, const std::string& userData, double milliseconds) {
                    _samples.push_back(Runtime::Format("{0} {1} {2}", static_cast<int>(phase), userData, milliseconds));
                },
            .BuildNumber = "412",
            .ScreenDpi = 160});
    }

    std::shared_ptr<Testing::FakeApplicationEvents> _events = New<Testing::FakeApplicationEvents>();
    std::vector<std::string> _samples;
};

TEST_F(FpsTrackServiceTest, EveryThirdFrameIsSampledUnderThePhaseTheScreensSet)
{
    const auto fps = Make();
    for (int frame = 0; frame < 5; ++frame)
        _events->UpdateLoop().Raise(0.25F);
    fps->SetGamePhase(GamePhase::InMainMenu);
    _events->UpdateLoop().Raise(0.5F);
    // Frames 3 and 6 are sampled. The second sample carries its own frame's 0.5 s as 500 ms, not
    // an average of the three frames, and the phase set just before it.
    EXPECT_EQ(_samples, (std::vector<std::string>{"0 412::160:0 250", "1 412::160:0 500"}));

    const auto performance = New<PerformanceSystem>(_events);
    const auto withTiers = Make(performance);
    _samples.clear();
    for (int frame = 0; frame < 3; ++frame)
        _events->UpdateLoop().Raise(0.25F);
    // The first tracker is still alive. It has seen six frames, a multiple of three, so both
    // trackers sample on the same third frame; index 1 belongs to the one with tiers.
    ASSERT_EQ(_samples.size(), 2u) << "one sample of each tracker";
    EXPECT_TRUE(_samples[1].starts_with("0 412:Highest:160:")) << _samples[1];
    // A sample after the tier changes carries the new one.
    performance->DecreaseQuality();
    for (int frame = 0; frame < 3; ++frame)
        _events->UpdateLoop().Raise(0.25F);
    ASSERT_EQ(_samples.size(), 4u);
    EXPECT_TRUE(_samples[3].starts_with("0 412:High:160:")) << _samples[3];
}

TEST_F(FpsTrackServiceTest, OnlyTheFirstStartOfInteractionMovesToTheMainMenu)
{
    const auto fps = Make();
    EXPECT_EQ(fps->CurrentGamePhase(), GamePhase::InGame);
    EXPECT_TRUE(fps->OnStartInteractive());
    EXPECT_EQ(fps->CurrentGamePhase(), GamePhase::InMainMenu);
    fps->SetGamePhase(GamePhase::InGame);
    // The first call has used up the move, so returning to InGame does not arm it again: the
    // result is false and the phase stays.
    EXPECT_FALSE(fps->OnStartInteractive());
    EXPECT_EQ(fps->CurrentGamePhase(), GamePhase::InGame);
}

} // namespace
