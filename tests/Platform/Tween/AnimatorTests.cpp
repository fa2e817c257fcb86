/*
 * Plays clips on an animator through triggers and checks which end marks are raised and how far
 * the sampled value has come. The fixture registers the clips and logs every mark by name, so a
 * test sets a trigger, advances time and reads the log. Clip times are divided by the animator's
 * speed to get real time, which decides the durations the tests choose.
 */
#include "Platform/Scene/SceneTest.h"
#include "Platform/Tween/Animator.h"

using namespace Platform;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The screen curtain: it comes in on "Open", goes away on "Close", and marks the end of each.
class AnimatorTest : public SceneTest
{
protected:
    AnimatorTest()
    {
        _animator.AddClip("Idle", {.Length = 0});
        // Sample receives time within the clip, not real time, so t / 0.5 runs from 0 to 1 at
        // whatever speed the clip plays.
        _animator.AddClip(
            "Open", {.Length = 0.5, .Sample = [this](double t) { _cover = t / 0.5; }, .Events = {{0.5, "OpenEnded"}}});
        _animator.AddClip(
            "Close",
            {.Length = 0.5, .Sample = [this](double t) { _cover = 1 - t / 0.5; }, .Events = {{0.5, "CloseEnded"}}});
        _animator.AddTransition("Open", "Open");
        _animator.AddTransition("Close", "Close");
        _animator.Speed = 1.4;
        _animator.OnEvent.AddForEventLifetime([this](const std::string& name) { _log.push_back(name); });
    }

    std::shared_ptr<Node> _node = Node::Create("curtain");
    Animator& _animator = _node->Add<Animator>();
    double _cover = 0;
};

TEST_F(AnimatorTest, TriggersPlayTheirClipsAtTheAnimatorsSpeedAndMarkTheirEnds)
{
    _animator.SetTrigger("Open");
    // At a speed of 1.4 the clip ends after 0.5 / 1.4, about 0.357 s: 0.34 s falls just short of
    // it and 0.38 s is past it.
    AdvanceSeconds(0.34);
    EXPECT_THAT(_log, IsEmpty());
    AdvanceSeconds(0.04);
    EXPECT_THAT(_log, ElementsAre("OpenEnded")); // 0.5 s at a speed of 1.4
    EXPECT_DOUBLE_EQ(_cover, 1);
    AdvanceSeconds(1);
    _animator.SetTrigger("Close");
    AdvanceSeconds(1);
    EXPECT_THAT(_log, ElementsAre("OpenEnded", "CloseEnded"));
    EXPECT_DOUBLE_EQ(_cover, 0);
}

TEST_F(AnimatorTest, ARepeatedTriggerPlaysTheClipAgainAndMarksItsEndAgain)
{
    _animator.SetTrigger("Open");
    AdvanceSeconds(0.2);
    // Comes 0.28 s into the clip and starts it over, so the first run never reaches its mark:
    // three triggers, two ends.
    _animator.SetTrigger("Open");
    AdvanceSeconds(1);
    _animator.SetTrigger("Open");
    AdvanceSeconds(1);
    EXPECT_THAT(_log, ElementsAre("OpenEnded", "OpenEnded"));
}

TEST_F(AnimatorTest, AListenerMayTriggerTheNextClipFromAnEndMark)
{
    _animator.OnEvent.AddForEventLifetime([this](const std::string& name) {
        // Runs while the animator is still raising the mark, so both a new trigger and the
        // destruction of the animator's own node must be possible from there.
        if (name == "OpenEnded")
            _animator.SetTrigger("Close");
        if (name == "CloseEnded")
            _node->Destroy();
    });
    _animator.SetTrigger("Open");
    Advance(TimeSpan::FromSeconds(2));
    EXPECT_THAT(_log, ElementsAre("OpenEnded", "CloseEnded"));
    EXPECT_EQ(World().Find("curtain"), nullptr);
}

TEST_F(AnimatorTest, ALongFrameStillPassesEveryMarkOnce)
{
    _animator.AddClip("Spin", {.Length = 0.1, .Events = {{0.05, "half"}}, .Loop = true});
    _animator.AddTransition("Spin", "Spin");
    _animator.Speed = 1;
    _animator.SetTrigger("Spin");
    Step();
    // Moves the clock by hand so that a single frame covers 250 ms. The 0.1 s loop passes its mark
    // at 0.05, 0.15 and 0.25 s, hence three counts.
    _clock->Advance(TimeSpan::FromMilliseconds(250));
    LoopTest::RunFrame(TimeSpan::Zero());
    EXPECT_EQ(std::ranges::count(_log, "half"), 3);
}

} // namespace
