#include "WebFixture.h"

using Platform::JsonValue;

namespace {

class RewardCenterTest : public WebFixture
{
protected:
    void SetUp() override
    {
        WebFixture::SetUp();
        const auto login = GuestLogin("device-1");
        _uid = At(At(login, "user"), "uid").AsInt64();
        _token = At(login, "web_token").AsString();
    }

    JsonValue Post(const std::string& action, const std::string& config = "1")
    {
        return GamePost("reward_center/" + action, {{"config_id", config}}, _token).Json();
    }

    std::int64_t _uid = 0;
    std::string _token;
};

TEST_F(RewardCenterTest, TheLadderPaysStepByStepAndTheFeeOpensTheNextStage)
{
    const auto center = GameGet("reward_center", {}, _token).Json();
    EXPECT_TRUE(At(center, "is_enabled").AsBool());
    EXPECT_EQ(At(center, "current_stage").AsInt64(), 1);
    const auto& steps = At(At(center, "stages").AsArray().at(0), "steps").AsArray();
    // Each step's details are JSON inside a text.
    const auto first = JsonValue::Parse(At(steps.at(0), "data").AsString());
    EXPECT_EQ(At(first, "value").AsInt64(), 1'000);

    const auto chips = _state->Find(_uid)->Chips;
    EXPECT_EQ(At(Post("complete"), "current_step").AsInt64(), 2);
    EXPECT_EQ(_state->Find(_uid)->Chips, chips + 1'000);
    for (int step = 2; step <= 4; ++step)
        EXPECT_EQ(ErrorOf(Post("complete")), 0) << step;
    // The fee step is paid, not taken.
    EXPECT_EQ(ErrorOf(Post("complete")), 1);
    EXPECT_EQ(ErrorOf(Post("proceed_to_next_stage")), 0);
    EXPECT_EQ(_state->Find(_uid)->Tickets, 2 + 3 - 5);
    const auto moved = GameGet("reward_center", {}, _token).Json();
    EXPECT_EQ(At(moved, "current_stage").AsInt64(), 2);
    EXPECT_EQ(At(moved, "current_step").AsInt64(), 1);
    EXPECT_EQ(ErrorOf(Post("complete", "9")), 6);
}

TEST_F(RewardCenterTest, TheStickyRewardRestsAndAFeeNeedsTickets)
{
    EXPECT_EQ(ErrorOf(Post("complete_first_stage")), 0);
    const auto resting = Post("complete_first_stage");
    EXPECT_EQ(ErrorOf(resting), 1);
    EXPECT_EQ(At(GameGet("reward_center", {}, _token).Json(), "countdown_for_first_stage").AsInt64(), 3'600);
    _clock.Advance(Runtime::TimeSpan::FromMinutes(61));
    EXPECT_EQ(ErrorOf(Post("complete_first_stage")), 0);

    _state->Update(_uid, [](Sandbox::Account& account) { account.RewardStep = 5; });
    EXPECT_EQ(ErrorOf(Post("proceed_to_next_stage")), 5);
    EXPECT_EQ(ErrorOf(Post("complete")), 1);
}

} // namespace
