#include "Platform/Scene/SceneTest.h"
#include "Runtime/Subscriptions.h"

#include <cmath>
#include <utility>

using namespace Platform;

namespace {

constexpr double OneFrame = LoopTest::FrameTime.TotalSeconds();

/// Shows a countdown in whole seconds, and asks for a frame only when the number changes.
class Countdown final : public Component
{
public:
    explicit Countdown(double seconds) : _end(MainLoop::RealTime() + seconds) {}

    std::vector<int> Shown;

    std::optional<double> UpdateDueIn() const override
    {
        const double left = _end - MainLoop::RealTime();
        return left < 0 ? std::nullopt : std::optional(UntilNextWholeSecond(left));
    }

protected:
    void Update() override
    {
        const double left = _end - MainLoop::RealTime();
        const int whole = static_cast<int>(std::floor(std::max(left, 0.0)));
        if (Shown.empty() || Shown.back() != whole)
            Shown.push_back(whole);
    }

private:
    double _end;
};

/// Waits as a view's routine would, and notes the game and real time at which it resumed.
class Waiter final : public Component
{
public:
    std::vector<double> GameTimes;
    std::vector<double> RealTimes;

    Routine Waits()
    {
        co_await Wait::Seconds{1.5};
        GameTimes.push_back(MainLoop::Time());
        co_await Wait::RealSeconds{2};
        RealTimes.push_back(MainLoop::RealTime());
    }
};

class IdleFrameTest : public SceneTest
{
protected:
    IdleFrameTest()
    {
        _node->Add<Recorder>(_log, "still");
        Step(2);
    }

    std::shared_ptr<Node> _node = Node::Create("node");
};

TEST_F(IdleFrameTest, AStillSceneRunsNoFrameUntilSomethingComesBetweenFrames)
{
    const auto before = _log.size();
    EXPECT_EQ(RunAsHost(TimeSpan::FromSeconds(10)), 0);
    EXPECT_EQ(_log.size(), before) << "no update ran";

    bool posted = false;
    MainLoop::Post([&] { posted = true; });
    EXPECT_EQ(RunAsHost(TimeSpan::FromSeconds(1)), 1);
    EXPECT_TRUE(posted);

    // A change made outside a frame, by input say, is drawn in one frame.
    _node->SetLocalPosition({1, 2, 0});
    EXPECT_EQ(RunAsHost(TimeSpan::FromSeconds(1)), 1);
    Scene::Current().MainCamera().SetScreen({800, 600});
    EXPECT_EQ(RunAsHost(TimeSpan::FromSeconds(1)), 1);
}

TEST_F(IdleFrameTest, AChangeMadeWhileTheSceneIsDrawnIsDrawnInTheNextFrame)
{
    // A drawing that moves a node, as an item laid out by Qt in it may, leaves that move to draw.
    bool moved = false;
    Subscriptions drawing;
    drawing.Add(World().OnDraw, [&] {
        if (!std::exchange(moved, true))
            _node->SetLocalPosition({3, 4, 0});
    });
    _node->SetLocalPosition({1, 2, 0});
    EXPECT_EQ(RunAsHost(TimeSpan::FromSeconds(1)), 2) << "the frame of the change, then the one that draws the move";
    EXPECT_TRUE(moved);
    EXPECT_EQ(RunAsHost(TimeSpan::FromSeconds(1)), 0) << "then nothing is left to draw";
}

TEST_F(IdleFrameTest, TimersAndWaitsKeepTheirTimeWhileTheLoopSleeps)
{
    const double gameStart = MainLoop::Time();
    const double realStart = MainLoop::RealTime();
    double fired = 0;
    MainLoop::Schedule(TimeSpan::FromSeconds(2.5), [&] { fired = MainLoop::RealTime(); });
    auto& waiter = _node->Add<Waiter>();
    waiter.StartRoutine(waiter.Waits());

    // The frame that starts the component, then one for each thing that comes due, and none in between.
    EXPECT_LE(RunAsHost(TimeSpan::FromSeconds(10)), 4);
    EXPECT_NEAR(fired - realStart, 2.5, OneFrame);
    ASSERT_EQ(waiter.GameTimes.size(), 1U);
    EXPECT_NEAR(waiter.GameTimes[0] - gameStart, 1.5, OneFrame);
    ASSERT_EQ(waiter.RealTimes.size(), 1U);
    EXPECT_NEAR(waiter.RealTimes[0] - realStart, 3.5, 2 * OneFrame);

    // The time slept counts in full in game time; a frame after a sleep steps one frame.
    double game = 0, real = 0, step = 0;
    MainLoop::Post([&] {
        game = MainLoop::Time() - gameStart;
        real = MainLoop::RealTime() - realStart;
        step = MainLoop::DeltaTime();
    });
    RunAsHost(TimeSpan::FromSeconds(1));
    EXPECT_NEAR(game, real, 1e-6);
    EXPECT_GE(real, 10);
    EXPECT_NEAR(step, OneFrame, 1e-6);
}

TEST_F(IdleFrameTest, AComponentGetsTheFramesItAsksForAndNoMore)
{
    auto& countdown = _node->Add<Countdown>(3.5);
    const int frames = RunAsHost(TimeSpan::FromSeconds(6));
    EXPECT_EQ(countdown.Shown, (std::vector<int>{3, 2, 1, 0}));
    // The frame that starts it, then one as each number turns.
    EXPECT_LE(frames, 6);

    // A component that is switched off asks for nothing.
    auto& other = _node->Add<Countdown>(10);
    other.SetEnabled(false);
    EXPECT_EQ(RunAsHost(TimeSpan::FromSeconds(5)), 1) << "only the frame that draws the change";
}

TEST_F(IdleFrameTest, AFrameRoutineRunsEveryFrameUntilItEnds)
{
    struct Frames final : Component
    {
        int Seen = 0;
        Routine Count()
        {
            for (; Seen < 10; ++Seen)
                co_await Wait::Frame();
        }
    };
    auto& frames = _node->Add<Frames>();
    frames.StartRoutine(frames.Count());
    EXPECT_EQ(RunAsHost(TimeSpan::FromSeconds(5)), 10);
    EXPECT_EQ(frames.Seen, 10);
}

} // namespace
