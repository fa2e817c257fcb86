/*
 * Attaches a watcher to the loop and compares, line by line, what it is told about posts, timers,
 * requested moments and the frames that serve them. The test queues work first and then runs the
 * loop as a host would, so the announcements come before the frames.
 */
#include "Support/LoopTest.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using MainLoopTest = LoopTest;

/// Writes down what the loop tells it, one line a call.
class TellingWatcher final : public MainLoop::IWatcher
{
public:
    std::vector<std::string> Told;

    void Posted(bool first) override { Told.push_back(first ? "first post" : "post"); }
    void Scheduled(TimerId id, TimeSpan due) override
    {
        Told.push_back("timer " + std::to_string(static_cast<std::uint64_t>(id)) + " at " +
                       std::to_string(due.TotalMilliseconds()));
    }
    void Asked(TimeSpan due) override { Told.push_back("asked at " + std::to_string(due.TotalMilliseconds())); }
    void FrameStarts(const FrameStart& start) override
    {
        // Each reason is added only if this frame serves it; a frame without one reads just
        // "frame:".
        Told.push_back(std::string("frame:") + (start.Posted ? " posted" : "") +
                       (start.Timer != TimerId::None
                            ? " timer " + std::to_string(static_cast<std::uint64_t>(start.Timer))
                            : std::string()) +
                       (start.Asked ? " asked" : ""));
    }
};

TEST_F(MainLoopTest, AWatcherIsToldOfEachPostTimerAndEarliestMomentAndOfWhatEachFrameServes)
{
    const auto watcher = std::make_shared<TellingWatcher>();
    MainLoop::Watch(watcher);
    const double start = _clock->Elapsed().TotalMilliseconds();
    // Formats through the same conversion as the watcher, so the moments can be compared as text.
    const auto at = [&](double ms) { return std::to_string(start + ms); };

    MainLoop::Post([] {});
    MainLoop::Post([] {});
    MainLoop::RequestFrameIn(TimeSpan::FromSeconds(2));
    const TimerId timer = MainLoop::Schedule(TimeSpan::FromSeconds(1), [] {});
    // Later than the moment at 2 s already asked for, so it adds no line.
    MainLoop::RequestFrameIn(TimeSpan::FromSeconds(3));
    // One frame serves both posts and another the timer at 1 s. The next run, up to 2.5 s, holds
    // just the frame asked for at 2 s.
    EXPECT_EQ(RunAsHost(TimeSpan::FromSeconds(1.5)), 2);
    EXPECT_EQ(RunAsHost(TimeSpan::FromSeconds(1)), 1);
    // Forces a frame that nothing has asked for.
    Step();
    const std::string id = std::to_string(static_cast<std::uint64_t>(timer));
    EXPECT_THAT(watcher->Told,
                testing::ElementsAre("first post", "post", "asked at " + at(2000), "timer " + id + " at " + at(1000),
                                     "frame: posted", "frame: timer " + id, "frame: asked", "frame:"))
        << "a later moment than one already asked for is not told";

    MainLoop::Watch(nullptr);
    MainLoop::Post([] {});
    Step();
    EXPECT_EQ(watcher->Told.size(), 8U) << "a watcher taken off is told nothing more";
}

} // namespace
