/*
 * Binds the time-bonus records to their JSON keys. The three replies map the IResponse fields
 * before their own, and the nested chest records bring their own mapping for their part of the
 * message.
 */
#include "Core/Remote/Game/Response/TimeBonusResponses.h"

#include "Platform/Json/Json.h"

namespace Quadrel::Core {

void DurationBonusWaitFor::MapJson(Platform::JsonFields& json)
{
    json("reward", Reward);
    json("remaining", Remaining);
}

void DurationState::Phase::MapJson(Platform::JsonFields& json)
{
    json("reward", Reward);
    json("seconds", Seconds);
}

void DurationState::MapJson(Platform::JsonFields& json)
{
    json("reward", Reward);
    json("remaining", Remaining);
    json("state", State);
    json("waitFor", WaitFor);
    json("phases", Phases);
}

void NextReward::MapJson(Platform::JsonFields& json)
{
    json("reward", Reward);
    json("remaining", Remaining);
    json("state", State);
    json("waitFor", WaitFor);
}

void DurationBonusResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("result", Result);
    json("addedChips", AddedChips);
    json("next", Next);
}

void TimeBonusClaimResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("addedChips", Chips);
    // The result is text here, while the other two replies read the same key into a bool.
    json("result", Result);
}

void TimeBonusStatusResponse::MapJson(Platform::JsonFields& json)
{
    IResponse::MapJson(json);
    json("result", Result);
    json("addedChips", AddedChips);
    // This key starts with a capital letter, unlike the others here, and it fills a full
    // DurationState with its phases, not the shorter NextReward.
    json("NextBonusChestStatus", NextDurationState);
}

} // namespace Quadrel::Core
