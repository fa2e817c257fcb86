/*
 * Checks how GameTester sends feedback, plays a message script and shows its panel and build
 * label. The fixture initialises it with two models and two callbacks, which count the feedback
 * events run in Sends and gather script messages in Delivered. Timed tests advance the loop's
 * clock in steps.
 */
#include "Core/Fakes/MemoryPrefs.h"
#include "Core/Model/Feedback/FeedbackModel.h"
#include "Core/Model/UserModel.h"
#include "Core/Utils/Constants.h"
#include "Support/LoopTest.h"
#include "Tools/Developer/GameTester.h"

using namespace Quadrel::Core;
using namespace Quadrel::Tools;

namespace {

/// A feedback event that only counts that it ran.
class CountedFeedback final : public QueueableEvent<>
{
public:
    explicit CountedFeedback(int& runs) : _runs(runs) {}
    void Execute() override
    {
        ++_runs;
        // Completion is reported within Execute, so the event has nothing left to wait for.
        OnEventCompleted();
    }

private:
    // Refers to the fixture's Sends, which must outlive the event.
    int& _runs;
};

class GameTesterTest : public LoopTest
{
protected:
    GameTesterTest()
    {
        Tester->Initialize(
            Feedback, User, [this](bool) { return New<CountedFeedback>(Sends); },
            [this](std::string text) { Delivered.push_back(std::move(text)); });
    }

    std::shared_ptr<FeedbackModel> Feedback = New<FeedbackModel>();
    std::shared_ptr<UserModel> User = New<UserModel>();
    std::shared_ptr<GameTester> Tester = New<GameTester>();
    int Sends = 0;
    std::vector<std::string> Delivered;
};

TEST_F(GameTesterTest, AFeedbackTextTheModelRefusesSendsNothing)
{
    ASSERT_TRUE(Tester->SendFeedback("A real report of a fault"));
    EXPECT_EQ(Sends, 1);
    // No user id is set yet; once it is "42" below, the same call gives "tester".
    EXPECT_EQ(Feedback->Origin, "prelogin");
    // Three characters are too few: the report that the model held before must not go out instead.
    EXPECT_FALSE(Tester->SendFeedback("abc"));
    EXPECT_EQ(Sends, 1);
    User->UserId = "42";
    ASSERT_TRUE(Tester->SendFeedback("Signed in now"));
    EXPECT_EQ(Feedback->Origin, "tester");
}

TEST_F(GameTesterTest, AScriptWaitsEachLinesMillisecondsBeforeItsMessage)
{
    // The first line waits 1500 ms, the blank one delivers nothing and "now" means no wait. So
    // nothing is out at 1.4 s, and both messages are at 1.6 s.
    const Task<> script = Tester->InjectMessageScript("1500 the friends list\n\nnow the chips\n");
    Step();
    EXPECT_TRUE(Delivered.empty());
    AdvanceSeconds(1.4);
    EXPECT_TRUE(Delivered.empty());
    AdvanceSeconds(0.2);
    EXPECT_EQ(Delivered, (std::vector<std::string>{"the friends list", "the chips"}));
    EXPECT_TRUE(script.IsCompleted());
}

TEST_F(GameTesterTest, ThePanelOpensAndClosesAndTheBuildLabelGoesAfterFiveSeconds)
{
    EXPECT_TRUE(Tester->IsTesterInfoActive());
    Tester->OpenFeedback();
    EXPECT_TRUE(Tester->IsActive());
    EXPECT_TRUE(Tester->IsFeedbackOnly());
    Tester->Close();
    EXPECT_FALSE(Tester->IsActive());
    // Close also drops the feedback-only state, not just the panel.
    EXPECT_FALSE(Tester->IsFeedbackOnly());
    // Goes 0.1 s past the label's time, so the check does not hang on the exact limit.
    Advance(GameTester::BuildLabel + TimeSpan::FromSeconds(0.1));
    EXPECT_FALSE(Tester->IsTesterInfoActive());
}

} // namespace
