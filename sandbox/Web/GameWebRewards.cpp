// The reward center of the game's web API: a ladder of stages whose steps pay one at a time, and a free sticky reward
// that rests between uses.
#include "sandbox/Web/GameWebApi.h"
#include "sandbox/Web/GameWebJson.h"

#include <array>
#include <span>

namespace Sandbox {
namespace {

// Progress requests must name this id, or they are refused with `ConfigNotFound`.
constexpr int ConfigId = 1;
constexpr std::int64_t StickyChips = 500;
constexpr auto StickyRest = Runtime::TimeSpan::FromHours(1);
constexpr auto LadderLife = Runtime::TimeSpan::FromDays(7);

// Error codes of the reward center, as the client knows them.
constexpr int StepNotAvailable = 1;
constexpr int InvalidStateForNextStage = 4;
constexpr int TicketWithdrawalFailed = 5;
constexpr int ConfigNotFound = 6;

// What `Value` means depends on `Type`: chips, tickets, VIP points or, for "next_stage_fee", the
// tickets to pay. A "chips_and_tickets" step leaves it at 0 and uses `Chips` and `Tickets`
// instead.
struct Step
{
    const char* Type;
    std::int64_t Value = 0;
    std::int64_t Chips = 0;
    std::int64_t Tickets = 0;
    const char* Size = "s";
};

// The fee must come last, since `StageOne` can be left only by paying it. The steps before it give
// 2 + 3 = 5 tickets, exactly the fee, so a player who keeps them can go on.
constexpr std::array<Step, 5> StageOne = {{
    {"chips", 1'000},
    {"tickets", 2},
    {"vip", 50, 0, 0, "m"},
    {"chips_and_tickets", 0, 5'000, 3, "l"},
    {"next_stage_fee", 5},
}};

// Has no fee step: taking the fourth step completes the stage, and nothing follows until the
// ladder restarts.
constexpr std::array<Step, 4> StageTwo = {{
    {"chips", 5'000, 0, 0, "m"},
    {"vip", 100, 0, 0, "m"},
    {"tickets", 5, 0, 0, "l"},
    {"chips", 20'000, 0, 0, "xl"},
}};

// An unknown stage yields an empty span, which the progress actions refuse through their check of
// the index against the size.
std::span<const Step> StepsOf(int stage)
{
    if (stage == 1)
        return StageOne;
    if (stage == 2)
        return StageTwo;
    return {};
}

// Must agree with the stages that `StepsOf` knows: it bounds both the stages listed to the client
// and the move to the next one.
constexpr int StageCount = 2;

JsonValue StepRecord(int id, const Step& step)
{
    const JsonValue data = JsonObject{{"value", step.Value}, {"multiplier", 0},         {"duration", 0},
                                      {"chips", step.Chips}, {"tickets", step.Tickets}, {"size", step.Size}};
    // The details travel as JSON inside a text.
    return JsonObject{{"step_id", id}, {"type", step.Type}, {"data", data.ToString()}};
}

// Rounds up, so that a wait still running does not show as 0: 1,500 ms left gives (1,500 + 999) /
// 1,000 = 2 seconds. A moment already past gives 0.
std::int64_t SecondsUntil(std::int64_t momentMs, std::int64_t nowMs)
{
    return momentMs > nowMs ? (momentMs - nowMs + 999) / 1'000 : 0;
}

HttpReply Refused(int code, std::string message)
{
    return HttpReply::Json(JsonObject{{"success", false}, {"error", ErrorRecord(code, std::move(message))}});
}

/// Starts the ladder again once its life is over.
void Renew(Account& account, std::int64_t nowMs)
{
    // A start of 0 means that the ladder has not begun. At exactly seven days the test fails and
    // the ladder restarts, counted from this request and not from the old deadline. The sticky
    // reward's rest is left alone.
    if (account.RewardLadderStartedAt != 0 && nowMs - account.RewardLadderStartedAt < LadderLife.WholeMilliseconds())
        return;
    account.RewardLadderStartedAt = nowMs;
    account.RewardStage = 1;
    account.RewardStep = 1;
}

void Pay(Account& account, const Step& step)
{
    // `Type` is a plain character pointer, so comparing it directly would compare addresses and
    // not the text. A type without a branch here, such as the fee, pays nothing.
    const std::string_view type = step.Type;
    if (type == "chips")
        account.Chips += step.Value;
    else if (type == "tickets")
        account.Tickets += step.Value;
    else if (type == "vip")
        account.VipPoints += step.Value;
    else if (type == "chips_and_tickets")
        account.Chips += step.Chips, account.Tickets += step.Tickets;
}

} // namespace

void GameWebApi::AddRewardRoutes()
{
    _router.Add("GET", "reward_center", [this](HttpRequest& request, const RouteValues&) {
        const auto nowMs = _state.Clock().UtcNow().ToUnixMilliseconds();
        // Even this read may write: a player who returns after the ladder's life is over must see
        // the first step again, not the old place.
        _state.Update(request.Uid, [&](Account& account) { Renew(account, nowMs); });
        const auto account = *_state.Find(request.Uid);
        JsonArray stages;
        for (int stage = 1; stage <= StageCount; ++stage) {
            JsonArray steps;
            int id = 0;
            // Ids count from 1 by position, the same numbering as the account's `RewardStep`; the
            // sticky reward gets 0 below.
            for (const auto& step : StepsOf(stage))
                steps.push_back(StepRecord(++id, step));
            stages.push_back(JsonObject{{"stage_id", stage}, {"steps", std::move(steps)}});
        }
        return HttpReply::Json(JsonObject{
            {"is_enabled", true},
            {"config_id", ConfigId},
            {"current_stage", account.RewardStage},
            {"current_step", account.RewardStep},
            {"countdown_for_first_stage", SecondsUntil(account.StickyRewardRestsUntil, nowMs)},
            {"countdown_to_restart",
             SecondsUntil(account.RewardLadderStartedAt + LadderLife.WholeMilliseconds(), nowMs)},
            {"stages", std::move(stages)},
            {"first_stage", StepRecord(0, {"chips", StickyChips})},
        });
    });

    // One progress action: it changes the account or says why not, and the reply tells where the ladder stands.
    auto progress = [this](auto action) {
        // The action is captured by value because the router keeps this handler long after
        // `progress` and its argument are gone.
        return [this, action](HttpRequest& request, const RouteValues&) {
            // A missing or non-numeric id comes back as an empty optional, which is unequal to the
            // number and so is refused too.
            if (IntegerParameter(request, "config_id") != ConfigId)
                return Refused(ConfigNotFound, "No such reward center");
            const auto nowMs = _state.Clock().UtcNow().ToUnixMilliseconds();
            std::optional<HttpReply> refusal;
            bool stageCompleted = false;
            // Renewal, check and payment share one update, so that the action judges the ladder as
            // it stands now. With an expired ladder, "complete" pays step 1 of stage one, whatever
            // step was reached before. Actions check before they change anything, so a refusal
            // leaves at most the renewal behind.
            _state.Update(request.Uid, [&](Account& account) {
                Renew(account, nowMs);
                refusal = action(account, nowMs, stageCompleted);
            });
            if (refusal)
                return *refusal;
            const auto account = *_state.Find(request.Uid);
            return HttpReply::Json(JsonObject{
                {"success", true},
                {"current_stage", account.RewardStage},
                {"current_step", account.RewardStep},
                {"stage_completed", stageCompleted},
                {"countdown_for_first_stage", SecondsUntil(account.StickyRewardRestsUntil, nowMs)},
                {"countdown_to_restart",
                 SecondsUntil(account.RewardLadderStartedAt + LadderLife.WholeMilliseconds(), nowMs)},
            });
        };
    };

    _router.Add("POST", "reward_center/complete_first_stage",
                progress([](Account& account, std::int64_t nowMs, bool&) -> std::optional<HttpReply> {
                    // Only the rest time decides here; the ladder's stage and step neither matter
                    // nor move.
                    if (account.StickyRewardRestsUntil > nowMs)
                        return Refused(StepNotAvailable, "The sticky reward is resting");
                    account.Chips += StickyChips;
                    account.StickyRewardRestsUntil = nowMs + StickyRest.WholeMilliseconds();
                    return std::nullopt;
                }));

    _router.Add("POST", "reward_center/complete",
                progress([](Account& account, std::int64_t, bool& stageCompleted) -> std::optional<HttpReply> {
                    const auto steps = StepsOf(account.RewardStage);
                    const auto index = static_cast<std::size_t>(account.RewardStep - 1);
                    // `RewardStep` counts from 1, the table from 0. After the last step of stage
                    // two it is 5, so the index 4 meets a size of 4 and is refused. The fee is
                    // refused as well, since only "proceed_to_next_stage" may take it.
                    if (account.RewardStep < 1 || index >= steps.size() ||
                        std::string_view(steps[index].Type) == "next_stage_fee")
                        return Refused(StepNotAvailable, "No step to take");
                    Pay(account, steps[index]);
                    ++account.RewardStep;
                    // True after step 4 of stage two (3 + 1 == 4), but not after step 4 of stage
                    // one, where the fee still follows as the fifth.
                    stageCompleted = index + 1 == steps.size();
                    return std::nullopt;
                }));

    _router.Add("POST", "reward_center/proceed_to_next_stage",
                progress([](Account& account, std::int64_t, bool& stageCompleted) -> std::optional<HttpReply> {
                    const auto steps = StepsOf(account.RewardStage);
                    const auto index = static_cast<std::size_t>(account.RewardStep - 1);
                    // Accepts only a player who stands on the fee step of a stage that has a
                    // successor.
                    if (account.RewardStep < 1 || index >= steps.size() ||
                        std::string_view(steps[index].Type) != "next_stage_fee" || account.RewardStage >= StageCount)
                        return Refused(InvalidStateForNextStage, "The stage has no fee to pay now");
                    // Checked before the withdrawal, so the fee cannot push the balance below
                    // zero. With 4 tickets against a fee of 5 the player stays on the fee step and
                    // can try again later.
                    if (account.Tickets < steps[index].Value)
                        return Refused(TicketWithdrawalFailed, "Not enough tickets");
                    account.Tickets -= steps[index].Value;
                    ++account.RewardStage;
                    account.RewardStep = 1;
                    // Paying the fee is what completes a stage that has one; "complete" does not
                    // report it.
                    stageCompleted = true;
                    return std::nullopt;
                }));
}

} // namespace Sandbox
