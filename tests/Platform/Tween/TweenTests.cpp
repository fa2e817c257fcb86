/*
 * Runs tweens and sequences against a node and checks the values they write, the callbacks they
 * make and the state they end in. A tween plays as soon as it is created and advances with the
 * loop's frames, so each test creates tweens, advances time and reads the node. A tween added to a
 * sequence is driven by that sequence instead of playing by itself. Killing, pausing, looping and
 * the destruction of the target are checked on the same pattern.
 */
#include "Platform/Scene/SceneTest.h"
#include "Platform/Tween/Tweens.h"

using namespace Platform;
using testing::ElementsAre;

namespace {

constexpr float Near = 1e-3f;

class TweenTest : public SceneTest
{
protected:
    std::shared_ptr<Node> _node = Node::Create("node");
};

TEST_F(TweenTest, AMoveReadsItsStartWhenItStartsAndEasesOutByDefault)
{
    const TweenHandle move = Tweens::MoveLocal(*_node, {10, 0, 0}, 1);
    move->SetDelay(0.5);
    // The tween exists already but its delay is running, so this position, not the one at
    // creation, becomes its start.
    _node->SetLocalPosition({2, 0, 0}); // before the delay ends: this is where it starts from
    AdvanceSeconds(0.5);
    EXPECT_NEAR(_node->LocalPosition().X, 2, Near);
    AdvanceSeconds(0.5);
    // Out-quad at one half gives 1 - 0.5 * 0.5 = 0.75 of the 8 units between 2 and 10, so X is 8.
    EXPECT_NEAR(_node->LocalPosition().X, 2 + 8 * 0.75f, Near); // out-quad at one half
    // 1.6 s have now passed, beyond the 1.5 s of delay and duration.
    AdvanceSeconds(0.6);
    EXPECT_EQ(_node->LocalPosition(), Vector3(10, 0, 0));
    EXPECT_FALSE(move->IsActive());
    EXPECT_TRUE(move->Completion().IsSucceeded());
}

TEST_F(TweenTest, EachKindOfTweenReachesItsEnd)
{
    _node->MakeRect();
    _node->SetLocalRotation(350);
    Tweens::Rotate(*_node, 10, 1)->OnUpdate([&] {
        // From 350 to 10 the short way leads through 360, 20 degrees in all; a turn the long way
        // would pass through the angles between and fail here.
        EXPECT_TRUE(_node->LocalRotation() >= 350 || _node->LocalRotation() <= 10);
    });
    Tweens::Scale(*_node, {2, 0, 1}, 1);
    Tweens::Size(*_node, {30, 40}, 1);
    Tweens::Fade(*_node, 0, 1);
    Tweens::MoveAnchored(*_node, {5, 6}, 1);
    AdvanceSeconds(1.1);
    EXPECT_EQ(_node->LocalRotation(), 10);
    EXPECT_EQ(_node->LocalScale(), Vector3(2, 0, 1));
    EXPECT_EQ(_node->Size(), Vector2(30, 40));
    EXPECT_EQ(_node->Opacity(), 0);
    EXPECT_EQ(_node->Layout().AnchoredPosition, Vector2(5, 6));
}

TEST_F(TweenTest, ASequenceAppendsJoinsInsertsAndCalls)
{
    Log log;
    const auto sequence = Tweens::NewSequence();
    // The resulting timeline: the move takes 0 to 1 s with the fade joined at its start, the
    // interval lasts to 1.5 s, where the callback sits, and the inner sequence takes the last half
    // second.
    sequence->Append(Tweens::MoveLocal(*_node, {1, 0, 0}, 1)->OnComplete([&] { log.push_back("moved"); }));
    sequence->Join(*Tweens::Fade(*_node, 0.5f, 0.5));
    sequence->AppendInterval(0.5);
    sequence->AppendCallback([&] { log.push_back("called"); });
    // Placed by absolute time, 0.25 to 0.5 s, so it leaves the total of 2 s unchanged.
    sequence->Insert(0.25, *Tweens::Scale(*_node, 3, 0.25));
    const auto inner = Tweens::NewSequence();
    inner->Append(*Tweens::MoveLocal(*_node, {1, 1, 0}, 0.5));
    sequence->Append(*inner);
    sequence->OnComplete([&] { log.push_back("done"); });
    EXPECT_DOUBLE_EQ(sequence->Duration(), 2);
    // Only the outer sequence counts as playing, not the tweens inside it.
    EXPECT_EQ(TweenRunner::Current().PlayingCount(), 1u);

    AdvanceSeconds(0.6);
    EXPECT_EQ(_node->Opacity(), 0.5f);
    EXPECT_EQ(_node->LocalScale().X, 3);
    // Reaches 1.5 s: the callback is due, while the inner move has yet to leave its start.
    AdvanceSeconds(0.9);
    EXPECT_THAT(log, ElementsAre("moved", "called"));
    EXPECT_EQ(_node->LocalPosition(), Vector3(1, 0, 0));
    AdvanceSeconds(0.6);
    EXPECT_THAT(log, ElementsAre("moved", "called", "done"));
    EXPECT_EQ(_node->LocalPosition(), Vector3(1, 1, 0));
}

TEST_F(TweenTest, LoopsRestartGoThereAndBackOrGoOnForEver)
{
    struct Case
    {
        int Loops;
        LoopType Type;
        double At;
        float Expected;
        bool Active;
    };
    // A pass lasts 1 s. At 1.5 s both kinds are halfway through the second pass; at 2.5 s both
    // have ended, Restart on 1 and Yoyo back on 0. At 9.25 s the endless one is a quarter into its
    // tenth pass, which runs backwards, so 0.75.
    const Case cases[] = {
        {2, LoopType::Restart, 1.5, 0.5f, true},
        {2, LoopType::Restart, 2.5, 1, false},
        {2, LoopType::Yoyo, 1.5, 0.5f, true},
        {2, LoopType::Yoyo, 2.5, 0, false},
        {Tween::Endless, LoopType::Yoyo, 9.25, 0.75f, true},
    };
    for (const Case& c : cases) {
        float value = -1;
        const TweenHandle tween = Tweens::Value(nullptr, 0, 1, 1, [&](float v) { value = v; });
        tween->SetEase(Ease::Linear).SetLoops(c.Loops, c.Type);
        AdvanceSeconds(c.At);
        // The value moves by 1 a second, so the tolerance of 0.03 stands for 30 ms of frame
        // timing.
        EXPECT_NEAR(value, c.Expected, 0.03f) << c.Loops << " " << EnumName(Ease::Linear) << " " << c.At;
        EXPECT_EQ(tween->IsActive(), c.Active);
        // The setter writes to a local of this iteration, so the endless tween must not play on
        // beyond it.
        tween->Kill();
    }
}

TEST_F(TweenTest, KillingWithCompletionJumpsToTheEndSynchronously)
{
    Log log;
    const TweenHandle move = Tweens::MoveLocal(*_node, {4, 0, 0}, 1);
    move->OnComplete([&] { log.push_back("complete"); }).OnKill([&] { log.push_back("kill"); });
    Step();
    // Passing true finishes the tween first: the target is set and the completion callback runs
    // before the kill callback, all without a frame.
    move->Kill(true);
    EXPECT_THAT(log, ElementsAre("complete", "kill"));
    EXPECT_EQ(_node->LocalPosition().X, 4);

    const TweenHandle other = Tweens::MoveLocal(*_node, {8, 0, 0}, 1);
    other->OnComplete([&] { log.push_back("never"); });
    Step();
    EXPECT_TRUE(Tweens::IsTweening(*_node));
    // Counts one tween, as the move killed above no longer belongs to the running ones. Without
    // completion the node stays where it was, short of 8, and "never" is not logged.
    EXPECT_EQ(Tweens::Kill(*_node), 1);
    EXPECT_FALSE(Tweens::IsTweening(*_node));
    EXPECT_TRUE(other->Completion().IsCanceled());
    EXPECT_LT(_node->LocalPosition().X, 8);
}

TEST_F(TweenTest, ATweenPlaysOnAnInactiveNodeAndPausesOnRequest)
{
    _node->SetActive(false);
    const TweenHandle move = Tweens::MoveLocal(*_node, {1, 0, 0}, 0.5);
    AdvanceSeconds(0.2);
    move->Pause();
    const float paused = _node->LocalPosition().X;
    // Longer than the whole tween, so a pause that failed to hold would show as a position of 1.
    AdvanceSeconds(1);
    EXPECT_EQ(_node->LocalPosition().X, paused);
    EXPECT_GT(paused, 0);
    move->Play();
    AdvanceSeconds(1);
    EXPECT_EQ(_node->LocalPosition().X, 1);
}

TEST_F(TweenTest, ANodeDestroyedInsideItsOwnTweenCallbackKillsItsTweensSafely)
{
    Log log;
    Node* node = _node.get(); // the scene's own reference is the only one left
    const auto sequence = Tweens::NewSequence(node);
    sequence->Append(Tweens::MoveLocal(*node, {1, 0, 0}, 0.2)->OnComplete([&log, node] {
        log.push_back("destroyed");
        node->Destroy();
        // Still uses the node after Destroy, so the object has to last until this callback
        // returns. Killing with completion also carries the enclosing sequence through its second
        // step, which logs "second", and then completes the fade.
        Tweens::Kill(*node, true);
    }));
    sequence->Append(Tweens::MoveLocal(*_node, {2, 0, 0}, 0.2)->OnUpdate([&] { log.push_back("second"); }));
    const TweenHandle fade = Tweens::Fade(*_node, 0, 1);
    fade->OnComplete([&] { log.push_back("fade complete"); });
    _node.reset();
    AdvanceSeconds(1);
    EXPECT_THAT(log, ElementsAre("destroyed", "second", "fade complete"));
    EXPECT_FALSE(sequence->IsActive());
    EXPECT_FALSE(fade->IsActive());
    EXPECT_EQ(TweenRunner::Current().PlayingCount(), 0u);
}

TEST_F(TweenTest, ADelayedCallDoesNothingOnceItsOwnerIsGone)
{
    int calls = 0;
    Tweens::DelayedCall(_node.get(), 0.5, [&] { ++calls; });
    const auto other = Node::Create("other");
    Tweens::DelayedCall(other.get(), 0.5, [&] { ++calls; });
    // The test still holds the node, so what drops the call is its destruction in the scene, not
    // the release of its memory. The two calls differ in nothing else.
    other->Destroy();
    AdvanceSeconds(1);
    EXPECT_EQ(calls, 1);
}

} // namespace

TEST_F(TweenTest, ALoopingSequencePlaysItsStepsAgainOnEachPass)
{
    int calls = 0;
    const auto sequence = Tweens::NewSequence();
    sequence->Append(Tweens::MoveLocal(*_node, {10, 0, 0}, 1)->SetEase(Ease::Linear));
    sequence->AppendCallback([&] { ++calls; });
    sequence->Append(Tweens::MoveLocal(*_node, {0, 0, 0}, 1)->SetEase(Ease::Linear));
    sequence->SetLoops(3, LoopType::Restart);

    // Each pass takes 2 s: up to 10, the callback at 1 s, then back to 0. The readings fall at
    // 0.5, 1.5, 2.5, 3.25, 5.25 and 7.25 s. At 3.25 s the second pass is 1.25 s in, so X is 10 -
    // 2.5 = 7.5 with two calls made; at 5.25 s the third pass stands at the same point.
    AdvanceSeconds(0.5);
    EXPECT_NEAR(_node->LocalPosition().X, 5, Near);
    AdvanceSeconds(1.0);
    EXPECT_NEAR(_node->LocalPosition().X, 5, Near);
    AdvanceSeconds(1.0); // 0.5 s into the second pass
    EXPECT_NEAR(_node->LocalPosition().X, 5, Near);
    AdvanceSeconds(0.75);
    EXPECT_NEAR(_node->LocalPosition().X, 7.5, Near);
    EXPECT_EQ(calls, 2);
    AdvanceSeconds(2.0);
    EXPECT_NEAR(_node->LocalPosition().X, 7.5, Near);
    EXPECT_EQ(calls, 3);
    AdvanceSeconds(2.0);
    EXPECT_FALSE(sequence->IsActive());
    EXPECT_NEAR(_node->LocalPosition().X, 0, Near);
}

TEST_F(TweenTest, APlayingTweenHasEveryFrameAndOneThatStartsAfterASleepDoesNotJump)
{
    Tweens::MoveLocal(*_node, {10, 0, 0}, 1)->SetEase(Ease::Linear);
    // The host is run for 3 s, but frames are produced for about the one second that the tween
    // plays.
    EXPECT_NEAR(RunAsHost(TimeSpan::FromSeconds(3)), 1 / FrameTime.TotalSeconds(), 2);
    EXPECT_EQ(_node->LocalPosition(), Vector3(10, 0, 0));
    EXPECT_EQ(RunAsHost(TimeSpan::FromSeconds(5)), 0) << "nothing plays: the loop sleeps";

    // The first frame after the sleep steps one frame, not the time slept.
    MainLoop::Post([this] { Tweens::MoveLocal(*_node, {20, 0, 0}, 1)->SetEase(Ease::Linear); });
    EXPECT_EQ(RunAsHost(FrameTime / 2), 1);
    // The tween covers 10 units a second, so one frame adds 10 times the frame time; counting the
    // 5 s of sleep would have put it at 20 already.
    EXPECT_NEAR(_node->LocalPosition().X, 10 + 10 * FrameTime.TotalSeconds(), Near);
}
